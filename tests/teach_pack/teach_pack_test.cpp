// The user's side of a template pack: screenshots of the practice table's
// other look, the screen kinds and the labels a user types, cut into a pack
// with daubwise-cli cut; then daubwise-cli play with and without that pack.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/board_layout.h"
#include "practice/scenes.h"
#include "practice/table_painter.h"
#include "tools/write_bitmap.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using practice::NamedScene;
using practice::TableView;

struct Output {
    int status = -1;
    std::string text;
};

// Runs daubwise-cli with these arguments (each quoted) and returns its exit
// status and what it wrote to standard output and standard error.
Output RunCli(const std::vector<std::string>& arguments) {
    std::string command = "'" DAUBWISE_CLI_PATH "'";
    for (const std::string& a : arguments) command += " '" + a + "'";
    command += " 2>&1";
    Output out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.text.append(buffer.data(), n);
    const int status = pclose(pipe.release());
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The summary line that ends a play's output.
std::string SummaryLine(const std::string& output) {
    const std::string text = "\n" + output;
    const auto start = text.rfind("\ngames=");
    if (start == std::string::npos) return {};
    return text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

// The value of key=value in a play's summary line; -1 when absent.
long SummaryValue(const std::string& output, const std::string& key) {
    const std::string summary = " " + SummaryLine(output);
    const auto at = summary.find(" " + key + "=");
    if (at == std::string::npos) return -1;
    return std::stol(summary.substr(at + key.size() + 2));
}

// A screenshot: the desktop around a browser window that shows the game
// area with its top-left corner at `origin`.
PixelImage Screenshot(const TableView& view, Point origin) {
    PixelImage game(practice::kGameWidth, practice::kGameHeight);
    practice::PaintTable(view, game);
    PixelImage shot(origin.x + game.Width() + 90, origin.y + game.Height() + 60,
                    PixelImage::FromColour(MakeColour(58, 110, 165)));
    for (int y = 0; y < origin.y - 4; ++y)
        for (int x = 0; x < shot.Width(); ++x) shot.SetColour(x, y, MakeColour(236, 236, 236));
    for (int y = 0; y < game.Height(); ++y)
        for (int x = 0; x < game.Width(); ++x) shot.At(origin.x + x, origin.y + y) = game.At(x, y);
    return shot;
}

void WritePng(const PixelImage& picture, const fs::path& file) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.ColourAt(x, y);
            rgb.insert(rgb.end(),
                       {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                        static_cast<std::uint8_t>(BlueOf(c))});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr))
        << image.message;
}

// What a user types for a board: the cards row by row as Daubwise counts
// them, and the pattern unless the round has marked cells.
std::string BoardLabels(const TableView& v) {
    std::ostringstream text;
    int k = 1;
    for (const int slot : CardsInPlay(v.cardCount)) {
        text << "card " << k++ << ":";
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column)
                text << ' ' << v.cards[slot].numbers[practice::CellIndex(column, row)];
            text << '\n';
        }
    }
    if (v.pattern != practice::RoundPattern::MarkedCells) {
        std::string name;
        for (char c : practice::PatternName(v.pattern))
            name += c == ' ' ? '-' : static_cast<char>(c | 0x20);
        text << "pattern " << name << '\n';
    }
    return text.str();
}

// Boards whose cards between them show every number 1 to 75 once, so that
// every number's glyph can be cut.
std::vector<TableView> NumberSheets(int cardCount) {
    std::vector<TableView> sheets;
    std::array<int, 5> next{};  // next number of each column, 0 to 14
    while (*std::min_element(next.begin(), next.end()) < 15) {
        TableView v = practice::BoardScene(cardCount, practice::RoundPattern::AnyRow);
        for (const int slot : CardsInPlay(cardCount))
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row) {
                    if (column == 2 && row == 2) continue;
                    const int n = next[column] < 15 ? next[column]++ : row;
                    v.cards[slot].numbers[practice::CellIndex(column, row)] = 15 * column + 1 + n;
                }
        sheets.push_back(v);
    }
    return sheets;
}

class TeachPackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("daubwise-teach-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "shots");
        fs::create_directories(Taught());
        fs::create_directories(Untaught());
        // Each suite (the play tests' too) begins with an empty folder.
        cut_ = false;
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static fs::path Taught() { return root_ / "taught"; }
    static fs::path Untaught() { return root_ / "untaught"; }

    // Writes a shot (PNG or BMP by the extension) and, when given, its
    // labels; returns the shot's path.
    static fs::path Shot(const std::string& name, TableView view, Point origin,
                         const std::string& labels = {}) {
        view.theme = practice::Theme::Alt;
        const fs::path file = root_ / "shots" / name;
        const PixelImage shot = Screenshot(view, origin);
        if (file.extension() == ".png")
            WritePng(shot, file);
        else
            EXPECT_TRUE(tools::WriteBitmap(shot, file));
        if (!labels.empty()) std::ofstream(fs::path(file).replace_extension(".txt")) << labels;
        return file;
    }

    // daubwise-cli cut of one shot into the taught settings folder.
    static Output Cut(const fs::path& shot, const std::string& kind, bool withLabels,
                      std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {"cut", "--settings-folder", Taught().string(),
                                              "--screen", kind};
        if (withLabels) {
            arguments.push_back("--labels");
            arguments.push_back(fs::path(shot).replace_extension(".txt").string());
        }
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(shot.string());
        return RunCli(arguments);
    }

    // Cuts the pack from the alternative look's screens once for the suite.
    static void CutThePack() {
        if (cut_) return;
        cut_ = true;
        // The first shot has no anchor the program knows: the user gives
        // the game area's corner. Every later one is found by the logo the
        // first one taught.
        const TableView first = practice::BoardScene(3, practice::RoundPattern::AnyRow);
        const Output initial = Cut(Shot("first.png", first, {143, 97}, BoardLabels(first)),
                                   "board-3", true, {"--origin", "143,97"});
        ASSERT_EQ(initial.status, 0) << initial.text;

        int n = 0;
        auto origin = [&n] { return Point{20 + 37 * (n % 5), 60 + 23 * (n % 3)}; };
        for (NamedScene& scene : practice::AllScenes()) {
            ++n;
            const std::string& name = scene.name;
            if (name.starts_with("end-of-game") || name == "lobby") continue;
            const bool board = name.starts_with("board-");
            std::string kind = board ? name.substr(0, 7) : name;
            if (name.starts_with("end-of-round")) {
                const int variant = name.back() - '1';
                scene.view.roundTokens = std::array{1234, 5678, 90}[variant];
            }
            const bool labelled = board || name.starts_with("end-of-round");
            std::string labels = board ? BoardLabels(scene.view)
                                       : "tokens " + std::to_string(scene.view.roundTokens) + "\n";
            const fs::path shot = Shot(name + (n % 2 ? ".png" : ".bmp"), scene.view, origin(),
                                       labelled ? labels : "");
            const Output out = Cut(shot, kind, labelled);
            ASSERT_EQ(out.status, 0) << name << "\n" << out.text;
        }
        for (int cards : {3, 6})
            for (const TableView& sheet : NumberSheets(cards)) {
                ++n;
                const fs::path shot = Shot("sheet-" + std::to_string(n) + ".bmp", sheet, origin(),
                                           BoardLabels(sheet));
                const Output out = Cut(shot, "board-" + std::to_string(cards), true);
                ASSERT_EQ(out.status, 0) << shot << "\n" << out.text;
            }
    }

    static Output Play(const fs::path& settings, int cards, int games) {
        return RunCli({"play", "--desktop", "virtual", "--theme", "alt", "--settings-folder",
                       settings.string(), "--cards", std::to_string(cards), "--games",
                       std::to_string(games), "--seed", std::to_string(40 + cards)});
    }

    static inline fs::path root_;
    static inline bool cut_ = false;
};

TEST_F(TeachPackTest, TheCutPackHoldsEveryNumberAndDigitAndStatusListsIt) {
    CutThePack();
    for (int n = 0; n <= 75; ++n) {
        EXPECT_TRUE(fs::exists(Taught() / "bitmaps" / (std::to_string(3000 + n) + ".bmp"))) << n;
        EXPECT_TRUE(fs::exists(Taught() / "bitmaps" / (std::to_string(2000 + n) + ".bmp"))) << n;
    }
    for (int d = 0; d <= 9; ++d)
        EXPECT_TRUE(fs::exists(Taught() / "bitmaps" / (std::to_string(1900 + d) + ".bmp"))) << d;

    const Output status = RunCli({"pack-status", "--settings-folder", Taught().string()});
    EXPECT_EQ(status.status, 0);
    EXPECT_NE(status.text.find("151"), std::string::npos) << status.text;
    EXPECT_NE(status.text.find("2000-2075"), std::string::npos) << status.text;
    EXPECT_NE(status.text.find("3000-3075"), std::string::npos) << status.text;
    EXPECT_NE(status.text.find("1900-1909"), std::string::npos) << status.text;

    // The report names what sets the look apart (its own card numbers,
    // token digits, logo and dialog buttons), not what it shares with the
    // compiled-in pictures; and what is still missing, the called-number
    // looks never seen lit, which only the board screens give.
    const Output report = RunCli({"cut", "--settings-folder", Taught().string(), "--report"});
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.text.find("differing from the compiled-in pictures: 151 1901-1907 1909 "
                               "2000-2075 3000-3075 5026 5032 5055-5056\n"),
              std::string::npos)
        << report.text;
    EXPECT_EQ(report.text.find(" 130"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("missing 4201"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("from board-1 board-3 board-6\n"), std::string::npos) << report.text;
}

TEST_F(TeachPackTest, CuttingAgainNeverReplacesADifferentPicture) {
    CutThePack();
    // A standard-look board labelled as the taught one: its card numbers
    // differ from the pack's, and the pack keeps its own.
    TableView standard = practice::BoardScene(3, practice::RoundPattern::AnyRow);
    const fs::path file = root_ / "shots" / "standard.bmp";
    ASSERT_TRUE(tools::WriteBitmap(Screenshot(standard, {143, 97}), file));
    std::ofstream(root_ / "shots" / "standard.txt") << BoardLabels(standard);
    const fs::path cell = Taught() / "bitmaps" / "3005.bmp";
    const auto before = fs::last_write_time(cell);
    std::ifstream original(cell, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(original), {}};

    const Output out = Cut(file, "board-3", true, {"--origin", "143,97"});
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.text.find("differing from the pack's"), std::string::npos) << out.text;
    std::ifstream after(cell, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes);
    EXPECT_EQ(fs::last_write_time(cell), before);
}

// A user reads one line per shot; --verbose adds the files under it.
TEST_F(TeachPackTest, CutSaysOneLinePerShotAndListsFilesOnlyWhenAsked) {
    const TableView board = practice::BoardScene(3, practice::RoundPattern::AnyRow);
    const fs::path first = root_ / "shots" / "first.bmp";
    const fs::path second = root_ / "shots" / "second.bmp";
    ASSERT_TRUE(tools::WriteBitmap(Screenshot(board, {143, 97}), first));
    ASSERT_TRUE(tools::WriteBitmap(Screenshot(board, {31, 45}), second));
    for (const bool verbose : {false, true}) {
        const fs::path pack = root_ / (verbose ? "listed-pack" : "quiet-pack");
        std::vector<std::string> arguments = {"cut",     "--pack",       pack.string(),  "--screen",
                                              "board-3", first.string(), second.string()};
        if (verbose) arguments.push_back("--verbose");
        const Output out = RunCli(arguments);
        ASSERT_EQ(out.status, 0) << out.text;
        std::istringstream lines(out.text);
        std::vector<std::string> summaries, files;
        for (std::string line; std::getline(lines, line);)
            (line.rfind("  ", 0) == 0 ? files : summaries).push_back(line);
        ASSERT_EQ(summaries.size(), 2u) << out.text;
        const std::size_t added = static_cast<std::size_t>(
            std::distance(fs::directory_iterator(pack), fs::directory_iterator()));
        ASSERT_GT(added, 20u);
        EXPECT_EQ(summaries[0], first.string() + ": " + std::to_string(added) +
                                    " templates added, 0 already in the pack, 0 differing from "
                                    "the pack's");
        EXPECT_EQ(summaries[1], second.string() + ": 0 templates added, " + std::to_string(added) +
                                    " already in the pack, 0 differing from the pack's");
        EXPECT_EQ(files.size(), verbose ? added : 0u) << out.text;
        for (const std::string& file : files) EXPECT_TRUE(fs::exists(file.substr(2))) << file;
    }
}

TEST_F(TeachPackTest, ShotWithoutAKnownLogoNeedsTheCorner) {
    TableView v = practice::ScreenScene(practice::Screen::Loading);
    v.theme = practice::Theme::Alt;
    const fs::path file = root_ / "shots" / "unknown-logo.bmp";
    ASSERT_TRUE(tools::WriteBitmap(Screenshot(v, {31, 45}), file));
    const Output out = RunCli(
        {"cut", "--pack", (root_ / "empty-pack").string(), "--screen", "loading", file.string()});
    EXPECT_EQ(out.status, 1);
    EXPECT_FALSE(fs::exists(root_ / "empty-pack" / "587.bmp"));
}

// What a user may hand the cutter, or leave in the pack, that is no
// picture file: each is named for what it is, and nothing stops or hangs.
TEST_F(TeachPackTest, WhatIsNotARegularFileIsRefusedByNameAndSkippedInThePack) {
    const fs::path odd = root_ / "odd";
    fs::create_directories(odd / "folder.bmp");
    ASSERT_EQ(::mkfifo((odd / "fifo.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", odd / "zero.bmp");
    struct Case {
        const char* name;
        const char* problem;
    };
    const Case cases[] = {{"folder.bmp", "it is a folder"},
                          {"fifo.bmp", "it is not a regular file"},
                          {"zero.bmp", "it is not a regular file"}};
    const fs::path pack = root_ / "odd-pack";
    for (const Case& c : cases) {
        const fs::path file = odd / c.name;
        const Output shot = RunCli({"cut", "--pack", pack.string(), "--screen", "loading",
                                    "--origin", "0,0", file.string()});
        EXPECT_EQ(shot.status, 1) << shot.text;
        EXPECT_NE(shot.text.find(file.string() + ": " + c.problem), std::string::npos) << shot.text;
        const Output labels = RunCli({"cut", "--pack", pack.string(), "--screen", "loading",
                                      "--labels", file.string(), "--origin", "0,0", file.string()});
        EXPECT_EQ(labels.status, 2) << labels.text;
        EXPECT_NE(labels.text.find(file.string() + ": " + c.problem), std::string::npos)
            << labels.text;
    }

    // The same things under template names in a settings folder's pack.
    const fs::path settings = root_ / "odd-settings";
    fs::create_directories(settings / "bitmaps");
    for (const auto& [name, id] : {std::pair{"folder.bmp", "151"}, std::pair{"fifo.bmp", "152"},
                                   std::pair{"zero.bmp", "153"}})
        fs::rename(odd / name, settings / "bitmaps" / (std::string(id) + ".bmp"));
    const Output status = RunCli({"pack-status", "--settings-folder", settings.string()});
    EXPECT_EQ(status.status, 0) << status.text;
    const Output read =
        RunCli({"read", "--desktop", "virtual", "--settings-folder", settings.string()});
    EXPECT_EQ(read.status, 0) << read.text;
    std::ifstream log(settings / "DebugLog.txt");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    for (const char* expected : {"151.bmp: it is a folder", "152.bmp: it is not a regular file",
                                 "153.bmp: it is not a regular file"}) {
        EXPECT_NE(status.text.find(expected), std::string::npos) << expected << "\n" << status.text;
        EXPECT_NE(logged.find(expected), std::string::npos) << expected << "\n" << logged;
    }
}

class TeachPackPlayTest : public TeachPackTest, public testing::WithParamInterface<int> {};

// The pack is the only difference between the two runs: the one without it
// finds no game and never clicks a cell; the one with it plays ten games
// with no wrong click and the tokens the table showed.
TEST_P(TeachPackPlayTest, PlaysTheOtherLookOnlyWithThePack) {
    CutThePack();
    const int cards = GetParam();
    const Output untaught = Play(Untaught(), cards, 1);
    std::printf("without the pack: %s\n", SummaryLine(untaught.text).c_str());
    EXPECT_EQ(untaught.status, 1) << untaught.text;
    EXPECT_EQ(SummaryValue(untaught.text, "daubs"), 0) << untaught.text;
    EXPECT_EQ(SummaryValue(untaught.text, "bingos"), 0) << untaught.text;
    EXPECT_EQ(SummaryValue(untaught.text, "wrong_clicks"), 0) << untaught.text;

    const Output taught = Play(Taught(), cards, 10);
    std::printf("with the pack: %s\n", SummaryLine(taught.text).c_str());
    EXPECT_EQ(taught.status, 0) << taught.text;
    EXPECT_EQ(SummaryValue(taught.text, "games"), 10) << taught.text;
    EXPECT_EQ(SummaryValue(taught.text, "wrong_clicks"), 0) << taught.text;
    EXPECT_EQ(SummaryValue(taught.text, "tokens"), SummaryValue(taught.text, "true_tokens"))
        << taught.text;
    EXPECT_GT(SummaryValue(taught.text, "daubs"), 0) << taught.text;
}

INSTANTIATE_TEST_SUITE_P(Cards, TeachPackPlayTest, testing::Values(1, 3, 6));

}  // namespace
}  // namespace dw
