// The symbols dialog's window: its frames, the special symbols, Apply Sequence, OK and Cancel.
#include "varigram/chartdialogs/symbols_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/symbol_pictures.h"
#include "varigram/chartdialogs/symbol_question_dialog.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {
// The dynamic property that holds a special symbol's number, counted from 1, on its picture and on
// its key label. eventFilter() tells these labels from other watched widgets by the property being
// set.
const char* const kPictureProperty = "specialSymbol";
}

frmsymbols::frmsymbols(const GridSelection& dataGrid, QWidget* parent)
    : QDialog(parent), dataGrid_(dataGrid), pictures_(SpecialSymbolPictures()) {
    setObjectName(QStringLiteral("frmsymbols"));
    setWindowTitle(QStringLiteral("Graph Symbols"));
    // Taken before the controls are built, so that no edit made through them comes first. ok()
    // hands this copy to SymbolsOk and reject() hands it to SymbolsCancel.
    saved_ = OpenSymbols();
    // One question window serves the whole life of the dialog. Its tag carries the answer out of
    // exec() and also tells ok() whether the user cancelled.
    frmsymqu_ = new frmsymqu(this);
    build();
    // setChecked() emits toggled but not clicked, so showing the chart's setting here does not run
    // SetSymbolsTransparent.
    chktrans_->setChecked(workingChart().SymbTran != 0);
    CentreOnScreen(this);
    SetFormIcon(this);
}

frmsymbols::~frmsymbols() = default;

void frmsymbols::build() {
    auto* top = new QVBoxLayout(this);
    auto* text = named(new QLabel(QStringLiteral(
                           "Symbols indicate the related value on the graph. They can be any character, or one of the "
                           "special symbols shown below. Note: where a '?' appears in the value, a '?' will print "
                           "instead.")),
                       "lbltextsymb");
    text->setWordWrap(true);
    top->addWidget(text);
    auto* middle = new QHBoxLayout;
    top->addLayout(middle);
    buildSymbolGrid();
    middle->addWidget(fgSymbols_, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    middle->addLayout(right);
    right->addWidget(buildSequenceFrame());
    right->addWidget(buildSpecialSymbolsFrame());
    auto* picsymb = named(new QLabel, "picsymb");
    picsymb->setFixedWidth(fontMetrics().height());
    right->addWidget(picsymb);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    buttons->addStretch();
    cmdok_ = named(new QPushButton(QStringLiteral("OK")), "cmdok");
    auto* cmdcan = named(new QPushButton(QStringLiteral("Cancel")), "cmdcan");
    // In a QDialog an auto-default button takes over Enter while it has the focus. With that
    // turned off here, on Cancel and on cmdseq_, OK stays the default button throughout.
    cmdok_->setAutoDefault(false);
    cmdcan->setAutoDefault(false);
    cmdok_->setDefault(true);
    buttons->addWidget(cmdok_);
    buttons->addWidget(cmdcan);
    connect(cmdok_, &QPushButton::clicked, this, &frmsymbols::ok);
    connect(cmdcan, &QPushButton::clicked, this, &frmsymbols::reject);
    SetEscapeButton(this, cmdcan);
}

QGroupBox* frmsymbols::buildSequenceFrame() {
    fraseqsymb_ = named(new QGroupBox(QStringLiteral("Main &Sequence && Details for Symbols")), "fraseqsymb");
    fraseqsymb_->installEventFilter(this);
    auto* box = new QVBoxLayout(fraseqsymb_);
    auto* help =
        named(new QLabel(QStringLiteral("Main Sequence:- Type the required symbol. To delete, press backspace.")),
              "lblsymbfra");
    help->setWordWrap(true);
    box->addWidget(help);
    buildSequenceGrid();
    box->addWidget(fgSeqSymb_);
    cmdseq_ = named(new QPushButton(QStringLiteral("&Apply Sequence to existing symbols")), "cmdseq");
    cmdseq_->setAutoDefault(false);
    box->addWidget(cmdseq_);
    chktrans_ = named(new QCheckBox(QStringLiteral("Symbols are &Transparent")), "chktrans");
    box->addWidget(chktrans_);
    // From this button the question is opened with setAllDefault(false); ok() passes true instead.
    connect(cmdseq_, &QPushButton::clicked, this, [this] { applySequence(false); });
    // The tick goes to SetSymbolsTransparent at once and is not held back until OK.
    connect(chktrans_, &QCheckBox::clicked, this, [](bool ticked) { SetSymbolsTransparent(ticked); });
    return fraseqsymb_;
}

QGroupBox* frmsymbols::buildSpecialSymbolsFrame() {
    frasymb_ = named(new QGroupBox(QStringLiteral("Special Symbols")), "frasymb");
    auto* grid = new QGridLayout(frasymb_);
    // k counts from 1, as do the property and the picture's name, while the pixmaps, the key texts
    // and the key label's name count from 0. For k = 3 that is imgsymb 3, pictures_[2] and
    // lblhotkeys 2.
    for (int k = 1; k <= kSpecialSymbols; ++k) {
        auto* picture = named(new QLabel, "imgsymb", k);
        picture->setPixmap(pictures_[std::size_t(k - 1)]);
        auto* keys = named(new QLabel(QString::fromLatin1(kSpecialSymbolHotKeys[k - 1])), "lblhotkeys", k - 1);
        // Both labels carry the number and the filter, so a press on either has the same effect.
        for (QLabel* label : {picture, keys}) {
            label->setProperty(kPictureProperty, k);
            label->installEventFilter(this);
        }
        // Two symbols share a row, each taking a picture column and a key column. k = 4 gives row
        // 1 and col 2, so its keys stand in column 3.
        const int row = (k - 1) / 2, col = ((k - 1) % 2) * 2;
        grid->addWidget(picture, row, col);
        grid->addWidget(keys, row, col + 1);
    }
    return frasymb_;
}

// Each time the window becomes active, also after its question: the symbols and the sequence as
// the chart holds them, and the data's lock.
void frmsymbols::activated() {
    const bool locked = workingChart().blnDataLocked;
    // chktrans_ needs no entry here: as a child of fraseqsymb_ it is disabled along with the
    // frame. The symbol grid is left as it is.
    for (QWidget* w : std::initializer_list<QWidget*>{fraseqsymb_, frasymb_, cmdseq_}) w->setEnabled(!locked);
    refreshSymbols();
    refreshSequence();
}

void frmsymbols::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activated();
    // A window can be shown more than once, for instance after being minimised. The data grid's
    // selection is taken the first time only, after activated() has refreshed the grid, and later
    // shows keep what the user has selected since.
    if (selected_) return;
    selected_ = true;
    selectDataGridRows();
}

bool frmsymbols::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activated();
    return QDialog::event(event);
}

// A special symbol's picture or hot-key text clicked: the symbol typed into the grid that has
// the focus.
void frmsymbols::specialSymbolClicked(int k) {
    if (!isActiveWindow()) return;
    // Symbol 1 has the first code itself; symbol 3 has the first code plus 2.
    const int code = kFirstSpecialSymbolCode + k - 1;
    // A QLabel takes no focus when clicked, so the grid the user was in still has it. With the
    // focus on any other control the click types nothing.
    if (focusWidget() == fgSymbols_)
        symbolGridKey(code);
    else if (focusWidget() == fgSeqSymb_)
        sequenceGridKey(code, false);
}

bool frmsymbols::eventFilter(QObject* watched, QEvent* event) {
    // The order matters: typedKey() sees only what hotKey() did not take, and the base class only
    // what both left.
    if (watched == fgSymbols_ || watched == fgSeqSymb_)
        return hotKey(watched, event) || typedKey(watched, event) || QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // A press that reaches the frame itself, and not one of its working controls, only beeps
        // and goes no further.
        if (watched == fraseqsymb_) {
            windows().messages.Beep();
            return true;
        }
        const QVariant k = watched->property(kPictureProperty);
        if (k.isValid()) {
            specialSymbolClicked(k.toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Apply: the sequence on the selected points or on all, asking which where it must. False when
// the question was cancelled.
bool frmsymbols::applySequence(bool fromOk) {
    const WorkingChart& c = workingChart();
    // Read before the question opens, because its closing makes this window active again and
    // refreshes the grid. Both plans then work on the same rows.
    const PointRows rows = selectedRows();
    SequenceApplyPlan plan = PlanSequenceApply(c, rows, selectionInSymbolColumn());
    if (plan.ask) {
        frmsymqu_->setAllDefault(fromOk);
        frmsymqu_->setTag({});
        frmsymqu_->exec();
        const QString answer = frmsymqu_->tag();
        // Any other tag, such as the empty one set before exec(), counts as cancelled. The tag is
        // then left empty, which is what ok() looks for.
        if (answer != QLatin1String("selected") && answer != QLatin1String("all")) {
            frmsymqu_->setTag({});
            return false;
        }
        plan = AnsweredPlan(c, rows, answer == QLatin1String("selected"));
    }
    ApplySequence(plan);
    refreshSymbols();
    // Reached only when a plan was applied. After a cancelled question pending_ stays as it was,
    // so a later OK asks again.
    pending_ = false;
    return true;
}

void frmsymbols::ok() {
    // With locked data OK takes the same way out as Cancel.
    if (workingChart().blnDataLocked) {
        reject();
        return;
    }
    if (pending_) {
        // A non-empty mark that survives when the plan needs no question. Afterwards "not used",
        // "selected" or "all" lets OK go on, while an empty tag keeps the dialog open.
        frmsymqu_->setTag(QStringLiteral("not used"));
        applySequence(true);
        if (frmsymqu_->tag().isEmpty()) return;  // the question was cancelled
    }
    FinishOk(this, [this] { return SymbolsOk(saved_); });
}

// Cancel and the close box: the symbols as the dialog found them.
void frmsymbols::reject() {
    // Runs before the base class hides the dialog and emits rejected, so whoever reacts to that
    // finds SymbolsCancel already done.
    SymbolsCancel(saved_);
    QDialog::reject();
}

}  // namespace vg
