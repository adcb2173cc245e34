// The window's life (loading, the first showing, resizing, keys, closing), the handlers that hand
// the user's clicks and edits to the wizard, and the window's side of what the wizard asks.
#include "tapline/wizard/frm_tapline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "controls/lacquer/logic/skin_colours.h"
#include "promptkit/procs.h"
#include "runtime/errors.h"
#include "shared/widgets/placed_widget.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/wizard/frm_labels_too_long.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// Joins the Qt controls of the wizard window to the wizard object that holds the steps. User
// signals pass through handle(), which lets the wizard act on its form and then redraws the window
// with showForm(). FormLoad() must run before the first showing, because showEvent() starts the
// wizard and resizeEvent() does nothing until loading is over. The wizard calls back through
// message(), setBusy(), showLabelsPattern() and unload(), and closing ends in done().
// RunDataWizard() runs this whole life for one link, with or without showing the window.
constexpr const char* kWindowName = "frmTapline";
// In twips, like the other design measures, so it passes through px() before Qt sees it. At 15
// twips to the pixel it comes to 641 pixels.
constexpr int kSmallestWidth = 9615;

int px(int twips) { return twipsToPixels(twips); }

// A Basic colour keeps red in its lowest byte, the reverse of the usual RRGGBB order. 0xC08040
// therefore gives red 0x40 (64), green 0x80 (128) and blue 0xC0 (192).
QColor fromBasicColour(Long colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

ScreenTwips screenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the size stays at its default values, so RestoreWindowPosition() is
    // still given something to work with.
    if (!screen) return {};
    const QSize size = screen->availableGeometry().size();
    return {PixelsToTwips(size.width()), PixelsToTwips(size.height())};
}

}  // namespace

frmTapline::frmTapline(clsData& link, QWidget* parent) : QDialog(parent), wizard_(link, *this) {
    setObjectName(QString::fromLatin1(kWindowName));
    // The controls must exist before the filters go on below: findChildren() sees only the
    // children present at that moment, and a control added later would not have its keys watched.
    build();
    // The window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

frmTapline::~frmTapline() {
    // The controls go after the wizard: nothing they do on the way may reach it.
    hide();
    // Without a model the grid has no cells to ask for while the window is being taken apart.
    fgrdData_->setModel(nullptr);
    removeEventFilter(this);
    // Searching for QObject rather than QWidget also reaches the timers. Disconnecting with this
    // window as the receiver drops the lambdas too, since they were connected with it as their
    // context.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

void frmTapline::handle(const std::function<void()>& handler) {
    // Some Qt signals also fire when the program itself fills a control. settingControls_ drops
    // those, so that drawing the form is not mistaken for an edit and does not start another round
    // of drawing.
    if (settingControls_ || wizard_.unloaded()) return;
    handler();
    // The handler may have ended the wizard, as Cancel or Finish can, so the state is asked again
    // before anything is drawn.
    if (!wizard_.unloaded()) showForm();
}

void frmTapline::connectHandlers() {
    const auto button = [this](QPushButton* b, void (TaplineWizard::*handler)()) {
        // The member pointer is captured by value, because the connection outlives this call and
        // the local helper with it.
        connect(b, &QPushButton::clicked, this, [this, handler] { handle([this, handler] { (wizard_.*handler)(); }); });
    };
    button(cmdNext_, &TaplineWizard::Next);
    button(cmdBack_, &TaplineWizard::Back);
    button(cmdCancel_, &TaplineWizard::Cancel);
    SetEscapeButton(this, cmdCancel_);
    button(cmdFinish_, &TaplineWizard::Finish);
    button(cmdPattern_, &TaplineWizard::Pattern);
    button(cmdView_, &TaplineWizard::View);
    button(cmdSQLRestore_, &TaplineWizard::SqlRestoreClicked);
    button(cmdSQLView_, &TaplineWizard::SqlViewClicked);
    button(cmdFilterPreview_, &TaplineWizard::FilterPreviewClicked);
    button(cmdUpdatingIgnoreStart_Info_, &TaplineWizard::IgnoreStartInformationClicked);
    const auto box = [this](QCheckBox* b, bool WizardForm::*field, void (TaplineWizard::*handler)()) {
        // clicked comes from the user's action and not from setChecked(), so drawing the form does
        // not set it off. The value goes into the form before the handler runs, because the
        // handler takes no argument and can only look there. A null handler means that storing the
        // value is enough.
        connect(b, &QCheckBox::clicked, this, [this, b, field, handler] {
            handle([this, b, field, handler] {
                wizard_.form.*field = b->isChecked();
                if (handler) (wizard_.*handler)();
            });
        });
    };
    box(chkRowsAreFields_, &WizardForm::rowsAreFields, &TaplineWizard::RowsAreFieldsClicked);
    box(chkLabelsOrder_, &WizardForm::labelsOrder, nullptr);
    box(chkHideColours_, &WizardForm::hideColours, &TaplineWizard::HideColoursClicked);
    box(chkStopFlashing_, &WizardForm::stopFlashing, nullptr);
    box(chkUpdate_IgnoreStartIndex_, &WizardForm::ignoreStartIndex, nullptr);
    box(chkUserSQL_, &WizardForm::userSql, &TaplineWizard::UserSqlClicked);
    box(chkZeroIsX_, &WizardForm::zeroIsX, nullptr);
    box(chkBlankIsZero_, &WizardForm::blankIsZero, nullptr);
    box(chkPercentage_, &WizardForm::percentage, nullptr);
    box(chkUpdate_, &WizardForm::updateOnOpen, nullptr);
    box(chkImport_, &WizardForm::onlyImport, nullptr);
    box(chkFiler_ExactMatch_, &WizardForm::exactMatch, nullptr);
    box(chkFilter_IgnoreCase_, &WizardForm::ignoreCase, &TaplineWizard::FilterIgnoreCaseClicked);
    box(chkPreserveTitles_, &WizardForm::preserveTitles, nullptr);
    connect(chkPareto_, &QCheckBox::clicked, this, [this] {
        handle([this] {
            wizard_.form.chartType.pareto = chkPareto_->isChecked();
            wizard_.ParetoClicked();
        });
    });
    for (int i = 0; i < 4; ++i)
        connect(optChartType_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { handle([this, i] { wizard_.ChartTypeClicked(i); }); });
    for (int i = 0; i < 2; ++i) {
        connect(optParetoSamSize_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // Exactly one of the two flags is true after a click: button 0 gives {true, false} and
            // button 1 gives {false, true}.
            handle([this, i] { wizard_.form.paretoSampleSize = {i == 0, i == 1}; });
        });
        connect(optUpdating_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { handle([this, i] { wizard_.UpdatingClicked(i); }); });
    }
    // activated reports a choice by the user, even of the entry already shown, and stays silent
    // when the program sets the index.
    connect(cmbTable_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        handle([this, index] {
            wizard_.form.table = index;
            wizard_.TableChosen();
        });
    });
    connect(cmbNumLinesToRead_, qOverload<int>(&QComboBox::activated), this, [this] {
        handle([this] {
            wizard_.form.lineCount = cmbNumLinesToRead_->currentText().toStdString();
            wizard_.LineCountChosen();
        });
    });
    connect(cmbPlace_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { handle([this, index] { wizard_.form.place = index; }); });
    // textChanged, like the filter's currentTextChanged and itemSelectionChanged below, also fires
    // when the program changes the control. These three depend on the settingControls_ test in
    // handle().
    connect(txtSQLAfter_, &QTextEdit::textChanged, this,
            [this] { handle([this] { wizard_.form.sqlAfter = txtSQLAfter_->toPlainText().toStdString(); }); });
    connect(cmbFilter_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { handle([this, text] { wizard_.form.criterion = text.toStdString(); }); });
    connect(lstFilter_Multi_, &QListWidget::itemSelectionChanged, this, [this] {
        handle([this] {
            std::vector<bool>& chosen = wizard_.form.criteriaChosen;
            // The flags are rebuilt in full on each change, one for each row of the list, so their
            // number follows the list even after it has been refilled. With rows 0 and 2 of three
            // selected they become true, false, true.
            chosen.assign(static_cast<std::size_t>(lstFilter_Multi_->count()), false);
            for (int i = 0; i < lstFilter_Multi_->count(); ++i)
                chosen[static_cast<std::size_t>(i)] = lstFilter_Multi_->item(i)->isSelected();
        });
    });
    connect(fgrdData_, &QTableView::clicked, this, [this] {
        handle([this] {
            // The wizard reads its own grid and not the Qt view, so the selection has to be copied
            // over before GridClicked() runs.
            takeGridSelection();
            wizard_.GridClicked();
        });
    });
    // A click on a header cell marks its line as a click on the line's cells does.
    connect(fgrdData_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // A column header counts only while the wizard marks whole columns; the row header below
        // has the matching test. In the other mode the click does not reach the wizard.
        if (wizard_.grid.selectionMode == kSelectColumns)
            handle([this] {
                takeGridSelection();
                wizard_.GridClicked();
            });
    });
    connect(fgrdData_->verticalHeader(), &QHeaderView::sectionClicked, this, [this] {
        if (wizard_.grid.selectionMode == kSelectRows)
            handle([this] {
                takeGridSelection();
                wizard_.GridClicked();
            });
    });
    // The stars are labels placed by the window and not cells of the grid, so they have to be
    // moved whenever the grid scrolls.
    connect(fgrdData_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { repositionMarks(); });
    connect(fgrdData_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { repositionMarks(); });
    // The timers bypass handle(): a tick changes only how things look and needs no redrawing of
    // the whole form.
    connect(timFlashGrid_, &QTimer::timeout, this, [this] { flashTick(); });
    connect(timRecolour_, &QTimer::timeout, this, [this] { recolourPictures(); });
    connectTitleHandlers();
}

void frmTapline::connectTitleHandlers() {
    for (int part = 0; part < kNamePartCount; ++part) {
        QCheckBox* b = chkName_[static_cast<std::size_t>(part)];
        connect(b, &QCheckBox::clicked, this, [this, b, part] {
            handle([this, b, part] {
                wizard_.form.nameParts[static_cast<std::size_t>(part)] = b->isChecked();
                wizard_.NamePartClicked(part);
            });
        });
        QComboBox* order = cmbNameOrder_[static_cast<std::size_t>(part)];
        connect(order, qOverload<int>(&QComboBox::activated), this, [this, order, part] {
            handle([this, order, part] {
                wizard_.form.nameOrder[static_cast<std::size_t>(part)] = order->currentIndex();
                wizard_.NameOrderChosen(part);
            });
        });
    }
    const auto text = [this](QLineEdit* e, std::string WizardForm::*field, void (TaplineWizard::*handler)()) {
        // textEdited fires for typing and not for setText(), so a title that the program writes
        // into its box does not count as the user's own text.
        connect(e, &QLineEdit::textEdited, this, [this, e, field, handler] {
            handle([this, e, field, handler] {
                wizard_.form.*field = e->text().toStdString();
                (wizard_.*handler)();
            });
        });
    };
    text(txtName_CustomText_, &WizardForm::customText, &TaplineWizard::CustomTextChanged);
    text(txtName_SeparatorText_, &WizardForm::separator, &TaplineWizard::SeparatorChanged);
    text(txtNameHoriz_, &WizardForm::horizontalTitle, &TaplineWizard::HorizontalTitleChanged);
    text(txtNameVert_, &WizardForm::verticalTitle, &TaplineWizard::VerticalTitleChanged);
    const auto automatic = [this](QCheckBox* b, bool WizardForm::*field, void (TaplineWizard::*handler)()) {
        connect(b, &QCheckBox::clicked, this, [this, b, field, handler] {
            handle([this, b, field, handler] {
                wizard_.form.*field = b->isChecked();
                (wizard_.*handler)();
            });
        });
    };
    automatic(chkNameHorizAuto_, &WizardForm::horizontalAuto, &TaplineWizard::HorizontalAutoClicked);
    automatic(chkNameVertAuto_, &WizardForm::verticalAuto, &TaplineWizard::VerticalAutoClicked);
    connect(cmdNames_DefaultOrder_, &QPushButton::clicked, this,
            [this] { handle([this] { wizard_.DefaultOrderClicked(); }); });
}

void frmTapline::FormLoad() {
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    steps.step([&] { RestoreWindowPosition(placed, kWindowNormal, screenTwips()); });
    // Comes after the restored position, so that a saved width below the minimum is raised. The
    // height is left as restored.
    if (width() < px(kSmallestWidth)) resize(px(kSmallestWidth), height());
    // The grid's fixed cells take the skin's button face; unmarked cells are white.
    steps.step([&] {
        const QColor face = fromBasicColour(lacquer::ButtonBackColor());
        QPalette header = fgrdData_->horizontalHeader()->palette();
        header.setColor(QPalette::Button, face);
        fgrdData_->horizontalHeader()->setPalette(header);
        fgrdData_->verticalHeader()->setPalette(header);
        previewModel_->setFixedColour(face);
    });
    previewModel_->setNeutralColour(Qt::white);
    buildLegend();
    // The desktop gives the whole blink cycle; the caret's blink time is the half it stays on.
    wizard_.Load(QGuiApplication::styleHints()->cursorFlashTime() / 2);
    // The interval is the wizard's to decide and is read after Load(), which has just been given
    // the blink time.
    timFlashGrid_->setInterval(static_cast<int>(wizard_.flashInterval()));
    // From here on resizeEvent() saves the position and lays out the step. Set earlier, it would
    // let a resize during loading do both before the wizard is ready.
    loaded_ = true;
    showForm();
}

void frmTapline::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The wizard starts once the window stands on the screen.
    QTimer::singleShot(0, this, [this] {
        // The call waits for the event loop, and the window may have been hidden or the wizard
        // ended in the meantime.
        if (!isVisible() || wizard_.unloaded()) return;
        timRecolour_->start();
        handle([this] { wizard_.Activate(); });
    });
}

void frmTapline::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!loaded_) return;
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    steps.step([&] { SaveWindowPosition(placed); });
    placeButtons();
    layOutStep();
    repositionMarks();
}

bool frmTapline::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the control that has the focus (to the window when none has it),
    // and is seen there, once, before that control handles it.
    QWidget* focus = QApplication::focusWidget();
    // Qt passes a key that a control ignores on to its parent, where this filter meets it again.
    // With the focus on cmdView_, the button's delivery counts; the later one to the window does
    // not, because the focus lies inside it.
    const bool firstDelivery = watched == focus || (watched == this && (!focus || !isAncestorOf(focus)));
    if (event->type() == QEvent::KeyPress && firstDelivery) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F5) {
            const bool modifiers =
                (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier;
            handle([this, modifiers] { wizard_.FunctionKeyF5(modifiers); });
            // Taken: the key goes no further, where the focus may have moved meanwhile (the wait
            // of the read it started had it) and it would be seen again.
            return true;
        }
        // Space in the grid does the work of a mouse click. Returning true keeps the key from the
        // table view, which would otherwise handle it in its own way as well.
        if (key->key() == Qt::Key_Space && watched == fgrdData_) {
            handle([this] {
                takeGridSelection();
                wizard_.GridClicked();
            });
            return true;
        }
        // A hidden switch of the View button shows the workbook reader's own errors.
        if (key->key() == Qt::Key_E && key->text() == QStringLiteral("E") && watched == cmdView_)
            handle([this] { wizard_.ViewButtonLetterE(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmTapline::done(int result) {
    // Closed by its close box or Esc, the window closes as Cancel closes it.
    if (!wizard_.unloaded()) wizard_.Unload();
    timFlashGrid_->stop();
    timRecolour_->stop();
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    // The position is saved before QDialog::done() hides the window.
    steps.step([&] { SaveWindowPosition(placed); });
    QDialog::done(result);
}

// ---- What the wizard asks -------------------------------------------------------------------

Integer frmTapline::message(const std::string& prompt, Integer buttons) {
    return static_cast<Integer>(promptkit::Procs().ShowMsgBox(prompt, buttons));
}

void frmTapline::setBusy(bool busy) {
    // Busy calls may nest, so only the first sets the wait cursor and only the last removes it. Qt
    // stacks override cursors, and one set for each call would need as many restores.
    busy_ += busy ? 1 : -1;
    if (busy && busy_ == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The pointer changes at once, before the work that it stands for.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else if (!busy && busy_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void frmTapline::showLabelsPattern(const std::string& example) {
    frmLabelsTooLong dialog(this);
    // The dialog works directly on the wizard's link, so what it writes is there as soon as it
    // closes, and its result code is not needed. Both the link and the example must be set before
    // exec().
    dialog.clsD = &wizard_.clsD;
    dialog.setProperty("tag", QString::fromStdString(example));
    dialog.exec();
}

void frmTapline::unload() {
    timFlashGrid_->stop();
    // Both ways end in done(): reject() calls it for a window on the screen, while a window that
    // was never shown, as in a finish-only run, goes there directly.
    if (isVisible()) {
        reject();
        return;
    }
    done(QDialog::Rejected);
}

void frmTapline::takeGridSelection() {
    const QModelIndex current = fgrdData_->currentIndex();
    if (!current.isValid()) return;
    // The extent starts from the current cell alone, so an empty selection still gives a valid
    // range of one cell.
    int firstRow = current.row(), lastRow = current.row(), firstCol = current.column(), lastCol = current.column();
    for (const QItemSelectionRange& range : fgrdData_->selectionModel()->selection()) {
        firstRow = std::min(firstRow, range.top());
        lastRow = std::max(lastRow, range.bottom());
        firstCol = std::min(firstCol, range.left());
        lastCol = std::max(lastCol, range.right());
    }
    // The far corner from the current cell, in grid positions (the headers are 0).
    const int rowSel = firstRow < current.row() ? firstRow : lastRow;
    const int colSel = firstCol < current.column() ? firstCol : lastCol;
    wizard_.grid.select(current.row() + 1, current.column() + 1, rowSel + 1, colSel + 1);
    // The grid shows this selection already.
    shownSelection_ = wizard_.grid.selectionVersion();
}

// ---- The dialog of the link object ----------------------------------------------------------

bool RunDataWizard(clsData& link, bool finishOnly) {
    frmTapline window(link);
    window.FormLoad();
    if (finishOnly) {
        // Finish is called directly and not through handle(), so no form is drawn afterwards for a
        // window that nobody sees.
        window.wizard().Finish();
    } else if (!window.unloaded()) {
        window.exec();
    }
    // The result of exec() cannot tell success from cancelling, because unload() closes with
    // Rejected in either case. The wizard's own flag answers instead.
    return window.wizard().blnFinished;
}

void InstallDataWizardWindow() { attachmentServices().runDialog = RunDataWizard; }

}  // namespace vg::tapline
