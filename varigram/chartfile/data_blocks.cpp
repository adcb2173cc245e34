// The keyword blocks in number order, and the routines of the blocks up to the new extra
// values that the chart field table's lines alone do not describe: counted lists, values
// derived on the way, and layouts that keep older readers in step.
#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/symbols.h"

namespace vg::chartfile_detail {

namespace {

// The last split's extra-values setting, as one value for older readers.
template <class IO>
void extraValues(IO& io) {
    if constexpr (!IO::reading) {
        if (io.c.SplitP >= 1) io.c.XV = io.c.NewXV[io.c.SplitP - 1];
    }
    TransferDescribedLines(io, block::kXv);
}

// A file that gives the statistics' decimal places of a chart with few value places gives
// them by the chart (-1).
template <class IO>
void decimalPlaces(IO& io) {
    TransferDescribedLines(io, block::kDp);
    if constexpr (IO::reading) {
        WorkingChart& c = io.c;
        if (c.DecPl[4] >= 0 && c.DecPl[4] <= 2) c.DecPl[2] = -1;
    }
}

// The second column's status of each value; a read derives the plotted status from both.
template <class IO>
void secondColumn(IO& io) {
    WorkingChart& c = io.c;
    for (Long i = 0; i <= c.TNVal; ++i) {
        io.number(c.RDataI[i]);
        io.endLine();
        if constexpr (IO::reading) {
            const int x = c.XDataI[i], y = c.RDataI[i];
            Integer p = 0;
            if ((x == 1 || x == -1) && (y == 1 || y == -1)) p = 1;
            if (x == -1 && y == -1) p = -1;
            c.PGVI[i] = p;
        }
    }
}

// The symbol pattern, read whole with the opening quote dropped and cut at the next quote
// (without a closing quote the default sequence); the symbol of each point. The sequence is
// kept as its bytes and stands in the file as their Windows-1252 text.
template <class IO>
void symbols(IO& io) {
    WorkingChart& c = io.c;
    if constexpr (IO::reading) {
        const std::string_view line = io.in.rawBytes();
        const auto close = line.find('"', line.empty() ? 0 : 1);
        c.Symb = line.empty() || close == std::string::npos ? DefaultSymbolSequence()
                                                            : Utf8ToCp1252(DecodeFileText(line.substr(1, close - 1)));
    } else {
        io.quoted(Cp1252ToUtf8(c.Symb));
        io.endLine();
    }
    for (Long i = 0; i <= c.GVMax; ++i) {
        io.number(c.Symbol[i]);
        io.endLine();
    }
}

// The gradients of the header's splits (the last seven), numbered as the header numbered them.
template <class IO>
void gradients(IO& io) {
    WorkingChart& c = io.c;
    Integer first = 1;
    if constexpr (IO::reading) {
        c.CType = kLinearTrend;
    } else {
        if (c.SplitP > 7) first = static_cast<Integer>(c.SplitP - 6);
    }
    for (Integer i = first; i <= c.SplitP; ++i) {
        io.single(c.LTGrad[i]);
        io.endLine();
    }
}

// The values of a sub-group chart beyond the ten of each sub-group that the header holds.
template <class IO>
void valuesBeyondTen(IO& io) {
    WorkingChart& c = io.c;
    for (Long i = (Long(c.NSam) + 1) * 10; i <= c.TNVal; ++i) {
        io.single(c.XData[i]);
        io.number(c.XDataI[i]);
        io.endLine();
    }
}

template <class IO>
void cusum(IO& io) {
    if constexpr (IO::reading) io.c.CType = kCusum;
    TransferDescribedLines(io, block::kCusum);
}

// The notice shown once to a user whose chart has more splits than older versions load.
void noteTooManySplits(ChartWriter& w) {
    if (w.options.mentionedTooManySplits || w.result.tooManySplitsNoticeShown || w.options.doingAutosave ||
        w.c.SplitP <= 20)
        return;
    w.result.tooManySplitsNoticeShown = true;
    w.notice({std::string("There are more than 20 splits in your data. The data will NOT load into certain ") +
                  "previous versions of Varigram, that is " +
                  "versions 1.xx or 2.xx. This does not affect later versions of Varigram (including " + " this one)." +
                  "\r\n\r\n" + "For your convenience, this message will not be displayed again.",
              64, "Information for previous versions of Varigram"});
}

// Every split with its run and no-limits flags and its gradient, and the manual limits.
template <class IO>
void splitTable(IO& io) {
    WorkingChart& c = io.c;
    io.count(c.SplitP, 50, "the number of splits");
    io.endLine();
    for (Integer i = 1; i <= c.SplitP; ++i) {
        io.number(c.Split[i]);
        io.number(c.SplitRun[i - 1]);
        io.number(c.SplitNone[i - 1]);
        io.endLine();
        io.single(c.LTGrad[i]);
        io.endLine();
    }
    io.number(c.ManualLim);
    io.endLine();
    for (int part = 0; part <= 1; ++part) {
        io.single(c.ManualUcl[part]);
        io.single(c.ManualMx[part]);
        io.single(c.ManualLcl[part]);
        io.endLine();
    }
}

// The moving-range part's scale (written times 10 to the power pt(1)) and titles.
template <class IO>
void movingRangePart(IO& io) {
    WorkingChart& c = io.c;
    if constexpr (IO::reading) {
        io.single(c.sngMinScaleValue[1]);
        io.single(c.sngMaxScaleValue[1]);
    } else {
        const Single factor = CSng(Val("1e" + FileNumberText(c.pt[1])));
        const Single low = c.sngMinScaleValue[1] * factor, high = c.sngMaxScaleValue[1] * factor;
        if (!std::isfinite(low) || !std::isfinite(high)) raiseError(errnum::kOverflow);
        io.single(low);
        io.single(high);
    }
    io.endLine();
    io.rawLine(c.Title[1]);
    io.rawLine(c.VAxis[1]);
}

// The old capability pair; a chart that has one shows its capability statistics.
template <class IO>
void capability(IO& io) {
    TransferDescribedLines(io, block::kCapability);
    if constexpr (IO::reading) io.c.intShowStats = static_cast<Integer>(io.c.intShowStats | 16);
}

// Graph text k: its text, its place and its line's end, and its chart part.
template <class IO>
void graphText(IO& io, Integer k) {
    WorkingChart& c = io.c;
    io.rawLine(c.GraphText[k]);
    io.single(c.GTextX[k]);
    io.single(c.GTextY[k]);
    io.single(c.ToLineX[k]);
    io.single(c.ToLineY[k]);
    io.endLine();
    io.number(c.GTextGType[k]);
    io.endLine();
}

// The last 20 graph texts at most; the block of further graph texts holds the ones before.
template <class IO>
void graphTexts(IO& io) {
    WorkingChart& c = io.c;
    Integer n = std::clamp<Integer>(c.NumGraphText, 0, 20);
    io.count(n, 50, "the number of graph texts");
    io.endLine();
    if constexpr (IO::reading) c.NumGraphText = n;
    for (Integer k = c.NumGraphText - n + 1; k <= c.NumGraphText; ++k) graphText(io, k);
}

// The further graph texts, before the last 20: a read moves the texts already read up behind them.
template <class IO>
void graphTextsBefore(IO& io) {
    WorkingChart& c = io.c;
    const Integer n = c.NumGraphText;
    Integer m = static_cast<Integer>(n - 20);
    io.count(m, static_cast<Integer>(50 - n), "the number of further graph texts");
    io.endLine();
    if constexpr (IO::reading) {
        for (Integer k = n; k >= 1; --k) {
            c.GraphText[k + m] = c.GraphText[k];
            c.GTextX[k + m] = c.GTextX[k];
            c.GTextY[k + m] = c.GTextY[k];
            c.ToLineX[k + m] = c.ToLineX[k];
            c.ToLineY[k + m] = c.ToLineY[k];
            c.GTextGType[k + m] = c.GTextGType[k];
        }
        c.NumGraphText = static_cast<Integer>(n + m);
    }
    for (Integer i = 1; i <= m; ++i) graphText(io, i);
}

// The categories' names and abbreviations, the counts of each value (from index 500 + i * P)
// and the sample sizes. An index beyond the room that the arrays were given raises error 9.
template <class IO>
void pareto(IO& io) {
    WorkingChart& c = io.c;
    io.count(c.ParetoNumber, 18, "the number of Pareto categories");
    io.endLine();
    if constexpr (IO::reading) ResizeChartArrays(c);
    const Integer P = c.ParetoNumber;
    for (Integer j = 1; j <= P; ++j) {
        io.rawLine(c.ParetoNames[j]);
        io.rawLine(c.ParetoAbbr[j]);
    }
    for (Long i = 0; i <= c.TNVal; ++i)
        for (Integer j = 1; j <= P; ++j) {
            io.single(c.XData[500 + i * P + j - 1]);
            io.endLine();
        }
    // Whether the sample sizes follow: always, in the files written now.
    Integer sizesFollow = kTrue;
    io.number(sizesFollow);
    io.number(c.intParetoSpare);
    io.endLine();
    if (sizesFollow == 0) {
        for (Long i = 0; i <= c.TNVal; ++i) c.XDataI[i] = 0;
        c.HideX = 0;
        return;
    }
    for (Long i = 0; i <= c.TNVal; ++i) {
        io.number(c.XDataI[i]);
        io.endLine();
    }
    io.number(c.HideX);
    io.endLine();
}

// The omitted points: (first, count) pairs, each one cell of two bytes (high, low) of the
// 16-bit code count * 512 + first. A read passes over the lines up to the label "omissions"
// and keeps the first 100 bytes, padded with blanks. A write gives one pair per cell up to
// the first code 0, then "0,0"; the reader stops at the first pair whose count is 0, so a
// cell of count 0 (the end code of a list read from a file whose end line was not "0,0")
// ends the block itself: nothing may follow it, or every later line would be read one block
// out of step.
template <class IO>
void omissions(IO& io) {
    if constexpr (IO::reading) {
        ChartFileInput& in = io.in;
        while (in.rawBytes() != "omissions") {
        }
        std::string cells;
        for (;;) {
            const Integer first = in.intField();
            const Integer count = in.intField();
            const Integer code = narrow(Long(count) * 512 + first);
            if (code < 0) raiseError(errnum::kInvalidProcedureCall);
            if (cells.size() < 100) {
                cells += static_cast<char>(code / 256);
                cells += static_cast<char>(code % 256);
            }
            if (count == 0) break;
        }
        cells.resize(100, ' ');
        io.c.Omissions = cells;
    } else {
        const std::string& cells = io.c.Omissions;
        for (std::size_t k = 0; k + 1 < cells.size() && k < 100; k += 2) {
            const Long code =
                Long(static_cast<unsigned char>(cells[k])) * 256 + static_cast<unsigned char>(cells[k + 1]);
            if (code == 0) break;
            io.out.values({IntField(code % 512), IntField(code / 512)});
            if (code / 512 == 0) return;
        }
        io.out.values({IntField(0), IntField(0)});
    }
}

// A save puts its date as the modification date; an autosave keeps the one there is.
template <class IO>
void dates(IO& io) {
    if constexpr (!IO::reading) {
        if (!io.options.doingAutosave) io.c.datChartSaved = io.options.now ? io.options.now() : CurrentDateTime();
    }
    TransferDescribedLines(io, block::kDates);
}

// The log-number title and flag, and the log numbers of a chart that uses them. The flag is
// read only now, so a read makes room for the log numbers the arrays were sized without.
template <class IO>
void logNumbers(IO& io) {
    WorkingChart& c = io.c;
    io.rawLine(c.LogNosTitle);
    io.flag(c.blnLogNosUsed);
    io.endLine();
    if (!c.blnLogNosUsed) return;
    if constexpr (IO::reading) {
        if (c.LogNos.upper() < c.TNVal) c.LogNos.redimPreserve(c.TNVal);
        for (Long i = 0; i <= c.TNVal; ++i) io.rawLine(c.LogNos[i]);
    } else {
        for (Long i = 0; i <= c.TNVal; ++i) io.rawLine(c.LogNos.contains(i) ? c.LogNos[i] : std::string());
    }
}

// The keyword alone: the old capability pair was taken from the real standard deviation.
template <class IO>
void realSdCapability(IO& io) {
    if constexpr (IO::reading) io.ctx().blnLegacyRealSDCapab = kTrue;
}

// Each split's extra-values setting.
template <class IO>
void newExtraValues(IO& io) {
    WorkingChart& c = io.c;
    for (Integer i = 0; i <= c.SplitP; ++i) {
        io.number(c.NewXV[i]);
        io.endLine();
    }
}

template <class IO>
void oneBlock(IO& io, int k) {
    switch (k) {
        case block::kXv: return extraValues(io);
        case block::kDp: return decimalPlaces(io);
        case block::kSecondColumn: return secondColumn(io);
        case block::kSymb: return symbols(io);
        case block::kLinearTrend: return gradients(io);
        case block::kValuesBeyondTen: return valuesBeyondTen(io);
        case block::kCusum: return cusum(io);
        case block::kSplitInfo: return splitTable(io);
        case block::kMovRange: return movingRangePart(io);
        case block::kCapability: return capability(io);
        case block::kGraphText: return graphTexts(io);
        case block::kPareto: return pareto(io);
        case block::kOmissions: return omissions(io);
        case block::kDates: return dates(io);
        case block::kLogNos: return logNumbers(io);
        case block::kRealSdCapab: return realSdCapability(io);
        case block::kGraphText2: return graphTextsBefore(io);
        case block::kNewXv: return newExtraValues(io);
        default:
            if (k > block::kNewXv) return TransferLaterBlock(io, k);
            return TransferDescribedLines(io, k);
    }
}

template <class IO>
void blocks(IO& io) {
    for (int k = 0; k <= block::kLast; ++k) {
        if constexpr (!IO::reading) {
            if (k == block::kSplitInfo) noteTooManySplits(io);
        }
        if (io.begin(k)) oneBlock(io, k);
    }
    if constexpr (IO::reading)
        io.ctx().blnDataPointChanged = KeywordLineHas(io.ctx().keywordLine, kDataPointChangedKeyword) ? kTrue : kFalse;
}

}  // namespace

void TransferBlocks(ChartReader& io) { blocks(io); }
void TransferBlocks(ChartWriter& io) { blocks(io); }

}  // namespace vg::chartfile_detail
