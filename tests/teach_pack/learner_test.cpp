// The learner against the practice table's other look: from an empty pack,
// by play alone and the few answers the screen cannot give, to a pack with
// which daubwise-cli plays that look as it plays its own, dialogs included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "engine/board_layout.h"
#include "engine/board_templates.h"
#include "practice/table_painter.h"
#include "teach/template_cutter.h"
#include "tests/teach_pack/other_look_board.h"
#include "tools/daubwise-cli/learn_run.h"
#include "vision/user_template_pack.h"

namespace dw::cli {
namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command, int& status) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    status = pipe ? ::pclose(pipe.release()) : -1;
    return output;
}

std::string Play(const fs::path& settings, const std::string& arguments, int& status) {
    return RunCommand("'" DAUBWISE_CLI_PATH "' play --desktop virtual --theme alt " + arguments +
                          " --settings-folder '" + settings.string() + "'",
                      status);
}

// Every card number the learner wrote is the picture the table draws for
// that number: boards of the other look whose cells show every number of
// their column in turn.
std::size_t ExpectCardNumbersAsDrawn(const fs::path& pack) {
    std::set<int> checked;
    for (const int cards : {3, 6}) {
        const int base = cards == 6 ? kSmallCellNumbers : kLargeCellNumbers;
        for (int shift = 0; shift < 15; ++shift) {
            const practice::TableView view = practice::OtherLookBoard(cards, shift);
            PixelImage area(practice::kGameWidth, practice::kGameHeight);
            practice::PaintTable(view, area);
            const int card = CardsInPlay(cards)[0];
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row) {
                    const int n = view.cards[card].numbers[practice::CellIndex(column, row)];
                    const fs::path file = pack / (std::to_string(base + n) + ".bmp");
                    PixelImage written;
                    if (n == 0 || !fs::exists(file) ||
                        !CheckUserBitmap(base + n, file, written).empty())
                        continue;
                    EXPECT_TRUE(written == teach::CellGlyph(area, cards, card, column, row))
                        << file << " is not the card number " << n;
                    checked.insert(base + n);
                }
        }
    }
    return checked.size();
}

TEST(Learner, PlayAndAFewAnswersTeachTheOtherLookDialogsIncluded) {
    const fs::path settings =
        fs::temp_directory_path() / ("daubwise-learn-" + std::to_string(::getpid()));
    fs::remove_all(settings);
    Options options;
    options.theme = practice::Theme::Alt;
    // A table whose token counts show every digit within the time allowed:
    // a digit the game never shows cannot be taught.
    options.seed = 11;
    // The user reads the tokens off the screen, which the table knows.
    const AnswerSource user = [](const teach::LearnQuestion& question,
                                 const practice::TableView& shown) -> std::string {
        if (question.text.starts_with("Which screen")) {
            if (shown.screen == practice::Screen::ResumeDialog) return "resume-dialog";
            if (shown.screen == practice::Screen::OkDialog) return "ok-dialog";
            return "other";
        }
        return std::to_string(shown.roundTokens);
    };
    const LearnFigures figures =
        LearnOnPracticeTable(options, settings / "bitmaps", user, 25, std::cout);
    std::cout << "learned in " << figures.virtualMinutes << " minutes of play, "
              << figures.answersTyped << " answers typed, " << figures.picturesWritten
              << " pictures\n";
    EXPECT_TRUE(figures.complete);
    EXPECT_TRUE(figures.missing.empty());
    EXPECT_LT(figures.answersTyped, 20);
    // The pack holds all 75 numbers of both card fonts, each as drawn.
    EXPECT_EQ(ExpectCardNumbersAsDrawn(settings / "bitmaps"), 150u);

    // With the pack: no wrong click and the tokens as the table counts them
    // in ten games, and each dialog of the new look answered.
    for (const std::string arguments :
         {"--games 10 --seed 3", "--games 1 --seed 5 --open-on resume-dialog",
          "--games 1 --seed 6 --open-on ok-dialog"}) {
        int status = 0;
        const std::string play = Play(settings, arguments, status);
        const std::size_t summary = play.rfind("games=");
        std::cout << arguments << ": "
                  << (summary == std::string::npos ? play : play.substr(summary));
        EXPECT_EQ(status, 0) << arguments << '\n' << play;
        EXPECT_NE(play.find("wrong_clicks=0"), std::string::npos) << arguments << '\n' << play;
        EXPECT_NE(play.find("result=pass"), std::string::npos) << arguments << '\n' << play;
    }
    fs::remove_all(settings);
}

}  // namespace
}  // namespace dw::cli
