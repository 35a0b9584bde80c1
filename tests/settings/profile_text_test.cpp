/*
 * Pins how settings text is read and edited, on strings in memory without a file. ProfileText
 * takes the whole text; Find and Entries read from it, Set edits it and Text gives it back.
 * Reading puts up with damaged input, while Set either makes an edit that Find reads back or
 * returns false and changes nothing. The first matching section and key win for reading and
 * writing alike, so Set changes the very entry that Find would return.
 */
#include "settings/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dw {
namespace {

using namespace std::string_literals;

struct ReadCase {
    const char* what;
    // A std::string because some cases hold zero bytes: written as s-literals they keep what
    // follows the first \x00, where a const char* would end.
    std::string text;
    const char* section;
    const char* key;
    // nullopt means the key was not found, which differs from an empty value: a bare "SoundFile"
    // line gives "".
    std::optional<std::string> expected;
};

TEST(ProfileText, ReadsHandEditedAndDamagedFiles) {
    // Names match without regard to case and blanks around names and values are dropped. A comment
    // mark counts only at the start of a line, so "#top ; y" stays in the value. A second
    // [OPTIONS] is not merged with the first, which is why B=3 is not found, and "[OPTIONS"
    // without its bracket opens no section, leaving A=1 outside.
    const ReadCase cases[] = {
        {"plain", "[OPTIONS]\nPlaySpeed=1500\n", "OPTIONS", "PlaySpeed", "1500"},
        {"CRLF", "[OPTIONS]\r\nPlaySpeed=1500\r\nB=2\r\n", "OPTIONS", "PlaySpeed", "1500"},
        {"case of names", "[options]\nPLAYSPEED=7\n", "OPTIONS", "PlaySpeed", "7"},
        {"blanks around", "  [ OPTIONS ] \n\t SoundFile =  my sound.wav \t\n", "OPTIONS",
         "SoundFile", "my sound.wav"},
        {"semicolon comment", "[OPTIONS]\n;PlaySpeed=1\nPlaySpeed=2\n", "OPTIONS", "PlaySpeed",
         "2"},
        {"hash comment", "[OPTIONS]\n   # PlaySpeed=1\n", "OPTIONS", "PlaySpeed", std::nullopt},
        {"no comment at line end", "[PogoRooms]\nRoom=http://x/#top ; y\n", "PogoRooms", "Room",
         "http://x/#top ; y"},
        {"duplicate key", "[OPTIONS]\nPlaySpeed=1\nPlaySpeed=2\n", "OPTIONS", "PlaySpeed", "1"},
        {"duplicate section", "[OPTIONS]\nA=1\n[WINDOW]\n[OPTIONS]\nA=2\nB=3\n", "OPTIONS", "B",
         std::nullopt},
        {"key of another section", "[WINDOW]\nPlaySpeed=1\n[OPTIONS]\n", "OPTIONS", "PlaySpeed",
         std::nullopt},
        {"key before any section", "PlaySpeed=1\n[OPTIONS]\n", "OPTIONS", "PlaySpeed",
         std::nullopt},
        {"missing section", "[WINDOW]\nEXPANDED=0\n", "OPTIONS", "EXPANDED", std::nullopt},
        {"line without =", "[OPTIONS]\nSoundFile\n", "OPTIONS", "SoundFile", ""},
        {"split at first =", "[R]\nurl = a?b=c&d==\n", "R", "url", "a?b=c&d=="},
        {"empty value", "[OPTIONS]\nSoundFile=\n", "OPTIONS", "SoundFile", ""},
        {"text after ]", "[OPTIONS] old ones\nA=1\n", "OPTIONS", "A", "1"},
        {"[ without ]", "[OPTIONS\nA=1\n", "OPTIONS", "A", std::nullopt},
        {"byte-order mark", "\xEF\xBB\xBF[OPTIONS]\nA=1\n", "OPTIONS", "A", "1"},
        {"no final newline", "[OPTIONS]\nA=1", "OPTIONS", "A", "1"},
        {"binary junk", "\x00\x01\xFF\xFE=\x00\r\r\n\x7F[\n[OPTIONS]\n\x00\x02 junk\nA=1\n"s,
         "OPTIONS", "A", "1"},
        {"junk in the value", "[OPTIONS]\nA=\x01\x00z\n"s, "OPTIONS", "A", "\x01\x00z"s},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ProfileText(c.text).Find(c.section, c.key), c.expected) << c.what;
    }
}

TEST(ProfileText, ReadsLinesOfAHundredThousandCharactersWhole) {
    const std::string longValue(100'000, 'x');
    // The junk line has no "=" and stands before the keys; a reader with a fixed line buffer would
    // break it or the long value into pieces and lose its place.
    const std::string text = "[OPTIONS]\n" + std::string(100'000, '\x01') +
                             "\nSoundFile=" + longValue + "\nPlaySpeed=900\n";
    const ProfileText profile(text);
    EXPECT_EQ(profile.Find("OPTIONS", "SoundFile"), longValue);
    EXPECT_EQ(profile.Find("OPTIONS", "PlaySpeed"), "900");
    // Reading must not tidy the text: it comes back byte for byte, junk included.
    EXPECT_EQ(profile.Text(), text);
}

TEST(ProfileText, ListsASectionsEntriesInFileOrder) {
    const ProfileText profile(
        "[PogoRooms]\r\n"
        "Lobby = https://pogo.example/bingo?room=1&x=y\r\n"
        "; a comment\r\n"
        "\r\n"
        "Just a caption\r\n"
        "Lobby=second\r\n"
        "[pogorooms]\r\n"
        "Hidden=by the first section\r\n"
        "[WINDOW]\r\n"
        "EXPANDED=1\r\n");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Unlike Find, Entries keeps duplicates, so Lobby appears twice. A line without "=" becomes a
    // name with an empty value, comments and blank lines are left out, and the later [pogorooms]
    // adds nothing although its name matches.
    EXPECT_EQ(profile.Entries("POGOROOMS"),
              (Entries{{"Lobby", "https://pogo.example/bingo?room=1&x=y"},
                       {"Just a caption", ""},
                       {"Lobby", "second"}}));
    EXPECT_TRUE(profile.Entries("Missing").empty());
}

// before and after are whole texts, so a stray change to a comment, a blank line or a line ending
// fails the case as well.
struct EditCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(ProfileText, WritesChangeOnlyTheLineTheyAreAbout) {
    // A replaced line keeps the file's spelling of the key but loses its blanks: "  playspeed =
    // 150  " becomes "playspeed=1000". A new key goes after the section's last non-blank line,
    // comments included, so the blank line before the next section stays there. A new section gets
    // one blank line before it unless the text is empty or already ends in one. Added lines take
    // the line ending the text uses, and a missing final newline is supplied first.
    const EditCase cases[] = {
        {"new file", "", "OPTIONS", "A", "1", "[OPTIONS]\nA=1\n"},
        {"replace in place", "; mine\n[options]\n  playspeed = 150  \nB=2\n", "OPTIONS",
         "PlaySpeed", "1000", "; mine\n[options]\nplayspeed=1000\nB=2\n"},
        {"append at end of section", "[OPTIONS]\nA=1\n\n[WINDOW]\nEXPANDED=0\n", "OPTIONS", "B",
         "2", "[OPTIONS]\nA=1\nB=2\n\n[WINDOW]\nEXPANDED=0\n"},
        {"append after trailing comment", "[O]\nA=1\n; note\n\n[W]\n", "O", "B", "2",
         "[O]\nA=1\n; note\nB=2\n\n[W]\n"},
        {"append without final newline", "[OPTIONS]\nA=1", "OPTIONS", "B", "2",
         "[OPTIONS]\nA=1\nB=2\n"},
        {"append to empty section", "[O]\n[W]\n", "O", "A", "1", "[O]\nA=1\n[W]\n"},
        {"new section at end", "[OPTIONS]\nA=1\n", "WINDOW", "EXPANDED", "0",
         "[OPTIONS]\nA=1\n\n[WINDOW]\nEXPANDED=0\n"},
        {"new section, no final newline", "[OPTIONS]\nA=1", "W", "E", "0",
         "[OPTIONS]\nA=1\n\n[W]\nE=0\n"},
        {"new section after blank line", "x\n\n", "W", "E", "0", "x\n\n[W]\nE=0\n"},
        {"CRLF kept", "[OPTIONS]\r\nA=1\r\n", "OPTIONS", "B", "2", "[OPTIONS]\r\nA=1\r\nB=2\r\n"},
        {"CRLF new section", "[O]\r\nA=1", "W", "E", "0", "[O]\r\nA=1\r\n\r\n[W]\r\nE=0\r\n"},
        {"first duplicate key", "[O]\nA=1\nA=2\n", "O", "A", "9", "[O]\nA=9\nA=2\n"},
        {"first duplicate section", "[O]\nA=1\n[W]\n[O]\n", "O", "B", "2",
         "[O]\nA=1\nB=2\n[W]\n[O]\n"},
        {"line without =", "[O]\nA\n", "O", "A", "1", "[O]\nA=1\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[O]\n", "O", "A", "1", "\xEF\xBB\xBF[O]\nA=1\n"},
        {"value with = and blanks inside", "", "R", "Room", "a b=c", "[R]\nRoom=a b=c\n"},
        {"empty value", "[O]\nS=x.wav\n", "O", "S", "", "[O]\nS=\n"},
    };
    for (const EditCase& c : cases) {
        ProfileText profile(c.before);
        ASSERT_TRUE(profile.Set(c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(profile.Text(), c.after) << c.what;
        // Reading back catches an edit to the wrong duplicate: had Set changed A=2 and not A=1,
        // Find would still answer 1.
        EXPECT_EQ(profile.Find(c.section, c.key), c.value) << c.what;
    }
}

TEST(ProfileText, RefusesWhatWouldNotReadBackAndLeavesTheTextAlone) {
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each of these would read back as something else. A newline in the value would start a line
    // of its own and add a PlaySpeed setting; "A=B" would split into key A with value "B=1"; a
    // leading blank would be trimmed; ";A" and "#A" would turn into comments; "OPT]IONS" would end
    // its header at OPT.
    const Refused cases[] = {
        {"OPTIONS", "SoundFile", "a.wav\nPlaySpeed=1"},
        {"OPTIONS", "SoundFile", "a.wav\r"},
        {"OPTIONS", "A=B", "1"},
        {"OPTIONS", "", "1"},
        {"OPTIONS", " A", "1"},
        {"OPTIONS", ";A", "1"},
        {"OPTIONS", "#A", "1"},
        {"OPTIONS", "[A", "1"},
        {"OPTIONS", "A\nB", "1"},
        {"OPT]IONS", "A", "1"},
        {"", "A", "1"},
        {"OPTIONS\n[X", "A", "1"},
    };
    const std::string before = "[OPTIONS]\nA=1\n";
    for (const Refused& c : cases) {
        ProfileText profile(before);
        EXPECT_FALSE(profile.Set(c.section, c.key, c.value)) << c.section << " " << c.key;
        // A refusal must come before the first edit, or a new section header could be left behind
        // without its key.
        EXPECT_EQ(profile.Text(), before) << c.section << " " << c.key;
    }
}

}  // namespace
}  // namespace dw
