#include "teach/game_learner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <system_error>

#include "engine/board_layout.h"
#include "engine/board_templates.h"
#include "engine/game_coordinates.h"
#include "engine/screen_markers.h"
#include "vision/cx_image.h"
#include "vision/ext_bitmap.h"
#include "vision/game_screen.h"
#include "vision/user_template_pack.h"

namespace dw::teach {
namespace {

namespace fs = std::filesystem;

constexpr Colour kDaubColour = MakeColour(228, 64, 150);
constexpr double kDaubDistance = 20;
// Where a picture has no ink; the key colour of the marks.
constexpr Colour kWhite = MakeColour(255, 255, 255);
// The board screens' marks that every look keeps, by which the game area is
// found on the screen: one of the one- and three-card boards, one of the
// six-card board.
constexpr std::array<MarkerTest, 2> kOriginMarks = {kBoardScreens[0], kBoardScreens[1]};

bool SavePicture(const PixelImage& picture, const fs::path& path) {
    CxImage image;
    return image.FromPlatformBitmap(picture) && image.SaveToFile(path, CXIMAGE_FORMAT_BMP);
}

std::vector<PixelImage::Pixel> KeyOf(const PixelImage& image) {
    std::vector<PixelImage::Pixel> key{static_cast<PixelImage::Pixel>(image.Width())};
    key.insert(key.end(), image.Data(), image.Data() + image.Width() * image.Height());
    return key;
}

// The ink of a card-number picture split into its digits: runs of columns
// with ink between blank ones, left to right, each with where it stands and
// keyed by its pixels alone. The same ink is the same digit wherever it
// stands: a number's tens digit tells another number's units and a
// one-digit number.
struct DigitRun {
    int first = 0;
    int last = 0;
    std::vector<PixelImage::Pixel> key;  // width, height, then the columns
};

std::vector<DigitRun> DigitRuns(const PixelImage& picture) {
    std::vector<DigitRun> runs;
    for (int x = 0; x < picture.Width(); ++x) {
        bool ink = false;
        for (int y = 0; y < picture.Height() && !ink; ++y) ink = picture.ColourAt(x, y) != kWhite;
        if (!ink) continue;
        if (!runs.empty() && runs.back().last == x - 1)
            runs.back().last = x;
        else
            runs.push_back({x, x, {}});
    }
    for (DigitRun& run : runs) {
        run.key = {static_cast<PixelImage::Pixel>(run.last - run.first + 1),
                   static_cast<PixelImage::Pixel>(picture.Height())};
        for (int x = run.first; x <= run.last; ++x)
            for (int y = 0; y < picture.Height(); ++y)
                run.key.push_back(static_cast<PixelImage::Pixel>(picture.ColourAt(x, y)));
    }
    return runs;
}

std::vector<std::vector<PixelImage::Pixel>> DigitKeys(const PixelImage& picture) {
    std::vector<std::vector<PixelImage::Pixel>> keys;
    for (DigitRun& run : DigitRuns(picture)) keys.push_back(std::move(run.key));
    return keys;
}

// Where the game puts a number's digits in a cell. Each digit's ink stands
// a bearing of its own from where the digit is drawn; a one-digit number is
// drawn from one column, a two-digit one's tens from another and its units
// an advance of the tens digit further on. The picture is cut as wide as its
// ink and as high as every picture, never smaller than `least`. Told by the
// pictures labelled, as sums: one-digit start = one + bearing, tens start =
// tens + bearing, units start = advance of the tens + bearing of the units.
struct DigitLayout {
    // The unknowns: 0-9 the bearings, 10-19 the advances, 20 `one`, 21
    // `tens`; each with its value and the group of sums it was told by.
    std::array<std::optional<std::pair<int, int>>, 22> value;
    int height = 0;
    Size least;

    // The sum of two unknowns, when the same sums tell both.
    std::optional<int> Sum(int a, int b) const {
        if (!value[a] || !value[b] || value[a]->second != value[b]->second) return std::nullopt;
        return value[a]->first + value[b]->first;
    }
};

constexpr int kAdvance = 10;
constexpr int kOneStart = 20;
constexpr int kTensStart = 21;

// A number's picture laid out from its digits' ink; empty when the layout or
// a digit's ink does not tell it.
PixelImage LayDigits(const DigitLayout& layout,
                     const std::map<int, std::vector<PixelImage::Pixel>>& digitInk, int number) {
    const std::string text = std::to_string(number);
    std::vector<std::pair<int, const std::vector<PixelImage::Pixel>*>> placed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int d = text[i] - '0';
        const auto ink = digitInk.find(d);
        if (ink == digitInk.end() || static_cast<int>(ink->second[1]) != layout.height) return {};
        const std::optional<int> start = text.size() == 1 ? layout.Sum(kOneStart, d)
                                         : i == 0         ? layout.Sum(kTensStart, d)
                                                  : layout.Sum(kAdvance + (text[0] - '0'), d);
        if (!start || *start < 0) return {};
        placed.push_back({*start, &ink->second});
    }
    int right = 0;
    for (const auto& [left, ink] : placed)
        right = std::max(right, left + static_cast<int>((*ink)[0]));
    PixelImage picture(std::max(right, layout.least.width),
                       std::max(layout.height, layout.least.height));
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px) picture.SetColour(px, py, kWhite);
    for (const auto& [left, ink] : placed) {
        const int columns = static_cast<int>((*ink)[0]);
        for (int cx = 0; cx < columns; ++cx)
            for (int cy = 0; cy < layout.height; ++cy)
                picture.SetColour(
                    left + cx, cy,
                    static_cast<Colour>(
                        (*ink)[2 + static_cast<std::size_t>(cx * layout.height + cy)]));
    }
    return picture;
}

// The layout the labelled pictures tell, checked on each of them: nothing
// while too few are known or one does not follow it.
std::optional<DigitLayout> LayoutOfDigits(
    const std::map<int, PixelImage>& drawn,
    const std::map<int, std::vector<PixelImage::Pixel>>& digitInk, Size least) {
    constexpr std::size_t kLeastPictures = 10;
    struct Told {
        int a, b, sum;
    };
    std::vector<Told> sums;
    std::optional<int> height;
    for (const auto& [number, picture] : drawn) {
        const std::vector<DigitRun> runs = DigitRuns(picture);
        const std::string text = std::to_string(number);
        if (runs.size() != text.size()) return std::nullopt;
        if (!height) height = picture.Height();
        if (*height != picture.Height()) return std::nullopt;
        if (text.size() == 1) {
            sums.push_back({kOneStart, text[0] - '0', runs[0].first});
        } else {
            sums.push_back({kTensStart, text[0] - '0', runs[0].first});
            sums.push_back({kAdvance + (text[0] - '0'), text[1] - '0', runs[1].first});
        }
    }
    if (drawn.size() < kLeastPictures) return std::nullopt;
    DigitLayout layout;
    layout.height = *height;
    layout.least = least;
    // Each group of sums that share unknowns: one unknown set to nought, the
    // others follow, and every sum must agree.
    for (int group = 0;; ++group) {
        const auto open = std::find_if(sums.begin(), sums.end(),
                                       [&](const Told& t) { return !layout.value[t.a]; });
        if (open == sums.end()) break;
        layout.value[open->a] = std::pair{0, group};
        for (bool more = true; more;) {
            more = false;
            for (const Told& t : sums) {
                if (layout.value[t.a] && !layout.value[t.b]) {
                    layout.value[t.b] = std::pair{t.sum - layout.value[t.a]->first, group};
                    more = true;
                } else if (layout.value[t.b] && !layout.value[t.a]) {
                    layout.value[t.a] = std::pair{t.sum - layout.value[t.b]->first, group};
                    more = true;
                }
            }
        }
    }
    for (const Told& t : sums)
        if (layout.Sum(t.a, t.b) != t.sum) return std::nullopt;
    for (const auto& [number, picture] : drawn)
        if (!(LayDigits(layout, digitInk, number) == picture)) return std::nullopt;
    return layout;
}

bool IsDaubed(const PixelImage& area, int cardCount, int card, int column, int row) {
    const Point p = CellSamplePoint(cardCount, card, column, row);
    return ColourDistance(area.ColourAt(p.x + 2, p.y - 1), kDaubColour) < kDaubDistance;
}

// The mark alone also fits elsewhere; the called-number panel's 75 places
// tell the true corner: behind each number there lies the panel's one
// unlit colour or one of the three lit ones, where any other corner puts
// digits and edges.
bool PanelInPlace(const PixelImage& area) {
    std::set<Colour> behind;
    for (int n = 1; n <= 75; ++n) {
        const Point p = CalledPanelPoint(n);
        const Colour back = area.ColourAt(p.x - 2, p.y + 4);
        behind.insert(back);
        // Around the number lies nothing but its background: a corner a
        // few pixels off puts digits there.
        for (int y = -2; y <= 10; ++y)
            if (ColourDistance(area.ColourAt(p.x - 2, p.y + y), back) > 60) return false;
        for (int x = -2; x <= 12; ++x)
            if (ColourDistance(area.ColourAt(p.x + x, p.y - 2), back) > 60 ||
                ColourDistance(area.ColourAt(p.x + x, p.y + 10), back) > 60)
                return false;
        // And a number drawn on it.
        bool digit = false;
        for (int y = 0; y < 9 && !digit; ++y)
            for (int x = 0; x < 11 && !digit; ++x)
                digit = ColourDistance(area.ColourAt(p.x + x, p.y + y), back) > 60;
        if (!digit) return false;
    }
    return behind.size() <= 4;
}

// How many pixels of the called-number panel, with the game area's corner
// at `origin`, show ink where the panel's digits have none or none where
// they have some, counted until more than `enough`. The panel's digits
// stand at fixed places in every look: only the true corner lays them over
// the digits drawn, to the pixel.
int PanelInkMisses(const PixelImage& screen, Point origin, int enough) {
    static const std::vector<PixelImage> digits = [] {
        std::vector<PixelImage> pictures;
        for (int n = 1; n <= 75; ++n) pictures.push_back(LoadCompiledImage(kCalledStyleB + n));
        return pictures;
    }();
    int misses = 0;
    for (int n = 1; n <= 75 && misses <= enough; ++n) {
        const PixelImage& digit = digits[static_cast<std::size_t>(n - 1)];
        const Point p = CalledPanelPoint(n);
        const Point at{origin.x + p.x, origin.y + p.y};
        const Colour back = screen.ColourAt(at.x - 2, at.y + 4);
        for (int y = 0; y < digit.Height(); ++y)
            for (int x = 0; x < digit.Width(); ++x) {
                const bool ink = digit.ColourAt(x, y) == kWhite;
                const bool shown = ColourDistance(screen.ColourAt(at.x + x, at.y + y), back) > 60;
                misses += ink != shown;
            }
    }
    return misses;
}

// How a user brings each screen about.
std::string HowToSee(ShotKind kind) {
    switch (kind) {
        case ShotKind::Board1:
            return "play a round with one card";
        case ShotKind::Board3:
            return "play a round with three cards";
        case ShotKind::Board6:
            return "play a round with six cards";
        case ShotKind::ResumeDialog:
            return "leave the game without a click until it pauses (the Resume dialog)";
        case ShotKind::OkDialog:
            return "press Bingo! once while no card is complete (the OK dialog)";
        case ShotKind::Loading:
            return "start a new game (the loading screen)";
        default:
            break;
    }
    if (IsEndOfRoundShot(kind)) return "finish rounds until this end-of-round look shows";
    return "play on between rounds until this interlude shows";
}

}  // namespace

GameLearner::GameLearner(fs::path packFolder) : packFolder_(std::move(packFolder)) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(packFolder_, error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".bmp" || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        known_.insert(std::stoi(stem));
    }
    // The card numbers whose pictures are known already: a cell showing one
    // of them is not to be guessed at.
    for (const bool six : {false, true}) {
        const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
        for (int n = 1; n <= 75; ++n) {
            fonts_[six].labelled.emplace(KeyOf(LoadCompiledImage(base + n)), n);
            const fs::path file = packFolder_ / (std::to_string(base + n) + ".bmp");
            PixelImage pack;
            if (Known(base + n) && CheckUserBitmap(base + n, file, pack).empty())
                fonts_[six].labelled[KeyOf(pack)] = n;
        }
    }
}

void GameLearner::SetLogoPoint(Point logoCentre) {
    origin_ = Point{logoCentre.x + kGameAreaFromAnchor.x, logoCentre.y + kGameAreaFromAnchor.y};
}

std::optional<Point> GameLearner::FindOrigin(const PixelImage& screen) const {
    CExtBitmap frame;
    frame.Assign(screen);
    // Each mark is a few pixels of a plain bar: it matches a few pixels off
    // its true place too. The panel's digits tell the true place among the
    // places near a match.
    constexpr int kNear = 12;
    constexpr int kPanelMissesAllowed = 150;
    // Each corner is weighed once, however many matches lie near it: a
    // screen with much of the mark's colour matches nearly everywhere.
    std::vector<bool> weighed(static_cast<std::size_t>(screen.Width() * screen.Height()));
    for (const MarkerTest& test : kOriginMarks) {
        CExtBitmap mark;
        mark.Assign(LoadCompiledImage(test.resourceId));
        const Size size = mark.GetSize();
        for (int y = 0; y + size.height <= screen.Height(); ++y)
            for (int x = 0; x + size.width <= screen.Width(); ++x) {
                if (!mark.MatchesAt(frame, x, y, kWhite, test.tolerance)) continue;
                std::optional<Point> best;
                // The newest call is drawn a pixel higher: a few misses on
                // the true corner.
                int least = kPanelMissesAllowed;
                for (int ny = std::max(y - kNear, 0); ny <= y + kNear; ++ny)
                    for (int nx = std::max(x - kNear, 0); nx <= x + kNear; ++nx) {
                        const Point origin{nx - test.at.x, ny - test.at.y};
                        if (origin.x < 0 || origin.y < 0 ||
                            origin.x + kGameAreaSize.width > screen.Width() ||
                            origin.y + kGameAreaSize.height > screen.Height())
                            continue;
                        const auto at =
                            static_cast<std::size_t>(origin.y * screen.Width() + origin.x);
                        if (weighed[at]) continue;
                        weighed[at] = true;
                        const int misses = PanelInkMisses(screen, origin, least);
                        if (misses < least) {
                            best = origin;
                            least = misses;
                        }
                    }
                if (best && PanelInPlace(GameAreaOf(screen, *best))) return best;
            }
    }
    return std::nullopt;
}

std::vector<std::string> GameLearner::Look(const PixelImage& picture, Point at) {
    std::vector<std::string> learned;
    if (!origin_) {
        const std::optional<Point> found = FindOrigin(picture);
        if (!found) return learned;
        origin_ = Point{found->x + at.x, found->y + at.y};
        learned.push_back("found the game area at " + std::to_string(origin_->x) + "," +
                          std::to_string(origin_->y));
    }
    const PixelImage area = GameAreaOf(picture, {origin_->x - at.x, origin_->y - at.y});
    const std::optional<ShotKind> kind = ScreenKindOf(area);
    if (!kind || !IsBoardShot(*kind)) undaubed_.clear();
    if (!kind) {
        AskAboutStillScreen(area);
        return learned;
    }
    stillLooks_ = 0;
    TakeScreen(area, *kind, learned);
    if (IsBoardShot(*kind)) LearnBoard(area, *kind, learned);
    if (IsEndOfRoundShot(*kind)) LearnTokens(area);
    return learned;
}

void GameLearner::TakeScreen(const PixelImage& area, ShotKind kind,
                             std::vector<std::string>& learned) {
    if (!seen_.insert(kind).second) return;
    learned.push_back("saw " + std::string(ShotKindWords(kind)));
    // What the screen shows that needs no label: its marks, the logo, a
    // dialog's button, the lit numbers of the panel.
    for (const CutTemplate& t : CutShot(area, kind, {}).templates) Keep(t.id, t.image, learned);
    std::error_code ignored;
    fs::create_directories(packFolder_.parent_path() / "learned", ignored);
    SavePicture(area,
                packFolder_.parent_path() / "learned" / (std::string(ShotKindName(kind)) + ".bmp"));
}

// The dialogs' marks lie on their buttons, which a new look draws anew: a
// screen that no mark tells for a while (a dialog stays; the moments
// between screens pass) is asked about once, while a dialog is still
// missing.
void GameLearner::AskAboutStillScreen(const PixelImage& area) {
    ++stillLooks_;
    constexpr int kStillLooks = 10;
    const bool dialogMissing =
        !seen_.count(ShotKind::ResumeDialog) || !seen_.count(ShotKind::OkDialog);
    if (question_ || !dialogMissing || stillLooks_ != kStillLooks) return;
    question_ = LearnQuestion{"Which screen is this: resume-dialog, ok-dialog or other?", area};
    questionIsScreen_ = true;
}

void GameLearner::LearnBoard(const PixelImage& area, ShotKind kind,
                             std::vector<std::string>& learned) {
    const int cards = CardCountOfShot(kind);
    if (cards != dealCards_) undaubed_.clear();
    dealCards_ = cards;
    const bool six = cards == 6;
    CardFont& font = fonts_[six];
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    Candidates called;
    for (int n = 1; n <= 75; ++n) called[static_cast<std::size_t>(n)] = IsLitInPanel(area, n);

    // The free centre's mark is known by its place.
    if (!Known(base)) {
        const PixelImage mark = CellGlyph(area, cards, CardsInPlay(cards)[0], 2, 2);
        if (!mark.IsEmpty()) Keep(base, mark, learned);
    }
    for (const int card : CardsInPlay(cards))
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) {
                if (column == 2 && row == 2) continue;
                const CellKey cell{card, column, row};
                if (IsDaubed(area, cards, card, column, row)) {
                    // Daubed since it was last seen: it holds a called number.
                    const auto before = undaubed_.find(cell);
                    if (before == undaubed_.end()) continue;
                    const auto open = font.open.find(before->second);
                    undaubed_.erase(before);
                    if (open == font.open.end()) continue;
                    // Not the newest call alone: a user may daub an older
                    // one late.
                    open->second.candidates &= called;
                    continue;
                }
                const PixelImage glyph = CellGlyph(area, cards, card, column, row);
                if (glyph.IsEmpty()) continue;
                Key key = KeyOf(glyph);
                if (font.labelled.count(key)) continue;
                undaubed_[cell] = key;
                if (font.open.count(key)) continue;
                Candidates range;
                for (int n = column * 15 + 1; n <= column * 15 + 15; ++n)
                    range[static_cast<std::size_t>(n)] = !Known(base + n);
                font.open.emplace(std::move(key), Unlabelled{glyph, column, range});
            }
    Resolve(six, learned);
}

std::optional<GameLearner::Candidates> GameLearner::ByDigits(const CardFont& font,
                                                             const PixelImage& picture) const {
    const auto keys = DigitKeys(picture);
    Candidates fits;
    fits.set();
    fits[0] = false;
    bool told = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto digit = font.digits.find(keys[i]);
        if (digit == font.digits.end() || digit->second < 0) continue;
        told = true;
        for (int n = 1; n <= 75; ++n) {
            const std::string text = std::to_string(n);
            if (text.size() != keys.size() || text[i] - '0' != digit->second)
                fits[static_cast<std::size_t>(n)] = false;
        }
    }
    if (!told) return std::nullopt;
    return fits;
}

void GameLearner::Label(bool six, const Key& key, int number, std::vector<std::string>& learned) {
    CardFont& font = fonts_[six];
    const auto open = font.open.find(key);
    if (open == font.open.end()) return;
    const PixelImage picture = open->second.picture;
    font.open.erase(open);
    font.labelled[key] = number;
    Keep((six ? kSmallCellNumbers : kLargeCellNumbers) + number, picture, learned);
    // One number, one picture: the others are not this number.
    for (auto& [other, rest] : font.open) rest.candidates[static_cast<std::size_t>(number)] = false;
    // Its digits tell the same digits in other pictures.
    font.drawn[number] = picture;
    const auto keys = DigitKeys(picture);
    const std::string text = std::to_string(number);
    if (keys.size() != text.size()) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int d = text[i] - '0';
        const auto [digit, added] = font.digits.emplace(keys[i], d);
        if (!added && digit->second != d) digit->second = -1;
        font.digitInk.emplace(d, keys[i]);
    }
}

void GameLearner::DrawUnseen(bool six, std::vector<std::string>& learned) {
    CardFont& font = fonts_[six];
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    const std::optional<DigitLayout> layout = LayoutOfDigits(
        font.drawn, font.digitInk, AllowedTemplateSize(base).value_or(TemplateSizeRange{}).least);
    if (!layout) return;
    for (int n = 1; n <= 75; ++n) {
        if (Known(base + n)) continue;
        const PixelImage picture = LayDigits(*layout, font.digitInk, n);
        if (picture.IsEmpty()) continue;
        Key key = KeyOf(picture);
        // Another number's picture: the layout does not hold for this one.
        if (font.labelled.count(key)) continue;
        // A picture seen already is this number when play allows it.
        if (const auto open = font.open.find(key); open != font.open.end()) {
            if (open->second.candidates[static_cast<std::size_t>(n)]) Label(six, key, n, learned);
            continue;
        }
        font.labelled.emplace(std::move(key), n);
        Keep(base + n, picture, learned);
        for (auto& [other, rest] : font.open) rest.candidates[static_cast<std::size_t>(n)] = false;
    }
}

void GameLearner::Resolve(bool six, std::vector<std::string>& learned) {
    CardFont& font = fonts_[six];
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    for (bool changed = true; changed;) {
        changed = false;
        std::optional<std::pair<Key, int>> found;
        for (auto& [key, open] : font.open) {
            if (const std::optional<Candidates> digits = ByDigits(font, open.picture)) {
                // Digits that disagree with what play told: trust neither.
                const Candidates both = open.candidates & *digits;
                open.candidates = both.any() ? both : Candidates{};
            }
            if (open.candidates.count() != 1) continue;
            int n = 1;
            while (!open.candidates[static_cast<std::size_t>(n)]) ++n;
            found = {key, n};
            break;
        }
        // Every number of a column left to learn has its picture among the
        // open ones of that column when there are as many of each: a number
        // only one of them may be is that one's.
        for (int column = 0; column < 5 && !found; ++column) {
            std::vector<const std::pair<const Key, Unlabelled>*> pictures;
            bool undecidable = false;
            for (const auto& entry : font.open)
                if (entry.second.column == column) {
                    pictures.push_back(&entry);
                    undecidable = undecidable || entry.second.candidates.none();
                }
            int unknown = 0;
            for (int n = column * 15 + 1; n <= column * 15 + 15; ++n) unknown += !Known(base + n);
            if (undecidable || pictures.empty() || static_cast<int>(pictures.size()) != unknown)
                continue;
            for (int n = column * 15 + 1; n <= column * 15 + 15 && !found; ++n) {
                if (Known(base + n)) continue;
                const std::pair<const Key, Unlabelled>* only = nullptr;
                int places = 0;
                for (const auto* picture : pictures)
                    if (picture->second.candidates[static_cast<std::size_t>(n)]) {
                        only = picture;
                        ++places;
                    }
                if (places == 1) found = {only->first, n};
            }
        }
        if (found) {
            Label(six, found->first, found->second, learned);
            changed = true;
        }
    }
    if (font.drawn.size() != font.laidWith) {
        font.laidWith = font.drawn.size();
        DrawUnseen(six, learned);
    }
}

void GameLearner::LearnTokens(const PixelImage& area) {
    const std::vector<PixelImage> glyphs = TokenGlyphImages(area);
    if (glyphs.empty()) return;
    const bool allKnown = std::all_of(glyphs.begin(), glyphs.end(), [this](const PixelImage& g) {
        return std::any_of(tokenDigits_.begin(), tokenDigits_.end(),
                           [&g](const auto& digit) { return digit.second == g; });
    });
    if (allKnown) return;
    if (question_ || std::find(askedAbout_.begin(), askedAbout_.end(), area) != askedAbout_.end())
        return;
    question_ = LearnQuestion{"How many tokens does this end-of-round screen show? (" +
                                  std::to_string(glyphs.size()) + " digits)",
                              area};
    questionIsScreen_ = false;
}

bool GameLearner::Answer(const std::string& text, std::vector<std::string>& learned) {
    if (!question_) return false;
    if (questionIsScreen_) {
        const std::optional<ShotKind> kind = ShotKindOfName(text);
        const bool dialog = kind == ShotKind::ResumeDialog || kind == ShotKind::OkDialog;
        if (!dialog && text != "other") return false;
        if (dialog) TakeScreen(question_->picture, *kind, learned);
        askedAbout_.push_back(question_->picture);
        question_.reset();
        return true;
    }
    const std::vector<PixelImage> glyphs = TokenGlyphImages(question_->picture);
    if (text.size() != glyphs.size() ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int d = text[i] - '0';
        tokenDigits_.emplace(d, glyphs[i]);
        Keep(kTokenDigits + d, glyphs[i], learned);
    }
    askedAbout_.push_back(question_->picture);
    question_.reset();
    return true;
}

void GameLearner::Keep(int id, const PixelImage& image, std::vector<std::string>& learned) {
    if (Known(id)) {
        const fs::path file = packFolder_ / (std::to_string(id) + ".bmp");
        PixelImage pack;
        std::error_code error;
        if (fs::exists(file, error) && CheckUserBitmap(id, file, pack).empty() &&
            !(pack == image) && conflicting_.insert(id).second)
            learned.push_back("the screen shows " + TemplateWords(id) +
                              " otherwise than the pack; kept the pack's (remove " + file.string() +
                              " to take the screen's)");
        return;
    }
    known_.insert(id);
    // The compiled-in picture serves as it is.
    if (image == LoadCompiledImage(id)) return;
    std::error_code ignored;
    fs::create_directories(packFolder_, ignored);
    if (SavePicture(image, packFolder_ / (std::to_string(id) + ".bmp"))) {
        ++written_;
        learned.push_back("learned " + TemplateWords(id));
    }
}

std::vector<std::string> GameLearner::Missing() const {
    std::vector<std::string> missing;
    for (const ShotKind kind : kAllShotKinds)
        if (!seen_.count(kind))
            missing.push_back(std::string(ShotKindName(kind)) + ": " + HowToSee(kind));
    const auto count = [this](int base, int from, int to) {
        int n = 0;
        for (int id = base + from; id <= base + to; ++id) n += Known(id) ? 0 : 1;
        return n;
    };
    if (const int n = count(kLargeCellNumbers, 0, 75))
        missing.push_back(std::to_string(n) +
                          " card numbers of one or three cards: play such rounds and daub");
    if (const int n = count(kSmallCellNumbers, 0, 75))
        missing.push_back(std::to_string(n) +
                          " card numbers of six cards: play such rounds and daub");
    if (const int n = count(kTokenDigits, 0, 9))
        missing.push_back(std::to_string(n) +
                          " token digits: finish rounds and answer what the tokens show");
    return missing;
}

}  // namespace dw::teach
