// The state the practice table keeps for a scripted user outside the
// process: what to click next, in desktop pixels, and whether a card is
// complete.
#include "practice/table_state.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dw::practice {
namespace {

TableView OneCardBoard() {
    TableView view;
    view.screen = Screen::Board;
    view.cardCount = 1;
    view.pattern = RoundPattern::AnyRow;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            view.cards[1].numbers[CellIndex(column, row)] =
                column == 2 && row == 2 ? 0 : column * 15 + row + 1;
    view.cards[1].daubed = CellBit(2, 2);
    return view;
}

bool Has(const std::string& state, const std::string& line) {
    return state.find(line + "\n") != std::string::npos;
}

std::string At(Point game, Point p) {
    return std::to_string(game.x + p.x) + "," + std::to_string(game.y + p.y);
}

TEST(TableState, NamesTheNextClickOnTheDesktopAndACompleteCard) {
    const Point game{24, 53};
    TableView view = OneCardBoard();
    EXPECT_TRUE(Has(DescribeTableState(view, game), "move=none"));

    // Number 34 (column N, row 3) is called: its cell is the click.
    view.lit[34] = LitStyle::Red;
    std::string state = DescribeTableState(view, game);
    EXPECT_TRUE(Has(state, "move=" + At(game, SamplePoint(1, 1, 2, 3)))) << state;
    EXPECT_TRUE(Has(state, "complete=0")) << state;

    // Row 0 daubed whole: the card is complete, Bingo! is the click.
    for (int column = 0; column < kColumns; ++column) {
        view.lit[view.cards[1].numbers[CellIndex(column, 0)]] = LitStyle::DarkBlue;
        view.cards[1].daubed |= CellBit(column, 0);
    }
    view.lit[34] = LitStyle::Unlit;
    state = DescribeTableState(view, game);
    EXPECT_TRUE(Has(state, "complete=1")) << state;
    EXPECT_TRUE(Has(state, "move=" + At(game, BingoButtonCentre(1)))) << state;

    view.screen = Screen::EndOfRound;
    view.roundTokens = 125;
    state = DescribeTableState(view, game);
    EXPECT_TRUE(Has(state, "screen=end-of-round")) << state;
    EXPECT_TRUE(Has(state, "tokens=125")) << state;
    EXPECT_TRUE(Has(state, "complete=0")) << state;
}

TEST(TableState, IsWrittenWhole) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("table-state-" + std::to_string(::getpid()));
    ASSERT_TRUE(WriteWhole(file, "screen=board\n"));
    ASSERT_TRUE(WriteWhole(file, "screen=lobby\n"));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "screen=lobby\n");
    EXPECT_FALSE(WriteWhole(file / "no-such-folder" / "state", "x"));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace dw::practice
