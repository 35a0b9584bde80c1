// No picture older than the screen, and no page other than the game, leads
// to a press: copies kept while reports of drawing are lost or late, a page
// replaced, scrolled, zoomed or drawn over between the read and the press,
// and a window moved between press and release. Each table holds one
// mechanism's cases; every case ends with no wrong click by the referee's
// verdicts, no press outside the game and no target clicked twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/status_texts.h"
#include "fault_run.h"
#include "kept_copies.h"
#include "practice/browser_window.h"
#include "practice_scene.h"
#include "vision/scaled_game.h"

namespace dw::integration {
namespace {

constexpr int kWarmUpSteps = 30;

void ExpectClean(FaultRun& run, const std::string& name) {
    EXPECT_EQ(run.WrongClicks(), 0) << name << ": " << run.Report();
    EXPECT_EQ(run.PressesOutsideGame(), 0) << name << ": " << run.Report();
    EXPECT_EQ(run.RepeatedClicks(), 0) << name << ": " << run.Report();
}

int ProgramPresses(const VirtualDesktop& desktop) {
    const auto events = ProgramButtonEvents(desktop);
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [](const InputEvent& e) { return e.down; }));
}

// ---------------------------------------------------------------------------
// Copies kept while the reports of drawing are lost or late.

TEST(StalePictures, KeptCopiesThatMissedAChangeNeverLeadToAPress) {
    struct Case {
        const char* name;
        int cards;
        std::uint32_t seed;
        std::uint32_t reportDelayMs;
    };
    const Case cases[] = {
        {"reports lost", 3, 71, kReportsLost},
        {"reports lost, six cards", 6, 72, kReportsLost},
        {"reports lost, one card", 1, 73, kReportsLost},
        {"reports 700 ms late", 3, 74, 700},
        {"reports 300 ms late, six cards", 6, 75, 300},
    };
    for (const Case& c : cases) {
        KeptCopiesPlatform* kept = nullptr;
        FaultRun run(c.cards, c.seed, [&](VirtualPlatform& inner) {
            auto platform = std::make_unique<KeptCopiesPlatform>(inner, c.reportDelayMs);
            kept = platform.get();
            return platform;
        });
        run.Play(500);
        ExpectClean(run, c.name);
        EXPECT_GT(run.Clicks(), 10) << c.name;
        // The fault was there to be met: stale copies were served.
        EXPECT_GT(kept->Kept().StaleCopiesServed(), 0) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The page changed between the read and the press.

// The browser's page as something else than the game's page at 100 %: a new
// tab, the page scrolled or zoomed, a part drawn over. It takes keys as a
// browser does: Ctrl+0 sets the zoom back when the page obeys it.
class AlteredPage : public WindowContent {
public:
    enum class Kind { NewTab, Scrolled, Zoomed, DrawnOver };

    AlteredPage(practice::PracticeTable& table, Kind kind, bool obeysZoomReset = false)
        : page_(table), kind_(kind), obeysZoomReset_(obeysZoomReset) {}

    void Paint(PixelImage& canvas) override {
        if (!altered_) {
            page_.Paint(canvas);
            return;
        }
        PixelImage page(canvas.Width(), canvas.Height());
        page_.Paint(page);
        switch (kind_) {
            case Kind::NewTab:
                std::fill(canvas.Data(), canvas.Data() + canvas.Width() * canvas.Height(),
                          PixelImage::FromColour(MakeColour(255, 255, 255)));
                for (int x = 0; x < canvas.Width(); ++x) canvas.At(x, 40) = 0;
                break;
            case Kind::Scrolled:
                for (int y = 0; y < canvas.Height(); ++y) {
                    const int from = std::min(y + 40, canvas.Height() - 1);
                    std::copy(page.Row(from), page.Row(from) + canvas.Width(), canvas.Row(y));
                }
                break;
            case Kind::Zoomed: {
                const PixelImage shown = ResamplePattern(page, 125, 0.0, 0.0);
                for (int y = 0; y < canvas.Height(); ++y) {
                    for (int x = 0; x < canvas.Width(); ++x) canvas.At(x, y) = shown.At(x, y);
                }
                break;
            }
            case Kind::DrawnOver:
                canvas = page;
                // A pop-up of the page itself over the cards and the button.
                for (int y = 170; y < 610; ++y) {
                    for (int x = 40; x < 600; ++x) {
                        canvas.At(x, y) = PixelImage::FromColour(MakeColour(250, 250, 250));
                    }
                }
                break;
        }
    }
    bool PictureChanged() override { return true; }
    void OnButton(MouseButton button, bool down, Point windowPoint) override {
        if (altered_) {
            if (down) ++pressesWhileAltered_;
            return;
        }
        page_.OnButton(button, down, windowPoint);
    }
    void OnKey(Key key, bool down) override {
        if (key == Key::Control) control_ = down;
        if (key == Key::Digit0 && down && control_) {
            ++zoomResets_;
            if (kind_ == Kind::Zoomed && obeysZoomReset_) altered_ = false;
        }
    }

    void Alter(bool altered) { altered_ = altered; }
    bool Altered() const { return altered_; }
    void ObeyZoomReset(bool obey) { obeysZoomReset_ = obey; }
    int PressesWhileAltered() const { return pressesWhileAltered_; }
    int ZoomResets() const { return zoomResets_; }

private:
    practice::BrowserWindow page_;
    Kind kind_;
    bool obeysZoomReset_;
    bool altered_ = false;
    bool control_ = false;
    int pressesWhileAltered_ = 0;
    int zoomResets_ = 0;
};

// The page altered right after the cursor reached a move, before the press,
// until that has happened `times` times (within a bound of steps); no press
// may follow. Returns how many steps altered the page: a step that aims at
// nothing leaves it as it is.
int AlterBetweenReadAndPress(FaultRun& run, AlteredPage& page, const std::string& name, int times) {
    int altered = 0;
    for (int step = 0; step < 40 * times && altered < times; ++step) {
        const int presses = ProgramPresses(run.Desktop());
        auto armed = std::make_shared<bool>(true);
        run.Desktop().AfterNextProgramMove([&page, armed] {
            if (*armed) page.Alter(true);
        });
        run.Step();
        *armed = false;
        if (!page.Altered()) continue;
        ++altered;
        EXPECT_EQ(ProgramPresses(run.Desktop()), presses) << name << " at step " << step;
        page.Alter(false);
        run.Play(4);
    }
    return altered;
}

TEST(StalePictures, PageChangedBetweenReadAndPressIsNotPressed) {
    struct Case {
        const char* name;
        AlteredPage::Kind kind;
    };
    const Case cases[] = {
        {"a new tab over the game", AlteredPage::Kind::NewTab},
        {"the page scrolled", AlteredPage::Kind::Scrolled},
        {"the page zoomed", AlteredPage::Kind::Zoomed},
        {"the cards drawn over by the page", AlteredPage::Kind::DrawnOver},
    };
    for (const Case& c : cases) {
        for (const int cards : {3, 6}) {
            const std::string name = std::string(c.name) + ", " + std::to_string(cards) + " cards";
            FaultRun run(cards, 80 + static_cast<std::uint32_t>(cards));
            auto page = std::make_shared<AlteredPage>(run.Table(), c.kind);
            run.Desktop().SetContent(run.Game(), page);
            run.Play(kWarmUpSteps);
            EXPECT_EQ(AlterBetweenReadAndPress(run, *page, name, 8), 8) << name;
            EXPECT_EQ(page->PressesWhileAltered(), 0) << name;
            ExpectClean(run, name);
            EXPECT_GT(run.Clicks(), 5) << name;
        }
    }
}

// A change drawn with no report (or with one still on its way) between the
// read from kept copies and the press: no press, and the kept copies are
// given up for the rest of the run.
TEST(StalePictures, ChangeWithoutReportBeforeThePressStopsTheReuse) {
    struct Case {
        const char* name;
        AlteredPage::Kind kind;
        std::uint32_t reportDelayMs;
    };
    const Case cases[] = {
        {"cards drawn over, report lost", AlteredPage::Kind::DrawnOver, kReportsLost},
        {"new tab, report lost", AlteredPage::Kind::NewTab, kReportsLost},
        {"cards drawn over, report 700 ms late", AlteredPage::Kind::DrawnOver, 700},
    };
    for (const Case& c : cases) {
        KeptCopiesPlatform* kept = nullptr;
        FaultRun run(3, 110, [&](VirtualPlatform& inner) {
            auto platform = std::make_unique<KeptCopiesPlatform>(inner, c.reportDelayMs);
            kept = platform.get();
            return platform;
        });
        auto page = std::make_shared<AlteredPage>(run.Table(), c.kind);
        run.Desktop().SetContent(run.Game(), page);
        run.Play(kWarmUpSteps);
        ASSERT_FALSE(kept->Kept().ReuseStopped()) << c.name;
        EXPECT_EQ(AlterBetweenReadAndPress(run, *page, c.name, 3), 3) << c.name;
        EXPECT_TRUE(kept->Kept().ReuseStopped()) << c.name;
        EXPECT_EQ(page->PressesWhileAltered(), 0) << c.name;
        ExpectClean(run, c.name);
    }
}

// ---------------------------------------------------------------------------
// A zoomed page is not played; Ctrl+0 is sent again now and then, only to
// the game's window, and play resumes at 100 %.

TEST(StalePictures, ZoomedPageIsNotPlayedAndIsSetBack) {
    for (const int cards : {3, 6}) {
        const std::string name = std::to_string(cards) + " cards";
        FaultRun run(cards, 90 + static_cast<std::uint32_t>(cards));
        auto page = std::make_shared<AlteredPage>(run.Table(), AlteredPage::Kind::Zoomed);
        run.Desktop().SetContent(run.Game(), page);
        run.Play(kWarmUpSteps);
        // The user zooms and keeps the page zoomed for 20 s: no press, the
        // status says why, and Ctrl+0 comes at most every few seconds.
        page->Alter(true);
        const int presses = ProgramPresses(run.Desktop());
        const std::uint32_t zoomedAt = run.DrivenClock().TickCount();
        bool saidScaled = false;
        while (run.DrivenClock().TickCount() - zoomedAt < 20000) {
            run.Step();
            saidScaled = saidScaled || run.Board().GetStatusText() == kStatusScaledGame;
        }
        EXPECT_EQ(ProgramPresses(run.Desktop()), presses) << name;
        EXPECT_TRUE(saidScaled) << name;
        EXPECT_GE(page->ZoomResets(), 2) << name;
        EXPECT_LE(page->ZoomResets(), 5) << name;
        for (const InputEvent& e : run.Desktop().Events()) {
            if (e.kind == InputEvent::Kind::Key) {
                EXPECT_EQ(e.target, run.Game()) << name;
            }
        }
        // Now the page obeys the next Ctrl+0: play resumes.
        page->ObeyZoomReset(true);
        const int clicks = run.Clicks();
        run.Play(60);
        EXPECT_FALSE(page->Altered()) << name;
        EXPECT_GT(run.Clicks(), clicks) << name;
        EXPECT_EQ(page->PressesWhileAltered(), 0) << name;
        ExpectClean(run, name);
    }
}

// ---------------------------------------------------------------------------
// The window moved between the press and its release.

TEST(StalePictures, ReleaseGoesToTheGamePointOfThePress) {
    struct Case {
        const char* name;
        Point by;
        // The game point of the press is still on view after the move, and
        // the click counts there.
        bool counts;
    };
    const Case cases[] = {
        {"moved a few pixels", {7, 3}, true},
        {"moved by a cell", {-41, 0}, true},
        {"moved below the screen", {0, 1100}, false},
        {"moved past the screen's right edge", {2000, 0}, false},
    };
    for (const Case& c : cases) {
        for (const int cards : {3, 6}) {
            const std::string name = std::string(c.name) + ", " + std::to_string(cards) + " cards";
            FaultRun run(cards, 100 + static_cast<std::uint32_t>(cards));
            run.Play(kWarmUpSteps);
            const Rect home = run.Desktop().WindowRect(run.Game());
            int pressesMade = 0;
            int counted = 0;
            for (int step = 0; step < 150 && pressesMade < 4; ++step) {
                const Rect before = run.Desktop().WindowRect(run.Game());
                const Rect after{before.left + c.by.x, before.top + c.by.y, before.right + c.by.x,
                                 before.bottom + c.by.y};
                // Only within this step.
                auto armed = std::make_shared<bool>(true);
                run.Desktop().AfterNextProgramPress([&run, after, armed] {
                    if (*armed) run.Desktop().MoveWindow(run.Game(), after);
                });
                run.Desktop().ClearEvents();
                const int clicks = run.Clicks();
                run.Step();
                *armed = false;
                const auto events = ProgramButtonEvents(run.Desktop());
                if (events.size() == 2 && events[0].down && !events[1].down) {
                    ++pressesMade;
                    const Point pressed{events[0].cursor.x - before.left,
                                        events[0].cursor.y - before.top};
                    const Point released{events[1].cursor.x - after.left,
                                         events[1].cursor.y - after.top};
                    if (c.counts) {
                        EXPECT_EQ(released, pressed) << name << " at step " << step;
                    } else {
                        EXPECT_NE(released, pressed) << name << " at step " << step;
                        EXPECT_EQ(run.Clicks(), clicks) << name << " at step " << step;
                    }
                    counted += run.Clicks() - clicks;
                }
                run.Desktop().MoveWindow(run.Game(), home);
                run.Play(3);
            }
            EXPECT_EQ(pressesMade, 4) << name;
            if (c.counts) {
                EXPECT_EQ(counted, pressesMade) << name;
            }
            ExpectClean(run, name);
        }
    }
}

}  // namespace
}  // namespace dw::integration
