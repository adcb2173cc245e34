/*
 * Edits the texts on a chart straight in the working chart, with a picture of the chart beside the
 * list, text box and pointer choice. The texts are copied at the opening; OK passes that copy on,
 * and closing in another way puts it back. An edit usually takes the text out of the picture,
 * changes the chart's entry, then marks the text again, while a change of partition or chart part
 * repaints first and then refills the list. Drawing lets other events run, so the code relies on
 * the disabled frame, a busy test and a tag on the list box that holds the handlers off while
 * controls are set from code.
 */
#include "varigram/chartdialogs/graph_text_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "platform/graphics/painter_drawing.h"
#include "shared/widgets/placed_widget.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/graph_text_openers.h"
#include "varigram/chartdialogs/graph_text_picture.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/chartdialogs/logic/partition_form.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_text_list.h"

namespace vg {

namespace {

constexpr int kSmallestFont = 5;
constexpr int kLargestFont = 16;

void savePlacement(QWidget& window) {
    ResumeNext steps;  // a placement that cannot be written now is written at the next change
    steps.step([&] { SaveWindowPlacement(PlacedWidget(window, "frmtext")); });
}

// Runs a handler of the window: a failure is shown, and the dialog goes on.
template <class Handler>
void guarded(Handler&& handler) {
    // Qt does not support exceptions that pass through its event loop, so slots and timer calls
    // that can fail are wrapped in this. Only what derives from std::exception is caught.
    try {
        handler();
    } catch (const std::exception& e) {
        ShowMessageBox(std::string("The graph text could not be shown or changed:\r\n") + e.what(), kBoxExclamation);
    }
}

// Other handlers can run inside this call, so a selection needed afterwards is read before it, as
// eraseSelectedText does.
void letEventsRun() { QCoreApplication::processEvents(); }

}  // namespace

// Only sets up the controls and their starting state. The picture and the list of texts wait for
// activate(), which runs after the dialog is shown.
frmtext::frmtext(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmtext"));
    setWindowTitle(QStringLiteral("Graph Text"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    buildControls();
    fontChooser = [](QWidget* owner, const ElementFont& start, int smallest, int largest) {
        return ChooseFont(owner, start, smallest, largest);
    };

    // 1: where the window was; maximised the first time.
    PlacedWidget placed(*this, "frmtext");
    ResumeNext().step([&] { RestoreWindowPlacement(placed, kWindowMaximised); });
    // 2 to 4: a screen drawing; the editing controls off while the data are locked; the redraw
    // flag, which means within this dialog that OK was pressed.
    drawingState().blnPrinting = 0;
    WorkingChart& c = workingChart();
    // A widget disabled by its own call stays disabled when its parent is enabled again, so these
    // survive the frame being switched off and on around each drawing. The list of texts and the
    // partition options stay usable for looking through the chart.
    if (c.blnDataLocked)
        for (QWidget* w : std::initializer_list<QWidget*>{picGraph_, txtInput_, cmdnew_, cmddel_, cmbLine_})
            w->setEnabled(false);
    coreState().blnNeedsRedraw = kFalse;
    // 6: the texts as they are now, for Cancel and for the undo step.
    saved_ = GraphTextsOf(c);
    // 8 to 15.
    c.GVMax = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    frame_->setTitle(qs(ChartPartName(c, c.GType)));
    // The data of each item is what cmbLineClick and showPointerChoice work with. Item 0 has to be
    // the one without a line, because code that drops a pointer selects index 0.
    for (const LineEntry& e : LineEntriesOf(c)) cmbLine_->addItem(qs(e.caption), e.data);
    layOutPartitionOptions(true, true);
    cmdchangechart_->setVisible(ChartHasRangePart(c));
    // GType is 0 or 1, so 1 - GType is the other part: the frame's title names the part shown, the
    // button the part it would switch to.
    if (ChartHasRangePart(c))
        cmdchangechart_->setText(qs(GetChartPartNameForCurrent(c, kTrue, Integer(1 - c.GType), false)));
    SetFormIcon(this);
}

// The frame holds all the controls, OK and Cancel among them, so disabling it alone locks the
// whole dialog while the picture is drawn.
void frmtext::buildControls() {
    auto* top = new QVBoxLayout(this);
    frame_ = named(new QGroupBox, "frame");
    top->addWidget(frame_);
    auto* inside = new QVBoxLayout(frame_);
    picGraph_ = new GraphTextPicture;
    inside->addWidget(picGraph_, 1);
    lblwait_ = named(new QLabel(QStringLiteral("Please Wait ..."), picGraph_), "lblwait");
    lblwait_->hide();

    auto* grid = new QGridLayout;
    inside->addLayout(grid);
    cmbselect_ = named(new QComboBox, "cmbselect");
    cmbselect_->setMinimumWidth(220);
    cmdnew_ = named(new QPushButton(QStringLiteral("&New Text")), "cmdnew");
    cmddel_ = named(new QPushButton(QStringLiteral("&Delete Text")), "cmddel");
    txtInput_ = named(new QPlainTextEdit, "txtInput");
    txtInput_->setFixedHeight(70);
    // Tab leaves the box instead of typing a tab, so its key release goes to another widget;
    // eventFilter ends the held key on FocusOut for this.
    txtInput_->setTabChangesFocus(true);
    lblLineTo_ = named(new QLabel(QStringLiteral("Line drawn to:")), "lblLineTo");
    cmbLine_ = named(new QComboBox, "cmbLine");
    cmdFontIndividual_ = named(new QPushButton(QStringLiteral("&Font ...")), "cmdFontIndividual");
    cmdDefaultFont_ = named(new QPushButton(QStringLiteral("Default Font ...")), "cmdDefaultFont");
    cmdchangechart_ = named(new QPushButton, "cmdchangechart");
    cmdpart_ = named(new QPushButton(QStringLiteral("Par&titions...")), "cmdpart");
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    cmdCan_ = cmdCan;
    // Push buttons in a QDialog are auto-default, and the one with the focus would otherwise take
    // Enter away from OK.
    for (QPushButton* b :
         {cmdnew_, cmddel_, cmdFontIndividual_, cmdDefaultFont_, cmdchangechart_, cmdpart_, cmdOK, cmdCan})
        b->setAutoDefault(false);
    // Enter presses OK but in the text itself, where it starts a new line.
    cmdOK->setDefault(true);

    lblpartno_ = named(new QLabel(QStringLiteral("Partition number:")), "lblpartno");
    auto* partitions = new QGridLayout;
    partitions->addWidget(lblpartno_, 0, 0, 2, 1);
    // The labels count from 1 and the code from 0: the option under "3" is index 2, and that index
    // is what partitionShown() returns.
    for (int i = 0; i < 6; ++i) {
        lblpart_[std::size_t(i)] = named(new QLabel(QString::number(i + 1)), "lblpart", i);
        optpart_[std::size_t(i)] = named(new QRadioButton, "optpart", i);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, but
        // layOutPartitionOptions must be able to leave none checked. optpartClick keeps the choice
        // single instead.
        optpart_[std::size_t(i)]->setAutoExclusive(false);
        partitions->addWidget(lblpart_[std::size_t(i)], 0, i + 1, Qt::AlignHCenter);
        partitions->addWidget(optpart_[std::size_t(i)], 1, i + 1, Qt::AlignHCenter);
        // A QLabel has no clicked signal, so presses on the numbers are caught in eventFilter.
        lblpart_[std::size_t(i)]->installEventFilter(this);
        connect(optpart_[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { guarded([&] { optpartClick(i); }); });
    }

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(lblLineTo_);
    lineRow->addWidget(cmbLine_, 1);
    grid->addWidget(cmbselect_, 0, 0);
    grid->addWidget(cmdnew_, 0, 1);
    grid->addWidget(cmddel_, 0, 2);
    grid->addLayout(partitions, 0, 3);
    grid->addWidget(cmdOK, 0, 4);
    grid->addWidget(txtInput_, 1, 0, 2, 3);
    grid->addWidget(cmdpart_, 1, 3, Qt::AlignHCenter);
    grid->addWidget(cmdCan, 1, 4);
    grid->addWidget(cmdchangechart_, 2, 4);
    grid->addLayout(lineRow, 3, 0);
    grid->addWidget(cmdFontIndividual_, 3, 1);
    grid->addWidget(cmdDefaultFont_, 3, 2);
    grid->setColumnStretch(3, 1);

    // This signal also comes when code changes the list, which is why such code holds kTagChanging
    // on the list box.
    connect(cmbselect_, &QComboBox::currentIndexChanged, this, [this] { guarded([&] { cmbselectClick(); }); });
    connect(txtInput_, &QPlainTextEdit::textChanged, this, [this] { guarded([&] { txtInputChange(); }); });
    txtInput_->installEventFilter(this);
    // Unlike currentIndexChanged, activated comes only from the user, so setting the pointer
    // choice from code runs nothing. It also comes when the same entry is picked again.
    connect(cmbLine_, &QComboBox::activated, this, [this](int index) { guarded([&] { cmbLineClick(index); }); });
    connect(cmdnew_, &QPushButton::clicked, this, [this] { guarded([&] { cmdnewClick(); }); });
    connect(cmddel_, &QPushButton::clicked, this, [this] { guarded([&] { cmddelClick(); }); });
    connect(cmdFontIndividual_, &QPushButton::clicked, this, [this] { guarded([&] { cmdFontIndividualClick(); }); });
    connect(cmdDefaultFont_, &QPushButton::clicked, this, [this] { guarded([&] { cmdDefaultFontClick(); }); });
    connect(cmdchangechart_, &QPushButton::clicked, this, [this] { guarded([&] { cmdchangechartClick(); }); });
    connect(cmdpart_, &QPushButton::clicked, this, [this] { guarded([&] { cmdpartClick(); }); });
    connect(cmdOK, &QPushButton::clicked, this, &frmtext::cmdOKClick);
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(picGraph_, &GraphTextPicture::pressedOn, this,
            [this](double x, double y) { guarded([&] { previewPressed(x, y); }); });
    connect(picGraph_, &GraphTextPicture::dropped, this,
            [this](const DropPlacement& placement) { guarded([&] { previewDropped(placement); }); });
    // A failure here counts as no text under the point and shows no message.
    picGraph_->hitsText = [this](double x, double y) {
        try {
            return picGraph_->preview().HitTest(listedTexts(), x, y).has_value();
        } catch (const std::exception&) {
            return false;
        }
    };
}

// The partition options: those of the chart's partitions available, the others off; the first
// chosen when there are several, at the opening and when their number changed.
void frmtext::layOutPartitionOptions(bool numberChanged, bool atLoad) {
    // With 3 partitions, indexes 0 to 2 are available. With one or none, no option is available or
    // checked, and partitionShown() falls back to 0.
    const Integer partitions = workingChart().NumPartitions;
    for (int i = 0; i < 6; ++i) {
        const bool available = partitions > 1 && i < partitions;
        QRadioButton* option = optpart_[std::size_t(i)];
        option->setEnabled(available);
        if (!available) option->setChecked(false);
        SetLabelEnabledColour(lblpart_[std::size_t(i)], available);
    }
    // If the number is unchanged, the user's choice stays. If it goes from 4 to 2 while index 3
    // was chosen, the loop above has cleared that option and index 0 takes over. setChecked emits
    // no clicked signal, so no drawing starts here.
    if (partitions > 1 && (atLoad || numberChanged)) {
        for (int i = 0; i < 6; ++i) optpart_[std::size_t(i)]->setChecked(i == 0);
    }
}

// The first picture is drawn once the dialog's own event loop runs: drawing lets other events
// run, and a Cancel pressed among them while exec() was still showing the dialog would close it
// before its loop began, so that exec() never returned. The controls stay off until then.
void frmtext::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can get more than one show event, for instance after being hidden; the flags let
    // the activation be queued once.
    if (blnFormActivated_ || activationQueued_) return;
    activationQueued_ = true;
    const bool wasEnabled = frame_->isEnabled();
    frame_->setEnabled(false);
    QTimer::singleShot(0, this, [this, wasEnabled] {
        frame_->setEnabled(wasEnabled);
        guarded([&] { activate(); });
    });
}

// The picture comes first because the refill marks a text on it. The flag is set last, so resize
// events handled during this first drawing queue no second one.
void frmtext::activate() {
    RepaintPreview();
    RefillGraphTextList();
    blnFormActivated_ = true;
}

void frmtext::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Sizes set before the window is visible, such as by the restored placement, are not written
    // back.
    if (isVisible()) savePlacement(*this);
    // The label is in no layout, so it is centred by hand at each new size.
    lblwait_->move((picGraph_->width() - lblwait_->width()) / 2, (picGraph_->height() - lblwait_->height()) / 2);
    if (blnFormActivated_) scheduleRepaint();
}

// A window resized step by step is drawn again once, after the last step, outside the event.
void frmtext::scheduleRepaint() {
    if (repaintScheduled_) return;
    repaintScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the drawing, so a resize that arrives during it can queue another
        // repaint.
        repaintScheduled_ = false;
        guarded([&] {
            RepaintPreview();
            // A resize leaves the list as it is, so only the selected text is marked anew and
            // nothing is refilled.
            if (const Integer n = selectedText(); n > 0) markText(n);
        });
    });
}

Integer frmtext::partitionShown() const {
    for (int i = 0; i < 6; ++i)
        if (optpart_[std::size_t(i)]->isChecked()) return Integer(i);
    return 0;
}

// Gives the number of the text in the chart, not its row: row 0 may hold text 4 when earlier texts
// belong elsewhere. 0 means that nothing is selected, so callers test for n > 0.
Integer frmtext::selectedText() const {
    return cmbselect_->currentIndex() < 0 ? Integer{0} : Integer(cmbselect_->currentData().toInt());
}

// The number is read before events run, so the caller changes the same text that was erased, even
// if a handler moves the selection meanwhile.
Integer frmtext::eraseSelectedText() {
    const Integer n = selectedText();
    picGraph_->preview().Erase(n);
    letEventsRun();
    return n;
}

// The order must be that of the list's rows, because previewPressed uses the position that HitTest
// returns as a row index.
std::vector<Integer> frmtext::listedTexts() const {
    std::vector<Integer> texts;
    for (int i = 0; i < cmbselect_->count(); ++i) texts.push_back(Integer(cmbselect_->itemData(i).toInt()));
    return texts;
}

// While this is true, no repaint starts, partition labels do not react and done() refuses to close
// the dialog.
bool frmtext::previewBusy() const { return partitionsOpen_ || picGraph_->preview().painting(); }

// Does nothing while the preview is busy. The frame is disabled before events are let run, so that
// clicks handled during the drawing cannot start an edit or press a button.
void frmtext::RepaintPreview() {
    if (previewBusy()) return;
    const bool wasEnabled = frame_->isEnabled();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frame_->setEnabled(false);
    letEventsRun();
    try {
        picGraph_->preview().Repaint(partitionShown());
    } catch (...) {
        // Override cursors are stacked, so each one set needs one restore. The failure path undoes
        // both changes before passing the exception on, or the dialog would stay locked under a
        // wait cursor.
        frame_->setEnabled(wasEnabled);
        QApplication::restoreOverrideCursor();
        throw;
    }
    frame_->setEnabled(wasEnabled);
    QApplication::restoreOverrideCursor();
    letEventsRun();
}

void frmtext::RefillGraphTextList() {
    {
        // Clearing, adding and selecting each can change the current index; under the tag,
        // cmbselectClick does not run for those steps.
        const TagScope changing({cmbselect_}, kTagChanging);
        cmbselect_->clear();
        GraphTextPreview& preview = picGraph_->preview();
        // The partition is taken first, since the first and last points read below decide which
        // texts are listed.
        preview.TakePartition(partitionShown());
        const WorkingChart& c = workingChart();
        for (const GraphTextEntry& e : GraphTextsShown(c, preview.firstPoint(), preview.lastPoint(), c.GType))
            cmbselect_->addItem(qs(e.caption), e.text);
        // With an empty list this is index -1, selectedText() gives 0 and the branch that clears
        // the box and the pointer choice runs.
        cmbselect_->setCurrentIndex(cmbselect_->count() - 1);  // the last text listed
        const Integer n = selectedText();
        if (n > 0) {
            showTextInBox(n);
            if (!previewBusy()) markText(n);
        } else {
            txtInput_->clear();
            cmbLine_->setCurrentIndex(0);
            preview.Unmark(-1);
            picGraph_->update();
        }
    }
}

// Selecting an entry that is already selected runs the selection all the same.
void frmtext::selectEntry(int index) {
    if (cmbselect_->currentIndex() == index)
        cmbselectClick();
    else
        cmbselect_->setCurrentIndex(index);
}

void frmtext::cmbselectClick() {
    if (HasTag(cmbselect_, kTagChanging)) return;
    // Filling the text box emits textChanged; under the tag txtInputChange returns at once, so
    // showing a text is not taken for typing.
    const TagScope changing({cmbselect_}, kTagChanging);
    GraphTextPreview& preview = picGraph_->preview();
    if (preview.marks().text > 0) preview.Unmark(preview.marks().text);
    const Integer n = selectedText();
    if (n <= 0) return;
    showTextInBox(n);
    markText(n);
}

// The text in the box in its own font and colour, and its pointer in the pointer choice.
void frmtext::showTextInBox(Integer n) {
    // The caller must hold kTagChanging, otherwise setting the box's text would run the change
    // handling.
    const WorkingChart& c = workingChart();
    txtInput_->setPlainText(qs(GraphTextForEditing(c.GraphText[n])));
    showPointerChoice(n);
    const ElementFont font = GraphTextItemFont(c, n);
    txtInput_->setFont(ToQFont({font.name, font.size, font.bold, font.italic, font.underline, font.strikethrough}));
    QPalette palette = txtInput_->palette();
    palette.setColor(QPalette::Text, ToQColor(font.colour));
    txtInput_->setPalette(palette);
}

void frmtext::showPointerChoice(Integer n) {
    // findData gives -1 for an entry that is not in the choice; the first one is shown then.
    const int entry = cmbLine_->findData(LineEntryFor(workingChart(), n));
    cmbLine_->setCurrentIndex(entry < 0 ? 0 : entry);
}

// Marks text n; a pointer that the marking dropped shows as "(no line)".
void frmtext::markText(Integer n) {
    // Set from code, the pointer choice runs none of its handling.
    if (picGraph_->preview().Mark(n)) cmbLine_->setCurrentIndex(0);
    picGraph_->update();
}

// A key held in the text box holds the change handling off; its release runs it once.
bool frmtext::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress) {
            keyHeld_ = true;
            // The tag makes txtInputChange ignore the textChanged signals of a held key. Repeats
            // send releases marked as auto-repeat, which are skipped, so a key that types 20
            // letters costs one update. A change made without a key, such as a paste by mouse, is
            // handled at once.
            SetTag(cmbselect_, kTagChanging);
        } else if (keyHeld_ && ((type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) ||
                                type == QEvent::FocusOut)) {
            // A key that moved the focus away is released elsewhere: leaving the box ends it too.
            keyHeld_ = false;
            // The tag has to go before txtInputChange is called, which would otherwise return
            // without storing what was typed.
            SetTag(cmbselect_, "");
            letEventsRun();
            guarded([&] { txtInputChange(); });
        }
        return QDialog::eventFilter(watched, event);
    }
    for (int i = 0; i < 6; ++i) {
        if (watched != lblpart_[std::size_t(i)] || event->type() != QEvent::MouseButtonPress) continue;
        QRadioButton* option = optpart_[std::size_t(i)];
        if (!previewBusy() && option->isEnabled()) {
            option->setChecked(true);
            guarded([&] { optpartClick(i); });
        }
        // The press counts as handled even when the option is off or the preview is busy.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Stores the box's text in the selected entry and shows it in the picture. Typing into an empty
// list first makes a new text. The font button ends here too, to draw the text in its new font.
void frmtext::txtInputChange() {
    if (HasTag(cmbselect_, kTagChanging)) return;
    SetTag(cmbselect_, kTagChanging);
    // Kept now because cmdnewClick below selects the new text, which loads that text into the box
    // over what the user typed.
    const QString typed = txtInput_->toPlainText();
    const int caret = txtInput_->textCursor().position();
    if (cmbselect_->count() == 0) {
        // The tag must be off here: cmdnewClick selects the new entry through cmbselectClick,
        // which returns at once while the tag is on.
        SetTag(cmbselect_, "");
        cmdnewClick();
        if (cmbselect_->count() == 0) {
            // No text could be made (the chart holds 50): what was typed is kept nowhere.
            const TagScope clearing({cmbselect_}, kTagChanging);
            txtInput_->clear();
            return;
        }
        SetTag(cmbselect_, kTagChanging);
        txtInput_->setPlainText(typed);
        QTextCursor cursor = txtInput_->textCursor();
        // setPlainText puts the caret at the start. After a first typed "A" the saved caret is 1,
        // so the next letter follows the A; the limit keeps the position within the text.
        cursor.setPosition(std::min<int>(caret, int(typed.size())));
        txtInput_->setTextCursor(cursor);
    }
    const TagScope changing({cmbselect_}, kTagChanging);
    // The text leaves the picture before the chart's entry changes, the same order as for a new
    // font.
    const Integer n = eraseSelectedText();
    WorkingChart& c = workingChart();
    c.GraphText[n] = GraphTextForStoring(ss(typed));
    cmbselect_->setItemText(cmbselect_->currentIndex(), qs(GraphTextFirstLine(c.GraphText[n])));
    markText(n);
    letEventsRun();
}

void frmtext::cmdnewClick() {
    GraphTextPreview& preview = picGraph_->preview();
    const std::optional<Integer> n =
        NewGraphText(workingChart(), preview.firstPoint(), preview.lastPoint(), preview.mapping());
    // Leaves the list untouched when no text could be made; txtInputChange notices this by the
    // count still being 0.
    if (!n) return;
    {
        // Qt makes the first item added to an empty combo box current by itself. The tag keeps
        // that from running the selection early, and selectEntry then runs it even though the
        // index is already 0.
        const TagScope changing({cmbselect_}, kTagChanging);
        cmbselect_->addItem(QString(), *n);
    }
    selectEntry(cmbselect_->count() - 1);
    txtInput_->setFocus();
}

void frmtext::cmddelClick() {
    if (!ConfirmGraphTextDeletion()) return;
    if (cmbselect_->count() == 0) {
        windows().messages.Beep();
        return;
    }
    {
        // Removing the item moves the current index, so the number is read first and the tag keeps
        // cmbselectClick away until the chart's entry is gone too.
        const TagScope changing({cmbselect_}, kTagChanging);
        const Integer n = selectedText();
        picGraph_->preview().Erase(n);
        cmbselect_->removeItem(cmbselect_->currentIndex());
        RemoveGraphText(workingChart(), n);
    }
    // The list is built anew from the chart, so rows and text numbers match it again, and the last
    // text listed becomes the selected one.
    RefillGraphTextList();
}

void frmtext::cmbLineClick(int index) {
    if (HasTag(cmbselect_, kTagChanging)) return;
    if (cmbselect_->count() == 0) {
        windows().messages.Beep();
        return;
    }
    const TagScope changing({cmbselect_}, kTagChanging);
    const Integer n = eraseSelectedText();
    GraphTextPreview& preview = picGraph_->preview();
    WorkingChart& c = workingChart();
    const Integer entry = index < 0 ? kNoLineEntry : Integer(cmbLine_->itemData(index).toInt());
    if (entry == kNoLineEntry) {
        // -1 in ToLineX stands for a text without a line.
        c.ToLineX[n] = -1;
        markText(n);
    } else if (entry == kChosenPlaceEntry) {
        // The pointer starts at a default end, from where it can be dragged. If PlacePointer
        // reports that it was dropped, the choice goes back to the entry without a line.
        const PixelPoint end = preview.DefaultPointerEnd(n);
        if (preview.PlacePointer(n, partitionShown(), end.x, end.y, true)) cmbLine_->setCurrentIndex(0);
    } else {
        // The entry is stored as a negative code: entry 0 becomes -2 and entry 3 becomes -5, so
        // none of them meets the -1 for no line.
        c.ToLineX[n] = Single(-2 - entry);
        preview.PlacePointer(n, partitionShown(), 0, 0, false);
    }
    picGraph_->update();
}

void frmtext::cmdFontIndividualClick() {
    const Integer n = selectedText();
    if (n <= 0) {
        ShowMessageBox("Please create a new graph text entry first, and then set the font", kBoxExclamation);
        return;
    }
    WorkingChart& c = workingChart();
    const std::optional<ElementFont> chosen = fontChooser(this, GraphTextItemFont(c, n), kSmallestFont, kLargestFont);
    if (!chosen) return;
    // The text is taken out in the font it was drawn in, before it takes the new one.
    picGraph_->preview().Erase(n);
    SetGraphTextItemFont(c, n, *chosen);
    {
        // The tag covers only the refilling of the box. It has to be off again for txtInputChange
        // below, which then stores the text and marks it in the new font.
        const TagScope changing({cmbselect_}, kTagChanging);
        showTextInBox(n);
    }
    letEventsRun();
    txtInputChange();
}

void frmtext::cmdDefaultFontClick() {
    const std::optional<ElementFont> chosen =
        fontChooser(this, GeneralGraphTextFont(workingChart()), kSmallestFont, kLargestFont);
    if (chosen) SetDefaultGraphTextFont(*chosen);
}

void frmtext::cmdchangechartClick() {
    WorkingChart& c = workingChart();
    // Flips between 0 and 1. The list shows only texts of the current part, so it is refilled
    // after the repaint.
    c.GType = Integer(1 - c.GType);
    frame_->setTitle(qs(ChartPartName(c, c.GType)));
    cmdchangechart_->setText(qs(GetChartPartNameForCurrent(c, kTrue, Integer(1 - c.GType), false)));
    RepaintPreview();
    RefillGraphTextList();
}

void frmtext::cmdpartClick() {
    const Integer before = workingChart().NumPartitions;
    {
        partitionsOpen_ = true;
        // The destructor clears partitionsOpen_ even if the dialog throws; left set, it would
        // block repaints and closing. The block ends before RepaintPreview, which does nothing
        // while the flag is set.
        struct Reopen {
            bool& open;
            ~Reopen() { open = false; }
        } reopen{partitionsOpen_};
        // Cleared beforehand, so a set flag afterwards comes from the partitions dialog.
        coreState().blnNeedsRedraw = kFalse;
        ShowPartitionsDialog(this);
        if (coreState().blnNeedsRedraw != kFalse) {
            // Within this dialog the flag goes on meaning that its own OK was not pressed.
            coreState().blnNeedsRedraw = kFalse;
            layOutPartitionOptions(workingChart().NumPartitions != before, false);
        }
    }
    RepaintPreview();
    RefillGraphTextList();
}

void frmtext::optpartClick(int index) {
    for (int i = 0; i < 6; ++i)
        if (i != index) optpart_[std::size_t(i)]->setChecked(false);
    // Without auto-exclusion, a click on the option already chosen switches it off; this switches
    // it on again.
    optpart_[std::size_t(index)]->setChecked(true);
    if (picGraph_->preview().painting()) return;
    RepaintPreview();
    RefillGraphTextList();
}

void frmtext::previewPressed(double x, double y) {
    GraphTextPreview& preview = picGraph_->preview();
    const std::optional<std::size_t> hit = preview.HitTest(listedTexts(), x, y);
    if (hit) {
        {
            const TagScope changing({cmbselect_}, kTagChanging);
            // The row is set under the tag and the handler called once below, so a press on the
            // text already selected works as well.
            cmbselect_->setCurrentIndex(int(*hit));
        }
        cmbselectClick();
        return;
    }
    // A press beside the texts takes the marks away but leaves the selection in the list.
    preview.Unmark(preview.marks().text > 0 ? preview.marks().text : Integer{-1});
    picGraph_->update();
}

void frmtext::previewDropped(const DropPlacement& placement) {
    const Integer n = selectedText();
    if (n <= 0) return;
    GraphTextPreview& preview = picGraph_->preview();
    bool dropped = false;
    if (placement.what == DraggedMark::frame)
        dropped = preview.PlaceBox(n, partitionShown(), placement.x, placement.y);
    else
        dropped = preview.PlacePointer(n, partitionShown(), placement.x, placement.y, true);
    // Moving the box can cost a text its pointer just as moving the pointer's end can, so both
    // results lead to the entry without a line.
    if (dropped) cmbLine_->setCurrentIndex(0);
    picGraph_->update();
}

void frmtext::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape directly. Going through the Cancel button means that Escape
    // does nothing while the frame is disabled for drawing, because click() ignores a disabled
    // button.
    if (event->key() == Qt::Key_Escape) {
        // Escape during a drag belongs to the drag, not to the dialog's Cancel.
        if (!picGraph_->escapePressed()) cmdCan_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmtext::cmdOKClick() {
    FinishOk(this, [this] {
        const DialogOk outcome = GraphTextOk(saved_);
        // Set inside the callback, before FinishOk gets the outcome, because done() reads it to
        // decide whether the old texts are put back.
        committed_ = outcome == DialogOk::confirmed;
        return outcome;
    });
}

// OK, Cancel and the window's close button end here, since accept() and reject() both call done().
// The texts are put back before QDialog::done, so whoever opened the dialog finds the chart
// already restored.
void frmtext::done(int result) {
    // Nothing closes the window while its preview is drawn or the partitions dialog is open.
    if (previewBusy()) return;
    savePlacement(*this);
    // Closed in any other way than by OK: the texts are put back as they were at the opening.
    if (!committed_) PutGraphTexts(workingChart(), saved_);
    QDialog::done(result);
}

}  // namespace vg
