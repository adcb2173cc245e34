// The payloads byte by byte: what every kind writes of fixed charts in four shapes is the same
// as the byte files under tests/data/reference/undo, which were written to the record layout
// and checked against an encoder of their own. A field written in the wrong place, with the
// wrong type or under the wrong condition shows, even though writer and reader would still
// agree with each other.
#include <string>

#include "tests/support/chart_field_filler.h"
#include "tests/support/reference_bytes.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

struct PayloadShape {
    const char* name;
    Integer CType, TNVal, NSam, pareto;
    bool link;
};

const PayloadShape kShapes[] = {
    {"run_chart_with_a_link", 0, 6, 0, 0, true},
    {"subgroup_chart_of_4_groups_of_2", -3, 7, 3, 0, false},
    {"p_chart_with_pareto_categories_and_a_link", -4, 3, 0, 2, true},
    {"cusum_chart", -7, 4, 0, 0, false},
};

// A chart of the shape whose every field holds a value of its own, from the field table.
WorkingChart fixedChart(const PayloadShape& s) {
    WorkingChart c;
    c.CType = s.CType;
    c.TNVal = s.TNVal;
    c.NSam = s.NSam;
    c.ParetoNumber = s.pareto;
    c.GVMax = s.CType == -3 ? s.NSam : s.TNVal;
    c.blnLogNosUsed = true;
    c.NumGraphText = 2;
    c.intNumberTolerancePairs1Based = 2;
    c.intNumberSegments1Based[2] = 2;
    c.intNumberSegments1Based[3] = 1;
    ResizeChartArrays(c);
    FillEveryChartField(c);
    c.ExDataFileType = s.link ? 4 : 0;
    return c;
}

std::string written(const WorkingChart& c, Integer kind) {
    RecordWriter w;
    WritePayload(w, c, kind);
    return std::string(w.data(), w.size());
}

TEST(UndoPayloadReference, EveryKindWritesItsFieldsAsTheRecordLayoutHasThem) {
    for (const PayloadShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const WorkingChart c = fixedChart(shape);
        std::string bytes;
        for (Integer kind : {0, 12, 2, 3, 6, 7, 8, 9, 10, 11, 13}) {
            const std::string payload = written(c, kind);
            bytes +=
                "kind " + std::to_string(kind) + ", " + std::to_string(payload.size()) + " bytes\n" + payload + "\n";
        }
        test::ExpectSameAsReference(std::string("undo/") + shape.name + ".bin", bytes);
        for (Integer kind : {4, 5, 14, -1}) EXPECT_TRUE(written(c, kind).empty()) << kind;
    }
}

}  // namespace
}  // namespace vg::testing
