// Teaching the game from the window: the learner (teach/game_learner.h)
// watching the real desktop while the user plays. The user shows where
// the game is with one click on its logo, taken from the platform's
// pointer between looks; the learner then finds the game area near it by
// the board screen's fixed marks (or at once, when the logo is the one the
// program knows).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "app/teach_view.h"
#include "platform/platform.h"
#include "teach/game_learner.h"

namespace dw {

class GameTeaching {
public:
    // How often the screen is looked at while teaching.
    static constexpr std::uint32_t kLookIntervalMs = 100;

    // Learns into `packFolder`. `ownWindow`: the window's place, where a
    // click is taken for the menu's, not the logo's.
    GameTeaching(Platform& platform, TeachView& view, std::filesystem::path packFolder,
                 Rect ownWindow);

    // Opens the panel with the first instruction.
    void Start();
    // One look: the logo click, then the screen.
    void OnLook();
    // The user's answer to the open question; false when it does not fit
    // (the question is asked again).
    bool OnAnswer(const std::string& text);

    bool Complete() const { return learner_.Complete(); }
    int PicturesLearned() const { return learner_.PicturesWritten(); }
    std::optional<Point> Origin() const { return learner_.Origin(); }

private:
    void TakeLogoClick();
    // Shows the learner's question, if it has one; true when it did.
    bool AskPendingQuestion();
    void TakeLines(const std::vector<std::string>& lines);
    void Show();
    Rect SearchRegion() const;

    Platform& platform_;
    TeachView& view_;
    teach::GameLearner learner_;
    Rect ownWindow_;
    // Where the user clicked on the logo.
    std::optional<Point> logoClick_;
    bool buttonWasDown_ = false;
    bool questionShown_ = false;
    int looks_ = 0;
    std::deque<std::string> learned_;
};

}  // namespace dw
