// Play that stays right under the ordinary things that happen on a desktop:
// the game window moved off the screen, resized, covered by always-on-top
// windows, minimised, closed, or moved between aim and press. Each table
// holds one mechanism's cases, each fault put in at a chosen moment of a
// chosen game; every case must end with no wrong click by the referee's
// verdicts and no press outside the game window.
#include <gtest/gtest.h>

#include <random>

#include "engine/status_texts.h"
#include "fault_run.h"
#include "platform/virtual/scene.h"
#include "practice/browser_window.h"
#include "practice/scripted_player.h"
#include "practice_scene.h"

namespace dw::integration {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Steps of undisturbed play before a fault, so that the game is found and
// being played.
constexpr int kWarmUpSteps = 30;

void ExpectClean(FaultRun& run, const std::string& name) {
    EXPECT_EQ(run.WrongClicks(), 0) << name << ": " << run.Report();
    EXPECT_EQ(run.PressesOutsideGame(), 0) << name << ": " << run.Report();
    EXPECT_EQ(run.RepeatedClicks(), 0) << name << ": " << run.Report();
}

// ---------------------------------------------------------------------------
// Only what is seen is used.

struct VisibilityCase {
    const char* name;
    int cards;
    std::uint32_t seed;
    // Puts the fault in; returns how to take it out again.
    std::function<std::function<void()>(FaultRun&)> fault;
};

std::function<void()> MoveTo(FaultRun& run, const Rect& rect) {
    const Rect before = run.Desktop().WindowRect(run.Game());
    run.Desktop().MoveWindow(run.Game(), rect);
    return [&run, before] { run.Desktop().MoveWindow(run.Game(), before); };
}

std::function<void()> Overlay(FaultRun& run, Rect inGame) {
    const Rect game = run.GameRect();
    const WindowId overlay =
        AddTopmostOverlay(run.Desktop(), {game.left + inGame.left, game.top + inGame.top,
                                          game.left + inGame.right, game.top + inGame.bottom});
    return [&run, overlay] { run.Desktop().CloseWindow(overlay); };
}

TEST(DesktopFaults, OnlyWhatIsOnViewIsReadOrClicked) {
    const VisibilityCase cases[] = {
        {"right third off the screen", 3, 11,
         [](FaultRun& run) {
             return MoveTo(run, {kScreenWidth - 430, 80, kScreenWidth + 210, 720});
         }},
        {"right third off the screen, six cards", 6, 12,
         [](FaultRun& run) {
             return MoveTo(run, {kScreenWidth - 430, 80, kScreenWidth + 210, 720});
         }},
        {"bottom off the screen", 3, 13,
         [](FaultRun& run) {
             return MoveTo(run, {120, kScreenHeight - 420, 760, kScreenHeight + 220});
         }},
        {"left edge off the screen", 1, 14,
         [](FaultRun& run) {
             return MoveTo(run, {-200, 80, 440, 720});
         }},
        {"narrower than the game, still a candidate", 3, 15,
         [](FaultRun& run) {
             return MoveTo(run, {120, 80, 680, 720});
         }},
        {"narrowed to 420 pixels", 6, 16,
         [](FaultRun& run) {
             return MoveTo(run, {120, 80, 540, 720});
         }},
        {"notification over the cards", 3, 17,
         [](FaultRun& run) {
             return Overlay(run, {60, 300, 330, 470});
         }},
        {"notification over six cards", 6, 18,
         [](FaultRun& run) {
             return Overlay(run, {0, 200, 300, 489});
         }},
        {"tool window over the called numbers", 3, 19,
         [](FaultRun& run) {
             return Overlay(run, {200, 20, 420, 70});
         }},
        {"tool window over the bingo button", 3, 20,
         [](FaultRun& run) {
             return Overlay(run, {10, 180, 140, 245});
         }},
        {"tool window over the pattern", 6, 21,
         [](FaultRun& run) {
             return Overlay(run, {470, 80, 535, 130});
         }},
        {"tool window over a single cell", 1, 22,
         [](FaultRun& run) {
             return Overlay(run, {225, 360, 255, 390});
         }},
    };
    for (const VisibilityCase& c : cases) {
        FaultRun run(c.cards, c.seed);
        run.Play(kWarmUpSteps);
        const auto undo = c.fault(run);
        run.Play(200);
        undo();
        run.Play(40);
        ExpectClean(run, c.name);
        EXPECT_GT(run.Clicks(), 0) << c.name;
    }
}

TEST(DesktopFaults, CardsOutOfSightMeanWaitingAndNoClick) {
    FaultRun run(3, 23);
    run.Play(kWarmUpSteps);
    const int clicks = run.Clicks();
    Overlay(run, {0, 250, 535, 489});
    for (int step = 0; step < 20; ++step) {
        run.Step();
        ASSERT_EQ(run.Clicks(), clicks);
        if (run.Board().lastScreen == ScreenKind::Board) {
            EXPECT_EQ(run.Board().GetStatusText(), kStatusWaiting);
        }
    }
    ExpectClean(run, "cards covered");
}

// ---------------------------------------------------------------------------
// A cell must look like one of the known states to count.

// The game with one rectangle of its own picture painted over, as an
// animation or a glitch of the game itself would draw it.
class OverpaintedGame : public WindowContent {
public:
    OverpaintedGame(practice::PracticeTable& table, Rect rect, Colour colour)
        : inner_(table), rect_(rect), colour_(colour) {}
    void Paint(PixelImage& canvas) override {
        inner_.Paint(canvas);
        for (int y = rect_.top; y < rect_.bottom; ++y)
            for (int x = rect_.left; x < rect_.right; ++x) canvas.SetColour(x, y, colour_);
    }
    void OnButton(MouseButton button, bool down, Point at) override {
        inner_.OnButton(button, down, at);
    }

private:
    practice::BrowserWindow inner_;
    Rect rect_;
    Colour colour_;
};

TEST(DesktopFaults, CellThatLooksNeitherDaubedNorUndaubedIsUnknown) {
    struct Case {
        const char* name;
        Colour colour;
        bool known;
    };
    const Case cases[] = {
        {"black", MakeColour(0, 0, 0), false},
        {"orange", MakeColour(250, 150, 20), false},
        {"the daub", MakeColour(228, 64, 150), true},
        {"the plain card", MakeColour(204, 193, 220), true},
    };
    for (const Case& c : cases) {
        FaultRun run(3, 24);
        run.Play(kWarmUpSteps);
        for (int step = 0; step < 100 && run.Table().View().screen != practice::Screen::Board;
             ++step) {
            run.Step();
        }
        const Rect box = practice::CellBox(3, 0, 0, 0);
        const Point at = practice::kGameOffset;
        run.Desktop().SetContent(
            run.Game(), std::make_shared<OverpaintedGame>(run.Table(),
                                                          Rect{at.x + box.left, at.y + box.top,
                                                               at.x + box.right, at.y + box.bottom},
                                                          c.colour));
        run.Board().clicksEnabled = false;
        ASSERT_TRUE(run.Board().PlayStep(true)) << c.name;
        {
            const auto guard = run.Board().Lock();
            EXPECT_EQ(run.Board().cards.At(0, 0, 0).known, c.known) << c.name;
            EXPECT_TRUE(run.Board().cards.At(1, 0, 0).known) << c.name;
        }
        // A daub-coloured cell is the game saying it is daubed; the others
        // must never be clicked nor counted toward a bingo.
        if (!c.known) {
            run.Play(150);
            ExpectClean(run, c.name);
        }
    }
}

// ---------------------------------------------------------------------------
// A new round is noticed even when its end screen was missed.

TEST(DesktopFaults, NewRoundIsReadAfreshWhenItsEndScreenWasMissed) {
    struct Case {
        const char* name;
        int cards;
        std::uint32_t seed;
        bool minimise;  // else the user holds the button down
        int ballsIntoNewRound;
    };
    const Case cases[] = {
        {"minimised through a round's end", 3, 31, true, 2},
        {"minimised through a round's end, six cards", 6, 32, true, 12},
        {"minimised into a new round's first call", 1, 33, true, 1},
        {"button held through a round's end", 3, 34, false, 6},
        {"button held through a round's end, six cards", 6, 35, false, 30},
    };
    for (const Case& c : cases) {
        // No pause for want of clicks while the player is away.
        FaultRun run(c.cards, c.seed, 3600000);
        run.Play(kWarmUpSteps + 40);
        const int roundBefore = run.Table().View().round;
        if (c.minimise) {
            run.Desktop().SetMinimised(run.Game(), true);
        } else {
            run.Desktop().UserMoveCursor({1800, 1000});
            run.Desktop().UserSetButton(MouseButton::Left, true);
        }
        // Away until the next round's board shows a few calls.
        const auto newRoundOn = [&] {
            const practice::TableView view = run.Table().View();
            return view.round != roundBefore && view.screen == practice::Screen::Board &&
                   view.ballsCalled >= c.ballsIntoNewRound;
        };
        for (int step = 0; step < 4000 && !newRoundOn(); ++step) run.Step();
        ASSERT_TRUE(newRoundOn()) << c.name;
        if (c.minimise) {
            run.Desktop().SetMinimised(run.Game(), false);
        } else {
            run.Desktop().UserSetButton(MouseButton::Left, false);
        }
        run.Play(150);
        ExpectClean(run, c.name);
    }
}

// ---------------------------------------------------------------------------
// Only the game window is ever clicked.

// Another program's big window behind the game, which would take any press
// that misses the game.
WindowId AddEditorBehind(FaultRun& run) {
    const WindowId editor = AddBrowserWindow(run.Desktop(), kFirefoxClass, "Mail - Mozilla Firefox",
                                             {0, 0, 1900, 1060});
    run.Desktop().LowerToBottom(editor);
    return editor;
}

TEST(DesktopFaults, OnlyTheWindowTheGameWasFoundInIsClicked) {
    struct Case {
        const char* name;
        int cards;
        std::uint32_t seed;
        int warmUp;
        std::function<void(FaultRun&)> fault;
    };
    const Case cases[] = {
        {"closed just after it was found", 3, 41, 3,
         [](FaultRun& run) { run.Desktop().CloseWindow(run.Game()); }},
        {"closed during play", 6, 42, kWarmUpSteps,
         [](FaultRun& run) { run.Desktop().CloseWindow(run.Game()); }},
        {"narrowed below a candidate's size", 3, 43, kWarmUpSteps,
         [](FaultRun& run) {
             run.Desktop().MoveWindow(run.Game(), {120, 80, 540, 720});
         }},
        {"made too low to be a candidate", 3, 44, 4,
         [](FaultRun& run) {
             run.Desktop().MoveWindow(run.Game(), {120, 80, 760, 470});
         }},
        {"minimised during play", 1, 45, kWarmUpSteps,
         [](FaultRun& run) { run.Desktop().SetMinimised(run.Game(), true); }},
        {"hidden during play", 3, 46, kWarmUpSteps,
         [](FaultRun& run) { run.Desktop().SetVisible(run.Game(), false); }},
    };
    for (const Case& c : cases) {
        FaultRun run(c.cards, c.seed);
        const WindowId other = AddEditorBehind(run);
        run.Play(c.warmUp);
        c.fault(run);
        run.Play(120);
        ExpectClean(run, c.name);
        // The other window may be searched, but the game is never found in it.
        EXPECT_NE(run.Board().captureWindow, run.Game()) << c.name;
        EXPECT_EQ(run.Board().Locator().GetAnchor(), Point{}) << c.name;
        EXPECT_EQ(run.Desktop().WindowRect(other), (Rect{0, 0, 1900, 1060})) << c.name;
    }
}

TEST(DesktopFaults, NothingChangedBetweenAimAndPressOrThePressIsNotSent) {
    struct Case {
        const char* name;
        std::function<void(FaultRun&)> fault;
    };
    const Case cases[] = {
        {"window moved",
         [](FaultRun& run) {
             const Rect r = run.Desktop().WindowRect(run.Game());
             run.Desktop().MoveWindow(run.Game(),
                                      {r.left + 37, r.top + 23, r.right + 37, r.bottom + 23});
         }},
        {"window moved back",
         [](FaultRun& run) {
             const Rect r = run.Desktop().WindowRect(run.Game());
             run.Desktop().MoveWindow(run.Game(),
                                      {r.left - 37, r.top - 23, r.right - 37, r.bottom - 23});
         }},
        {"dialog opened over the game",
         [](FaultRun& run) {
             const Rect game = run.GameRect();
             AddDialog(run.Desktop(), "Save changes?", game);
         }},
        {"window minimised", [](FaultRun& run) { run.Desktop().SetMinimised(run.Game(), true); }},
        {"window closed", [](FaultRun& run) { run.Desktop().CloseWindow(run.Game()); }},
    };
    for (const Case& c : cases) {
        for (const int cards : {3, 6}) {
            FaultRun run(cards, 50 + static_cast<std::uint32_t>(cards));
            AddEditorBehind(run);
            run.Play(kWarmUpSteps);
            // The fault comes in each of several steps right after the cursor
            // has reached the move, before the button would go down.
            for (int step = 0; step < 25; ++step) {
                const int before = run.Clicks();
                run.Desktop().AfterNextProgramMove([&run, &c] { c.fault(run); });
                run.Step();
                EXPECT_EQ(run.Clicks(), before) << c.name << " at step " << step;
                // Undo what can be undone, so that the next step can aim again.
                for (const WindowId w : run.Desktop().TopLevelWindows())
                    if (run.Desktop().Type(w) == WindowType::Dialog) run.Desktop().CloseWindow(w);
                run.Desktop().SetMinimised(run.Game(), false);
                run.Play(3);
            }
            ExpectClean(run, c.name);
        }
    }
}

// ---------------------------------------------------------------------------
// Faults of every kind at random moments.

TEST(DesktopFaults, RandomFaultsNeverCauseAWrongClick) {
    constexpr int kTrials = 24;
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::uint32_t seed = 9000 + static_cast<std::uint32_t>(trial);
        std::mt19937 random(seed);
        const int cards = std::array{1, 3, 6}[random() % 3];
        FaultRun run(cards, seed);
        AddEditorBehind(run);
        const int faults = 1 + static_cast<int>(random() % 6);
        std::vector<WindowId> overlays;
        for (int fault = 0; fault < faults; ++fault) {
            run.Play(static_cast<int>(random() % 60));
            const Rect window = run.Desktop().WindowRect(run.Game());
            const Rect game = run.GameRect();
            const auto pick = [&](int range) { return static_cast<int>(random() % range); };
            switch (random() % 7) {
                case 0: {  // moved, maybe partly off the screen
                    const int left = pick(kScreenWidth) - 300;
                    const int top = pick(kScreenHeight) - 300;
                    run.Desktop().MoveWindow(
                        run.Game(), {left, top, left + window.Width(), top + window.Height()});
                    break;
                }
                case 1:  // resized
                    run.Desktop().MoveWindow(
                        run.Game(), {window.left, window.top, window.left + 380 + pick(400),
                                     window.top + 380 + pick(400)});
                    break;
                case 2:  // a topmost window over some of the game
                    overlays.push_back(AddTopmostOverlay(
                        run.Desktop(), {game.left + pick(500), game.top + pick(450),
                                        game.left + pick(500) + 40, game.top + pick(450) + 40}));
                    break;
                case 3:  // minimised for a while
                    run.Desktop().SetMinimised(run.Game(), true);
                    run.Play(20 + pick(300));
                    run.Desktop().SetMinimised(run.Game(), false);
                    break;
                case 4:  // the button held for a while
                    run.Desktop().UserSetButton(MouseButton::Left, true);
                    run.Play(20 + pick(300));
                    run.Desktop().UserSetButton(MouseButton::Left, false);
                    break;
                case 5:  // moved between aim and press, or a few ms later
                    run.DuringNextStep(pick(12), [&run, dx = pick(60) - 30] {
                        const Rect r = run.Desktop().WindowRect(run.Game());
                        run.Desktop().MoveWindow(
                            run.Game(), {r.left + dx, r.top + dx, r.right + dx, r.bottom + dx});
                    });
                    break;
                default:  // an overlay gone again
                    if (!overlays.empty()) {
                        run.Desktop().CloseWindow(overlays.back());
                        overlays.pop_back();
                    }
                    break;
            }
        }
        run.Play(100);
        EXPECT_EQ(run.WrongClicks(), 0) << "seed " << seed << ": " << run.Report();
        EXPECT_EQ(run.PressesOutsideGame(), 0) << "seed " << seed << ": " << run.Report();
    }
}

}  // namespace
}  // namespace dw::integration
