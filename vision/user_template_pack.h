// The user's template pack: pictures of the game cut from the user's own
// screenshots (bitmaps/<id>.bmp in the settings folder), used in place of the
// compiled-in bitmaps of the same ids. It lets Daubwise recognise a game that
// looks different from the one its compiled-in templates were cut from,
// without a rebuild.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_image.h"
#include "vision/debug_log.h"

namespace dw {

// The folder of the pack below the settings folder.
inline constexpr const char* kUserPackFolderName = "bitmaps";

// The smallest and the largest size a template of an id may have.
struct TemplateSizeRange {
    Size least;
    Size most;
    bool Holds(Size size) const {
        return size.width >= least.width && size.height >= least.height &&
               size.width <= most.width && size.height <= most.height;
    }
};

// The sizes the program accepts for a bitmap of this id: a range for the
// digit and number sets, whose glyphs vary in width from game to game, the
// compiled-in size for every other id. Nothing for an id the program does
// not have.
std::optional<TemplateSizeRange> AllowedTemplateSize(int id);

class UserTemplatePack {
public:
    // Told of every file skipped and why.
    using SkipReport =
        std::function<void(const std::filesystem::path& file, const std::string& why)>;

    // Reads every <id>.bmp of `folder`. A file of an id the program has but
    // of the wrong size or depth (24 bits), or unreadable, is skipped and
    // reported; files of other names and ids are ignored. A missing folder
    // is an empty pack.
    static UserTemplatePack Read(const std::filesystem::path& folder, const SkipReport& skipped);

    // The picture of an id; null when the pack lacks it.
    const PixelImage* Find(int id) const;

    // The ids the pack holds, ascending.
    std::vector<int> Ids() const;

private:
    std::map<int, PixelImage> images_;
};

// Why a BMP file cannot stand in for the bitmap of `id`; empty when it can,
// and then `image` holds its picture.
std::string CheckUserBitmap(int id, const std::filesystem::path& file, PixelImage& image);

// The pack in use, for the whole program. Install it at start, before any
// board or locator loads its templates; they keep what they loaded.
void InstallUserPack(UserTemplatePack pack);
const UserTemplatePack& InstalledUserPack();

// What daubwise-cli and the desktop application call at start: reads the
// pack under `settingsFolder`, logs each skipped file in one line of `log`,
// installs the pack and returns the ids it took.
std::vector<int> LoadUserPack(const std::filesystem::path& settingsFolder, DebugLog& log);

}  // namespace dw
