/*
 * Moves a set of program options into the dialog's controls and back, and runs the dialog around
 * that exchange. Initialise fills the list and sets the slider's range before PutOptions selects
 * values in them. Commands that depend on the current input first call TakeOptions, so options_
 * follows the controls while the dialog is open. The play speed is left out of that until OK, and
 * the caller learns from Run's result whether to use the edited values.
 */
#include "ui/win32/options_dialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>

#include <array>
#include <string>

#include "platform/win32/text_conversion.h"
#include "settings/app_paths.h"
#include "settings/options_form.h"
#include "ui/win32/resource_ids.h"

namespace dw::win32 {
namespace {

// Ties a check box to the int option it edits. PutOptions and TakeOptions both loop over the
// table, so one new row covers both directions.
struct CheckBinding {
    int control;
    int ProgramOptions::*field;
};
constexpr std::array kCheckBoxes{
    CheckBinding{IDC_ALWAYS_ON_TOP, &ProgramOptions::AlwaysOnTop},
    CheckBinding{IDC_ALWAYS_HINT, &ProgramOptions::AlwaysHint},
    CheckBinding{IDC_MINIMIZE_TO_TRAY, &ProgramOptions::MinimizeToTray},
    CheckBinding{IDC_ALWAYS_PLAY_AGAIN, &ProgramOptions::AlwaysPlayAgain},
    CheckBinding{IDC_PLAY_SOUND, &ProgramOptions::PlaySoundStartup2},
};

// The extra character leaves room for the terminator GetWindowTextW writes; the text is then cut
// to the count it copied. An empty control gives a buffer of 1, a count of 0 and so an empty
// string.
std::wstring ControlText(HWND dialog, int control) {
    const HWND edit = GetDlgItem(dialog, control);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

void ShowSliderLabel(HWND dialog, int position) {
    SetDlgItemTextW(dialog, IDC_PLAY_SPEED_GROUP, ToWide(PlaySpeedLabel(position)).c_str());
}

// Reads the options and not the controls, so after a click the controls must be taken into the
// options first.
void ApplyEnablingRules(HWND dialog, const ProgramOptions& options) {
    EnableWindow(GetDlgItem(dialog, IDC_PLAY_TIME), PlayTimeListEnabled(options));
    const BOOL sound = SoundControlsEnabled(options) ? TRUE : FALSE;
    for (const int control : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND})
        EnableWindow(GetDlgItem(dialog, control), sound);
}

}  // namespace

void PutOptions(HWND dialog, const ProgramOptions& options, int step) {
    // Any nonzero option shows as checked, and comes back from TakeOptions as 1.
    for (const CheckBinding& check : kCheckBoxes)
        CheckDlgButton(dialog, check.control,
                       options.*check.field != 0 ? BST_CHECKED : BST_UNCHECKED);
    // PlayTime is the zero-based row of the list. A number outside the list clears the selection,
    // and TakeOptions then keeps the old value.
    SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_SETCURSEL, static_cast<WPARAM>(options.PlayTime),
                        0);
    SetDlgItemTextW(dialog, IDC_SOUND_FILE, ToWide(options.SoundFile).c_str());
    // The label shows the quotient as it is; the slider clamps it.
    const int position = PlaySpeedToSliderPosition(options.PlaySpeed, step);
    SendDlgItemMessageW(dialog, IDC_PLAY_SPEED, TBM_SETPOS, TRUE, position);
    // Setting the slider from code sends no WM_HSCROLL, so the label has to be updated here.
    ShowSliderLabel(dialog, position);
    ApplyEnablingRules(dialog, options);
}

// Without withPlaySpeed, options.PlaySpeed keeps the value it had, even when the user has already
// moved the slider.
void TakeOptions(HWND dialog, ProgramOptions& options, int step, bool withPlaySpeed) {
    for (const CheckBinding& check : kCheckBoxes)
        options.*check.field = IsDlgButtonChecked(dialog, check.control) == BST_CHECKED ? 1 : 0;
    const LRESULT playTime = SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0);
    // CB_ERR means that no row is selected; storing it would put -1 into the options.
    if (playTime != CB_ERR) options.PlayTime = static_cast<int>(playTime);
    options.SoundFile = ToUtf8(ControlText(dialog, IDC_SOUND_FILE));
    if (withPlaySpeed) {
        const auto position =
            static_cast<int>(SendDlgItemMessageW(dialog, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0));
        options.PlaySpeed = SliderPositionToPlaySpeed(position, step);
    }
}

OptionsDialog::OptionsDialog(CConfig config, ProgramOptions options)
    : config_(std::move(config)), options_(std::move(options)) {
    // The trackbar's window class comes with the common controls.
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    // This must precede the creation of the dialog, which fails if a control's class is not
    // registered. The constructor does it so that Run and CreateModeless are both covered.
    InitCommonControlsEx(&controls);
}

// Cancel and a dialog that could not be created both give false. Cancel does not undo what earlier
// commands put into options_, so Options() counts only after true.
bool OptionsDialog::Run(HWND owner) {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), owner,
                           Procedure, reinterpret_cast<LPARAM>(this)) == IDOK;
}

// The window keeps a pointer to this object, which therefore has to outlive it and stay at the
// same address.
HWND OptionsDialog::CreateModeless(HWND owner) {
    return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), owner,
                              Procedure, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK OptionsDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no pointer is stored yet, and
    // get FALSE. Storing it before the lookup lets Handle see WM_INITDIALOG itself.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* self = reinterpret_cast<OptionsDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return self == nullptr ? FALSE : self->Handle(dialog, message, wParam, lParam);
}

void OptionsDialog::Initialise(HWND dialog) {
    for (const char* item : kPlayTimeItems)
        SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    const HWND slider = GetDlgItem(dialog, IDC_PLAY_SPEED);
    // The range has to be set before PutOptions places the thumb, or the trackbar would clamp the
    // position to its default range of 0 to 100.
    SendMessageW(slider, TBM_SETRANGE, TRUE, MAKELPARAM(kPlaySpeedSliderMin, kPlaySpeedSliderMax));
    SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Shared icons from the resources: the system frees them.
    browseIcon_ = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_BROWSE), IMAGE_ICON, 16, 16, LR_SHARED));
    testIcon_ = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_TEST_SOUND), IMAGE_ICON, 16, 16, LR_SHARED));
    SendDlgItemMessageW(dialog, IDC_BROWSE_SOUND, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(browseIcon_));
    SendDlgItemMessageW(dialog, IDC_TEST_SOUND, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(testIcon_));
    // Comes last, once the list has rows to select and the slider has its range.
    PutOptions(dialog, options_, ReadPlaySpeedStep(config_));
}

void OptionsDialog::Browse(HWND dialog) {
    // The buffer carries the starting name in and the chosen path out. With no filter list set,
    // the wildcard limits the view to wave files. Cancelling leaves the edit control as it was.
    std::array<wchar_t, MAX_PATH * 4> file{L"*.wav"};
    OPENFILENAMEW open{};
    open.lStructSize = sizeof(open);
    open.hwndOwner = dialog;
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.lpstrDefExt = L"wav";
    open.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (GetOpenFileNameW(&open) == FALSE) return;
    SetDlgItemTextW(dialog, IDC_SOUND_FILE, file.data());
}

INT_PTR OptionsDialog::Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // The step is read from the file at each use, as the slider rules say.
    const auto step = [this] { return ReadPlaySpeedStep(config_); };
    switch (message) {
        case WM_INITDIALOG:
            Initialise(dialog);
            return TRUE;
        case WM_HSCROLL:
            // The position is asked of the slider because wParam carries it only for thumb
            // movements, not for arrow or page keys.
            ShowSliderLabel(dialog, static_cast<int>(SendDlgItemMessageW(dialog, IDC_PLAY_SPEED,
                                                                         TBM_GETPOS, 0, 0)));
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_ALWAYS_PLAY_AGAIN:
                case IDC_PLAY_SOUND:
                    // The enabling rules look at options_, so the new state of the boxes has to
                    // reach it before they are applied.
                    TakeOptions(dialog, options_, step(), false);
                    ApplyEnablingRules(dialog, options_);
                    return TRUE;
                case IDC_TEST_SOUND: {
                    // The test plays the name now in the edit control, accepted or not; an empty
                    // name plays nothing.
                    TakeOptions(dialog, options_, step(), false);
                    if (options_.SoundFile.empty()) return TRUE;
                    const std::wstring file =
                        ResolvePath(GetAppDirectory(), ToWide(options_.SoundFile)).wstring();
                    // Asynchronous, and silent when the file cannot be played.
                    PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
                    return TRUE;
                }
                case IDC_BROWSE_SOUND:
                    Browse(dialog);
                    return TRUE;
                case IDC_DEFAULTS:
                    // Taken first, so that whatever the defaults keep comes from the current
                    // controls. PutOptions then shows the result, slider included, and the dialog
                    // stays open.
                    TakeOptions(dialog, options_, step(), false);
                    options_ = DefaultOptionsKeepingPrediction(options_);
                    PutOptions(dialog, options_, step());
                    return TRUE;
                case IDOK:
                    // The one place where the slider's position becomes the play speed.
                    // EndDialog's second argument is what Run compares with IDOK.
                    TakeOptions(dialog, options_, step(), true);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace dw::win32
