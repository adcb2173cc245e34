// The installed services and their fallbacks.
#include "varigram/model/model_services.h"

#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/model/external_data_defaults.h"

namespace vg {

namespace {
ServicesStore<ModelServices> modelServicesStore;
ModelServices& servicesInstance() { return modelServicesStore.get(); }
}  // namespace

ModelServices& modelServices() { return servicesInstance(); }

// A fresh ModelServices holds only empty functions, so the calls below return to their fallbacks.
void resetModelServices() { servicesInstance() = ModelServices{}; }

void CallLoadExternalDataDefaults(WorkingChart& chart) {
    // Calling an empty std::function throws std::bad_function_call, hence the test before each
    // service is used.
    if (servicesInstance().loadExternalDataDefaults)
        servicesInstance().loadExternalDataDefaults(chart);
    else
        LoadExternalDataDefaults(chart);
}

std::string CallGetMiscVar(Integer n, Integer chartIndex) {
    return servicesInstance().getMiscVar ? servicesInstance().getMiscVar(n, chartIndex) : std::string();
}

bool TabsShowFileNames() {
    return servicesInstance().tabsShowFileNames ? servicesInstance().tabsShowFileNames() : false;
}

Integer CallMaximumNumberOfPoints() {
    // There is no fallback number here, unlike in the other calls that return a value; raiseError
    // has to leave the function, or the empty service below would be called.
    if (!servicesInstance().maximumNumberOfPoints)
        raiseError(errnum::kInvalidProcedureCall,
                   "The largest number of points of a chart is not known: no statistics service is installed");
    return servicesInstance().maximumNumberOfPoints();
}

void CallOpenUndoRedoFiles(Integer undoOrRedo) {
    // SetNewChartDefaults passes 0 as its last step and completes even with no undo service
    // installed.
    if (servicesInstance().openUndoRedoFiles) servicesInstance().openUndoRedoFiles(undoOrRedo);
}

}  // namespace vg
