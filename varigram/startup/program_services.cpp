#include "varigram/startup/program_services.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/shell/leftover_files.h"
#include "platform/shell/temp_files.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/addon_drawing.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/thumbnail_chart.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/external_data_defaults.h"
#include "varigram/model/model_services.h"
#include "varigram/model/time_of_day.h"
#include "varigram/panels/logic/management_info.h"
#include "varigram/panels/logic/stats_panel.h"
#include "varigram/scatter/logic/scatter_pictures.h"
#include "varigram/startup/startup.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/subgroup_stats.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/web/logic/micro_chart_images.h"

namespace vg {

void InstallProgramServices() {
    ModelServices& model = modelServices();
    model.loadExternalDataDefaults = [](WorkingChart& chart) { LoadExternalDataDefaults(chart); };
    model.maximumNumberOfPoints = [] { return MaximumNumberOfPoints(); };
    model.getMiscVar = [](Integer n, Integer chartIndex) { return GetMiscVar(n, chartIndex); };
    model.tabsShowFileNames = [] { return appState().tabsChartNames == 0; };
    model.openUndoRedoFiles = [](Integer undoOrRedo) { OpenUndoRedoFiles(undoOrRedo); };

    setCyclicAddOnReader([](const WorkingChart& chart) { return ReadCyclicAddOnSettings(chart); });

    setUndoTempFileMaker([](Integer which) {
        // The name carries this process's id, so that a later start can tell a killed run's file.
        std::optional<std::string> made = MakeUniqueTempFile(OwnedNamePrefix(which == 1 ? "vgr" : "vgu"));
        if (!made) std::fprintf(stderr, "varigram: no temporary file could be made for the undo history\n");
        return made;
    });

    // Undo and redo put typed cells back through the data entry's quiet store, which works the
    // point's plotted values out again.
    InstallTypedCellStore();

    fileCommandServices().isUpdateDelayOver = [](const WorkingChart& chart) { return IsUpdateDelayOver(chart); };
    fileCommandServices().updateExternalData = [](WorkingChart&) { UpdateExternalData(true, true); };
    fileCommandServices().isExDataSlicingUsed = [](WorkingChart& chart) { return IsExDataSlicingUsed(chart); };
    fileCommandServices().readCyclicAddOnInfo = [](const WorkingChart& chart) { return ReadCyclicAddOnInfo(chart); };

    // The add-ons that the chart drawing runs, and the comment options that add-ons are given.
    InstallAddOnDrawing();
    addOnCallServices().commentOptions = [] {
        const ProgramOptions& o = appState().options;
        return CommentOptions{o.AddUserName, o.CommentsUserName};
    };
    addOnCallServices().setCommentOptions = [](const CommentOptions& comments) {
        appState().options.AddUserName = comments.AddUserName;
        appState().options.CommentsUserName = comments.CommentsUserName;
    };

    InstallManagementInfoDrawing();
    // The customer auto-chart's split and mobilisation read its labels as dates.
    chartDrawingServices().checkDateLabels = [] { return CheckDateLabels(workingChart()); };
    // The chart drawing prints the statistics panel under a chart part in the statistics font.
    chartDrawingServices().drawStatsPanel = [](DrawingTarget& target, Integer firstSplit, Integer lastSplit, Single top,
                                               Single width) {
        const StatsPanelMeasures measures{static_cast<Single>(chartTextMeasures().intStatsLineHeight),
                                          static_cast<Single>(chartGeometry().intHalfCharWidth)};
        DrawStatsPanel(target, firstSplit, lastSplit, top, width, measures);
    };
    // A chart whose default picture is the scatter plot is drawn as one.
    InstallScatterDefaultPicture();
    // Micro charts are the drawing's thumbnails, bold when double-sized.
    setMicroChartDrawer([](DrawingTarget& target, bool doubleSize) { DrawThumbnailChart(target, doubleSize); });
}

void ResetProgramServices() {
    setTypedCellStore({});
    RemoveScatterDefaultPicture();
    setUndoTempFileMaker({});
    RemoveManagementInfoDrawing();
    setMicroChartDrawer(nullptr);
    resetChartDrawingServices();
    addOnCallServices() = AddOnCallServices();
    resetFileCommandServices();
    resetModelServices();
    setCyclicAddOnReader({});
}

}  // namespace vg
