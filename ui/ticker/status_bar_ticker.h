// StatusBarTicker: the maker's short messages in a small strip at the bottom
// right of the main window. Started once, it downloads the ticker file in
// the background, keeps the entries meant for this program that are due,
// and shows them for as many seconds as each asks; when none is left the
// strip goes away for the rest of the run. Any failure ends it silently,
// with the reason in LastError(), and the window goes on without it.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ticker/ticker_download.h"
#include "app/ticker/ticker_file.h"
#include "app/ticker/ticker_text.h"
#include "ui/ticker/ticker_strip.h"

class QWidget;

namespace dw {

// The reasons LastError() gives.
inline const QString kTickerDownloadFailed = QString::fromUtf8(
    kTickerDownloadFailedText.data(), static_cast<qsizetype>(kTickerDownloadFailedText.size()));
inline const QString kTickerFileEmpty = QString::fromUtf8(
    kTickerFileEmptyText.data(), static_cast<qsizetype>(kTickerFileEmptyText.size()));
inline const QString kTickerNoPlaceholder = "Wrong resource ID or window handle";

// The strip's colours (0x00BBGGRR: red in the lowest byte).
inline constexpr std::uint32_t kTickerTextColour = 0x00FFFFFF;
inline constexpr std::uint32_t kTickerBackgroundColour = 0x000000FF;

QColor ColourFromBgr(std::uint32_t bgr);

// Puts the ticker's placeholder in the bottom-right corner of its parent:
// 83 by 14 pixels, 2 from the right edge and 5 from the bottom.
void PlaceTickerPlaceholder(QWidget& placeholder);

class StatusBarTicker : public QObject {
    Q_OBJECT
public:
    enum class State { NotSetUp, SetUp, Downloading, Showing, Ended };

    explicit StatusBarTicker(QObject* parent = nullptr);
    ~StatusBarTicker() override;

    // Remembers where and what to show: the strip takes the rectangle of
    // the parent's child widget named `placeholderName`.
    void Init(QWidget* parent, const QString& placeholderName, TickerSource source,
              std::vector<std::string> keywords, std::uint32_t textColour,
              std::uint32_t backgroundColour, TickerDownloadLimits limits = {});

    // Starts the download and returns at once. Only once per run.
    void Start();

    State CurrentState() const { return state_; }
    const QString& LastError() const { return lastError_; }
    // The strip while it exists (shown only while its line is not empty).
    TickerStrip* Strip() const { return strip_; }

signals:
    void Ended();

private:
    void CheckDownload();
    void ShowItems(std::vector<TickerItem> items);
    void OnSecond();
    QString BuildLine() const;
    void End(const QString& error);

    QPointer<QWidget> parent_;
    QString placeholderName_;
    TickerSource source_;
    TickerDownloadLimits limits_;
    std::vector<std::string> keywords_;
    QColor textColour_;
    QColor backgroundColour_;
    QString lastError_;
    State state_ = State::NotSetUp;

    std::unique_ptr<TickerDownloadJob> download_;
    std::vector<TickerItem> items_;
    int seconds_ = 0;
    QPointer<TickerStrip> strip_;
    QTimer scrollTimer_;
    QTimer secondTimer_;
    QTimer downloadTimer_;
};

// The main window's start of the ticker: Init with the program's keywords
// and colours unless Ctrl is held down, then Start unless Ctrl is still (or
// now) held. Holding Ctrl while the window opens leaves the ticker off.
void StartTickerUnlessControlHeld(StatusBarTicker& ticker, QWidget* parent,
                                  const QString& placeholderName, TickerSource source);

}  // namespace dw
