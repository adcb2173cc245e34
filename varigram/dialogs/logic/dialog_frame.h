// What the chart property dialogs share: how an OK ends, the data lock, the words that guard a
// control while code fills it, the reading of number entries, and what an opener does around a
// dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/basic_types.h"
#include "varigram/model/busy_state.h"

namespace vg {

// How a press of OK ends.
enum class DialogOk {
    confirmed,  // the chart (or the dialog's result) was written; the dialog closes
    cancelled,  // the data are locked: the dialog closes as Cancel would, nothing written
    stayOpen,   // an entry was refused with its message; the dialog stays open as typed
};

// The data of the chart now shown are locked: a dialog that honours the lock disables its
// editing controls, and its OK does what Cancel does.
bool ChartDataLocked();

// The words a control carries while code works on it; its own events return at once meanwhile.
inline constexpr const char* kTagSetting = "setting";    // the control is being filled
inline constexpr const char* kTagChanging = "changing";  // a change is being applied from code
inline constexpr const char* kTagPainting = "painting";  // a picture is drawn, or a dialog is open over it
inline constexpr const char* kTagDrawing = "drawing";    // a picture's paint handling runs

// ---- Number entries ---------------------------------------------------------------

// An entry read as a number in the user's locale (its decimal separator, a sign, an exponent,
// blanks around; no thousands separators), nothing when it is no number or beyond a Double.
std::optional<double> ReadEntryNumber(std::string_view text);

// An entry read as a Single: nothing when it is no number or its size is above largest (by
// default the largest Single, so that an entry too large for the conversion is refused).
std::optional<Single> ReadEntrySingle(std::string_view text, double largest = 3.4028234663852886E38);

// An entry for a whole number: rounded to the nearest whole number, an exact half to the even
// neighbour; -1 when it is no number, too large for the conversion or above upperBound.
Long GetBoundedWholeNumber(std::string_view text, Long upperBound);

// A number as an entry shows it: whole numbers as digits, Singles with up to seven significant
// digits and the user's decimal separator.
std::string EntryText(Long value);
std::string EntryText(Single value);

// ---- Openers ----------------------------------------------------------------------

// What an opener in the main window does around a dialog: the program is busy while the dialog
// is open, and when it closes, on every way out, the busy word is put back as it was and the
// last activity is stamped.
class MainWindowDialogScope {
public:
    MainWindowDialogScope() = default;
    ~MainWindowDialogScope() { StampLastActivity(); }
    MainWindowDialogScope(const MainWindowDialogScope&) = delete;
    MainWindowDialogScope& operator=(const MainWindowDialogScope&) = delete;

private:
    BusyScope busy_;
};

// What an opener in the chart window does after a dialog, on every way out: the busy word 1 of
// the idle chart window, and the last activity stamped. The chart window marks its picture
// "painting" itself while the dialog is open.
class ChartWindowDialogScope {
public:
    ChartWindowDialogScope() = default;
    ~ChartWindowDialogScope() {
        SetBusyPartly();
        StampLastActivity();
    }
    ChartWindowDialogScope(const ChartWindowDialogScope&) = delete;
    ChartWindowDialogScope& operator=(const ChartWindowDialogScope&) = delete;
};

}  // namespace vg
