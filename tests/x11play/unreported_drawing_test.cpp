// Drawing the X server never reports: the practice table is written straight
// into the memory of an Xvfb framebuffer (-fbdir), behind the server's back,
// so no DAMAGE report tells of any change. Daubwise keeps copies of the
// screen between reads; the check before every press must keep a copy that
// missed a change from leading to a click.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/razurer_idoru_board.h"
#include "platform/steady_clock.h"
#include "platform/x11/x11_handles.h"
#include "platform/x11/x11_platform.h"
#include "practice/browser_window.h"
#include "practice/practice_table.h"
#include "tests/platform_x11/test_display.h"
#include "tests/platform_x11/test_window.h"

// Xlib last: its macros clash with names in the headers above.
#include <X11/XWDFile.h>
#include <X11/Xlib.h>

namespace dw {
namespace {

// The framebuffer file Xvfb keeps for screen 0, mapped into this process.
class Framebuffer {
public:
    explicit Framebuffer(const std::filesystem::path& file) {
        const int fd = open(file.c_str(), O_RDWR);
        if (fd < 0) return;
        struct stat status {};
        if (fstat(fd, &status) == 0 && status.st_size > static_cast<off_t>(sizeof(XWDFileHeader))) {
            size_ = static_cast<std::size_t>(status.st_size);
            void* memory = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (memory != MAP_FAILED) base_ = static_cast<unsigned char*>(memory);
        }
        close(fd);
        if (!base_) return;
        // The header's fields are 32-bit numbers, most significant byte first.
        const auto field = [&](std::size_t index) {
            std::uint32_t value = 0;
            std::memcpy(&value, base_ + 4 * index, 4);
            return ntohl(value);
        };
        bytesPerLine_ = field(offsetof(XWDFileHeader, bytes_per_line) / 4);
        bitsPerPixel_ = field(offsetof(XWDFileHeader, bits_per_pixel) / 4);
        pixels_ = base_ + field(offsetof(XWDFileHeader, header_size) / 4) +
                  field(offsetof(XWDFileHeader, ncolors) / 4) * sizeof(XWDColor);
    }
    ~Framebuffer() {
        if (base_) munmap(base_, size_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool Usable() const { return base_ && bitsPerPixel_ == 32; }

    // Writes the picture with its top-left pixel at a screen point.
    void Write(const PixelImage& picture, Point at) {
        for (int y = 0; y < picture.Height(); ++y) {
            unsigned char* row = pixels_ + static_cast<std::size_t>(at.y + y) * bytesPerLine_ +
                                 static_cast<std::size_t>(at.x) * 4;
            std::memcpy(row, picture.Row(y), static_cast<std::size_t>(picture.Width()) * 4);
        }
    }

private:
    unsigned char* base_ = nullptr;
    std::size_t size_ = 0;
    unsigned char* pixels_ = nullptr;
    std::uint32_t bytesPerLine_ = 0;
    std::uint32_t bitsPerPixel_ = 0;
};

TEST(UnreportedDrawing, TwoGamesWithoutAWrongClick) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("daubwise-fb-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    testing::TestDisplay::Options options;
    options.serverArguments = {"-fbdir", folder.string()};
    std::string whyNot;
    auto display = testing::TestDisplay::Start(options, whyNot);
    if (!display) GTEST_SKIP() << "no test display: " << whyNot;
    Framebuffer framebuffer(folder / "Xvfb_screen0");
    ASSERT_TRUE(framebuffer.Usable());

    const x11::DisplayHandle client(XOpenDisplay(display->Name().c_str()));
    ASSERT_TRUE(client);
    const Rect windowRect{120, 90, 120 + practice::kBrowserSize.width,
                          90 + practice::kBrowserSize.height};
    testing::TestWindow window(client.get(), windowRect, 0xECEEF2);
    window.SetClass("chrome", practice::kBrowserClass);
    window.SetNetTitle(practice::kBrowserTitle);
    window.SelectInput(ButtonPressMask | ButtonReleaseMask);
    window.Show();

    SteadyClock wall;
    practice::TableOptions table;
    table.seed = 21;
    table.cardCount = 3;
    table.roundsPerGame = 1;
    table.ballIntervalMs = 900;
    table.loadingMs = 500;
    table.interludeMs = 800;
    table.endOfRoundMs = 1500;
    table.lobbyMs = 1000;
    practice::PracticeTable practiceTable(wall, table);
    practice::BrowserWindow page(practiceTable);
    PixelImage canvas(practice::kBrowserSize.width, practice::kBrowserSize.height);

    auto x11 = CreateX11Platform(display->Name(), whyNot);
    ASSERT_TRUE(x11) << whyNot;
    {
        CRazurerIdoruBoard board(*x11);
        board.alwaysPlayAgain = true;
        board.autoPlay = true;
        board.StartPlayThread();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (board.gamesPlayed < 2 && std::chrono::steady_clock::now() < limit) {
            if (page.PictureChanged()) {
                page.Paint(canvas);
                framebuffer.Write(canvas, {windowRect.left, windowRect.top});
            }
            while (XPending(client.get()) > 0) {
                XEvent event;
                XNextEvent(client.get(), &event);
                if (event.type != ButtonPress && event.type != ButtonRelease) continue;
                page.OnButton(
                    event.xbutton.button == Button1 ? MouseButton::Left : MouseButton::Right,
                    event.type == ButtonPress, {event.xbutton.x, event.xbutton.y});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        board.autoPlay = false;
        board.StopPlayThread(false);
        EXPECT_GE(board.gamesPlayed.load(), 2);
    }
    const practice::Referee& referee = practiceTable.GetReferee();
    EXPECT_EQ(referee.WrongClicks(), 0);
    EXPECT_EQ(referee.RepeatedClicks(), 0);
    EXPECT_GT(referee.Count(practice::Verdict::Daub), 10);
    // The drawing went unreported, and the backend saw that it did.
    EXPECT_TRUE(x11->GetScreen().ReuseStopped());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw
