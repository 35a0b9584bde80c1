// The teaching panel of the Win32 window: what it shows, how an answer and
// Done come back, and that Options > "Teach the game..." opens it through
// the controller.
#include "ui/win32/teach_panel.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/window_texts.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/win32/text_conversion.h"
#include "ui/win32/gdi_board_painter.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_main_window.h"

namespace dw::testing {
namespace {

// Drives the teaching panel by messages and typed keys and reads its controls back as text. Most
// tests use TeachPanelTest, which owns a panel without a parent and records what its answered and
// closed callbacks deliver. The usual order is ShowTeaching, which makes the panel visible, then
// AskTeachQuestion, then an answer or a way of closing. The last test takes the whole route
// instead: a menu command to the main window, its controller, the panel it owns and the status
// bar.
std::wstring ItemText(HWND panel, int id) {
    wchar_t text[512]{};
    GetDlgItemTextW(panel, id, text, static_cast<int>(std::size(text)));
    return text;
}

// Reads the list box line by line. An error count of -1 gives an empty result, because the index
// is signed.
std::vector<std::wstring> ListLines(HWND panel, int id) {
    std::vector<std::wstring> lines;
    const HWND list = GetDlgItem(panel, id);
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null, while LB_GETTEXT writes it; it lands on
        // the null that std::wstring keeps behind its last character.
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

// Looks at the control's own style bit, so the answer does not depend on whether the panel around
// it is visible.
bool Shown(HWND panel, int id) {
    return (GetWindowLongW(GetDlgItem(panel, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// A key typed while the panel has the focus, through the message loop's
// filter as the program's loop does.
bool TypeKey(win32::TeachPanel& panel, int control, WPARAM key) {
    // The message is built by hand and names the control as its target, so no real keyboard focus
    // is needed. A true result means the panel took the key and the loop must not dispatch it.
    MSG message{GetDlgItem(panel.Handle(), control), WM_KEYDOWN, key, 0, 0, {}};
    return panel.IsDialogMessageFor(message);
}

PixelImage Picture() {
    // A large picture with a gradient across and down, standing in for a game screen; the test
    // checks that it is shown, not its pixels.
    PixelImage picture(535, 489, 0);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.SetColour(x, y, MakeColour(x % 256, y % 256, 128));
    return picture;
}

class TeachPanelTest : public ::testing::Test {
protected:
    TeachPanelTest() {
        // Both callbacks write to the fixture, so a test sees what the panel reported and how
        // often.
        panel_.answered = [this](const std::string& text) { answers_.push_back(text); };
        panel_.closed = [this] { ++closed_; };
    }

    win32::TeachPanel panel_{nullptr};
    std::vector<std::string> answers_;
    int closed_ = 0;
};

TEST_F(TeachPanelTest, ShowsTheInstructionTheCountAndBothLists) {
    ASSERT_NE(panel_.Handle(), nullptr);
    // Creating the panel does not show it; the first ShowTeaching does.
    EXPECT_FALSE(IsWindowVisible(panel_.Handle()));
    panel_.ShowTeaching({"Click on the game's logo.",
                         {"new screen: board-1", "the card number 27"},
                         {"ok-dialog: press Bingo! once", "10 token digits: finish rounds"},
                         12});
    EXPECT_TRUE(IsWindowVisible(panel_.Handle()));
    EXPECT_EQ(ItemText(panel_.Handle(), IDC_TEACH_INSTRUCTION), L"Click on the game's logo.");
    // The count is a number of its own: 12 is shown although the learned list has two lines.
    EXPECT_EQ(ItemText(panel_.Handle(), IDC_TEACH_COUNT), L"12 pictures learned");
    EXPECT_EQ(ListLines(panel_.Handle(), IDC_TEACH_LEARNED),
              (std::vector<std::wstring>{L"new screen: board-1", L"the card number 27"}));
    EXPECT_EQ(ListLines(panel_.Handle(), IDC_TEACH_MISSING),
              (std::vector<std::wstring>{L"ok-dialog: press Bingo! once",
                                         L"10 token digits: finish rounds"}));
    EXPECT_FALSE(panel_.QuestionShown());
    EXPECT_FALSE(Shown(panel_.Handle(), IDC_TEACH_ANSWER));

    // An update replaces the lines rather than adding to them.
    panel_.ShowTeaching({"Play the game.", {}, {"loading: start a new game"}, 13});
    EXPECT_TRUE(ListLines(panel_.Handle(), IDC_TEACH_LEARNED).empty());
    EXPECT_EQ(ListLines(panel_.Handle(), IDC_TEACH_MISSING).size(), 1u);
}

TEST_F(TeachPanelTest, AQuestionGrowsThePanelAndEnterSendsTheTrimmedAnswer) {
    panel_.ShowTeaching({"Play the game.", {}, {}, 0});
    RECT before{};
    // Taken after ShowTeaching and before the question, so the difference in height comes from the
    // question alone.
    GetWindowRect(panel_.Handle(), &before);
    panel_.AskTeachQuestion("How many tokens does this screen show?", Picture());
    ASSERT_TRUE(panel_.QuestionShown());
    EXPECT_TRUE(Shown(panel_.Handle(), IDC_TEACH_PICTURE));
    EXPECT_TRUE(Shown(panel_.Handle(), IDC_TEACH_ANSWER));
    EXPECT_EQ(ItemText(panel_.Handle(), IDC_TEACH_QUESTION),
              L"How many tokens does this screen show?");
    RECT grown{};
    GetWindowRect(panel_.Handle(), &grown);
    EXPECT_GT(grown.bottom - grown.top, before.bottom - before.top);
    // Inside the question's frame, below the answer line, the screen shows
    // the panel's face (the frame itself paints none).
    UpdateWindow(panel_.Handle());
    // GetWindowRect answers in screen coordinates, which is what the screen's device context below
    // expects. The sample point lies 40 pixels under the answer line.
    RECT answerLine{};
    GetWindowRect(GetDlgItem(panel_.Handle(), IDC_TEACH_ANSWER), &answerLine);
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, answerLine.left + 4, answerLine.bottom + 40),
              GetSysColor(COLOR_BTNFACE));
    ReleaseDC(nullptr, screen);

    // Enter on an empty line sends nothing; the question stays.
    EXPECT_TRUE(TypeKey(panel_, IDC_TEACH_ANSWER, VK_RETURN));
    // The key is still taken although nothing is sent, so it does not travel on to the program's
    // loop.
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(panel_.QuestionShown());

    // Spaces on both sides show that the answer is trimmed to 18 before it is handed over.
    SetDlgItemTextW(panel_.Handle(), IDC_TEACH_ANSWER, L"  18 ");
    EXPECT_TRUE(TypeKey(panel_, IDC_TEACH_ANSWER, VK_RETURN));
    EXPECT_EQ(answers_, std::vector<std::string>{"18"});
    EXPECT_FALSE(panel_.QuestionShown());
    EXPECT_FALSE(Shown(panel_.Handle(), IDC_TEACH_ANSWER));
    // Answering hides the question but does not end the teaching.
    EXPECT_EQ(closed_, 0);

    // Asked again (the answer did not fit): the line is empty again.
    panel_.AskTeachQuestion("How many tokens does this screen show?", Picture());
    EXPECT_EQ(ItemText(panel_.Handle(), IDC_TEACH_ANSWER), L"");
    SetDlgItemTextW(panel_.Handle(), IDC_TEACH_ANSWER, L"8");
    // The button must do what Enter does. The answers add up, so the second one follows the first
    // in the list.
    SendMessageW(panel_.Handle(), WM_COMMAND, MAKEWPARAM(IDC_TEACH_ANSWER_BUTTON, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(panel_.Handle(), IDC_TEACH_ANSWER_BUTTON)));
    EXPECT_EQ(answers_, (std::vector<std::string>{"18", "8"}));
}

// The closed callback means that the user ended the teaching. Done, Esc and the close box must
// each report it exactly once, while CloseTeaching is the program's own call and must not report
// back to it.
TEST_F(TeachPanelTest, DoneEscAndTheCloseBoxEndTeachingButClosingFromTheProgramDoesNot) {
    struct Case {
        const char* name;
        std::function<void(win32::TeachPanel&)> act;
        int closed;
    };
    const Case cases[] = {
        {"Done",
         [](win32::TeachPanel& panel) {
             // The control handle is left at 0, so the panel must recognise the button by its id.
             SendMessageW(panel.Handle(), WM_COMMAND, MAKEWPARAM(IDC_TEACH_DONE, BN_CLICKED), 0);
         },
         1},
        {"Esc", [](win32::TeachPanel& panel) { TypeKey(panel, IDC_TEACH_ANSWER, VK_ESCAPE); }, 1},
        {"close box",
         [](win32::TeachPanel& panel) { SendMessageW(panel.Handle(), WM_CLOSE, 0, 0); }, 1},
        {"the program", [](win32::TeachPanel& panel) { panel.CloseTeaching(); }, 0},
    };
    for (const Case& c : cases) {
        // One panel serves the four cases, so the count is reset and each round also shows that a
        // closed panel can be opened again.
        closed_ = 0;
        panel_.ShowTeaching({"Play the game.", {}, {}, 0});
        panel_.AskTeachQuestion("Which screen is this?", Picture());
        c.act(panel_);
        EXPECT_EQ(closed_, c.closed) << c.name;
        EXPECT_FALSE(IsWindowVisible(panel_.Handle())) << c.name;
        EXPECT_FALSE(panel_.QuestionShown()) << c.name;
    }
    // A question that was open when the panel closed must not be reported as answered.
    EXPECT_TRUE(answers_.empty());
}

TEST(TeachFromTheWindow, TheMenuCommandOpensThePanelAndDoneEndsTeaching) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("daubwise-teach-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    // The stream closes with this statement, before the window's CConfig is made from the path.
    std::ofstream(folder / "RazurerIdoru.ini", std::ios::binary) << "[OPTIONS]\nAlwaysOnTop=0\n";
    {
        // The inner block ends the window, and then the platform it was given, before the folder
        // is removed.
        VirtualPlatform platform;
        win32::Win32MainWindow window(platform, CConfig(folder / "RazurerIdoru.ini"));
        ASSERT_TRUE(window);
        const HWND panel = window.TeachingPanel().Handle();
        // The panel is a separate window owned by the main one, not a child inside it, so it stays
        // above the main window.
        EXPECT_EQ(GetWindow(panel, GW_OWNER), window.Handle());
        EXPECT_FALSE(IsWindowVisible(panel));

        // The high word of 0 marks a menu command. The call returns once the command is handled,
        // so controller, panel and status text can be checked directly.
        SendMessageW(window.Handle(), WM_COMMAND, kCommandTeach, 0);
        EXPECT_TRUE(window.Controller().Teaching());
        EXPECT_TRUE(IsWindowVisible(panel));
        EXPECT_FALSE(ItemText(panel, IDC_TEACH_INSTRUCTION).empty());
        EXPECT_EQ(window.StatusText(0), win32::ToWide(kTeachingText));
        // And says it whole in its pane.
        {
            const std::wstring text = win32::ToWide(kTeachingText);
            const win32::WindowDc dc(window.Handle());
            // Measures with the status bar's point size, since the width depends on the font. The
            // locals are destroyed in reverse order, so the selection ends before the font and the
            // device context go.
            const auto font = win32::MakeFont(L"Arial", win32::kStatusFontPoints, false);
            const win32::SelectedObject selected(dc.Get(), font.get());
            SIZE extent{};
            GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
            RECT client{};
            GetClientRect(window.Handle(), &client);
            // Takes the pane from the real client size, because its place is worked out from that.
            const RECT pane = win32::PaneRect(0, {client.right, client.bottom});
            EXPECT_LE(extent.cx, pane.right - pane.left);
        }

        SendMessageW(panel, WM_COMMAND, MAKEWPARAM(IDC_TEACH_DONE, BN_CLICKED), 0);
        EXPECT_FALSE(window.Controller().Teaching());
        EXPECT_FALSE(IsWindowVisible(panel));
        // With teaching over, the status pane must no longer claim it.
        EXPECT_NE(window.StatusText(0), win32::ToWide(kTeachingText));
    }
    std::error_code ignored;
    // A leftover folder is no reason for the test to fail, so the error is dropped instead of
    // thrown.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace dw::testing
