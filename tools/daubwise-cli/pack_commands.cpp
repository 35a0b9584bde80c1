/*
 * Fills and inspects the folder of template pictures that goes with the compiled-in ones. RunCut
 * finds the game area in each screenshot, cuts the templates its screen kind gives and saves those
 * the pack does not have yet, one BMP file for each id. Report compares the folder with the
 * compiled-in pictures, and RunPackStatus lists what the pack's reader takes and skips.
 * LoadUserPackForRun loads the pack for the runs that watch the game.
 */
#include "tools/daubwise-cli/pack_commands.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/user_pack_start.h"
#include "platform/regular_file.h"
#include "settings/app_paths.h"
#include "teach/shot_labels.h"
#include "teach/template_cutter.h"
#include "tools/daubwise-cli/screenshot_file.h"
#include "tools/write_bitmap.h"
#include "vision/debug_log.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"
#include "vision/user_template_pack.h"

namespace dw::cli {

using teach::CutResult;
using teach::CutShot;
using teach::CutTemplate;
using teach::FindGameOrigin;
using teach::GameAreaOf;
using teach::IdsOfKind;
using teach::kAllShotKinds;
using teach::NeedsLabel;
using teach::ParseShotLabels;
using teach::ShotKind;
using teach::ShotKindName;
using teach::ShotKindOfName;
using teach::ShotLabels;

namespace {

// Far more than the labels of any set of shots take.
constexpr std::uintmax_t kLargestLabelsFile = 1 << 20;

// --pack wins over the settings folder. An empty path is handed back as it is, because appending
// the pack's name to it would give a folder relative to the current directory; RunCut tests for
// it.
std::filesystem::path PackFolderOf(const Options& options) {
    if (!options.packFolder.empty()) return options.packFolder;
    const std::filesystem::path settings = SettingsFolderOf(options);
    return settings.empty() ? settings : settings / kUserPackFolderName;
}

// The id is the whole file name: id 3000 is 3000.bmp.
std::filesystem::path PackFile(const std::filesystem::path& folder, int id) {
    return folder / (std::to_string(id) + ".bmp");
}

// "3000-3075 4201" for a list of ascending ids.
std::string IdRanges(const std::vector<int>& ids) {
    std::string text;
    // Each round writes one run. For 5 6 7 9, j moves from the 5 to the 7 and "5-7" is written,
    // then i starts again at the 9, which stands alone. Only a next id exactly one higher extends
    // a run, so unsorted ids would fall apart into many pieces.
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
        if (!text.empty()) text += ' ';
        text += std::to_string(ids[i]);
        if (j > i) text += '-' + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

// The pack's usable picture of an id; empty when it has none.
PixelImage PackPicture(const std::filesystem::path& folder, int id) {
    PixelImage image;
    std::error_code error;
    if (!std::filesystem::exists(PackFile(folder, id), error)) return {};
    // CheckUserBitmap answers with what is wrong, so an empty string means the picture can be
    // used. A file with a problem looks to the callers just like one that is not there.
    return CheckUserBitmap(id, PackFile(folder, id), image).empty() ? image : PixelImage{};
}

// The anchors by which a shot's game area is found: the pack's own, then
// the compiled-in one.
std::vector<PixelImage> Anchors(const std::filesystem::path& folder) {
    // The first entry is empty when the pack has no usable anchor picture; it is passed on all the
    // same.
    return {PackPicture(folder, kAnchorTemplateA), LoadCompiledImage(kAnchorTemplateA)};
}

// Lists what sets the user's look apart: the ids whose pack picture differs
// from the compiled-in one, and the ids no shot has given yet, which cannot
// be checked, grouped by the screens that give them. Ids the look shares
// with the compiled-in pictures are left out: they need nothing.
void Report(const std::filesystem::path& folder, std::ostream& out) {
    // Holds only the ids without a usable picture, each with all the kinds that give it. differing
    // is a set because an id that several kinds give comes up once for each of them.
    std::map<int, std::vector<ShotKind>> kindsOfId;
    std::set<int> differing;
    for (const ShotKind kind : kAllShotKinds)
        for (const int id : IdsOfKind(kind)) {
            const PixelImage picture = PackPicture(folder, id);
            if (picture.IsEmpty())
                kindsOfId[id].push_back(kind);
            else if (!(picture == LoadCompiledImage(id)))
                differing.insert(id);
        }
    if (!differing.empty())
        out << "differing from the compiled-in pictures: "
            << IdRanges({differing.begin(), differing.end()}) << '\n';
    // The key joins the full list of kinds with the need for a label, so ids share a line only
    // when the same screens give them on the same terms. kindsOfId is walked in ascending order,
    // which gives IdRanges the sorted ids it needs.
    std::map<std::pair<std::vector<ShotKind>, bool>, std::vector<int>> groups;
    for (const auto& [id, kinds] : kindsOfId) groups[{kinds, NeedsLabel(id)}].push_back(id);
    if (groups.empty()) {
        out << "the pack holds every template the screens give\n";
        return;
    }
    for (const auto& [key, ids] : groups) {
        out << "missing " << IdRanges(ids) << ": from";
        for (const ShotKind kind : key.first) out << ' ' << ShotKindName(kind);
        if (key.second) out << " (with labels)";
        out << '\n';
    }
}

}  // namespace

// --settings-folder goes before the program's usual folder. The result can be empty; PackFolderOf
// and RunLearn test for that before they build a path from it.
std::filesystem::path SettingsFolderOf(const Options& options) {
    if (!options.settingsFolder.empty()) return options.settingsFolder;
    return SettingsFolder();
}

// Goes by the settings folder alone, since --pack is an option of cut and learn only.
void LoadUserPackForRun(const Options& options) {
    LoadUserPackAtStart(SettingsFolderOf(options));
}

// Returns 2 for a request that cannot be started, before a shot is read, and 1 when a shot had a
// problem or a picture differed from the pack's. A bad shot does not stop those after it.
int RunCut(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder = PackFolderOf(options);
    if (folder.empty()) {
        err << "no settings folder: set HOME (or XDG_CONFIG_HOME), or give --pack-folder\n";
        return 2;
    }
    int status = 0;
    ShotLabels labels;
    if (!options.labelsFile.empty()) {
        // Read only when it is an ordinary file: a folder would end the
        // reading with an exception, a FIFO would keep it waiting.
        const RegularFileContents read = ReadRegularFile(options.labelsFile, kLargestLabelsFile);
        std::istringstream in(std::string(read.bytes.begin(), read.bytes.end()));
        // The problem of the reading is put into error first, so the parser runs only on a file
        // that was read well, and either failure ends in the one message below.
        std::string error = read.problem;
        const auto parsed = error.empty() ? ParseShotLabels(in, error) : std::nullopt;
        if (!parsed) {
            err << options.labelsFile << ": " << error << '\n';
            return 2;
        }
        labels = *parsed;
    }
    // An unknown kind matters only when there are shots, because the kind is used nowhere but in
    // their loop, which can therefore rely on it being set.
    const auto kind = ShotKindOfName(options.screenKind);
    if (!options.shots.empty() && !kind) {
        err << "unknown screen kind '" << options.screenKind << "'\n";
        return 2;
    }
    int differing = 0;
    for (const std::string& shotFile : options.shots) {
        std::string error;
        const PixelImage shot = ReadScreenshot(shotFile, error);
        if (shot.IsEmpty()) {
            err << shotFile << ": " << error << '\n';
            status = 1;
            continue;
        }
        // A corner from --origin holds for every shot; without it each shot is searched on its
        // own. The anchors are read anew each time, so an anchor saved from one shot can help to
        // find the game in the next.
        const std::optional<Point> origin =
            options.origin ? options.origin : FindGameOrigin(shot, Anchors(folder));
        if (!origin) {
            err << shotFile << ": no known logo in the shot; give the game area's corner with "
                << "--origin X,Y\n";
            status = 1;
            continue;
        }
        const CutResult cut = CutShot(GameAreaOf(shot, *origin), *kind, labels);
        // Notes set the exit code but do not keep the templates that were cut from being saved.
        for (const std::string& note : cut.notes) err << shotFile << ": " << note << '\n';
        if (!cut.notes.empty()) status = 1;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        // One line per shot; the files themselves only when asked for.
        int kept = 0, differingHere = 0;
        std::vector<std::filesystem::path> written;
        for (const CutTemplate& t : cut.templates) {
            const std::filesystem::path file = PackFile(folder, t.id);
            if (std::filesystem::exists(file, ignored)) {
                // A file in the pack that cannot be used compares as an empty picture, so it
                // counts as differing from a template with content and is kept as well.
                if (PackPicture(folder, t.id) == t.image) {
                    ++kept;
                } else {
                    ++differingHere;
                    err << shotFile << ": " << file.string()
                        << " holds a different picture; kept it (remove it to take this shot's)\n";
                }
                continue;
            }
            // A template that could not be saved is in none of the three counts of the summary
            // line; it shows in the exit code.
            if (!dw::tools::SaveBitmap(t.image, file)) {
                status = 1;
                continue;
            }
            written.push_back(file);
        }
        out << shotFile << ": " << written.size() << " templates added, " << kept
            << " already in the pack, " << differingHere << " differing from the pack's\n";
        if (options.verbose)
            for (const std::filesystem::path& file : written) out << "  " << file.string() << '\n';
        differing += differingHere;
    }
    if (differing > 0) status = 1;
    // Comes after the shots so that the templates just written are no longer listed as missing.
    if (options.report) Report(folder, out);
    return status;
}

// The skipped files are printed while the pack is being read, so they come before the summary
// line. They do not change the exit code.
int RunPackStatus(const Options& options, std::ostream& out) {
    const std::filesystem::path folder = SettingsFolderOf(options) / kUserPackFolderName;
    const UserTemplatePack pack = UserTemplatePack::Read(
        folder, [&out](const std::filesystem::path& file, const std::string& why) {
            out << "skipped " << file.string() << ": " << why << '\n';
        });
    const std::vector<int> ids = pack.Ids();
    out << "user pack " << folder.string() << ": ";
    if (ids.empty())
        out << "no templates; every id comes from the compiled-in pack\n";
    else
        out << ids.size() << " ids from the user pack: " << IdRanges(ids) << '\n';
    return 0;
}

}  // namespace dw::cli
