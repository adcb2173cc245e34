// The installed services and their fallbacks.
#include "varigram/model/model_services.h"

#include "runtime/errors.h"
#include "varigram/model/external_data_defaults.h"

namespace vg {

namespace {
ModelServices& instance() {
    static ModelServices services;
    return services;
}
}  // namespace

ModelServices& modelServices() { return instance(); }

void resetModelServices() { instance() = ModelServices{}; }

void CallLoadExternalDataDefaults(WorkingChart& chart) {
    if (instance().loadExternalDataDefaults)
        instance().loadExternalDataDefaults(chart);
    else
        LoadExternalDataDefaults(chart);
}

std::string CallGetMiscVar(Integer n, Integer chartIndex) {
    return instance().getMiscVar ? instance().getMiscVar(n, chartIndex) : std::string();
}

bool TabsShowFileNames() { return instance().tabsShowFileNames ? instance().tabsShowFileNames() : false; }

Integer CallMaximumNumberOfPoints() {
    if (!instance().maximumNumberOfPoints)
        raiseError(errnum::kInvalidProcedureCall,
                   "The largest number of points of a chart is not known: no statistics service is installed");
    return instance().maximumNumberOfPoints();
}

void CallOpenUndoRedoFiles(Integer undoOrRedo) {
    if (instance().openUndoRedoFiles) instance().openUndoRedoFiles(undoOrRedo);
}

}  // namespace vg
