// Attaching the working chart to external data through a data-link component (the data wizard
// or another listed in the machine's "AttachLinks" section), whether its link uses slicing, and
// the commands of the "External Data Attachment" submenu that change or remove the link.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "shared/settings/registry_routines.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The windows these commands open; the program's windows install them. Not installed: the
// choice is cancelled and the dialogs are not shown.
struct ExternalDataWindows {
    // frmWhichDataLink: the entries shown, the one selected first; the chosen index or -1.
    std::function<int(const std::vector<std::string>& entries, int selected)> chooseDataLink;
    std::function<void()> showAttachmentChanges;  // frmExDataMod, modally
    std::function<void()> showDrillDownSetup;     // frmDrillDownSetup, modally
    std::function<void()> showChartInfo;          // the main window's status bar and caption
};
ExternalDataWindows& externalDataWindows();

// The component to attach with, from the section's rows. rows: the enumerated section (none when
// it is missing); standardStem: the setting StartUp/TaplineDLL. An advanced link names its own
// component, which must be listed. Otherwise a non-empty "AutoLink" names it; else with two or
// more listed components the user chooses (pre-selected: "Default", else the standard stem,
// else the first), with one that one is used, with none the standard stem.
struct DataLinkChoice {
    enum class Outcome { use, cancelled, notListed };
    Outcome outcome = Outcome::use;
    std::string stem;      // empty: the standard data wizard
    bool offered = false;  // a choice was listed (the last choice is remembered)
};
DataLinkChoice ChooseDataLink(const WorkingChart& chart, const std::optional<SettingPairs>& rows,
                              const std::string& autoLink, const std::string& defaultName,
                              const std::string& standardStem,
                              const std::function<int(const std::vector<std::string>&, int)>& choose);

// The whole attach command of the File menu.
void AttachData();

// Whether the chart's link uses slicing, as its data-link component says (false when it cannot
// be made or does not answer). A link without advanced handling loses its three advanced texts.
bool IsExDataSlicingUsed(WorkingChart& chart);

// The chart's number formats 3 and 4 after a read: the percentage format for a percentage
// attachment, and otherwise the general format in place of a percentage format left from before.
void ApplyPercentageNumberFormats(WorkingChart& chart);
// The drawing of a sliced chart by its labels: categories as bars without limits on the first
// split ("LineType=Bars" in Comments(0), SplitNone(0)); dates take the marker and the flag off.
void ApplySlicedLabelsDrawing(WorkingChart& chart, bool labelsAreDates);

// The submenu's items.
void UnattachCommand();
void ChangeAttachmentSettingsCommand();
void CreateDrillDownCommand();

}  // namespace vg
