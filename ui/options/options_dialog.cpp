/*
 * Lays out a fixed-size modal dialog in dialog units and edits a private copy of the options.
 * Values go from options_ into the controls at construction and after Default, and come back
 * before the enabling rules, the Test sound or OK use them. The play speed travels apart from the
 * rest: it is converted to a slider position and read back only on OK. EditProgramOptions wraps
 * the whole run and touches the live options only after acceptance.
 */
#include "ui/options/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "settings/options_form.h"
#include "ui/layout/dialog_units.h"
#include "ui/layout/plain_label.h"
#include "ui/options/drawn_icons.h"
#include "ui/sound/sound_player.h"

namespace dw {
namespace {

// Takes its numbers in dialog units, not pixels, and returns the widget with its own type, so that
// creating, placing and storing a control fit in one expression.
template <typename Widget>
Widget* Place(Widget* widget, const DialogUnits& units, int x, int y, int width, int height) {
    widget->setGeometry(units.Rect(x, y, width, height));
    return widget;
}

}  // namespace

COptionsDlg::COptionsDlg(const ProgramOptions& options, CConfig config, SoundPlayer& player,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      options_(options),
      config_(std::move(config)),
      player_(player) {
    setWindowTitle("Program Options");
    setModal(true);
    // The font has to be set before `units` is built, because the units are worked out from font()
    // and every position below depends on them.
    setFont(DialogFont(font()));
    const DialogUnits units(font());
    setFixedSize(units.Size(207, 158));

    // Group boxes first, so that the controls drawn over them stay on top.
    Place(new QGroupBox("Game", this), units, 7, 7, 86, 47);
    Place(new QGroupBox("Auto Play", this), units, 96, 7, 104, 47);
    Place(new QGroupBox("Sound", this), units, 8, 57, 192, 38);
    playSpeedBox_ = Place(new QGroupBox("Play Speed", this), units, 8, 99, 191, 30);

    alwaysOnTop_ = Place(new QCheckBox("Always on top", this), units, 12, 16, 60, 10);
    alwaysHint_ = Place(new QCheckBox("Always hint", this), units, 12, 27, 51, 10);
    minimizeToTray_ = Place(new QCheckBox("Minimize to tray", this), units, 12, 38, 64, 10);

    alwaysPlayAgain_ = Place(new QCheckBox("Always play again", this), units, 102, 16, 72, 8);
    Place(PlainLabel("Play Time:", this), units, 102, 27, 34, 8);
    playTime_ = Place(new QComboBox(this), units, 140, 25, 57, 12);
    // The position in this list is the number stored as PlayTime, so reordering the items would
    // change the meaning of settings already saved.
    for (const char* item : kPlayTimeItems) playTime_->addItem(item);

    playSoundStartup_ = Place(new QCheckBox("Play sound on startup", this), units, 14, 65, 84, 10);
    soundFile_ = Place(new QLineEdit(this), units, 14, 78, 143, 12);
    test_ = Place(new QToolButton(this), units, 161, 78, 16, 13);
    test_->setIcon(PlayIcon());
    test_->setToolTip("Test");
    browse_ = Place(new QToolButton(this), units, 182, 78, 15, 13);
    browse_->setIcon(FolderIcon());
    browse_->setToolTip("Browse");

    Place(PlainLabel("fast", this), units, 14, 110, 12, 8);
    playSpeed_ = Place(new QSlider(Qt::Horizontal, this), units, 33, 109, 140, 15);
    playSpeed_->setTickPosition(QSlider::TicksBothSides);
    playSpeed_->setRange(kPlaySpeedSliderMin, kPlaySpeedSliderMax);
    playSpeed_->setTickInterval(1);
    playSpeed_->setSingleStep(1);
    playSpeed_->setPageStep(1);
    Place(PlainLabel("slow", this), units, 176, 110, 15, 8);

    auto* ok = Place(new QPushButton("OK", this), units, 15, 134, 58, 16);
    ok->setDefault(true);
    auto* cancel = Place(new QPushButton("Cancel", this), units, 77, 134, 58, 16);
    auto* reset = Place(new QPushButton("Default", this), units, 139, 134, 58, 16);

    for (QWidget* control : std::initializer_list<QWidget*>{
             alwaysOnTop_, alwaysHint_, minimizeToTray_, alwaysPlayAgain_, playSoundStartup_}) {
        WidenToText(*control);
    }
    // Runs after the last label is made, since findChildren sees only the children that exist by
    // now.
    for (QLabel* label : findChildren<QLabel*>()) WidenToText(*label);

    // The controls are filled before any signal is connected, so the first fill runs no handler.
    PutValuesIntoControls();
    SetSliderFromPlaySpeed();
    ApplyEnablingRules();

    // Uses clicked, which setChecked does not emit. With toggled, PutValuesIntoControls would set
    // this box, the handler would read back controls not yet filled, and the old sound file would
    // overwrite the new one in options_.
    connect(alwaysPlayAgain_, &QCheckBox::clicked, this, [this] {
        TakeValuesFromControls();
        ApplyEnablingRules();
    });
    connect(playSoundStartup_, &QCheckBox::clicked, this, [this] {
        TakeValuesFromControls();
        ApplyEnablingRules();
    });
    connect(test_, &QToolButton::clicked, this, &COptionsDlg::OnTest);
    connect(browse_, &QToolButton::clicked, this, &COptionsDlg::OnBrowse);
    // Only the title follows the slider while it moves; options_.PlaySpeed stays as it was until
    // accept.
    connect(playSpeed_, &QSlider::valueChanged, this, [this](int position) {
        playSpeedBox_->setTitle(QString::fromStdString(PlaySpeedLabel(position)));
    });
    connect(ok, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &COptionsDlg::reject);
    connect(reset, &QPushButton::clicked, this, &COptionsDlg::OnDefault);
}

// Brings options_ up to date with every control except the slider, whose position needs converting
// and is read in accept.
void COptionsDlg::TakeValuesFromControls() {
    // A PlayTime outside the list selects nothing and is kept as it was.
    if (playTime_->currentIndex() >= 0) options_.PlayTime = playTime_->currentIndex();
    options_.AlwaysOnTop = alwaysOnTop_->isChecked() ? 1 : 0;
    options_.AlwaysHint = alwaysHint_->isChecked() ? 1 : 0;
    options_.AlwaysPlayAgain = alwaysPlayAgain_->isChecked() ? 1 : 0;
    options_.PlaySoundStartup2 = playSoundStartup_->isChecked() ? 1 : 0;
    options_.MinimizeToTray = minimizeToTray_->isChecked() ? 1 : 0;
    options_.SoundFile = soundFile_->text().toStdString();
}

void COptionsDlg::PutValuesIntoControls() {
    // An index of -1 clears the selection, and that is how TakeValuesFromControls later knows to
    // leave the stored number alone.
    const bool listed = options_.PlayTime >= 0 && options_.PlayTime < playTime_->count();
    playTime_->setCurrentIndex(listed ? options_.PlayTime : -1);
    alwaysOnTop_->setChecked(options_.AlwaysOnTop != 0);
    alwaysHint_->setChecked(options_.AlwaysHint != 0);
    alwaysPlayAgain_->setChecked(options_.AlwaysPlayAgain != 0);
    playSoundStartup_->setChecked(options_.PlaySoundStartup2 != 0);
    minimizeToTray_->setChecked(options_.MinimizeToTray != 0);
    soundFile_->setText(QString::fromStdString(options_.SoundFile));
}

void COptionsDlg::SetSliderFromPlaySpeed() {
    const int position = PlaySpeedToSliderPosition(options_.PlaySpeed, ReadPlaySpeedStep(config_));
    {
        // The label shows the position as computed, even where the slider
        // has to stop at its end.
        const QSignalBlocker quiet(playSpeed_);
        playSpeed_->setValue(position);
    }
    playSpeedBox_->setTitle(QString::fromStdString(PlaySpeedLabel(position)));
}

// Decides from options_, not from the widgets, so a changed control must first go through
// TakeValuesFromControls.
void COptionsDlg::ApplyEnablingRules() {
    playTime_->setEnabled(PlayTimeListEnabled(options_));
    const bool sound = SoundControlsEnabled(options_);
    soundFile_->setEnabled(sound);
    test_->setEnabled(sound);
    browse_->setEnabled(sound);
}

void COptionsDlg::OnTest() {
    // Typing in the file field triggers no handler, so the text is fetched here; the sound tested
    // is the one now in the field, saved or not. An empty name plays nothing.
    TakeValuesFromControls();
    player_.PlaySettingsFile(options_.SoundFile);
}

void COptionsDlg::OnBrowse() {
    QFileDialog chooser(this, "Open");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setDefaultSuffix("wav");
    chooser.setNameFilters({"Sounds (*.wav)", "All files (*)"});
    // Cancelling or choosing nothing leaves both the field and options_ untouched.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    options_.SoundFile = chooser.selectedFiles().first().toStdString();
    soundFile_->setText(QString::fromStdString(options_.SoundFile));
}

void COptionsDlg::OnDefault() {
    // Changes only the dialog's copy, so Cancel still discards the defaults. The controls are not
    // read first, as they are about to be overwritten.
    options_ = DefaultOptionsKeepingPrediction(options_);
    SetSliderFromPlaySpeed();
    PutValuesIntoControls();
    ApplyEnablingRules();
}

// Everything must be in options_ before QDialog::accept ends exec(), because EditProgramOptions
// reads Options() right after. The speed comes from the slider's own value, not from the position
// computed when the dialog was filled.
void COptionsDlg::accept() {
    TakeValuesFromControls();
    options_.PlaySpeed = SliderPositionToPlaySpeed(playSpeed_->value(), ReadPlaySpeedStep(config_));
    QDialog::accept();
}

bool EditProgramOptions(ProgramOptions& live, const CConfig& config, SoundPlayer& player,
                        QWidget* parent) {
    COptionsDlg dialog(live, config, player, parent);
    // Cancel, Escape and the close box all end here, before `live` is assigned.
    if (dialog.exec() != QDialog::Accepted) return false;
    live = dialog.Options();
    // A failed write leaves the file as it was; the new values still hold
    // for this run.
    live.Save(config);
    return true;
}

}  // namespace dw
