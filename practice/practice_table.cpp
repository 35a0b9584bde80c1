/*
 * Plays the game behind the practice window as a state machine driven by the clock. No thread or
 * timer runs it: the public calls take the mutex, and all but the two that set drawing flaws first
 * let Advance catch up with the events that have fallen due. Click then applies the player's move,
 * through BoardClick on the board. view_ is the live state and painted_ the copy taken at the last
 * Paint, which tells PictureChanged and Click what the player has seen. The helpers take no lock
 * themselves and rely on the caller's.
 */
#include "practice/practice_table.h"

#include <algorithm>
#include <utility>

#include "practice/scripted_player.h"
#include "practice/table_painter.h"

namespace dw::practice {
namespace {

constexpr std::array<const char*, 3> kOpponentNames{"LUCKY LOU", "DAISY", "BINGO BOB"};

}  // namespace

std::string_view ScreenName(Screen screen) {
    switch (screen) {
        case Screen::Loading:
            return "loading";
        case Screen::Board:
            return "board";
        case Screen::ResumeDialog:
            return "resume-dialog";
        case Screen::OkDialog:
            return "ok-dialog";
        case Screen::EndOfRound:
            return "end-of-round";
        case Screen::Interlude:
            return "interlude";
        case Screen::EndOfGame:
            return "end-of-game";
        case Screen::Lobby:
            return "lobby";
    }
    return "";
}

// A seed of 0 is replaced because xorshift never leaves the state 0: every draw would be 0. If
// both first-round dialogs are asked for, okDialogFirst wins, as it is set last.
PracticeTable::PracticeTable(Clock& clock, TableOptions options)
    : clock_(clock), options_(options), rng_(options.seed ? options.seed : 0x9E3779B9u) {
    for (std::size_t i = 0; i < view_.opponents.size(); ++i)
        view_.opponents[i].name = kOpponentNames[i];
    view_.theme = options.theme;
    now_ = clock_.TickCount();
    if (options_.waitForPlayer) firstRoundDialog_ = Screen::ResumeDialog;
    if (options_.okDialogFirst) firstRoundDialog_ = Screen::OkDialog;
    StartGame(now_);
}

// Each call moves the state on, even with range 0, so a draw added or left out changes the draws
// that follow for the same seed.
std::uint32_t PracticeTable::Random(std::uint32_t range) {
    // xorshift32: the same sequence on every platform and standard library.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return range ? rng_ % range : 0;
}

// The signed difference lets the test survive the wrap of the 32-bit tick count: with deadline
// 0xFFFFFFF0 and now 0x10 it is 32, so due. It holds while the two times lie less than 2^31 ms
// apart, about 24 days.
bool PracticeTable::Due(std::uint32_t deadline, std::uint32_t now) const {
    return static_cast<std::int32_t>(now - deadline) >= 0;
}

void PracticeTable::Enter(Screen screen, std::uint32_t at) {
    view_.screen = screen;
    now_ = at;
}

void PracticeTable::StartGame(std::uint32_t at) {
    view_.round = 0;
    view_.roundsPerGame = std::max(1, options_.roundsPerGame);
    view_.gameTokens = 0;
    Enter(Screen::Loading, at);
    screenDeadline_ = at + options_.loadingMs;
}

void PracticeTable::StartRound(std::uint32_t at) {
    ++view_.round;
    clickedTargets_.clear();
    static constexpr int kCounts[3] = {1, 3, 6};
    view_.cardCount = options_.cardCount ? options_.cardCount : kCounts[Random(3)];
    view_.pattern = kAllPatterns[Random(kPatternCount)];
    view_.highlighted = 0;
    if (view_.pattern == RoundPattern::MarkedCells) {
        // The game marks the shape of one of its patterns, always with the
        // free centre, and says nothing else about it.
        view_.highlighted = PatternExample(kAllPatterns[Random(kPatternCount - 1)]) |
                            CellBit(2, 2) | CellBit(Random(5), Random(5));
    }

    auto deal = [this](Card& card) {
        for (int column = 0; column < kColumns; ++column) {
            std::array<int, 15> pool{};
            for (int i = 0; i < 15; ++i) pool[i] = 15 * column + 1 + i;
            for (int row = 0; row < kRows; ++row) {
                // Draws five different numbers from the column's fifteen: pick lies between row
                // and 14, so the entries already used, at the front of the pool, cannot come up
                // again. Column 2 draws from 31 to 45.
                const int pick = row + static_cast<int>(Random(15 - row));
                std::swap(pool[row], pool[pick]);
                card.numbers[CellIndex(column, row)] = pool[row];
            }
        }
        // The free centre holds 0, which no ball has. BoardClick lets it be daubed without a call;
        // opponents get it daubed below, but the player has to click it.
        card.numbers[kCentreCell] = 0;
        card.daubed = 0;
    };
    for (Card& card : view_.cards) deal(card);
    for (Card& card : opponentCards_) {
        deal(card);
        card.daubed = CellBit(2, 2);
    }
    for (int i = 0; i < 75; ++i) balls_[i] = i + 1;
    for (int i = 74; i > 0; --i) std::swap(balls_[i], balls_[Random(i + 1)]);

    view_.lit.fill(LitStyle::Unlit);
    view_.lastBall = 0;
    view_.ballsCalled = 0;
    view_.roundTokens = 0;
    view_.flaws.shiftedCard = -1;
    for (std::size_t i = 0; i < opponentCards_.size(); ++i)
        view_.opponents[i].toGo =
            CellsToGo(view_.pattern, opponentCards_[i].daubed, view_.highlighted);
    wasComplete_.fill(false);
    opponentBingoPending_ = false;
    nextBall_ = at + options_.ballIntervalMs;
    lastActivity_ = at;
    Enter(Screen::Board, at);
    // Comes last, since Pause works out the time left from the nextBall_ set above. The dialog is
    // then forgotten, so later rounds start without one.
    if (firstRoundDialog_) {
        Pause(*firstRoundDialog_, at);
        firstRoundDialog_.reset();
    }
}

// Rebuilt from scratch because each new ball makes the earlier ones a step older. The newest has
// age 0; after three balls, balls_[0] has age 2. lit is indexed by the ball's number, not by its
// place in the draw.
void PracticeTable::RelightPanel() {
    view_.lit.fill(LitStyle::Unlit);
    for (int i = 0; i < view_.ballsCalled; ++i) {
        view_.lit[balls_[i]] = LitStyleOfAge(view_.ballsCalled - 1 - i);
    }
}

// Needs a ball left to call, which Advance checks first. The next ball is timed from the moment
// this one was due, so a late caller does not stretch the interval.
void PracticeTable::CallBall(std::uint32_t at) {
    const int ball = balls_[view_.ballsCalled++];
    view_.lastBall = ball;
    RelightPanel();
    nextBall_ = at + options_.ballIntervalMs;
    for (std::size_t i = 0; i < opponentCards_.size(); ++i) {
        Card& card = opponentCards_[i];
        for (int cell = 0; cell < kCellsPerCard; ++cell)
            if (card.numbers[cell] == ball) card.daubed |= CellSet{1} << cell;
        view_.opponents[i].toGo = CellsToGo(view_.pattern, card.daubed, view_.highlighted);
        // Only the first opponent to finish sets the time of the bingo; a second one does not push
        // it back. The player has opponentDelayMs to claim first.
        if (view_.opponents[i].toGo == 0 && !opponentBingoPending_) {
            opponentBingoPending_ = true;
            opponentBingoAt_ = at + options_.opponentDelayMs;
        }
    }
    Enter(Screen::Board, at);
}

bool PracticeTable::Complete(const Card& card) const {
    return PatternComplete(view_.pattern, card.daubed, view_.highlighted);
}

// A flag still set in wasComplete_ is a finished card that was not claimed. BoardClick clears the
// flags of claimed cards before it comes here, so they are not counted as missed.
void PracticeTable::EndRound(std::uint32_t at) {
    for (int slot = 0; slot < kMaxCards; ++slot)
        if (wasComplete_[slot]) referee_.BingoMissed();
    referee_.RoundPlayed();
    view_.gameTokens += view_.roundTokens;
    if (view_.round < view_.roundsPerGame) {
        view_.variant = static_cast<int>(Random(3));
        referee_.TokensShown(view_.roundTokens);
        Enter(Screen::EndOfRound, at);
        screenDeadline_ = at + options_.endOfRoundMs;
    } else {
        view_.variant = static_cast<int>(Random(2));
        referee_.TokensShown(view_.gameTokens);
        referee_.GameFinished();
        Enter(Screen::EndOfGame, at);
    }
}

// Keeps the time left rather than the deadlines, so the game stands still behind the dialog: a
// ball due at 5000 and a pause at 3000 leave 2000, and Resume at 9000 sets the ball to 11000.
void PracticeTable::Pause(Screen dialog, std::uint32_t at) {
    pausedBallLeft_ = nextBall_ - at;
    pausedOpponentLeft_ = opponentBingoAt_ - at;
    Enter(dialog, at);
}

void PracticeTable::Resume(std::uint32_t at) {
    // A dialog that comes again later is a new one.
    std::erase_if(clickedTargets_, [](const auto& t) { return t.first != Screen::Board; });
    nextBall_ = at + pausedBallLeft_;
    opponentBingoAt_ = at + pausedOpponentLeft_;
    // Without this, the time spent in the dialog would count as idle and could bring the dialog
    // straight back.
    lastActivity_ = at;
    Enter(Screen::Board, at);
}

void PracticeTable::Advance() {
    const std::uint32_t now = clock_.TickCount();
    // Events are taken in the order of their times, each at its own time,
    // so a clock that jumps ahead gives the same game as one that creeps.
    for (;;) {
        // Inside this switch, continue goes on to the next event, while break ends the catching up
        // through the break after the switch.
        switch (view_.screen) {
            case Screen::Loading:
                if (!Due(screenDeadline_, now)) break;
                StartRound(screenDeadline_);
                continue;
            case Screen::EndOfRound:
                if (!Due(screenDeadline_, now)) break;
                view_.variant = interludeTurn_++ % 4;
                Enter(Screen::Interlude, screenDeadline_);
                screenDeadline_ += options_.interludeMs;
                continue;
            case Screen::Interlude:
                if (!Due(screenDeadline_, now)) break;
                StartRound(screenDeadline_);
                continue;
            case Screen::Lobby:
                if (!Due(screenDeadline_, now)) break;
                StartGame(screenDeadline_);
                continue;
            case Screen::Board: {
                const std::uint32_t idleAt = lastActivity_ + options_.idleDialogMs;
                // The earliest of the due events, measured from the state's time.
                std::uint32_t best = now - now_;
                int event = -1;
                auto consider = [&](std::uint32_t at, int kind) {
                    if (!Due(at, now)) return;
                    const std::uint32_t offset = at - now_;
                    // On a tie the first one considered wins, so a ball comes before an opponent's
                    // bingo, and that before the idle dialog. With now_ at 1000, a ball due at
                    // 4000 and a bingo at 3500, the offsets are 3000 and 2500 and the bingo is
                    // taken.
                    if (event < 0 || offset < best) best = offset, event = kind;
                };
                consider(nextBall_, 0);
                if (opponentBingoPending_) consider(opponentBingoAt_, 1);
                consider(idleAt, 2);
                if (event < 0) break;
                const std::uint32_t at = now_ + best;
                if (event == 0 && view_.ballsCalled < 75) {
                    CallBall(at);
                } else if (event == 0 || event == 1) {
                    EndRound(at);  // the balls ran out, or an opponent won
                } else {
                    Pause(Screen::ResumeDialog, at);
                }
                continue;
            }
            case Screen::ResumeDialog:
            case Screen::OkDialog:
            case Screen::EndOfGame:
                // Time alone does not leave these screens; they wait for a click.
                break;
        }
        break;
    }
    now_ = now;
}

TableView PracticeTable::View() {
    std::lock_guard lock(mutex_);
    Advance();
    return view_;
}

void PracticeTable::Paint(PixelImage& picture) {
    std::lock_guard lock(mutex_);
    Advance();
    if (picture.Width() != kGameWidth || picture.Height() != kGameHeight)
        picture = PixelImage(kGameWidth, kGameHeight);
    PaintTable(view_, picture);
    // Records what the player can now see. A number hidden in this one picture is then marked
    // unlit in the record, so PictureChanged finds a difference from the live state and asks for a
    // new picture.
    painted_ = view_;
    hasPainted_ = true;
    if (const int hidden = view_.flaws.hiddenLitNumber; hidden >= 1 && hidden <= 75)
        painted_.lit[static_cast<std::size_t>(hidden)] = LitStyle::Unlit;
    view_.flaws.hiddenLitNumber = 0;
    ++view_.flaws.noiseSeed;
}

bool PracticeTable::PictureChanged() {
    std::lock_guard lock(mutex_);
    Advance();
    if (!hasPainted_) return true;
    // The noise seed moves on at every paint, but without noise it draws
    // nothing.
    const bool noiseless = view_.flaws.noise == 0 && painted_.flaws.noise == 0;
    const unsigned seed = view_.flaws.noiseSeed;
    // Lends view_ the painted seed for the comparison alone. The true one is put back afterwards,
    // so the next paint does not repeat an old seed.
    if (noiseless) view_.flaws.noiseSeed = painted_.flaws.noiseSeed;
    const bool changed = !(view_ == painted_);
    view_.flaws.noiseSeed = seed;
    return changed;
}

bool PracticeTable::IsCalled(int number) {
    std::lock_guard lock(mutex_);
    Advance();
    // The range test comes first because it guards the index into lit.
    return number >= 1 && number <= 75 && view_.lit[number] != LitStyle::Unlit;
}

// Lasts until StartRound sets shiftedCard back to -1. The clock is not caught up here, so a round
// start that is already due but not yet taken will wipe the shift at the next call that advances
// the table.
void PracticeTable::ShiftCellGlyph(int slot, int cell, int shift) {
    std::lock_guard lock(mutex_);
    view_.flaws.shiftedCard = slot;
    view_.flaws.shiftedCell = cell;
    view_.flaws.shift = shift;
}

// Holds for one picture: Paint clears it after drawing.
void PracticeTable::HideLitNumberOnce(int number) {
    std::lock_guard lock(mutex_);
    view_.flaws.hiddenLitNumber = number;
}

Verdict PracticeTable::BoardClick(Point p, std::uint32_t now) {
    lastActivity_ = now;
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (!SlotInPlay(view_.cardCount, slot)) continue;
        Card& card = view_.cards[slot];
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                if (!CellBox(view_.cardCount, slot, column, row).Contains(p)) continue;
                const CellSet bit = CellBit(column, row);
                const int number = card.numbers[CellIndex(column, row)];
                if (card.daubed & bit) return Verdict::DaubedCell;
                if (number != 0 && view_.lit[number] == LitStyle::Unlit)
                    return Verdict::UncalledCell;
                card.daubed |= bit;
                ++view_.roundTokens;
                // Reported once per card: further daubs on a finished card do not report it again.
                if (!wasComplete_[slot] && Complete(card)) {
                    wasComplete_[slot] = true;
                    referee_.BingoAvailable();
                }
                return Verdict::Daub;
            }
        }
    }
    if (!BingoButtonRect(view_.cardCount).Contains(p)) return Verdict::Stray;
    int claimed = 0;
    for (int slot = 0; slot < kMaxCards; ++slot) {
        if (wasComplete_[slot]) {
            wasComplete_[slot] = false;
            ++claimed;
        }
    }
    if (claimed == 0) {
        Pause(Screen::OkDialog, now);
        return Verdict::IncompleteBingo;
    }
    // One press claims all finished cards, and each ball not yet called adds one token: two cards,
    // 40 balls called and 100 tokens per bingo give 2 * 100 + 35 = 235.
    view_.roundTokens += claimed * options_.tokensPerBingo + (75 - view_.ballsCalled);
    EndRound(now);
    return Verdict::Bingo;
}

// Returns an empty rectangle when nothing is under the point. The board is searched in the same
// order as in BoardClick, cells in play before the button; keep the two in step, or Click would
// look for repeats on the wrong target.
Rect PracticeTable::TargetAt(Point p) const {
    switch (view_.screen) {
        case Screen::Board:
            for (int slot = 0; slot < kMaxCards; ++slot) {
                if (!SlotInPlay(view_.cardCount, slot)) continue;
                for (int column = 0; column < kColumns; ++column) {
                    for (int row = 0; row < kRows; ++row) {
                        const Rect box = CellBox(view_.cardCount, slot, column, row);
                        if (box.Contains(p)) return box;
                    }
                }
            }
            if (BingoButtonRect(view_.cardCount).Contains(p))
                return BingoButtonRect(view_.cardCount);
            return {};
        case Screen::ResumeDialog:
            return kResumeButton.Contains(p) ? kResumeButton : Rect{};
        case Screen::OkDialog:
            return kOkButton.Contains(p) ? kOkButton : Rect{};
        case Screen::EndOfGame:
            return kEndButton.Contains(p) ? kEndButton : Rect{};
        default:
            return {};
    }
}

bool PracticeTable::OnTarget(Point gamePoint) {
    std::lock_guard lock(mutex_);
    Advance();
    return !TargetAt(gamePoint).IsEmpty();
}

Verdict PracticeTable::Click(Point p) {
    std::lock_guard lock(mutex_);
    Advance();
    // Kept now, because handling the click may change the screen and the referee is told the one
    // that was clicked.
    const Screen screen = view_.screen;
    const std::uint32_t now = now_;
    if (!IsFirstMove(painted_, p)) referee_.OffRuleClick();
    // A screen the table entered at this very click (an opponent's bingo
    // falling due ends the round) had not been drawn yet: the player aimed
    // at the screen on view, so the click is late, not wrong. It does
    // nothing, as a click on a game that has moved on does nothing.
    if (hasPainted_ && screen != painted_.screen) {
        referee_.RecordClick(p, screen, Verdict::Unshown);
        return Verdict::Unshown;
    }
    const Rect target = TargetAt(p);
    if (!target.IsEmpty()) {
        // The screen is part of the key, so equal rectangles on two screens are two targets. The
        // key is stored before Resume runs, which removes a dialog's entry again. A repeated click
        // is reported but still played.
        const std::pair<Screen, Rect> key{screen, target};
        if (std::find(clickedTargets_.begin(), clickedTargets_.end(), key) !=
            clickedTargets_.end()) {
            referee_.RepeatedClick();
        } else {
            clickedTargets_.push_back(key);
        }
    }
    Verdict verdict = Verdict::Stray;
    switch (screen) {
        case Screen::Board:
            verdict = BoardClick(p, now);
            break;
        case Screen::ResumeDialog:
        case Screen::OkDialog:
            if ((screen == Screen::ResumeDialog ? kResumeButton : kOkButton).Contains(p)) {
                verdict = Verdict::DialogButton;
                Resume(now);
            }
            break;
        case Screen::EndOfGame:
            if (kEndButton.Contains(p)) {
                verdict = Verdict::EndButton;
                // Random(100) gives 0 to 99, so 0 percent never leads to the lobby and 100 percent
                // always does.
                if (Random(100) < static_cast<std::uint32_t>(options_.lobbyPercent)) {
                    Enter(Screen::Lobby, now);
                    screenDeadline_ = now + options_.lobbyMs;
                } else {
                    StartGame(now);
                }
            }
            break;
        default:
            break;
    }
    referee_.RecordClick(p, screen, verdict);
    return verdict;
}

}  // namespace dw::practice
