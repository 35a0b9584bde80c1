/*
 * Turns a table view into key=value lines of text, and writes a given text to a file by way of a
 * second one. The view's points are relative to the game picture, so each is moved by the
 * picture's place on the screen before it is written.
 */
#include "practice/table_state.h"

#include <fstream>
#include <system_error>

#include "practice/pattern_rules.h"
#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

std::string PointText(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

bool AnyCardComplete(const TableView& v) {
    for (int slot = 0; slot < kMaxCards; ++slot)
        if (SlotInPlay(v.cardCount, slot) &&
            PatternComplete(v.pattern, v.cards[slot].daubed, v.highlighted))
            return true;
    return false;
}

}  // namespace

std::string DescribeTableState(const TableView& view, Point gameOnScreen) {
    const auto onScreen = [gameOnScreen](Point p) {
        return Point{gameOnScreen.x + p.x, gameOnScreen.y + p.y};
    };
    std::string text;
    text += "screen=" + std::string(ScreenName(view.screen)) + "\n";
    text += "game=" + PointText(gameOnScreen) + "\n";
    // The logo's centre, as in PaintLogo: with the game at (100, 200) it is 156,237.
    text += "logo=" + PointText(onScreen({kLogoPatch.x + 5, kLogoPatch.y + 5})) + "\n";
    const std::optional<Point> move = NextMove(view);
    text += "move=" + (move ? PointText(onScreen(*move)) : std::string("none")) + "\n";
    text += "bingo=" + PointText(onScreen(BingoButtonCentre(view.cardCount))) + "\n";
    text +=
        "complete=" + std::to_string(view.screen == Screen::Board && AnyCardComplete(view)) + "\n";
    text += "balls=" + std::to_string(view.ballsCalled) + "\n";
    text += "tokens=" + std::to_string(view.roundTokens) + "\n";
    return text;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return !error;
}

}  // namespace dw::practice
