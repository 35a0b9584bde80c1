// Which screen of the game the last read recognised, for diagnostics (the
// headless runner prints it) and for the tests.
#pragma once

#include <string_view>

namespace dw {

enum class ScreenKind {
    None,  // nothing read yet, or the read did not get as far as a frame
    Board,
    ResumeDialog,
    OkDialog,
    Loading,  // the game getting ready between boards
    EndOfRound,
    EndOfGame,
    Interlude,
    Unknown,
};

constexpr std::string_view ScreenKindName(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::None:
            return "none";
        case ScreenKind::Board:
            return "board";
        case ScreenKind::ResumeDialog:
            return "resume-dialog";
        case ScreenKind::OkDialog:
            return "ok-dialog";
        case ScreenKind::Loading:
            return "loading";
        case ScreenKind::EndOfRound:
            return "end-of-round";
        case ScreenKind::EndOfGame:
            return "end-of-game";
        case ScreenKind::Interlude:
            return "interlude";
        case ScreenKind::Unknown:
            return "unknown";
    }
    return "none";
}

}  // namespace dw
