// The real main window, built on Qt's offscreen platform over the virtual
// desktop with the practice table open: its face at 1:1, its buttons and
// their looks, collapsing, and Start and Stop by mouse clicks.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/project_links.h"
#include "app/window_texts.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"
#include "settings/settings_keys.h"
#include "tests/practice_window/qt_application.h"
#include "ui/pictures.h"

namespace dw::ui {
namespace {

// Every test gets a settings file of its own, named with a random number, so neither the user's
// settings nor another run can influence it. The constructor fills the file, and Open builds the
// window later, which leaves a test room to change or remove the file in between.
class MainWindowTest : public practice::testing::QtSuite {
protected:
    MainWindowTest()
        : settings_(std::filesystem::temp_directory_path() /
                    ("daubwise-ui-test-" + std::to_string(std::random_device{}()) + ".ini")) {
        CConfig(settings_).WriteString(kRoomsSection, "Lucky Lane", "https://rooms.example/1");
        CConfig(settings_).WriteString(kOptionsSection, "AlwaysHint", "0");
    }
    ~MainWindowTest() override {
        // The window goes before the practice table it plays on, and both go before the file is
        // removed, so that anything written while closing cannot leave a file behind.
        window_.reset();
        session_.reset();
        std::filesystem::remove(settings_);
    }

    // The practice table is opened first so that it is already on the virtual desktop when the
    // window is built. Waiting for exposure matters because the tests go on to grab pixels and
    // send mouse clicks.
    MainWindow& Open() {
        practice::TableOptions options;
        options.cardCount = 3;
        session_ = std::make_unique<practice::PracticeSession>(platform_.Desktop(),
                                                               platform_.GetClock(), options);
        window_ = std::make_unique<MainWindow>(platform_, CConfig(settings_));
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }
    // The point (48, 16) is the middle of a 96 by 33 button. Open must have run before, since
    // window_ is null until then.
    void Click(int buttonId) {
        CBitmapBtn& button = window_->Skin().Button(buttonId);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(48, 16));
    }

    // The clock runs in real time because the tests let time pass with Qt's own waits. Declared
    // first, the platform also outlives the session and the window, which are built on it.
    VirtualPlatform platform_{{1920, 1080}, VirtualClock::Mode::RealTime};
    std::filesystem::path settings_;
    std::unique_ptr<practice::PracticeSession> session_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, TheSkinSitsBelowTheMenuBarAtItsOwnSize) {
    MainWindow& window = Open();
    CSkinDialog& skin = window.Skin();
    EXPECT_EQ(skin.size(), QSize(227, 328));
    // QRect::bottom() is the last row inside the menu bar, so a skin directly below it starts at
    // bottom() + 1.
    EXPECT_GE(skin.mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->geometry().bottom());
    EXPECT_EQ(window.windowTitle(), "Daubwise 2.3 - Pogo Version");

    // A strip of the face left of the buttons and texts is the skin picture
    // pixel for pixel: nothing is scaled.
    const QImage face = skin.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are brought to the same format first, so that the comparison is about colours
    // and not about how they are stored.
    const QImage picture = Picture(577).convertToFormat(QImage::Format_RGB32);
    // An assertion rather than an expectation: with different sizes the loop below could read
    // outside one of the images.
    ASSERT_EQ(face.size(), picture.size());
    for (int y = 0; y < 328; ++y) {
        // Columns 0 to 5 are compared; the left buttons begin only at column 11.
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(face.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(MainWindowTest, ButtonsSitInTheirWellsWithTheirLooks) {
    MainWindow& window = Open();
    // Positions count from the top left of the expanded skin. The left column covers x 11 to 106
    // and the right one starts at 117; the rows start at y 233 and 269, which leaves 3 rows free
    // between buttons 33 high.
    const struct {
        int id;
        QPoint at;
        ButtonLook look;
    } cases[] = {{kShowHintButtonId, {11, 233}, kShowHintLook},
                 {kPlayHintButtonId, {11, 269}, kPlayHintLook},
                 {kStartButtonId, {117, 233}, kStartLook},
                 {kCollapseButtonId, {117, 269}, kCollapseLook}};
    for (const auto& c : cases) {
        CBitmapBtn& button = window.Skin().Button(c.id);
        EXPECT_EQ(button.geometry(), QRect(c.at, QSize(96, 33))) << c.id;
        EXPECT_EQ(button.Look(), c.look);
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(button.CurrentFace(), CBitmapBtn::Face::Normal);
        // What the button shows is its normal picture.
        EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32),
                  Picture(c.look.pictures[0]).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(MainWindowTest, ButtonFacesFollowPressHoverAndDisabled) {
    MainWindow& window = Open();
    CBitmapBtn& button = window.Skin().Button(kShowHintButtonId);
    // setDown changes the button's state without a click, so no command runs while the faces are
    // looked at.
    button.setDown(true);
    EXPECT_EQ(button.CurrentFace(), CBitmapBtn::Face::Pressed);
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(button.CurrentFace(), CBitmapBtn::Face::Disabled);
    // Compares the painted result too, since CurrentFace alone would not show that the right
    // picture is drawn.
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32),
              Picture(53).convertToFormat(QImage::Format_RGB32));
    button.setEnabled(true);
}

// One button does both jobs: the first click starts play and turns its look to Stop, the second
// click on the same id ends play and brings the Start look back. Show Hint is locked in between.
TEST_F(MainWindowTest, StartAndStopByMouseClicks) {
    MainWindow& window = Open();
    Click(kStartButtonId);
    EXPECT_TRUE(window.Controller().Running());
    EXPECT_EQ(window.Skin().Button(kStartButtonId).Look(), kStopLook);
    EXPECT_FALSE(window.Skin().Button(kShowHintButtonId).isEnabled());
    EXPECT_EQ(window.Skin().StatusText(1), "00:00:00");
    EXPECT_TRUE(window.Timers().IsRunning(kTimerSupervise));
    // Gives the play thread time to get to work, so that the second click has to end a thread in
    // the middle of its run.
    QTest::qWait(600);
    Click(kStartButtonId);
    EXPECT_FALSE(window.Controller().Running());
    // Asked straight after the click with no wait, so stopping must have ended the thread by the
    // time the click has been handled.
    EXPECT_FALSE(window.Controller().Board().PlayThreadRunning());
    EXPECT_EQ(window.Skin().Button(kStartButtonId).Look(), kStartLook);
    EXPECT_TRUE(window.Skin().Button(kShowHintButtonId).isEnabled());
    EXPECT_EQ(window.Skin().StatusText(1), "");
}

TEST_F(MainWindowTest, ClosingDuringAutoPlayEndsThePlayThread) {
    MainWindow& window = Open();
    Click(kStartButtonId);
    QTest::qWait(300);
    window.close();
    EXPECT_FALSE(window.Controller().Board().PlayThreadRunning());
    // Play ended between a press and its release must not leave the left button held down on the
    // desktop.
    EXPECT_FALSE(platform_.Desktop().IsButtonDown(MouseButton::Left));
}

TEST_F(MainWindowTest, CollapseAndExpandReturnEverythingToItsPlace) {
    MainWindow& window = Open();
    // The places in the expanded window are the reference for both halves of the test: moved up by
    // 228 when collapsed, and exactly the same again after expanding.
    std::map<int, QRect> before;
    for (const int id : {kShowHintButtonId, kPlayHintButtonId, kStartButtonId, kCollapseButtonId})
        before[id] = window.Skin().Button(id).geometry();
    const QSize windowBefore = window.size();

    Click(kCollapseButtonId);
    // Lets pending layout and resize events run before sizes and positions are read.
    QApplication::processEvents();
    // Of the 328 rows, 100 remain. A button at y 233 therefore moves to y 5, and one at 269 to 41.
    EXPECT_EQ(window.Skin().size(), QSize(227, 328 - 228));
    EXPECT_FALSE(window.View().isVisible());
    EXPECT_EQ(window.Skin().Button(kCollapseButtonId).Look(), kExpandLook);
    for (const auto& [id, rect] : before)
        EXPECT_EQ(window.Skin().Button(id).geometry(), rect.translated(0, -228)) << id;
    // The collapsed face is the skin from its row 228 on: the button
    // panel's top edge.
    const QImage face = window.Skin().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Picture(577).convertToFormat(QImage::Format_RGB32);
    // Row 10 of the collapsed face is row 228 + 10 = 238 of the picture.
    EXPECT_EQ(face.pixel(3, 10), picture.pixel(3, 238));
    EXPECT_EQ(face.pixel(60, 0), picture.pixel(60, 228));
    // The fallback of -1 tells a missing key from a stored 0, so this also proves that collapsing
    // wrote the setting at once.
    EXPECT_EQ(CConfig(settings_).ReadInt(kWindowSection, kExpandedKey, -1), 0);

    Click(kCollapseButtonId);
    QApplication::processEvents();
    for (const auto& [id, rect] : before) EXPECT_EQ(window.Skin().Button(id).geometry(), rect);
    EXPECT_TRUE(window.View().isVisible());
    EXPECT_EQ(window.size(), windowBefore);
    EXPECT_EQ(CConfig(settings_).ReadInt(kWindowSection, kExpandedKey, -1), 1);
}

TEST_F(MainWindowTest, MenusCarryTheRoomsAndTheWindowsAboutEntry) {
    MainWindow& window = Open();
    const auto rooms = window.RoomsMenu().actions();
    // Stops the test here if the count differs, since rooms[0] is read next.
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms[0]->text(), "Lucky Lane");
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Options", "&Rooms", "&Help"}));
    const auto windowMenu = window.WindowMenu().actions();
    ASSERT_EQ(windowMenu.size(), 2);
    EXPECT_TRUE(windowMenu[0]->isSeparator());
    EXPECT_EQ(windowMenu[1]->text(), "&About Daubwise...");
}

TEST_F(MainWindowTest, AnEmptyRoomsMenuHoldsOneDisabledHint) {
    // Removes the room the fixture's constructor wrote, before the window is built and reads the
    // settings.
    std::filesystem::remove(settings_);
    MainWindow& window = Open();
    const auto rooms = window.RoomsMenu().actions();
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_FALSE(rooms[0]->isEnabled());
    EXPECT_TRUE(rooms[0]->text().contains("[PogoRooms]")) << rooms[0]->text().toStdString();
}

// A browser that refuses to start (Chromium run as root) makes the desktop's
// opener end with an error: here an opener that does just that.
TEST_F(MainWindowTest, APageThatCannotBeOpenedIsNamedInTheStatusLine) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("daubwise-opener-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path opener = folder / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"refused: $1\" >&2\nexit 1\n";
    // The script must be executable, or the search through PATH would pass over it.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so this opener is found before an installed one, while the rest of
    // PATH stays usable for the shell that runs the script.
    qputenv("PATH", QByteArray::fromStdString(folder.string()) + ":" + path);

    MainWindow& window = Open();
    window.Controller().OnCommand(kCommandWebsite);
    const QString expected = QString::fromUtf8(std::string(kNotOpenedText).c_str()) +
                             QString::fromUtf8(std::string(kWebsiteUrl).c_str());
    // The opener is a separate process and its failure arrives later, so the status line is polled
    // for up to five seconds.
    const bool shown =
        QTest::qWaitFor([&] { return window.Skin().StatusText(0) == expected; }, 5000);
    // The environment belongs to the whole process. It is put back before the result is checked,
    // so later tests do not meet the failing opener.
    qputenv("PATH", path);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(shown) << window.Skin().StatusText(0).toStdString();
    // Too long for the status line: the whole of it shows when pointed at.
    EXPECT_EQ(window.Skin().toolTip(), expected);
}

TEST_F(MainWindowTest, TheBoardViewPaintsTheCardsInTheirColours) {
    MainWindow& window = Open();
    CRazurerIdoruBoard& board = window.Controller().Board();
    {
        // The board is shared with the play thread, so its fields are changed under its lock. The
        // block releases the lock before the view is grabbed, so that painting does not run while
        // the test still holds it.
        const auto lock = board.Lock();
        board.cardCount = 3;
        board.showCards = true;
        board.moves.clear();
    }
    const QImage view = window.View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(view.pixel(7, 99)), QColor(Qt::black));  // the outline
    EXPECT_EQ(QColor(view.pixel(75, 164)), QColor(239, 213, 169));
    EXPECT_EQ(QColor(view.pixel(151, 120)), QColor(Qt::black));
    EXPECT_EQ(QColor(view.pixel(220, 165)), QColor(Qt::black));
}

}  // namespace
}  // namespace dw::ui
