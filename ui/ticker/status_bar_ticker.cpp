/*
 * Runs a message strip from download to removal, with three timers on the user-interface thread.
 * Init stores the settings, Start begins the download job, and a poll picks up the result, parses
 * it and creates the strip over the placeholder's rectangle. From then on one timer scrolls the
 * strip while another rebuilds its line from the entries, the seconds counted so far and the
 * clock. A failure or an empty line leads to End, which stops the timers, drops the job and the
 * strip and emits Ended.
 */
#include "ui/ticker/status_bar_ticker.h"

#include <QGuiApplication>
#include <QWidget>
#include <ctime>

#include "app/ticker/ticker_text.h"
#include "ui/ticker/ticker_strip.h"

namespace dw {
namespace {

using namespace std::chrono_literals;

constexpr auto kScrollInterval = 150ms;
constexpr auto kSecond = 1000ms;
// How often the user-interface thread looks whether the download has ended.
constexpr auto kDownloadPoll = 50ms;

}  // namespace

// The lowest byte becomes QColor's red: 0x000000FF gives (255, 0, 0). The top byte is ignored.
QColor ColourFromBgr(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The offsets include the size (85 = 83 + 2, 19 = 14 + 5), so in a parent of 800 by 600 the corner
// lands at (715, 581). The parent's size is read once; after a resize this has to be called again.
void PlaceTickerPlaceholder(QWidget& placeholder) {
    const QWidget* parent = placeholder.parentWidget();
    if (parent == nullptr) return;
    placeholder.setGeometry(parent->width() - 85, parent->height() - 19, 83, 14);
}

StatusBarTicker::StatusBarTicker(QObject* parent) : QObject(parent) {
    scrollTimer_.setInterval(kScrollInterval);
    secondTimer_.setInterval(kSecond);
    downloadTimer_.setInterval(kDownloadPoll);
    connect(&scrollTimer_, &QTimer::timeout, this, [this] {
        if (strip_) strip_->Advance();
    });
    connect(&secondTimer_, &QTimer::timeout, this, &StatusBarTicker::OnSecond);
    connect(&downloadTimer_, &QTimer::timeout, this, &StatusBarTicker::CheckDownload);
}

// The download, if still running, is told to stop and is not waited for.
StatusBarTicker::~StatusBarTicker() = default;

void StatusBarTicker::Init(QWidget* parent, const QString& placeholderName, TickerSource source,
                           std::vector<std::string> keywords, std::uint32_t textColour,
                           std::uint32_t backgroundColour, TickerDownloadLimits limits) {
    parent_ = parent;
    placeholderName_ = placeholderName;
    source_ = std::move(source);
    limits_ = limits;
    keywords_ = std::move(keywords);
    textColour_ = ColourFromBgr(textColour);
    backgroundColour_ = ColourFromBgr(backgroundColour);
    lastError_.clear();
    state_ = State::SetUp;
}

void StatusBarTicker::Start() {
    if (state_ != State::SetUp) return;
    state_ = State::Downloading;
    download_ = std::make_unique<TickerDownloadJob>(source_, limits_);
    downloadTimer_.start();
}

void StatusBarTicker::CheckDownload() {
    // No result means the job is still running, and the next tick asks again. The job exists while
    // this timer runs: Start creates it first, and End stops the timer before dropping it.
    std::optional<TickerDownloadResult> result = download_->TakeResult();
    if (!result) return;
    downloadTimer_.stop();
    download_.reset();
    if (!result->ok) {
        End(kTickerDownloadFailed);
        return;
    }
    std::vector<TickerItem> items;
    ParseTickerFile(result->body, items);
    if (items.empty()) {
        End(kTickerFileEmpty);
        return;
    }
    ShowItems(std::move(items));
}

void StatusBarTicker::ShowItems(std::vector<TickerItem> items) {
    QWidget* placeholder = parent_ ? parent_->findChild<QWidget*>(placeholderName_) : nullptr;
    if (placeholder == nullptr) {
        End(kTickerNoPlaceholder);
        return;
    }
    items_ = std::move(items);
    seconds_ = 0;
    strip_ = new TickerStrip(textColour_, backgroundColour_, parent_);
    strip_->setGeometry(placeholder->geometry());
    // The strip belongs to the window: when the window goes, so does the
    // strip, and the ticker ends.
    connect(strip_, &QObject::destroyed, this, [this] {
        // Qt clears QPointers before it emits destroyed, so End finds strip_ null and does not
        // touch the dying widget. When End itself removed the strip, the state is already Ended
        // and nothing happens here.
        if (state_ == State::Showing) End({});
    });
    state_ = State::Showing;
    strip_->SetLine(BuildLine());
    if (!strip_->Line().isEmpty()) {
        strip_->show();
        strip_->raise();
    }
    scrollTimer_.start();
    secondTimer_.start();
}

QString StatusBarTicker::BuildLine() const {
    std::string line;
    BuildText(items_, keywords_, seconds_, std::time(nullptr), line);
    return QString::fromStdString(line);
}

void StatusBarTicker::OnSecond() {
    if (!strip_) return;
    const QString line = BuildLine();
    ++seconds_;
    if (line.isEmpty()) {
        End({});
        return;
    }
    strip_->SetLine(line);
}

void StatusBarTicker::End(const QString& error) {
    // The first call wins: a later one neither replaces the reason nor emits Ended again.
    if (state_ == State::Ended) return;
    state_ = State::Ended;
    lastError_ = error;
    scrollTimer_.stop();
    secondTimer_.stop();
    downloadTimer_.stop();
    download_.reset();
    if (strip_) {
        strip_->hide();
        strip_->deleteLater();
    }
    items_.clear();
    emit Ended();
}

void StartTickerUnlessControlHeld(StatusBarTicker& ticker, QWidget* parent,
                                  const QString& placeholderName, TickerSource source) {
    const auto controlHeld = [] {
        // Asks the window system for the keys held now; keyboardModifiers() would know only what
        // past events have told.
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    if (controlHeld()) return;
    ticker.Init(parent, placeholderName, std::move(source), kTickerKeywords, kTickerTextColour,
                kTickerBackgroundColour);
    if (controlHeld()) return;
    ticker.Start();
}

}  // namespace dw
