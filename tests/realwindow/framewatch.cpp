// SPDX-License-Identifier: MIT
// Watches one window of the X display and keeps every picture of an area of it that reached
// the screen: after each damage report it reads the area back and, when it differs from the
// last one read, writes it to DIRECTORY/NNNNNN.ppm and prints "NNNNNN" on a line of its own.
// Runs until the window goes or the program is killed.
//
//   framewatch WINDOW X Y WIDTH HEIGHT DIRECTORY

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

struct Area
{
    int x, y, width, height;
};

// The area's pixels as RGB bytes, empty when the window cannot be read.
std::vector<std::uint8_t> Read(xcb_connection_t *x, xcb_window_t window, const Area &area)
{
    const Owned<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(x,
                            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, area.x, area.y,
                                          area.width, area.height, ~0u),
                            nullptr),
        &std::free);
    const std::size_t pixels = std::size_t(area.width) * area.height;
    if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < pixels * 4)
        return {};
    // Depth 24 comes as 32 bits a pixel, blue first.
    const std::uint8_t *bgrx = xcb_get_image_data(reply.get());
    std::vector<std::uint8_t> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = bgrx[i * 4 + 2];
        rgb[i * 3 + 1] = bgrx[i * 4 + 1];
        rgb[i * 3 + 2] = bgrx[i * 4];
    }
    return rgb;
}

bool Write(const std::string &path, const Area &area, const std::vector<std::uint8_t> &rgb)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", area.width, area.height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && written;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: framewatch WINDOW X Y WIDTH HEIGHT DIRECTORY\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const Area area{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    const std::string directory = argv[6];

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "framewatch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "framewatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    // Told of the window's end, so as not to watch a window that has gone.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    // One report until the damage is taken away, so that reports never pile up behind reads.
    xcb_damage_create(x, watch, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);

    std::vector<std::uint8_t> last;
    int frames = 0;
    bool stop = false;
    auto keep = [&]() {
        std::vector<std::uint8_t> now = Read(x, window, area);
        if (now.empty() || now == last)
            return;
        char name[16];
        std::snprintf(name, sizeof name, "%06d", ++frames);
        if (!Write(directory + "/" + name + ".ppm", area, now)) {
            std::fprintf(stderr, "framewatch: cannot write into %s\n", directory.c_str());
            stop = true;
            return;
        }
        std::printf("%s\n", name);
        std::fflush(stdout);
        last = std::move(now);
    };
    keep();
    while (!stop) {
        const Owned<xcb_generic_event_t> event(xcb_wait_for_event(x), &std::free);
        if (!event)
            break;
        const int type = event->response_type & 0x7f;
        if (type == XCB_DESTROY_NOTIFY)
            break;
        if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            xcb_damage_subtract(x, watch, XCB_NONE, XCB_NONE);
            keep();
        }
    }
    xcb_disconnect(x);
    return 0;
}
