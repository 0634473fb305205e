// tholex_start_bench: starts a command and prints the milliseconds from its
// start to the mapping of its first window on the X server ($DISPLAY), then
// ends it with SIGTERM (the game saves and quits) and waits for it. The
// window counted is the first top-level window mapped whose _NET_WM_PID is
// the command's process, so a launcher that becomes the program is timed
// to the program's own window.
//   tholex_start_bench [--cwd FOLDER] COMMAND [ARGUMENT...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool WindowOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return static_cast<pid_t>(value) == pid;
}

pid_t Spawn(const char* folder, char** command) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (folder != nullptr && chdir(folder) != 0) _exit(126);
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
}

// Waits up to 60 s for the command's window; its time, or a negative one.
double WaitForWindow(xcb_connection_t* connection, xcb_atom_t pidAtom, pid_t pid, double start) {
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Now() - start < 60000) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            const double at = Now();
            if (mapped && WindowOf(connection, window, pidAtom, pid)) return at - start;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        poll(&watched, 1, 100);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* folder = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--cwd") == 0) {
        folder = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--cwd FOLDER] COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X server at DISPLAY\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    const double start = Now();
    const pid_t pid = Spawn(folder, argv + first);
    const double elapsed = WaitForWindow(connection, pidAtom, pid, start);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(connection);
    if (elapsed < 0) {
        std::fprintf(stderr, "%s: %s showed no window\n", argv[0], argv[first]);
        return 1;
    }
    std::printf("%.1f\n", elapsed);
    return 0;
}
