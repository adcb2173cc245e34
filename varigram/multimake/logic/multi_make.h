// The multiple make: one external-data attachment set up once in the data wizard, then one chart
// file per chosen data field (or slice) made in a temporary chart slot, named from the wizard's
// titles, saved with its own link into a target folder, and a dashboard offered over them. The
// chart that was current before is current and unchanged afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/component_object.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/model/working_chart.h"
#include "varigram/multimake/logic/create_dashboard.h"
#include "varigram/multimake/logic/dashboard_groups.h"

namespace vg {

// What the run asks of its window.
class MultiMakeWindow {
public:
    virtual ~MultiMakeWindow() = default;
    // The folder-choice dialog; nothing when it was cancelled.
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& prompt,
                                                    const std::string& startFolder) = 0;
    // lblCurrentExec and lblVGFile, repainted at once.
    virtual void ShowCurrentExec(const std::string& text) = 0;
    virtual void ShowChartTitle(const std::string& text) = 0;
};

class MultiMakeRun {
public:
    MultiMakeRun(MultiMakeWindow& window, DashboardServices dashboard);

    // Set by the window's Cancel button; polled between the steps of each field.
    bool blnCancel = false;
    // The run ended with its "Finished making" message.
    bool blnFinished = false;

    const std::string& CurrentExec() const { return currentExec_; }
    void SetCurrentExec(const std::string& text);

    // The whole run.
    void MultiMakeFromAttachment();

    // The charts written by the last run, in the order made.
    const std::vector<MadeChart>& madeCharts() const { return made_; }
    // The dashboard of the last run.
    const DashboardResult& dashboard() const { return dashboardResult_; }

    // What the window says as it closes after a run that failed: "The application did not finish
    // properly..." with the last step reached, after a failed fetch's account that no message has
    // given yet. Nothing after a run that finished, that the user cancelled (the folder choice or
    // its question, the wizard, Cancel): a cancel ends quietly; nor after a fetch that was refused
    // or failed when a message has told why in its own words.
    std::optional<std::string> ClosingWarning() const;

private:
    bool chooseFolder();
    bool makeWorkingSlot();
    bool firstShowing();
    // One field; false stops the loop.
    bool makeChart(Long index, Long lower, Long count, const std::string& field);
    bool cancelTest();
    void applyTemplate(const std::string& templateName);
    bool readAndSave();
    // Ends the run on a fetch that was cancelled, refused or failed; false.
    bool endOnFetchThatReadNothing(ExternalDataOutcome fetch);
    // What the run made, told once it has gone through its fields.
    void tellWhatWasMade(Long fields);
    void finish();

    MultiMakeWindow& window_;
    DashboardServices dashboardServices_;
    std::string currentExec_;
    std::string folder_;
    std::string stem_;
    ComponentObjectPtr data_;    // the working object, shown for every field
    ComponentObjectPtr keeper_;  // the link as it was after the first field
    Integer previousSlot_ = 0;
    std::optional<Integer> temporarySlot_;
    std::vector<MadeChart> made_;
    std::string fixedTitle_;
    std::string commonSubTitle_;
    bool onlyImport_ = false;
    // A chart file that could not be made in the folder ends the run: the folder takes none.
    bool folderRefused_ = false;
    // The run ended on the user's cancel.
    bool cancelledByUser_ = false;
    // The run ended on a fetch that was refused or failed, which one message has told.
    bool fetchEndTold_ = false;
    // The account of a failed fetch that nobody has told, for the closing warning.
    std::string untoldFailure_;
    DashboardResult dashboardResult_;
};

}  // namespace vg
