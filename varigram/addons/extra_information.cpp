// The request tags with their members, each tag one pair of routines: what is sent and what is
// read back. The scalar members of a group are tables of names and chart fields.
#include "varigram/addons/extra_information.h"

#include <span>
#include <variant>

#include "platform/components/component_object.h"
#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/reference_lines.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

using W = WorkingChart;
namespace tag = extra_tag;

constexpr Integer kMostSplits = 50;
constexpr Integer kMostGraphTexts = 50;
constexpr Integer kMostTolerancePairs = 10;
constexpr Integer kMostSegments = 10;

// One exchange of the extras with an add-on's data object, in one direction: the groups below
// name their members once, and each member is written or read as the exchange goes.
struct Exchange {
    W& c;
    MemberTransfer t;
    bool sending;
    bool whole;  // arrays go whole (QuickDataTransmit)
    std::string_view tags;
    CommentOptions& comments;
    std::string sent;  // the tags handled, in order

    bool asked(std::string_view tag) const { return TagRequested(tags, tag); }
    ComponentObject& object() { return t.object(); }
    // The last point of the per-point arrays, worked out afresh at each use.
    Long lastPoint() const { return LastChartPoint(c); }
    // The chart parts that the per-part groups take: both on charts with a range chart.
    Integer lastPart() const {
        return c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup ? 1 : 0;
    }

    template <class T>
    void scalar(std::string_view member, T& field) {
        if (sending)
            t.put(member, Value(field));
        else
            t.take(member, field);
    }
    template <class T>
    void element(std::string_view member, Long i, BoundedArray<T>& array) {
        if (sending)
            t.putElement(member, i, array);
        else
            t.takeElement(member, i, array);
    }
    template <class T>
    void element(std::string_view member, Long i, Long j, BoundedArray2<T>& array) {
        if (sending)
            t.putElement(member, i, j, array);
        else
            t.takeElement(member, i, j, array);
    }
    // A count that the rest of its group uses, read back first; one beyond what the chart's
    // arrays hold is not taken.
    void count(std::string_view member, Integer& n, Integer highest) {
        if (sending) {
            t.put(member, n);
            return;
        }
        t.step([&] { n = CheckReceivedCount(member, ValueAs<Integer>(object().get(member)), 0, highest); });
    }
    void count(std::string_view member, Long index, BoundedArray<Integer>& counts, Integer highest) {
        if (sending) {
            t.putElement(member, index, counts);
            return;
        }
        t.step([&] {
            const Integer read = ValueAs<Integer>(object().get(member, Value(static_cast<Integer>(index))));
            counts.at(index) = CheckReceivedCount(member, read, 0, highest);
        });
    }
};

void notice(const char* text) { ShowMessageBox(text, kBoxExclamation); }

// ---- Scalar members as tables ------------------------------------------------------------------

using ChartField = std::variant<Integer W::*, Long W::*, Single W::*, bool W::*, std::string W::*>;
struct ScalarMember {
    const char* name;
    ChartField field;
};

void scalars(Exchange& x, std::span<const ScalarMember> members) {
    for (const ScalarMember& m : members) std::visit([&](auto field) { x.scalar(m.name, x.c.*field); }, m.field);
}

// The chart's colours, then the six font members of each of its eight text elements (the
// axis labels' first member is spelt "HAxLFName", its others with a small l), then the
// tolerances' colour.
const ScalarMember kColoursAndFonts[] = {
    {"TitleCol", &W::TitleCol},
    {"VAxisCol", &W::VAxisCol},
    {"HAxisCol", &W::HAxisCol},
    {"LAxisCol", &W::LAxisCol},
    {"HAxLCol", &W::HAxLCol},
    {"AxesCol", &W::AxesCol},
    {"LineCol", &W::LineCol},
    {"UclCol", &W::UclCol},
    {"LclCol", &W::LclCol},
    {"MxCol", &W::MxCol},
    {"SymbCol", &W::SymbCol},
    {"DPCol", &W::DPCol},
    {"GridCol", &W::GridCol},
    {"TitleFName", &W::TitleFName},
    {"TitleFSize", &W::TitleFSize},
    {"TitleFBold", &W::TitleFBold},
    {"TitleFItalic", &W::TitleFItalic},
    {"TitleFUnder", &W::TitleFUnder},
    {"TitleFStrike", &W::TitleFStrike},
    {"VAxisFName", &W::VAxisFName},
    {"VAxisFSize", &W::VAxisFSize},
    {"VAxisFBold", &W::VAxisFBold},
    {"VAxisFItalic", &W::VAxisFItalic},
    {"VAxisFUnder", &W::VAxisFUnder},
    {"VAxisFStrike", &W::VAxisFStrike},
    {"LAxisFName", &W::LAxisFName},
    {"LAxisFSize", &W::LAxisFSize},
    {"LAxisFBold", &W::LAxisFBold},
    {"LAxisFItalic", &W::LAxisFItalic},
    {"LAxisFUnder", &W::LAxisFUnder},
    {"LAxisFStrike", &W::LAxisFStrike},
    {"HAxisFName", &W::HAxisFName},
    {"HAxisFSize", &W::HAxisFSize},
    {"HAxisFBold", &W::HAxisFBold},
    {"HAxisFItalic", &W::HAxisFItalic},
    {"HAxisFUnder", &W::HAxisFUnder},
    {"HAxisFStrike", &W::HAxisFStrike},
    {"HAxLFName", &W::HAxLFName},
    {"HAxlFSize", &W::HAxlFSize},
    {"HAxlFBold", &W::HAxlFBold},
    {"HAxlFItalic", &W::HAxlFItalic},
    {"HAxlFUnder", &W::HAxlFUnder},
    {"HAxlFStrike", &W::HAxlFStrike},
    {"StatsFName", &W::StatsFName},
    {"StatsFSize", &W::StatsFSize},
    {"StatsFBold", &W::StatsFBold},
    {"StatsFItalic", &W::StatsFItalic},
    {"StatsFUnder", &W::StatsFUnder},
    {"StatsFStrike", &W::StatsFStrike},
    {"GTextFName", &W::GTextFName},
    {"GTextFSize", &W::GTextFSize},
    {"GTextFBold", &W::GTextFBold},
    {"GTextFItalic", &W::GTextFItalic},
    {"GTextFUnder", &W::GTextFUnder},
    {"GTextFStrike", &W::GTextFStrike},
    {"ReferenceFName", &W::ReferenceFName},
    {"ReferenceFSize", &W::ReferenceFSize},
    {"ReferenceFBold", &W::ReferenceFBold},
    {"ReferenceFItalic", &W::ReferenceFItalic},
    {"ReferenceFUnder", &W::ReferenceFUnder},
    {"ReferenceFStrike", &W::ReferenceFStrike},
    {"TolCol", &W::TolCol},
};
// After the reference lines' colours.
const ScalarMember kTextColours[] = {
    {"StatsCol", &W::StatsCol},
    {"StatsUseCol", &W::StatsUseCol},
    {"TitleBox", &W::TitleBox},
    {"GTextCol", &W::GTextCol},
};
const ScalarMember kIgnoreLimitsFlags[] = {{"blnIgnoreLCL0", &W::blnIgnoreLCL0},
                                           {"blnIgnoreUCL100", &W::blnIgnoreUCL100}};
const ScalarMember kWavyLimits[] = {{"blnWavypuChart", &W::blnWavypuChart},
                                    {"blnWavyOnlyWhenNeeded", &W::blnWavyOnlyWhenNeeded}};
const ScalarMember kCapabilityOptions[] = {{"UseRealSDCapab", &W::UseRealSDCapab},
                                           {"AutoTextDirection", &W::AutoTextDirection},
                                           {"blnZFactor", &W::blnZFactor},
                                           {"blnTargetWithin", &W::blnTargetWithin}};

// ---- Per-point arrays, whole or element by element -------------------------------------------

template <class T>
void points(Exchange& x, std::string_view quickMember, std::string_view member, BoundedArray<T>& array, Long last) {
    if (x.whole && x.sending) {
        x.t.put(quickMember, ValueArray::Of(array));
    } else if (x.whole) {
        CopyWholeArray(x.t.read(quickMember), array, 0, last);
    } else {
        for (Long i = 0; i <= last; ++i) x.element(member, i, array);
    }
}

// ---- The groups -----------------------------------------------------------------------------
// Each routine works both ways; what is only sent, or read back otherwise, says so.

void puColDescriptions(Exchange& x) {
    for (Long i = 0; i <= 1; ++i) x.element("strpuColDescription", i, x.c.strpuColDescription);
}

// The split table and the manual limits, then the trend flags when ";newtrendinfo;" is asked for too.
void splits(Exchange& x) {
    W& c = x.c;
    x.count("SplitP", c.SplitP, kMostSplits);
    for (Long i = 0; i <= c.SplitP; ++i) {
        x.element("Split", i, c.Split);
        x.element("SplitRun", i, c.SplitRun);
        x.element("SplitNone", i, c.SplitNone);
        x.element("NewXV", i, c.NewXV);
    }
    x.scalar("ManualLim", c.ManualLim);
    for (Long i = 0; i <= 1; ++i) {
        x.element("ManualUcl", i, c.ManualUcl);
        x.element("ManualMx", i, c.ManualMx);
        x.element("ManualLcl", i, c.ManualLcl);
    }
    if (!x.asked(tag::kNewTrendInfo)) return;
    if (x.sending) x.sent += tag::kNewTrendInfo;
    for (Long i = 1; i <= c.SplitP; ++i) x.element("blnTrend", i, c.blnTrend);
}

// Sent only: the limits of every split, worked out afresh first; nothing but IsDataIn when the
// splits allow no limits.
void limits(Exchange& x) {
    W& c = x.c;
    if (!x.asked(tag::kSplitsInfo)) notice(kSplitInfoNeededNotice);
    const bool usable = CheckSplits(c);
    x.t.put("IsDataIn", toFlag(usable));
    if (!usable) return;
    x.t.step([&] {
        c.blnFreshScaleIfFewPoints = false;
        RecalculateWithAutoScales(c, kRecalcLimits);
    });
    for (Long i = 1; i <= c.SplitP; ++i) {
        x.element("Mr", i, c.Mr);
        x.element("mx", i, c.mx);
        for (Long part = 0; part <= 1; ++part) {
            x.element("Ucl", i, part, c.Ucl);
            x.element("Lcl", i, part, c.Lcl);
        }
    }
    for (Long i = 0; i <= c.SplitP; ++i) {
        x.element("LTGrad", i, c.LTGrad);
        x.element("hBar", i, c.hBar);
    }
}

// Sent only.
void ignoreLimitsFlags(Exchange& x) {
    if (!x.asked(tag::kLimitsInfo)) notice(kLimitsNeededNotice);
    scalars(x, kIgnoreLimitsFlags);
}

void nextToDiagnose(Exchange& x) { x.scalar("NextHAxLToDiagnose", x.c.NextHAxLToDiagnose); }

// Sent only.
void fileName(Exchange& x) {
    x.t.put("strVarigramFileName", x.c.strVarigramFileName);
    x.t.put("blnVarigramFileNameSetByUser", toFlag(x.c.blnVarigramFileNameSetByUser));
}

// GVMax goes, and is not read back.
void sendLastPoint(Exchange& x, Long last) {
    if (x.sending) x.t.put("GVMax", static_cast<Integer>(last));
}

void symbols(Exchange& x) {
    const Long last = x.lastPoint();
    sendLastPoint(x, last);
    points(x, "QuickSymbol", "Symbol", x.c.Symbol, last);
    x.scalar("SymbTran", x.c.SymbTran);
    x.scalar("Symb", x.c.Symb);
}

// ReferenceCol(g) is the colour of the first segment of reference line g.
void coloursAndFonts(Exchange& x) {
    W& c = x.c;
    scalars(x, kColoursAndFonts);
    for (Long g = 1; g <= kChartReferenceLines; ++g)
        x.t.step([&] {
            const Value line(static_cast<Integer>(g));
            if (x.sending)
                x.object().set("ReferenceCol", line, Value(c.lngRefLineColour(g, 1)));
            else
                c.lngRefLineColour(g, 1) = ValueAs<Long>(x.object().get("ReferenceCol", line));
        });
    scalars(x, kTextColours);
    const Long last = x.lastPoint();
    sendLastPoint(x, last);
    points(x, "QuickPointColour", "PointColour", c.PointColour, last);
}

void forcedLimits(Exchange& x) {
    if (x.sending && !x.asked(tag::kSplitsInfo)) notice(kSplitInfoNeededNotice);
    for (Long i = 1; i <= x.c.SplitP; ++i) {
        x.element("blnUCLForced100", i, x.c.blnUCLForced100);
        x.element("blnLCLForcedZero", i, x.c.blnLCLForcedZero);
    }
}

void scaleReversed(Exchange& x) { x.scalar("blnScaleReversed", x.c.blnScaleReversed); }

// The wavy-limit flags both ways; each point's limits and whether each is shown, per chart part,
// are sent only.
void pointStats(Exchange& x) {
    W& c = x.c;
    const Long last = x.lastPoint();
    if (x.sending) {
        if (!x.asked(tag::kLimitsInfo)) notice(kLimitsInfoNeededNotice);
        sendLastPoint(x, last);
    }
    scalars(x, kWavyLimits);
    if (!x.sending) return;
    if (x.whole) {
        x.t.put("QuickPointStatsUcl", ValueArray::Of(c.PointStatsUcl));
        x.t.put("QuickPointStatsLcl", ValueArray::Of(c.PointStatsLcl));
        x.t.put("QuickPointStatsCentre", ValueArray::Of(c.PointStatsCentre));
        x.t.put("QuickPointStatsblnUclVisible", ValueArray::Of(c.PointStatsblnUclVisible));
        x.t.put("QuickPointStatsblnLclVisible", ValueArray::Of(c.PointStatsblnLclVisible));
        x.t.put("QuickPointStatsblnCentreVisible", ValueArray::Of(c.PointStatsblnCentreVisible));
        return;
    }
    for (Long part = 0; part <= x.lastPart(); ++part)
        for (Long p = 0; p <= last; ++p) {
            x.element("PointStatsUcl", p, part, c.PointStatsUcl);
            x.element("PointStatsLcl", p, part, c.PointStatsLcl);
            x.element("PointStatsCentre", p, part, c.PointStatsCentre);
            x.element("PointStatsblnUclVisible", p, part, c.PointStatsblnUclVisible);
            x.element("PointStatsblnLclVisible", p, part, c.PointStatsblnLclVisible);
            x.element("PointStatsblnCentreVisible", p, part, c.PointStatsblnCentreVisible);
        }
}

void comments(Exchange& x) {
    points(x, "QuickComments", "Comments", x.c.Comments, x.c.TNVal);
    Integer addUserName = toFlag(x.comments.AddUserName);
    x.scalar("AddUserName", addUserName);
    x.comments.AddUserName = addUserName != 0;
    x.scalar("CommentsUserName", x.comments.CommentsUserName);
}

// A graph text that the add-on adds takes the chart's general graph-text font and colour.
void graphTexts(Exchange& x) {
    W& c = x.c;
    const Integer before = c.NumGraphText;
    x.count("NumGraphText", c.NumGraphText, kMostGraphTexts);
    for (Long i = 1; i <= c.NumGraphText; ++i) {
        x.element("GraphText", i, c.GraphText);
        x.element("ToLineX", i, c.ToLineX);
        x.element("ToLineY", i, c.ToLineY);
        x.element("GTextX", i, c.GTextX);
        x.element("GTextY", i, c.GTextY);
        x.element("GTextGType", i, c.GTextGType);
    }
    GiveGraphTextsTheGeneralFont(c, Long(before) + 1, c.NumGraphText);
}

// The two texts of a pair are sent only.
void tolerances(Exchange& x) {
    W& c = x.c;
    x.count("intNumberTolerancePairs1Based", c.intNumberTolerancePairs1Based, kMostTolerancePairs);
    for (Long i = 1; i <= c.intNumberTolerancePairs1Based; ++i) {
        x.element("blnUppTolSet", i, c.blnUppTolSet);
        x.element("blnLowTolSet", i, c.blnLowTolSet);
        x.element("sngUppTol", i, c.sngUppTol);
        x.element("sngLowTol", i, c.sngLowTol);
        if (x.sending) {
            const Value pair(static_cast<Integer>(i));
            x.t.step([&] { x.object().set("strUppTolText", pair, Value(UpperToleranceText(c, Integer(i)))); });
            x.t.step([&] { x.object().set("strLowTolText", pair, Value(LowerToleranceText(c, Integer(i)))); });
        }
        x.element("lngUppTolColour", i, c.lngUppTolColour);
        x.element("lngLowTolColour", i, c.lngLowTolColour);
        x.element("intTolUntilHaxL", i, c.intTolUntilHaxL);
    }
    scalars(x, kCapabilityOptions);
}

// A part's scale ends go out as the numbers they stand for (the stored value times ten to its
// exponent); what comes back is such a number too, kept under the part's exponent. After the
// read-back the chart follows its new scales: its limits when the splits allow them, else
// fresh scales.
void scales(Exchange& x) {
    W& c = x.c;
    for (Long p = 0; p <= x.lastPart(); ++p) {
        x.element("blnMaxScaleValueAuto", p, c.blnMaxScaleValueAuto);
        x.element("blnMinScaleValueAuto", p, c.blnMinScaleValueAuto);
        const Value part(static_cast<Integer>(p));
        const double power = DecimalPower(static_cast<int>(c.pt[p]));
        for (const auto& scaleEnd :
             {std::pair{"sngMaxScaleValue", &c.sngMaxScaleValue}, std::pair{"sngMinScaleValue", &c.sngMinScaleValue}}) {
            const char* const member = scaleEnd.first;
            auto* const end = scaleEnd.second;
            x.t.step([&] {
                if (x.sending)
                    x.object().set(member, part, Value(CSng(FormatScaleNumber((*end)[p], c.pt[p]))));
                else
                    (*end)[p] = static_cast<Single>(ValueAs<Single>(x.object().get(member, part)) / power);
            });
        }
    }
    if (x.sending) return;
    x.t.step([&] {
        const bool usable = CheckSplits(c);
        ScaleEndModes upper(0, 1);
        ScaleEndModes lower(0, 1);
        for (Long part = 0; part <= 1; ++part) upper[part] = lower[part] = usable ? kScaleEndKeepScaled : kScaleEndFit;
        RecalculateChart(c, usable ? kRecalcLimits : kRecalcFreshScale, upper, lower);
    });
}

// The segment loop of the read-back uses the count just read.
void referenceLines(Exchange& x) {
    W& c = x.c;
    for (Long g = 1; g <= kChartReferenceLines; ++g) {
        x.count("intNumberSegments1Based", g, c.intNumberSegments1Based, kMostSegments);
        x.element("intRefLineGroupGType", g, c.intRefLineGroupGType);
        x.element("strRefLineText", g, c.strRefLineText);
        for (Long s = 1; s <= c.intNumberSegments1Based[g]; ++s) {
            x.element("blnSegmentUsed", g, s, c.blnSegmentUsed);
            x.element("sngRefLineValueAtStartOfSegment", g, s, c.sngRefLineValueAtStartOfSegment);
            x.element("sngRefLineValueAtEndOfSegment", g, s, c.sngRefLineValueAtEndOfSegment);
            x.element("lngRefLineColour", g, s, c.lngRefLineColour);
            x.element("intRefLineSegmentUntilHaxL", g, s, c.intRefLineSegmentUntilHaxL);
        }
    }
}

void defaultPicture(Exchange& x) { x.scalar("strDefaultPictureFromAddOn", x.c.strDefaultPictureFromAddOn); }

// ---- The tags in their orders ------------------------------------------------------------------

struct ExtraGroup {
    std::string_view tag;
    void (*exchange)(Exchange&);
};

// ";newtrendinfo;" goes inside ";splitsinfo;".
const ExtraGroup kSentGroups[] = {
    {tag::kPuColDescriptions, puColDescriptions},
    {tag::kSplitsInfo, splits},
    {tag::kLimitsInfo, limits},
    {tag::kIgnoreLimitsFlags, ignoreLimitsFlags},
    {tag::kNextHAxLToDiagnose, nextToDiagnose},
    {tag::kFileName, fileName},
    {tag::kSymbols, symbols},
    {tag::kColoursFonts, coloursAndFonts},
    {tag::kClForced, forcedLimits},
    {tag::kScaleReversed, scaleReversed},
    {tag::kPointStats, pointStats},
    {tag::kComments, comments},
    {tag::kGraphText, graphTexts},
    {tag::kNewTolerances, tolerances},
    {tag::kScaleInfo, scales},
    {tag::kNewRefLines, referenceLines},
    {tag::kDefaultPictureFromAddOn, defaultPicture},
};

// The scales last: the recalculation that follows them sees everything else.
const ExtraGroup kReadGroups[] = {
    {tag::kPuColDescriptions, puColDescriptions},
    {tag::kSplitsInfo, splits},
    {tag::kNextHAxLToDiagnose, nextToDiagnose},
    {tag::kSymbols, symbols},
    {tag::kColoursFonts, coloursAndFonts},
    {tag::kClForced, forcedLimits},
    {tag::kScaleReversed, scaleReversed},
    {tag::kPointStats, pointStats},
    {tag::kComments, comments},
    {tag::kGraphText, graphTexts},
    {tag::kNewTolerances, tolerances},
    {tag::kNewRefLines, referenceLines},
    {tag::kDefaultPictureFromAddOn, defaultPicture},
    {tag::kScaleInfo, scales},
};

// The notices that come before anything is sent: a chart with a trend, or with wavy p or u
// limits, that an add-on asking for splits or limits will not be told of.
void noticesBeforeSending(const Exchange& x) {
    const W& c = x.c;
    if (!x.asked(tag::kLimitsInfo) && !x.asked(tag::kSplitsInfo)) return;
    const bool trendsSent = x.asked(tag::kSplitsInfo) && x.asked(tag::kNewTrendInfo);
    bool trend = false;
    for (Long i = 1; i <= c.SplitP && i <= c.blnTrend.upper(); ++i) trend = trend || c.blnTrend[i];
    if (trend && !trendsSent) notice(kTrendChartNotice);
    const bool ratioChart = c.CType == chart_type::kP || c.CType == chart_type::kU;
    if (ratioChart && c.blnWavypuChart && !x.asked(tag::kPointStats)) notice(kWavyLimitsNotice);
}

}  // namespace

bool TagRequested(std::string_view tags, std::string_view tag) { return tags.find(tag) != std::string_view::npos; }

std::string SendExtraInfo(WorkingChart& chart, ComponentObject& object, std::string_view tags,
                          const CommentOptions& comments) {
    CommentOptions options = comments;
    Exchange x{
        chart, MemberTransfer(object, MemberTransfer::OnFailure::goOn), true, PassesArraysWhole(object), tags, options,
        {}};
    noticesBeforeSending(x);
    for (const ExtraGroup& group : kSentGroups) {
        if (!x.asked(group.tag)) continue;
        x.sent += group.tag;
        group.exchange(x);
    }
    if (x.asked(tag::kExtraInfoSent)) x.t.put("strExtrasSent", x.sent);
    return x.sent;
}

void ReadExtraInfo(WorkingChart& chart, ComponentObject& object, std::string_view tags, CommentOptions& comments) {
    Exchange x{chart, MemberTransfer(object, MemberTransfer::OnFailure::goOn),
               false, PassesArraysWhole(object),
               tags,  comments,
               {}};
    for (const ExtraGroup& group : kReadGroups)
        if (x.asked(group.tag)) group.exchange(x);
}

}  // namespace vg
