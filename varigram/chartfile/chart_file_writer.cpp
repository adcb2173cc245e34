// The write of a chart file: the legacy values, the keyword line, the header and the
// blocks, built in memory; then the file is put in place in one step.
#include "varigram/chartfile/chart_file_writer.h"

#include <algorithm>
#include <ctime>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "shared/paths/relative_paths.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"

namespace vg {

// The clock is read once, so the day and the time of day belong to the same instant. tm_year
// counts from 1900 and tm_mon from 0: values of 100 and 0 become year 2000, month 1.
Date CurrentDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const Date day = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return day + TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

namespace chartfile_detail {

namespace {

// Adds up the four automatic-scale flags. A sum of 1 to 3 is a mixed setting and gets a block of
// its own; 0 and 4, where the flags all agree, write none.
bool someButNotAllScalesAuto(const WorkingChart& c) {
    const int set = int(c.blnMaxScaleValueAuto[0]) + int(c.blnMinScaleValueAuto[0]) + int(c.blnMaxScaleValueAuto[1]) +
                    int(c.blnMinScaleValueAuto[1]);
    return set > 0 && set < 4;
}

// The keywords follow the order of the fragment table, and fragments with a negative block number
// are left out. The legacy values must be derived first, since the capability blocks depend on
// them.
std::string BuildKeywordLine(const WorkingChart& c, const LegacyChartValues& legacy) {
    std::string line;
    for (const KeywordFragment& f : KeywordFragments())
        if (f.block >= 0 && BlockWritten(f.block, c, legacy)) line += f.text;
    return line;
}

}  // namespace

bool BlockWritten(int block, const WorkingChart& c, const LegacyChartValues& legacy) {
    const Integer t = c.CType;
    const bool capability = legacy.blnLegacyCapability != 0;
    const bool measurements = t == kSubgroup || t == kSingleMeasurements;
    switch (block) {
        case block::kSecondColumn: return isPOrU(t);
        case block::kPercent: return t == kSingleMeasurements;
        case block::kLinearTrend: return t == kLinearTrend;
        // A subgroup size of 10 writes no such block, 11 does.
        case block::kValuesBeyondTen: return t == kSubgroup && SubGroupSize(c) > 10;
        case block::kCusum: return t == kCusum;
        case block::kMovRange: return t == kSingleMeasurements;
        case block::kCapability: return measurements && capability;
        case block::kSgpStanDev: return t == kSubgroup && c.SubGpSd != 0;
        case block::kPartitions: return c.NumPartitions > 1;
        case block::kLocked: return c.blnDataLocked;
        case block::kPareto: return c.ParetoNumber > 0;
        case block::kRealSdCapab: return measurements && capability && c.UseRealSDCapab;
        case block::kSubGpLinearTrend: return t == kSubgroup && c.blnSubGpLinearTrend;
        case block::kGraphText2: return c.NumGraphText > 20;
        case block::kZFactor: return c.blnZFactor;
        case block::kTargetWithin: return c.blnTargetWithin;
        case block::kScaleReversed: return c.blnScaleReversed;
        case block::kPuColDescription: return isPOrU(t);
        case block::kTrendForSplits: return measurements;
        case block::kScalesAuto: return someButNotAllScalesAuto(c);
        case block::kWavyPuChart: return isPOrU(t);
        case block::kDefaultPicture: return !c.strDefaultPictureFromAddOn.empty();
        case block::kUclLclMaxMin: return c.blnUclMaximumUsed || c.blnLclMinimumUsed;
        case block::kGraphTextFonts: return c.NumGraphText > 0;
        case block::kExDataStartNext: return c.ExDataFileType != 0;
        case block::kUserHyperlink: return !c.strUserHyperlink.empty();
        case block::kExDataLastKnownAbsolute: return c.ExDataFileType != 0;
        case block::kShiftedAlongTotal: return c.lngShiftedAlongTotal != 0 || c.lngExDataShiftedAlongTotal != 0;
        case block::kDrillDown: return !c.strDrillDownReplacement.empty();
        // A block without a condition above is written for every chart, and a number outside 0 to
        // kLast never is.
        default: return block >= 0 && block <= block::kLast;
    }
}

// The keyword line decides here, not a second call of BlockWritten, so the blocks in the file
// match the keywords even if the chart changes during the write. The step is set before the test
// and goes into the error text if the save stops.
bool ChartWriter::begin(int block) {
    step = "block " + std::to_string(block) + " (\"" + std::string(BlockKeyword(block)) + "\")";
    if (!KeywordLineHas(keywordLine, BlockKeyword(block))) return false;
    if (!BlockLabel(block).empty()) out.plain(BlockLabel(block));
    return true;
}

// The callback runs first because the message is moved into the result afterwards.
void ChartWriter::notice(ChartFileMessage message) {
    if (options.showMessage) options.showMessage(message);
    result.notices.push_back(std::move(message));
}

// The path is first made absolute against the old file's folder, then relative to the new one's,
// so it still leads to the same place after a save into another folder.
std::string rebasePath(const std::string& path, const std::string& oldFile, const std::string& newFile) {
    return MakeRelativePath(GetFolderPart(newFile), MakeAbsolutePath(GetFolderPart(oldFile), path));
}

}  // namespace chartfile_detail

using namespace chartfile_detail;

std::string FormatChartFile(WorkingChart& chart, const std::string& fname, const ChartWriteOptions& options,
                            ChartWriteResult& result) {
    ChartWriter w{ChartFileOutput{}, chart, fname, options, result, DeriveLegacyValues(chart), {}, "the legacy values"};
    // For 1000 points this reserves 1001 * 64 + 16384 = 80448 bytes. A negative TNVal counts as 0,
    // as it would otherwise turn into a huge unsigned size.
    try {
        // A few dozen bytes a point, so that the file is built without being copied as it grows.
        w.out.reserve(std::size_t(std::max<Long>(chart.TNVal, 0) + 1) * 64 + 16384);
        w.out.values({TextField(SignatureText(SaveVersion::v108))});
        // Must come before TransferBlocks: begin looks up each block in this line, and with an
        // empty one the blocks would be taken as absent.
        w.keywordLine = BuildKeywordLine(chart, w.legacyValues);
        w.out.plain(w.keywordLine);
        TransferHeader(w);
        TransferBlocks(w);
    } catch (const BasicError& e) {
        // Say where the save stopped.
        raiseError(e.number(), e.description() + " (writing " + w.step + ")");
    }
    return w.out.take();
}

// ReplaceChartFile is reached only with the complete bytes, so an error while formatting leaves
// the disk untouched. Notices gathered before a failure stay in the result.
ChartWriteResult WriteChartFile(const std::string& fname, WorkingChart& chart, const ChartWriteOptions& options) {
    ChartWriteResult result;
    try {
        const std::string bytes = FormatChartFile(chart, fname, options, result);
        ReplaceChartFile(fname, bytes);
    } catch (const BasicError& e) {
        result.errorNumber = e.number();
        result.description = e.description();
    } catch (const std::bad_alloc&) {
        // Running out of memory passes the handler in FormatChartFile, which takes BasicError
        // only, so this description names no step.
        result.errorNumber = errnum::kOutOfMemory;
        result.description = errorDescription(errnum::kOutOfMemory);
    }
    return result;
}

}  // namespace vg
