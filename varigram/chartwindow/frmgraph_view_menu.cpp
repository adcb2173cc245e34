// The View menu: the display options of the user (background colour, grid lines, symbol and font
// sizes, the question mark's place and symbol, bold display), the hyperlink button and the views
// of several charts. The ticks are set each time the menu opens; a command that changes an
// option redraws the chart and sets the window idle.
#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QToolButton>

#include "platform/graphics/painter_drawing.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/view_menu.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/busy_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The name goes on both the menu and the action that opens it, because Qt keeps these as two
// objects and a search by object name may want either.
QMenu* submenu(QMenu* menu, const char* objectName, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(objectName));
    sub->menuAction()->setObjectName(QLatin1String(objectName));
    return sub;
}

void separator(QMenu* menu, const char* objectName) { menu->addSeparator()->setObjectName(QLatin1String(objectName)); }

}  // namespace

void FrmGraph::buildViewMenu() {
    QMenu* view = addMenu("mnuView", QStringLiteral("&View"));
    // Every item shows a tick.
    const auto checkable = [this](QMenu* menu, const char* name, const QString& caption, bool built = true) {
        // A checkable action flips its own tick when it is clicked, before triggered is emitted.
        // The tick is therefore only a display: the commands below change the stored option and do
        // not read the action's state.
        QAction* action = addItem(menu, name, caption, built);
        action->setCheckable(true);
        return action;
    };
    // The command is copied into the connection, so it outlives this function. The window is the
    // connection's receiver, so the connection ends with the window and the captured this is not
    // used after it.
    const auto command = [this](QAction* action, std::function<void()> run) {
        connect(action, &QAction::triggered, this, [this, run] { runMenuCommand(run); });
    };

    QMenu* background = submenu(view, "mnuViewBackgroundColour", QStringLiteral("&Background Colour"));
    // The colour is stored first and viewOptionChanged called last, since that call redraws from
    // the stored options. The other option items keep the same order.
    command(checkable(background, "mnuViewBackGroundWhite", QStringLiteral("&White")), [this] {
        SetBackgroundColour(kBackgroundWhite);
        viewOptionChanged();
    });
    command(checkable(background, "mnuViewBackGroundYellow", QStringLiteral("Soft &Yellow")), [this] {
        SetBackgroundColour(kBackgroundSoftYellow);
        viewOptionChanged();
    });
    command(checkable(background, "mnuViewBackGroundOther", QStringLiteral("Other ...")),
            [this] { mnuViewBackGroundOtherClick(); });
    separator(view, "mnuViewDash1");

    command(checkable(view, "mnuViewGridHoriz", QStringLiteral("Show &Horizontal Grid Lines")), [this] {
        ToggleGridLines(kGridHorizontal);
        viewOptionChanged();
    });
    command(checkable(view, "mnuViewGridVert", QStringLiteral("Show &Vertical Grid Lines")), [this] {
        ToggleGridLines(kGridVertical);
        viewOptionChanged();
    });
    separator(view, "mnuViewDash2");

    QAction* refresh = addItem(view, "mnuViewRefresh", QStringLiteral("Refresh"), true);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    // Refresh changes no option, so it redraws and notes the activity without the SetBusyPartly
    // call that viewOptionChanged makes.
    command(refresh, [this] {
        dograph();
        StampLastActivity();
    });
    separator(view, "mnuViewDash3");

    // Builds one item for each choice and a last one that asks for a number. The handlers keep a
    // reference to option and run long after this function has returned, so the option passed in
    // must live as long as the menu. The choice's text is copied into value instead.
    const auto percentages = [&](QMenu* menu, const PercentageOption& option) {
        for (const PercentageChoice& choice : option.choices) {
            const std::string value = choice.value;
            // Only %1 is replaced and the lone % at the end stays: a choice with the value "120"
            // gets the caption "&120 %", with 1 as its access key.
            command(checkable(menu, choice.item, QStringLiteral("&%1 %").arg(QLatin1String(choice.value))),
                    [this, &option, value] {
                        SavePercentageSetting(option, value);
                        viewOptionChanged();
                    });
        }
        command(checkable(menu, option.otherItem, QStringLiteral("&Other ...")),
                [this, &option] { askPercentage(option); });
    };
    percentages(submenu(view, "mnuViewSymbolSize", QStringLiteral("&Symbol Size")), SymbolSizeOption());
    // The captions keep the access keys of the design: "1&20 %", "1&25 %" and "15&0 %".
    item("mnuViewSymbolSize120")->setText(QStringLiteral("1&20 %"));
    command(checkable(view, "mnuViewQuestionMarkOnRight", QStringLiteral("Show '&?' to Right of Symbol")), [this] {
        ToggleQuestionMarkOnRight();
        viewOptionChanged();
    });
    // The question mark's symbol and bold display are the view toggles' commands.
    QMenu* mark = submenu(view, "mnuViewQuestionMarkSymbol", QStringLiteral("Symbol on Chart for '?'"));
    checkable(mark, "mnuViewQuestionMarkSymbolQues", QStringLiteral("?"), false);
    checkable(mark, "mnuViewQuestionMarkSymbolAsterix", QStringLiteral("*"), false);
    checkable(mark, "mnuViewQuestionMarkSymbolOther", QStringLiteral("Other ..."), false);
    separator(view, "mnuViewDash4");

    percentages(submenu(view, "mnuViewFontSize", QStringLiteral("&Font Size")), FontSizeOption());
    item("mnuViewFontSize125")->setText(QStringLiteral("1&25 %"));
    item("mnuViewFontSize150")->setText(QStringLiteral("15&0 %"));
    checkable(view, "mnuViewDisplayBold", QStringLiteral("Display Graph in &Bold"), false);
    separator(view, "mnuViewDash6");

    QAction* hyperlink =
        checkable(view, "mnuViewShowHyperLinkButton", QStringLiteral("Show or Edit H&yperlink Button ..."));
    command(hyperlink, [this] { mnuViewShowHyperLinkButtonClick(); });
    separator(view, "mnuViewDash7");

    // This command flips the check box, not the action, so the box stays the single holder of the
    // state and viewMenuOpened reads the tick back from it. No viewOptionChanged is needed here.
    QAction* multiple = checkable(view, "mnuViewMultipleCharts", QStringLiteral("Show Multiple &Charts"));
    multiple->setShortcut(QKeySequence(Qt::Key_F9));
    // The check box's own handler switches the view and redraws.
    command(multiple, [this] { chkMultiShow_->setChecked(!chkMultiShow_->isChecked()); });
    checkable(view, "mnuViewSuperimoseCharts", QStringLiteral("S&uperimpose Charts"), false)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+F9")));

    holdBusyWhileMenuOpen(view);
    // aboutToShow is emitted before the menu appears, so the ticks are right when the user first
    // sees them.
    connect(view, &QMenu::aboutToShow, this, [this] { viewMenuOpened(); });
}

// Sets the ticks from the current options and the two check boxes, which also undoes a tick that a
// click flipped without changing its option, as when a dialog was cancelled. setChecked does not
// emit triggered, so no command runs from here. A name that finds no action is skipped.
void FrmGraph::viewMenuOpened() {
    for (const ViewMenuTick& tick : ViewMenuTicksOnOpen(chkMultiShow_->isChecked(), chkSuperimpose_->isChecked()))
        if (QAction* action = item(tick.item.c_str())) action->setChecked(tick.checked);
}

// The common end of the option commands. The new option must be stored before the call, because
// the redraw comes first.
void FrmGraph::viewOptionChanged() {
    dograph();
    SetBusyPartly();
    StampLastActivity();
}

// Starts the dialog from the present background colour. Cancelling it, or an answer without a
// valid colour, returns before anything is stored or redrawn.
void FrmGraph::mnuViewBackGroundOtherClick() {
    QColorDialog dialog(ToQColor(drawingState().lngBackgroundColour), this);
    dialog.setObjectName(QStringLiteral("cmdialog1"));
    int answer = QDialog::Rejected;
    {
        // The block ends the picture's busy state as soon as the dialog closes, so that it is over
        // before the colour is stored and the chart redrawn.
        PictureBusy busy(*this);
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted) return;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return;
    SetBackgroundColour(FromQColor(chosen.rgb()));
    viewOptionChanged();
}

// The input box starts from the present setting. The answer leads to one of three ends: a message,
// with nothing stored; no message and no value, which ends silently; or a value, which is stored
// and drawn.
void FrmGraph::askPercentage(const PercentageOption& option) {
    std::string answer;
    {
        // Busy only while the input box is open; the message box and the redraw below come after
        // it.
        PictureBusy busy(*this);
        answer = chartWindowDialogs().ShowInput(option.prompt, option.title, PercentageSetting(option));
    }
    const PercentageAnswer read = ReadPercentageAnswer(answer);
    if (!read.message.empty()) {
        ShowMessageBox(read.message, kBoxExclamation);
        return;
    }
    if (!read.store) return;
    SavePercentageSetting(option, *read.store);
    viewOptionChanged();
}

}  // namespace vg
