/*
 * Turns a folder of numbered BMP files into a map from id to picture and keeps one such map for
 * the whole program. LoadUserPack drives it: Read filters the folder by file name and known id,
 * CheckUserBitmap decodes each remaining file and tests its depth and size, and the result
 * replaces the installed pack. AllowedTemplateSize sets both the size test and the limit on how
 * many bytes are read.
 */
#include "vision/user_template_pack.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "platform/regular_file.h"
#include "resources/bitmap_resources.h"
#include "vision/byte_order.h"
#include "vision/cx_image_bmp.h"
#include "vision/ext_bitmap.h"

namespace dw {
namespace {

constexpr std::size_t kBitCountOffset = 14 + 14;  // file header, then the info header's field
constexpr int kTemplateBits = 24;
// Room for the headers of any BMP version, colour masks and a colour table a
// 24-bit file may still carry, before the pixel rows.
constexpr std::uintmax_t kBmpHeaderRoom = 14 + 124 + 12 + 256 * 4;

// The most bytes a 24-bit BMP of at most `most` pixels needs: rows padded
// to whole 4-byte words.
std::uintmax_t LargestTemplateFile(Size most) {
    // A width of 5 takes 15 bytes and is padded to 16; a width of 8 takes 24 and needs no padding.
    const std::uintmax_t row = (std::uintmax_t(most.width) * 3 + 3) / 4 * 4;
    return kBmpHeaderRoom + row * std::uintmax_t(most.height);
}

// The number a file name gives, or nothing for a name that is not <id>.bmp.
std::optional<int> IdOfFileName(const std::filesystem::path& file) {
    // The comparison is case-sensitive, so 1900.BMP is ignored.
    if (file.extension() != ".bmp") return std::nullopt;
    const std::string stem = file.stem().string();
    int id = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // from_chars reports a number too large for int and stops at the first character that is no
    // digit, so 12a fails on the end test. Refusing a leading zero keeps 01900.bmp from competing
    // with 1900.bmp for one id.
    if (error != std::errc{} || end != stem.data() + stem.size() || stem.empty() ||
        (stem.size() > 1 && stem[0] == '0'))
        return std::nullopt;
    return id;
}

std::string SizeText(Size size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

UserTemplatePack& Installed() {
    // Built on first use as an empty pack, so lookups before any install find nothing.
    static UserTemplatePack pack;
    return pack;
}

}  // namespace

std::optional<TemplateSizeRange> AllowedTemplateSize(int id) {
    // Tested before the ranges, so an id inside one of them that has no bitmap resource still gets
    // no size.
    if (FindBitmapResource(id).empty()) return std::nullopt;
    if (id >= 1900 && id <= 1909) return TemplateSizeRange{{5, 12}, {8, 13}};
    if (id >= 2000 && id <= 2075) return TemplateSizeRange{{5, 5}, {15, 9}};
    if (id >= 3000 && id <= 3075) return TemplateSizeRange{{8, 6}, {18, 10}};
    if (id >= 4201 && id <= 4275) return TemplateSizeRange{{12, 9}, {12, 9}};
    if ((id >= 4301 && id <= 4375) || (id >= 4401 && id <= 4475))
        return TemplateSizeRange{{11, 9}, {12, 9}};
    // Equal bounds turn Holds into an exact size test.
    const Size compiled = LoadCompiledImage(id).GetSize();
    return TemplateSizeRange{compiled, compiled};
}

std::string CheckUserBitmap(int id, const std::filesystem::path& file, PixelImage& image) {
    const std::optional<TemplateSizeRange> allowed = AllowedTemplateSize(id);
    if (!allowed) return "the program has no bitmap " + std::to_string(id);
    // A folder, FIFO or device under a template's name is never read.
    const RegularFileContents read = ReadRegularFile(file, LargestTemplateFile(allowed->most));
    if (!read.problem.empty()) return read.problem;
    const std::vector<std::uint8_t>& bytes = read.bytes;
    CxImageBMP decoder;
    // The length test comes first because the depth field is read straight from the raw bytes: it
    // sits at offsets 28 and 29, so 30 bytes are needed.
    if (bytes.size() < kBitCountOffset + 2 || !decoder.Decode(bytes))
        return "it is not a BMP file Daubwise can read";
    const int bits = LoadLE16(bytes.data() + kBitCountOffset);
    if (bits != kTemplateBits)
        return "it has " + std::to_string(bits) + " bits per pixel, not " +
               std::to_string(kTemplateBits);
    PixelImage picture = decoder.ToPlatformBitmap();
    if (!allowed->Holds(picture.GetSize())) {
        const std::string wanted =
            allowed->least == allowed->most
                ? SizeText(allowed->least)
                : SizeText(allowed->least) + " to " + SizeText(allowed->most);
        return "it is " + SizeText(picture.GetSize()) + " pixels, not " + wanted;
    }
    // Assigned only after every test has passed, so a refused file leaves the caller's picture as
    // it was.
    image = std::move(picture);
    return {};
}

UserTemplatePack UserTemplatePack::Read(const std::filesystem::path& folder,
                                        const SkipReport& skipped) {
    UserTemplatePack pack;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.push_back(entry.path());
    // Directory order is unspecified; sorting by path gives the skip reports a repeatable order.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::optional<int> id = IdOfFileName(file.filename());
        // Ids without a bitmap are dropped quietly here; CheckUserBitmap would return a problem
        // for them.
        if (!id || !AllowedTemplateSize(*id)) continue;
        PixelImage image;
        const std::string problem = CheckUserBitmap(*id, file, image);
        if (problem.empty()) {
            pack.images_[*id] = std::move(image);
        } else {
            skipped(file, problem);
        }
    }
    return pack;
}

// The pointer leads into the pack's own map, so installing another pack over this one ends its
// life.
const PixelImage* UserTemplatePack::Find(int id) const {
    const auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

std::vector<int> UserTemplatePack::Ids() const {
    std::vector<int> ids;
    for (const auto& [id, image] : images_) ids.push_back(id);
    return ids;
}

void InstallUserPack(UserTemplatePack pack) {
    Installed() = std::move(pack);
}

const UserTemplatePack& InstalledUserPack() {
    return Installed();
}

std::vector<int> LoadUserPack(const std::filesystem::path& settingsFolder, DebugLog& log) {
    InstallUserPack(UserTemplatePack::Read(
        settingsFolder / kUserPackFolderName,
        [&log](const std::filesystem::path& file, const std::string& why) {
            log.WriteDebugLog("template pack: skipped %s: %s", file.string().c_str(), why.c_str());
        }));
    return InstalledUserPack().Ids();
}

}  // namespace dw
