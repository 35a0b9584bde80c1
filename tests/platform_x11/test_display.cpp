/*
 * Runs an Xvfb server, and on request openbox on it, as child processes of the test, and stops
 * them when their owner goes. TestDisplay::Start lets Xvfb choose the display number, reads it
 * from a pipe, and only then starts openbox with DISPLAY set to it. It returns the display once
 * openbox has shown a probe window; on failure it gives the reason in whyNot and returns null,
 * which also stops whatever was already started. ChildProcess does the forking, notices a failed
 * exec, and reaps the child.
 */
#include "tests/platform_x11/test_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/x11/x11_handles.h"

extern char** environ;

namespace dw::testing {
namespace {

// Applies to each wait on its own: once for Xvfb's display number and once more for openbox.
constexpr auto kStartTimeout = std::chrono::seconds(15);
constexpr auto kStopTimeout = std::chrono::seconds(3);

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // The number is forgotten once closed, because a second close could hit another file that has
    // since been given the same number.
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Reads the display number Xvfb writes when it is ready to accept clients.
bool ReadDisplayNumber(int fd, std::string& number) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd request{fd, POLLIN, 0};
        // A timeout or an interrupted poll just leads back to the deadline check.
        if (poll(&request, 1, 100) <= 0) continue;
        char ch = 0;
        // End-of-file means that no write end is left open, as when Xvfb has died, so the wait
        // ends at once. This works only because Start closes its own write end first.
        if (read(fd, &ch, 1) != 1) return false;
        if (ch == '\n') return !number.empty();
        number += ch;
    }
    return false;
}

bool WindowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    auto read = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window result = None;
        if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && count == 1) {
            // Xlib hands over 32-bit properties as an array of longs, the size of Window, even
            // where a long has 64 bits.
            result = *reinterpret_cast<Window*>(data);
        }
        if (data != nullptr) XFree(data);
        return result;
    };
    const Window wm = read(DefaultRootWindow(display));
    // The check window may vanish between the two reads while openbox
    // starts; such an error only means "not yet".
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The root names a check window, which must in turn name itself; a property left on the root
    // by a window manager that is gone fails the second read.
    const bool runs = wm != None && read(wm) == wm;
    // Brings in any error still on its way while the tolerant handler is set; Xlib's default
    // handler would end the process.
    XSync(display, False);
    XSetErrorHandler(previous);
    return runs;
}

// Openbox announces itself before it handles map requests, and a window
// mapped in between is never shown. A window manager is ready once a probe
// window it was asked to map really appears.
bool WindowManagerMapsWindows(Display* display) {
    // Each attempt needs a new window, since one mapped too early would stay hidden however long
    // it was polled.
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    XSync(display, False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    bool mapped = false;
    while (!mapped && std::chrono::steady_clock::now() < deadline) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, probe, &attributes);
        mapped = attributes.map_state == IsViewable;
        if (!mapped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return mapped;
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Spawn(const std::vector<std::string>& arguments,
                                                  const std::vector<std::string>& environment) {
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool overridden = false;
        for (const std::string& added : environment) {
            overridden = overridden || added.substr(0, added.find('=')) == name;
        }
        // Variables passed in replace inherited ones of the same name: given "DISPLAY=:99", the
        // test's own DISPLAY is left out.
        if (!overridden) variables.push_back(variable);
    }
    // The pointers refer to the strings in arguments and variables, so both lists must be complete
    // by now and stay unchanged until the exec. They are built before the fork because the child
    // may not allocate.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec
    // closes it, so the parent reads end-of-file.
    int status[2] = {-1, -1};
    if (pipe2(status, O_CLOEXEC) != 0) return nullptr;
    FileDescriptor statusRead(status[0]);
    FileDescriptor statusWrite(status[1]);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        // Only async-signal-safe calls from here on. The child ends with the
        // test process even when that one crashes, so no server is left over.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come, so the child
        // leaves by itself.
        if (getppid() != parent) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        const int error = errno;
        (void)!write(statusWrite.Get(), &error, sizeof error);
        _exit(127);
    }
    // Owned before the exec is known to have worked, so that the failure return below still reaps
    // the child.
    auto child = std::unique_ptr<ChildProcess>(new ChildProcess(pid));
    // The parent's own write end would otherwise keep the pipe open, and the read below would
    // never see end-of-file.
    statusWrite.Close();
    int error = 0;
    if (read(statusRead.Get(), &error, sizeof error) > 0) return nullptr;
    return child;
}

bool ChildProcess::HasExited() {
    if (!reaped_) {
        int status = 0;
        // Remembered because a child can be reaped only once; afterwards its id may belong to
        // another process, which must not be signalled.
        reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
    }
    return reaped_;
}

ChildProcess::~ChildProcess() {
    if (HasExited()) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    while (!HasExited()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            int status = 0;
            // SIGKILL cannot be caught or ignored, so this wait may block; it keeps the child from
            // staying behind as a zombie.
            waitpid(pid_, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::unique_ptr<TestDisplay> TestDisplay::Start(const Options& options, std::string& whyNot) {
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0) {
        whyNot = std::string("no pipe for Xvfb: ") + std::strerror(errno);
        return nullptr;
    }
    FileDescriptor readEnd(fds[0]);
    FileDescriptor writeEnd(fds[1]);
    // Only the write end goes to Xvfb.
    fcntl(readEnd.Get(), F_SETFD, FD_CLOEXEC);

    // -noreset: by default the server resets when its last client leaves and
    // refuses connections meanwhile, which breaks tests that reconnect.
    std::vector<std::string> arguments = {"Xvfb",      "-displayfd", std::to_string(writeEnd.Get()),
                                          "-screen",   "0",          options.screen,
                                          "-nolisten", "tcp",        "-noreset"};
    arguments.insert(arguments.end(), options.serverArguments.begin(),
                     options.serverArguments.end());
    std::unique_ptr<TestDisplay> display(new TestDisplay);
    display->server_ = ChildProcess::Spawn(arguments, {});
    writeEnd.Close();
    if (!display->server_) {
        whyNot = "Xvfb cannot be started (is it installed?)";
        return nullptr;
    }
    std::string number;
    if (!ReadDisplayNumber(readEnd.Get(), number)) {
        whyNot = "Xvfb did not start a display";
        return nullptr;
    }
    display->name_ = ":" + number;
    if (!options.windowManager) return display;

    display->windowManager_ =
        ChildProcess::Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + display->name_});
    if (!display->windowManager_) {
        whyNot = "openbox cannot be started (is it installed?)";
        return nullptr;
    }
    const x11::DisplayHandle probe(XOpenDisplay(display->name_.c_str()));
    if (!probe) {
        whyNot = "the new display " + display->name_ + " cannot be opened";
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    bool ready = false;
    while (!ready && std::chrono::steady_clock::now() < deadline &&
           !display->windowManager_->HasExited()) {
        // The order matters: without a window manager the server shows a mapped window at once, so
        // the probe alone would prove nothing.
        ready = WindowManagerRuns(probe.get()) && WindowManagerMapsWindows(probe.get());
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ready) {
        whyNot = "openbox did not take over the display";
        return nullptr;
    }
    return display;
}

TestDisplay::~TestDisplay() {
    // The window manager first, while its display still exists.
    windowManager_.reset();
    server_.reset();
}

}  // namespace dw::testing
