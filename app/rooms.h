// The Rooms menu: game rooms listed in the settings file, one
// "caption=address" line each, opened in the browser when chosen.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_view.h"
#include "settings/config_file.h"

namespace dw {

struct RoomsMenu {
    std::vector<RoomMenuEntry> entries;
    // Command id to address, for every entry.
    std::map<unsigned, std::string> urls;
};

// The entries of the rooms section in file order, numbered from
// kFirstRoomCommand.
RoomsMenu ReadRoomsMenu(const CConfig& config);

// True for an absolute http or https address with a host: the only kind the
// program hands to the desktop to open. The settings file is the user's to
// edit, and the desktop would run a program or open a file just as readily.
bool IsWebAddress(std::string_view url);

}  // namespace dw
