#include "ui/options/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "qt_suite.h"
#include "tests/settings/test_files.h"
#include "ui/sound/sound_player.h"

namespace dw {
namespace {

using settings_testing::ReadFile;
using settings_testing::TempFolder;
using settings_testing::WriteFile;
using ui_testing::WhenModal;

class OptionsDialogTest : public ui_testing::QtSuite {
protected:
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "RazurerIdoru.ini";
    CConfig config_{file_};
    SoundPlayer player_;

    // Runs the Program Options command on `live` with `act` inside the dialog.
    bool Edit(ProgramOptions& live, std::function<void(COptionsDlg&)> act) {
        WhenModal<COptionsDlg>(std::move(act));
        return EditProgramOptions(live, config_, player_, nullptr);
    }
};

template <typename Widget>
Widget* Find(COptionsDlg& dialog, const QString& text) {
    for (Widget* widget : dialog.findChildren<Widget*>()) {
        if constexpr (std::is_same_v<Widget, QGroupBox>) {
            if (widget->title().startsWith(text)) return widget;
        } else {
            if (widget->text() == text) return widget;
        }
    }
    ADD_FAILURE() << "no control " << text.toStdString();
    return nullptr;
}

QPushButton* Button(COptionsDlg& dialog, const QString& text) {
    return Find<QPushButton>(dialog, text);
}
QCheckBox* Check(COptionsDlg& dialog, const QString& text) {
    return Find<QCheckBox>(dialog, text);
}
QSlider* Slider(COptionsDlg& dialog) {
    return dialog.findChild<QSlider*>();
}
QString SpeedLabel(COptionsDlg& dialog) {
    return Find<QGroupBox>(dialog, "Play Speed")->title();
}
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(OptionsDialogTest, ShowsTheControlsWithTheirTextsAndItems) {
    ProgramOptions live;
    Edit(live, [](COptionsDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Program Options");
        for (const char* text : {"Always on top", "Always hint", "Minimize to tray",
                                 "Always play again", "Play sound on startup"}) {
            Check(dialog, text);
        }
        for (const char* text : {"OK", "Cancel", "Default"}) Button(dialog, text);
        QComboBox* list = dialog.findChild<QComboBox*>();
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        EXPECT_EQ(items, QStringList({"never stop", "1 hour", "2 hours", "4 hours", "8 hours",
                                      "16 hours", "24 hours"}));
        EXPECT_EQ(Slider(dialog)->minimum(), 1);
        EXPECT_EQ(Slider(dialog)->maximum(), 10);
        dialog.reject();
    });
}

TEST_F(OptionsDialogTest, OkWithoutChangesStoresTheFifteenKeysInOrder) {
    ProgramOptions live;
    live.nPredict = 7;
    EXPECT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        EXPECT_EQ(Slider(dialog)->value(), 2);
        EXPECT_EQ(SpeedLabel(dialog), "Play Speed      2");
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live, [] {
        ProgramOptions expected;
        expected.nPredict = 7;
        return expected;
    }());
    EXPECT_EQ(ReadFile(file_),
              "[OPTIONS]\nnPredict=7\nbTreasureChests=0\nbUsePowerups=1\nbOnlyScore1000=0\n"
              "bSaveGoldCards=0\nAlwaysOnTop=1\nAlwaysHint=1\nMinimizeToTray=0\n"
              "AlwaysPlayAgain=1\nPlayTime=0\nPlaySoundStartup2=0\nSoundFile=Quenlow.wav\n"
              "PlaySpeed=1000\nWildBingosOnly=0\nUseWildCard=1\n");
}

struct SpeedCase {
    int playSpeed;
    const char* fileText;
    int sliderPosition;
    const char* label;
    int storedAfterOk;
};

class PlaySpeedDialogTest : public OptionsDialogTest,
                            public testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaySpeedDialogTest, OpensTheSliderAndStoresWholeSteps) {
    const SpeedCase& c = GetParam();
    WriteFile(file_, c.fileText);
    ProgramOptions live;
    live.PlaySpeed = c.playSpeed;
    ASSERT_TRUE(Edit(live, [&](COptionsDlg& dialog) {
        EXPECT_EQ(Slider(dialog)->value(), c.sliderPosition);
        EXPECT_EQ(SpeedLabel(dialog), c.label);
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.PlaySpeed, c.storedAfterOk);
    EXPECT_EQ(CConfig(file_).ReadInt("OPTIONS", "PlaySpeed", -1), c.storedAfterOk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySpeedDialogTest,
    testing::Values(SpeedCase{1200, "", 2, "Play Speed      2", 1000},
                    // Beyond ten steps: the slider stops at 10, the label says 18.
                    SpeedCase{9000, "", 10, "Play Speed      18", 5000},
                    SpeedCase{1000, "[OPTIONS]\nPlaySpeedMin=300\n", 3, "Play Speed      3", 900},
                    SpeedCase{1000, "[OPTIONS]\nPlaySpeedMin=0\n", 2, "Play Speed      2", 1000}));

TEST_F(OptionsDialogTest, MovingTheSliderChangesTheLabelAndTheStoredSpeed) {
    ProgramOptions live;
    live.PlaySpeed = 9000;
    ASSERT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        QSlider* slider = Slider(dialog);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Left);
        EXPECT_EQ(SpeedLabel(dialog), "Play Speed      9");
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(SpeedLabel(dialog), "Play Speed      1");
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.PlaySpeed, 500);
}

TEST_F(OptionsDialogTest, DefaultWithAHandSetStepSetsPositionThree) {
    WriteFile(file_, "[OPTIONS]\nPlaySpeedMin=300\n");
    ProgramOptions live;
    live.PlaySpeed = 3000;
    ASSERT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        EXPECT_EQ(Slider(dialog)->value(), 10);
        Click(Button(dialog, "Default"));
        EXPECT_EQ(Slider(dialog)->value(), 3);
        EXPECT_EQ(SpeedLabel(dialog), "Play Speed      3");
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.PlaySpeed, 900);
}

TEST_F(OptionsDialogTest, PlayTimeListFollowsAlwaysPlayAgainAndKeepsItsIndex) {
    ProgramOptions live;
    live.PlayTime = 4;
    ASSERT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        QComboBox* list = dialog.findChild<QComboBox*>();
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(list->currentText(), "8 hours");
        Click(Check(dialog, "Always play again"));
        EXPECT_FALSE(list->isEnabled());
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.AlwaysPlayAgain, 0);
    EXPECT_EQ(live.PlayTime, 4);
}

TEST_F(OptionsDialogTest, DefaultChecksAlwaysPlayAgainAgainAndResetsTheHiddenOptions) {
    ProgramOptions live;
    live.nPredict = 7;
    live.bUsePowerups = 0;
    live.bTreasureChests = 1;
    live.bSaveGoldCards = 1;
    live.bOnlyScore1000 = 1;
    live.WildBingosOnly = 1;
    live.UseWildCard = 0;
    live.PlaySoundStartup2 = 1;
    live.SoundFile = "/somewhere/else.wav";
    live.PlayTime = 6;
    ASSERT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        QComboBox* list = dialog.findChild<QComboBox*>();
        QLineEdit* sound = dialog.findChild<QLineEdit*>();
        EXPECT_TRUE(sound->isEnabled());
        Click(Check(dialog, "Always play again"));
        EXPECT_FALSE(list->isEnabled());
        Click(Button(dialog, "Default"));
        EXPECT_TRUE(Check(dialog, "Always play again")->isChecked());
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_FALSE(sound->isEnabled());
        EXPECT_EQ(sound->text(), "Quenlow.wav");
        for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
            EXPECT_FALSE(button->isEnabled());
        }
        Click(Button(dialog, "OK"));
    }));
    ProgramOptions expected;
    expected.nPredict = 7;
    EXPECT_EQ(live, expected);
    ProgramOptions fromFile;
    fromFile.Load(config_);
    EXPECT_EQ(fromFile, expected);
}

// Cancel after changes and Default: the live options and the file, with its
// comments and spellings, stay exactly as they were.
TEST_F(OptionsDialogTest, CancelAfterDefaultChangesNothing) {
    const std::string before =
        "; my settings\r\n[options]\r\n  alwaysontop = 0 \r\nPlaySpeed=4500\r\nnPredict=3\r\n"
        "\r\n[PogoRooms]\r\nRoom A=https://example.test/?a=1\r\n";
    WriteFile(file_, before);
    ProgramOptions live;
    live.Load(config_);
    const ProgramOptions loaded = live;
    EXPECT_FALSE(Edit(live, [](COptionsDlg& dialog) {
        Click(Check(dialog, "Minimize to tray"));
        Click(Button(dialog, "Default"));
        Click(Button(dialog, "Cancel"));
    }));
    EXPECT_EQ(live, loaded);
    EXPECT_EQ(ReadFile(file_), before);
}

TEST_F(OptionsDialogTest, CancelWithoutAFileCreatesNone) {
    ProgramOptions live;
    EXPECT_FALSE(Edit(live, [](COptionsDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(OptionsDialogTest, SoundControlsFollowPlaySoundOnStartup) {
    ProgramOptions live;
    ASSERT_TRUE(Edit(live, [](COptionsDlg& dialog) {
        QLineEdit* sound = dialog.findChild<QLineEdit*>();
        const auto buttons = dialog.findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_FALSE(sound->isEnabled());
        Click(Check(dialog, "Play sound on startup"));
        EXPECT_TRUE(sound->isEnabled());
        for (QToolButton* button : buttons) EXPECT_TRUE(button->isEnabled());
        sound->selectAll();
        QTest::keyClicks(sound, "<b>chime</b>.wav");
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.PlaySoundStartup2, 1);
    EXPECT_EQ(live.SoundFile, "<b>chime</b>.wav");
}

TEST_F(OptionsDialogTest, BrowseTakesTheChosenFileAsAFullPath) {
    const std::filesystem::path chosen = folder_ / "bell.wav";
    WriteFile(chosen, "RIFF");
    ProgramOptions live;
    live.PlaySoundStartup2 = 1;
    ASSERT_TRUE(Edit(live, [&](COptionsDlg& dialog) {
        QToolButton* browse = nullptr;
        for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
            if (button->toolTip() == "Browse") browse = button;
        }
        ASSERT_NE(browse, nullptr);
        WhenModal<QFileDialog>([&](QFileDialog& chooser) {
            chooser.setDirectory(QString::fromStdString(folder_.Path().string()));
            chooser.selectFile("bell.wav");
            QMetaObject::invokeMethod(&chooser, "accept");
        });
        Click(browse);
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text().toStdString(), chosen.string());
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.SoundFile, chosen.string());
}

TEST_F(OptionsDialogTest, BrowseCancelledChangesNothing) {
    ProgramOptions live;
    live.PlaySoundStartup2 = 1;
    ASSERT_TRUE(Edit(live, [&](COptionsDlg& dialog) {
        WhenModal<QFileDialog>([](QFileDialog& chooser) { chooser.reject(); });
        for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
            if (button->toolTip() == "Browse") Click(button);
        }
        Click(Button(dialog, "OK"));
    }));
    EXPECT_EQ(live.SoundFile, "Quenlow.wav");
}

// Test with a missing file or an empty name plays nothing and returns.
TEST_F(OptionsDialogTest, TestWithAMissingSoundFileIsSilent) {
    ProgramOptions live;
    live.PlaySoundStartup2 = 1;
    live.SoundFile = (folder_ / "missing.wav").string();
    ASSERT_TRUE(Edit(live, [&](COptionsDlg& dialog) {
        for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
            if (button->toolTip() == "Test") Click(button);
        }
        EXPECT_EQ(player_.Current(), nullptr);
        Click(Button(dialog, "OK"));
    }));
}

}  // namespace
}  // namespace dw
