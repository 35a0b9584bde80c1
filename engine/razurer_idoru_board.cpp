/*
 * Blanks the card model and turns it into moves: BuildMoves lists them, RememberMoves keeps a
 * copy, and MovesUnchanged compares the two. Whatever touches cards or moves takes the lock
 * itself.
 */
#include "engine/razurer_idoru_board.h"

#include "engine/move_rule.h"
#include "engine/patterns.h"

namespace dw {

CRazurerIdoruBoard::CRazurerIdoruBoard(Platform& platform)
    : Board(platform), gameScreen_(platform) {
    // ResetGame leaves lastGoodCards alone, hence both calls.
    ResetLastGood();
    ResetGame();
}

CRazurerIdoruBoard::~CRazurerIdoruBoard() {
    // The thread uses every member; it must end before any of them goes.
    StopPlayThread(false);
}

std::string_view CRazurerIdoruBoard::GetGameSuffix() const {
    return " in Fortune Bingo";
}

void CRazurerIdoruBoard::ResetGame() {
    const Guard guard = Lock();
    cards.Fill(CardCell{});
    calledEver.fill(false);
    calledNow.fill(false);
}

void CRazurerIdoruBoard::ResetLastGood() {
    const Guard guard = Lock();
    lastGoodCards.Fill(CardCell{});
}

void CRazurerIdoruBoard::ClearMoves() {
    const Guard guard = Lock();
    moves.clear();
}

void CRazurerIdoruBoard::ResetPlayState() {
    stepDelay = 0;
    heartbeat = 0;
}

void CRazurerIdoruBoard::RememberMoves() {
    const Guard guard = Lock();
    shownMoves = moves;
}

bool CRazurerIdoruBoard::MovesUnchanged() const {
    const Guard guard = Lock();
    return moves == shownMoves;
}

void CRazurerIdoruBoard::BuildMoves() {
    const Guard guard = Lock();
    moves = BuildMoveList(cardCount, cards, calledNow, targetPattern);
    // A bingo button not on view is not claimed through.
    if (!bingoButtonSeen) {
        // Daubs keep their order, so a complete card's claim gives way to the next card's daubs.
        std::erase_if(moves, [](const Move& m) { return m.kind == MoveKind::Bingo; });
    }
}

bool CRazurerIdoruBoard::IsPatternComplete(int card) const {
    const Guard guard = Lock();
    // Unqualified, the name would find this member, which takes no cards or pattern, and fail to
    // compile.
    return dw::IsPatternComplete(cards, card, targetPattern);
}

}  // namespace dw
