// Small icons drawn in code: the folder of a Browse button and the play
// triangle of a Test button, 16 by 16 pixels.
#pragma once

#include <QIcon>

namespace dw {

QIcon FolderIcon();
QIcon PlayIcon();

}  // namespace dw
