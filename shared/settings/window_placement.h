// Where windows come back: a window's state, position and size in the per-user settings,
// application = the program's executable name, section "Window" + the window's name.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// ---- Values ----------------------------------------------------------------------

inline constexpr Integer kWindowNormal = 0;
inline constexpr Integer kWindowMinimised = 1;
inline constexpr Integer kWindowMaximised = 2;

// A window's state and its normal position and size, in twips.
struct WindowPlacement {
    Integer state = kWindowNormal;
    Single left = 0;
    Single top = 0;
    Single width = 6400;   // 1280 / 3 pixels
    Single height = 6000;  // 2400 / 6 pixels
};

// Twips (1440 to an inch) and pixels: 15 twips to a pixel at 96 dots per inch.
double TwipsPerPixel(double logicalDpi = 96);
Single PixelsToTwips(double pixels, double logicalDpi = 96);
double TwipsToPixels(Single twips, double logicalDpi = 96);

// ---- What the routines need of a window ------------------------------------------

class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;
    virtual std::string windowName() const = 0;  // such as "frminput"
    virtual bool isVisible() const = 0;
    // The state now, and the position and size in twips.
    virtual WindowPlacement placement() const = 0;
    virtual void setWindowState(Integer state) = 0;
    virtual void moveTo(Single left, Single top) = 0;
    virtual void moveTo(Single left, Single top, Single width, Single height) = 0;
};

// ---- The routines ----------------------------------------------------------------

// Writes the state, and position and size when normal; nothing for a hidden or minimised
// window.
void SaveWindowPlacement(const PlacedWindow& window);
void SaveWindowPlacement(const std::string& windowName, bool visible, const WindowPlacement& placement);

// Reads the state saved under name ("" the window's own) and applies it: a minimised state
// changes nothing, maximised only sets the state, normal also moves (and with positionOnly
// false sizes) the window.
void RestoreWindowPlacement(PlacedWindow& window, Integer defaultState, const std::string& name = "",
                            bool positionOnly = false);
// The values that Restore applies; a missing value or one that is not a number gives its
// default, and a state other than 0, 1 and 2 gives defaultState.
WindowPlacement ReadWindowPlacement(const std::string& windowName, Integer defaultState);

// The application the values live under: the executable's file name without extension
// unless set otherwise (tests set it).
std::string PlacementApplication();
void SetPlacementApplication(std::string application);

}  // namespace vg

#pragma GCC visibility pop
