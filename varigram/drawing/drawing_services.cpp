#include "varigram/drawing/drawing_services.h"

namespace vg {

namespace {
ChartDrawingServices theServices;
}  // namespace

ChartDrawingServices& chartDrawingServices() { return theServices; }

void resetChartDrawingServices() { theServices = ChartDrawingServices(); }

}  // namespace vg
