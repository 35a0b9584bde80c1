#include "ui/ticker/ticker_strip.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "qt_suite.h"

namespace dw {
namespace {

using TickerStripTest = ui_testing::QtSuite;

// A strip exactly as wide as `fitting` characters of the line.
std::unique_ptr<TickerStrip> StripFitting(const QString& line, int fitting) {
    auto strip = std::make_unique<TickerStrip>(Qt::white, Qt::red, nullptr);
    const QFontMetrics metrics(strip->font());
    // Half way into the next character, clear of rounding either way.
    const int next = fitting < line.size() ? metrics.horizontalAdvance(line[fitting]) / 2 : 0;
    strip->resize(metrics.horizontalAdvance(line.left(fitting)) + next, 14);
    strip->SetLine(line);
    return strip;
}

TEST_F(TickerStripTest, ALineThatFitsStandsStill) {
    auto strip = StripFitting("short", 5);
    strip->Advance();
    strip->Advance();
    EXPECT_EQ(strip->VisibleText(), "short");
}

TEST_F(TickerStripTest, ALongerLineMovesOneCharacterPerStepAndWrapsRound) {
    const QString line = "0123456789";
    auto strip = StripFitting(line, 4);
    EXPECT_EQ(strip->VisibleText(), line);
    strip->Advance();
    EXPECT_EQ(strip->VisibleText(), "123456789");
    for (int i = 0; i < 6; ++i) strip->Advance();
    // The tail is shorter than the strip: the line follows after " ... ".
    EXPECT_EQ(strip->VisibleText(), "789 ... 0123456789");
    for (int i = 0; i < 3; ++i) strip->Advance();
    EXPECT_EQ(strip->VisibleText(), line);
}

TEST_F(TickerStripTest, AShorterLineAfterScrollingStartsFromItsBeginning) {
    auto strip = StripFitting("0123456789", 4);
    for (int i = 0; i < 8; ++i) strip->Advance();
    strip->SetLine("abcdefg");
    EXPECT_TRUE(strip->VisibleText().startsWith("abcdefg"));
}

TEST_F(TickerStripTest, PaintsWhiteTextOnRed) {
    auto strip = StripFitting("WWWWWWWW", 8);
    strip->resize(strip->width() + 20, 14);
    const QImage picture = strip->grab().toImage();
    int red = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red += colour == QColor(Qt::red);
            white += colour == QColor(Qt::white);
        }
    }
    EXPECT_GT(red, picture.width() * picture.height() / 2);
    EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace dw
