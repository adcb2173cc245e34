// Inside the reader and the writer: the state one read or one write carries, and the
// steps of each block group (one file each for reading and for writing).
#pragma once

#include <string>

#include "varigram/chartfile/chart_file_fields.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/chartfile/legacy_values.h"

namespace vg::chartfile_detail {

// Chart-type codes the file layout depends on.
inline constexpr Integer kSingleMeasurements = -1;
inline constexpr Integer kSubgroup = -3;
inline constexpr Integer kP = -4;
inline constexpr Integer kU = -5;
inline constexpr Integer kLinearTrend = -6;
inline constexpr Integer kCusum = -7;

inline bool isPOrU(Integer t) { return t == kP || t == kU; }

// The application name under which the chart files' settings live.
inline constexpr const char* kApplication = "Varigram";

// A count read from the file that sizes or fills an array: error 9, naming the count,
// when it lies outside 0 to upper.
Integer checkedCount(Integer n, Integer upper, const char* what);
// The label type as read; one outside the known kinds (only a damaged file holds one) is taken
// as point numbers, the type of a new chart.
Integer knownLabelType(Integer type);
// A 32-bit result that must fit an Integer: error 6 otherwise.
Integer narrow(Long value);

// The last index of the external-data field lists (EffectiveParetoNumber).
Integer effectiveParetoNumber(const WorkingChart& c);

struct ChartReader {
    ChartFileInput in;
    WorkingChart& c;
    ChartReadResult& result;
    const ChartReadOptions& options;
    std::string step;
    Integer headerSplitCount = 0;

    ChartReadContext& ctx() { return result.context; }
    LegacyChartValues& legacy() { return result.context.legacy; }
    SaveVersion version() const { return result.context.version; }
    // Enters block k: true when its keyword is in the keyword line (its label line, if it
    // has one, is read and dropped); otherwise its absent flag is raised.
    bool begin(int block);
    void notice(ChartFileMessage message);
};

void ReadHeader(ChartReader& r);
void ReadCoreBlocks(ChartReader& r);
void ReadLabelledBlocks(ChartReader& r);
void ReadLaterBlocks(ChartReader& r);

struct ChartWriter {
    ChartFileOutput out;
    WorkingChart& c;
    const std::string& fname;
    const ChartWriteOptions& options;
    ChartWriteResult& result;
    LegacyChartValues legacy;
    std::string keywordLine;
    std::string step;

    // Enters block k: true when its keyword went into the keyword line (its label line,
    // if it has one, is written).
    bool begin(int block);
    void notice(ChartFileMessage message);
};

// Whether block k is written for this chart (and its keyword put in the keyword line).
bool BlockWritten(int block, const WorkingChart& c, const LegacyChartValues& legacy);

void WriteHeader(ChartWriter& w);
void WriteCoreBlocks(ChartWriter& w);
void WriteLabelledBlocks(ChartWriter& w);
void WriteLaterBlocks(ChartWriter& w);

// A path kept relative to the old file's folder, made relative to the new file's folder.
std::string rebasePath(const std::string& path, const std::string& oldFile, const std::string& newFile);

}  // namespace vg::chartfile_detail
