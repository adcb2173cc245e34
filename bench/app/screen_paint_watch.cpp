/*
 * Records when windows appear and are painted by reading events on an X connection of its own.
 * WaitForSettledWindow, the wait after Begin has zeroed the clock, passes queued events to
 * handleEvent, which keeps one Watched record per new child of the root window; damage goes on
 * through noteDamage to notePaint. A window is complete once subtracting its painted region from
 * its area leaves no rectangles. The handlers move lastChangeMs_ forward, and the wait ends when
 * that time is old enough. WaitForWindowsGone is the step that empties the records between runs.
 */
#include "bench/app/screen_paint_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>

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
    // Trailing zero bits give the shift and the run of ones above them the width: mask 0xf800
    // gives shift 11 and bits 5.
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
        // An empty mask would make the divisor below zero.
        if (bits == 0) return 0;
        const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
        // Scales the channel's own maximum to 255: with 5 bits, 31 becomes 255 and 16 becomes 131.
        return static_cast<unsigned char>(value * 255 / ((1ul << bits) - 1));
    }
    int shift = 0;
    int bits = 0;
};

}  // namespace

struct ScreenPaintWatch::Display {
    ::Display* x = nullptr;
    Window root = 0;
    // The server assigns extension event numbers at run time, so this base has to be added to
    // XDamageNotify before comparing.
    int damageEvent = 0;
    Damage screenDamage = 0;
    Atom netWmPid = 0;
};

struct ScreenPaintWatch::Watched {
    WindowPaint paint;
    bool mapped = false;
    // Windows that bypass the window manager, as menus and tooltips commonly do. checkOnScreen
    // returns before asking who owns them, so they never count as the process's windows.
    bool overrideRedirect = false;
    // The window manager's frame that holds it, once it has been put in one.
    unsigned long frame = 0;
    // Whether the window carries the process's id, once asked (when it first comes on the screen).
    std::optional<bool> ours;
    // Where it lies on the screen while it is there, and what has been painted of that since.
    XRectangle area{};
    // A region held by the server in root coordinates. Erasing the record does not free it, so
    // whoever drops a record must destroy the region first.
    XserverRegion painted = 0;
};

ScreenPaintWatch::ScreenPaintWatch() : display_(std::make_unique<Display>()) {
    display_->x = XOpenDisplay(nullptr);
    if (display_->x == nullptr) throw std::runtime_error("the X display that DISPLAY names cannot be opened");
    int damageError = 0, fixesEvent = 0, fixesError = 0;
    if (!XDamageQueryExtension(display_->x, &display_->damageEvent, &damageError))
        throw std::runtime_error("the X server has no damage extension");
    int major = 0, minor = 0;
    // XFixes expects the client to negotiate a version before its other requests; regions came
    // with version 2.
    if (!XFixesQueryExtension(display_->x, &fixesEvent, &fixesError) ||
        !XFixesQueryVersion(display_->x, &major, &minor) || major < 2)
        throw std::runtime_error("the X server has no region extension (XFixes 2)");
    XDamageQueryVersion(display_->x, &major, &minor);
    // Xlib's error handler belongs to the whole process, not to this connection, and the default
    // one would exit on an error.
    XSetErrorHandler(passOverErrors);
    display_->root = DefaultRootWindow(display_->x);
    display_->netWmPid = XInternAtom(display_->x, "_NET_WM_PID", False);
    XSelectInput(display_->x, display_->root, SubstructureNotifyMask);
    // Every paint on the screen: the root window's damage takes in what is drawn in its children.
    display_->screenDamage = XDamageCreate(display_->x, display_->root, XDamageReportNonEmpty);
    // Waits until the server has handled the selections above, so a program started after the
    // constructor returns cannot create a window unnoticed.
    XSync(display_->x, False);
}

ScreenPaintWatch::~ScreenPaintWatch() {
    for (auto& [window, watched] : windows_)
        if (watched->painted != 0) XFixesDestroyRegion(display_->x, watched->painted);
    XDamageDestroy(display_->x, display_->screenDamage);
    XCloseDisplay(display_->x);
}

double ScreenPaintWatch::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void ScreenPaintWatch::Begin() {
    // Brings in what the server has already sent or queued, so that leftovers are handled before
    // the clock starts. They are handled with pid 0, which lets windows leave the screen but lets
    // none come onto it.
    XSync(display_->x, False);
    while (XPending(display_->x) > 0) handleEvent(0);
    start_ = std::chrono::steady_clock::now();
    if (verbose) {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::fprintf(stderr, "---- a start at %.1f\n", double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6);
    }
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
    // Xlib returns format 32 items as longs, even where a long has 64 bits, hence the cast to
    // unsigned long. A window without the property gives no match.
    if (status == Success && data != nullptr && format == 32 && count == 1)
        owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    return owned;
}

ScreenPaintWatch::Watched* ScreenPaintWatch::watchedOrFramed(unsigned long window) {
    auto found = windows_.find(window);
    if (found != windows_.end()) return found->second.get();
    for (auto& [id, w] : windows_)
        if (w->frame == window) return w.get();
    return nullptr;
}

// The window is on the screen when it is mapped and so is the frame it is in; it then counts its
// paints from nothing, at the place and size it has there. A window that takes another size on the
// screen counts them from nothing again, until it has been painted whole.
void ScreenPaintWatch::checkOnScreen(Watched& w, pid_t pid) {
    ::Display* x = display_->x;
    const unsigned long window = w.paint.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes)) return;
    // IsViewable requires every ancestor to be mapped too, so a mapped window inside an unmapped
    // frame is still off the screen.
    const bool onScreen = attributes.map_state == IsViewable;
    if (!onScreen) {
        if (!w.paint.viewable) return;
        w.paint.viewable = false;
        lastChangeMs_ = nowMs();
        if (verbose) std::fprintf(stderr, "%8.1f ms  window %#lx off the screen\n", nowMs(), window);
        return;
    }
    if (pid == 0 || w.overrideRedirect) return;
    // Asked once, at the first sight on the screen; the answer, even a negative one, is kept for
    // the life of the record.
    if (!w.ours) w.ours = ownedBy(window, pid);
    if (!*w.ours) return;
    int left = 0, top = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a frame, while damage is
    // reported in root coordinates.
    XTranslateCoordinates(x, window, display_->root, 0, 0, &left, &top, &child);
    const XRectangle area{static_cast<short>(left), static_cast<short>(top),
                          static_cast<unsigned short>(attributes.width),
                          static_cast<unsigned short>(attributes.height)};
    const bool came = !w.paint.viewable;
    const bool resized = attributes.width != w.paint.width || attributes.height != w.paint.height;
    const bool moved = area.x != w.area.x || area.y != w.area.y;
    if (!came && !resized && !moved) return;
    w.paint.width = attributes.width;
    w.paint.height = attributes.height;
    w.area = area;
    // The painted region is in root coordinates, so after a move as well as a resize the old
    // pieces no longer match the area. Once a full paint is recorded, the region is not consulted
    // again.
    if (w.paint.fullPaintMs < 0) XFixesSetRegion(x, w.painted, nullptr, 0);
    if (came) {
        w.paint.viewable = true;
        // The first appearance is kept, while mapOrder rises each time: a window hidden and shown
        // again keeps its mappedMs but becomes the latest one.
        if (w.paint.mappedMs < 0) w.paint.mappedMs = nowMs();
        w.paint.mapOrder = ++maps_;
        lastChangeMs_ = nowMs();
    }
    if (verbose)
        std::fprintf(stderr, "%8.1f ms  window %#lx %s at %dx%d+%d+%d\n", nowMs(), window,
                     came ? "on the screen" : "moved", attributes.width, attributes.height, left, top);
}

void ScreenPaintWatch::notePaint(Watched& w, unsigned long parts) {
    ::Display* x = display_->x;
    XserverRegion inside = XFixesCreateRegion(x, &w.area, 1);
    // Clips into a region of its own, because parts is shared by all windows of this damage report
    // and is freed by noteDamage.
    XFixesIntersectRegion(x, inside, inside, parts);
    int pieces = 0;
    long area = 0;
    if (XRectangle* rects = XFixesFetchRegion(x, inside, &pieces)) {
        // The rectangles of a region do not overlap, so their sum is the exact painted area.
        for (int i = 0; i < pieces; ++i) area += long(rects[i].width) * long(rects[i].height);
        XFree(rects);
    }
    XFixesUnionRegion(x, w.painted, w.painted, inside);
    XFixesDestroyRegion(x, inside);
    if (area == 0) return;
    // In an 800 by 600 window a paint of 120,000 pixels just counts. Smaller repaints, such as a
    // blinking cursor, do not prolong the wait.
    if (area * 4 >= long(w.paint.width) * long(w.paint.height)) {
        w.paint.lastLargePaintMs = nowMs();
        lastChangeMs_ = w.paint.lastLargePaintMs;
    }
    if (w.paint.fullPaintMs >= 0) return;
    XserverRegion unpainted = XFixesCreateRegion(x, &w.area, 1);
    XFixesSubtractRegion(x, unpainted, unpainted, w.painted);
    int count = 0;
    XRectangle* left = XFixesFetchRegion(x, unpainted, &count);
    if (left != nullptr) XFree(left);
    XFixesDestroyRegion(x, unpainted);
    if (verbose)
        std::fprintf(stderr, "%8.1f ms  window %#lx painted, %d pieces left\n", nowMs(), w.paint.window, count);
    // A 100 by 100 window painted in its upper 60 rows has one piece left; painting the lower 40
    // rows leaves none and sets the time.
    if (count == 0) {
        w.paint.fullPaintMs = nowMs();
        lastChangeMs_ = w.paint.fullPaintMs;
        if (!pictureFolder.empty())
            SaveWindowPicture(w.paint.window,
                              pictureFolder + "/" + std::to_string(++picturesSaved) + " full paint.ppm");
    }
}

void ScreenPaintWatch::noteDamage() {
    ::Display* x = display_->x;
    XserverRegion parts = XFixesCreateRegion(x, nullptr, 0);
    // Moves the gathered damage into parts and empties it on the server. The damage reports only a
    // change from empty to non-empty, so without this no further event would come.
    XDamageSubtract(x, display_->screenDamage, None, parts);
    for (auto& [window, w] : windows_)
        if (w->paint.viewable && w->ours.value_or(false)) notePaint(*w, parts);
    XFixesDestroyRegion(x, parts);
}

void ScreenPaintWatch::handleEvent(pid_t pid) {
    ::Display* x = display_->x;
    XEvent event;
    // XNextEvent blocks on an empty queue, so callers check XPending first.
    XNextEvent(x, &event);
    if (event.type == display_->damageEvent + XDamageNotify) {
        noteDamage();
        return;
    }
    switch (event.type) {
        case CreateNotify: {
            const XCreateWindowEvent& e = event.xcreatewindow;
            // Records are made for the windows of every client, frames included; ownership is
            // settled later in checkOnScreen.
            if (e.parent != display_->root || windows_.count(e.window) != 0) return;
            auto w = std::make_unique<Watched>();
            w->paint.window = e.window;
            w->paint.width = e.width;
            w->paint.height = e.height;
            w->overrideRedirect = e.override_redirect != 0;
            w->painted = XFixesCreateRegion(x, nullptr, 0);
            // Its own maps and sizes, once it is in a frame (what the root window reports no more).
            XSelectInput(x, e.window, StructureNotifyMask);
            windows_[e.window] = std::move(w);
            return;
        }
        case ReparentNotify: {
            const XReparentEvent& e = event.xreparent;
            auto found = windows_.find(e.window);
            if (found == windows_.end()) return;
            // Zero means no frame. The record stays under the window's own id, and this link lets
            // events about the frame reach it.
            found->second->frame = e.parent == display_->root ? 0 : e.parent;
            checkOnScreen(*found->second, pid);
            return;
        }
        case MapNotify:
        case UnmapNotify:
        case ConfigureNotify: {
            const Window window = event.type == MapNotify     ? event.xmap.window
                                  : event.type == UnmapNotify ? event.xunmap.window
                                                              : event.xconfigure.window;
            // A frame is itself a child of the root and may have its own record, which this lookup
            // finds first; the loop below then reaches the window it holds. A repeated check
            // changes nothing when state, place and size are the same.
            if (Watched* w = watchedOrFramed(window)) checkOnScreen(*w, pid);
            // A frame that came on the screen brings the window in it.
            for (auto& [id, w] : windows_)
                if (w->frame == window) checkOnScreen(*w, pid);
            return;
        }
        case DestroyNotify: {
            auto found = windows_.find(event.xdestroywindow.window);
            if (found == windows_.end()) return;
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
            // Any full paint will do, even of a window hidden since, such as a splash screen. The
            // window returned is the viewable one with the highest mapOrder, so its own
            // fullPaintMs may still be negative.
            painted = painted || w->paint.fullPaintMs >= 0;
            if (w->paint.viewable && (last == nullptr || w->paint.mapOrder > last->paint.mapOrder)) last = w.get();
        }
        // With the last change at 400 ms and a quiet time of 300 ms, this returns from 700 ms on.
        if (painted && now - lastChangeMs_ >= quietMs && last != nullptr) return last->paint;
        siginfo_t info{};
        // WNOWAIT leaves the ended child to be collected by the caller. With WNOHANG the call also
        // returns 0 when nothing has ended, and the zeroed si_pid tells the two apart.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return std::nullopt;
        // The limit counts from Begin, not from this call.
        if (now > limitMs) return std::nullopt;
        XFlush(x);
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        // Quiet time, process end and limit do not wake the connection, so the short timeout makes
        // the loop look at them again.
        poll(&connection, 1, 5);
    }
}

void ScreenPaintWatch::WaitForWindowsGone(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    ::Display* x = display_->x;
    // The map also holds other clients' windows created since the watch opened; one that stays
    // open makes this wait last to the limit.
    while (!windows_.empty() && std::chrono::steady_clock::now() < end) {
        XSync(x, False);
        while (XPending(x) > 0) handleEvent(0);
        if (windows_.empty()) break;
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    // Records left at the limit are dropped too; later events about their windows find no record
    // and are passed over.
    for (auto& [window, watched] : windows_) XFixesDestroyRegion(x, watched->painted);
    windows_.clear();
}

bool ScreenPaintWatch::SaveWindowPicture(unsigned long window, const std::string& path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_->x, window, &attributes)) return false;
    XImage* image = XGetImage(display_->x, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // XGetImage fails for a window that is not viewable or lies partly off the screen; with errors
    // passed over, that arrives here as null.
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
    // The size is copied because XDestroyImage frees the structure that holds it.
    const int width = image->width, height = image->height;
    XDestroyImage(image);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    // Closing comes first in the expression, so the file is closed after a short write too, and an
    // error in flushing the buffer also gives false.
    return std::fclose(file) == 0 && written;
}

}  // namespace vg::bench
