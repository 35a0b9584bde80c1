// The learner against the practice table's other look: from an empty pack,
// by play alone and the few answers the screen cannot give, to a pack with
// which daubwise-cli plays that look as it plays its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "tools/daubwise-cli/learn_run.h"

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

TEST(Learner, FromAnEmptyPackToTenCleanGamesOfTheOtherLook) {
    const fs::path settings =
        fs::temp_directory_path() / ("daubwise-learn-" + std::to_string(::getpid()));
    fs::remove_all(settings);
    Options options;
    options.theme = practice::Theme::Alt;
    options.seed = 7;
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
        LearnOnPracticeTable(options, settings / "bitmaps", user, 40, std::cout);
    std::cout << "learned in " << figures.virtualMinutes << " minutes of play, "
              << figures.answersTyped << " answers typed, " << figures.picturesWritten
              << " pictures\n";
    // Every screen of play is seen; the dialogs, which play does not bring
    // about, and the rarest card numbers may still be missing.
    for (const std::string& line : figures.missing)
        EXPECT_TRUE(line.starts_with("resume-dialog") || line.starts_with("ok-dialog") ||
                    line.find("card numbers") != std::string::npos ||
                    line.find("token digit") != std::string::npos)
            << line;
    EXPECT_GE(figures.picturesWritten, 150);
    EXPECT_LT(figures.answersTyped, 20);

    int status = 0;
    const std::string play = RunCommand("'" DAUBWISE_CLI_PATH
                                        "' play --desktop virtual --theme alt --games 10 --seed 3 "
                                        "--settings-folder '" +
                                            settings.string() + "'",
                                        status);
    EXPECT_EQ(status, 0) << play;
    EXPECT_NE(play.find("wrong_clicks=0"), std::string::npos) << play;
    fs::remove_all(settings);
}

}  // namespace
}  // namespace dw::cli
