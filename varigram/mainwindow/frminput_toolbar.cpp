// The toolbar: built once at load, its buttons placed from left to right with their gaps, their
// hover rectangles taken for the info ribbon, and each press followed until its release, which
// runs the button's command only when it lies on the pressed button.
#include "varigram/mainwindow/frminput_toolbar.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "runtime/errors.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/picture_strip.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Builds the ribbon's picture buttons, places them and turns mouse events into commands. Each
// RibbonPicture only passes on its events, with positions in twips; FrmInputToolbar feeds them to
// press_, which decides when the face changes and whether a release counts as a click. A release
// therefore runs imgbutt_MouseUp and then imgbutt_Click, which calls runCommand. The layout is
// kept in twips in sizes_ and placement_ and becomes pixels only when widgets are moved or sized.
// The info table is shared with the info ribbon, which shows the tips.
constexpr Single kTwips = kScreenTwipsPerPixel;

// Qt reports positions in pixels, while the button sizes they are tested against are in twips.
double twipsOf(const QPointF& p, bool x) { return (x ? p.x() : p.y()) * kTwips; }

}  // namespace

RibbonPicture::RibbonPicture(int index, QWidget* parent) : QLabel(parent), index_(index) {
    // Without tracking, Qt sends moves only while a button is held, and the tips need moves with
    // none held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void RibbonPicture::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called, so the event stays accepted and Qt keeps sending the moves
    // and the release to this button even when the pointer has left it. Following a press depends
    // on that.
    Q_EMIT mouseDown(index_, event->button(), event->modifiers(), twipsOf(event->position(), true),
                     twipsOf(event->position(), false));
}

void RibbonPicture::mouseMoveEvent(QMouseEvent* event) {
    // A move carries the set of buttons held; the single button of the event is empty for moves.
    Q_EMIT mouseMove(index_, event->buttons(), event->modifiers(), twipsOf(event->position(), true),
                     twipsOf(event->position(), false));
}

void RibbonPicture::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseUp(index_, event->button(), event->modifiers(), twipsOf(event->position(), true),
                   twipsOf(event->position(), false));
}

// The table is filled in the constructor because FrmInputTools hands it to the info ribbon before
// build() runs.
FrmInputToolbar::FrmInputToolbar(FrmInput& window) : QObject(&window), w_(window), table_(MakeButtonInfoTable()) {}

// The arrows belong to the undo controls, so undoRedo_ has to exist before build().
QToolButton* FrmInputToolbar::listArrow(int index) const { return w_.undoRedo_->dropDownButton(index); }

void FrmInputToolbar::build() {
    QWidget* ribbon = w_.panribbon_;
    for (int i = 0; i < kToolbarButtons; ++i) {
        auto* b = new RibbonPicture(i, ribbon);
        b->setObjectName(QStringLiteral("imgbutt_%1").arg(i));
        b->resize(WindowPixels(sizes_.buttonWidth), WindowPixels(sizes_.buttonHeight));
        connect(b, &RibbonPicture::mouseDown, this,
                [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
                    imgbutt_MouseDown(index, button, x, y);
                });
        connect(b, &RibbonPicture::mouseMove, this,
                [this](int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
                    imgbutt_MouseMove(index, buttons, x, y);
                });
        connect(b, &RibbonPicture::mouseUp, this,
                [this](int index, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                    // The order matters: MouseUp records in press_ whether the release lay on the
                    // button, and Click then asks press_ for the result.
                    imgbutt_MouseUp(index, x, y);
                    imgbutt_Click(index);
                });
        imgbutt_[std::size_t(i)] = b;
    }
    for (int i : {int(info_id::kTrend), int(info_id::kLock), int(info_id::kAcceptData)})
        imgbutt_[std::size_t(i)]->hide();
    // The undo controls' drop-down buttons, as wide as the toolbar leaves room for.
    for (int k = 0; k < 2; ++k) {
        QToolButton* arrow = listArrow(k);
        arrow->setFixedWidth(WindowPixels(kListArrowWidth));
        arrow->setMouseTracking(true);
        // The arrows are not RibbonPictures and send no mouseMove signal, so their hover is caught
        // by the event filter.
        arrow->installEventFilter(this);
    }
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(ribbon);
        line->setObjectName(QStringLiteral("linribbon_%1").arg(k));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        line->setPalette(palette);
        linribbon_[std::size_t(k)] = line;
    }
    for (int i = 0; i < kToolbarButtons; ++i) loadFace(i, false);
    // The first layout shows the toolbar row; later ones come through
    // FrmInputTools::ribbonArranged.
    arrangeRibbon(585, true);
}

void FrmInputToolbar::arrangeRibbon(Single dataRowTop, bool viewToolbar) {
    sizes_.arrowWidth = {kListArrowWidth, kListArrowWidth};
    sizes_.editPanelLeft = kEditPanelLeft;
    sizes_.dataRowTop = dataRowTop;
    // PlaceToolbar reads sizes_, so the fields above are set first. The hover rectangles then
    // follow from the placement, shifted by the ribbon's own position, and have to be renewed with
    // each new layout.
    placement_ = PlaceToolbar(sizes_);
    const QWidget* ribbon = w_.panribbon_;
    SetToolbarHoverRects(table_, placement_, sizes_, Single(ribbon->x()) * kTwips, Single(ribbon->y()) * kTwips);
    for (int i = 0; i < kToolbarButtons; ++i) {
        RibbonPicture* b = imgbutt_[std::size_t(i)];
        b->move(WindowPixels(placement_.left[std::size_t(i)]), WindowPixels(placement_.top[std::size_t(i)]));
        const bool hidden = i == info_id::kTrend || i == info_id::kLock || i == info_id::kAcceptData;
        // Ids below kDataMissing form the toolbar row; the rest belong to the data-entry row,
        // which shows with or without the toolbar. The three hidden buttons are moved too, but
        // their visibility is left alone.
        const bool toolbarRow = i < info_id::kDataMissing;
        if (hidden) continue;
        // The buttons of the toolbar row follow the setting, Undo and Redo with the others: left
        // shown, they would lie under the split buttons that take the row without the toolbar.
        if (toolbarRow)
            b->setVisible(viewToolbar);
        else
            b->show();
    }
    // This comes after the loop because the drop-down arrows take their places from the Undo and
    // Redo buttons just moved.
    w_.undoRedo_->placeBeside(imgbutt_[info_id::kUndo], imgbutt_[info_id::kRedo]);
    // The grey lines between the two rows and along the ribbon's foot reach across any window.
    const int width = ribbon->screen() ? ribbon->screen()->geometry().width() : 4000;
    linribbon_[0]->setGeometry(WindowPixels(15), WindowPixels(510), width, 1);
    linribbon_[0]->setVisible(viewToolbar);
    // Without the toolbar the foot line rises by 510 twips, from 1065 to 555.
    linribbon_[1]->setGeometry(0, WindowPixels(viewToolbar ? 1065 : 555), width, 1);
}

void FrmInputToolbar::showChartFaces() { showLockFaces(workingChart().blnDataLocked); }

void FrmInputToolbar::showLockFaces(bool locked) {
    for (int id : {int(info_id::kCut), int(info_id::kPaste), int(info_id::kDataMissing), int(info_id::kQueryData)})
        loadFace(id, false, locked);
    // Only an unlocked chart decides whether Data Missing is enabled: a ParetoNumber of 0 enables
    // it, 1 or more disables it. With the lock on, the enabled state stays as it was.
    if (!locked) imgbutt_[info_id::kDataMissing]->setEnabled(workingChart().ParetoNumber <= 0);
}

void FrmInputToolbar::loadFace(int id, bool pressedFace) { loadFace(id, pressedFace, workingChart().blnDataLocked); }

void FrmInputToolbar::loadFace(int id, bool pressedFace, bool locked) {
    // The face depends on the button, the press, the lock and whether the chart is a Pareto chart,
    // so a change in any of these needs the face loaded again.
    const int cell = ToolbarFaceCell(id, pressedFace, locked, workingChart().ParetoNumber > 0);
    imgbutt_[std::size_t(id)]->setPixmap(MainPictureStrip().cell(cell));
}

bool FrmInputToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return QObject::eventFilter(watched, event);
    for (int k = 0; k < 2; ++k) {
        QToolButton* arrow = listArrow(k);
        if (watched != arrow) continue;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // No tip while a mouse button is held, as with the picture buttons.
        if (mouse->buttons() != Qt::NoButton) break;
        // The position is measured from the Undo or Redo button's own rectangle.
        const HoverRect& r = table_.rect[std::size_t(info_id::kUndo + k)];
        const QPoint at = arrow->mapTo(w_.centralWidget(), mouse->position().toPoint());
        // The loop's 0 and 1 are added to kUndo to name the button, so the ids of Undo and Redo
        // have to stay next to each other.
        w_.tools().ribbon.showButtonInfo(info_id::kUndo + k, at.x() - r.left, at.y() - r.top);
        break;
    }
    // The move is only observed; the arrow still gets it for its own handling.
    return QObject::eventFilter(watched, event);
}

void FrmInputToolbar::imgbutt_MouseDown(int index, Qt::MouseButton button, double x, double y) {
    SetBusyAll();
    FrmInputInfoRibbon& ribbon = w_.tools().ribbon;
    // A message that already stands in the status bar is not replaced by the button's text.
    if (w_.statusTag_.compare(QLatin1String("info"), Qt::CaseInsensitive) != 0) {
        // What Undo and Redo would act on changes as the user works, so their description is
        // renewed just before it is shown.
        if (index == info_id::kUndo || index == info_id::kRedo)
            UpdateButtonDescription(table_, index, ribbon.undoDiagnostics());
        w_.SetStatusPanelText(table_.info[std::size_t(index)]);
    }
    // Any tag that is not empty makes the release call ShowChartInfo, which brings the panels back
    // and clears the tag.
    w_.statusTag_ = QStringLiteral("keep");
    ribbon.switchOff();
    // On a locked chart such a button leaves press_ untouched. The busy state is set by now, and
    // MouseUp ends it before its own lock check.
    if (workingChart().blnDataLocked && LockedKeepsFace(index)) return;
    const FaceChange change =
        press_.press(button == Qt::LeftButton, OnButton(Single(x), Single(y), sizes_.buttonWidth, sizes_.buttonHeight));
    if (change != FaceChange::none) loadFace(index, change == FaceChange::pressed);
}

void FrmInputToolbar::imgbutt_MouseMove(int index, Qt::MouseButtons buttons, double x, double y) {
    if (buttons == Qt::NoButton)
        w_.tools().ribbon.showButtonInfo(index, WindowPixels(Single(x)), WindowPixels(Single(y)));
    if (workingChart().blnDataLocked && LockedKeepsFace(index)) return;
    // leftOnly means exactly the left button; left and right held together count as other.
    const HeldButtons held = buttons == Qt::NoButton     ? HeldButtons::none
                             : buttons == Qt::LeftButton ? HeldButtons::leftOnly
                                                         : HeldButtons::other;
    // Dragging off the button and back can change its face, so the picture is loaded only when
    // press_ reports a change.
    const FaceChange change =
        press_.move(held, OnButton(Single(x), Single(y), sizes_.buttonWidth, sizes_.buttonHeight));
    if (change != FaceChange::none) loadFace(index, change == FaceChange::pressed);
}

void FrmInputToolbar::imgbutt_MouseUp(int index, double x, double y) {
    // Busy ends before any early return, since MouseDown set it for locked buttons too.
    SetNotBusy();
    StampLastActivity();
    w_.tools().ribbon.switchOff();
    if (!w_.statusTag_.isEmpty()) w_.ShowChartInfo(true);
    if (workingChart().blnDataLocked && LockedKeepsFace(index)) return;
    loadFace(index, false);
    press_.release(OnButton(Single(x), Single(y), sizes_.buttonWidth, sizes_.buttonHeight));
}

void FrmInputToolbar::imgbutt_Click(int index) {
    FrmInputInfoRibbon& ribbon = w_.tools().ribbon;
    ribbon.switchOff();
    StampLastActivity();
    // This is a separate rule from LockedKeepsFace: one decides whether the face follows the
    // press, the other whether the command may run.
    if (workingChart().blnDataLocked && LockedRefusesClick(index)) return;
    loadFace(index, false);
    // A release that does not complete a press ends here, with the normal face already restored.
    if (!press_.click()) return;
    ribbon.noteClick(index);
    // A command that fails is its own to report; the toolbar goes on as if it had ended.
    ResumeNext steps;
    // MouseUp has ended the press's busy state, so the command gets its own. The step keeps a
    // failure from skipping SetNotBusy.
    SetBusyAll();
    steps.step([&] { runCommand(index); });
    SetNotBusy();
}

void FrmInputToolbar::runCommand(int id) {
    const WorkingChart& chart = workingChart();
    FrmInputOptions& options = w_.tools().options;
    DataEntryPanel* grid = w_.dataEntry_;
    // The cell is read once, before the command runs, and the store commands below write to that
    // cell.
    const GridSelection cell = grid->selection();
    const auto store = [&](const std::string& text) { StoreEditedValue(cell.row, cell.col, text, StoreMode::typed); };
    using C = ToolbarCommand;
    // The command depends on the chart's types as well as the id, so one button can run different
    // commands on different charts.
    const C command = ToolbarCommandFor(id, chart.CType, chart.GType);
    switch (command) {
        case C::fileNew:
        case C::fileOpen:
        case C::fileSave:
        // The four file commands share the File menu's handler and differ only in the code passed
        // to it.
        case C::fileClose: w_.files_->Click(FileMenuCodeFor(command)); break;
        case C::filePrint: w_.cmdPrintClick(); break;
        case C::cut: grid->cut(); break;
        case C::copy: grid->copy(); break;
        case C::paste: grid->paste(); break;
        case C::undo: w_.undoRedo_->mnuundoClick(); break;
        case C::redo: w_.undoRedo_->mnuredoClick(); break;
        case C::insert:
        case C::remove: break;
        case C::maximize: w_.cmdmax_->click(); break;
        case C::scatterPlot: options.mnuscatterplot_Click(); break;
        case C::scaling: options.mnuScaling_Click(); break;
        case C::rangeScaling: options.mnuScalingRange_Click(); break;
        case C::titles: options.mnutitles_Click(); break;
        case C::labels: options.mnuLabels_Click(); break;
        case C::coloursAndFonts: options.mnucolsfonts_Click(); break;
        case C::symbols: options.mnusymbols_Click(); break;
        case C::graphText: options.mnugraphtext_Click(); break;
        case C::referenceLines: options.mnuservicelines_Click(); break;
        // The marks "X" and "?" go through the same store call, in typed mode, as the edit box's
        // text does for acceptData.
        case C::dataMissing: store("X"); break;
        case C::queryData: store("?"); break;
        case C::acceptData: store(grid->editBox()->text().toStdString()); break;
    }
}

}  // namespace vg
