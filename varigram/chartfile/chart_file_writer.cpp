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
#include "varigram/model/reference_lines.h"

namespace vg {

LegacyChartValues DeriveLegacyValues(const WorkingChart& c) {
    LegacyChartValues legacy;
    for (Integer g = 1; g <= 4; ++g) {
        const Integer k = c.intNumberSegments1Based[g];
        if (k <= 0 || !c.blnSegmentUsed(g, k)) continue;
        legacy.blnLegacyRefShown[g] = kTrue;
        legacy.sngLegacyRefValue[g] = c.sngRefLineValueAtStartOfSegment(g, k);
        legacy.intLegacyRefGType[g] = c.intRefLineGroupGType[g];
        legacy.lngLegacyRefColour[g] = c.lngRefLineColour(g, k);
        legacy.strLegacyRefText[g] = c.strRefLineText[g];
    }
    const Integer n = c.intNumberTolerancePairs1Based;
    if (HasTolerancesOrTarget(c) && !c.blnTargetWithin && n >= 1 && c.blnLowTolSet[n]) {
        legacy.blnLegacyCapability = kTrue;
        legacy.sngLegacyCapLower = c.sngLowTol[n];
        legacy.sngLegacyCapUpper = c.blnUppTolSet[n] ? c.sngUppTol[n] : c.sngLowTol[n];
    }
    return legacy;
}

Date CurrentDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const Date day = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return day + TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

namespace chartfile_detail {

namespace {

bool someButNotAllScalesAuto(const WorkingChart& c) {
    const int set = int(c.blnMaxScaleValueAuto[0]) + int(c.blnMinScaleValueAuto[0]) + int(c.blnMaxScaleValueAuto[1]) +
                    int(c.blnMinScaleValueAuto[1]);
    return set > 0 && set < 4;
}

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
    switch (block) {
        case 3: return isPOrU(t);
        case 4: return t == kSingleMeasurements;
        case 8: return t == kLinearTrend;
        case 9: return t == kSubgroup && SubGroupSize(c) > 10;
        case 12: return t == kCusum;
        case 15: return t == kSingleMeasurements;
        case 16: return (t == kSubgroup || t == kSingleMeasurements) && capability;
        case 17: return t == kSubgroup && c.SubGpSd != 0;
        case 18: return c.NumPartitions > 1;
        case 20: return c.blnDataLocked;
        case 21: return c.ParetoNumber > 0;
        case 28: return (t == kSubgroup || t == kSingleMeasurements) && capability && c.UseRealSDCapab;
        case 31: return t == kSubgroup && c.blnSubGpLinearTrend;
        case 32: return c.NumGraphText > 20;
        case 39: return c.blnZFactor;
        case 41: return c.blnTargetWithin;
        case 45: return c.blnScaleReversed;
        case 47: return isPOrU(t);
        case 49: return t == kSingleMeasurements || t == kSubgroup;
        case 52: return someButNotAllScalesAuto(c);
        case 53: return isPOrU(t);
        case 57: return !c.strDefaultPictureFromAddOn.empty();
        case 58: return c.blnUclMaximumUsed || c.blnLclMinimumUsed;
        case 60: return c.NumGraphText > 0;
        case 61: return c.ExDataFileType != 0;
        case 62: return !c.strUserHyperlink.empty();
        case 63: return c.ExDataFileType != 0;
        case 64: return c.lngShiftedAlongTotal != 0 || c.lngExDataShiftedAlongTotal != 0;
        case 65: return !c.strDrillDownReplacement.empty();
        default: return block >= 0 && block <= kLastBlock;
    }
}

bool ChartWriter::begin(int block) {
    step = "block " + std::to_string(block) + " (\"" + std::string(BlockKeyword(block)) + "\")";
    if (!KeywordLineHas(keywordLine, BlockKeyword(block))) return false;
    if (!BlockLabel(block).empty()) out.plain(BlockLabel(block));
    return true;
}

void ChartWriter::notice(ChartFileMessage message) {
    if (options.showMessage) options.showMessage(message);
    result.notices.push_back(std::move(message));
}

std::string rebasePath(const std::string& path, const std::string& oldFile, const std::string& newFile) {
    return MakeRelativePath(GetFolderPart(newFile), MakeAbsolutePath(GetFolderPart(oldFile), path));
}

}  // namespace chartfile_detail

using namespace chartfile_detail;

std::string FormatChartFile(WorkingChart& chart, const std::string& fname, const ChartWriteOptions& options,
                            ChartWriteResult& result) {
    ChartWriter w{ChartFileOutput{}, chart, fname, options, result, DeriveLegacyValues(chart), {}, "the legacy values"};
    try {
        // A few dozen bytes a point, so that the file is built without being copied as it grows.
        w.out.reserve(std::size_t(std::max<Long>(chart.TNVal, 0) + 1) * 64 + 16384);
        w.out.values({TextField(SignatureText(SaveVersion::v108))});
        w.keywordLine = BuildKeywordLine(chart, w.legacy);
        w.out.plain(w.keywordLine);
        WriteHeader(w);
        WriteCoreBlocks(w);
        WriteLabelledBlocks(w);
        WriteLaterBlocks(w);
    } catch (const BasicError& e) {
        // Say where the save stopped.
        raiseError(e.number(), e.description() + " (writing " + w.step + ")");
    }
    return w.out.take();
}

ChartWriteResult WriteChartFile(const std::string& fname, WorkingChart& chart, const ChartWriteOptions& options) {
    ChartWriteResult result;
    try {
        const std::string bytes = FormatChartFile(chart, fname, options, result);
        ReplaceChartFile(fname, bytes);
    } catch (const BasicError& e) {
        result.errorNumber = e.number();
        result.description = e.description();
    } catch (const std::bad_alloc&) {
        result.errorNumber = errnum::kOutOfMemory;
        result.description = errorDescription(errnum::kOutOfMemory);
    }
    return result;
}

}  // namespace vg
