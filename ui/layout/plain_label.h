// A label whose text is shown exactly as given: never read as markup, so a
// "<b>" in a file name or a message shows as typed.
#pragma once

#include <QLabel>
#include <QString>

namespace dw {

inline QLabel* PlainLabel(const QString& text, QWidget* parent,
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    return label;
}

}  // namespace dw
