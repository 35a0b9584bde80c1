// CBitmapBtn: a command button that is only a picture, one per state
// (normal, hover, pressed, disabled), with a hand pointer over it. No
// standard face, focus frame or text: the label is in the pictures.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <array>

#include "app/command_ids.h"

namespace dw::ui {

class CBitmapBtn : public QAbstractButton {
public:
    enum class Face { Normal, Hover, Pressed, Disabled };

    explicit CBitmapBtn(QWidget* parent);

    // Takes the look's four pictures and caption; the button clears its
    // hover state, as the pictures under the pointer have changed.
    void SetBitmaps(const ButtonLook& look);
    const ButtonLook& Look() const { return look_; }
    // The picture the button shows now.
    Face CurrentFace() const;
    bool Hover() const { return hover_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ButtonLook look_{};
    std::array<QImage, 4> pictures_;
    bool hover_ = false;
};

}  // namespace dw::ui
