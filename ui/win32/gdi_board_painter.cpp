/*
 * Turns a list of draw items into GDI calls on a device context the caller supplies. The fonts,
 * the usual card brush and the outline pen are made once in the constructor and reused by each
 * paint, while pictures are fetched by resource id and cached. Paint walks the list in order, so
 * later items cover earlier ones, and PaintItem selects pens, brushes and fonts into the context
 * for the length of one item.
 */
#include "ui/win32/gdi_board_painter.h"

#include "platform/win32/text_conversion.h"

namespace dw::win32 {

// The negative height makes CreateFontW match the height of the characters themselves; a positive
// one would mean the whole cell and give smaller letters.
GdiObject<HFONT> MakeFont(const wchar_t* face, int points, bool bold) {
    return GdiObject<HFONT>(CreateFontW(-FontPixelHeight(points), 0, 0, 0,
                                        bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                        PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, face));
}

namespace {

// Two digits must fit a cell's 12-pixel box. Windows' own "MS Sans Serif"
// does; where another face stands in for it (Wine), the font is narrowed.
constexpr int kCellTextWidth = 12;
constexpr int kNarrowCharWidth = 5;

GdiObject<HFONT> MakeCellFont() {
    GdiObject<HFONT> font = MakeFont(L"MS Sans Serif", 8, false);
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    SIZE extent{};
    {
        // The block ends the selection before the font is returned or dropped, since GDI does not
        // delete a font that is still selected. If "88" measures 14 pixels, the second font is
        // made with an average width of 5, so two digits take about 10 of the 12.
        const SelectedObject selected(dc.get(), font.get());
        GetTextExtentPoint32W(dc.get(), L"88", 2, &extent);
    }
    if (extent.cx <= kCellTextWidth) return font;
    return GdiObject<HFONT>(CreateFontW(-FontPixelHeight(8), kNarrowCharWidth, 0, 0, FW_NORMAL,
                                        FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

}  // namespace

GdiBoardPainter::GdiBoardPainter()
    : cellFont_(MakeCellFont()),
      counterFont_(MakeFont(L"Arial", 10, true)),
      cardBrush_(CreateSolidBrush(kCardBackgroundColour)),
      outlinePen_(CreatePen(PS_SOLID, 1, RGB(0, 0, 0))) {}

HFONT GdiBoardPainter::FontFor(FontRole role) const {
    return role == FontRole::Counter ? counterFont_.get() : cellFont_.get();
}

// Saving and restoring the context keeps the background mode and text colours set here from
// reaching the caller's later drawing.
void GdiBoardPainter::Paint(HDC dc, const std::vector<DrawItem>& items) {
    const int savedState = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    for (const DrawItem& item : items) PaintItem(dc, item);
    RestoreDC(dc, savedState);
}

void GdiBoardPainter::PaintItem(HDC dc, const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Picture: {
            const GdiPictures::Entry& picture = pictures_.Get(item.resourceId);
            DrawImage(dc, picture.bitmap.get(), picture.image, item.at.x, item.at.y, item.keyed);
            break;
        }
        case DrawItem::Kind::Image: {
            // Unlike a resource picture, this bitmap is built anew at each paint and freed when
            // the case ends.
            const BitmapHandle bitmap = MakeDibSection(item.image);
            DrawImage(dc, bitmap.get(), item.image, item.at.x, item.at.y, true);
            break;
        }
        case DrawItem::Kind::Card: {
            // The card colour is the one the list gives; the shared brush
            // serves the usual one.
            BrushHandle ownBrush;
            HBRUSH brush = cardBrush_.get();
            if (item.colour != kCardBackgroundColour) {
                ownBrush.reset(CreateSolidBrush(item.colour));
                brush = ownBrush.get();
            }
            // Declared after ownBrush, so both selections are undone before a brush of the item's
            // own is deleted.
            const SelectedObject pen(dc, outlinePen_.get());
            const SelectedObject fill(dc, brush);
            // GDI's rectangle leaves its right and bottom edges out, as the
            // list's rectangles do.
            Rectangle(dc, item.rect.left, item.rect.top, item.rect.right, item.rect.bottom);
            break;
        }
        case DrawItem::Kind::Text: {
            const std::wstring text = ToWide(item.text);
            RECT box{item.rect.left, item.rect.top, item.rect.right, item.rect.bottom};
            const SelectedObject font(dc, FontFor(item.font));
            SetTextColor(dc, item.colour);
            // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX prints an
            // ampersand instead of underlining the next letter.
            const UINT format = DT_SINGLELINE | DT_NOPREFIX |
                                (item.centred ? DT_CENTER | DT_VCENTER : DT_LEFT | DT_TOP);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
            break;
        }
    }
}

}  // namespace dw::win32
