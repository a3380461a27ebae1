// SPDX-License-Identifier: MIT
// Starts a program on the X display and prints, on one line, the milliseconds from its start to
// the mapping of its window, to a given colour at a given point of that window, and its peak
// resident memory in kB (VmHWM) a moment later, followed by its resident memory then as
// rss_anon=KB rss_file=KB rss_shmem=KB pss_anon=KB pss_file=KB pss_shmem=KB. Exits non-zero if
// the window never shows. With STARTWATCH_FILES set, each mapped file's resident kB is written
// to the file it names.
// The program's stderr passes through, except its phase marks ("phase NAME NANOSECONDS", see
// platform/startup.h): those follow on the line as NAME=MILLISECONDS, in the order they came.
//
//   startwatch TITLE X Y RRGGBB -- PROGRAM [ARGUMENTS...]

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// CLOCK_MONOTONIC, like the phase marks.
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

// The kB figure of one "Name:   123 kB" line of a /proc file, or -1.
long ProcKb(const std::string &file, const std::string &name)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return -1;
}

// The resident memory now, split into anonymous and file-backed pages, as RSS and as PSS (the
// shared pages divided among their users): NAME=KB marks.
std::string MemoryMarks(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string marks;
    for (const auto &[file, field, name] : {std::tuple{"/status", "RssAnon", "rss_anon"},
                                            std::tuple{"/status", "RssFile", "rss_file"},
                                            std::tuple{"/status", "RssShmem", "rss_shmem"},
                                            std::tuple{"/smaps_rollup", "Pss_Anon", "pss_anon"},
                                            std::tuple{"/smaps_rollup", "Pss_File", "pss_file"},
                                            std::tuple{"/smaps_rollup", "Pss_Shmem", "pss_shmem"}})
        marks += " " + std::string(name) + "=" + std::to_string(ProcKb(proc + file, field));
    return marks;
}

// Writes each mapped file's resident kB, "KB PATH" a line, where STARTWATCH_FILES names a file.
void WriteResidentFiles(pid_t pid)
{
    const char *out = std::getenv("STARTWATCH_FILES");
    if (!out)
        return;
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, long> resident;
    std::string path;
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind("Rss:", 0) == 0) {
            if (!path.empty())
                resident[path] += std::strtol(line.c_str() + 4, nullptr, 10);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            const auto slash = line.find(" /");
            path = slash == std::string::npos ? std::string() : line.substr(slash + 1);
        }
    }
    std::ofstream file(out);
    for (const auto &[name, kb] : resident)
        file << kb << ' ' << name << '\n';
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Collects what the program writes to stderr without ever blocking it.
class ChildErrors
{
public:
    explicit ChildErrors(int fd) : Fd(fd) { fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) | O_NONBLOCK); }
    ~ChildErrors() { close(Fd); }
    void Drain()
    {
        char buffer[4096];
        for (ssize_t got; (got = read(Fd, buffer, sizeof buffer)) > 0;)
            Text.append(buffer, static_cast<std::size_t>(got));
    }
    // Passes the other lines on to stderr and returns the marks as " NAME=MS...".
    std::string Phases(Clock::time_point start)
    {
        Drain();
        const auto origin = std::chrono::duration<double, std::nano>(start.time_since_epoch());
        std::istringstream lines(Text);
        std::string marks;
        for (std::string line; std::getline(lines, line);) {
            char name[64];
            double nanoseconds = 0;
            if (std::sscanf(line.c_str(), "phase %63s %lf", name, &nanoseconds) == 2) {
                char mark[96];
                std::snprintf(mark, sizeof mark, " %s=%.2f", name,
                              (nanoseconds - origin.count()) / 1e6);
                marks += mark;
            } else {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
        return marks;
    }

private:
    int Fd;
    std::string Text;
};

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

    int errors[2];
    if (pipe(errors) != 0)
        return Fail("no pipe", 0);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        close(errors[1]);
        execvp(argv[6], argv + 6);
        _exit(127);
    }
    close(errors[1]);
    ChildErrors childErrors(errors[0]);

    xcb_window_t window = XCB_NONE;
    double mapped = 0;
    while (window == XCB_NONE) {
        if (Clock::now() - start > GiveUpAfter)
            return Fail("no window was mapped", child);
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            childErrors.Drain();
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
        childErrors.Drain();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double painted = MillisecondsSince(start);
    std::this_thread::sleep_for(MemorySettle);
    const long peak = ProcKb("/proc/" + std::to_string(child) + "/status", "VmHWM");
    const std::string memory = MemoryMarks(child);
    WriteResidentFiles(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.2f %.2f %ld%s%s\n", mapped, painted, peak, memory.c_str(),
                childErrors.Phases(start).c_str());
    return peak > 0 ? 0 : 1;
}
