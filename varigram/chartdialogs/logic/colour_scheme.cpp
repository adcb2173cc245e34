/*
 * Carries a chart's colours and fonts into a ColourScheme and back, and answers the dialog's
 * questions about single features and statistics lines. One walk over the field pairs serves both
 * directions; the copying lambda given to it decides which way the values go. A constant table of
 * member pointers, indexed by ColourFeature, supplies the text, colour and font of a feature, so
 * the feature functions need no switch of their own. The functions change just the scheme they are
 * given; the working chart is written in ColoursOk alone, inside one chart command.
 */
#include "varigram/chartdialogs/logic/colour_scheme.h"

#include "runtime/errors.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// Pairs each field of the chart with its field of the scheme, in the scheme's order; one walk
// serves both directions, so that they cannot drift apart.
template <class Chart, class Scheme, class Copy>
void pairSchemeFields(Chart& c, Scheme& s, Copy copy) {
    // The chart's field is the first argument and the scheme's the second, in both directions.
    // Both callers pass their source as const, so a lambda that assigned the wrong way round would
    // not compile.
    copy(c.TitleCol, s.TitleCol);
    copy(c.VAxisCol, s.VAxisCol);
    copy(c.HAxisCol, s.HAxisCol);
    copy(c.LAxisCol, s.LAxisCol);
    copy(c.HAxLCol, s.HAxLCol);
    copy(c.AxesCol, s.AxesCol);
    copy(c.LineCol, s.LineCol);
    copy(c.UclCol, s.UclCol);
    copy(c.LclCol, s.LclCol);
    copy(c.MxCol, s.MxCol);
    copy(c.SymbCol, s.SymbCol);
    copy(c.DPCol, s.DPCol);
    copy(c.GridCol, s.GridCol);
    // Gathers six flat chart fields into one SchemeFont. The parameter types are deduced, so bold
    // and italic given in the wrong order would still compile; keep the order name, size, bold,
    // italic, underline, strikethrough in the calls below.
    auto font = [&copy](auto& name, auto& size, auto& bold, auto& italic, auto& under, auto& strike, auto& f) {
        copy(name, f.name);
        copy(size, f.size);
        copy(bold, f.bold);
        copy(italic, f.italic);
        copy(under, f.underline);
        copy(strike, f.strikethrough);
    };
    font(c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike, s.Title);
    font(c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike, s.VAxis);
    font(c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike, s.LAxis);
    font(c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike, s.HAxis);
    font(c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike, s.HAxL);
    font(c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike, s.Stats);
    font(c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike, s.GText);
    // One element stands for the reference lines: writing a scheme into a chart sets this one and
    // no other.
    copy(c.lngRefLineColour(1, 1), s.RefLineCol);
    copy(c.StatsCol, s.StatsCol);
    copy(c.StatsUseCol, s.StatsUseCol);
    copy(c.TitleBox, s.TitleBox);
    copy(c.GTextCol, s.GTextCol);
}

struct FeatureEntry {
    const char* listText;
    // Pointers to members, not to data, so that the one table works on whichever scheme is at
    // hand.
    Long ColourScheme::*colour;
    SchemeFont ColourScheme::*font;  // none for a line feature
};

// Rows are found by position and must stay in the order of ColourFeature: kFeatureAxes is 5, so
// the sixth row is "Axes". A feature added to the enum without a row here would compile and leave
// a row of null pointers at the end.
constexpr FeatureEntry kFeatures[kFeatureCount] = {
    {"Title", &ColourScheme::TitleCol, &ColourScheme::Title},
    {"Vertical Axis Name", &ColourScheme::VAxisCol, &ColourScheme::VAxis},
    {"Horizontal Axis Name", &ColourScheme::HAxisCol, &ColourScheme::HAxis},
    {"Scale", &ColourScheme::LAxisCol, &ColourScheme::LAxis},
    {"Labels", &ColourScheme::HAxLCol, &ColourScheme::HAxL},
    {"Axes", &ColourScheme::AxesCol, nullptr},
    {"Graph Line", &ColourScheme::LineCol, nullptr},
    {"Upper Control Limit", &ColourScheme::UclCol, nullptr},
    {"Lower Control Limit", &ColourScheme::LclCol, nullptr},
    {"Mean/Median Line", &ColourScheme::MxCol, nullptr},
    {"Symbols", &ColourScheme::SymbCol, nullptr},
    {"Dot Plot", &ColourScheme::DPCol, nullptr},
    {"Grid", &ColourScheme::GridCol, nullptr},
    {"Reference Lines", &ColourScheme::RefLineCol, nullptr},
    {"Statistics", &ColourScheme::StatsCol, &ColourScheme::Stats},
    {"Graph Text", &ColourScheme::GTextCol, &ColourScheme::GText},
};

// The gate to the table for the functions below. Features arrive as plain int, so -1 or 16 raises
// an error here and does not read outside the array.
const FeatureEntry& entry(int feature) {
    if (feature < 0 || feature >= kFeatureCount) raiseError(errnum::kSubscriptOutOfRange);
    return kFeatures[feature];
}

// A line feature has a null font pointer, which must not be applied to a scheme; it raises an
// error instead.
const SchemeFont& fontOf(const ColourScheme& scheme, int feature) {
    const FeatureEntry& e = entry(feature);
    if (e.font == nullptr) raiseError(errnum::kInvalidProcedureCall, "The feature has no font");
    return scheme.*e.font;
}

// elementFont takes any non-zero switch as on, and this gives back kTrue or 0, so a font that goes
// through the chooser returns with uniform switches.
Integer switchOf(bool on) { return on ? kTrue : kFalse; }

ElementFont elementFont(const SchemeFont& f, Long colour) {
    return {.name = f.name,
            .size = f.size,
            .bold = f.bold != 0,
            .italic = f.italic != 0,
            .underline = f.underline != 0,
            .strikethrough = f.strikethrough != 0,
            .colour = colour};
}

// The colour of the ElementFont is dropped, as SchemeFont has no place for it; a caller that wants
// it kept must store it separately.
SchemeFont schemeFont(const ElementFont& f) {
    return {.name = f.name,
            .size = f.size,
            .bold = switchOf(f.bold),
            .italic = switchOf(f.italic),
            .underline = switchOf(f.underline),
            .strikethrough = switchOf(f.strikethrough)};
}

}  // namespace

ColourScheme ColourSchemeOf(const WorkingChart& chart) {
    ColourScheme scheme;
    pairSchemeFields(chart, scheme, [](const auto& from, auto& to) { to = from; });
    return scheme;
}

void PutColourScheme(const ColourScheme& scheme, WorkingChart& chart) {
    pairSchemeFields(chart, scheme, [](auto& to, const auto& from) { to = from; });
}

// A chart made just for this call receives the defaults, so the working chart is not touched.
ColourScheme DefaultColourScheme() {
    WorkingChart defaults;
    SetDefaultColoursAndFonts(defaults);
    return ColourSchemeOf(defaults);
}

const char* FeatureListText(int feature) { return entry(feature).listText; }

bool IsTextFeature(int feature) { return entry(feature).font != nullptr; }

// For the statistics this is StatsCol even while StatsUseCol is 0; the colour they are drawn in
// comes from StatisticsColour.
Long FeatureColour(const ColourScheme& scheme, int feature) { return scheme.*entry(feature).colour; }

// Setting the statistics' colour here leaves StatsUseCol alone, so it shows only if that switch is
// already on.
void SetFeatureColour(ColourScheme& scheme, int feature, Long colour) { scheme.*entry(feature).colour = colour; }

FontSizeLimits FontSizeLimitsFor(int selectedFeature) {
    return selectedFeature == kFeatureTitle ? FontSizeLimits{10, 26} : FontSizeLimits{6, 16};
}

ElementFont FeatureFontChoice(const ColourScheme& scheme, int feature) {
    return elementFont(fontOf(scheme, feature), FeatureColour(scheme, feature));
}

// fontOf is called for its check alone: a feature without a font raises an error before the font
// or the colour is written.
void TakeFeatureFontChoice(ColourScheme& scheme, int feature, const ElementFont& chosen) {
    (void)fontOf(scheme, feature);
    scheme.*entry(feature).font = schemeFont(chosen);
    SetFeatureColour(scheme, feature, chosen.colour);
}

// The line matters only while the statistics follow the colours of their lines; with StatsUseCol
// on, the answer is StatsCol and the line is not checked.
Long StatisticsColour(const ColourScheme& s, int line) {
    if (s.StatsUseCol != 0) return s.StatsCol;
    switch (line) {
        case kStatsUcl: return s.UclCol;
        case kStatsMean: return s.MxCol;
        case kStatsLcl: return s.LclCol;
        default: raiseError(errnum::kSubscriptOutOfRange);
    }
}

ElementFont StatisticsFontChoice(const ColourScheme& scheme, int line) {
    return elementFont(scheme.Stats, StatisticsColour(scheme, line));
}

bool TakeStatisticsFontChoice(ColourScheme& scheme, int line, const ElementFont& chosen) {
    // Worked out before StatsCol and StatsUseCol change, since it depends on both. With
    // StatsUseCol 0 and UclCol 255, choosing 255 for the upper limit changes only the font and
    // gives false; choosing 0 sets StatsCol to 0, turns the switch on and gives true.
    const Long offered = StatisticsColour(scheme, line);
    scheme.Stats = schemeFont(chosen);
    // Once the switch is on it stays on, even when the chosen colour equals that of the line.
    if (chosen.colour != offered || scheme.StatsUseCol != 0) {
        scheme.StatsCol = chosen.colour;
        scheme.StatsUseCol = kTrue;
    }
    return scheme.StatsUseCol != 0;
}

DialogOk ColoursOk(const ColourScheme& scheme, bool restored) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) return DialogOk::cancelled;
    // Remembered before the command starts and put back after the inner block has ended it, so
    // that whatever the command does to the flag is undone.
    const Integer redraw = coreState().blnNeedsRedraw;
    {
        // Must exist before the first write, because the undo step has to hold the old colours and
        // fonts.
        ChartCommand command(
            {.description = "Colour & Fonts", .undoKind = kUndoColoursAndFonts, .update = WindowUpdate::redrawOnly});
        PutColourScheme(scheme, c);
        if (restored) {
            // What Restore gives besides the scheme: the colour and font the dialog does not show.
            WorkingChart defaults;
            SetDefaultColoursAndFonts(defaults);
            c.TolCol = defaults.TolCol;
            c.ReferenceFName = defaults.ReferenceFName;
            c.ReferenceFSize = defaults.ReferenceFSize;
            c.ReferenceFBold = defaults.ReferenceFBold;
            c.ReferenceFItalic = defaults.ReferenceFItalic;
            c.ReferenceFUnder = defaults.ReferenceFUnder;
            c.ReferenceFStrike = defaults.ReferenceFStrike;
        }
    }
    // The chart command has had the windows redraw; the dialog asks its opener for nothing more.
    coreState().blnNeedsRedraw = redraw;
    return DialogOk::confirmed;
}

}  // namespace vg
