/*
 * Copies the options between the fields and one section of the settings file, each under a key
 * spelled like its field. Load and Save carry separate key lists, so a new option must be added to
 * both to survive a restart. The overloads without a parameter use this installation's settings
 * file.
 */
#include "settings/program_options.h"

#include "settings/settings_keys.h"

namespace dw {

void ProgramOptions::Load() {
    Load(CConfig());
}

void ProgramOptions::Load(const CConfig& config) {
    // Fallbacks come from a fresh object, not from the current fields, so loading again resets an
    // option whose key has gone from the file.
    const ProgramOptions defaults;
    const auto readInt = [&](std::string_view key, int defaultValue) {
        return config.ReadInt(kOptionsSection, key, defaultValue);
    };
    nPredict = readInt("nPredict", defaults.nPredict);
    bUsePowerups = readInt("bUsePowerups", defaults.bUsePowerups);
    bOnlyScore1000 = readInt("bOnlyScore1000", defaults.bOnlyScore1000);
    bSaveGoldCards = readInt("bSaveGoldCards", defaults.bSaveGoldCards);
    bTreasureChests = readInt("bTreasureChests", defaults.bTreasureChests);
    AlwaysOnTop = readInt("AlwaysOnTop", defaults.AlwaysOnTop);
    AlwaysHint = readInt("AlwaysHint", defaults.AlwaysHint);
    MinimizeToTray = readInt("MinimizeToTray", defaults.MinimizeToTray);
    AlwaysPlayAgain = readInt("AlwaysPlayAgain", defaults.AlwaysPlayAgain);
    PlayTime = readInt("PlayTime", defaults.PlayTime);
    PlaySoundStartup2 = readInt("PlaySoundStartup2", defaults.PlaySoundStartup2);
    // A key that is present but empty gives an empty name; only a missing key gives the default.
    SoundFile = config.ReadString(kOptionsSection, "SoundFile", defaults.SoundFile);
    PlaySpeed = readInt("PlaySpeed", defaults.PlaySpeed);
    WildBingosOnly = readInt("WildBingosOnly", defaults.WildBingosOnly);
    UseWildCard = readInt("UseWildCard", defaults.UseWildCard);
}

bool ProgramOptions::Save() const {
    return Save(CConfig());
}

bool ProgramOptions::Save(const CConfig& config) const {
    const auto number = [](int value) { return std::to_string(value); };
    // One call means one locked replacement of the file, so the options are stored together or not
    // at all: a line break in SoundFile makes the whole save return false, numbers included. Keys
    // already in the file keep their places, while missing ones are appended in the order listed
    // here.
    return config.WriteStrings(kOptionsSection,
                               {
                                   {"nPredict", number(nPredict)},
                                   {"bTreasureChests", number(bTreasureChests)},
                                   {"bUsePowerups", number(bUsePowerups)},
                                   {"bOnlyScore1000", number(bOnlyScore1000)},
                                   {"bSaveGoldCards", number(bSaveGoldCards)},
                                   {"AlwaysOnTop", number(AlwaysOnTop)},
                                   {"AlwaysHint", number(AlwaysHint)},
                                   {"MinimizeToTray", number(MinimizeToTray)},
                                   {"AlwaysPlayAgain", number(AlwaysPlayAgain)},
                                   {"PlayTime", number(PlayTime)},
                                   {"PlaySoundStartup2", number(PlaySoundStartup2)},
                                   {"SoundFile", SoundFile},
                                   {"PlaySpeed", number(PlaySpeed)},
                                   {"WildBingosOnly", number(WildBingosOnly)},
                                   {"UseWildCard", number(UseWildCard)},
                               });
}

}  // namespace dw
