/*
 * Fetches label and value pairs from an add-on, flows them into lines and measures or prints them
 * on a drawing target. The functions that query the add-on each open their own AddOnConversation,
 * and when it is not open they answer false, an empty text or a height of 0. DrawManagementInfo
 * reads all the content and lets the add-on go, then sets the font, measures and flows, in that
 * order because the widths depend on the font. Requests to the add-on run through ResumeNext, so
 * an error there counts as no answer.
 */
#include "varigram/panels/logic/management_info.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/components/component_registry.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/addons/management_info_addon.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

namespace request = management_info_request;

// One conversation with the add-on: its data from the chart's slot, the add-on's object, and
// its first answer. Nothing to say ends the conversation before any further request.
class AddOnConversation {
public:
    // Each early return leaves addOn_ null. The constructor reports nothing else, so callers must
    // test open() before they ask.
    AddOnConversation() {
        const AddOnDataSlot slot = FindAddOnDataSlot(workingChart(), kManagementInfoSlot);
        if (slot.slot == 0) return;
        data_ = slot.data;
        // An add-on that is not installed, or cannot be made, has nothing to say.
        ResumeNext().step([&] { addOn_ = CreateObject(kManagementInfoDataClass); });
        if (!addOn_) return;
        const std::optional<Value> anything = ask(request::kAnything);
        // An add-on that cannot say whether it has anything has nothing.
        if (!anything || AddOnValueNumber(*anything) == 0) addOn_.reset();
    }

    bool open() const { return addOn_ != nullptr; }

    // The answer, none when the add-on raised an error.
    std::optional<Value> ask(const Value& code) {
        // Dereferences addOn_, so it may be called only while open() is true and never after
        // release(). The assignment sits inside the step, so an error leaves the answer empty.
        std::optional<Value> answer;
        ResumeNext().step([&] { answer = AskManagementInfo(*addOn_, data_, code); });
        return answer;
    }

    void release() { addOn_.reset(); }

private:
    std::string data_;
    ComponentObjectPtr addOn_;
};

struct PanelFont {
    TargetFont font;
    Long labelColour = kBlack;
    Long valueColour = kBlack;
};

// The add-on's pairs and font: n pairs, their 2n fields, and the nine font fields.
struct PanelContent {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string fontName;
    Single fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethru = false;
    Long labelColour = 0, valueColour = 0;
};

// A field read as a number counts as 0 when it is not one.
double numberField(std::string& fields) {
    // The field is taken off the text before it is tested, so one that is not a number does not
    // shift the fields after it.
    const std::string field = GetDelimitedField(fields);
    return IsNumeric(field) ? CDbl(field) : 0;
}

PanelContent readContent(AddOnConversation& addOn) {
    PanelContent content;
    ResumeNext steps;
    Long n = 0;
    steps.step([&] {
        // Without an answer n stays 0. The lower bound keeps a negative count from becoming a huge
        // unsigned size in the resize below.
        if (const std::optional<Value> count = addOn.ask(request::kPairCount))
            n = std::max<Long>(CInt(AddOnValueNumber(*count)), 0);
    });
    steps.step([&] {
        const std::optional<Value> answer = addOn.ask(request::kPairs);
        std::string fields = answer ? AddOnValueText(*answer) : std::string();
        content.pairs.resize(static_cast<std::size_t>(n));
        // Labels and values alternate in one delimited text. The count alone decides how many are
        // read, so surplus fields are ignored.
        for (auto& [label, value] : content.pairs) {
            label = GetDelimitedField(fields);
            value = GetDelimitedField(fields);
        }
    });
    steps.step([&] {
        const std::optional<Value> answer = addOn.ask(request::kFont);
        std::string fields = answer ? AddOnValueText(*answer) : std::string();
        content.fontName = GetDelimitedField(fields);
        // Each field has its own step: a number that cannot be converted leaves that member at its
        // default, and the fields after it are still read in order.
        steps.step([&] { content.fontSize = CSng(numberField(fields)); });
        steps.step([&] { content.bold = CInt(numberField(fields)) != 0; });
        steps.step([&] { content.italic = CInt(numberField(fields)) != 0; });
        steps.step([&] { content.underline = CInt(numberField(fields)) != 0; });
        steps.step([&] { content.strikethru = CInt(numberField(fields)) != 0; });
        steps.step([&] { content.labelColour = CLng(numberField(fields)); });
        steps.step([&] { content.valueColour = CLng(numberField(fields)); });
    });
    // Everything needed has been copied by now, so drawing does not hold on to the add-on's
    // object.
    addOn.release();
    return content;
}

void applyPanelFont(DrawingTarget& target, const PanelContent& content) {
    const DrawingState& s = drawingState();
    ResumeNext steps;
    // A font the add-on did not name (its answer is missing) leaves the target's.
    if (!content.fontName.empty()) steps.step([&] { target.SetFontName(content.fontName); });
    // Both factors are applied before GetMinFontSize, so the minimum is judged on the size that is
    // really set, not on the add-on's unscaled one.
    steps.step(
        [&] { target.SetFontSize(GetMinFontSize(content.fontSize * s.sngMultiFontFactor * GetFontScaleFactor())); });
    // The drawing's bold overrides an add-on that asks for none.
    steps.step([&] { target.SetFontBold(s.blnBold != 0 ? true : content.bold); });
    steps.step([&] { target.SetFontItalic(content.italic); });
    steps.step([&] { target.SetFontUnderline(content.underline); });
    steps.step([&] { target.SetFontStrikethru(content.strikethru); });
}

struct Measures {
    Single gap = 0;
    Single lineHeight = 0;
};

Measures measure(const DrawingTarget& target) {
    Measures m;
    ResumeNext steps;
    // Half the width of an "X" is the gap after each text. "Xg" has a capital and a descender, so
    // its height suits a full line. A measurement that fails stays 0.
    steps.step([&] { m.gap = target.TextWidth("X") / 2; });
    steps.step([&] { m.lineHeight = target.TextHeight("Xg"); });
    return m;
}

void drawTexts(DrawingTarget& target, const PanelContent& content, const ManagementInfoFlow& flow, Single lineHeight) {
    const DrawingState& s = drawingState();
    // The starting position is read once, before the loop, because printing can move the target's
    // current position.
    const Single x0 = target.CurrentX() - s.sngGraphLeft;
    const Single y0 = target.CurrentY();
    const bool black = s.blackAndWhiteRule();
    for (const FlowedText& placed : flow.texts) {
        ResumeNext().step([&] {
            const Long colour = black ? kBlack : (placed.label ? content.labelColour : content.valueColour);
            target.SetForeColor(colour);
            PrintTextAt(target, ToCoordinate(x0 + placed.x),
                        ToCoordinate(lineHeight * static_cast<double>(placed.line - 1) + y0), placed.text, colour);
        });
    }
}

}  // namespace

ManagementInfoFlow FlowManagementInfo(const DrawingTarget& target,
                                      const std::vector<std::pair<std::string, std::string>>& pairs, Single width,
                                      Single gap) {
    ManagementInfoFlow flow;
    Single x = 0;
    auto place = [&](const std::string& text, bool label) {
        Single w = 0;
        // A text wider than the panel counts as exactly the panel's width. At x = 0 it then passes
        // the test below and stays on its line instead of leaving a blank one.
        ResumeNext().step([&] { w = std::min(target.TextWidth(text), width); });
        // The gap after a text is not part of the test. With width 100 and gap 5, a label of 40
        // goes to 0 and its value of 30 to 45; x is then 85 after the extra gap, so a next label
        // of 20 would reach 105 and starts a new line.
        if (x + w > width) {
            ++flow.lines;
            x = 0;
        }
        flow.texts.push_back({text, label, flow.lines, x});
        x += w + gap;
    };
    for (const auto& [label, value] : pairs) {
        place(label, true);
        place(value, false);
        x += gap;  // a whole "X" between pairs
    }
    return flow;
}

bool IsManagementInfoShown() {
    AddOnConversation addOn;
    if (!addOn.open()) return false;
    const std::optional<Value> hidden = addOn.ask(request::kHidden);
    bool shown = false;
    // The add-on is asked whether the panel is hidden, so 0 means shown. A missing answer, or one
    // that cannot be read as a number, leaves the panel not shown.
    ResumeNext().step([&] { shown = hidden && AddOnValueLeadingNumber(*hidden) == 0; });
    return shown;
}

std::string GetManagementInfoText() {
    AddOnConversation addOn;
    if (!addOn.open()) return {};
    const std::optional<Value> line = addOn.ask(request::kSubTitle);
    return line ? AddOnValueText(*line) : std::string();
}

Single DrawManagementInfo(DrawingTarget& target, Single maxHeight, Single width, bool measureOnly) {
    AddOnConversation addOn;
    if (!addOn.open()) return 0;
    const PanelContent content = readContent(addOn);
    // Needed for measuring as well, so a call with measureOnly also leaves this font set on the
    // target.
    applyPanelFont(target, content);
    const Measures m = measure(target);
    const ManagementInfoFlow flow = FlowManagementInfo(target, content.pairs, width, m.gap);
    Single height = static_cast<Single>(flow.lines) * m.lineHeight;
    if (height > maxHeight) height = maxHeight;
    if (measureOnly) return height;
    // Printing measures and flows afresh, but the height returned is that of the first flow,
    // worked out the same way as in a measuring call.
    const Measures again = measure(target);
    drawTexts(target, content, FlowManagementInfo(target, content.pairs, width, again.gap), again.lineHeight);
    return height;
}

void InstallManagementInfoDrawing() {
    // The callbacks capture nothing, so they stay usable until RemoveManagementInfoDrawing clears
    // the same three slots; one added here must be cleared there too.
    ChartDrawingServices& services = chartDrawingServices();
    services.managementInfoText = [] { return GetManagementInfoText(); };
    services.managementInfoShown = [] { return IsManagementInfoShown(); };
    services.drawManagementInfo = [](DrawingTarget& target, Single maxHeight, Single width, bool measureOnly) {
        return DrawManagementInfo(target, maxHeight, width, measureOnly);
    };
}

void RemoveManagementInfoDrawing() {
    ChartDrawingServices& services = chartDrawingServices();
    services.managementInfoText = nullptr;
    services.managementInfoShown = nullptr;
    services.drawManagementInfo = nullptr;
}

}  // namespace vg
