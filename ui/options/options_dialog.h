// COptionsDlg: the modal "Program Options" dialog. It edits a copy of the
// program options; the caller takes the values over only when it closes with
// OK. Options without controls pass through unchanged unless Default resets
// them.
#pragma once

#include <QDialog>

#include "settings/config_file.h"
#include "settings/program_options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSlider;
class QToolButton;

namespace dw {

class SoundPlayer;

class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    // `config` is the settings file the slider's step (PlaySpeedMin) is read
    // from; `player` plays the Test sound.
    COptionsDlg(const ProgramOptions& options, CConfig config, SoundPlayer& player,
                QWidget* parent = nullptr);

    // The fifteen values; after OK they are what the user chose.
    const ProgramOptions& Options() const { return options_; }

    void accept() override;

private:
    void TakeValuesFromControls();
    void PutValuesIntoControls();
    void SetSliderFromPlaySpeed();
    void ApplyEnablingRules();
    void OnTest();
    void OnBrowse();
    void OnDefault();

    ProgramOptions options_;
    CConfig config_;
    SoundPlayer& player_;

    QCheckBox* alwaysOnTop_;
    QCheckBox* alwaysHint_;
    QCheckBox* minimizeToTray_;
    QCheckBox* alwaysPlayAgain_;
    QComboBox* playTime_;
    QCheckBox* playSoundStartup_;
    QLineEdit* soundFile_;
    QToolButton* test_;
    QToolButton* browse_;
    QGroupBox* playSpeedBox_;
    QSlider* playSpeed_;
};

// The Program Options command: runs the dialog on a copy of `live`; on OK
// copies the values into `live` and saves them to `config`. Returns whether
// the dialog ended with OK (the caller then applies the options). Cancel
// changes neither `live` nor the file.
bool EditProgramOptions(ProgramOptions& live, const CConfig& config, SoundPlayer& player,
                        QWidget* parent);

}  // namespace dw
