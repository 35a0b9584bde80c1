/*
 * Checks the About box's links, cursor and small print, and which addresses OpenWebAddress lets
 * through. No browser starts: OpenedAddresses registers itself with QDesktopServices for three
 * schemes and records what arrives, and the fixture holds one such recorder for the length of each
 * test.
 */
#include "ui/about/about_dialog.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QTest>

#include "app/project_links.h"
#include "qt_suite.h"
#include "ui/about/web_address.h"

namespace dw {
namespace {

// Takes the addresses handed to the browser instead of opening them.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so "Open" must match the slot below. The file scheme
    // is taken as well, so that a file address wrongly let through would be recorded instead of
    // opened.
    OpenedAddresses() {
        QDesktopServices::setUrlHandler("http", this, "Open");
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("file", this, "Open");
    }
    // The handlers are registered for the whole process and must not outlive the object they point
    // to.
    ~OpenedAddresses() override {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("file");
    }
    QStringList opened;

public slots:
    void Open(const QUrl& address) { opened << address.toString(); }
};

class AboutDialogTest : public ui_testing::QtSuite {
protected:
    OpenedAddresses browser_;
};

TEST_F(AboutDialogTest, ClicksOnTheLinksOpenTheMakersPagesAndNothingBetween) {
    CAboutDlg about(QIcon{});
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Daubwise");
    QTest::mouseClick(&about, Qt::LeftButton, {}, about.WebsiteLinkArea().center());
    QTest::mouseClick(&about, Qt::LeftButton, {}, about.ContactLinkArea().center());
    // The contact link lies left of the website link, so halfway between its right edge and the
    // other's left edge is a point on neither.
    const QPoint between((about.ContactLinkArea().right() + about.WebsiteLinkArea().left()) / 2,
                         about.WebsiteLinkArea().center().y());
    QTest::mouseClick(&about, Qt::LeftButton, {}, between);
    // The list holds the addresses in the order of the clicks; the third click must add nothing.
    EXPECT_EQ(browser_.opened, QStringList({QString::fromUtf8(kWebsiteUrl.data()),
                                            QString::fromUtf8(kContactUrl.data())}));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutDialogTest, TheHandCursorShowsOnlyOverTheLinks) {
    CAboutDlg about(QIcon{});
    about.show();
    QTest::mouseMove(&about, about.WebsiteLinkArea().center());
    EXPECT_EQ(about.cursor().shape(), Qt::PointingHandCursor);
    // A point near the corner, away from both links, has to bring the arrow back.
    QTest::mouseMove(&about, QPoint(2, 2));
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&about, about.ContactLinkArea().center());
    EXPECT_EQ(about.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutDialogTest, TheNoticesUseTheSmallFont) {
    CAboutDlg about(QIcon{});
    for (const QLabel* notice : {about.WarningNotice(), about.TrademarkNotice()}) {
        EXPECT_EQ(notice->font().pixelSize(), 11);
        EXPECT_NE(notice->font(), about.font());
        EXPECT_FALSE(notice->text().isEmpty());
        // Plain text keeps Qt from reading anything in the notices as markup.
        EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    }
}

TEST_F(AboutDialogTest, OnlyWebAddressesAreOpened) {
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "ftp://a.example/",
          "https://", "/usr/bin/xterm", "smb://host/share", ""}) {
        EXPECT_FALSE(OpenWebAddress(address)) << address;
    }
    EXPECT_TRUE(browser_.opened.isEmpty());
    EXPECT_TRUE(OpenWebAddress("https://rooms.example/bingo?room=1&x=a=b"));
    // A scheme counts regardless of upper or lower case.
    EXPECT_TRUE(OpenWebAddress("HTTP://rooms.example/"));
    EXPECT_EQ(browser_.opened.size(), 2);
}

}  // namespace
}  // namespace dw

#include "about_dialog_test.moc"
