/*
 * Turns the settings file's room list into menu entries and a lookup from command id to address,
 * and separately tests whether an address is fit to open; reading the list does not run that test.
 */
#include "app/rooms.h"

#include <algorithm>
#include <cctype>

#include "settings/settings_keys.h"

namespace dw {

RoomsMenu ReadRoomsMenu(const CConfig& config) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    config.ReadSection(kRoomsSection, names, values);
    RoomsMenu menu;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The id follows the position, so the third line gets kFirstRoomCommand + 2 and equal
        // captions still get separate ids.
        const unsigned command = kFirstRoomCommand + static_cast<unsigned>(i);
        menu.entries.push_back({command, names[i]});
        menu.urls[command] = values[i];
    }
    return menu;
}

bool IsWebAddress(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return false;
    // Blanks and control characters have no place in an address; a shell
    // or a browser might split or reinterpret it.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace dw
