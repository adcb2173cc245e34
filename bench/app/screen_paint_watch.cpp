#include "bench/app/screen_paint_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace vg::bench {

namespace {

// A window may be gone by the time the watch asks about it: such errors are expected and passed
// over, as the window's destruction is reported as an event of its own.
int passOverErrors(::Display*, XErrorEvent*) { return 0; }

// The bit shift and width of a colour mask, to read 8-bit channels out of any true-colour pixel.
struct Channel {
    explicit Channel(unsigned long mask) {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
    }
    unsigned char of(unsigned long pixel) const {
        if (bits == 0) return 0;
        const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
        return static_cast<unsigned char>(value * 255 / ((1ul << bits) - 1));
    }
    int shift = 0;
    int bits = 0;
};

}  // namespace

struct ScreenPaintWatch::Display {
    ::Display* x = nullptr;
    Window root = 0;
    int damageEvent = 0;
    Atom netWmPid = 0;
};

struct ScreenPaintWatch::Watched {
    WindowPaint paint;
    Damage damage = 0;
    // What has been painted of the window at its present size.
    XserverRegion painted = 0;
    bool overrideRedirect = false;
    // Whether the window carries the process's id, once asked (at its first map).
    std::optional<bool> ours;
};

ScreenPaintWatch::ScreenPaintWatch() : display_(std::make_unique<Display>()) {
    display_->x = XOpenDisplay(nullptr);
    if (display_->x == nullptr) throw std::runtime_error("the X display that DISPLAY names cannot be opened");
    int damageError = 0, fixesEvent = 0, fixesError = 0;
    if (!XDamageQueryExtension(display_->x, &display_->damageEvent, &damageError))
        throw std::runtime_error("the X server has no damage extension");
    int major = 0, minor = 0;
    if (!XFixesQueryExtension(display_->x, &fixesEvent, &fixesError) ||
        !XFixesQueryVersion(display_->x, &major, &minor) || major < 2)
        throw std::runtime_error("the X server has no region extension (XFixes 2)");
    XDamageQueryVersion(display_->x, &major, &minor);
    XSetErrorHandler(passOverErrors);
    display_->root = DefaultRootWindow(display_->x);
    display_->netWmPid = XInternAtom(display_->x, "_NET_WM_PID", False);
    XSelectInput(display_->x, display_->root, SubstructureNotifyMask);
    XSync(display_->x, False);
}

ScreenPaintWatch::~ScreenPaintWatch() {
    for (auto& [window, watched] : windows_)
        if (watched->painted != 0) XFixesDestroyRegion(display_->x, watched->painted);
    XCloseDisplay(display_->x);
}

double ScreenPaintWatch::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void ScreenPaintWatch::Begin() {
    XSync(display_->x, False);
    while (XPending(display_->x) > 0) handleEvent(0);
    start_ = std::chrono::steady_clock::now();
    if (verbose) std::fprintf(stderr, "---- a start\n");
    lastChangeMs_ = -1;
    maps_ = 0;
}

bool ScreenPaintWatch::ownedBy(unsigned long window, pid_t pid) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display_->x, window, display_->netWmPid, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data);
    bool owned = false;
    if (status == Success && data != nullptr && format == 32 && count == 1)
        owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    return owned;
}

void ScreenPaintWatch::noteDamage(Watched& w, unsigned long window) {
    ::Display* x = display_->x;
    XserverRegion parts = XFixesCreateRegion(x, nullptr, 0);
    XDamageSubtract(x, w.damage, None, parts);
    XFixesUnionRegion(x, w.painted, w.painted, parts);
    if (!w.paint.viewable || !w.ours.value_or(false)) {
        XFixesDestroyRegion(x, parts);
        return;
    }
    int pieces = 0;
    long area = 0;
    if (XRectangle* rects = XFixesFetchRegion(x, parts, &pieces)) {
        for (int i = 0; i < pieces; ++i) area += long(rects[i].width) * long(rects[i].height);
        XFree(rects);
    }
    XFixesDestroyRegion(x, parts);
    if (area * 4 >= long(w.paint.width) * long(w.paint.height)) {
        w.paint.lastLargePaintMs = nowMs();
        lastChangeMs_ = w.paint.lastLargePaintMs;
    }
    if (w.paint.fullPaintMs >= 0) return;
    XRectangle whole{0, 0, static_cast<unsigned short>(w.paint.width), static_cast<unsigned short>(w.paint.height)};
    XserverRegion unpainted = XFixesCreateRegion(x, &whole, 1);
    XFixesSubtractRegion(x, unpainted, unpainted, w.painted);
    int count = 0;
    XRectangle* left = XFixesFetchRegion(x, unpainted, &count);
    if (left != nullptr) XFree(left);
    XFixesDestroyRegion(x, unpainted);
    if (verbose) std::fprintf(stderr, "%8.1f ms  window %#lx painted, %d pieces left\n", nowMs(), window, count);
    if (count == 0) {
        w.paint.fullPaintMs = nowMs();
        lastChangeMs_ = w.paint.fullPaintMs;
        if (!pictureFolder.empty())
            SaveWindowPicture(window, pictureFolder + "/" + std::to_string(++picturesSaved) + " full paint.ppm");
    }
}

void ScreenPaintWatch::handleEvent(pid_t pid) {
    ::Display* x = display_->x;
    XEvent event;
    XNextEvent(x, &event);
    if (event.type == display_->damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        auto found = windows_.find(damage.drawable);
        if (found != windows_.end()) noteDamage(*found->second, damage.drawable);
        return;
    }
    switch (event.type) {
        case CreateNotify: {
            const XCreateWindowEvent& e = event.xcreatewindow;
            if (e.parent != display_->root || windows_.count(e.window) != 0) return;
            auto w = std::make_unique<Watched>();
            w->paint.window = e.window;
            w->paint.width = e.width;
            w->paint.height = e.height;
            w->overrideRedirect = e.override_redirect != 0;
            XSelectInput(x, e.window, StructureNotifyMask);
            w->damage = XDamageCreate(x, e.window, XDamageReportNonEmpty);
            w->painted = XFixesCreateRegion(x, nullptr, 0);
            windows_[e.window] = std::move(w);
            return;
        }
        case ConfigureNotify: {
            const XConfigureEvent& e = event.xconfigure;
            auto found = windows_.find(e.window);
            if (found == windows_.end()) return;
            Watched& w = *found->second;
            if (w.paint.width == e.width && w.paint.height == e.height) return;
            if (verbose)
                std::fprintf(stderr, "%8.1f ms  window %#lx sized %dx%d\n", nowMs(), e.window, e.width, e.height);
            // At another size the window is painted anew: what was painted before counts no more.
            w.paint.width = e.width;
            w.paint.height = e.height;
            XFixesSetRegion(x, w.painted, nullptr, 0);
            return;
        }
        case MapNotify: {
            auto found = windows_.find(event.xmap.window);
            if (found == windows_.end() || pid == 0) return;
            Watched& w = *found->second;
            if (!w.ours) w.ours = ownedBy(event.xmap.window, pid);
            if (verbose)
                std::fprintf(stderr, "%8.1f ms  window %#lx mapped%s\n", nowMs(), event.xmap.window,
                             *w.ours ? "" : " (not the program's)");
            if (!*w.ours || w.overrideRedirect) return;
            w.paint.viewable = true;
            if (w.paint.mappedMs < 0) w.paint.mappedMs = nowMs();
            w.paint.mapOrder = ++maps_;
            lastChangeMs_ = nowMs();
            return;
        }
        case UnmapNotify: {
            auto found = windows_.find(event.xunmap.window);
            if (found == windows_.end() || !found->second->paint.viewable) return;
            found->second->paint.viewable = false;
            if (verbose) std::fprintf(stderr, "%8.1f ms  window %#lx unmapped\n", nowMs(), event.xunmap.window);
            lastChangeMs_ = nowMs();
            return;
        }
        case DestroyNotify: {
            auto found = windows_.find(event.xdestroywindow.window);
            if (found == windows_.end()) return;
            // The server frees the window's damage object with the window.
            XFixesDestroyRegion(x, found->second->painted);
            windows_.erase(found);
            return;
        }
        default: return;
    }
}

std::optional<WindowPaint> ScreenPaintWatch::WaitForSettledWindow(pid_t pid, std::chrono::milliseconds quiet,
                                                                  std::chrono::milliseconds limit) {
    ::Display* x = display_->x;
    const double limitMs = static_cast<double>(limit.count());
    const double quietMs = static_cast<double>(quiet.count());
    for (;;) {
        while (XPending(x) > 0) handleEvent(pid);
        const double now = nowMs();
        bool painted = false;
        const Watched* last = nullptr;
        for (const auto& [window, w] : windows_) {
            if (!w->ours.value_or(false)) continue;
            painted = painted || w->paint.fullPaintMs >= 0;
            if (w->paint.viewable && (last == nullptr || w->paint.mapOrder > last->paint.mapOrder)) last = w.get();
        }
        if (painted && now - lastChangeMs_ >= quietMs && last != nullptr) return last->paint;
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return std::nullopt;
        if (now > limitMs) return std::nullopt;
        XFlush(x);
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, 5);
    }
}

void ScreenPaintWatch::WaitForWindowsGone(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    ::Display* x = display_->x;
    while (!windows_.empty() && std::chrono::steady_clock::now() < end) {
        XSync(x, False);
        while (XPending(x) > 0) handleEvent(0);
        if (windows_.empty()) break;
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    for (auto& [window, watched] : windows_) XFixesDestroyRegion(x, watched->painted);
    windows_.clear();
}

bool ScreenPaintWatch::SaveWindowPicture(unsigned long window, const std::string& path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_->x, window, &attributes)) return false;
    XImage* image = XGetImage(display_->x, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 3);
    for (int row = 0; row < image->height; ++row)
        for (int column = 0; column < image->width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            rgb.push_back(red.of(pixel));
            rgb.push_back(green.of(pixel));
            rgb.push_back(blue.of(pixel));
        }
    const int width = image->width, height = image->height;
    XDestroyImage(image);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace vg::bench
