// The Program Options dialog's controls as a ProgramOptions and the settings
// file's slider step set them, its Default button, and the values OK takes.
#include "ui/win32/options_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "settings/options_form.h"
#include "ui/win32/resource_ids.h"

namespace dw::testing {
namespace {

// Opens the real dialog modelessly, so that a test can set it up, click in it and read its
// controls without a modal loop blocking the thread. A test writes the settings file first, then
// calls Open with a ProgramOptions, then looks at the controls through the small readers below.
// Results come back in two ways: TakeOptions copies the controls into a ProgramOptions as OK does,
// and holder_->Options() shows the dialog's own edited copy. The fixture keeps the window handle
// and the dialog object side by side, and the window has to go first.
class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() {
        file_ = std::filesystem::temp_directory_path() /
                ("daubwise-options-" + std::to_string(GetCurrentProcessId()) + ".ini");
        // Leaves a section without keys, so a test that writes nothing more sees the default
        // slider step.
        Write("[OPTIONS]\n");
    }
    ~OptionsDialogTest() override {
        // Runs before the members are destroyed, so the window goes while the OptionsDialog behind
        // it still exists.
        if (dialog_ != nullptr) DestroyWindow(dialog_);
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    // The temporary stream closes at the end of the statement, so a CConfig made afterwards reads
    // the complete text.
    void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    // Replaces the previous dialog object and forgets its window handle, so a test that opens
    // several dialogs must destroy each window before the next call.
    HWND Open(const ProgramOptions& options) {
        dialog_ = nullptr;
        holder_ = std::make_unique<win32::OptionsDialog>(CConfig(file_), options);
        dialog_ = holder_->CreateModeless(nullptr);
        return dialog_;
    }
    bool Checked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(dialog_, id)) != FALSE; }
    std::wstring Text(int id) const {
        wchar_t text[256]{};
        GetDlgItemTextW(dialog_, id, text, 256);
        return text;
    }
    int Slider() const {
        return static_cast<int>(SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0));
    }
    // The zero-based index of the selected line, or -1 when none is selected.
    int PlayTime() const {
        return static_cast<int>(SendDlgItemMessageW(dialog_, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0));
    }

    std::filesystem::path file_;
    std::unique_ptr<win32::OptionsDialog> holder_;
    HWND dialog_ = nullptr;
};

TEST_F(OptionsDialogTest, ControlsShowTheOptions) {
    ProgramOptions options;
    options.AlwaysOnTop = 0;
    options.AlwaysHint = 1;
    options.MinimizeToTray = 1;
    options.AlwaysPlayAgain = 1;
    options.PlayTime = 3;
    options.PlaySoundStartup2 = 1;
    // The two bytes C3 A9 are one letter in UTF-8, U+00E9, so the text read back shows that the
    // name is converted as UTF-8 and not byte by byte.
    options.SoundFile = "chime \xC3\xA9.wav";
    ASSERT_NE(Open(options), nullptr);
    EXPECT_FALSE(Checked(IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(Checked(IDC_ALWAYS_HINT));
    EXPECT_TRUE(Checked(IDC_MINIMIZE_TO_TRAY));
    EXPECT_TRUE(Checked(IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_TRUE(Checked(IDC_PLAY_SOUND));
    // PlayTime is the index in the list, so 3 selects the fourth of the 7 lines.
    EXPECT_EQ(PlayTime(), 3);
    EXPECT_EQ(Text(IDC_SOUND_FILE), L"chime \u00E9.wav");
    EXPECT_EQ(SendDlgItemMessageW(dialog_, IDC_PLAY_TIME, CB_GETCOUNT, 0, 0), 7);
    for (const int id : {IDC_PLAY_TIME, IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(OptionsDialogTest, EnablingFollowsTheTwoCheckBoxes) {
    ProgramOptions options;
    options.AlwaysPlayAgain = 0;
    options.PlaySoundStartup2 = 0;
    ASSERT_NE(Open(options), nullptr);
    for (const int id : {IDC_PLAY_TIME, IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND})
        EXPECT_FALSE(Enabled(id)) << id;
    // A click on "Always play again" enables the list at once.
    SendMessageW(GetDlgItem(dialog_, IDC_ALWAYS_PLAY_AGAIN), BM_CLICK, 0, 0);
    EXPECT_TRUE(Enabled(IDC_PLAY_TIME));
    // The sound controls hang on the other check box and must not follow this one.
    EXPECT_FALSE(Enabled(IDC_SOUND_FILE));
}

TEST_F(OptionsDialogTest, SliderAndLabelFollowPlaySpeedAndStep) {
    struct Case {
        const char* file;
        int playSpeed;
        int position;
        std::string label;
        int storedOnOk;
    };
    // The position is the speed divided by the step, and OK stores position times step. With the
    // default step of 500, 1200 gives 2 and is stored as 1000. 7000 gives 14, which the label
    // shows, but the slider stops at 10, so 5000 is stored. With a step of 300, 1000 gives 3 and
    // is stored as 900.
    for (const Case& c : {
             Case{"[OPTIONS]\n", 1000, 2, PlaySpeedLabel(2), 1000},
             Case{"[OPTIONS]\n", 1200, 2, PlaySpeedLabel(2), 1000},
             Case{"[OPTIONS]\n", 7000, 10, PlaySpeedLabel(14), 5000},
             Case{"[OPTIONS]\nPlaySpeedMin=300\n", 1000, 3, PlaySpeedLabel(3), 900},
         }) {
        // Must come before Open, which reads the file anew.
        Write(c.file);
        ProgramOptions options;
        options.PlaySpeed = c.playSpeed;
        ASSERT_NE(Open(options), nullptr);
        EXPECT_EQ(Slider(), c.position) << c.playSpeed;
        // Widens the label character by character, which is right for plain ASCII only.
        EXPECT_EQ(Text(IDC_PLAY_SPEED_GROUP), std::wstring(c.label.begin(), c.label.end()));
        ProgramOptions taken = options;
        win32::TakeOptions(dialog_, taken, ReadPlaySpeedStep(CConfig(file_)), true);
        EXPECT_EQ(taken.PlaySpeed, c.storedOnOk) << c.playSpeed;
        // Open would drop this handle without destroying the window; clearing it keeps the
        // fixture's destructor from destroying it again after the last case.
        DestroyWindow(dialog_);
        dialog_ = nullptr;
    }
}

TEST_F(OptionsDialogTest, DefaultResetsEverythingButPredictionWithoutSaving) {
    // The values differ from the defaults checked below, so a control the button missed would
    // show; the speed of 3000, for one, puts the slider at 6 rather than 2.
    ProgramOptions options;
    options.nPredict = 4;
    options.AlwaysOnTop = 0;
    options.AlwaysPlayAgain = 0;
    options.PlaySoundStartup2 = 1;
    options.SoundFile = "other.wav";
    options.PlaySpeed = 3000;
    options.bUsePowerups = 0;
    options.UseWildCard = 0;
    ASSERT_NE(Open(options), nullptr);
    const auto before = std::filesystem::file_size(file_);
    // SendMessageW returns after the dialog has handled the click, so the controls can be read at
    // once.
    SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(IDC_DEFAULTS, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog_, IDC_DEFAULTS)));
    EXPECT_TRUE(Checked(IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(Checked(IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_FALSE(Checked(IDC_PLAY_SOUND));
    EXPECT_TRUE(Enabled(IDC_PLAY_TIME));
    EXPECT_FALSE(Enabled(IDC_SOUND_FILE));
    EXPECT_EQ(Text(IDC_SOUND_FILE), L"Quenlow.wav");
    EXPECT_EQ(Slider(), 2);
    // Prediction, power-ups and wild card are checked in the dialog's edited options instead of
    // through a control.
    const ProgramOptions& edited = holder_->Options();
    EXPECT_EQ(edited.nPredict, 4);
    EXPECT_EQ(edited.bUsePowerups, 1);
    EXPECT_EQ(edited.UseWildCard, 1);
    // The file held only its section line, so saved keys would have made it longer.
    EXPECT_EQ(std::filesystem::file_size(file_), before);
}

}  // namespace
}  // namespace dw::testing
