// The picture buttons: which picture each state shows, and that the button
// paints exactly that picture.
#include "ui/win32/picture_button.h"

#include <gtest/gtest.h>

#include "tests/ui_win32/dib_canvas.h"
#include "vision/ext_bitmap.h"

namespace dw::testing {
namespace {

using win32::ButtonFace;

// Checks the choice of picture first as a pure function of three flags, then through real buttons.
// The button tests create a PictureButton on a hidden host window, give it a ButtonLook with
// SetBitmaps and call Draw with a hand-made DRAWITEMSTRUCT whose device context is a DibCanvas.
// The painted pixels are compared with the template image the look names for that state, so no
// message loop or visible window is needed.
TEST(ButtonFace, PressedWinsThenHoverThenDisabled) {
    struct Case {
        bool pressed, hover, disabled;
        ButtonFace expected;
    };
    for (const Case& c : {
             Case{false, false, false, ButtonFace::Normal},
             Case{false, true, false, ButtonFace::Hover},
             Case{true, false, false, ButtonFace::Pressed},
             Case{true, true, false, ButtonFace::Pressed},
             Case{false, false, true, ButtonFace::Disabled},
             // Disabled while lit: the hover picture until the pointer leaves.
             Case{false, true, true, ButtonFace::Hover},
             Case{true, false, true, ButtonFace::Pressed},
         }) {
        // The flags are printed as three digits, so a failure ending in 011 means hover and
        // disabled without pressed.
        EXPECT_EQ(win32::ChooseButtonFace(c.pressed, c.hover, c.disabled), c.expected)
            << c.pressed << c.hover << c.disabled;
    }
}

// A parent window for the buttons, destroyed with the test.
class ButtonHost : public ::testing::Test {
protected:
    // The window lacks WS_VISIBLE and so stays off the screen. The button is a local of the test
    // body and is destroyed before this parent.
    ButtonHost()
        : host_(CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {}
    win32::WindowHandle host_;
};

TEST_F(ButtonHost, EachStatePaintsItsPictureOfTheLook) {
    win32::PictureButton button(host_.get(), kStartButtonId, {0, 0});
    ASSERT_NE(button.Handle(), nullptr);
    // One button goes through the looks in turn, so a picture left over from the look before would
    // show up as differing pixels.
    for (const ButtonLook& look : {kStartLook, kStopLook, kCollapseLook, kShowHintLook}) {
        button.SetBitmaps(look);
        struct Case {
            UINT itemState;
            std::size_t picture;
        };
        // The item state picks the index into the look's pictures: 0 for none, 2 for selected, 3
        // for disabled. Index 1 is not reached because hover is no part of these item states, and
        // adding the focus flag to selected must change nothing.
        for (const Case& c : {Case{0, 0}, Case{ODS_SELECTED, 2}, Case{ODS_DISABLED, 3},
                              Case{ODS_SELECTED | ODS_FOCUS, 2}}) {
            const PixelImage expected = LoadTemplateImage(look.pictures[c.picture]);
            ASSERT_EQ(expected.Width(), 96);
            ASSERT_EQ(expected.Height(), 33);
            // Filled with a near-black colour so that places the button leaves unpainted stand out
            // from the picture.
            DibCanvas canvas(96, 33, MakeColour(1, 2, 3));
            // Filled in as the system does for an owner-drawn button, which lets Draw be called
            // directly.
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_BUTTON;
            item.CtlID = kStartButtonId;
            item.hwndItem = button.Handle();
            item.hDC = canvas.Dc();
            item.itemState = c.itemState;
            item.rcItem = {0, 0, 96, 33};
            button.Draw(item);
            // Counting gives one failure per state instead of up to 3168, one for each of the 96
            // by 33 pixels.
            int differing = 0;
            for (int y = 0; y < 33; ++y)
                for (int x = 0; x < 96; ++x)
                    differing += canvas.At(x, y) != expected.ColourAt(x, y);
            EXPECT_EQ(differing, 0) << look.caption << " state " << c.itemState;
        }
    }
}

TEST_F(ButtonHost, NewPicturesClearTheHoverAndNameTheButton) {
    win32::PictureButton button(host_.get(), kStartButtonId, {0, 0});
    button.SetBitmaps(kStopLook);
    EXPECT_FALSE(button.Hover());
    wchar_t caption[32]{};
    GetWindowTextW(button.Handle(), caption, 32);
    // The caption comes from the look, so a button painted as a picture still has a name that can
    // be read as window text.
    EXPECT_STREQ(caption, L"Stop");
    // No item state is passed, so Normal also shows that no hover is left over.
    EXPECT_EQ(button.Face(0), ButtonFace::Normal);
}

}  // namespace
}  // namespace dw::testing
