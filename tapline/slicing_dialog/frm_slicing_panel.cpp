// The drill-down panel's controls and the window's menus, with the commands they hand to the
// dialog.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_layout.h"

namespace vg::tapline {

namespace {

// An item of the window's menus: its name, its caption, whether it carries a tick, and the command
// it gives the dialog; an item without a name is a separator.
struct MenuItem {
    const char* name;
    const char* caption;
    // Makes the item checkable and no more; buildMenus sets no tick itself.
    bool ticked;
    // Takes the editor as its argument, so a pointer to a member function such as
    // &SlicingEditor::GroupByClicked fits as well as a lambda. It stays empty for a separator,
    // which gets no action that could call it.
    std::function<void(SlicingEditor&)> command;
};

}  // namespace

// Positions count from the panel's top left corner, in the units of its 6975 by 4095 size; the
// radio buttons count from their own frame. The right column ends at 6855, 120 short of the
// panel's edge: 2880 + 3975, 5280 + 1575 and 4080 + 2775 all come to that, so a changed left needs
// a changed width.
void frmSlicing::buildDrillDown() {
    fraDrillDown_ = new QGroupBox(client_);
    fraDrillDown_->setObjectName(QStringLiteral("fraDrillDown"));
    fraDrillDown_->resize(TwipsRect(0, 0, 6975, 4095).size());
    // The design size is kept as plain numbers beside the converted size set above; both have to
    // change together.
    fraDrillDown_->setProperty("designHeight", 4095);
    fraDrillDown_->setProperty("designWidth", 6975);
    QGroupBox* p = fraDrillDown_;
    // The instructions wrap within their columns: the description across the panel, the other two
    // as wide as the value list and the typed value's row below them.
    lblDrillDownDescription_ = PlaceControl(new QLabel(QStringLiteral("Please select the field to drill down:")), p,
                                            "lblDrillDownDescription", 120, 240, 6735);
    lblDrillDownValueInfo_ = PlaceControl(new QLabel(QStringLiteral("Please tick the required items below, or ...")), p,
                                          "lblDrillDownValueInfo", 2880, 1800, 3975);
    lblDrillDownInfo2_ = PlaceControl(new QLabel(QStringLiteral("... enter a custom value and press 'Add to List'.")),
                                      p, "lblDrillDownInfo2", 2880, 2760, 3975);
    for (QLabel* instruction : {lblDrillDownDescription_, lblDrillDownValueInfo_, lblDrillDownInfo2_})
        instruction->setWordWrap(true);
    lblFromToAnd_ = PlaceControl(new QLabel(QStringLiteral("AND")), p, "lblFromToAnd", 4800, 1000);
    lblFreq_ = PlaceControl(new QLabel, p, "lblFreq", 0, 0);
    // Not for the user's eyes: FillListClick writes the letter of the chosen date frequency into
    // this label.
    lblFreq_->hide();
    lstDrillDown_ = PlaceControl(new QListWidget, p, "lstDrillDown", 120, 480, 2535, 2985);
    cmbDrillDownComparison_ = PlaceControl(new QComboBox, p, "cmbDrillDownComparison", 2880, 480, 3975);
    cmbDrillDownComparison_->addItems(
        Texts({"is EQUAL to", "is NOT EQUAL to", "is BETWEEN", "is NOT BETWEEN", "is GREATER THAN",
               "is GREATER THAN or EQUAL to", "is LESS THAN", "is LESS THAN or EQUAL to", "CONTAINS text"}));
    // The first item added to an empty combo box becomes current by itself, so the choice is
    // cleared after the filling, not before.
    cmbDrillDownComparison_->setCurrentIndex(-1);
    const char* boxNames[] = {"txtFromTo_0", "txtFromTo_1"};
    const char* frameNames[] = {"fraFromTo_0", "fraFromTo_1"};
    const char* optionNames[] = {"optFromToEquals_0", "optFromToEquals_1", "optFromToEquals_2", "optFromToEquals_3"};
    // One pass for each bound of a BETWEEN: a text box with a frame of two options below it. The
    // first stands at 2880 and ends at 4455, the second starts at 5280, which leaves the gap for
    // the "AND" at 4800.
    for (int b = 0; b < 2; ++b) {
        const int left = b == 0 ? 2880 : 5280;
        txtFromTo_[b] = PlaceControl(new QLineEdit, p, boxNames[b], left, 960, 1575, 285);
        // Radio buttons with the same parent switch each other off. A frame for each bound keeps
        // the two pairs independent; placed directly on the panel, all four would allow a single
        // choice.
        fraFromTo_[b] = PlaceControl(new QWidget, p, frameNames[b], left, 1260, 1575, 285);
        optFromToEquals_[b * 2] =
            PlaceControl(new QRadioButton(QStringLiteral("=")), fraFromTo_[b], optionNames[b * 2], 0, 0);
        // The odd places hold "not equal" (U+2260), the even ones "=": for the second bound, b =
        // 1, these are 3 and 2.
        optFromToEquals_[b * 2 + 1] =
            PlaceControl(new QRadioButton(QString(QChar(0x2260))), fraFromTo_[b], optionNames[b * 2 + 1], 600, 0);
    }
    lstValues_ = PlaceControl(new QListWidget, p, "lstValues", 2880, 2040, 3975, 735);
    txtDrillDownCustom_ = PlaceControl(new QLineEdit, p, "txtDrillDownCustom", 2880, 3120, 2295, 285);
    cmdDrillDownAddToList_ = PlaceControl(new QPushButton(QStringLiteral("&Add to List")), p, "cmdDrillDownAddToList",
                                          5280, 3120, 1575, 285);
    cmdFillList_ =
        PlaceControl(new QPushButton(QStringLiteral("&Read Available Values")), p, "cmdFillList", 480, 3600, 2175, 375);
    // A single ampersand marks the shortcut letter; the doubled one shows as a plain "&".
    cmdDrillDown_ = PlaceControl(new QPushButton(QStringLiteral("&Drill Down && Create New Chart")), p, "cmdDrillDown",
                                 4080, 3600, 2775, 375);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so code that
    // sets the comparison does not run this command.
    connect(cmbDrillDownComparison_, &QComboBox::activated, this,
            [this] { handle([this] { editor_.ComparisonChosen(); }); });
    connect(cmdDrillDownAddToList_, &QPushButton::clicked, this, [this] { handle([this] { editor_.AddToList(); }); });
    connect(cmdDrillDown_, &QPushButton::clicked, this, [this] { handle([this] { editor_.DrillDown(); }); });
    connect(cmdFillList_, &QPushButton::clicked, this, [this] { handle([this] { editor_.ReadAvailableValues(); }); });
    // A double-clicked field shows its values at once.
    connect(lstDrillDown_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The editor gets a row number instead of the list's item, so it needs no widget type.
        const int row = lstDrillDown_->row(item);
        handle([this, row] { editor_.PanelFieldDoubleClicked(row); });
    });
}

void frmSlicing::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("mnuBar"));
    // The owner's type is left open because a menu bar and a menu both have addMenu, so the same
    // lambda also builds the submenu. The items come by value, as their commands are moved out of
    // them.
    const auto addMenu = [this](auto* owner, const char* name, const char* caption, std::vector<MenuItem> items) {
        QMenu* menu = owner->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        for (MenuItem& item : items) {
            // Skipping here also keeps the separator's empty command from being connected; calling
            // an empty std::function throws.
            if (item.name == nullptr) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setCheckable(item.ticked);
            // The action's handler owns the command, as the items are gone once the menu is built.
            // The inner lambda only refers to it, which relies on handle running it before
            // returning.
            connect(action, &QAction::triggered, this,
                    [this, command = std::move(item.command)] { handle([this, &command] { command(editor_); }); });
        }
        return menu;
    };
    QMenu* options = addMenu(
        menuBar_, "mnuOptions", "&Options",
        {{"mnuOptionsUseAliasesForFields", "Use &Aliases for field names and entries", true,
          &SlicingEditor::UseAliasesClicked},
         {"mnuOptionsDuplicates", "Check Aliases for &Duplicates", false, &SlicingEditor::CheckAliasesClicked},
         {nullptr, nullptr, false, {}},
         {"mnuOptionsReadFieldType", "Read Field Type from data source", true, &SlicingEditor::ReadFieldTypeClicked},
         {"mnuOptionsAliases", "Use field names for 'Group By' and field numbers for 'Order By' SQL Clauses", true,
          &SlicingEditor::GroupByAliasesClicked}});
    // The submenu hangs below the items already in Options. No action group joins its two ticks,
    // so choosing one does not clear the other by itself.
    addMenu(
        options, "mnuOptionsReadFieldEntries", "To read field entries",
        {{"mnuOptionsReadFieldEntriesDistinct", "Use SELECT &DISTINCT", true, &SlicingEditor::SelectDistinctClicked},
         {"mnuOptionsReadFieldEntriesGroupBy", "Use &GROUP BY", true, &SlicingEditor::GroupByClicked}});
    // Sent just before the menu appears, so the editor gets its turn before the user sees the
    // items.
    connect(options, &QMenu::aboutToShow, this, [this] { handle([this] { editor_.OptionsMenuOpened(); }); });
    addMenu(menuBar_, "mnuHelp", "&Help",
            {{"mnuHelpDicingSlicing", "Show &Dicing && Slicing Introductory Presentation", false,
              [](SlicingEditor& e) { e.HelpClicked(kSlicingHelpDocument); }},
             {"mnuHelpAliases", "Show &Aliases Information Presentation", false,
              [](SlicingEditor& e) { e.HelpClicked(kAliasesHelpDocument); }}});
}

}  // namespace vg::tapline
