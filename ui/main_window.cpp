#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QShortcut>

#include "ui/pictures.h"

namespace dw::ui {
namespace {

constexpr int kApplicationIconId = 128;
// Hands a page to the user's browser; its exit status says whether one
// took it.
constexpr const char* kOpener = "xdg-open";

}  // namespace

MainWindow::MainWindow(Platform& platform, CConfig config, WindowExtras* extras, bool placeGiven)
    : platform_(platform), skin_(this), timers_([this](int id) {
          if (controller_) controller_->OnTimer(id);
      }) {
    setWindowTitle(kMainWindowTitle);
    setWindowIcon(QIcon(QPixmap::fromImage(Picture(kApplicationIconId))));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(&skin_);
    // The window is as large as the skin and the menu bar, never sized by
    // the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenus(extras != nullptr);
    teachPanel_ = std::make_unique<TeachPanel>(this);
    teachPanel_->answered = [this](const std::string& text) {
        if (controller_) controller_->OnTeachAnswer(text);
    };
    teachPanel_->closed = [this] {
        if (controller_) controller_->OnTeachClosed();
    };

    controller_ =
        std::make_unique<CRazurerIdoruDlg>(platform, *this, timers_, std::move(config), extras);
    boardView_ = std::make_unique<BoardView>(controller_->Board(), nullptr);
    skin_.SetBoardView(boardView_.get());
    skin_.buttonClicked = [this](int id) { Command(static_cast<unsigned>(id)); };
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);  // owned by the window
    QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The window is made before the controller looks for the game, so that
    // it can tell the game search which window is its own.
    setWindowFlag(Qt::WindowStaysOnTopHint, controller_->Options().AlwaysOnTop != 0);
    winId();
    if (placeGiven) controller_->KeepGivenPlace();
    controller_->OnInitDialog();
}

MainWindow::~MainWindow() {
    if (controller_) controller_->OnClose();
    // The board view paints the engine's board: it goes before the engine.
    boardView_.reset();
    controller_.reset();
    teachPanel_.reset();
}

void MainWindow::BuildMenus(bool withExtras) {
    QMenu* options = menuBar()->addMenu("&Options");
    QAction* programOptions = options->addAction("&Program options...");
    programOptions->setEnabled(withExtras);
    connect(programOptions, &QAction::triggered, this, [this] { Command(kCommandOptions); });
    connect(options->addAction("&Teach the game..."), &QAction::triggered, this,
            [this] { Command(kCommandTeach); });
    options->addSeparator();
    connect(options->addAction("Request a feature"), &QAction::triggered, this,
            [this] { Command(kCommandRequestFeature); });

    roomsMenu_ = menuBar()->addMenu("&Rooms");

    QMenu* help = menuBar()->addMenu("&Help");
    QAction* about = help->addAction("&About...");
    about->setEnabled(withExtras);
    connect(about, &QAction::triggered, this, [this] { Command(kCommandAbout); });
    connect(help->addAction("&Website"), &QAction::triggered, this,
            [this] { Command(kCommandWebsite); });
    connect(help->addAction("&Instructions"), &QAction::triggered, this,
            [this] { Command(kCommandInstructions); });
    help->addSeparator();
    connect(help->addAction("&Submit a bug report"), &QAction::triggered, this,
            [this] { Command(kCommandBugReport); });

    // On X11 the title bar's menu belongs to the window manager; the
    // window's own menu opens with a right click anywhere on its face.
    windowMenu_ = std::make_unique<QMenu>();
    windowMenu_->addSeparator();
    QAction* aboutDaubwise = windowMenu_->addAction("&About Daubwise...");
    aboutDaubwise->setEnabled(withExtras);
    connect(aboutDaubwise, &QAction::triggered, this, [this] { Command(kCommandAboutDaubwise); });
}

void MainWindow::Command(unsigned id) {
    if (controller_) controller_->OnCommand(id);
}

WindowId MainWindow::OwnWindow() const {
    // Only the X11 backend knows windows by the toolkit's native ids.
    if (platform_.Name() != "x11") return kNoWindow;
    return static_cast<WindowId>(winId());
}

void MainWindow::SetStatusText(int pane, std::string_view text) {
    skin_.SetStatusText(pane, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void MainWindow::SetButtonEnabled(int buttonId, bool enabled) {
    skin_.Button(buttonId).setEnabled(enabled);
}

void MainWindow::SetButtonLook(int buttonId, const ButtonLook& look) {
    skin_.Button(buttonId).SetBitmaps(look);
}

void MainWindow::RepaintBoard() {
    // Posted: the play thread asks too, and must never wait for this thread.
    QPointer<BoardView> view = boardView_.get();
    QMetaObject::invokeMethod(
        &skin_,
        [view] {
            if (view) view->update();
        },
        Qt::QueuedConnection);
}

void MainWindow::SetTopmost(bool topmost) {
    const bool wasTopmost = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (topmost != wasTopmost) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        if (visible) show();
        if (controller_) controller_->Board().Locator().SetOwnMainWindow(OwnWindow());
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void MainWindow::SetExpanded(bool expanded, int collapseOffset) {
    skin_.SetExpanded(expanded, collapseOffset);
}

Resolution MainWindow::DotsPerInch() const {
    return {logicalDpiX(), logicalDpiY()};
}

void MainWindow::ResizeSkinArea(Size size) {
    skin_.setFixedSize(size.width, size.height);
}

Rect MainWindow::WindowRect() const {
    // Before the window shows, its size is the toolkit's default; the size
    // it will show at is its size hint (it is never resized by the user).
    const QPoint corner = geometry().topLeft();
    const QSize size = isVisible() ? geometry().size() : sizeHint();
    return {corner.x(), corner.y(), corner.x() + size.width(), corner.y() + size.height()};
}

void MainWindow::MoveWindow(Point topLeft) {
    // Qt moves a window by its frame's corner once it knows the frame, and
    // by its client area's before.
    const QPoint frameOffset = pos() - geometry().topLeft();
    move(QPoint(topLeft.x, topLeft.y) + frameOffset);
}

void MainWindow::SetRoomsMenu(const std::vector<RoomMenuEntry>& rooms) {
    roomsMenu_->clear();
    for (const RoomMenuEntry& room : rooms) {
        const unsigned id = room.command;
        QAction* action = roomsMenu_->addAction(QString::fromStdString(room.caption));
        action->setEnabled(room.enabled);
        connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    }
}

void MainWindow::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    // Not QDesktopServices: it reports only that the opener started, while
    // a browser that refuses to run (Chromium as root) or no browser at all
    // shows in the opener's exit status.
    auto* opener = new QProcess(this);  // owned by the window, deleted when done
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto notOpened = [this, url] {
        if (controller_) controller_->OnUrlNotOpened(url);
    };
    connect(opener, &QProcess::finished, this,
            [opener, notOpened](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0) notOpened();
                opener->deleteLater();
            });
    connect(opener, &QProcess::errorOccurred, this, [opener, notOpened](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        notOpened();
        opener->deleteLater();
    });
    opener->start(kOpener, {QString::fromStdString(url)});
}

void MainWindow::SetWaitCursor(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Auto-play ends before the window goes: the play thread is stopped and
    // waited for here, with no click left half done.
    if (controller_) controller_->OnClose();
    QMainWindow::closeEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    windowMenu_->popup(event->globalPos());
}

}  // namespace dw::ui
