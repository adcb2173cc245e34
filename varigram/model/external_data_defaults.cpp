// The not-attached external-data link that every new chart starts with.
#include "varigram/model/external_data_defaults.h"

#include "varigram/model/chart_field_defaults.h"

namespace vg {

void LoadExternalDataDefaults(WorkingChart& c) {
    fields::ApplyNewChartDefaults(c, fields::NewChartPart::externalDataLink);
}

}  // namespace vg
