// A token glyph that no template knows: the count is unread, never a
// shorter number, and the glyph is dumped and logged for the user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/board_templates.h"
#include "platform/virtual/scene.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/scenes.h"
#include "practice_scene.h"
#include "tools/write_bitmap.h"
#include "vision/debug_log.h"
#include "vision/ext_bitmap.h"
#include "vision/glyph_dumper.h"
#include "vision/user_template_pack.h"

namespace dw::integration {
namespace {

namespace fs = std::filesystem;

// A pack in which one token digit's picture is one the screen never shows,
// so the game's own glyph of that digit is unknown; -1 leaves every digit.
class PackWithoutDigit {
public:
    // The process id and the digit in the folder name keep parallel runs and the separate cases
    // from sharing files.
    explicit PackWithoutDigit(int digit)
        : folder_(fs::temp_directory_path() /
                  ("daubwise-unread-" + std::to_string(::getpid()) + "-" + std::to_string(digit))) {
        // Leftovers are removed first, because an old glyph dump would satisfy the check that a
        // dump exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / kUserPackFolderName);
        if (digit >= 0) {
            const PixelImage compiled = LoadCompiledImage(kTokenDigits + digit);
            // The replacement keeps the compiled picture's size and differs only in its pixels,
            // all of one colour.
            PixelImage stranger(compiled.Width(), compiled.Height(), 0);
            for (int y = 0; y < stranger.Height(); ++y)
                for (int x = 0; x < stranger.Width(); ++x)
                    stranger.SetColour(x, y, MakeColour(255, 0, 255));
            // The file is named after the image number it replaces, so digit 8 is written as the
            // sum of kTokenDigits and 8.
            tools::WriteBitmap(stranger, folder_ / kUserPackFolderName /
                                             (std::to_string(kTokenDigits + digit) + ".bmp"));
        }
        DebugLog log{fs::path()};
        LoadUserPack(folder_, log);
    }
    ~PackWithoutDigit() {
        // The installed pack outlives this object unless it is replaced, and the next case would
        // then read with the wrong digit picture.
        InstallUserPack({});
        std::error_code ignored;
        // The overload with an error code is used so that a failed removal cannot throw out of the
        // destructor.
        fs::remove_all(folder_, ignored);
    }
    // A copy would remove the same folder and reset the installed pack a second time, while the
    // other object still relied on them.
    PackWithoutDigit(const PackWithoutDigit&) = delete;
    PackWithoutDigit& operator=(const PackWithoutDigit&) = delete;

    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
};

std::string ReadAll(const fs::path& file) {
    // A file that cannot be opened gives an empty string, so a log that was never written simply
    // contains no message.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UnreadTokens, AnUnknownDigitLeavesTheCountUnreadNotShort) {
    struct Case {
        int shown;
        int unknownDigit;
        int counted;  // tokensWon after the screen
        int unread;
    };
    const Case cases[] = {
        {18, -1, 18, 0},
        {18, 8, 0, 1},  // not 1
        {18, 1, 0, 1},  // not 8
        {8, 1, 8, 0},   // a digit not shown does not matter
    };
    for (const Case& c : cases) {
        // Declared before the board, the pack is destroyed after it and stays installed for all of
        // the case's reads.
        const PackWithoutDigit pack(c.unknownDigit);
        practice::TableView view = practice::ScreenScene(practice::Screen::EndOfRound);
        view.roundTokens = c.shown;
        VirtualPlatform platform;
        AddStillGame(platform.Desktop(), view, {100, 100, 740, 740}, kChromeClass);
        CRazurerIdoruBoard board(platform);
        // Dumps and the log go into the pack's folder, where the checks below look for them and
        // the destructor clears them away.
        board.SetDiagnosticsDirectory(pack.Folder());
        board.alwaysPlayAgain = false;
        LocateAndRead(board);
        // The same end screen is read five more times, and neither the round nor the unread count
        // may grow with it.
        for (int frame = 0; frame < 5; ++frame) board.RefreshBoard();

        const std::string label =
            std::to_string(c.shown) + " without digit " + std::to_string(c.unknownDigit);
        EXPECT_EQ(board.lastScreen, ScreenKind::EndOfRound) << label;
        EXPECT_EQ(board.gamesPlayed, 1) << label;
        EXPECT_EQ(board.tokensWon, c.counted) << label;
        EXPECT_EQ(board.tokenCountsUnread, c.unread) << label;
        const fs::path dump = pack.Folder() / kUnknownGlyphFolder / "new_lett_1.bmp";
        // The check works both ways: an unread count must leave a dump, and a readable one must
        // not.
        EXPECT_EQ(fs::exists(dump), c.unread > 0) << label;
        const std::string log = ReadAll(pack.Folder() / kDebugLogName);
        EXPECT_EQ(log.find("is no known digit; its count is unread") != std::string::npos,
                  c.unread > 0)
            << label << ": " << log;
    }
}

}  // namespace
}  // namespace dw::integration
