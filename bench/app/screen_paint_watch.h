// Watches an X display from outside the program under test: every top-level window that a
// process makes, when it comes on the screen (mapped, and its window manager's frame too), and the
// moment its whole area has been painted there, as the X server's damage reports show it. The
// damage is watched on the root window, which sees every paint on the screen from before any
// window is made, so that no paint of a window made and shown quickly is missed; a paint counts
// for a window when it lies in the window's area while the window is on the screen, on top.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vg::bench {

// What the watch saw of one top-level window of the process.
struct WindowPaint {
    unsigned long window = 0;
    // Milliseconds from the start of the watch (Begin) to the window's coming on the screen and to
    // the first moment that its whole area had been painted; negative while it has not happened.
    double mappedMs = -1;
    double fullPaintMs = -1;
    // The last paint that covered at least a quarter of the window: a picture drawn again (a
    // chart first shown stretched and then drawn at the window's size) comes after the first.
    double lastLargePaintMs = -1;
    int width = 0;
    int height = 0;
    bool viewable = false;
    int mapOrder = 0;
};

class ScreenPaintWatch {
public:
    // Opens the display that DISPLAY names; throws std::runtime_error when it cannot, or when the
    // server has no damage or region extension.
    ScreenPaintWatch();
    ~ScreenPaintWatch();
    ScreenPaintWatch(const ScreenPaintWatch&) = delete;
    ScreenPaintWatch& operator=(const ScreenPaintWatch&) = delete;

    // Forgets the windows of the last run and times from now on.
    void Begin();
    // Handles the display's events until one of the windows of the process pid has been painted
    // whole and for `quiet` no window of it came or went or was painted whole or in a large part;
    // returns the window that came last of those still on the screen then. Nothing when the
    // process ended first or `limit` passed.
    std::optional<WindowPaint> WaitForSettledWindow(pid_t pid, std::chrono::milliseconds quiet,
                                                    std::chrono::milliseconds limit);
    // Waits until every window of the last run has been destroyed, at most `limit`.
    void WaitForWindowsGone(std::chrono::milliseconds limit);
    // Writes what the window shows now as a binary PPM file; false when it cannot be read.
    bool SaveWindowPicture(unsigned long window, const std::string& path);

    // When set, what each window of the process shows at the moment of its whole paint is saved
    // there ("<n> full paint.ppm"), to see that the paint timed is the one meant. Reading the
    // picture back takes time of its own: a run timed so is not a figure to quote.
    std::string pictureFolder;
    int picturesSaved = 0;
    // When set, each map, size, paint and end of a window is written to stderr as it is seen.
    bool verbose = false;

private:
    struct Display;
    struct Watched;
    void handleEvent(pid_t pid);
    void noteDamage();
    void notePaint(Watched& w, unsigned long parts);
    void checkOnScreen(Watched& w, pid_t pid);
    Watched* watchedOrFramed(unsigned long window);
    double nowMs() const;
    bool ownedBy(unsigned long window, pid_t pid);

    std::unique_ptr<Display> display_;
    // The root window's children (the program's windows and the frames around them).
    std::map<unsigned long, std::unique_ptr<Watched>> windows_;
    std::chrono::steady_clock::time_point start_;
    double lastChangeMs_ = -1;
    int maps_ = 0;
};

}  // namespace vg::bench
