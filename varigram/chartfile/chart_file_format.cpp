// Signatures, keywords and labels of the chart file, written once for reader and writer.
#include "varigram/chartfile/chart_file_format.h"

#include <array>

namespace vg {

namespace {

struct VersionEntry {
    SaveVersion version;
    std::string_view signature;
    std::string_view name;
};

// The order must follow the SaveVersion enum, because SignatureText and SaveVersionName use the
// enum value as the index: v106t is 2 and so picks the third row. SaveVersionFromSignature
// searches instead and returns the version stored in the row, so a misplaced row would still read
// correctly but give the wrong signature and name.
constexpr std::array<VersionEntry, 5> kVersions{{
    {SaveVersion::v103, "TRAVEX (C) SELVO CONSULTANCY, SAVE VERSION 1.03", "1.03"},
    {SaveVersion::v105, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.05", "1.05"},
    {SaveVersion::v106t, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.06t", "1.06t"},
    {SaveVersion::v107, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.07", "1.07"},
    {SaveVersion::v108, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08", "1.08"},
}};

struct BlockEntry {
    // Stored with a blank on both sides, so that a search for " graphtext " does not stop at "
    // graphtext2 ".
    std::string_view keyword;
    // The reader tests this only for being empty or not. Filling in or clearing a label therefore
    // shifts by one line everything read after it.
    std::string_view label;
};

// Block number = place in this table.
constexpr std::array<BlockEntry, kLastBlock + 1> kBlocks{{
    {" xv ", ""},
    {" dp ", ""},
    {" nl ", ""},
    {" 2ndcoli% ", ""},
    {" percent ", ""},
    {" symb ", ""},
    {" haxl ", ""},
    {" symbtran ", ""},
    {" lineartrend ", ""},
    {" 11-20ss ", ""},
    {" dpflag ", ""},
    {" colsfonts ", ""},
    {" cusum ", ""},
    {" service ", ""},
    {" splitinfo ", ""},
    {" movrange ", ""},
    {" capability ", ""},
    {" sgpstandev ", ""},
    {" partitions ", ""},
    {" graphtext ", ""},
    {" locked ", ""},
    {" pareto ", ""},
    {" omissions ", "omissions"},
    {" dates ", "Dates"},
    {" service34 ", "service lines 3&4"},
    {" importdescription ", "import description"},
    {" lognos ", "1441lognos"},
    {" comments ", "1441comments"},
    {" realsdcapab ", ""},
    {" pointcolour ", "1441pointcolours"},
    {" reftolcol ", "1441reference and tolerance colour and settings"},
    {" subgplineartrend ", ""},
    {" graphtext2 ", "graphtext2 - other graphtext no included above for compatibility"},
    {" newxv ", "New extra values"},
    {" database ", "Database info"},
    {" datawithlabels ", "DataWithLabels, and alignment"},
    {" autotextdirection ", "autotextdirection"},
    {" nexthaxltodiagnose ", "NextHAxLToDiagnose"},
    {" dotplotlastsplitoptions ", "DotPlotLastSplitOptions"},
    {" blnzfactor ", ""},
    {" dbsheetfieldnames ", "Field names for worksheet"},
    {" blntargetwithin ", ""},
    {" showucllcltextstate ", "showucllcltextstate"},
    {" advanceddbstuff ", "Advanced db info"},
    {" newgridcoldefault ", ""},
    {" blnscalereversed ", ""},
    {" strDLLInfoString ", "strDLLInfoString"},
    {" strpucoldescription ", "strpuColDescription"},
    {" ignorelcl0ucl100 ", "ignorelcl0ucl100"},
    {" blntrendforsplits ", " blntrendforsplits "},
    {" intShowStats ", "intShowStats"},
    {" alignucllcltodp ", " alignucllcltodp "},
    {" ulimllimauto ", " ulimllimauto "},
    {" wavypuchart ", " wavypuchart "},
    {" statsdataclacchanged ", "statsdataclacchanged"},
    {" newcapability ", " newcapability "},
    {" newreflines ", " newreflines "},
    {" defaultpicturefromaddon ", " defaultpicturefromaddon "},
    {" ucllclmaxmin ", " ucllclmaxmin "},
    {" statscalcchangedci01 ", " statscalcchangedci01 "},
    {" graphtextindividualfonts ", " graphtextindividualfonts "},
    {" exdatastartnext ", " exdatastartnext "},
    {" userhyperlink ", " userhyperlink "},
    {" exdatafilenamelastknownabsolute ", " exdatafilenamelastknownabsolute "},
    {" shiftedalongtotal ", " shiftedalongtotal "},
    {" drilldown1 ", " drilldown1 "},
}};

// The fragments as the writer appends them. A fragment of several keywords is always
// written (its block stands for all of them); "blnzfactor " has no blank in front, the
// fragment before it ends with one.
constexpr KeywordFragment kFragments[] = {
    {" xv dp nl ", block::kXv},
    {" 2ndcoli% ", block::kSecondColumn},
    {" percent ", block::kPercent},
    {" symb haxl symbtran ", block::kSymb},
    {" lineartrend ", block::kLinearTrend},
    {" 11-20ss ", block::kValuesBeyondTen},
    {" dpflag colsfonts ", block::kDpFlag},
    {" cusum ", block::kCusum},
    {" service splitinfo ", block::kService},
    {" movrange ", block::kMovRange},
    {" capability ", block::kCapability},
    {" sgpstandev ", block::kSgpStanDev},
    {" partitions ", block::kPartitions},
    {" graphtext ", block::kGraphText},
    {" locked ", block::kLocked},
    {" pareto ", block::kPareto},
    {" omissions dates service34 importdescription lognos comments ", block::kOmissions},
    {" realsdcapab ", block::kRealSdCapab},
    {" pointcolour reftolcol ", block::kPointColour},
    {" subgplineartrend ", block::kSubGpLinearTrend},
    {" graphtext2 ", block::kGraphText2},
    {" newxv database datawithlabels autotextdirection nexthaxltodiagnose ", block::kNewXv},
    {" dotplotlastsplitoptions ", block::kDotPlotLastSplitOptions},
    {"blnzfactor ", block::kZFactor},
    {" dbsheetfieldnames ", block::kDbSheetFieldNames},
    {" blntargetwithin ", block::kTargetWithin},
    {" showucllcltextstate advanceddbstuff newgridcoldefault ", block::kShowUclLclTextState},
    {" blnscalereversed ", block::kScaleReversed},
    {" strDLLInfoString ", block::kAddOnSlots},
    {" strpucoldescription ", block::kPuColDescription},
    {" ignorelcl0ucl100 ", block::kIgnoreLcl0Ucl100},
    {" blntrendforsplits ", block::kTrendForSplits},
    {" intShowStats alignucllcltodp ", block::kShowStats},
    {" ulimllimauto ", block::kScalesAuto},
    {" wavypuchart ", block::kWavyPuChart},
    {" statsdataclacchanged newcapability newreflines ", block::kStatsDataCalcChanged},
    {" defaultpicturefromaddon ", block::kDefaultPicture},
    {" ucllclmaxmin ", block::kUclLclMaxMin},
    {" statscalcchangedci01 ", block::kStatsCalcChanged},
    {" graphtextindividualfonts ", block::kGraphTextFonts},
    {" exdatastartnext ", block::kExDataStartNext},
    {" datapointchangedci232 ", block::kNone},
    {" userhyperlink ", block::kUserHyperlink},
    {" exdatafilenamelastknownabsolute ", block::kExDataLastKnownAbsolute},
    {" shiftedalongtotal ", block::kShiftedAlongTotal},
    {" drilldown1 ", block::kDrillDown},
};

}  // namespace

// Case, blanks and the letter suffix all count: a text ending in "1.06" without the "t" matches no
// row. ParseChartFile calls this before it resets the chart, so an empty result leaves the
// caller's chart as it was.
std::optional<SaveVersion> SaveVersionFromSignature(std::string_view text) {
    for (const auto& v : kVersions)
        if (v.signature == text) return v.version;
    return std::nullopt;
}

// The index is not checked, so the value must be one of the declared enumerators.
std::string_view SignatureText(SaveVersion version) { return kVersions[static_cast<std::size_t>(version)].signature; }

std::string_view SaveVersionName(SaveVersion version) { return kVersions[static_cast<std::size_t>(version)].name; }

std::string_view BlockKeyword(int block) {
    // The range is tested while the number is still signed; -1 cast to size_t would become a huge
    // index. Outside 0 to kLastBlock the result is an empty text, which KeywordLineHas reports as
    // not found.
    if (block < 0 || block > kLastBlock) return {};
    return kBlocks[static_cast<std::size_t>(block)].keyword;
}

// An empty result means either a block without a label or a number out of range. For block 23 it
// is "Dates", so the reader drops one line before that block's values; for block 0 it is empty and
// nothing is dropped.
std::string_view BlockLabel(int block) {
    if (block < 0 || block > kLastBlock) return {};
    return kBlocks[static_cast<std::size_t>(block)].label;
}

bool KeywordLineHas(std::string_view keywordLine, std::string_view keyword) {
    // Searching for an empty text would succeed at position 0, so it is ruled out first.
    // Neighbouring keywords may share a blank: in " xv dp nl " both " xv " and " dp " are found,
    // since each search starts again from the beginning of the line.
    return !keyword.empty() && keywordLine.find(keyword) != std::string_view::npos;
}

// The span refers to a constant table that lasts as long as the program, so callers may keep it
// and must not free anything.
std::span<const KeywordFragment> KeywordFragments() { return kFragments; }

}  // namespace vg
