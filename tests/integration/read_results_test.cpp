// What the engine reads from every screen of the game, compared byte for
// byte with what it read when these pictures were first recorded: reading
// faster must not read anything differently. The recorded reads are in
// data/read_results.txt, one line per scene; a scene whose read differs
// prints its new line.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/virtual/scene.h"
#include "practice/scenes.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

// Writes the state of the board as one line, under the board's lock so that the fields belong
// together. The recorded file is compared with this text byte for byte, so a changed separator,
// field order or flag letter makes every recorded read differ.
std::string Serialise(CRazurerIdoruBoard& board) {
    const auto guard = board.Lock();
    std::ostringstream out;
    out << "screen=" << static_cast<int>(board.lastScreen) << " visible=" << board.boardVisible
        << " cards=" << board.cardCount << " pattern=" << static_cast<int>(board.targetPattern)
        << " status=[" << board.GetStatusText() << "] games=" << board.gamesPlayed.load()
        << " tokens=" << board.tokensWon.load() << " delay=" << board.stepDelay.load()
        << " show=" << board.showCards << board.showButtonImage << " called=";
    for (int n = 1; n <= kHighestNumber; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Two digits per number, starting at 1: "01" is a number in calledEver but not in
        // calledNow.
        out << (board.calledNow[i] ? '1' : '0') << (board.calledEver[i] ? '1' : '0');
    }
    out << " cells=";
    // All kMaxCards cards are written, whatever cardCount says, so a cell is identified by its
    // position in the list and leftovers on unused cards show up as well.
    for (int card = 0; card < kMaxCards; ++card) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const CardCell& c = board.cards.At(column, row, card);
                // An undaubed, consistent 12 inside the pattern is written as "12upc,"; a daubed
                // one outside it as "12d-c,".
                out << c.number << (c.undaubed ? 'u' : 'd') << (c.inPattern ? 'p' : '-')
                    << (c.consistent ? 'c' : 'x') << ',';
            }
        }
    }
    out << " moves=";
    // Moves are written in the order they stand in, so a mere reordering counts as a different
    // read.
    for (const Move& m : board.moves) {
        out << static_cast<int>(m.kind) << ':' << m.card << ':' << m.clickX << ':' << m.clickY
            << ':' << m.number << ',';
    }
    return out.str();
}

struct ReadCase {
    // The key into the recorded reads: it must be unique among the cases and hold no tab, which
    // ends the name in the file.
    std::string name;
    practice::TableView view;
    Rect window{100, 100, 740, 740};
};

std::vector<ReadCase> Cases() {
    std::vector<ReadCase> cases;
    for (const practice::NamedScene& scene : practice::AllScenes()) {
        cases.push_back({scene.name, scene.view});
    }
    for (const int cards : {1, 3, 6}) {
        const std::string prefix = "flawed-" + std::to_string(cards) + "-";
        for (const int noise : {2, 5}) {
            practice::TableView view = practice::BoardScene(cards, practice::RoundPattern::Cross);
            view.flaws.noise = noise;
            // Gives each pairing its own seed: noise 2 with 1, 3 and 6 cards makes 15, 17 and 20,
            // noise 5 makes 36, 38 and 41.
            view.flaws.noiseSeed = static_cast<unsigned>(7 * noise + cards);
            cases.push_back({prefix + "noise-" + std::to_string(noise), view});
        }
        for (const int shift : {-2, -1, 1, 2}) {
            practice::TableView view = practice::BoardScene(cards, practice::RoundPattern::AnyLine);
            // Picks 1, 2 and 5 for boards of 1, 3 and 6 cards.
            view.flaws.shiftedCard = cards == 1 ? 1 : cards - 1;
            // The cell moves with the shift: -2, -1, 1 and 2 fall on cells 4, 5, 7 and 8. The sign
            // also keeps the names apart, as in "shift-2" and "shift2".
            view.flaws.shiftedCell = 6 + shift;
            view.flaws.shift = shift;
            cases.push_back({prefix + "shift" + std::to_string(shift), view});
        }
        practice::TableView hidden = practice::BoardScene(cards, practice::RoundPattern::Plus);
        // Hides the lowest lit number: setting hiddenLitNumber ends the loop. With nothing lit it
        // would stay 0.
        for (int n = 1; n <= 75 && hidden.flaws.hiddenLitNumber == 0; ++n) {
            if (hidden.lit[static_cast<std::size_t>(n)] != practice::LitStyle::Unlit) {
                hidden.flaws.hiddenLitNumber = n;
            }
        }
        cases.push_back({prefix + "hidden-lit", hidden});
    }
    // Windows that do not hold the whole game area, and odd positions.
    const practice::TableView board = practice::BoardScene(3, practice::RoundPattern::AnyRow);
    // The usual window is 640 by 640; this one is 460 wide and the next 460 high.
    cases.push_back({"narrow-window", board, {100, 100, 560, 740}});
    cases.push_back({"short-window", board, {100, 100, 740, 560}});
    cases.push_back({"odd-position", board, {333, 17, 973, 657}});
    // Starts 30 pixels left of the screen's origin and 90 above it.
    cases.push_back({"screen-corner", board, {-30, -90, 610, 550}});
    cases.push_back({"off-the-right", board, {1500, 300, 2140, 940}});
    return cases;
}

// Maps each scene name to its recorded text, split at the first tab. Lines without a tab are
// skipped, and a repeated name keeps its last line. A file that cannot be opened gives an empty
// map, which the test rejects before comparing anything.
std::map<std::string, std::string> RecordedReads() {
    std::map<std::string, std::string> reads;
    std::ifstream file(DAUBWISE_READ_RESULTS);
    std::string line;
    while (std::getline(file, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) reads[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return reads;
}

TEST(ReadResults, EveryScreenReadsAsRecorded) {
    const std::map<std::string, std::string> recorded = RecordedReads();
    ASSERT_FALSE(recorded.empty()) << "no recorded reads in " << DAUBWISE_READ_RESULTS;
    for (const ReadCase& c : Cases()) {
        // A new platform and board for each case, so that no anchor, called number or count
        // carries over from the scene before.
        VirtualPlatform platform;
        AddStillGame(platform.Desktop(), c.view, c.window, kChromeClass);
        CRazurerIdoruBoard board(platform);
        board.alwaysPlayAgain = false;
        // The result is ignored on purpose: screens without a board have a recorded read too.
        LocateAndRead(board);
        // Serialise includes the moves, so they must be built from this read first.
        board.BuildMoves();
        std::string read = Serialise(board);
        // A second read follows the anchor and reads the same picture again.
        board.RefreshBoard();
        board.BuildMoves();
        // One recorded line holds both reads, joined by " | ".
        read += " | " + Serialise(board);
        const auto it = recorded.find(c.name);
        if (it == recorded.end() || it->second != read) {
            // Does not end the test, so one run prints a line for every scene that differs, in the
            // file's own form of name, tab and read. Recorded names that match no case go
            // unnoticed.
            ADD_FAILURE() << "the read of " << c.name << " differs; it is now:\n"
                          << c.name << '\t' << read;
        }
    }
}

}  // namespace
}  // namespace dw::integration
