/*
 * Plugs the add-on side into the chart drawing's services, so that a drawing reaches it through
 * two function slots. The default picture's slot goes through an adapter that turns the drawing's
 * arguments into those the drawer takes.
 */
#include "varigram/addons/call/addon_drawing.h"

#include <array>

#include "varigram/addons/call/default_picture.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/drawing/drawing_services.h"

namespace vg {

void InstallAddOnDrawing() {
    ChartDrawingServices& services = chartDrawingServices();
    services.significanceFromDiagnostic = GetSignificanceFromDiagnostic;
    services.drawDefaultPictureFromAddOn = [](const std::string& name, DrawingTarget*& target, bool printing,
                                              Integer firstPoint, Integer lastPoint, BoundedArray<Single>& margins,
                                              Single fontFactor, bool quick) {
        // Without a target there is nothing to draw on, and dereferencing it below would be
        // undefined.
        if (target == nullptr) return;
        // Starts as zeros, so a margin index that the caller's array lacks stays 0.
        std::array<Single, 4> area{};
        for (Long i = 0; i < 4; ++i)
            if (margins.contains(i)) area[static_cast<std::size_t>(i)] = margins[i];
        DrawDefaultPictureFromAddOn(name, *target, printing, firstPoint, lastPoint, area, fontFactor, quick);
    };
}

}  // namespace vg
