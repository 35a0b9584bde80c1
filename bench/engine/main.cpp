/*
 * Hands the shared runner the engine's figures, each pairing two benchmarks by name with the ratio
 * to stay within.
 */
#include "bench/ratios/ratio_report.h"

int main(int argc, char** argv) {
    // The names must match the printed ones exactly, "/manual_time" included; a figure whose name
    // is not found is left out without a message.
    return dw::bench::RunAndPrintRatios(
        argc, argv,
        {
            {"RefreshBoard, six cards, practice table painting / memcpy of the game area",
             "BM_RefreshBoardSixCards", "BM_MemcpyGameArea", 10},
            {"RefreshBoard, six cards, the engine alone (still picture) / memcpy",
             "BM_RefreshBoardSixCardsStill", "BM_MemcpyGameArea", 5},
            {"Locate, quarter of a 1920 x 1080 window / OpenCV matchTemplate + minMaxLoc",
             "LocatePhase/Quarter/manual_time", "OpenCvPhase/Quarter", 0.05},
            {"Locate, seam band of a 1920 x 1080 window / OpenCV matchTemplate + minMaxLoc",
             "LocatePhase/VerticalSeamBand/manual_time", "OpenCvPhase/VerticalSeamBand", 0.1},
        });
}
