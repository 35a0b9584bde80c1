// CSkinDialog: the main window's face. The skin picture fills it at 1:1,
// the four picture buttons sit in the skin's wells, the board view covers
// the display area, and the two status texts are painted on the skin's
// bottom bar. Collapsed, it shows the skin from row `collapseOffset` down.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "app/command_ids.h"
#include "ui/bitmap_button.h"

namespace dw::ui {

class CSkinDialog : public QWidget {
public:
    // The skin's picture and size.
    static constexpr int kSkinWidth = 227;
    static constexpr int kSkinHeight = 328;
    // The board view covers the skin down to the button wells.
    static constexpr int kBoardViewHeight = 233;

    explicit CSkinDialog(QWidget* parent);

    // Where each button sits on the expanded skin.
    static QPoint ButtonPlace(int buttonId);

    // Index 0 or 1; false (and nothing changed) for any other index.
    bool SetStatusText(int index, const QString& text, bool redraw = true);
    QString StatusText(int index) const;
    // The rectangle each text is painted in, following the size.
    QRect PaneRect(int index) const;

    CBitmapBtn& Button(int buttonId);
    // Placed at (0, 0) and shown only while expanded; owned by the caller.
    void SetBoardView(QWidget* view);

    void SetExpanded(bool expanded, int collapseOffset);
    bool Expanded() const { return expanded_; }

    // A button was clicked; the argument is its control id.
    std::function<void(int)> buttonClicked;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, CBitmapBtn*> buttons_;
    std::array<QString, 2> paneText_;
    QWidget* boardView_ = nullptr;
    bool expanded_ = true;
    int collapseOffset_ = 0;
};

}  // namespace dw::ui
