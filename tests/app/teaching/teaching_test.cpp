// Options > "Teach the game..." on the virtual desktop: the user clicks on
// the game's logo and plays the practice table's other look while the
// learner watches through the controller's timer; the question comes with
// its picture, and closing the panel loads the pack that was made.
#include <filesystem>
#include <random>
#include <string>

#include "app/window_texts.h"
#include "engine/game_coordinates.h"
#include "practice/scripted_player.h"
#include "tests/app/controller_fixture.h"

namespace dw::testing {
namespace {

namespace fs = std::filesystem;

// A user's pace: one daub or button press at most this often.
constexpr std::uint32_t kClickEveryMs = 400;

class TeachingTest : public ControllerTest {
protected:
    TeachingTest() {
        folder_ = fs::temp_directory_path() /
                  ("daubwise-teach-app-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        settings_ = folder_ / "RazurerIdoru.ini";
    }
    ~TeachingTest() override {
        dialog_.reset();
        session_.reset();
        fs::remove_all(folder_);
    }

    void OpenOtherLook() {
        practice::TableOptions options;
        options.seed = 5;
        options.cardCount = 0;  // a different count each round
        options.theme = practice::Theme::Alt;
        session_ =
            std::make_unique<practice::PracticeSession>(Desktop(), platform_.GetClock(), options);
    }

    void ClickOnTheLogo() {
        const Point origin = session_->GameOrigin();
        Input& input = platform_.GetInput();
        input.MoveCursor({origin.x - kGameAreaFromAnchor.x, origin.y - kGameAreaFromAnchor.y});
        input.SetButton(MouseButton::Left, true);
        RunFor(300);
        input.SetButton(MouseButton::Left, false);
    }

    // The user plays while the window's timers run, until `until` holds.
    template <typename Until>
    bool PlayUntil(std::uint32_t ms, Until&& until) {
        std::uint32_t lastClick = Now();
        return RunUntil(ms, [&] {
            if (until()) return true;
            if (Now() - lastClick >= kClickEveryMs && practice::PlayOneStep(session_->Table()))
                lastClick = Now();
            return false;
        });
    }

    int PackFiles() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder_ / "bitmaps"))
            n += entry.path().extension() == ".bmp" ? 1 : 0;
        return n;
    }

    fs::path folder_;
};

TEST_F(TeachingTest, LogoClickAndPlayTeachTheOtherLookAndThePackIsLoadedWhenDone) {
    OpenOtherLook();
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnCommand(kCommandTeach);
    ASSERT_TRUE(view_.teachingShown);
    EXPECT_TRUE(view_.teachProgress.instruction.starts_with("Click on the game's logo"))
        << view_.teachProgress.instruction;
    EXPECT_EQ(Pane(0), kTeachingText);

    ClickOnTheLogo();
    // The user plays and answers each question from what the table shows,
    // until a round's end has brought the question of its tokens.
    std::size_t answered = 0;
    bool tokensAsked = false;
    const bool asked = PlayUntil(20 * 60 * 1000, [&] {
        if (view_.questions.size() == answered) return false;
        const RecordingView::Question& question = view_.questions.back();
        EXPECT_EQ(question.picture.Width(), kGameAreaSize.width);
        EXPECT_EQ(question.picture.Height(), kGameAreaSize.height);
        EXPECT_EQ(view_.teachProgress.instruction, "Answer the question beside the picture.");
        const practice::TableView shown = session_->Table().View();
        if (question.text.find("tokens") != std::string::npos) {
            tokensAsked = true;
            // A wrong answer keeps the question.
            dialog.OnTeachAnswer("tokens");
            EXPECT_EQ(view_.questions.size(), answered + 2);
            answered = view_.questions.size();
            dialog.OnTeachAnswer(std::to_string(shown.roundTokens));
        } else {
            answered = view_.questions.size();
            dialog.OnTeachAnswer(shown.screen == practice::Screen::ResumeDialog ? "resume-dialog"
                                 : shown.screen == practice::Screen::OkDialog   ? "ok-dialog"
                                                                                : "other");
        }
        EXPECT_EQ(view_.questions.size(), answered);
        EXPECT_TRUE(view_.teachProgress.instruction.starts_with("Play as usual"))
            << view_.teachProgress.instruction;
        return tokensAsked;
    });
    ASSERT_TRUE(asked);
    bool screenLearned = false;
    for (const std::string& line : view_.teachProgress.learned)
        screenLearned =
            screenLearned || line.starts_with("saw the ") || line.starts_with("learned the ");
    EXPECT_TRUE(screenLearned);

    dialog.OnTeachClosed();
    EXPECT_FALSE(view_.teachingShown);
    const int files = PackFiles();
    EXPECT_GT(files, 20);
    EXPECT_EQ(Pane(1), "Pack: " + std::to_string(files));
    EXPECT_EQ(Pane(0), "Learned " + std::to_string(files) + " pictures");
    EXPECT_FALSE(dialog.Teaching());
    EXPECT_FALSE(timers_.IsRunning(kTimerTeach));
}

TEST_F(TeachingTest, AWindowThatCannotTeachOffersNothing) {
    OpenOtherLook();
    view_.canTeach = false;
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnCommand(kCommandTeach);
    EXPECT_FALSE(dialog.Teaching());
    EXPECT_FALSE(timers_.IsRunning(kTimerTeach));
    EXPECT_FALSE(fs::exists(folder_ / "bitmaps"));
}

}  // namespace
}  // namespace dw::testing
