// The engine on the practice table: the scenes the end-to-end tests build.
#pragma once

#include <memory>
#include <vector>

#include "engine/razurer_idoru_board.h"
#include "platform/virtual/input_event.h"
#include "practice/table_view.h"
#include "tools/daubwise-cli/practice_desktop.h"

namespace dw::integration {

practice::TableOptions TableOf(int cardCount, std::uint32_t seed = 1);

// Moves the virtual time on until the table shows its board with at least
// `balls` numbers called.
void AdvanceToBoard(cli::PracticeDesktop& session, int balls);

// Reads until the game is located (Locate searches one part of the window
// per call); true when the last read showed the board.
bool LocateAndRead(CRazurerIdoruBoard& board);

// One screen of the game, held still, in a browser window.
class StillGame : public WindowContent {
public:
    explicit StillGame(practice::TableView view) : view_(std::move(view)) {}
    void Paint(PixelImage& canvas) override;

private:
    practice::TableView view_;
};

WindowId AddStillGame(VirtualDesktop& desktop, const practice::TableView& view, const Rect& rect,
                      const char* className);

// The screen rectangle the game picture occupies in a practice window.
Rect GameRectOf(const WindowSystem& windows, WindowId window);

std::vector<InputEvent> ProgramButtonEvents(const VirtualDesktop& desktop);

}  // namespace dw::integration
