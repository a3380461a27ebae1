// SPDX-License-Identifier: MIT
// Starts a program on the X display and prints, on one line, the milliseconds from its start to
// the mapping of its window, to a given colour at a given point of that window, and its peak
// resident memory in kB (VmHWM) a moment later. Exits non-zero if the window never shows.
//
//   startwatch TITLE X Y RRGGBB -- PROGRAM [ARGUMENTS...]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(20);
// Long enough for the work that follows the first frame to settle.
constexpr auto MemorySettle = std::chrono::milliseconds(300);

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

std::string Title(xcb_connection_t *x, xcb_window_t window)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr),
        &std::free);
    if (!reply)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// The pixel's colour as 0xRRGGBB, or -1 when the window cannot be read.
long Pixel(xcb_connection_t *x, xcb_window_t window, int px, int py)
{
    const Owned<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(
            x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, ~0u), nullptr),
        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 3)
        return -1;
    const std::uint8_t *bgr = xcb_get_image_data(reply.get());
    return bgr[2] << 16 | bgr[1] << 8 | bgr[0];
}

long PeakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Fail(const char *why, pid_t child)
{
    std::fprintf(stderr, "startwatch: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 7 || std::strcmp(argv[5], "--") != 0) {
        std::fprintf(stderr, "usage: startwatch TITLE X Y RRGGBB -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int px = std::atoi(argv[2]);
    const int py = std::atoi(argv[3]);
    const long colour = std::strtol(argv[4], nullptr, 16);

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return Fail("no X display", 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // With no window manager, every top-level window is a child of the root.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[6], argv + 6);
        _exit(127);
    }

    xcb_window_t window = XCB_NONE;
    double mapped = 0;
    while (window == XCB_NONE) {
        if (Clock::now() - start > GiveUpAfter)
            return Fail("no window was mapped", child);
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x))
                return Fail("lost the X display", child);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (Title(x, map->window).find(wanted) != std::string::npos) {
            mapped = MillisecondsSince(start);
            window = map->window;
        }
    }
    while (Pixel(x, window, px, py) != colour) {
        if (Clock::now() - start > GiveUpAfter)
            return Fail("the window was never painted", child);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double painted = MillisecondsSince(start);
    std::this_thread::sleep_for(MemorySettle);
    const long peak = PeakMemoryKb(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.2f %.2f %ld\n", mapped, painted, peak);
    return peak > 0 ? 0 : 1;
}
