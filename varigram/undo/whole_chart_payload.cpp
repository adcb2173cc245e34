// The whole-chart payload of undo kinds 0 and 12: every field of the chart field table that the
// record holds, in the table's order (chart_field_table.h numbers the record's items). Kind 12
// leaves out the log-number texts and the point comments.
#include "varigram/undo/payload_io.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

void WriteWholeChart(RecordWriter& out, const WorkingChart& chart, Integer kind) {
    payload::Writer io{out};
    payload::TableFields table(io, chart, kind == kUndoWholeChart, nullptr);
    fields::visitChartFields(table);
}

void ReadWholeChart(RecordReader& in, WorkingChart& chart, Integer kind, const PayloadReadServices& services) {
    payload::Reader io{in};
    payload::TableFields table(io, chart, kind == kUndoWholeChart, &services);
    fields::visitChartFields(table);
}

}  // namespace vg
