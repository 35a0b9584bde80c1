#include "teach/game_learner.h"

#include <algorithm>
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
// The board screen's mark that every look keeps, by which the game area is
// found on the screen.
constexpr MarkerTest kOriginMark = kBoardScreens[0];

bool SavePicture(const PixelImage& picture, const fs::path& path) {
    CxImage image;
    return image.FromPlatformBitmap(picture) && image.SaveToFile(path, CXIMAGE_FORMAT_BMP);
}

std::vector<PixelImage::Pixel> KeyOf(const PixelImage& image) {
    std::vector<PixelImage::Pixel> key{static_cast<PixelImage::Pixel>(image.Width())};
    key.insert(key.end(), image.Data(), image.Data() + image.Width() * image.Height());
    return key;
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
}

void GameLearner::SetLogoPoint(Point logoCentre) {
    origin_ = Point{logoCentre.x + kGameAreaFromAnchor.x, logoCentre.y + kGameAreaFromAnchor.y};
}

std::optional<Point> GameLearner::FindOrigin(const PixelImage& screen) const {
    CExtBitmap frame;
    frame.Assign(screen);
    CExtBitmap mark;
    mark.Assign(LoadCompiledImage(kOriginMark.resourceId));
    const Size size = mark.GetSize();
    const PixelImage markPicture = LoadCompiledImage(kOriginMark.resourceId);
    const Colour key = MakeColour(255, 255, 255);
    // How far the screen is from the mark at a place: the mark matches
    // within its tolerance a few pixels off its true place too.
    const auto distance = [&](int x, int y) {
        double sum = 0;
        for (int my = 0; my < size.height; ++my)
            for (int mx = 0; mx < size.width; ++mx) {
                const Colour want = markPicture.ColourAt(mx, my);
                if (want != key) sum += ColourDistance(screen.ColourAt(x + mx, y + my), want);
            }
        return sum;
    };
    constexpr int kNear = 12;
    for (int y = 0; y + size.height <= screen.Height(); ++y)
        for (int x = 0; x + size.width <= screen.Width(); ++x) {
            if (!mark.MatchesAt(frame, x, y, key, kOriginMark.tolerance)) continue;
            Point best{x, y};
            double least = distance(x, y);
            for (int ny = y; ny <= y + kNear && ny + size.height <= screen.Height(); ++ny)
                for (int nx = std::max(x - kNear, 0);
                     nx <= x + kNear && nx + size.width <= screen.Width(); ++nx)
                    if (const double d = distance(nx, ny); d < least) {
                        least = d;
                        best = {nx, ny};
                    }
            const Point origin{best.x - kOriginMark.at.x, best.y - kOriginMark.at.y};
            if (PanelInPlace(GameAreaOf(screen, origin))) return origin;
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
    learned.push_back("new screen: " + std::string(ShotKindName(kind)));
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
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    Candidates called;
    for (int n = 1; n <= 75; ++n) called[static_cast<std::size_t>(n)] = IsLitInPanel(area, n);
    const std::optional<int> newest = NewestCall(area);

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
                    Candidates& guess = candidates_[six][before->second];
                    guess &= called;
                    // A user daubs the number just called: when that one
                    // can be this cell's, it is.
                    if (newest && guess[static_cast<std::size_t>(*newest)]) {
                        guess.reset();
                        guess[static_cast<std::size_t>(*newest)] = true;
                    }
                    undaubed_.erase(before);
                    continue;
                }
                const PixelImage glyph = CellGlyph(area, cards, card, column, row);
                if (glyph.IsEmpty()) continue;
                const auto key = KeyOf(glyph);
                undaubed_[cell] = key;
                if (candidates_[six].count(key)) continue;
                Candidates range;
                for (int n = column * 15 + 1; n <= column * 15 + 15; ++n)
                    range[static_cast<std::size_t>(n)] = !Known(base + n);
                candidates_[six][key] = range;
                pictures_[six][key] = glyph;
            }
    Resolve(six, learned);
}

void GameLearner::Resolve(bool six, std::vector<std::string>& learned) {
    const int base = six ? kSmallCellNumbers : kLargeCellNumbers;
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& [key, candidates] : candidates_[six]) {
            if (candidates.count() != 1) continue;
            int n = 1;
            while (!candidates[static_cast<std::size_t>(n)]) ++n;
            Keep(base + n, pictures_[six][key], learned);
            // One number, one picture: the others are not this number.
            for (auto& [other, rest] : candidates_[six])
                if (other != key) rest[static_cast<std::size_t>(n)] = false;
            candidates.reset();
            changed = true;
        }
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
            learned.push_back(file.string() +
                              " differs from what the screen shows; kept it (remove it to take "
                              "the screen's)");
        return;
    }
    known_.insert(id);
    // The compiled-in picture serves as it is.
    if (image == LoadCompiledImage(id)) return;
    std::error_code ignored;
    fs::create_directories(packFolder_, ignored);
    if (SavePicture(image, packFolder_ / (std::to_string(id) + ".bmp"))) {
        ++written_;
        learned.push_back("learned picture " + std::to_string(id));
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
