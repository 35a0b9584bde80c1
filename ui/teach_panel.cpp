#include "ui/teach_panel.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/pictures.h"

namespace dw::ui {
namespace {

// The question's picture is shown at most this large (it keeps its
// proportions): the game area at full size would make the panel cover the
// game it is learning from.
constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 366;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

void Fill(QListWidget& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) list.addItem(Text(line));
    list.scrollToBottom();
}

}  // namespace

// Child widgets are owned by their layouts' widget, the panel.
TeachPanel::TeachPanel(QWidget* parent)
    : QDialog(parent),
      instruction_(new QLabel(this)),
      count_(new QLabel(this)),
      learned_(new QListWidget(this)),
      missing_(new QListWidget(this)),
      questionBox_(new QGroupBox("Question", this)),
      picture_(new QLabel(questionBox_)),
      question_(new QLabel(questionBox_)),
      answer_(new QLineEdit(questionBox_)),
      answerButton_(new QPushButton("&Answer", questionBox_)) {
    setWindowTitle("Teach the game");
    setModal(false);
    instruction_->setWordWrap(true);
    QFont bold = instruction_->font();
    bold.setBold(true);
    instruction_->setFont(bold);
    learned_->setMinimumWidth(420);
    learned_->setMaximumHeight(110);
    missing_->setMinimumHeight(150);
    for (QListWidget* list : {learned_, missing_}) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    question_->setWordWrap(true);
    question_->setMinimumWidth(240);
    answer_->setMinimumWidth(140);
    auto* answerLine = new QHBoxLayout;
    answerLine->addWidget(answer_);
    answerLine->addWidget(answerButton_);
    auto* questionSide = new QVBoxLayout;
    questionSide->addWidget(question_);
    questionSide->addLayout(answerLine);
    questionSide->addStretch();
    auto* questionLayout = new QHBoxLayout(questionBox_);
    questionLayout->addWidget(picture_);
    questionLayout->addLayout(questionSide);
    questionBox_->hide();
    // Enter in the answer line sends the answer alone: no button of the
    // panel is the dialog's default, or Enter would also press Done.
    answerButton_->setAutoDefault(false);
    connect(answerButton_, &QPushButton::clicked, this, [this] { SendAnswer(); });
    connect(answer_, &QLineEdit::returnPressed, this, [this] { SendAnswer(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText("&Done");
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction_);
    layout->addWidget(count_);
    layout->addWidget(new QLabel("Learned lately:", this));
    layout->addWidget(learned_);
    layout->addWidget(new QLabel("Still missing:", this));
    layout->addWidget(missing_);
    layout->addWidget(questionBox_);
    layout->addWidget(buttons);
}

void TeachPanel::ShowTeaching(const TeachProgress& progress) {
    instruction_->setText(Text(progress.instruction));
    count_->setText(QString("%1 pictures learned").arg(progress.picturesLearned));
    Fill(*learned_, progress.learned);
    Fill(*missing_, progress.missing);
    if (!isVisible()) show();
    PlaceBesideTheWindow();
}

void TeachPanel::AskTeachQuestion(std::string_view text, const PixelImage& picture) {
    question_->setText(Text(text));
    QPixmap shown = QPixmap::fromImage(PlainImage(picture));
    if (shown.width() > kPictureWidth || shown.height() > kPictureHeight)
        shown = shown.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    picture_->setPixmap(shown);
    answer_->clear();
    questionBox_->show();
    if (!isVisible()) show();
    PlaceBesideTheWindow();
    KeepOnScreen();
    raise();
    activateWindow();
    answer_->setFocus();
}

// Opened below the main window, right edges in line: the main window stands
// beside the game, so the panel covers neither.
void TeachPanel::PlaceBesideTheWindow() {
    if (placed_ || !parentWidget()) return;
    placed_ = true;
    adjustSize();
    // The panel's own frame is not known before the window manager has
    // framed it; it gets the main window's title bar, so its inside is
    // placed that far below the main window's frame.
    const QWidget& main = *parentWidget();
    const int titleBar = main.geometry().top() - main.frameGeometry().top();
    QRect inside = geometry();
    inside.moveTopRight({main.geometry().right(), main.frameGeometry().bottom() + 1 + titleBar});
    setGeometry(inside);
    KeepOnScreen();
}

// The picture makes the panel larger: it moves to stay whole on the screen.
void TeachPanel::KeepOnScreen() {
    adjustSize();
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::clamp(frame.left(), room.left(),
                             std::max(room.left(), room.right() - frame.width() + 1));
    const int y = std::clamp(frame.top(), room.top(),
                             std::max(room.top(), room.bottom() - frame.height() + 1));
    if (x != frame.left() || y != frame.top()) move(x, y);
}

void TeachPanel::CloseTeaching() {
    questionBox_->hide();
    closing_ = true;
    hide();
    closing_ = false;
}

void TeachPanel::reject() {
    QDialog::reject();
    if (!closing_ && closed) closed();
}

void TeachPanel::SendAnswer() {
    const std::string text = answer_->text().trimmed().toStdString();
    if (text.empty()) return;
    questionBox_->hide();
    if (answered) answered(text);
}

}  // namespace dw::ui
