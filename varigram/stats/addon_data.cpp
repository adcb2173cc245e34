// Slot texts are "NAME", TAB, DATA. The "MiscVarsVG" data is a row of values, each followed by
// a TAB; fields are taken off with GetDelimitedField, which also ends a field at a CR, as the
// stored texts of older charts may hold one.
#include "varigram/stats/addon_data.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

constexpr Integer kSlotCount = 30;

// The slot's owner as compared: before the first TAB, trimmed and upper-cased; nothing
// (an empty optional-like flag) for a text without a TAB.
bool slotOwner(const std::string& text, std::string& owner, std::string& data) {
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) return false;
    owner = UCase(Trim(std::string_view(text).substr(0, tab)));
    data = text.substr(tab + 1);
    return true;
}

template <typename Slots>
AddOnDataSlot findIn(const Slots& slots, const std::string& name) {
    const std::string key = UCase(Trim(name));
    std::string owner, data;
    for (Integer i = 1; i <= kSlotCount; ++i) {
        if (slotOwner(slots(i), owner, data) && owner == key) return {i, data};
    }
    return {};
}

// The value with TAB, CR and LF made blanks, so that it stays one field.
std::string oneField(const std::string& value) {
    std::string out = value;
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string fieldOf(std::string data, Integer n) {
    for (Integer i = 1; i < n; ++i) GetDelimitedField(data);
    return GetDelimitedField(data);
}

// A whole number as the Basic conversion reads a field: error 13 when it is not a number.
Integer wholeField(const std::string& field) { return CInt(CDbl(field)); }

}  // namespace

// ---- Slots ----------------------------------------------------------------------------

AddOnDataSlot FindAddOnDataSlot(const WorkingChart& chart, const std::string& name) {
    return findIn([&chart](Integer i) -> const std::string& { return chart.strDLLInfoString[i]; }, name);
}

AddOnDataSlot FindAddOnDataSlot(const std::string& name) { return FindAddOnDataSlot(workingChart(), name); }

Integer FindFreeAddOnDataSlot(const WorkingChart& chart) {
    for (Integer i = 1; i <= kSlotCount; ++i)
        if (chart.strDLLInfoString[i].empty()) return i;
    return 0;
}

Integer FindFreeAddOnDataSlot() { return FindFreeAddOnDataSlot(workingChart()); }

bool StoreAddOnData(WorkingChart& chart, const std::string& name, Integer k, const std::string& data) {
    if (data.empty()) {
        if (k > 0) chart.strDLLInfoString[k].clear();
        return true;
    }
    if (k == 0) k = FindFreeAddOnDataSlot(chart);
    if (k == 0) {
        ShowMessageBox(kAddOnSlotsFullMessage, kBoxExclamation);
        return false;
    }
    chart.strDLLInfoString[k] = Trim(name) + "\t" + data;
    return true;
}

bool StoreAddOnData(const std::string& name, Integer k, const std::string& data) {
    return StoreAddOnData(workingChart(), name, k, data);
}

// ---- Miscellaneous values ---------------------------------------------------------------

void SetMiscVar(WorkingChart& chart, const std::string& value, Integer n) {
    const AddOnDataSlot found = FindAddOnDataSlot(chart, kMiscVarsSlot);
    std::string old = found.data;
    std::string updated;
    for (Integer i = 1; i < n; ++i) updated += GetDelimitedField(old) + "\t";
    GetDelimitedField(old);  // the old value n
    updated += oneField(value) + "\t" + old;
    StoreAddOnData(chart, kMiscVarsSlot, found.slot, updated);
}

void SetMiscVar(const std::string& value, Integer n) { SetMiscVar(workingChart(), value, n); }

std::string GetMiscVar(const WorkingChart& chart, Integer n) {
    return fieldOf(FindAddOnDataSlot(chart, kMiscVarsSlot).data, n);
}

std::string GetMiscVar(Integer n, Integer chartIndex) {
    if (chartIndex < 0) return GetMiscVar(workingChart(), n);
    const clsVGFile& slot = ChartSlots()(chartIndex);
    const AddOnDataSlot found =
        findIn([&slot](Integer i) -> const std::string& { return slot.strDLLInfoString(i); }, kMiscVarsSlot);
    return fieldOf(found.data, n);
}

std::string GetMicrochartTitle(const WorkingChart& chart) { return GetMiscVar(chart, 1); }
std::string GetMicrochartTitle() { return GetMicrochartTitle(workingChart()); }
void SetMicrochartTitle(WorkingChart& chart, const std::string& title) { SetMiscVar(chart, title, 1); }
void SetMicrochartTitle(const std::string& title) { SetMicrochartTitle(workingChart(), title); }

Long GetMicrochartSignificance() {
    const std::string text = GetMiscVar(workingChart(), 2);
    return IsNumeric(text) ? CLng(CDbl(text)) : 0;
}

void SetMicrochartSignificance(Long significance) { SetMiscVar(CStr(significance), 2); }

std::string GetMiscVar3() { return GetMiscVar(workingChart(), 3); }
void SetMiscVar3(const std::string& list) { SetMiscVar(list, 3); }
std::string GetExDataSubTitle() { return GetMiscVar(workingChart(), 4); }
void SetExDataSubTitle(const std::string& subTitle) { SetMiscVar(subTitle, 4); }

Integer GetPointsPerPartition() {
    const std::string text = GetMiscVar(workingChart(), 5);
    return IsNumeric(text) ? CInt(CDbl(text)) : Integer{0};
}

void SetPointsPerPartition(Integer points) { SetMiscVar(CStr(Long{points}), 5); }

// ---- Imported points ----------------------------------------------------------------------

namespace {

// The import's point-flag setter: the chart counts as changed only when the flag changes.
void setPointFlag(WorkingChart& chart, Integer point, Integer flag) {
    if (chart.XDataI[point] == flag) return;
    chart.XDataI[point] = flag;
    chart.blnChartChanged = true;
}

}  // namespace

void MarkImportedPoint(WorkingChart& chart, Integer point, Integer mark) {
    if (chart.CType == -3) return;
    std::string list = GetMiscVar(chart, 3);
    if (list.empty()) list = CStr(chart.lngExDataShiftedAlongTotal) + ";";
    list += CStr(Long{point}) + ";";
    bool keep = mark != 0;
    if (keep && chart.blnMinScaleValueAuto[0]) {
        const double lowest = chart.sngMinScaleValue[0] * DecimalPower(static_cast<int>(chart.pt[0]));
        if (chart.XData[point] < lowest) keep = false;
    }
    if (keep) {
        if (chart.XDataI[point] != 0) setPointFlag(chart, point, 1);
    } else {
        setPointFlag(chart, point, 0);
    }
    SetMiscVar(chart, list, 3);
}

void MarkImportedPoint(Integer point, Integer mark) { MarkImportedPoint(workingChart(), point, mark); }

void RestoreImportedPoints(WorkingChart& chart) {
    std::string list = GetMiscVar(chart, 3);
    if (chart.CType == -3 || list.empty()) return;
    for (char& c : list)
        if (c == ';') c = '\t';
    const Long base = CLng(Val(GetDelimitedField(list)));
    const Long shift = chart.lngExDataShiftedAlongTotal - base;
    for (;;) {
        const std::string field = GetDelimitedField(list);
        if (field.empty()) break;
        const double place = Val(field) - shift;
        if (place < 0 || place > chart.TNVal) continue;
        const Integer i = CInt(place);
        if (chart.XDataI[i] != 0) setPointFlag(chart, i, -1);
    }
    SetMiscVar(chart, "", 3);
}

void RestoreImportedPoints() { RestoreImportedPoints(workingChart()); }

// ---- The cyclic-limits add-on's slot ------------------------------------------------------

namespace {

// Steps 1 to 3 of both readers: the data after its first field, or false when the first
// field is empty (no cyclic data).
bool cyclicDataAfterFirstField(const WorkingChart& chart, std::string& rest) {
    rest = FindAddOnDataSlot(chart, kCyclicSlot).data;
    const std::string first = GetDelimitedField(rest);
    if (first.empty()) return false;
    if (Left(first, 2) != "1;")
        ShowMessageBox("Unable to read in dll info for cyclic string (expecting blank or 1;):\r\n" + rest +
                           "\r\n\r\nPlease contact SELVO Kelmor.",
                       kBoxExclamationYesNo);
    return true;
}

}  // namespace

Integer ReadCyclicAddOnInfo(const WorkingChart& chart) {
    std::string rest;
    if (!cyclicDataAfterFirstField(chart, rest)) return 0;
    if (wholeField(GetDelimitedField(rest)) == 0) return 0;
    return wholeField(GetDelimitedField(rest));
}

Long ReadCyclicTrendInfo(const WorkingChart& chart) {
    std::string rest;
    if (!cyclicDataAfterFirstField(chart, rest)) return 0;
    wholeField(GetDelimitedField(rest));
    wholeField(GetDelimitedField(rest));
    if (InStr(rest, ";trendinfo;") == 0) return 0;
    return wholeField(GetDelimitedField(rest));
}

CyclicAddOnSettings ReadCyclicAddOnSettings(const WorkingChart& chart) {
    CyclicAddOnSettings settings;
    settings.cycleLength = ReadCyclicAddOnInfo(chart);
    // The trend is a setting of cyclic limits in force. A slot whose switch is off may end after
    // its switch ("1;12", CR LF, "0"): reading a trend field there would fail on the missing
    // cycle length and stop the limit calculation of a chart without cyclic limits.
    if (settings.cycleLength != 0) settings.trendSetting = static_cast<Integer>(ReadCyclicTrendInfo(chart));
    return settings;
}

}  // namespace vg
