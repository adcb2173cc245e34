// The Options, Chart Type, Chart, Add-On and Help menus' commands on the window, and the Pareto
// button beside the grid. Commands whose windows come with later parts of the program (the graph
// text, scatter-plot and harmonise windows) say so when chosen.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/mainwindow/logic/option_commands.h"

class QAction;

namespace vg {

class FrmInput;

class FrmInputOptions : public QObject {
    Q_OBJECT
public:
    explicit FrmInputOptions(FrmInput& window);
    // Connects the menus' items to their commands.
    void build();

    void mnuOptions_Click();
    void mnutitles_Click();
    void mnuLabels_Click();
    void mnusymbols_Click();
    void mnuScaling_Click();
    void mnuScalingRange_Click();
    void mnuOptionsReverseScale_Click();
    void mnuDotPlot_Click();
    void mnulclneg_Click();
    void mnuNumberFormat_Click();
    void mnuoptdec_Click(int index);
    void mnucolsfonts_Click();
    void mnuservicelines_Click();
    void mnuOptionsToleranceLines_Click();
    void mnugraphtext_Click();
    void mnuscatterplot_Click();
    void mnuPareto_Click();
    void mnuParetoCategory_Click();
    void mnucustomise_Click();
    void mnuChartTypeChange_Click();
    void mnuChartHarmonise_Click();
    // Add-On > an add-on's item: the add-on named in the item's data.
    void mnuAddOnsList_Click(const std::string& addOn);
    void openHelpDocument(HelpDocument document);
    void mnuHelpUpdateWeb_Click();
    // The Pareto button: the Pareto add-on under the undo step "Pareto".
    void cmdpareto_Click();
    // Runs the Pareto add-on, without an undo step of its own.
    void CallPareto();
    // Runs an add-on through the add-on contract, under its undo step when asked, while the side
    // graph is held; then the window is set up for the chart. "VGScatPl" (in any letter case) is
    // the built-in scatter plot, which Options > Scatter Plot opens.
    void RunAddOn(const std::string& name, bool recordUndo);
    // A window of a later part of the program: says plainly that it is not there yet.
    void notHereYet(const std::string& window);

    // How documents open (the desktop's opener) and programs start; tests put their own.
    std::function<bool(const std::string& path)> documentOpener;
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> programStarter;

private:
    QAction* item(const char* name) const;
    void connectItem(const char* name, void (FrmInputOptions::*command)());
    void refuseForTooLittleData(Integer kind);
    void runParetoAsCommand(const char* description);

    FrmInput& w_;
};

}  // namespace vg
