// The routines of the blocks from the external-data link on that the chart field table's lines
// alone do not describe.
#include "platform/settings/user_settings.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/reference_lines.h"

namespace vg::chartfile_detail {

namespace {

// The link: its file type, and for a chart that has one its source, its field lists (up to
// the effective number of categories; log fields for a sub-group chart) and its options, of
// which a worksheet and a file of other kinds have their own. A data file named relative to
// the old file's folder keeps naming the same file.
template <class IO>
void link(IO& io) {
    WorkingChart& c = io.c;
    io.number(c.ExDataFileType);
    io.endLine();
    if (c.ExDataFileType == 0) return;
    if constexpr (!IO::reading) {
        if (!io.options.fileNameForRelativePaths.empty() && !c.ExDataFileName.empty())
            c.ExDataFileName = rebasePath(c.ExDataFileName, io.options.fileNameForRelativePaths, io.fname);
    }
    io.rawLine(c.ExDataFileName);
    io.rawLine(c.ExDataTable);
    io.rawLine(c.ExDataIndexField);
    io.rawLine(c.ExDataLabelField);
    const Integer last = effectiveParetoNumber(c);
    for (Integer i = 0; i <= last; ++i) {
        io.rawLine(c.ExDataChartFields[i]);
        io.rawLine(c.ExDataQuestionFields[i]);
        io.rawLine(c.ExDataCommentsFields[i]);
        if (c.CType == kSubgroup) io.rawLine(c.ExDataLogFields[i]);
    }
    io.rawLine(c.ExDataSymbolField);
    io.rawLine(c.ExDataLastIndex);
    io.number(c.ExDataLastHAxLPosition);
    io.endLine();
    io.rawLine(c.ExDataSQL);
    io.number(c.ExDataUserSQL);
    io.endLine();
    io.number(c.ExDataUpdateOnStartup);
    io.endLine();
    io.rawLine(c.ExDataLabelFilter);
    io.number(c.ExDataSortByFieldNumber);
    io.number(c.ExDataZeroIsX);
    io.number(c.ExDataIsPercentage);
    io.endLine();
    const bool sheet = c.ExDataFileType == 2 || c.ExDataFileType == 3;
    if (sheet) {
        io.number(c.ExDataRowsAreFields);
        io.endLine();
    }
    if (c.ExDataFileType == 4) {
        io.rawLine(c.ExDataOtherBeforeFileName);
        io.rawLine(c.ExDataOtherAfterFileName);
    }
    if (sheet) {
        io.number(c.ExDataFirstRecordInSheetIsNames);
        io.endLine();
    }
    io.rawLine(c.ExDataEndIndex);
    io.rawLine(c.ExDataStartIndex);
    io.number(c.ExDataStartHaxlPosition);
    io.endLine();
}

// A worksheet's field names say whether its first record holds them.
template <class IO>
void sheetFieldNames(IO& io) {
    TransferDescribedLines(io, block::kDbSheetFieldNames);
    if constexpr (IO::reading)
        io.c.ExDataFirstRecordInSheetIsNames = io.c.ExDataFieldNamesIndexInSheet.empty() ? kFalse : kTrue;
}

// The advanced handling of the link. A sliced link through the data wizard is marked in the
// file by "_Slicing" after the wizard's name; the chart keeps the wizard's own name.
template <class IO>
void advancedLink(IO& io) {
    WorkingChart& c = io.c;
    io.hashed(c.ExDataBlnUseAdvancedDLLHandling);
    io.endLine();
    const std::string wizard = GetSetting(kApplication, "StartUp", "TaplineDLL", "Tapline");
    if constexpr (IO::reading) {
        io.rawLine(c.ExDataStrCreateObjectName);
        if (LCase(c.ExDataStrCreateObjectName) == LCase(wizard + "_Slicing")) c.ExDataStrCreateObjectName = wizard;
    } else {
        std::string name = c.ExDataStrCreateObjectName;
        if (LCase(name) == LCase(wizard)) {
            const bool sliced = io.options.isExDataSlicingUsed ? io.options.isExDataSlicingUsed(c) : [&c] {
                if (c.ExDataFileType == 0) return false;
                if (!c.ExDataBlnUseAdvancedDLLHandling) {
                    c.ExDataStrCreateObjectName.clear();
                    c.ExDataStrAdvancedDetails1.clear();
                    c.ExDataStrAdvancedDetails2.clear();
                }
                return false;  // no data-wizard component can be made here
            }();
            if (sliced) name += "_Slicing";
        }
        io.rawLine(name);
    }
    io.rawLine(c.ExDataStrAdvancedDetails1);
    io.rawLine(c.ExDataStrAdvancedDetails2);
}

// The used add-on data slots, packed into slots 1 to n. A read passes over the lines beyond
// the last slot so that the file stays in step, and says so.
template <class IO>
void addOnSlots(IO& io) {
    auto& slots = io.c.strDLLInfoString;
    Integer used = 0;
    if constexpr (IO::reading) {
        for (Long i = slots.lower(); i <= slots.upper(); ++i) slots[i].clear();
    } else {
        for (Long i = slots.lower(); i <= slots.upper(); ++i)
            if (!slots[i].empty()) ++used;
    }
    io.number(used);
    io.endLine();
    if constexpr (IO::reading) {
        for (Integer i = 1; i <= used; ++i) {
            std::string slot;
            io.rawLine(slot);
            if (i <= slots.upper()) slots[i] = std::move(slot);
        }
        if (used > slots.upper()) io.notice({"Unable to read in all strDLLInfoString", 48, ""});
    } else {
        for (Long i = slots.lower(); i <= slots.upper(); ++i)
            if (!slots[i].empty()) io.rawLine(slots[i]);
    }
}

// Each split's trend; a file that has them allows trends from now on.
template <class IO>
void trends(IO& io) {
    for (Integer j = 1; j <= io.c.SplitP; ++j) {
        io.flag(io.c.blnTrend[j]);
        io.endLine();
    }
    if constexpr (IO::reading) SaveSetting(kApplication, "StartUp", "AllowTrend", "-1");
}

// A link whose update options are in neither plain form.
bool linkUpdateChanged(const WorkingChart& c) {
    if (c.ExDataFileType == 0) return false;
    const bool from = c.ExDatablnUpdateFROM1stInExternalData, into = c.ExDatablnUpdateINTO1stInVG;
    const bool plainWithEnd = !c.ExDataEndIndex.empty() && from && into;
    const bool plainWithoutEnd = c.ExDataEndIndex.empty() && !from && !into;
    return !(plainWithEnd || plainWithoutEnd);
}

// Two flags for older readers only: cyclic limits from an add-on and a changed link update.
template <class IO>
void changedCalculations(IO& io) {
    if constexpr (IO::reading) {
        (void)io.in.intField();
        (void)io.in.intField();
    } else {
        io.flag(io.options.readCyclicAddOnInfo && io.options.readCyclicAddOnInfo(io.c) != 0);
        io.flag(linkUpdateChanged(io.c));
        io.endLine();
    }
}

// A text that the writer shows for people and older readers; a read passes over it.
template <class IO, class Text>
void shown(IO& io, Text text) {
    if constexpr (IO::reading) {
        io.passOver();
    } else {
        io.quoted(text());
    }
    io.endLine();
}

// The tolerance pairs, each field on a line of its own, with each tolerance as text.
template <class IO>
void tolerances(IO& io) {
    WorkingChart& c = io.c;
    auto line = [&io](auto& v) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, Single>) {
            io.single(v);
        } else if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, bool>) {
            io.flag(v);
        } else {
            io.number(v);
        }
        io.endLine();
    };
    io.count(c.intNumberTolerancePairs1Based, 10, "the number of tolerance pairs");
    io.endLine();
    for (Integer i = 1; i <= c.intNumberTolerancePairs1Based; ++i) {
        line(c.blnUppTolSet[i]);
        line(c.blnLowTolSet[i]);
        line(c.sngUppTol[i]);
        line(c.sngLowTol[i]);
        shown(io, [&c, i] { return UpperToleranceText(c, i); });
        shown(io, [&c, i] { return LowerToleranceText(c, i); });
        line(c.lngUppTolColour[i]);
        line(c.lngLowTolColour[i]);
        line(c.intTolUntilHaxL[i]);
    }
    line(c.UseRealSDCapab);
    line(c.blnZFactor);
    line(c.blnTargetWithin);
}

// The reference lines: per group its segment count, chart part and text, the count again (the
// second copy bounds the segments) and each segment on five lines; then the zero line.
template <class IO>
void referenceLines(IO& io) {
    WorkingChart& c = io.c;
    const char* const what = "the number of reference-line segments";
    for (Integer g = 1; g <= 4; ++g) {
        io.count(c.intNumberSegments1Based[g], 10, what);
        io.endLine();
        io.number(c.intRefLineGroupGType[g]);
        io.endLine();
        io.quoted(c.strRefLineText[g]);
        io.endLine();
        io.count(c.intNumberSegments1Based[g], 10, what);
        io.endLine();
        for (Integer s = 1; s <= c.intNumberSegments1Based[g]; ++s) {
            io.flag(c.blnSegmentUsed(g, s));
            io.endLine();
            io.single(c.sngRefLineValueAtStartOfSegment(g, s));
            io.endLine();
            io.single(c.sngRefLineValueAtEndOfSegment(g, s));
            io.endLine();
            io.number(c.lngRefLineColour(g, s));
            io.endLine();
            io.number(c.intRefLineSegmentUntilHaxL(g, s));
            io.endLine();
        }
    }
    io.flag(c.ZeroLine);
    io.endLine();
}

// Whether a later version calculated the statistics differently: never, in the files written now.
template <class IO>
void statisticsChanged(IO& io) {
    Integer changed = 0;
    io.number(changed);
    io.endLine();
    if constexpr (IO::reading) io.ctx().blnStatsCalcChanged = changed != 0 ? kTrue : kFalse;
}

// Each graph text's own font and colour, with an empty line after each.
template <class IO>
void graphTextFonts(IO& io) {
    WorkingChart& c = io.c;
    for (Integer i = 1; i <= c.NumGraphText; ++i) {
        io.quoted(c.GraphTextIndividual_FName[i]);
        io.endLine();
        io.single(c.GraphTextIndividual_FSize[i]);
        io.flag(c.GraphTextIndividual_FBold[i]);
        io.flag(c.GraphTextIndividual_FItalic[i]);
        io.flag(c.GraphTextIndividual_FUnder[i]);
        io.flag(c.GraphTextIndividual_FStrike[i]);
        io.number(c.GraphTextIndividual_Col[i]);
        io.endLine();
        io.blankLine();
    }
}

// A link relative to the old file's folder is carried to the new folder.
template <class IO>
void userHyperlink(IO& io) {
    if constexpr (!IO::reading) {
        WorkingChart& c = io.c;
        if (!io.options.fileNameForRelativePaths.empty() && c.blnUserHyperlinkRelative)
            c.strUserHyperlink = rebasePath(c.strUserHyperlink, io.options.fileNameForRelativePaths, io.fname);
    }
    TransferDescribedLines(io, block::kUserHyperlink);
}

template <class IO>
void laterBlock(IO& io, int k) {
    switch (k) {
        case block::kDatabase: return link(io);
        case block::kDbSheetFieldNames: return sheetFieldNames(io);
        case block::kAdvancedDb: return advancedLink(io);
        case block::kAddOnSlots: return addOnSlots(io);
        case block::kTrendForSplits: return trends(io);
        case block::kStatsDataCalcChanged: return changedCalculations(io);
        case block::kNewCapability: return tolerances(io);
        case block::kNewRefLines: return referenceLines(io);
        case block::kStatsCalcChanged: return statisticsChanged(io);
        case block::kGraphTextFonts: return graphTextFonts(io);
        case block::kUserHyperlink: return userHyperlink(io);
        default: return TransferDescribedLines(io, k);
    }
}

}  // namespace

void TransferLaterBlock(ChartReader& io, int block) { laterBlock(io, block); }
void TransferLaterBlock(ChartWriter& io, int block) { laterBlock(io, block); }

}  // namespace vg::chartfile_detail
