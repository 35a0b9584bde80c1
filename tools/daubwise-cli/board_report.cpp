#include "tools/daubwise-cli/board_report.h"

#include <iomanip>
#include <string_view>

#include "engine/board_layout.h"
#include "engine/screen_kind.h"

namespace dw::cli {
namespace {

std::string_view PatternName(TargetPattern pattern) {
    switch (pattern) {
        case TargetPattern::Block4x4:
            return "Block4x4";
        case TargetPattern::Rect3x2:
            return "Rect3x2";
        case TargetPattern::Square3x3:
            return "Square3x3";
        case TargetPattern::SmallX:
            return "SmallX";
        case TargetPattern::CornerTriangle:
            return "CornerTriangle";
        case TargetPattern::Plus:
            return "Plus";
        case TargetPattern::Cross:
            return "Cross";
        case TargetPattern::Diagonal:
            return "Diagonal";
        case TargetPattern::AnyRow:
            return "AnyRow";
        case TargetPattern::AnyColumn:
            return "AnyColumn";
        case TargetPattern::BigCorner:
            return "BigCorner";
        case TargetPattern::AnyLine:
            return "AnyLine";
        case TargetPattern::MarkedCells:
            return "MarkedCells";
    }
    return "?";
}

// One cell as four characters: the number ("?" unread, "F" free), then "*"
// for a daub, "x" for a daub on a number never called, "+" for a cell the
// game highlights as part of the pattern.
void WriteCell(std::ostream& out, const CardCell& cell) {
    if (cell.number < 0) {
        out << "  ?";
    } else if (cell.number == 0) {
        out << "  F";
    } else {
        out << std::setw(3) << cell.number;
    }
    if (!cell.consistent) {
        out << 'x';
    } else if (!cell.undaubed) {
        out << '*';
    } else if (cell.inPattern) {
        out << '+';
    } else {
        out << ' ';
    }
}

}  // namespace

void WriteBoardReport(std::ostream& out, CRazurerIdoruBoard& board) {
    const Board::Guard guard = board.Lock();
    GameScreen& locator = board.Locator();
    const Point anchor = locator.GetAnchor();
    out << "status: \"" << board.GetStatusText() << "\"\n";
    out << "screen: " << ScreenKindName(board.lastScreen) << '\n';
    out << "anchor: " << anchor.x << ',' << anchor.y << '\n';
    // The area the read really took, not one worked out again afterwards:
    // an end screen may have let go of the window since.
    const Rect area = board.ReadArea();
    if (area.IsEmpty()) {
        out << "game area: none read\n";
    } else {
        out << "game area: " << area.left << ',' << area.top << ' ' << area.Width() << 'x'
            << area.Height();
        // The end of a game shows the anchor's patch by its button, not at
        // the game's corner: the area placed from it is not the game's.
        if (board.lastScreen == ScreenKind::EndOfGame) out << kPlacedByEndButton;
        out << '\n';
    }
    out << "games: " << board.gamesPlayed << "  tokens: " << board.tokensWon
        << "  best: " << board.bestTokens << '\n';
    if (board.lastScreen != ScreenKind::Board) return;

    out << "cards: " << board.cardCount << "  pattern: " << PatternName(board.targetPattern)
        << '\n';
    for (const int card : CardsInPlay(board.cardCount)) {
        out << "card " << card << ":\n";
        for (int row = 0; row < kRows; ++row) {
            out << "  ";
            for (int column = 0; column < kColumns; ++column) {
                WriteCell(out, board.cards.At(column, row, card));
            }
            out << '\n';
        }
    }
    out << "called:";
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (board.calledNow[static_cast<std::size_t>(n)]) out << ' ' << n;
    }
    out << "\nmoves:";
    if (board.moves.empty()) out << " none";
    out << '\n';
    for (const Move& move : board.moves) {
        if (move.kind == MoveKind::Bingo) {
            out << "  bingo";
        } else {
            out << "  daub card " << move.card << " number " << move.number;
        }
        out << " at click point " << move.clickX << ',' << move.clickY << '\n';
    }
}

}  // namespace dw::cli
