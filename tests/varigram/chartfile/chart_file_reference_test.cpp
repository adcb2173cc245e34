// Chart files written from known charts are the same, byte for byte, as the reference files
// under tests/data/reference/chartfile: every fixture of tests/data read and written again,
// charts of every type that fill each block their type writes, and charts whose every field of
// the field table holds a value of its own. A field moved, dropped or encoded otherwise by a
// change of the reader, the writer or the field table shows as a difference here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/reference_bytes.h"
#include "tests/varigram/chartfile/chart_fixtures.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

using test::ExpectSameAsReference;
using test::readOptions;
using test::richChart;

std::string write(WorkingChart& chart) {
    ChartWriteResult result;
    return FormatChartFile(chart, "/charts/weights.vgc", test::writeOptions(), result);
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixtures of one folder of tests/data, by name.
std::vector<std::filesystem::path> fixtures(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(test::TestDataDir() + "/" + folder))
        if (entry.path().extension() == ".vgc") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Each fixture read and written again; a fixture that does not read has the outcome of its read
// as its reference.
TEST(ChartFileReference, EveryFixtureIsWrittenAgainAsBefore) {
    for (const char* folder : {"chartfile", "opensave"}) {
        const std::vector<std::filesystem::path> files = fixtures(folder);
        ASSERT_FALSE(files.empty()) << folder;
        for (const auto& path : files) {
            SCOPED_TRACE(path.string());
            const std::string name = path.filename().string();
            WorkingChart chart;
            const ChartReadResult r = ParseChartFile(fileBytes(path), "/charts/" + name, chart, readOptions());
            if (r.status != ChartReadStatus::read) {
                ExpectSameAsReference("chartfile/fixtures/" + std::string(folder) + "/" + name + ".outcome",
                                      std::to_string(int(r.status)) + " " + std::to_string(r.errorNumber) + " " +
                                          std::to_string(r.warnings) + "\n" + r.description + "\n");
                continue;
            }
            const std::string bytes = write(chart);
            ExpectSameAsReference("chartfile/fixtures/" + std::string(folder) + "/" + name, bytes);
        }
    }
}

// The charts of the round-trip tests: every chart type, and the options whose blocks only
// some charts carry.
TEST(ChartFileReference, ChartsOfEveryTypeAreWrittenAsBefore) {
    const struct {
        const char* name;
        Integer type, points, perGroup, pareto;
        std::function<void(WorkingChart&)> tweak;
    } cases[] = {
        {"run", 0, 9, 1, 0, {}},
        {"single", -1, 12, 1, 0, {}},
        {"subgroup", -3, 5, 4, 0, {}},
        {"subgroup_of_12", -3, 5, 12, 0, {}},
        {"p", -4, 8, 1, 0, {}},
        {"u", -5, 8, 1, 0, {}},
        {"linear_trend", -6, 10, 1, 0, {}},
        {"cusum", -7, 10, 1, 0, {}},
        {"pareto", 0, 10, 1, 3, {}},
        {"target_within", -1, 6, 1, 0, [](WorkingChart& c) { c.blnTargetWithin = true; }},
        {"other_source_link", -1, 6, 1, 0,
         [](WorkingChart& c) {
             c.ExDataFileType = 4;
             c.ExDataOtherBeforeFileName = "Provider=x;Data Source=";
             c.ExDataOtherAfterFileName = ";Mode=\"Read\"";
         }},
        {"no_link_few_texts", 0, 4, 1, 0,
         [](WorkingChart& c) {
             c.ExDataFileType = 0;
             c.NumGraphText = 3;
             c.strDefaultPictureFromAddOn.clear();
             c.blnUclMaximumUsed = false;
             c.strUserHyperlink.clear();
             c.lngShiftedAlongTotal = 0;
             c.lngExDataShiftedAlongTotal = 0;
             c.strDrillDownReplacement.clear();
         }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        WorkingChart chart = richChart(tc.type, tc.points, tc.perGroup, tc.pareto);
        if (tc.tweak) tc.tweak(chart);
        ExpectSameAsReference(std::string("chartfile/charts/") + tc.name + ".vgc", write(chart));
    }
}

// Charts whose every field holds a value of its own, made from the field table: whatever field
// the file carries is in these files, with its own value.
TEST(ChartFileReference, ChartsWithEveryFieldSetAreWrittenAsBefore) {
    const struct {
        const char* name;
        Integer type, TNVal, NSam, pareto, fileType;
    } shapes[] = {
        {"run_sheet_link", 0, 7, 0, 0, 2},        {"single_other_source_link", -1, 9, 0, 0, 4},
        {"subgroup_of_12", -3, 35, 2, 0, 1},      {"p_pareto", -4, 5, 0, 2, 3},
        {"linear_trend_no_link", -6, 6, 0, 0, 0}, {"cusum", -7, 6, 0, 0, 1},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        WorkingChart c = test::filledChart(s.type, s.TNVal, s.NSam, s.pareto, s.fileType);
        ExpectSameAsReference(std::string("chartfile/filled/") + s.name + ".vgc", write(c));
    }
}

// A new chart, and a new chart made in place of a chart whose every field was set: what the
// new chart's defaults give and what they leave as it was.
TEST(ChartFileReference, NewChartsAreWrittenAsBefore) {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    WorkingChart fresh;
    SetNewChartDefaults(fresh);
    fresh.datChartCreated = test::savedAt();
    ExpectSameAsReference("chartfile/new/fresh.vgc", write(fresh));

    WorkingChart reused;
    reused.CType = -4;
    reused.TNVal = 6;
    reused.GVMax = 6;
    reused.ParetoNumber = 2;
    reused.NumGraphText = 4;
    reused.intNumberTolerancePairs1Based = 2;
    for (Long g = 1; g <= 4; ++g) reused.intNumberSegments1Based[g] = 2;
    ResizeChartArrays(reused);
    testing::FillEveryChartField(reused, 2);
    SetNewChartDefaults(reused);
    reused.datChartCreated = test::savedAt();
    reused.pt[0] = 0;  // the scales' powers of ten are the recalculation's, which a new chart leaves
    reused.pt[1] = 0;
    ExpectSameAsReference("chartfile/new/after_a_filled_chart.vgc", write(reused));
}

}  // namespace
}  // namespace vg
