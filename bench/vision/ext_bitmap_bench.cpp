// MatchesAt the way the board reading uses it: every cell of a full board
// compared with the number templates in order until one matches.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "vision/ext_bitmap.h"

namespace dw {
namespace {

constexpr int kTemplates = 76;  // the numbers 0 to 75
constexpr int kCards = 3;
constexpr int kCells = kCards * 25;
constexpr Colour kWhite = 0xFFFFFF;

struct Board {
    CExtBitmap frame;
    std::vector<CExtBitmap> templates;
    std::vector<Point> cells;
};

// Templates of 15 x 9 dark strokes on white (the key), a 535 x 489 frame
// with a number drawn into every cell of three cards.
const Board& MakeBoard() {
    static const Board board = [] {
        Board b;
        std::mt19937 random(2001);
        std::vector<PixelImage> pictures;
        for (int n = 0; n < kTemplates; ++n) {
            PixelImage picture(15, 9, PixelImage::FromColour(kWhite));
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 15; ++x) {
                    if (random() % 3 == 0) picture.SetColour(x, y, MakeColour(20, 20, 20 + n));
                }
            }
            pictures.push_back(picture);
            b.templates.emplace_back().Assign(picture);
        }
        PixelImage frame(535, 489, PixelImage::FromColour(kWhite));
        for (int card = 0; card < kCards; ++card) {
            for (int cell = 0; cell < 25; ++cell) {
                const Point at{20 + card * 170 + (cell % 5) * 32, 120 + (cell / 5) * 30};
                const PixelImage& number = pictures[1 + (card * 25 + cell) % 75];
                for (int y = 0; y < number.Height(); ++y) {
                    for (int x = 0; x < number.Width(); ++x) {
                        frame.At(at.x + x, at.y + y) = number.At(x, y);
                    }
                }
                b.cells.push_back(at);
            }
        }
        b.frame.Assign(frame);
        return b;
    }();
    return board;
}

void BM_MatchesAtFullBoard(benchmark::State& state) {
    const Board& board = MakeBoard();
    for (auto _ : state) {
        int read = 0;
        for (const Point cell : board.cells) {
            for (const CExtBitmap& number : board.templates) {
                if (number.MatchesAt(board.frame, cell.x, cell.y, kWhite, 40.0)) {
                    ++read;
                    break;
                }
            }
        }
        if (read != kCells) state.SkipWithError("a cell was not read");
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_MatchesAtFullBoard);

// One complete comparison: the cost of a hit, where no pixel stops it early.
void BM_MatchesAtHit(benchmark::State& state) {
    const Board& board = MakeBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.templates[1].MatchesAt(board.frame, board.cells[0].x,
                                                              board.cells[0].y, kWhite, 40.0));
    }
}
BENCHMARK(BM_MatchesAtHit);

}  // namespace
}  // namespace dw
