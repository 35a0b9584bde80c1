#include "practice/window/practice_window.h"

#include <QAction>
#include <QKeySequence>

namespace dw::practice {

PracticeWindow::PracticeWindow(PracticeTable& table)
    : table_(table), pageLayout_(&page_), view_(table) {
    setWindowTitle(QString::fromLatin1(kPracticeWindowTitle));

    toolBar_.setMovable(false);
    toolBar_.setFloatable(false);
    toolBar_.setContextMenuPolicy(Qt::PreventContextMenu);
    QAction* quit = toolBar_.addAction(QStringLiteral("Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    toolBar_.addSeparator();
    toolBar_.addWidget(&tallyLabel_);
    tallyLabel_.setText(QString::fromStdString(DescribeRefereeTally(shown_)));
    addToolBar(Qt::TopToolBarArea, &toolBar_);

    pageLayout_.setContentsMargins(kGameMargin, kGameMargin, kGameMargin, kGameMargin);
    pageLayout_.addWidget(&view_);
    // The picture is fixed at one screen pixel per game pixel, so the window
    // is too.
    pageLayout_.setSizeConstraint(QLayout::SetFixedSize);
    setCentralWidget(&page_);

    view_.framePainted = [this] { FramePainted(); };
    frameTimer_.setInterval(kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        if (!isMinimized()) {
            view_.NextFrame();
            return;
        }
        // No frame is painted while minimised, but the game and its tally go
        // on for whoever reads them.
        if (view_.frameStarting) view_.frameStarting();
        table_.View();
        FramePainted();
    });
    frameTimer_.start();
}

void PracticeWindow::FramePainted() {
    if (framePainted) framePainted();
    const RefereeTally tally = RefereeTally::Of(table_.GetReferee());
    if (anyShown_ && tally == shown_) return;
    anyShown_ = true;
    shown_ = tally;
    tallyLabel_.setText(QString::fromStdString(DescribeRefereeTally(tally)));
    if (refereeChanged) refereeChanged(tally);
}

}  // namespace dw::practice
