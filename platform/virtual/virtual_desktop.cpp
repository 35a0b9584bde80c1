// The window system of the virtual desktop: the window tree, the stacking
// order, the foreground window, and the changes scheduled by tick.
#include "platform/virtual/virtual_desktop.h"

#include <algorithm>
#include <utility>

namespace dw {
namespace {

// Takes the window out of an order and puts it in front.
void MoveToFront(std::vector<WindowId>& order, WindowId window) {
    // The rotation shifts the windows in front of it back by one and keeps their order: raising C
    // in {A, B, C} gives {C, A, B}. A window that is not in the order changes nothing.
    const auto it = std::find(order.begin(), order.end(), window);
    if (it != order.end()) std::rotate(order.begin(), it, it + 1);
}

void Remove(std::vector<WindowId>& order, WindowId window) {
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
}

// Window types that a window manager gives the keyboard focus when they open.
bool TakesFocus(WindowType type) {
    return type == WindowType::Normal || type == WindowType::Dialog || type == WindowType::Utility;
}

}  // namespace

VirtualDesktop::VirtualDesktop(const Clock& clock, Size screenSize)
    : clock_(clock), screenSize_(screenSize) {
    // The desktop takes the first id. It lives in windows_ but is never put in stack_, so walks
    // over the top-level windows do not meet it.
    desktop_ = WindowId{nextId_++};
    Window desktop;
    desktop.spec.type = WindowType::Desktop;
    desktop.spec.rect = {0, 0, screenSize.width, screenSize.height};
    windows_.emplace(desktop_, std::move(desktop));
}

// ---------------------------------------------------------------------------
// Scheduled changes

void VirtualDesktop::At(std::uint32_t tick, std::function<void()> action) {
    {
        // The inner block frees the lock before RunDueActions takes it again; std::mutex is not
        // recursive, so holding it there would deadlock.
        const std::lock_guard lock(mutex_);
        const std::uint32_t now = clock_.TickCount();
        // Unsigned subtraction carries over the tick's wrap: now 0xFFFFFFF0 and tick 0x10 give a
        // delay of 32. A tick of 90 at now 100 gives 0xFFFFFFF6, which the next line takes as
        // past.
        std::uint32_t delay = tick - now;
        if (delay > 0x7FFFFFFFu) delay = 0;  // A tick in the past.
        scheduled_.push_back({now, delay, nextOrder_++, std::move(action)});
    }
    RunDueActions();
}

std::unique_lock<std::mutex> VirtualDesktop::Enter() const {
    // Must come before the lock, because the actions call public functions that lock the mutex
    // themselves. The caller has to keep the returned lock in a variable for as long as it touches
    // the desktop's state.
    RunDueActions();
    return std::unique_lock(mutex_);
}

void VirtualDesktop::RunDueActions() const {
    // Due actions are moved into this local list under the lock and run after it is released.
    std::vector<Scheduled> due;
    {
        const std::lock_guard lock(mutex_);
        if (scheduled_.empty()) return;
        const std::uint32_t now = clock_.TickCount();
        const auto isDue = [now](const Scheduled& s) {
            // Compares time passed since scheduling, not absolute ticks, so the wrap does no harm:
            // since 0xFFFFFFF0 and now 0x10 count as 32 ms passed.
            return static_cast<std::uint32_t>(now - s.since) >= s.delay;
        };
        // Entries still waiting go to the front in their old order; the due ones form the tail,
        // which is moved out and erased. Erasing before running keeps a nested call from running
        // the same action twice.
        const auto firstDue = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                                    [&](const Scheduled& s) { return !isDue(s); });
        due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(scheduled_.end()));
        scheduled_.erase(firstDue, scheduled_.end());
        // How long ago each became due orders them: the longest overdue first.
        std::sort(due.begin(), due.end(), [now](const Scheduled& a, const Scheduled& b) {
            // With now 160, an action set at 100 for 50 ms is 10 overdue and one set at 120 for 10
            // ms is 30 overdue, so the second, due at 130, runs before the first, due at 150.
            // Equal ones run in the order they were scheduled.
            const std::uint32_t overdueA = (now - a.since) - a.delay;
            const std::uint32_t overdueB = (now - b.since) - b.delay;
            return overdueA != overdueB ? overdueA > overdueB : a.order < b.order;
        });
    }
    // An action that calls back into the desktop enters RunDueActions again, which finds only what
    // is still in scheduled_, not the rest of this list.
    for (Scheduled& s : due) s.action();
}

// ---------------------------------------------------------------------------
// Building and changing the scene

WindowId VirtualDesktop::AddWindow(WindowSpec spec, WindowId parent) {
    const auto lock = Enter();
    Window* parentWindow = nullptr;
    // Naming the desktop as parent makes a top-level window, the same as naming none. An unknown
    // parent adds nothing and returns kNoWindow.
    if (parent != kNoWindow && parent != desktop_) {
        parentWindow = Find(parent);
        if (!parentWindow) return kNoWindow;
    }
    const WindowId id{nextId_++};
    Window window;
    window.spec = std::move(spec);
    if (parentWindow) {
        window.parent = parent;
        parentWindow->children.insert(parentWindow->children.begin(), id);
    } else {
        stack_.insert(stack_.begin(), id);
    }
    // Worked out before the spec is moved into the map on the next statement. Child windows never
    // take the foreground on opening.
    const bool focus = !parentWindow && window.spec.visible && !window.spec.minimised &&
                       TakesFocus(window.spec.type);
    windows_.emplace(id, std::move(window));
    // Looks up every id in stack_, so the new window must already be in windows_. A window that is
    // not topmost sinks below those that are, yet may still become the foreground window.
    KeepTopmostOnTop();
    if (focus) foreground_ = id;
    return id;
}

bool VirtualDesktop::CloseWindow(WindowId window) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    // The whole subtree is listed before anything is erased, since the child lists vanish with
    // their windows.
    std::vector<WindowId> doomed{window};
    CollectDescendants(window, doomed);
    const WindowId parent = Find(window)->parent;
    if (parent != kNoWindow) {
        Remove(Find(parent)->children, window);
    } else {
        Remove(stack_, window);
    }
    for (WindowId id : doomed) windows_.erase(id);
    // Must follow the erasing: a foreground window that is gone counts as not shown, and the focus
    // passes on.
    RepairForeground();
    return true;
}

bool VirtualDesktop::MoveWindow(WindowId window, const Rect& rect) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    Find(window)->spec.rect = rect;
    return true;
}

bool VirtualDesktop::SetVisible(WindowId window, bool visible) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    Find(window)->spec.visible = visible;
    // Matters for showing as well as hiding: when nothing holds the foreground, a window that
    // appears can receive it.
    RepairForeground();
    return true;
}

bool VirtualDesktop::SetMinimised(WindowId window, bool minimised) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    Find(window)->spec.minimised = minimised;
    RepairForeground();
    return true;
}

bool VirtualDesktop::SetContent(WindowId window, std::shared_ptr<WindowContent> content) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    Window& w = *Find(window);
    w.spec.content = std::move(content);
    // The kept canvas shows the previous content, so it may not be reused.
    w.painted = false;
    return true;
}

bool VirtualDesktop::LowerToBottom(WindowId window) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    const WindowId parent = Find(window)->parent;
    // Siblings are ordered in their parent's list and top-level windows in stack_. Only that order
    // changes here; the foreground window stays the same.
    std::vector<WindowId>& order = parent != kNoWindow ? Find(parent)->children : stack_;
    Remove(order, window);
    order.push_back(window);
    return true;
}

void VirtualDesktop::SetDesktopColour(Colour colour) {
    const std::lock_guard lock(mutex_);
    desktopColour_ = colour;
}

void VirtualDesktop::SetBitsPerPixel(int bits) {
    const std::lock_guard lock(mutex_);
    bitsPerPixel_ = bits;
}

// ---------------------------------------------------------------------------
// WindowSystem

std::vector<WindowId> VirtualDesktop::TopLevelWindows() const {
    const auto lock = Enter();
    return stack_;
}

std::vector<WindowId> VirtualDesktop::ChildWindows(WindowId window) const {
    const auto lock = Enter();
    std::vector<WindowId> result;
    // Top-level windows have no parent entry and the desktop's own child list stays empty, so its
    // descendants are gathered from stack_: each top-level window, then its subtree. An unknown
    // window gives an empty list.
    if (window == desktop_) {
        for (WindowId top : stack_) {
            result.push_back(top);
            CollectDescendants(top, result);
        }
    } else if (Find(window)) {
        CollectDescendants(window, result);
    }
    return result;
}

std::string VirtualDesktop::Title(WindowId window) const {
    const auto lock = Enter();
    const Window* w = Find(window);
    return w ? w->spec.title : std::string();
}

std::string VirtualDesktop::ClassName(WindowId window) const {
    const auto lock = Enter();
    const Window* w = Find(window);
    return w ? w->spec.className : std::string();
}

WindowType VirtualDesktop::Type(WindowId window) const {
    const auto lock = Enter();
    const Window* w = Find(window);
    return w ? w->spec.type : WindowType::Normal;
}

Rect VirtualDesktop::WindowRect(WindowId window) const {
    const auto lock = Enter();
    return Find(window) ? ScreenRectOf(window) : Rect{};
}

bool VirtualDesktop::IsVisible(WindowId window) const {
    const auto lock = Enter();
    // Visible means visible with every ancestor; a minimised window stays
    // visible in this sense, as on the systems the engine was made for.
    for (const Window* w = Find(window); w; w = Find(w->parent)) {
        if (!w->spec.visible) return false;
        // Only a chain that ends at a parentless window counts as visible; an unknown window never
        // enters the loop and gives false.
        if (w->parent == kNoWindow) return true;
    }
    return false;
}

bool VirtualDesktop::IsMinimised(WindowId window) const {
    const auto lock = Enter();
    const Window* w = Find(window);
    return w && w->spec.minimised;
}

WindowId VirtualDesktop::Parent(WindowId window) const {
    const auto lock = Enter();
    const Window* w = Find(window);
    // A top-level window reports kNoWindow, not the desktop, which is also the answer for an
    // unknown window.
    return w ? w->parent : kNoWindow;
}

bool VirtualDesktop::Exists(WindowId window) const {
    const auto lock = Enter();
    return Find(window) != nullptr;
}

WindowId VirtualDesktop::DesktopWindow() const {
    return desktop_;
}

WindowId VirtualDesktop::WindowAt(Point screen) const {
    const auto lock = Enter();
    return HitTest(screen);
}

std::vector<Rect> VirtualDesktop::RectsAbove(WindowId window) const {
    const auto lock = Enter();
    std::vector<Rect> above;
    if (!IsOrdinary(window)) return above;
    // A child is judged by its top-level window, so siblings that overlap it inside the same
    // window are not reported.
    const WindowId top = TopLevel(window);
    for (WindowId other : stack_) {
        if (other == top) break;
        if (IsShown(other)) above.push_back(ScreenRectOf(other));
    }
    return above;
}

WindowId VirtualDesktop::ForegroundWindow() const {
    const auto lock = Enter();
    return foreground_;
}

bool VirtualDesktop::BringToTop(WindowId window) {
    const auto lock = Enter();
    if (!IsOrdinary(window)) return false;
    Raise(window);
    return true;
}

bool VirtualDesktop::SetForeground(WindowId window) {
    const auto lock = Enter();
    if (!IsOrdinary(window) || !Find(TopLevel(window))->spec.visible) return false;
    Activate(window);
    return true;
}

// ---------------------------------------------------------------------------
// Helpers, called with the lock held

const VirtualDesktop::Window* VirtualDesktop::Find(WindowId window) const {
    // Pointers into a std::map stay valid while other windows are added or erased, but not once
    // this window itself is erased.
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

VirtualDesktop::Window* VirtualDesktop::Find(WindowId window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

bool VirtualDesktop::IsOrdinary(WindowId window) const {
    return window != desktop_ && Find(window) != nullptr;
}

Rect VirtualDesktop::ScreenRectOf(WindowId window) const {
    const Window* w = Find(window);
    if (!w) return {};
    Rect rect = w->spec.rect;
    if (w->parent != kNoWindow) {
        // Offsets add up through all ancestors: a child at (10, 20) in a parent at (100, 200) has
        // its corner at (110, 220) on the screen.
        const Rect parent = ScreenRectOf(w->parent);
        rect = {rect.left + parent.left, rect.top + parent.top, rect.right + parent.left,
                rect.bottom + parent.top};
    }
    return rect;
}

bool VirtualDesktop::IsShown(WindowId window) const {
    // Stricter than IsVisible: a minimised window or ancestor also hides the window here.
    for (const Window* w = Find(window); w; w = Find(w->parent)) {
        if (!w->spec.visible || w->spec.minimised) return false;
        if (w->parent == kNoWindow) return true;
    }
    return false;
}

WindowId VirtualDesktop::TopLevel(WindowId window) const {
    for (const Window* w = Find(window); w && w->parent != kNoWindow; w = Find(window)) {
        window = w->parent;
    }
    return window;
}

WindowId VirtualDesktop::HitTest(Point screen) const {
    for (WindowId top : stack_) {
        // The stack runs from the topmost down, so the first window that contains the point covers
        // the others there. With no hit the point belongs to the desktop.
        if (IsShown(top) && ScreenRectOf(top).Contains(screen)) return DeepestAt(top, screen);
    }
    return desktop_;
}

WindowId VirtualDesktop::DeepestAt(WindowId window, Point screen) const {
    for (WindowId child : Find(window)->children) {
        const Window* c = Find(child);
        // The child's own flags are enough, as its ancestors were checked on the way down. A part
        // of a child that sticks out of its parent is never hit, because the search enters a
        // window only at points inside it.
        if (c->spec.visible && !c->spec.minimised && ScreenRectOf(child).Contains(screen)) {
            return DeepestAt(child, screen);
        }
    }
    return window;
}

void VirtualDesktop::Raise(WindowId window) {
    // Climbs to the top level and brings each window on the way to the front of its siblings, so
    // raising a child also raises the window that holds it.
    for (const Window* w = Find(window); w; w = Find(w->parent)) {
        if (w->parent == kNoWindow) {
            MoveToFront(stack_, window);
            KeepTopmostOnTop();
            return;
        }
        MoveToFront(Find(w->parent)->children, window);
        window = w->parent;
    }
}

void VirtualDesktop::KeepTopmostOnTop() {
    // Stability keeps the order within both groups: with T for topmost, {N1, T1, N2, T2} becomes
    // {T1, T2, N1, N2}.
    std::stable_partition(stack_.begin(), stack_.end(),
                          [this](WindowId w) { return Find(w)->spec.topmost; });
}

void VirtualDesktop::Activate(WindowId window) {
    Raise(window);
    // Activating a child makes its top-level window the foreground window, never the child itself.
    foreground_ = TopLevel(window);
}

// After the foreground window closed, hid or was minimised, the focus goes to
// the topmost window that can take it, as a window manager passes it on.
void VirtualDesktop::RepairForeground() {
    // A foreground window that is still shown keeps the focus, so this can be called after any
    // change. If no window qualifies below, kNoWindow remains.
    if (foreground_ != kNoWindow && IsShown(foreground_)) return;
    foreground_ = kNoWindow;
    for (WindowId top : stack_) {
        if (IsShown(top) && TakesFocus(Find(top)->spec.type)) {
            foreground_ = top;
            return;
        }
    }
}

void VirtualDesktop::CollectDescendants(WindowId window, std::vector<WindowId>& out) const {
    // Lists each child followed by its own subtree, topmost first, without the window itself,
    // which must exist.
    for (WindowId child : Find(window)->children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

}  // namespace dw
