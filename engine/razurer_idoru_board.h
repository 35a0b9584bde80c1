// The engine object for Fortune Bingo: the cards, the called numbers, the
// round's pattern and the moves worked out from them, on top of the
// game-independent Board.
#pragma once

#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/board_types.h"

namespace dw {

// All members below are guarded by the board's lock (Board::Lock). The board
// view takes the lock and reads them directly; the operations here take it
// themselves, so they may be called with or without it held.
class CRazurerIdoruBoard : public Board {
public:
    explicit CRazurerIdoruBoard(Platform& platform);

    std::string_view GetGameSuffix() const override;
    // Every cell becomes unread, and no number is called. The card count,
    // the pattern, the last good cells, the moves, the counters and the
    // status stay as they are.
    void ResetGame() override;
    void ClearMoves() override;
    void ResetPlayState() override;
    void RememberMoves() override;
    // True when moves and shownMoves hold the same moves in the same order.
    bool MovesUnchanged() const override;

    // Forgets every last good cell, for a new game after an end screen.
    void ResetLastGood();
    // Replaces moves with the moves of the board as it stands.
    void BuildMoves();
    // Whether the card satisfies the round's pattern.
    bool IsPatternComplete(int card) const;

    // 1, 3 or 6.
    int cardCount = 3;
    CardArray cards;
    // Per cell, the last number and highlight read while the number was
    // recognised, to bridge frames in which the glyph cannot be read.
    CardArray lastGoodCards;
    // Numbers seen lit in any frame since ResetGame.
    CalledTable calledEver{};
    // Numbers lit in the last frame or ever before: what the move rule uses.
    CalledTable calledNow{};
    TargetPattern targetPattern = TargetPattern::MarkedCells;
    std::vector<Move> moves;
    // The copy taken by RememberMoves.
    std::vector<Move> shownMoves;
};

}  // namespace dw
