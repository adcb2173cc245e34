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

constexpr std::array<VersionEntry, 5> kVersions{{
    {SaveVersion::v103, "TRAVEX (C) SELVO CONSULTANCY, SAVE VERSION 1.03", "1.03"},
    {SaveVersion::v105, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.05", "1.05"},
    {SaveVersion::v106t, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.06t", "1.06t"},
    {SaveVersion::v107, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.07", "1.07"},
    {SaveVersion::v108, "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08", "1.08"},
}};

struct BlockEntry {
    std::string_view keyword;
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
    {" xv dp nl ", 0},
    {" 2ndcoli% ", 3},
    {" percent ", 4},
    {" symb haxl symbtran ", 5},
    {" lineartrend ", 8},
    {" 11-20ss ", 9},
    {" dpflag colsfonts ", 10},
    {" cusum ", 12},
    {" service splitinfo ", 13},
    {" movrange ", 15},
    {" capability ", 16},
    {" sgpstandev ", 17},
    {" partitions ", 18},
    {" graphtext ", 19},
    {" locked ", 20},
    {" pareto ", 21},
    {" omissions dates service34 importdescription lognos comments ", 22},
    {" realsdcapab ", 28},
    {" pointcolour reftolcol ", 29},
    {" subgplineartrend ", 31},
    {" graphtext2 ", 32},
    {" newxv database datawithlabels autotextdirection nexthaxltodiagnose ", 33},
    {" dotplotlastsplitoptions ", 38},
    {"blnzfactor ", 39},
    {" dbsheetfieldnames ", 40},
    {" blntargetwithin ", 41},
    {" showucllcltextstate advanceddbstuff newgridcoldefault ", 42},
    {" blnscalereversed ", 45},
    {" strDLLInfoString ", 46},
    {" strpucoldescription ", 47},
    {" ignorelcl0ucl100 ", 48},
    {" blntrendforsplits ", 49},
    {" intShowStats alignucllcltodp ", 50},
    {" ulimllimauto ", 52},
    {" wavypuchart ", 53},
    {" statsdataclacchanged newcapability newreflines ", 54},
    {" defaultpicturefromaddon ", 57},
    {" ucllclmaxmin ", 58},
    {" statscalcchangedci01 ", 59},
    {" graphtextindividualfonts ", 60},
    {" exdatastartnext ", 61},
    {" datapointchangedci232 ", -1},
    {" userhyperlink ", 62},
    {" exdatafilenamelastknownabsolute ", 63},
    {" shiftedalongtotal ", 64},
    {" drilldown1 ", 65},
};

}  // namespace

std::optional<SaveVersion> SaveVersionFromSignature(std::string_view text) {
    for (const auto& v : kVersions)
        if (v.signature == text) return v.version;
    return std::nullopt;
}

std::string_view SignatureText(SaveVersion version) { return kVersions[static_cast<std::size_t>(version)].signature; }

std::string_view SaveVersionName(SaveVersion version) { return kVersions[static_cast<std::size_t>(version)].name; }

std::string_view BlockKeyword(int block) {
    if (block < 0 || block > kLastBlock) return {};
    return kBlocks[static_cast<std::size_t>(block)].keyword;
}

std::string_view BlockLabel(int block) {
    if (block < 0 || block > kLastBlock) return {};
    return kBlocks[static_cast<std::size_t>(block)].label;
}

bool KeywordLineHas(std::string_view keywordLine, std::string_view keyword) {
    return !keyword.empty() && keywordLine.find(keyword) != std::string_view::npos;
}

std::span<const KeywordFragment> KeywordFragments() { return kFragments; }

}  // namespace vg
