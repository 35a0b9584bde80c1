// CAboutDlg: the modal "About Daubwise" box: the program's icon, name and
// version, the maker's notice, two links (the web site and the support
// contact) and two notices in small print. It changes nothing.
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QRect>

#include "app/program_version.h"

class QLabel;

namespace dw {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const QIcon& programIcon, QWidget* parent = nullptr);

    // Where the two link texts are drawn and clicks count, in the dialog's
    // coordinates.
    QRect WebsiteLinkArea() const { return websiteArea_; }
    QRect ContactLinkArea() const { return contactArea_; }
    const QLabel* WarningNotice() const { return warning_; }
    const QLabel* TrademarkNotice() const { return trademark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect websiteArea_;
    QRect contactArea_;
    QLabel* warning_;
    QLabel* trademark_;
};

// The texts of the About box.
inline const QString kAboutTitle = "About Daubwise";
inline const QString kAboutProduct = "Daubwise " DAUBWISE_VERSION_SHORT " - Pogo version";

}  // namespace dw
