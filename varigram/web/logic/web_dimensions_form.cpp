// The dimensions dialog's logic: loading the table with its suggestions, sorting it, working out
// image sizes, and the checks and writes of OK.
#include "varigram/web/logic/web_dimensions_form.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/chart_services.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr const char* kModeKey = "UseScreenResolutionTRUE_UseSetDimensionsFALSE";
constexpr const char* kAutoCalcKey = "frmDimensions_AutoCalcReduction";

std::string readText(const char* key, const char* defaultValue) {
    return GetSetting(kMainApplication, kJpegSection, key, defaultValue);
}

// A check box's stored value: the absolute value of the number.
bool readBox(const char* key, Integer defaultValue) {
    return std::abs(ReadNumberSetting(kMainApplication, kJpegSection, key, defaultValue)) != 0;
}
void storeBox(const char* key, bool ticked) { SaveSetting(kMainApplication, kJpegSection, key, ticked ? "1" : "0"); }

// Gives nothing for text that is no number. The conversion is guarded as well, since text that
// passes IsNumeric can still be too large for a Double.
std::optional<double> number(const std::string& text) {
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return CDbl(text);
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

// A reduction: an empty one counts as 0.
std::optional<double> reduction(const std::string& text) { return number(text.empty() ? "0" : text); }

// Goes through a Double first, so a fraction is converted to a Long rather than refused; a value
// outside the Long range gives nothing.
std::optional<Long> wholeNumber(const std::string& text) {
    const std::optional<double> value = number(text);
    if (!value) return std::nullopt;
    try {
        return CLng(*value);
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

std::string numberText(double value) { return EntryText(static_cast<Single>(value)); }

// The area a row is sorted by: its image's, else its screen's, else none (-1).
double sortKey(const DimensionsRow& row) {
    const auto area = [&](int a, int b) -> std::optional<double> {
        const std::optional<Long> x = wholeNumber(row.cell(a)), y = wholeNumber(row.cell(b));
        if (!x || !y) return std::nullopt;
        // Multiplied as doubles because the product of two Longs can pass the Long range: 50000 by
        // 50000 is 2,500,000,000.
        return double(*x) * double(*y);
    };
    // A 1024 by 768 row with an image of 979 by 581 sorts by 568,799; with either image cell blank
    // it sorts by the screen's 786,432.
    if (const auto image = area(kJpegWidthColumn, kJpegHeightColumn)) return *image;
    if (const auto screen = area(kScreenWidthColumn, kScreenHeightColumn)) return *screen;
    return -1;
}

void warnOfDimensions(const char* text) { ShowMessageBox(text, kBoxExclamation); }

// The refusal of the table's OK, or nothing.
const char* tableRefusal(const WebDimensionsForm& form) {
    int ticked = 0;
    for (const DimensionsRow& row : form.rows) ticked += row.inUse;
    if (ticked == 0) return "Please select at least one dimension to use.";
    // 0 means no default; testing for it first also keeps row(0), which would index before the
    // array, from being reached.
    if (form.cmbDefault >= 1 && !form.row(form.cmbDefault).inUse)
        return "The default dimension is not selected to use. Please select a different dimension as default, or "
               "tick its 'In Use' box.";
    for (const DimensionsRow& row : form.rows) {
        if (!row.inUse) continue;
        for (const std::string& cell : row.cells) {
            // Blank cells are refused too, and so is a worked-out size below zero: a height of 600
            // less a reduction of 700 gives -100.
            const std::optional<Long> value = wholeNumber(cell);
            if (!value || *value < 0) return "Please ensure that non-negative numbers are used.";
        }
    }
    return nullptr;
}

}  // namespace

WebDimensionsForm LoadWebDimensionsForm(ScreenPixels screen) {
    WebDimensionsForm form;
    struct Stored {
        Single values[4];
    };
    std::vector<Stored> stored;
    // Keys are read from Dimensions0 upward until an empty one, so a gap hides whatever is stored
    // after it.
    for (int i = 0; i < kDimensionRows; ++i) {
        std::string value = GetSetting(kMainApplication, kJpegSection, "Dimensions" + std::to_string(i), "");
        if (value.empty()) break;
        Stored entry{};
        for (Single& v : entry.values) {
            const std::optional<double> n = number(GetDelimitedField(value));
            v = n ? static_cast<Single>(*n) : 0;
        }
        if (entry.values[2] == 0) break;  // an image width of 0 ends the list
        stored.push_back(entry);
    }
    form.currentScreenSize = ReadNumberSetting(kMainApplication, kJpegSection, kModeKey, -1) != 0;
    form.percentagesStored = form.currentScreenSize &&
                             (!readText("PercentageWidth", "").empty() || !readText("PercentageHeight", "").empty());
    form.txtHorizReduction = readText(kHorizDefaultKey, "45");
    form.txtVertReduction = readText(kVertDefaultKey, "187");
    form.chkAutoCalcPicDimns = readBox(kAutoCalcKey, 1);
    form.chkAutoDetectScreenDimension = readBox(kAutoDetectScreenDimensionKey, 0);
    form.chkMOTW = readBox(kMarkOfTheWebKey, 0);
    form.chkHideResizingButtons = readBox(kHideResizingButtonsKey, 0);
    form.chkReduceFont = readBox(kReduceFontKey, 1);
    form.chkEnlargeFont = readBox(kEnlargeFontKey, 0);
    const Integer defaultIndex = ReadNumberSetting(kMainApplication, kJpegSection, "DimensionsDefaultIndex", 0);
    // The stored index counts from 0 among the stored sizes, which fill the first rows below in
    // the same order, so adding 1 gives the grid row: 2 becomes row 3. Both -1 and an index out of
    // range become 0, no default.
    form.cmbDefault = defaultIndex >= -1 && defaultIndex < kDimensionRows ? defaultIndex + 1 : 0;

    int next = 1;
    for (const Stored& entry : stored) {
        DimensionsRow& row = form.row(next++);
        for (int c = 0; c < 4; ++c) row.cells[std::size_t(c)] = numberText(entry.values[c]);
        row.inUse = true;
    }
    const double suggestions[][2] = {
        {screen.width, screen.height}, {800, 600}, {1024, 768}, {1280, 768}, {1280, 1024}, {1400, 1050}};
    for (const auto& size : suggestions) {
        if (next > kDimensionRows) break;
        const bool known = std::any_of(stored.begin(), stored.end(), [&](const Stored& e) {
            return double(e.values[0]) == size[0] && double(e.values[1]) == size[1];
        });
        if (known) continue;
        DimensionsRow& row = form.row(next++);
        row.cell(kScreenWidthColumn) = numberText(size[0]);
        row.cell(kScreenHeightColumn) = numberText(size[1]);
    }
    // The default mark refers to the rows as filled above, so the sort has to follow the filling.
    // The suggestions have no image size yet and are placed by screen area. In table mode with
    // automatic sizes the calculation then also replaces the stored image sizes.
    OrderGridRowsBySize(form);
    CalculateJpegDimensions(form);
    return form;
}

void OrderGridRowsBySize(WebDimensionsForm& form) {
    struct Entry {
        DimensionsRow row;
        bool isDefault;
        double key;
    };
    std::vector<Entry> entries;
    double largest = -1;
    for (int r = 1; r <= kDimensionRows; ++r) {
        entries.push_back({form.row(r), form.cmbDefault == r, sortKey(form.row(r))});
        largest = std::max(largest, entries.back().key);
    }
    // Rows without a size, or with a negative area, get a key above the largest so that they sort
    // last; left negative they would come first.
    for (Entry& e : entries)
        if (e.key < 0) e.key = largest + 1;
    // A gapped insertion sort that never swaps rows of equal size.
    const int n = kDimensionRows;
    // For ten rows the gaps are 5, 2 and 1; the last pass is a plain insertion sort and completes
    // the order.
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = 0; i < n - gap; ++i)
            for (int j = i; j >= 0; j -= gap) {
                if (entries[std::size_t(j)].key <= entries[std::size_t(j + gap)].key) break;
                std::swap(entries[std::size_t(j)], entries[std::size_t(j + gap)]);
            }
    for (int r = 1; r <= kDimensionRows; ++r) {
        const Entry& e = entries[std::size_t(r - 1)];
        form.row(r) = e.row;
        // The mark was taken before sorting, so overwriting cmbDefault here cannot confuse a later
        // row. With no default no entry carries the mark, and 0 stays.
        if (e.isDefault) form.cmbDefault = r;
    }
}

void CalculateJpegDimensions(WebDimensionsForm& form) {
    if (form.currentScreenSize || !form.chkAutoCalcPicDimns) return;
    const std::optional<double> across = reduction(form.txtHorizReduction), down = reduction(form.txtVertReduction);
    for (DimensionsRow& row : form.rows) {
        const std::optional<double> width = number(row.cell(kScreenWidthColumn));
        const std::optional<double> height = number(row.cell(kScreenHeightColumn));
        // The sides are worked out separately: 1024 by 768 less 45 and 187 gives 979 by 581. A
        // side that cannot be worked out is blanked so that no outdated size stays, and a negative
        // result is kept for OK to refuse if the row is ticked.
        row.cell(kJpegWidthColumn) = width && across ? numberText(*width - *across) : "";
        row.cell(kJpegHeightColumn) = height && down ? numberText(*height - *down) : "";
    }
}

std::string CurrentDimensionsText(ScreenPixels screen) {
    return "Current Screen Dimensions " + numberText(screen.width) + "x" + numberText(screen.height);
}

std::string CurrentJpegDimensionsText(const WebDimensionsForm& form, ScreenPixels screen) {
    // A reduction that is no number leaves its side blank: 800 by 600 with reductions of 45 and
    // "abc" ends in "755x".
    const std::optional<double> across = reduction(form.txtHorizReduction), down = reduction(form.txtVertReduction);
    return "Making Current Jpeg Image Dimensions " + (across ? numberText(screen.width - *across) : "") + "x" +
           (down ? numberText(screen.height - *down) : "");
}

int LastEditableColumn(const WebDimensionsForm& form) {
    return form.chkAutoCalcPicDimns ? kScreenHeightColumn : kJpegHeightColumn;
}

void AutoDetectScreenDimensionClicked(WebDimensionsForm& form) {
    if (!form.chkAutoDetectScreenDimension) form.chkMOTW = false;
}

DialogOk WebDimensionsOk(WebDimensionsForm& form) {
    // Unlike the calculation, which takes an empty reduction as 0, this refuses one. Both
    // reductions are checked in either mode because both are stored in either mode.
    const std::optional<Long> across = wholeNumber(form.txtHorizReduction), down = wholeNumber(form.txtVertReduction);
    if (!across || !down) {
        warnOfDimensions("Please enter valid numbers for the horizontal and vertical reduction amounts.");
        return DialogOk::stayOpen;
    }
    if (*across < 0 || *down < 0) {
        warnOfDimensions("Please enter non-negative numbers for the horizontal and vertical reduction amounts.");
        return DialogOk::stayOpen;
    }
    if (!form.currentScreenSize) {
        if (const char* refusal = tableRefusal(form)) {
            warnOfDimensions(refusal);
            return DialogOk::stayOpen;
        }
    }
    SaveSetting(kMainApplication, kJpegSection, kVertDefaultKey, std::to_string(*down));
    SaveSetting(kMainApplication, kJpegSection, kHorizDefaultKey, std::to_string(*across));
    storeBox(kAutoCalcKey, form.chkAutoCalcPicDimns);
    storeBox(kAutoDetectScreenDimensionKey, form.chkAutoDetectScreenDimension);
    storeBox(kMarkOfTheWebKey, form.chkMOTW);
    storeBox(kHideResizingButtonsKey, form.chkHideResizingButtons);
    storeBox(kReduceFontKey, form.chkReduceFont);
    storeBox(kEnlargeFontKey, form.chkEnlargeFont);
    for (const char* key : {"PercentageHeight", "PercentageWidth"}) {
        // Saving first ensures that the key exists, as Basic's DeleteSetting raises an error for a
        // missing one. With both keys gone the next load leaves percentagesStored false.
        SaveSetting(kMainApplication, kJpegSection, key, "");
        DeleteSetting(kMainApplication, kJpegSection, key);
    }
    if (form.currentScreenSize) {
        // The stored table is not touched here, so its sizes are still loaded when the dialog
        // opens again.
        SaveSetting(kMainApplication, kJpegSection, kModeKey, "-1");
        return DialogOk::confirmed;
    }
    // Cells may have been edited since the last sort. Sorting has to precede the loop, which
    // numbers the rows in grid order and compares them with cmbDefault.
    OrderGridRowsBySize(form);
    SaveSetting(kMainApplication, kJpegSection, kModeKey, "0");
    int written = 0;
    int defaultIndex = -1;
    for (int r = 1; r <= kDimensionRows; ++r) {
        const DimensionsRow& row = form.row(r);
        if (!row.inUse) continue;
        // Taken before written is raised, so it is the default's place among the ticked rows: with
        // rows 2, 5 and 7 ticked and 5 the default, the keys are Dimensions0 to Dimensions2 and
        // the index is 1. Without a default it stays -1.
        if (r == form.cmbDefault) defaultIndex = written;
        SaveSetting(kMainApplication, kJpegSection, "Dimensions" + std::to_string(written++),
                    row.cells[0] + "\t" + row.cells[1] + "\t" + row.cells[2] + "\t" + row.cells[3]);
    }
    // Ends the list for the next load. When five sizes are cut to three, Dimensions4 keeps its old
    // text, but the empty Dimensions3 stops the reading before it.
    SaveSetting(kMainApplication, kJpegSection, "Dimensions" + std::to_string(written), "");
    SaveSetting(kMainApplication, kJpegSection, "DimensionsDefaultIndex", std::to_string(defaultIndex));
    return DialogOk::confirmed;
}

}  // namespace vg
