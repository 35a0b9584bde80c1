#include "app/game_teaching.h"

#include <utility>

#include "engine/game_coordinates.h"
#include "teach/template_cutter.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"

namespace dw {
namespace {

// Lines of what was learned the panel keeps.
constexpr std::size_t kLearnedLines = 6;
// Until the game area is found, a larger part of the screen is searched,
// once in this many looks.
constexpr int kSearchEveryLooks = 10;
// How far from the click the logo's centre may lie.
constexpr int kLogoReach = 40;

constexpr const char* kClickLogo =
    "Click on the game's logo, then play as usual. (Or just play: the board is found by itself.)";
constexpr const char* kPlayToFind =
    "Play a round: the game area is found by the board's marks near your click.";
constexpr const char* kPlayOn = "Play as usual; Daubwise learns the game's look as you play.";
constexpr const char* kAnswer = "Answer the question beside the picture.";

Rect OnScreen(const Rect& rect, Size screen) {
    return Intersect(rect, {0, 0, screen.width, screen.height});
}

}  // namespace

GameTeaching::GameTeaching(Platform& platform, TeachView& view, std::filesystem::path packFolder,
                           Rect ownWindow)
    : platform_(platform), view_(view), learner_(std::move(packFolder)), ownWindow_(ownWindow) {}

void GameTeaching::Start() {
    Show();
}

void GameTeaching::OnLook() {
    if (!learner_.Origin()) TakeLogoClick();
    const Size screen = platform_.GetScreen().ScreenSize();
    Rect rect;
    if (const std::optional<Point> origin = learner_.Origin()) {
        rect = {origin->x, origin->y, origin->x + kGameAreaSize.width,
                origin->y + kGameAreaSize.height};
    } else {
        if (looks_++ % kSearchEveryLooks != 0) return;
        rect = SearchRegion();
    }
    rect = OnScreen(rect, screen);
    if (rect.IsEmpty()) return;
    const bool hadOrigin = learner_.Origin().has_value();
    TakeLines(learner_.Look(platform_.GetScreen().Capture(rect), {rect.left, rect.top}));
    if (!hadOrigin && learner_.Origin()) Show();
    if (!questionShown_ && AskPendingQuestion()) Show();
}

bool GameTeaching::OnAnswer(const std::string& text) {
    std::vector<std::string> learned;
    const bool fits = learner_.Answer(text, learned);
    questionShown_ = false;
    TakeLines(learned);
    if (!fits) TakeLines({"\"" + text + "\" does not fit the picture"});
    // Asked again when it did not fit.
    AskPendingQuestion();
    Show();
    return fits;
}

bool GameTeaching::AskPendingQuestion() {
    if (!learner_.Question()) return false;
    questionShown_ = true;
    view_.AskTeachQuestion(learner_.Question()->text, learner_.Question()->picture);
    return true;
}

// A press of the left button outside the window, seen between looks: the
// user's click on the logo.
void GameTeaching::TakeLogoClick() {
    Input& input = platform_.GetInput();
    const bool down =
        input.IsButtonDown(input.ButtonsSwapped() ? MouseButton::Right : MouseButton::Left);
    const bool pressed = down && !buttonWasDown_;
    buttonWasDown_ = down;
    if (!pressed) return;
    const Point at = input.CursorPosition();
    if (ownWindow_.Contains(at)) return;
    logoClick_ = at;
    looks_ = 0;
    // The logo the program knows, near the click, tells the area at once.
    const Rect near = OnScreen({at.x - kLogoReach - 30, at.y - kLogoReach - 30,
                                at.x + kLogoReach + 30, at.y + kLogoReach + 30},
                               platform_.GetScreen().ScreenSize());
    if (!near.IsEmpty()) {
        const PixelImage patch = platform_.GetScreen().Capture(near);
        if (const std::optional<Point> origin =
                teach::FindGameOrigin(patch, {LoadTemplateImage(kAnchorTemplateA)})) {
            learner_.SetOrigin({near.left + origin->x, near.top + origin->y});
            TakeLines({"found the game area by its logo"});
        }
    }
    Show();
}

// Around the click, the whole game area wherever on it the logo lies; the
// whole screen before a click.
Rect GameTeaching::SearchRegion() const {
    const Size screen = platform_.GetScreen().ScreenSize();
    if (!logoClick_) return {0, 0, screen.width, screen.height};
    const Point corner{logoClick_->x + kGameAreaFromAnchor.x,
                       logoClick_->y + kGameAreaFromAnchor.y};
    return {corner.x - kLogoReach, corner.y - kLogoReach,
            corner.x + kGameAreaSize.width + kLogoReach,
            corner.y + kGameAreaSize.height + kLogoReach};
}

void GameTeaching::TakeLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    for (const std::string& line : lines) learned_.push_back(line);
    while (learned_.size() > kLearnedLines) learned_.pop_front();
    Show();
}

void GameTeaching::Show() {
    TeachProgress progress;
    if (learner_.Question())
        progress.instruction = kAnswer;
    else if (learner_.Origin())
        progress.instruction = kPlayOn;
    else if (logoClick_)
        progress.instruction = kPlayToFind;
    else
        progress.instruction = kClickLogo;
    progress.learned.assign(learned_.begin(), learned_.end());
    progress.missing = learner_.Missing();
    progress.picturesLearned = learner_.PicturesWritten();
    view_.ShowTeaching(progress);
}

}  // namespace dw
