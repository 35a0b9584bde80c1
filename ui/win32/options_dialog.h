// COptionsDlg on Win32: the "Program Options" dialog (template 132) over
// the rules of settings/options_form. It edits a copy; the caller takes the
// values over only after OK.
#pragma once

#include <windows.h>

#include "settings/config_file.h"
#include "settings/program_options.h"

namespace dw::win32 {

// Puts the values into the dialog's controls: the check boxes, the
// play-time list, the sound file, the slider and its label, and the enabling
// rules. `step` is the slider's milliseconds per position.
void PutOptions(HWND dialog, const ProgramOptions& options, int step);
// Takes the values of the controls with controls into `options`; the
// slider's play speed only with `withPlaySpeed` (OK).
void TakeOptions(HWND dialog, ProgramOptions& options, int step, bool withPlaySpeed);

class OptionsDialog {
public:
    // `config` is the settings file: the slider step is read there.
    OptionsDialog(CConfig config, ProgramOptions options);

    // Runs the dialog modally over `owner`; true when it ended with OK, the
    // edited values then in Options().
    bool Run(HWND owner);
    // The dialog without a modal loop, for tests; destroyed by the caller.
    HWND CreateModeless(HWND owner);
    const ProgramOptions& Options() const { return options_; }

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Initialise(HWND dialog);
    void Browse(HWND dialog);

    CConfig config_;
    ProgramOptions options_;
    HICON browseIcon_ = nullptr;
    HICON testIcon_ = nullptr;
};

}  // namespace dw::win32
