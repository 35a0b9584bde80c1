/*
 * Builds a template pack by watching the practice table in virtual time. LearnOnPracticeTable runs
 * the loop: it advances the clock, hands the learner a capture of the screen, passes a question of
 * the learner on to the caller's answer source, and then lets the scripted player act. PlayAsAsked
 * is where learner and player meet, since what the learner still lacks decides what is pressed or
 * left alone. RunLearn wraps the loop for the command line, with the answers typed in.
 */
#include "tools/daubwise-cli/learn_run.h"

#include <istream>
#include <string_view>

#include "engine/game_coordinates.h"
#include "practice/browser_window.h"
#include "practice/pattern_rules.h"
#include "practice/scripted_player.h"
#include "practice/table_geometry.h"
#include "tools/daubwise-cli/pack_commands.h"
#include "tools/daubwise-cli/practice_desktop.h"
#include "tools/write_bitmap.h"
#include "vision/user_template_pack.h"

namespace dw::cli {
namespace {

namespace fs = std::filesystem;

// Virtual milliseconds from one look to the next. With clicks at least 400 ms apart, the learner
// gets at least four looks between one click and the next.
constexpr std::uint32_t kLookEveryMs = 100;
// A user's pace: one daub or button press at most this often.
constexpr std::uint32_t kClickEveryMs = 400;

// Compares only the start of each missing line, so this depends on the learner beginning those
// lines with the screen's name.
bool Lacks(const teach::GameLearner& learner, std::string_view screen) {
    for (const std::string& line : learner.Missing())
        if (line.starts_with(screen)) return true;
    return false;
}

// Goes by the daubs on the table itself, not by what the learner has recognised. Slots that are
// not in play at this card count are skipped, whatever they hold.
bool AnyCardComplete(const practice::TableView& view) {
    for (int slot = 0; slot < practice::kMaxCards; ++slot)
        if (practice::SlotInPlay(view.cardCount, slot) &&
            practice::PatternComplete(view.pattern, view.cards[slot].daubed, view.highlighted))
            return true;
    return false;
}

// One step of a user who plays on and does what the learner's missing lines
// ask: presses Bingo! once while no card is complete (the OK dialog), then
// leaves the board alone until the game pauses (the Resume dialog), and
// leaves a dialog the learner lacks on the screen until it has asked about
// it. Returns whether it clicked.
bool PlayAsAsked(practice::PracticeTable& table, const teach::GameLearner& learner,
                 bool& bingoPressed) {
    const practice::TableView& view = table.View();
    const bool lacksOk = Lacks(learner, "ok-dialog");
    const bool lacksResume = Lacks(learner, "resume-dialog");
    if ((view.screen == practice::Screen::OkDialog && lacksOk) ||
        (view.screen == practice::Screen::ResumeDialog && lacksResume))
        return false;
    if (view.screen == practice::Screen::Board) {
        // The press waits for a moment when no card is complete, as only then does it bring up the
        // OK dialog instead of claiming a bingo. bingoPressed lives in the caller's loop and is
        // not set back there, so this happens once in a run.
        if (lacksOk && !bingoPressed && !AnyCardComplete(view)) {
            bingoPressed = true;
            table.Click(practice::BingoButtonCentre(view.cardCount));
            return true;
        }
        // The two dialogs are sought one after the other: while the OK dialog is still lacking,
        // play goes on, and only then is the board left alone.
        if (lacksResume && !lacksOk) return false;
    }
    return practice::PlayOneStep(table);
}

}  // namespace

// The time allowed is virtual, so a slow machine gets no less play. A question holds up the loop
// until answer returns, and the loop does not advance the clock meanwhile.
LearnFigures LearnOnPracticeTable(const Options& options, const fs::path& packFolder,
                                  const AnswerSource& answer, double minutesAllowed,
                                  std::ostream& progress) {
    practice::TableOptions table;
    table.seed = options.seed;
    table.cardCount = 0;  // a different count each round, as rooms vary
    table.theme = options.theme;
    PracticeDesktop session(table);
    VirtualPlatform& platform = session.Platform();
    teach::GameLearner learner(packFolder);
    if (options.origin) {
        learner.SetOrigin(*options.origin);
    } else {
        // The user's first click: on the game's logo.
        const Rect window = platform.Windows().WindowRect(session.Window());
        // kGameAreaFromAnchor leads from the anchor to the game area's corner. Subtracting it from
        // that corner, which lies kGameOffset inside the window, gives the anchor's place on the
        // screen.
        learner.SetLogoPoint({window.left + practice::kGameOffset.x - kGameAreaFromAnchor.x,
                              window.top + practice::kGameOffset.y - kGameAreaFromAnchor.y});
    }

    LearnFigures figures;
    const Size screen = platform.GetScreen().ScreenSize();
    const std::uint32_t start = platform.GetClock().TickCount();
    std::uint32_t lastClick = start;
    std::uint32_t lastReport = start;
    bool bingoPressed = false;
    int rounds = 0;
    practice::Screen lastScreen = practice::Screen::Loading;
    // Dividing by 60000.0 keeps the fraction: 90000 ms are 1.5 minutes.
    const auto minutes = [&] { return (platform.GetClock().TickCount() - start) / 60000.0; };
    while (!learner.Complete() && minutes() < minutesAllowed) {
        platform.DrivenClock().Advance(kLookEveryMs);
        // The whole screen until the game area is found, then that alone.
        Rect rect{0, 0, screen.width, screen.height};
        if (const std::optional<Point> origin = learner.Origin())
            rect = {origin->x, origin->y, origin->x + practice::kGameWidth,
                    origin->y + practice::kGameHeight};
        for (const std::string& line :
             learner.Look(platform.GetScreen().Capture(rect), {rect.left, rect.top}))
            progress << line << std::endl;
        if (platform.GetClock().TickCount() - lastReport >= 60000) {
            lastReport = platform.GetClock().TickCount();
            progress << minutes() << " minutes: " << rounds << " rounds, "
                     << learner.PicturesWritten() << " pictures learned, missing:";
            // Only the part before the colon is printed, to keep the report on one line; a line
            // without a colon is printed whole, because find then gives npos.
            for (const std::string& line : learner.Missing())
                progress << ' ' << line.substr(0, line.find(':'));
            progress << std::endl;
        }
        const practice::Screen shown = session.Table().View().screen;
        // Counts the change to the end-of-round screen, so a screen that stays up for ten looks
        // adds one round and not ten.
        if (shown == practice::Screen::EndOfRound && lastScreen != shown) ++rounds;
        lastScreen = shown;
        // The table's true view goes along with the question, so a scripted answerer can read the
        // answer off it. An answer the learner refuses is counted too.
        if (learner.Question()) {
            std::vector<std::string> learned;
            ++figures.answersTyped;
            if (!learner.Answer(answer(*learner.Question(), session.Table().View()), learned))
                progress << "the answer does not fit the picture\n";
            for (const std::string& line : learned) progress << line << '\n';
        }
        const std::uint32_t now = platform.GetClock().TickCount();
        // lastClick moves only when something was clicked, so after a pass in which the player
        // held back, the next pass may click without a new wait.
        if (now - lastClick < kClickEveryMs) continue;
        if (PlayAsAsked(session.Table(), learner, bingoPressed)) lastClick = now;
    }
    figures.virtualMinutes = minutes();
    figures.picturesWritten = learner.PicturesWritten();
    // Asks the learner again instead of noting why the loop ended, so a pack finished in the very
    // pass that used up the time still counts as complete.
    figures.complete = learner.Complete();
    figures.missing = learner.Missing();
    for (const std::string& line : learner.Missing()) progress << "still missing: " << line << '\n';
    return figures;
}

// Returns 0 for a complete pack, 1 when the 60 virtual minutes ran out first, and 2 when there is
// no folder to learn into.
int RunLearn(const Options& options, std::istream& in, std::ostream& out) {
    const fs::path settings = SettingsFolderOf(options);
    if (settings.empty() && options.packFolder.empty()) {
        out << "no settings folder: set HOME (or XDG_CONFIG_HOME), or give --pack-folder\n";
        return 2;
    }
    const fs::path pack =
        options.packFolder.empty() ? settings / kUserPackFolderName : fs::path(options.packFolder);
    // The pictures of the questions go beside the pack and not into it: for a pack in a/bitmaps
    // they land in a/learned.
    const fs::path questions = pack.parent_path() / "learned";
    int asked = 0;
    const AnswerSource answer = [&](const teach::LearnQuestion& question,
                                    const practice::TableView&) {
        std::error_code ignored;
        // With the error code a failure does not throw out of the learning loop, and a folder that
        // already exists is no error.
        fs::create_directories(questions, ignored);
        const fs::path picture = questions / ("question-" + std::to_string(++asked) + ".bmp");
        tools::WriteBitmap(question.picture, picture);
        // Flushed so that the question is on the screen before getline waits for the answer.
        out << question.text << " (see " << picture.string() << ")\n> " << std::flush;
        std::string line;
        std::getline(in, line);
        return line;
    };
    const LearnFigures figures = LearnOnPracticeTable(options, pack, answer, 60, out);
    out << "learned " << figures.picturesWritten << " pictures in " << figures.virtualMinutes
        << " minutes of play with " << figures.answersTyped << " answers typed; "
        << (figures.complete ? "the pack is complete\n" : "the pack is not complete yet\n");
    return figures.complete ? 0 : 1;
}

}  // namespace dw::cli
