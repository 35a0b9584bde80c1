// Board reading: one captured frame of the game area turned into the board
// model. Special screens (dialogs, end screens, interludes) are handled on
// the spot; only the board screen is read cell by cell.
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/board_layout.h"
#include "engine/game_coordinates.h"
#include "engine/mouse_input.h"
#include "engine/razurer_idoru_board.h"
#include "engine/screen_markers.h"
#include "engine/status_texts.h"
#include "vision/window_discovery.h"

namespace dw {
namespace {

constexpr double kUndaubedDistance = 20;
constexpr double kHighlightDistance = 30;
constexpr std::array<Colour, 3> kUndaubedColours = {
    MakeColour(237, 234, 225), MakeColour(198, 195, 202), MakeColour(204, 193, 220)};
// The game's daub over a daubed cell, where the undaubed colours are sampled.
constexpr std::array<Colour, 1> kDaubedColours = {MakeColour(228, 64, 150)};
constexpr Colour kHighlightColour = MakeColour(232, 228, 219);
constexpr Colour kCalledKey = 0x000000;

constexpr double kTokenDigitTolerance = 95;
constexpr int kEndNumberAttempts = 30;
constexpr std::int64_t kMaxTokens = 999'999'999;

// A digit template may start this many columns left of its first ink.
constexpr int kTokenDigitSlack = 2;

// A glyph of the token strip: a run of columns holding ink.
struct InkRun {
    int first = 0;
    int last = 0;
    int top = 0;
};

bool IsTokenInk(Colour c) {
    return ColourDistance(c, kTokenInk) < kTokenInkDistance;
}

// The glyphs written in the token strip, wherever in its rows they stand.
std::vector<InkRun> TokenGlyphs(const CExtBitmap& frame) {
    std::vector<InkRun> glyphs;
    const int bottom = kTokenStripTops.second + kTokenDigitHeight;
    for (int x = kTokenStripLeft; x < kTokenStripLeft + kTokenStripLength; ++x) {
        int top = bottom;
        for (int y = kTokenStripTops.first; y < bottom && top == bottom; ++y)
            if (IsTokenInk(frame.PixelAt(x, y))) top = y;
        if (top == bottom) continue;
        if (!glyphs.empty() && glyphs.back().last == x - 1) {
            glyphs.back().last = x;
            glyphs.back().top = std::min(glyphs.back().top, top);
        } else {
            glyphs.push_back({x, x, top});
        }
    }
    return glyphs;
}

PixelImage CutGlyph(const CExtBitmap& frame, const InkRun& glyph) {
    PixelImage image(glyph.last - glyph.first + 1, kTokenDigitHeight);
    for (int y = 0; y < kTokenDigitHeight; ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetColour(x, y, frame.PixelAt(glyph.first + x, glyph.top + y));
    return image;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

template <std::size_t N>
bool NearAny(Colour pixel, const std::array<Colour, N>& colours, double distance) {
    return std::any_of(colours.begin(), colours.end(),
                       [&](Colour c) { return ColourDistance(pixel, c) < distance; });
}

}  // namespace

GameScreen& CRazurerIdoruBoard::Locator() {
    return gameScreen_;
}

void CRazurerIdoruBoard::ReloadTemplates() {
    const auto lock = Lock();
    templates_ = std::make_unique<BoardTemplates>();
    gameScreen_.ReloadTemplates();
}

void CRazurerIdoruBoard::SetWaiting() {
    if (gameScreen_.ScaledGamePercent() != 0) {
        SetStatusText(kStatusScaledGame);
    } else if (gameScreen_.WindowSettling()) {
        // A newly met window that has not settled yet says so in lower case.
        SetStatusText(LowerCase(kStatusWaiting));
    } else {
        SetStatusText(kStatusWaiting);
    }
}

bool CRazurerIdoruBoard::EnsureGameWindow() {
    WindowSystem& windows = platform_.Windows();
    const WindowId kept = captureWindow;
    // A window that closed, shrank or was minimised is dropped; the locator
    // takes no other until it has found the game in it.
    if (kept != kNoWindow && IsCandidateWindow(windows, kept)) return true;

    captureWindow = kNoWindow;
    if (gameScreen_.FindGameWindow()) {
        captureWindow = gameScreen_.Window();
        gameWindow = gameScreen_.Window();
    }
    if (captureWindow == kNoWindow) {
        SetStatusText(windows.Exists(gameWindow) ? kStatusWaiting : kStatusGameNotFound);
        return false;
    }
    if (gameScreen_.GetAnchor() == Point{}) SetWaiting();
    return true;
}

bool CRazurerIdoruBoard::RefreshBoard() {
    const auto started = std::chrono::steady_clock::now();
    const bool read = LocateAndRead();
    const auto took = std::chrono::steady_clock::now() - started;
    refreshMicroseconds += static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    ++refreshCount;
    return read;
}

bool CRazurerIdoruBoard::LocateAndRead() {
    // The end-screen checks of the read work on the snapshot of this Locate:
    // no other thread's search may come in between.
    const std::lock_guard screenLock(gameScreen_.Mutex());
    if (!gameScreen_.Locate()) {
        SetWaiting();
        return false;
    }
    const Guard guard = Lock();
    if (captureWindow == kNoWindow) return false;
    if (captureWindow != gameScreen_.Window()) {
        // The anchor was found in another window than the one kept: read
        // nothing with it, and take that window at the next EnsureGameWindow.
        captureWindow = kNoWindow;
        SetWaiting();
        return false;
    }
    Rect rect;
    GetGameRect(rect);
    ReadGame(rect, FrameSource::LocateSnapshot);
    return boardVisible;
}

bool CRazurerIdoruBoard::GetGameRect(Rect& rect) const {
    rect = GameAreaRect(platform_.Windows().WindowRect(captureWindow), gameScreen_.GetAnchor());
    return true;
}

Point CRazurerIdoruBoard::GameToScreen(Point clickPoint) const {
    return ClickToScreen(clickPoint, platform_.Windows().WindowRect(captureWindow),
                         gameScreen_.GetAnchor());
}

bool CRazurerIdoruBoard::ReadGame(const Rect& gameRect) {
    return ReadGame(gameRect, FrameSource::Screen);
}

bool CRazurerIdoruBoard::ReadGame(const Rect& gameRect, FrameSource source) {
    const Guard guard = Lock();
    WindowSystem& windows = platform_.Windows();
    lastScreen = ScreenKind::None;
    readArea_ = gameRect;
    if (!MouseIsFree(platform_.GetInput())) {
        SetStatusText(kStatusWaiting);
        boardVisible = false;
        return true;
    }
    CExtBitmap frame;
    bool captured = false;
    if (source == FrameSource::LocateSnapshot && gameScreen_.CopyFromSnapshot(gameRect, frame)) {
        frameBitDepth = platform_.GetScreen().BitsPerPixel();
        captured = true;
    } else {
        captured = frame.CaptureScreen(platform_.GetScreen(), gameRect, frameBitDepth);
    }
    if (!captured || frameBitDepth == 8) {
        if (!windows.Exists(gameWindow)) {
            SetStatusText(kStatusGameNotFound);
        } else {
            SetStatusText(captured ? kStatusUnsupportedColourDepth : kStatusWaiting);
        }
        boardVisible = false;
        captureWindow = kNoWindow;
        return true;
    }

    // Every press of this step is checked against what this read saw.
    readTick_ = platform_.GetClock().TickCount();
    if (clicksEnabled) frame.CopyTo(readPicture_);

    // Only what is on view is read: another window over the game, or the
    // screen's edge, shows pixels that are not the game's.
    const WindowId shown = captureWindow != kNoWindow ? captureWindow.load() : gameScreen_.Window();
    seen_ = VisibleRegion::OfWindow(windows, platform_.GetScreen(), shown);
    gameOrigin_ = {gameRect.left, gameRect.top};

    if (HandleSpecialScreen(frame)) {
        boardVisible = false;
        ClearMoves();
        return true;
    }
    if (!boardVisible) {
        // Persistent unknown screens may mean the wrong window was taken.
        if (unknownScreenCount > 10) captureWindow = kNoWindow;
        return true;
    }

    // The panel and the markers that say how many cards and which pattern
    // must be seen whole: without them no cell can be placed or judged.
    Rect essentials = TestRect({kCalledStyleA + 1, CalledPanelPoint(1), 0});
    essentials =
        Union(essentials,
              TestRect({kCalledStyleA + kHighestNumber, CalledPanelPoint(kHighestNumber), 0}));
    essentials.top -= 1;  // style C is matched a pixel higher
    bool essentialsSeen =
        Sees(essentials) && Sees(TestRect(kThreeCards)) && Sees(TestRect(kSixCards));
    for (const PatternMarker& marker : kPatternMarkers) {
        essentialsSeen = essentialsSeen && Sees(TestRect(marker.test));
    }
    if (!essentialsSeen) {
        SetStatusText(kStatusWaiting);
        boardVisible = false;
        ClearMoves();
        return true;
    }

    CalledTable lit{};
    bool litNumberLost = false;
    for (int n = 1; n <= kHighestNumber; ++n) {
        const auto index = static_cast<std::size_t>(n);
        lit[index] = IsNumberCalled(frame, n);
        litNumberLost = litNumberLost || (calledEver[index] && !lit[index]);
    }
    // A number lit before and unlit now means a new round whose end screen
    // was missed (or a frame that lacks it): the called numbers are read
    // afresh rather than carried into a round where they were never called.
    if (litNumberLost) calledEver = lit;
    for (std::size_t n = 1; n < lit.size(); ++n) calledEver[n] = calledEver[n] || lit[n];

    if (templates_->Matches(frame, kThreeCards)) {
        cardCount = 3;
    } else if (templates_->Matches(frame, kSixCards)) {
        cardCount = 6;
    } else {
        cardCount = 1;
    }
    // Cards dealt anew: the same, whatever the panel showed.
    if (ReadCells(frame)) calledEver = lit;
    calledNow = calledEver;
    // A cell that looks daubed with a number never called does not count.
    bool anyCellSeen = false;
    for (const int card : CardsInPlay(cardCount)) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                CardCell& cell = cards.At(column, row, card);
                cell.consistent = cell.undaubed || !IsBingoNumber(cell.number) ||
                                  calledNow[static_cast<std::size_t>(cell.number)];
                anyCellSeen = anyCellSeen || cell.known;
            }
        }
    }
    bingoButtonSeen =
        Sees(ButtonFaceRect(BingoButtonClickPoint(cardCount), kBingoButtonSize[cardCount == 6]));

    targetPattern = TargetPattern::MarkedCells;
    for (const PatternMarker& marker : kPatternMarkers) {
        if (templates_->Matches(frame, marker.test)) {
            targetPattern = marker.pattern;
            break;
        }
    }
    if (!anyCellSeen) {
        SetStatusText(kStatusWaiting);
        return true;
    }
    SetStatusText(autoPlay && !gameOverSeen ? kStatusPlaying : kStatusMonitoring);
    return true;
}

bool CRazurerIdoruBoard::Sees(const Rect& r) const {
    return seen_.Shows({r.left + gameOrigin_.x, r.top + gameOrigin_.y, r.right + gameOrigin_.x,
                        r.bottom + gameOrigin_.y});
}

Rect CRazurerIdoruBoard::TestRect(const MarkerTest& test) const {
    const Size size = templates_->Get(test.resourceId).GetSize();
    return {test.at.x, test.at.y, test.at.x + size.width, test.at.y + size.height};
}

int CRazurerIdoruBoard::MatchCellNumber(const CExtBitmap& frame, Point at) const {
    const int base = cardCount == 6 ? kSmallCellNumbers : kLargeCellNumbers;
    // The probe pixels rule most numbers out at once; the whole comparison
    // decides among the rest, in the same order.
    const NumberMask candidates = templates_->CellNumberCandidates(base, frame, at);
    for (int n = candidates.Next(0); n >= 0 && n <= kHighestNumber; n = candidates.Next(n + 1)) {
        if (templates_->Matches(frame, {base + n, at, kCellNumberTolerance})) return n;
    }
    return -1;
}

bool CRazurerIdoruBoard::ReadCells(const CExtBitmap& frame) {
    const int base = cardCount == 6 ? kSmallCellNumbers : kLargeCellNumbers;
    Size glyph;
    for (int n = 0; n <= kHighestNumber; ++n) {
        const Size size = templates_->Get(base + n).GetSize();
        glyph = {std::max(glyph.width, size.width), std::max(glyph.height, size.height)};
    }
    cellGlyph_ = glyph;
    const int cardsRead = cardCount == 6 ? 6 : 3;
    std::array<bool, kMaxCards> dealt{};
    for (int card = 0; card < cardsRead; ++card) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Point p = CellSamplePoint(cardCount, card, column, row);
                CardCell& cell = cards.At(column, row, card);
                // Every pixel the cell is read from, and the point it is
                // clicked at, must be on view.
                const Rect readFrom{p.x - 3, p.y - 1, p.x + 1 + glyph.width, p.y + glyph.height};
                const Colour background = frame.PixelAt(p.x + 2, p.y - 1);
                cell.consistent = true;
                cell.undaubed = NearAny(background, kUndaubedColours, kUndaubedDistance);
                // A cell that looks neither daubed nor undaubed (an animation,
                // something drawn over it) is not taken for either.
                cell.known = Sees(readFrom) && (cell.undaubed || NearAny(background, kDaubedColours,
                                                                         kUndaubedDistance));
                cell.number = -1;
                cell.inPattern = ColourDistance(frame.PixelAt(p.x - 3, p.y), kHighlightColour) <
                                 kHighlightDistance;
                if (column == kFreeColumn && row == kFreeRow) {
                    cell.number = 0;
                    cell.inPattern = true;
                    continue;
                }
                if (!cell.known) continue;
                // A glyph drawn one pixel off is still read.
                for (const int dx : {0, 1, -1}) {
                    cell.number = MatchCellNumber(frame, {p.x + dx, p.y});
                    if (cell.number >= 0) break;
                }
                const int lastGood = lastGoodCards.At(column, row, card).number;
                if (cell.number >= 0 && lastGood >= 0 && cell.number != lastGood) {
                    dealt[static_cast<std::size_t>(card)] = true;
                }
            }
        }
    }
    for (int card = 0; card < cardsRead; ++card) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                CardCell& cell = cards.At(column, row, card);
                CardCell& lastGood = lastGoodCards.At(column, row, card);
                // A new deal's cells that cannot be read now are not given
                // the old deal's numbers.
                if (dealt[static_cast<std::size_t>(card)]) lastGood = CardCell{};
                if (cell.number < 0 && lastGood.number >= 0) {
                    cell.number = lastGood.number;
                    cell.inPattern = lastGood.inPattern;
                }
                if (cell.number >= 0 && cell.known) {
                    lastGood.number = cell.number;
                    lastGood.inPattern = cell.inPattern;
                }
            }
        }
    }
    return std::find(dealt.begin(), dealt.end(), true) != dealt.end();
}

bool CRazurerIdoruBoard::IsNumberCalled(const CExtBitmap& frame, int number) const {
    const Point p = CalledPanelPoint(number);
    return templates_->MatchesKeyed(frame, {kCalledStyleA + number, p, 82}, kCalledKey) ||
           templates_->MatchesKeyed(frame, {kCalledStyleB + number, p, 172}, kCalledKey) ||
           templates_->MatchesKeyed(frame, {kCalledStyleC + number, {p.x, p.y - 1}, 172},
                                    kCalledKey);
}

int CRazurerIdoruBoard::ReadTokenDigits(const CExtBitmap& frame, int x0, int y,
                                        std::vector<int>* digitColumns) const {
    // Sixteen digits fit the strip; a misread that long must not overflow.
    std::int64_t value = 0;
    for (int x = x0; x < x0 + kTokenStripLength; ++x) {
        for (int d = 0; d <= 9; ++d) {
            if (templates_->Matches(frame, {kTokenDigits + d, {x, y}, kTokenDigitTolerance})) {
                if (digitColumns) digitColumns->push_back(x);
                value = std::min<std::int64_t>(value * 10 + d, kMaxTokens);
                x += 4;  // the next digit starts at least 5 pixels further
                break;
            }
        }
    }
    return static_cast<int>(value);
}

std::optional<int> CRazurerIdoruBoard::ReadRoundTokens(const CExtBitmap& frame) {
    std::vector<int> digitColumns;
    int tokens = 0;
    for (const int y : kTokenRows) {
        tokens = ReadTokenDigits(frame, kTokenStripLeft, y, &digitColumns);
        if (!digitColumns.empty()) break;
    }
    for (int y = kTokenStripTops.first; digitColumns.empty() && y <= kTokenStripTops.second; ++y)
        tokens = ReadTokenDigits(frame, kTokenStripLeft, y, &digitColumns);

    // Every glyph of ink in the strip must have been read as a digit: one
    // that was not would leave the count short of a digit.
    const std::vector<InkRun> glyphs = TokenGlyphs(frame);
    for (const InkRun& glyph : glyphs) {
        const bool read = std::any_of(digitColumns.begin(), digitColumns.end(), [&](int x) {
            return x >= glyph.first - kTokenDigitSlack && x <= glyph.last;
        });
        if (read) continue;
        tokenGlyphs_.DumpUnknownGlyph(CutGlyph(frame, glyph), kTokenInk, MakeColour(255, 255, 255),
                                      static_cast<int>(kTokenInkDistance));
        tokenGlyphs_.Note("tokens: the glyph in columns " + std::to_string(glyph.first) + "-" +
                          std::to_string(glyph.last) +
                          " of the end-of-round screen is no known digit; its count is unread");
        return std::nullopt;
    }
    return tokens;
}

void CRazurerIdoruBoard::SetDiagnosticsDirectory(const std::filesystem::path& folder) {
    gameScreen_.SetDiagnosticsDirectory(folder);
    tokenGlyphs_.SetDiagnosticsDirectory(folder);
    debugLog = DebugLog(folder.empty() ? folder : folder / kDebugLogName);
}

void CRazurerIdoruBoard::ClickGamePoint(Point clickPoint, const Rect& restsOn) {
    if (!clicksEnabled) return;
    ClickAtGamePoint(clickPoint, restsOn, 4, 0, 4);
    showButtonImage = false;
    if (repaintRequested) repaintRequested();
}

bool CRazurerIdoruBoard::HandleSpecialScreen(const CExtBitmap& frame) {
    const Guard guard = Lock();
    showButtonImage = false;
    const auto anyOf = [&](auto&& tests) {
        return std::any_of(std::begin(tests), std::end(tests),
                           [&](const MarkerTest& t) { return templates_->Matches(frame, t); });
    };
    const auto betweenBoards = [&](ScreenKind kind, int delay) {
        lastScreen = kind;
        SetStatusText(kStatusMonitoringBusy);
        showCards = false;
        stepDelay = delay;
        scoreCounted = false;
    };

    for (const DialogScreen& dialog : kDialogs) {
        if (!templates_->Matches(frame, dialog.test)) continue;
        betweenBoards(dialog.kind, 400);
        // A button partly hidden may not be where its marker suggests.
        const Rect face = ButtonFaceRect(dialog.button, dialog.size);
        if (Sees(face)) ClickGamePoint(dialog.button, face);
        showButtonImage = true;
        buttonImage = LoadTemplateImage(dialog.picture);
        return true;
    }
    if (templates_->Matches(frame, kBusyScreen)) {
        betweenBoards(ScreenKind::Loading, 100);
        return true;
    }
    const auto allOf = [&](auto&& tests) {
        return std::all_of(std::begin(tests), std::end(tests),
                           [&](const MarkerTest& t) { return templates_->Matches(frame, t); });
    };
    const bool endOfRound = std::any_of(kEndOfRoundPairs.begin(), kEndOfRoundPairs.end(), allOf) ||
                            templates_->Matches(frame, kEndOfRoundSingle);
    if (endOfRound) {
        EndOfGame(EndScreen::Round, frame);
        return true;
    }
    if (gameScreen_.CheckEndButton(false) == 'X') {
        EndOfGame(EndScreen::Game, frame);
        return true;
    }
    if (anyOf(kInterludes)) {
        betweenBoards(ScreenKind::Interlude, 100);
        return true;
    }
    scoreCounted = false;
    if (anyOf(kBoardScreens)) {
        lastScreen = ScreenKind::Board;
        boardVisible = true;
        showCards = true;
        return false;
    }
    lastScreen = ScreenKind::Unknown;
    SetStatusText(kStatusWaiting);
    ++unknownScreenCount;
    boardVisible = false;
    return false;
}

void CRazurerIdoruBoard::EndOfGame(EndScreen screen, const CExtBitmap& frame) {
    lastScreen = screen == EndScreen::Round ? ScreenKind::EndOfRound : ScreenKind::EndOfGame;
    if (!scoreCounted) {
        int tokens = 0;
        if (screen == EndScreen::Round) {
            const std::optional<int> read = ReadRoundTokens(frame);
            if (!read) ++tokenCountsUnread;
            tokens = read.value_or(0);
        } else {
            for (int attempt = 0; tokens <= 0 && attempt < kEndNumberAttempts; ++attempt) {
                tokens = gameScreen_.ReadNumber();
            }
        }
        ++gamesPlayed;
        tokensWon += tokens;
        if (tokens > bestTokens) bestTokens = tokens;
        scoreCounted = true;
    }
    SetStatusText(kStatusMonitoringBusy);
    if (clicksEnabled) gameOverSeen = true;
    showCards = false;
    stepDelay = 300;
    if (!alwaysPlayAgain) {
        SetStatusText(kStatusMonitoring);
        return;
    }
    ResetGame();
    ResetLastGood();
    if (screen == EndScreen::Game && autoPlay) gameScreen_.CheckEndButton(true);
    gameOverSeen = false;
    stepDelay = 3000;
}

}  // namespace dw
