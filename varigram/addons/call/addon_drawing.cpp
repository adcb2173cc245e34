#include "varigram/addons/call/addon_drawing.h"

#include <array>
#include <optional>

#include "platform/components/component_object.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/default_picture.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/drawing/drawing_services.h"

namespace vg {

void InstallAddOnDrawing() {
    ChartDrawingServices& services = chartDrawingServices();
    services.symbolsFromAddOn = [](const std::string& name, const std::string& special) {
        std::optional<AddOnSymbols> given;
        AddOnCallOptions drawing;
        drawing.forDrawing = [&given](const WorkingChart& c) { given = AddOnSymbols{c.Symbol, c.PointColour}; };
        ComponentObjectPtr data;
        ComponentObjectPtr info;
        CallAddOn(name, false, special, data, info, drawing);
        return given;
    };
    services.significanceFromDiagnostic = GetSignificanceFromDiagnostic;
    services.drawDefaultPictureFromAddOn = [](const std::string& name, DrawingTarget*& target, bool printing,
                                              Integer firstPoint, Integer lastPoint, BoundedArray<Single>& margins,
                                              Single fontFactor, bool quick) {
        if (target == nullptr) return;
        std::array<Single, 4> area{};
        for (Long i = 0; i < 4; ++i)
            if (margins.contains(i)) area[static_cast<std::size_t>(i)] = margins[i];
        DrawDefaultPictureFromAddOn(name, *target, printing, firstPoint, lastPoint, area, fontFactor, quick);
    };
}

}  // namespace vg
