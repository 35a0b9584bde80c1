/*
 * Turns one reading of the cards into moves, card by card: first the daubs, row by row, then a
 * bingo if the pattern is complete. Completeness is judged on the cells as read, so a card that
 * these daubs would complete gets its bingo only from a later reading.
 */
#include "engine/move_rule.h"

#include "engine/board_layout.h"
#include "engine/game_coordinates.h"
#include "engine/patterns.h"

namespace dw {

std::vector<Move> BuildMoveList(int cardCount, const CardArray& cards, const CalledTable& calledNow,
                                TargetPattern pattern) {
    std::vector<Move> moves;
    for (const int card : CardsInPlay(cardCount)) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const CardCell& cell = cards.At(column, row, card);
                if (!cell.IsDaubCandidate(calledNow)) continue;
                const Point view = CellViewPoint(cardCount, card, column, row);
                // Stored in the click plane, 13 to the right: a sample point at x 100 becomes 113.
                const Point click = GameToClick(CellSamplePoint(cardCount, card, column, row));
                moves.push_back(
                    {MoveKind::Daub, card, view.x, view.y, click.x, click.y, cell.number});
            }
        }
        if (IsPatternComplete(cards, card, pattern)) {
            // The game has one bingo button for all cards, so the move does
            // not say which card it claims.
            const Point click = BingoButtonClickPoint(cardCount);
            // Two complete cards add two equal bingo moves.
            moves.push_back(
                {MoveKind::Bingo, 0, kBingoViewPoint.x, kBingoViewPoint.y, click.x, click.y, -1});
        }
    }
    return moves;
}

}  // namespace dw
