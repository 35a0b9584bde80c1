// ProgramOptions: the fifteen user options of section "OPTIONS", each field
// named like its key. The main window owns the live record and loads it once
// at start; the Program Options dialog edits a copy, and OK saves it.
#pragma once

#include <string>

#include "settings/config_file.h"

namespace dw {

struct ProgramOptions {
    // Carried through load and save; nothing in the program acts on these.
    int nPredict = 0;
    int bUsePowerups = 1;
    int bOnlyScore1000 = 0;
    int bTreasureChests = 0;
    int bSaveGoldCards = 0;

    // Flags count as on when non-zero.
    int AlwaysOnTop = 1;
    int AlwaysHint = 1;
    int MinimizeToTray = 0;
    int AlwaysPlayAgain = 1;
    // Play-time limit: 0 never, 1 one hour, 2 two, 3 four, 4 eight, 5 sixteen,
    // 6 one day; any other value means never.
    int PlayTime = 0;
    int PlaySoundStartup2 = 0;
    // Relative names are looked for beside the executable, then in the
    // installation's share/daubwise folder (FindDataFile).
    std::string SoundFile = "Quenlow.wav";
    // Milliseconds; raised to kLowestPlaySpeed when the options are applied.
    int PlaySpeed = 1000;

    int WildBingosOnly = 0;
    int UseWildCard = 1;

    // Reads every option from the file, each missing or unreadable one taking
    // its default. Values are taken as they stand: nothing is checked or
    // clamped here.
    void Load();
    void Load(const CConfig& config);

    // Writes all fifteen options in one replacement of the file, in the
    // order the file has always had them. On failure (false) the file stays
    // as it was; the record in memory is untouched either way.
    bool Save() const;
    bool Save(const CConfig& config) const;

    friend bool operator==(const ProgramOptions&, const ProgramOptions&) = default;
};

// The lowest play speed the program plays at, whatever the file says.
inline constexpr int kLowestPlaySpeed = 200;

}  // namespace dw
