/*
 * Builds a fixed-size modal box out of child labels and one button, while the two links are not
 * widgets but text painted on the dialog itself. The constructor turns a layout in dialog units
 * into pixels and keeps the two link rectangles. Painting, clicks and the pointer's shape all read
 * those same rectangles, so a link's text and the area that answers to it move together.
 */
#include "ui/about/about_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/project_links.h"
#include "ui/about/web_address.h"
#include "ui/layout/dialog_units.h"
#include "ui/layout/plain_label.h"

namespace dw {
namespace {

const QString kMakerNotice =
    "Made by the Daubwise developers.\n"
    "It sees the game only through the screen.";
const QString kWarningNotice =
    "Warning: this program is protected by copyright law. Unauthorised reproduction or "
    "distribution of it, or of any part of it, is prohibited by law.";
const QString kTrademarkNotice =
    "Fortune Bingo and Pogo are trademarks of their owners.  Daubwise is not made, endorsed or "
    "supported by them.  All other names are the property of their owners.";

QLabel* Notice(const QString& text, QWidget* parent) {
    QLabel* label = PlainLabel(text, parent, Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setWordWrap(true);
    // Small print: 11 pixels high, light.
    QFont font = label->font();
    // A size in pixels, unlike one in points, does not grow with the screen's resolution setting.
    font.setPixelSize(11);
    font.setWeight(QFont::ExtraLight);
    label->setFont(font);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(const QIcon& programIcon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(kAboutTitle);
    setModal(true);
    // Without tracking, Qt reports moves only while a mouse button is held, and the hand pointer
    // would not appear on plain hovering.
    setMouseTracking(true);
    // Set before DialogUnits measures it: the rectangles below are scaled to this font, and
    // another one would cut or misplace the texts.
    setFont(DialogFont(font()));
    const DialogUnits units(font());
    // With an average character width of 6 and a font height of 13, 245 by 140 units become (1470
    // + 2) / 4 = 368 by (1820 + 4) / 8 = 228 pixels.
    setFixedSize(units.Size(245, 140));

    auto* icon = new QLabel(this);
    icon->setGeometry(units.Rect(14, 19, 20, 20));
    icon->setPixmap(programIcon.pixmap(32, 32));
    PlainLabel(kAboutProduct, this, Qt::AlignLeft | Qt::AlignTop)
        ->setGeometry(units.Rect(42, 11, 119, 8));
    QLabel* maker = PlainLabel(kMakerNotice, this, Qt::AlignLeft | Qt::AlignTop);
    maker->setWordWrap(true);
    maker->setGeometry(units.Rect(42, 27, 181, 25));

    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(units.Rect(182, 8, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    PlainLabel("Contact", this, Qt::AlignCenter)->setGeometry(units.Rect(12, 53, 88, 8));
    PlainLabel("Website", this, Qt::AlignCenter)->setGeometry(units.Rect(140, 53, 88, 8));
    // Both link rows end at unit 63 + 11 = 74, just where the warning notice begins. Child widgets
    // are drawn over the dialog's own painting, so a notice placed higher would cover the links.
    websiteArea_ = units.Rect(144, 63, 89, 11);
    contactArea_ = units.Rect(10, 63, 110, 11);

    warning_ = Notice(kWarningNotice, this);
    warning_->setGeometry(units.Rect(7, 74, 223, 24));
    trademark_ = Notice(kTrademarkNotice, this);
    trademark_->setGeometry(units.Rect(7, 99, 223, 37));
}

void CAboutDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0xFF));
    // The length goes along with the pointer, so the text needs no terminating zero.
    painter.drawText(websiteArea_, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromUtf8(kWebsiteText.data(), static_cast<int>(kWebsiteText.size())));
    painter.drawText(contactArea_, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromUtf8(kSupportMail.data(), static_cast<int>(kSupportMail.size())));
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    // The position is relative to the dialog, as the stored rectangles are.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (websiteArea_.contains(at)) {
            OpenWebAddress(
                QString::fromUtf8(kWebsiteUrl.data(), static_cast<int>(kWebsiteUrl.size())));
        } else if (contactArea_.contains(at)) {
            OpenWebAddress(
                QString::fromUtf8(kContactUrl.data(), static_cast<int>(kContactUrl.size())));
        }
    }
    QDialog::mousePressEvent(event);
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (websiteArea_.contains(at) || contactArea_.contains(at)) {
        setCursor(Qt::PointingHandCursor);
    } else {
        // Drops the dialog's own pointer shape, so the inherited one shows again outside the
        // links.
        unsetCursor();
    }
    QDialog::mouseMoveEvent(event);
}

}  // namespace dw
