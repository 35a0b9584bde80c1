// Paints the board view's draw list (engine/board_drawing) with GDI, in the
// list's order, as the Qt view does with its painter.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/board_drawing.h"
#include "platform/win32/win32_handles.h"
#include "ui/win32/gdi_pictures.h"

namespace dw::win32 {

class GdiBoardPainter {
public:
    GdiBoardPainter();

    void Paint(HDC dc, const std::vector<DrawItem>& items);

private:
    void PaintItem(HDC dc, const DrawItem& item);
    HFONT FontFor(FontRole role) const;

    GdiPictures pictures_;
    GdiObject<HFONT> cellFont_;
    GdiObject<HFONT> counterFont_;
    BrushHandle cardBrush_;
    GdiObject<HPEN> outlinePen_;
};

// A font of `points` at a fixed 96 dots per inch, as the board view and the
// status line use them.
GdiObject<HFONT> MakeFont(const wchar_t* face, int points, bool bold);

}  // namespace dw::win32
