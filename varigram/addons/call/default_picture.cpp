#include "varigram/addons/call/default_picture.h"

#include <memory>
#include <utility>

#include "platform/components/component_object.h"
#include "platform/components/component_registry.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "varigram/addons/addon_classes.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/addons/call/picture_object.h"
#include "varigram/addons/default_picture_request.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

Hook<ScatterPictureDrawer> scatterDrawer("setScatterPictureDrawer");

// Whether the add-on can draw: a picture it has been set up for, or else one for general use.
bool canDraw(ComponentObject& info) {
    bool can = false;
    ResumeNext().step([&] { can = info.get("DrawPictureFeatureIfPreviouslySetUp").toBoolean(); });
    if (!can) ResumeNext().step([&] { can = info.get("DrawPictureFeatureForGeneralUse").toBoolean(); });
    return can;
}

// The outside add-on draws through the contract, as the drawing runs it.
Value drawByAddOn(const std::string& name, DrawingTarget& target, bool printing, const std::string& request) {
    // The add-on's library and its objects run from the first creation on.
    const AddOnCallGuard guard(UCase(name));
    ResumeNext steps;
    ComponentObjectPtr info;
    ComponentObjectPtr data;
    if (!steps.step([&] { info = CreateObject(name + ".clsInfo"); }) || !canDraw(*info)) return Value();
    if (!steps.step([&] { data = CreateObject(name + ".clsData"); })) return Value();
    const auto picture = std::make_shared<PictureObject>(target);
    steps.step([&] { data->set("DrawPictureObject", Value(ComponentObjectPtr(picture))); });
    steps.step([&] { data->set("blnDrawPictureIsPrinter", Value(printing)); });
    AddOnCallOptions drawing;
    drawing.forDrawing = [](const WorkingChart&) {};  // the picture is all the drawing takes
    {
        // The drawing goes on after the add-on's call, busy as it was: the autosave and the timed
        // update must not run on a chart that the drawing has in hand.
        const BusyScope drawingStaysBusy;
        CallAddOn(UCase(name), true, request, data, info, drawing);
    }
    picture->detach();
    Value positions;
    steps.step([&] { positions = data->get("vPointArray"); });
    return positions;
}

}  // namespace

ScatterPictureDrawer setScatterPictureDrawer(ScatterPictureDrawer drawer) {
    return scatterDrawer.install(std::move(drawer));
}

void DrawDefaultPictureFromAddOn(const std::string& name, DrawingTarget& target, bool printing, Integer firstPoint,
                                 Integer lastPoint, const std::optional<std::array<Single, 4>>& margins,
                                 Single sizeFactor, bool quick) {
    DefaultPictureRequest request;
    request.quick = quick;
    request.part = workingChart().GType;
    request.firstPoint = firstPoint;
    request.lastPoint = lastPoint;
    if (margins) request.margins = *margins;
    request.sizeFactor = sizeFactor;
    const std::string text = BuildDefaultPictureRequest(request);

    Value positions;
    if (UCase(Trim(name)) == UCase(kScatterAddOnName)) {
        if (const ScatterPictureDrawer& drawer = scatterDrawer.get())
            ResumeNext().step([&] { drawer(target, printing, text); });
    } else {
        positions = drawByAddOn(name, target, printing, text);
    }
    AddOnPointPositions() = positions;
}

Value& AddOnPointPositions() {
    static Value positions;
    return positions;
}

void ClearAddOnPointPositions() { AddOnPointPositions() = Value(); }

}  // namespace vg
