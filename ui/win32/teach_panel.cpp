/*
 * Shows the progress of teaching in a small window of its own and, while a question is open, a
 * picture with an edit control for the answer. The program drives it through ShowTeaching,
 * AskTeachQuestion and CloseTeaching; the user's answer or closing goes back through the answered
 * and closed callbacks. questionShown_ decides which controls Layout shows and how tall the window
 * is, so Layout has to run after each change of it. The window is hidden rather than destroyed
 * when closed, and can be shown again.
 */
#include "ui/win32/teach_panel.h"

#include <algorithm>

#include "platform/win32/text_conversion.h"
#include "ui/win32/gdi_pictures.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/window_owner.h"

namespace dw::win32 {
namespace {

// Without WS_CLIPCHILDREN: the question's group box paints only its frame,
// the panel paints what lies inside it.
constexpr DWORD kPanelStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// The layout at 96 dots per inch: a column of texts and lists, and below
// it, while a question is open, the picture with the question beside it.
constexpr int kMargin = 10;
// The width of the client area; with a margin on both sides, 560 - 20 = 540 remain for the rows.
constexpr int kWidth = 560;
constexpr int kLineHeight = 18;
constexpr int kInstructionHeight = 36;
constexpr int kLearnedHeight = 84;
constexpr int kMissingHeight = 132;
constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 274;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
// Wide enough for the longest line of a list; the lists scroll sideways.
constexpr int kListExtent = 900;

// Starts from the user's own message box font, so the panel follows the system's settings, and
// changes only the weight.
GdiObject<HFONT> MessageFont(bool bold) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    if (bold) metrics.lfMessageFont.lfWeight = FW_BOLD;
    return GdiObject<HFONT>(CreateFontIndirectW(&metrics.lfMessageFont));
}

void Fill(HWND list, const std::vector<std::string>& lines) {
    // Drawing is off while the lines are replaced, to avoid flicker. Turning it on again does not
    // repaint by itself, hence the InvalidateRect at the end.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : lines)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(line).c_str()));
    // The newest line in view.
    if (!lines.empty()) SendMessageW(list, LB_SETTOPINDEX, lines.size() - 1, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Removes blanks at both ends and keeps those inside: " 17 \r\n" becomes "17", and a text of
// blanks alone becomes empty, which SendAnswer takes as no answer.
std::wstring Trimmed(std::wstring text) {
    const auto blank = [](wchar_t c) {
        return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
    };
    while (!text.empty() && blank(text.back())) text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    return {first, text.end()};
}

}  // namespace

TeachPanel::TeachPanel(HWND owner)
    : owner_(owner),
      class_(L"DaubwiseTeachPanel", Procedure, GetSysColorBrush(COLOR_BTNFACE)),
      font_(MessageFont(false)),
      boldFont_(MessageFont(true)) {
    // The position and the square size are provisional, as Layout sets both. Passing this lets
    // Procedure find the object. Without WS_VISIBLE the panel stays hidden until there is
    // something to show; if creation fails, window_ stays empty and the public methods do nothing.
    window_.reset(CreateWindowExW(0, class_.Name(), kTeachPanelTitle, kPanelStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, kWidth, kWidth, owner, nullptr, class_.Instance(),
                                  this));
    if (!window_) return;
    // Creation order is also the order of the Tab key, so the answer comes before its button and
    // Done comes last.
    AddControl(L"STATIC", L"", SS_LEFT, IDC_TEACH_INSTRUCTION);
    AddControl(L"STATIC", L"", SS_LEFT, IDC_TEACH_COUNT);
    AddControl(L"STATIC", L"Learned lately:", SS_LEFT, IDC_TEACH_LEARNED_LABEL);
    // LBS_NOINTEGRALHEIGHT keeps the exact height Layout gives instead of rounding down to whole
    // lines; LBS_NOSEL makes the lists read-only.
    const DWORD list = LBS_NOINTEGRALHEIGHT | LBS_NOSEL | WS_VSCROLL | WS_HSCROLL | WS_BORDER;
    AddControl(L"LISTBOX", L"", list, IDC_TEACH_LEARNED);
    AddControl(L"STATIC", L"Still missing:", SS_LEFT, IDC_TEACH_MISSING_LABEL);
    AddControl(L"LISTBOX", L"", list, IDC_TEACH_MISSING);
    AddControl(L"BUTTON", L"Question", BS_GROUPBOX, IDC_TEACH_QUESTION_BOX);
    AddControl(L"STATIC", L"", SS_OWNERDRAW, IDC_TEACH_PICTURE);
    AddControl(L"STATIC", L"", SS_LEFT, IDC_TEACH_QUESTION);
    AddControl(L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, IDC_TEACH_ANSWER);
    AddControl(L"BUTTON", L"&Answer", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_ANSWER_BUTTON);
    AddControl(L"BUTTON", L"&Done", BS_PUSHBUTTON | WS_TABSTOP, IDC_TEACH_DONE);
    // AddControl has given each control the regular font, so the instruction's bold one is set
    // afterwards.
    SendDlgItemMessageW(window_.get(), IDC_TEACH_INSTRUCTION, WM_SETFONT,
                        reinterpret_cast<WPARAM>(boldFont_.get()), FALSE);
    // A list box does not measure its lines, so without an extent it would offer no sideways
    // scrolling.
    for (const int id : {IDC_TEACH_LEARNED, IDC_TEACH_MISSING})
        SendDlgItemMessageW(window_.get(), id, LB_SETHORIZONTALEXTENT, Scaled(kListExtent), 0);
    Layout();
}

TeachPanel::~TeachPanel() {
    // The window goes first, while the fonts its controls use and its window class still exist.
    window_.reset();
}

// Creates the control with no size, since Layout places it later. For a child window the menu
// argument carries the control id, by which the other methods find it.
HWND TeachPanel::AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id) {
    const HWND control = CreateWindowExW(
        0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_.get(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), class_.Instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    return control;
}

// Converts a length at 96 dots per inch to the window's own resolution: on a display at 144, 10
// becomes 15. An unknown resolution counts as 96.
int TeachPanel::Scaled(int pixels) const {
    const UINT dpi = window_ ? GetDpiForWindow(window_.get()) : 0;
    return MulDiv(pixels, dpi == 0 ? USER_DEFAULT_SCREEN_DPI : static_cast<int>(dpi),
                  USER_DEFAULT_SCREEN_DPI);
}

// Places the controls top to bottom; the question's part only while a
// question is open. The window's client area follows.
void TeachPanel::Layout() {
    const HWND panel = window_.get();
    const int inner = Scaled(kWidth - 2 * kMargin);
    int y = Scaled(kMargin);
    const auto place = [&](int id, int x, int top, int width, int height) {
        SetWindowPos(GetDlgItem(panel, id), nullptr, x, top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // Places one full-width row and moves y past it and a gap of 4. At 96 dots per inch the
    // instruction starts at 10 and the count at 10 + 36 + 4 = 50; after the six rows y is 340.
    const auto row = [&](int id, int height) {
        place(id, Scaled(kMargin), y, inner, Scaled(height));
        y += Scaled(height + 4);
    };
    row(IDC_TEACH_INSTRUCTION, kInstructionHeight);
    row(IDC_TEACH_COUNT, kLineHeight);
    row(IDC_TEACH_LEARNED_LABEL, kLineHeight);
    row(IDC_TEACH_LEARNED, kLearnedHeight);
    row(IDC_TEACH_MISSING_LABEL, kLineHeight);
    row(IDC_TEACH_MISSING, kMissingHeight);

    // Hiding also takes these controls out of the Tab order, so the keyboard cannot reach an
    // answer field with no question.
    for (const int id : {IDC_TEACH_QUESTION_BOX, IDC_TEACH_PICTURE, IDC_TEACH_QUESTION,
                         IDC_TEACH_ANSWER, IDC_TEACH_ANSWER_BUTTON})
        ShowWindow(GetDlgItem(panel, id), questionShown_ ? SW_SHOW : SW_HIDE);
    if (questionShown_) {
        const int boxHeight = kPictureHeight + 2 * kMargin + kLineHeight;
        place(IDC_TEACH_QUESTION_BOX, Scaled(kMargin), y, inner, Scaled(boxHeight));
        const int top = y + Scaled(kLineHeight + 4);
        const int left = Scaled(2 * kMargin);
        place(IDC_TEACH_PICTURE, left, top, Scaled(kPictureWidth), Scaled(kPictureHeight));
        const int side = left + Scaled(kPictureWidth + kMargin);
        // Ends the column one margin inside the group box. At 96 dots per inch the side starts at
        // 20 + 310 = 330 and is 550 - 330 - 10 = 210 wide: 124 for the answer, a gap of 6 and 80
        // for the button.
        const int sideWidth = Scaled(kWidth - kMargin) - side - Scaled(kMargin);
        place(IDC_TEACH_QUESTION, side, top, sideWidth, Scaled(3 * kLineHeight));
        const int answerTop = top + Scaled(3 * kLineHeight + 6);
        place(IDC_TEACH_ANSWER, side, answerTop, sideWidth - Scaled(kButtonWidth + 6),
              Scaled(kButtonHeight - 2));
        // One pixel higher than the edit control, which is 2 lower in height, so at 96 dots per
        // inch the two are centred on each other.
        place(IDC_TEACH_ANSWER_BUTTON, side + sideWidth - Scaled(kButtonWidth), answerTop - 1,
              Scaled(kButtonWidth), Scaled(kButtonHeight));
        y += Scaled(boxHeight + 6);
    }
    place(IDC_TEACH_DONE, Scaled(kWidth - kMargin - kButtonWidth), y, Scaled(kButtonWidth),
          Scaled(kButtonHeight));
    y += Scaled(kButtonHeight + kMargin);

    // The client height at 96 dots per inch is 340 + 36 = 376 without a question and 318 more,
    // 694, with one. The call widens the rectangle by caption and borders, and its left and top
    // turn negative, so the size is taken as differences.
    RECT frame{0, 0, Scaled(kWidth), y};
    // Scaling 96 gives the window's own resolution back. The style has to be the one the window
    // was created with, or the frame would be measured wrongly.
    AdjustWindowRectExForDpi(&frame, kPanelStyle, FALSE, 0,
                             static_cast<UINT>(Scaled(USER_DEFAULT_SCREEN_DPI)));
    SetWindowPos(panel, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Runs after the resize because it measures the window as it now stands.
    KeepOnScreen();
}

// Opened below the main window, right edges in line: the main window
// stands beside the game, so the panel covers neither. A panel grown by a
// question moves to stay whole in the work area.
void TeachPanel::KeepOnScreen() {
    RECT frame{};
    GetWindowRect(window_.get(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int x = frame.left;
    int y = frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // The first placement looks at the owner's monitor; later ones use the panel's, so a panel the
    // user moved to another screen stays there.
    const HWND anchor = placed_ || owner_ == nullptr ? window_.get() : owner_;
    GetMonitorInfoW(MonitorFromWindow(anchor, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    // Happens once, at the Layout call in the constructor when there is an owner. Afterwards the
    // panel keeps the place the user gives it, apart from the limits below.
    if (!placed_ && owner_ != nullptr) {
        RECT main{};
        GetWindowRect(owner_, &main);
        x = main.right - width;
        y = main.bottom;
        placed_ = true;
    }
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp
    // does not allow; a panel larger than the work area then lines up with its left or top edge.
    // With a work area ending at 1040 and a panel 730 high, a top of 600 is moved up to 310.
    x = std::clamp(x, static_cast<int>(work.left),
                   std::max(static_cast<int>(work.left), static_cast<int>(work.right) - width));
    y = std::clamp(y, static_cast<int>(work.top),
                   std::max(static_cast<int>(work.top), static_cast<int>(work.bottom) - height));
    if (x != frame.left || y != frame.top)
        SetWindowPos(window_.get(), nullptr, x, y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TeachPanel::ShowTeaching(const TeachProgress& progress) {
    const HWND panel = window_.get();
    if (!panel) return;
    SetDlgItemTextW(panel, IDC_TEACH_INSTRUCTION, ToWide(progress.instruction).c_str());
    SetDlgItemTextW(panel, IDC_TEACH_COUNT,
                    (std::to_wstring(progress.picturesLearned) + L" pictures learned").c_str());
    // Both lists are replaced as a whole, so the caller passes the full lines each time and not
    // just the new ones.
    Fill(GetDlgItem(panel, IDC_TEACH_LEARNED), progress.learned);
    Fill(GetDlgItem(panel, IDC_TEACH_MISSING), progress.missing);
    // Shown without activation, so a progress report does not take the keyboard from the window in
    // use. An open question is left as it is.
    if (!IsWindowVisible(panel)) ShowWindow(panel, SW_SHOWNOACTIVATE);
}

void TeachPanel::AskTeachQuestion(std::string_view text, const PixelImage& picture) {
    const HWND panel = window_.get();
    if (!panel) return;
    // A copy is kept because the picture is drawn later, on WM_DRAWITEM, when the caller's image
    // may be gone. A question asked while another is open replaces it, along with any answer typed
    // so far.
    picture_ = picture;
    pictureBitmap_ = MakeDibSection(picture_);
    SetDlgItemTextW(panel, IDC_TEACH_QUESTION, ToWide(text).c_str());
    SetDlgItemTextW(panel, IDC_TEACH_ANSWER, L"");
    questionShown_ = true;
    // The question's controls have to be visible before the answer can take the focus at the end.
    Layout();
    InvalidateRect(GetDlgItem(panel, IDC_TEACH_PICTURE), nullptr, TRUE);
    ShowWindow(panel, SW_SHOW);
    SetForegroundWindow(panel);
    SetFocus(GetDlgItem(panel, IDC_TEACH_ANSWER));
}

// Drops an open question without calling either callback, so the program can close the panel
// without being told of it as if the user had.
void TeachPanel::CloseTeaching() {
    if (!window_) return;
    questionShown_ = false;
    Layout();
    ShowWindow(window_.get(), SW_HIDE);
}

// Gives the dialog keys to a plain window: Tab moves between the controls, Enter arrives as IDOK
// and Esc as IDCANCEL. Messages for other windows, or while the panel is hidden, are left to the
// caller's loop; true means the message is done with.
bool TeachPanel::IsDialogMessageFor(MSG& message) {
    const HWND panel = window_.get();
    if (!panel || !IsWindowVisible(panel)) return false;
    if (message.hwnd != panel && !IsChild(panel, message.hwnd)) return false;
    return IsDialogMessageW(panel, &message) != FALSE;
}

// The picture keeps its proportions inside its place, scaled down with
// averaging so that digits stay readable.
void TeachPanel::DrawPicture(const DRAWITEMSTRUCT& item) const {
    const RECT& place = item.rcItem;
    FillRect(item.hDC, &place, GetSysColorBrush(COLOR_BTNFACE));
    if (!pictureBitmap_ || picture_.IsEmpty()) return;
    const int room = place.right - place.left;
    const int roomHeight = place.bottom - place.top;
    // The smallest of the three ratios fits both sides, and 1.0 keeps small pictures from being
    // enlarged. A picture of 600 x 274 in a place of 300 x 274 gets 0.5 and is drawn as 300 x 137
    // at the top left.
    const double scale = std::min({1.0, static_cast<double>(room) / picture_.Width(),
                                   static_cast<double>(roomHeight) / picture_.Height()});
    const int width = static_cast<int>(picture_.Width() * scale);
    const int height = static_cast<int>(picture_.Height() * scale);
    const MemoryDc source(CreateCompatibleDC(item.hDC));
    if (!source) return;
    const SelectedObject selected(source.get(), pictureBitmap_.get());
    SetStretchBltMode(item.hDC, HALFTONE);
    // HALFTONE mode asks for the brush origin to be set after it, or its patterns may be
    // misaligned.
    SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    StretchBlt(item.hDC, place.left, place.top, width, height, source.get(), 0, 0, picture_.Width(),
               picture_.Height(), SRCCOPY);
}

void TeachPanel::SendAnswer() {
    // Enter reaches this method even when no question is open. A blank answer is ignored as well,
    // and leaves the question standing.
    if (!questionShown_) return;
    const std::wstring text = Trimmed(TextOf(GetDlgItem(window_.get(), IDC_TEACH_ANSWER)));
    if (text.empty()) return;
    // The question is closed before the callback runs, so the callback may ask the next one at
    // once without this method hiding it again.
    questionShown_ = false;
    Layout();
    if (answered) answered(ToUtf8(text));
}

void TeachPanel::UserClosed() {
    // The panel is already hidden when the callback runs, and a question still open goes
    // unanswered.
    CloseTeaching();
    if (closed) closed();
}

LRESULT CALLBACK TeachPanel::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TeachPanel* panel = OwnerOf<TeachPanel>(window, message, lParam);
    // While CreateWindowExW is still running window_ is empty, so the early messages get the
    // default handling and do not reach an object under construction.
    if (panel == nullptr || panel->window_.get() != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return panel->Handle(message, wParam, lParam);
}

LRESULT TeachPanel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:  // Enter
                case IDC_TEACH_ANSWER_BUTTON:
                    SendAnswer();
                    return 0;
                case IDCANCEL:  // Esc
                case IDC_TEACH_DONE:
                    UserClosed();
                    return 0;
                default:
                    break;
            }
            break;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlID == IDC_TEACH_PICTURE) {
                DrawPicture(*item);
                return TRUE;
            }
            break;
        }
        // Returning 0 without the default handling matters: DefWindowProcW would destroy the
        // window, and the panel could not be shown again.
        case WM_CLOSE:
            UserClosed();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_.get(), message, wParam, lParam);
}

}  // namespace dw::win32
