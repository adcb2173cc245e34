// Charts read the way the program opens them, and completed for every block a file may lack,
// are the same as the reference files under tests/data/reference/files: the file each writes
// again, and a digest of its whole-chart undo step, which holds nearly every field. A new-chart
// default or a value of an absent block that a change moves or loses shows as a difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "files_fixture.h"
#include "tests/support/reference_bytes.h"
#include "tests/varigram/chartfile/chart_fixtures.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/complete_chart.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::test {
namespace {

std::string write(WorkingChart& chart) {
    ChartWriteResult result;
    return FormatChartFile(chart, "/charts/weights.vgc", writeOptions(), result);
}

// The whole-chart undo step of the chart, its file name made the same for every test folder.
std::string wholeChartStep(WorkingChart chart) {
    chart.strVarigramFileName = "/charts/weights.vgc";
    RecordWriter out;
    WritePayload(out, chart, kUndoWholeChart);
    return std::string(out.data(), out.size());
}

class ChartCompletionReference : public FilesTest {};

// Every fixture of tests/data opened as the program opens it: the file it writes again, and a
// line of its outcome, the messages shown and its undo step's digest.
TEST_F(ChartCompletionReference, EveryFixtureOpensAsBefore) {
    std::string outcomes;
    for (const char* dataFolder : {"chartfile", "opensave"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(TestDataDir() + "/" + dataFolder))
            if (entry.path().extension() == ".vgc") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            SCOPED_TRACE(path.string());
            const std::string name = path.filename().string();
            messages.clear();
            resetWorkingChart();
            WorkingChart chart;
            Integer warnings = 0;
            ReadChartFile(chart, path.string(), warnings);
            outcomes += std::string(dataFolder) + "/" + name + " " + std::to_string(coreState().lngErrorCode) + " " +
                        std::to_string(warnings) + " " + std::to_string(messages.size());
            if (coreState().lngErrorCode == 0) {
                ExpectSameAsReference("files/opened/" + std::string(dataFolder) + "/" + name, write(chart));
                outcomes += " " + Digest(wholeChartStep(chart));
            }
            outcomes += "\n";
        }
    }
    ExpectSameAsReference("files/opened/outcomes.txt", outcomes);
}

// Charts of three types completed as if their file lacked one block, for every block, and as
// if every block were absent: one line per chart and block with the digests of the file the
// chart writes and of its undo step, and the number of notices shown.
TEST_F(ChartCompletionReference, EveryAbsentBlockIsCompletedAsBefore) {
    std::string lines;
    for (const Integer type : {Integer(-1), Integer(-3), Integer(-4)}) {
        for (int block = -1; block <= kLastBlock; ++block) {
            SCOPED_TRACE(std::to_string(type) + " lacking block " + std::to_string(block));
            WorkingChart chart = type == -3 ? richChart(type, 5, 4) : richChart(type, 8);
            ChartReadContext context;
            context.legacy = DeriveLegacyValues(chart);
            context.blnAllScalesAuto = -1;
            context.blnLegacyRealSDCapab = -1;
            for (int k = 0; k <= kMissingBlockFlagUpper; ++k)
                context.MissingBlockFlags[k] = block == -1 || k == block ? kTrue : kFalse;
            if (block == -1) context.version = SaveVersion::v107;
            messages.clear();
            CompleteChartAfterReading(chart, context);
            // Writing the file sets the chart's save fields, so the undo step is taken first.
            const std::string stepDigest = Digest(wholeChartStep(chart));
            const std::string fileDigest = Digest(write(chart));
            lines += std::to_string(type) + " " + (block == -1 ? std::string("all") : std::to_string(block)) + " " +
                     fileDigest + " " + stepDigest + " " + std::to_string(messages.size()) + "\n";
        }
    }
    ExpectSameAsReference("files/absent_blocks.txt", lines);
}

}  // namespace
}  // namespace vg::test
