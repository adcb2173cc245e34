/*
 * Keeps the one set of drawing hooks in a runtime store and empties them by assigning a freshly
 * constructed set.
 */
#include "varigram/drawing/drawing_services.h"

#include "runtime/seams.h"

namespace vg {

namespace {
ServicesStore<ChartDrawingServices> chartDrawingServicesStore;
}  // namespace

ChartDrawingServices& chartDrawingServices() { return chartDrawingServicesStore.get(); }

void resetChartDrawingServices() { chartDrawingServices() = ChartDrawingServices(); }

}  // namespace vg
