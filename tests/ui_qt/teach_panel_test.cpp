#include "ui/teach_panel.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "qt_suite.h"

namespace dw {
namespace {

class TeachPanelTest : public ui_testing::QtSuite {
protected:
    TeachPanelTest() {
        panel_.answered = [this](const std::string& text) { answers_.push_back(text); };
        panel_.closed = [this] { ++closed_; };
        panel_.ShowTeaching({"Play as usual.", {"new screen: board-1"}, {"ok-dialog: ..."}, 3});
    }

    QLineEdit& AnswerLine() { return *panel_.findChild<QLineEdit*>(); }

    ui::TeachPanel panel_{nullptr};
    std::vector<std::string> answers_;
    int closed_ = 0;
};

// Enter sends the typed answer once, and teaching goes on: it must not also
// press the panel's Done, neither for the first question nor for the next
// (once the answered question has handed the focus on).
TEST_F(TeachPanelTest, EnterInTheAnswerLineSendsTheAnswerAndKeepsThePanel) {
    panel_.activateWindow();
    for (const std::string answer : {"125", "resume-dialog"}) {
        panel_.AskTeachQuestion("Which one?", PixelImage(40, 30));
        QApplication::processEvents();
        QTest::keyClicks(&AnswerLine(), QString::fromStdString(answer));
        QTest::keyClick(&AnswerLine(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(answers_.back(), answer);
        EXPECT_EQ(closed_, 0) << "after " << answer;
        EXPECT_TRUE(panel_.isVisible()) << "after " << answer;
    }
    EXPECT_EQ(answers_.size(), 2u);
}

TEST_F(TeachPanelTest, DoneEndsTeachingWithoutAnAnswer) {
    QPushButton* done = panel_.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_TRUE(answers_.empty());
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(panel_.isVisible());
}

// A question's picture of the whole game area is shown smaller, in its
// proportions, and the grown panel stays whole on the screen: a panel as
// large as the game would come to lie over the game it learns from.
class TeachPanelPlace : public ui_testing::QtSuite {};

TEST_F(TeachPanelPlace, AQuestionsPictureIsSmallerThanTheGameAndThePanelStaysOnScreen) {
    QMainWindow main;
    main.setGeometry(300, 40, 227, 330);
    main.show();
    ui::TeachPanel panel(&main);
    panel.ShowTeaching({"Play as usual.", {}, {"ok-dialog: ..."}, 0});
    panel.AskTeachQuestion("How many tokens does this screen show?", PixelImage(535, 489));
    QApplication::processEvents();
    QPixmap shown;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) shown = label->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), 400);
    EXPECT_NEAR(shown.height() * 535.0 / shown.width(), 489.0, 3.0);
    EXPECT_TRUE(panel.screen()->availableGeometry().contains(panel.frameGeometry()))
        << panel.frameGeometry().x() << "," << panel.frameGeometry().y() << " "
        << panel.frameGeometry().width() << "x" << panel.frameGeometry().height();
}

}  // namespace
}  // namespace dw
