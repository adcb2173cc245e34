// The menu bar: the menus and their items with the names the program's other parts find them
// by. Items whose commands come with later parts of the program are shown disabled.
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

#include "varigram/about/about_box.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/model/busy_state.h"
#include "varigram/web/micro_charts_menu.h"
#include "varigram/web/web_builder_menu.h"
#include "varigram/windowframe/named_menus.h"

namespace vg {

QMenu* FrmInput::addMenu(const char* objectName, const QString& caption) {
    return AddNamedMenu(menuBar(), objectName, caption);
}

// The object name is what other classes look the item up by, so a changed name breaks the link
// without a compile error.
QAction* FrmInput::addItem(QMenu* menu, const char* objectName, const QString& caption, bool built) {
    return AddNamedItem(menu, objectName, caption, built);
}

// The menus appear in the bar in the order they are added here. files_ must exist by now, as it
// fills the File menu.
void FrmInput::buildMenus() {
    mnuFile_ = addMenu("mnuFile", tr("&File"));
    files_->buildMenu(mnuFile_);

    QMenu* edit = addMenu("mnuEdit", tr("&Edit"));
    // Plain Ctrl+Z and Ctrl+Y belong to these two items; with Shift added, the keys open the undo
    // and redo lists.
    addItem(edit, "mnuundo", tr("&Undo"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    addItem(edit, "mnuredo", tr("&Redo"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    edit->addSeparator();
    // Cut, Copy, Paste and Clear get no shortcut here, because FrmInputKeys handles their keys and
    // calls the grid panel directly.
    addItem(edit, "mnucut", tr("Cu&t"));
    addItem(edit, "mnucopy", tr("&Copy"));
    addItem(edit, "mnupaste", tr("&Paste Data (with labels if applicable)"));
    addItem(edit, "mnuclear", tr("C&lear"));
    addItem(edit, "mnuEditSelectAll", tr("Select &All"));
    addItem(edit, "mnuEditSelectAllCopy", tr("Select All and Cop&y"));
    // Hidden items still exist under their names and can be found and shown later.
    addItem(edit, "mnuinsert", tr("&Insert"))->setVisible(false);
    addItem(edit, "mnuremove", tr("Remo&ve"))->setVisible(false);
    addItem(edit, "mnuShiftDataAlong", tr("&Shift Data Up"));
    addItem(edit, "mnuEditAdvanced", tr("Ad&vanced Copy/Cut/Delete ..."));
    edit->addSeparator();
    addItem(edit, "mnuComment", tr("Co&mment ..."));
    addItem(edit, "mnuDelComment", tr("Delete Comm&ent"));
    edit->addSeparator();
    // DataLockPanel finds this item by name, makes it checkable and connects its command.
    addItem(edit, "mnulocked", tr("Loc&ked"), true);

    QMenu* options = addMenu("mnuOptions", tr("&Options"));
    addItem(options, "mnunumdata", tr("&Number of Data ..."));
    addItem(options, "mnutitles", tr("&Titles ..."));
    addItem(options, "mnuLabels", tr("&Labels ..."));
    addItem(options, "mnusymbols", tr("S&ymbols ..."));
    // Items kept in members can be reached without a lookup by name; the others are found by their
    // object names.
    mnuScaling_ = addItem(options, "mnuScaling", tr("&Scaling ..."));
    mnuScalingRange_ = addItem(options, "mnuScalingRange", tr("Ran&ge Chart Scaling ..."));
    addItem(options, "mnuOptionsReverseScale", tr("Re&verse Scale Axis"));
    addItem(options, "mnuDotPlot", tr("&Dot Plot"));
    addItem(options, "mnulclneg", tr("LCL Ne&gative"));
    addItem(options, "mnuNumberFormat", tr("Number &Format ..."));
    // A double ampersand shows as one in the menu, while a single one marks the access key.
    addItem(options, "mnucolsfonts", tr("&Colours && Fonts ..."));
    addItem(options, "mnuservicelines", tr("&Reference Lines ..."));
    addItem(options, "mnuOptionsToleranceLines", tr("Tolerance && Capab&ility ..."));
    addItem(options, "mnugraphtext", tr("Graph Te&xt ..."));
    addItem(options, "mnuscatterplot", tr("Scatter &Plot ..."));
    mnuPareto_ = addItem(options, "mnuPareto", tr("Paret&o ..."));
    mnuParetoCategory_ = addItem(options, "mnuParetoCategory", tr("Pareto Category to C&hart ..."));
    mnuimport_ = addItem(options, "mnuimport", tr("&Import ..."));
    // A separator is an action too, so it can be shown or hidden like an item.
    mnuParetoSeparator_ = options->addSeparator();
    addItem(options, "mnucustomise", tr("C&ustomise ..."));

    QMenu* type = addMenu("mnutype", tr("Chart &Type"));
    addItem(type, "mnuChartTypeChange", tr("&Change ..."));

    mnuChart_ = addMenu("mnuChart", tr("&Chart"));
    // The array is used from 1 to 10, so that index, caption and object name agree: item 3 reads
    // 3, has the access key 3 and is named mnuchartitem_3.
    for (int i = 1; i <= 10; ++i) {
        mnuchartitem_[i] = addItem(mnuChart_, "", i <= 9 ? QStringLiteral("&%1").arg(i) : tr("&More ..."), true);
        mnuchartitem_[i]->setObjectName(QStringLiteral("mnuchartitem_%1").arg(i));
        // The number is captured by value, because the loop variable is gone when the item is
        // chosen.
        connect(mnuchartitem_[i], &QAction::triggered, this, [this, i] { chartMenuItemChosen(i); });
    }
    // The tenth item, More, starts hidden.
    mnuchartitem_[10]->setVisible(false);
    mnuChart_->addSeparator();
    addItem(mnuChart_, "mnuChartHarmonise", tr("&Harmonise Charts ..."));
    // Opening the menu counts as activity even if nothing is chosen from it.
    connect(mnuChart_, &QMenu::aboutToShow, this, [] { StampLastActivity(); });

    QMenu* splits = addMenu("mnuSplit", tr("&Splits"));
    // A caption's place in this list is the number in its item's name: the first becomes
    // mnusplits_0 and Run Split becomes mnusplits_2. Reordering the captions would give the names
    // to other commands, and the test for 5 below would no longer keep Trend.
    const QString splitCaptions[] = {tr("&Split"),
                                     tr("&Manual Limits"),
                                     tr("&Run Split - Centre Line Only"),
                                     tr("&No Limits"),
                                     tr("&Extra Values - Fixed Limits"),
                                     tr("&Trend")};
    for (int i = 0; i < 6; ++i) {
        QAction* item = addItem(splits, "", splitCaptions[i]);
        item->setObjectName(QStringLiteral("mnusplits_%1").arg(i));
        if (i == 5) mnuTrend_ = item;
    }
    connect(splits, &QMenu::aboutToShow, this, [] { StampLastActivity(); });

    mnuAddOn_ = addMenu("mnuAddOn", tr("A&dd-On"));
    // Stands in the menu as its single entry while no add-on is listed, and takes the number 0.
    addItem(mnuAddOn_, "mnuAddOnsList_0", tr("(none)"));
    FillWebBuilderMenu(addMenu("mnuWeb", tr("&Web Builder")), this);
    FillMicroChartsMenu(addMenu("mnuMicroCharts", tr("M&icroCharts")), this);

    QMenu* help = addMenu("mnuHelp", tr("&Help"));
    addItem(help, "mnuHelpGettingStartedGuide", tr("Getting &Started Guide ..."));
    addItem(help, "mnuHelpVarigramManual", tr("&Varigram Manual ..."))->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "mnuHelpTaplinemanual", tr("&Tapline Manual ..."));
    addItem(help, "mnuHelpAddonsFolder", tr("Add-&ons Manuals Folder ..."));
    // A caption among the items that serves as a heading for the presentations below it; no
    // command is connected to it here.
    addItem(help, "mnuHelpPresentations", tr("-----------(Presentations)-----------"));
    addItem(help, "mnuHelpMultimakeDicingSlicing", tr("&Multimake Dicing && Slicing ..."));
    addItem(help, "mnuHelpDicingSlicing", tr("Dicing && &Slicing ..."));
    addItem(help, "mnuHelpUpdateWeb", tr("Look for &Updates on the Web ..."));
    // Added as built because its command is connected on the next line.
    QAction* about = addItem(help, "mnuabout", tr("&About ..."), true);
    connect(about, &QAction::triggered, this, [this] { OpenAboutBox(this); });
}

void FrmInput::UpdateRecentFilesMenu() { files_->UpdateRecentFilesMenu(); }

}  // namespace vg
