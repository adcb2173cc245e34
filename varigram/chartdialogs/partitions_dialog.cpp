/*
 * Builds the form that sets how the chart is cut into partitions and keeps a live picture of the
 * cuts beside the entries. The constructor lays out the widgets, fills them from the working chart
 * and draws the picture once. After that, an edit of either entry or a switch of the cutting
 * choice leads to redrawPreview, which turns the entries into x positions and hands them to the
 * picture. The widgets hold the state: entries() reads them afresh for the preview, for the notice
 * about too few data and for OK.
 */
#include "varigram/chartdialogs/partitions_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/partition_form.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr int kAxesWidth = 380;
constexpr int kAxesHeight = 90;
// scissorsPicture draws at fixed coordinates that reach down to y = 15 (centre 12.5, radius 2.5),
// so a smaller size would clip the rings.
constexpr int kScissorsSize = 16;

// The frame of the preview: a vertical and a horizontal axis line.
class AxesPicture : public QWidget {
public:
    explicit AxesPicture(QWidget* parent) : QWidget(parent) { setFixedSize(kAxesWidth, kAxesHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        const int w = width(), h = height();
        p.drawLine(2, 2, 2, h - 5);
        p.drawLine(2, h - 5, w - 2, h - 5);
    }
};

// The scissors that mark a cut: two blades crossing above two finger rings.
QPixmap scissorsPicture() {
    QPixmap picture(kScissorsSize, kScissorsSize);
    // A new pixmap starts with undefined contents, so it has to be cleared before anything is
    // drawn on it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(4, 1), QPointF(11, 10));
    p.drawLine(QPointF(12, 1), QPointF(5, 10));
    p.drawEllipse(QPointF(4, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(12, 12.5), 2.5, 2.5);
    return picture;
}

}  // namespace

// Makes the scissors labels once, as hidden children; showCuts afterwards only moves, shows or
// hides them. The count in the loop must match the size of scissors_.
PartitionCutsPicture::PartitionCutsPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picPartitions"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const QPixmap picture = scissorsPicture();
    for (int i = 0; i < 6; ++i) {
        QLabel* s = named(new QLabel(this), "imgScissors", i);
        s->setPixmap(picture);
        s->setFixedSize(kScissorsSize, kScissorsSize);
        s->hide();
        scissors_[std::size_t(i)] = s;
    }
}

// Keeps the cuts for paintEvent and puts one label on each. Labels without a cut are hidden, so
// going from four cuts to two leaves no stale scissors behind. A cut beyond the last label would
// still get its dotted line, but no scissors.
void PartitionCutsPicture::showCuts(const std::vector<Integer>& cuts) {
    cuts_ = cuts;
    for (std::size_t i = 0; i < scissors_.size(); ++i) {
        QLabel* s = scissors_[i];
        if (i >= cuts_.size()) {
            s->hide();
            continue;
        }
        // Centres the label on the cut: for a cut at x = 100 the 16 pixel label starts at 92.
        s->move(cuts_[i] - s->width() / 2, (height() - s->height()) / 2);
        s->show();
    }
    // Moving the labels does not redraw the dotted lines; this asks for a paintEvent with the new
    // cuts.
    update();
}

void PartitionCutsPicture::paintEvent(QPaintEvent*) {
    // The cuts were worked out when the entries changed: painting only draws them.
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const Integer x : cuts_) p.drawLine(x, 0, x, height());
}

frmpartition::frmpartition(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmpartition"));
    setWindowTitle(QStringLiteral("Graph Partitions"));
    auto* top = new QVBoxLayout(this);
    auto* label1 = named(new QLabel(QStringLiteral(
                             "The representation of large data sets can be made easier by partitioning the graph.")),
                         "Label1");
    label1->setWordWrap(true);
    top->addWidget(label1);

    auto* countRow = new QHBoxLayout;
    auto* label2 = named(new QLabel(QStringLiteral("Number of &Partitions")), "Label2");
    txtparts_ = named(new QLineEdit, "txtparts");
    txtparts_->setFixedWidth(32);
    label2->setBuddy(txtparts_);
    auto* updParts = named(new QWidget, "updParts");
    auto* arrows = new QVBoxLayout(updParts);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Each arrow's handler captures step by value, so it keeps its own +1 or -1 after the loop has
    // ended.
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setObjectName(step > 0 ? QStringLiteral("updPartsUp") : QStringLiteral("updPartsDown"));
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, 11);
        arrows->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, step] { stepPartitions(step); });
    }
    countRow->addWidget(label2);
    countRow->addWidget(txtparts_);
    countRow->addWidget(updParts);
    countRow->addStretch();
    top->addLayout(countRow);

    top->addWidget(named(new QLabel(QStringLiteral("The length of the partitions are based on:")), "Label3"));
    optEvenly_ = named(new QRadioButton(QStringLiteral("&Evenly cutting the chart")), "optEvenly");
    top->addWidget(optEvenly_);
    auto* everyRow = new QHBoxLayout;
    optNumberPts_ = named(new QRadioButton(QStringLiteral("C&utting the chart every")), "optNumberPts");
    txtNumberPts_ = named(new QLineEdit, "txtNumberPts");
    txtNumberPts_->setFixedWidth(60);
    auto* label4 = named(new QLabel(QStringLiteral("p&oints")), "Label4");
    label4->setBuddy(txtNumberPts_);
    everyRow->addWidget(optNumberPts_);
    everyRow->addWidget(txtNumberPts_);
    everyRow->addWidget(label4);
    everyRow->addStretch();
    top->addLayout(everyRow);
    chkaddnum_ = named(new QCheckBox(QStringLiteral("&Add Partition Number to Title")), "chkaddnum");
    top->addWidget(chkaddnum_);

    top->addWidget(named(new QLabel(QStringLiteral("Overview of cuts:")), "Label5"));
    picAxes_ = named(new AxesPicture(nullptr), "picAxes");
    picPartitions_ = new PartitionCutsPicture(picAxes_);
    // Fits the white picture inside the axes without covering them. In the 380 by 90 frame it
    // spans x 3 to 377 and y 2 to 84, while the axis lines lie at x = 2 and y = 85. The frame's
    // fixed size is set in its constructor, so width() and height() already hold here, before any
    // layout has run.
    picPartitions_->setGeometry(3, 2, picAxes_->width() - 5, picAxes_->height() - 7);
    top->addWidget(picAxes_);
    auto* lbllocked = named(
        new QLabel(QStringLiteral("(As the data is locked, the new partitions will not be saved.)")), "lbllocked");
    lbllocked->hide();
    top->addWidget(lbllocked);

    auto* buttons = new QHBoxLayout;
    auto* cmdno = named(new QPushButton(QStringLiteral("&No Partitions")), "cmdno");
    auto* cmdok = named(new QPushButton(QStringLiteral("OK")), "cmdok");
    auto* cmdcan = named(new QPushButton(QStringLiteral("Cancel")), "cmdcan");
    cmdok->setDefault(true);
    buttons->addWidget(cmdno);
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcan);
    top->addLayout(buttons);
    connect(cmdok, &QPushButton::clicked, this, &frmpartition::ok);
    connect(cmdcan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdcan);
    connect(cmdno, &QPushButton::clicked, this, &frmpartition::noPartitions);

    // The boxes are filled before their change signals are connected, so filling them starts
    // neither a correction nor a drawing.
    const PartitionsView view = PartitionsViewFor(workingChart());
    lbllocked->setVisible(view.locked);
    txtparts_->setText(qs(view.partitions));
    txtparts_->setCursorPosition(1);
    chkaddnum_->setChecked(view.addNumberToTitle);
    (view.everyPoints ? optNumberPts_ : optEvenly_)->setChecked(true);
    txtNumberPts_->setText(qs(view.pointsPerPartition));
    txtparts_->installEventFilter(this);
    connect(txtparts_, &QLineEdit::textChanged, this, &frmpartition::partitionsChanged);
    connect(txtNumberPts_, &QLineEdit::textChanged, this, &frmpartition::redrawPreview);
    // Data too few for the partitions are told when the user is done with an entry, not at
    // every key.
    for (QLineEdit* entry : {txtparts_, txtNumberPts_})
        connect(entry, &QLineEdit::editingFinished, this, [this] { inapplicable_.Check(entries()); });
    // The two radio buttons share a parent and exclude each other, so a switch either way toggles
    // optEvenly_ and one connection is enough.
    connect(optEvenly_, &QRadioButton::toggled, this, &frmpartition::redrawPreview);
    // Must be cleared before the redrawPreview call below, which returns at once while it is set.
    loading_ = false;
    CentreOnScreen(this);
    redrawPreview();
    SetFormIcon(this);
}

PartitionEntries frmpartition::entries() const {
    return {ss(txtparts_->text()), optNumberPts_->isChecked(), ss(txtNumberPts_->text()), chkaddnum_->isChecked()};
}

// A printable key typed into the number of partitions: a digit 1 to 6 takes the whole text's
// place, Backspace goes through and every other character is swallowed. Keys that type nothing
// (Tab, arrows, a paste) go their own way.
bool frmpartition::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtparts_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.size() != 1) return false;
    const QChar key = typed.at(0);
    // Backspace is a control character as well, so it is exempted here and left to
    // PartitionCountKey. Tab, Enter and Ctrl+V also carry one control character and go on to the
    // line edit.
    if (key != QLatin1Char('\b') && (key.isNull() || key.category() == QChar::Other_Control)) return false;
    // toLatin1 gives 0 for a character outside Latin-1, so such a key is judged as a zero
    // character.
    switch (PartitionCountKey(key.toLatin1())) {
        case PartitionKey::passes: return false;
        case PartitionKey::replacesText:
            // Typing 4 over 2 gives 4, not 24. Returning true afterwards keeps the line edit from
            // inserting the digit a second time.
            txtparts_->setText(typed);
            txtparts_->setCursorPosition(1);
            return true;
        case PartitionKey::swallowed: return true;
    }
    return true;
}

// Catches what the key filter does not see, such as a pasted text or one set by the arrows. When
// there is no corrected count, the text stays as it is and the preview keeps its last cuts.
void frmpartition::partitionsChanged() {
    const std::optional<std::string> corrected = CorrectedPartitionCount(ss(txtparts_->text()));
    if (!corrected) return;
    // setText emits textChanged at once, so this method runs again inside the call. The comparison
    // ends that recursion: the inner run finds the text already correct and draws.
    if (qs(*corrected) != txtparts_->text()) {
        txtparts_->setText(qs(*corrected));  // changes again, and that change draws
        return;
    }
    redrawPreview();
}

void frmpartition::stepPartitions(int step) {
    // toInt gives 0 for an empty or unreadable text, so either arrow then leads to 1. At the ends
    // of the range the text stays the same, no change is signalled and nothing is redrawn.
    const int now = txtparts_->text().toInt();
    txtparts_->setText(QString::number(std::clamp(now + step, 1, int(kMostPartitions))));
}

void frmpartition::redrawPreview() {
    // The tag keeps a drawing from starting inside another one; TagScope takes it off again on
    // every way out.
    if (loading_ || HasTag(picPartitions_, kTagDrawing)) return;
    const TagScope drawing({picPartitions_}, kTagDrawing);
    picPartitions_->showCuts(PartitionCutPositions(entries(), static_cast<Integer>(picPartitions_->width())));
}

void frmpartition::ok() {
    // PartitionsOk gets the same notice object that the checks on finished entries use, so both
    // work on one state.
    FinishOk(this, [this] { return PartitionsOk(entries(), inapplicable_); });
}

// Closes the dialog as accepted without reading the entries, so whatever they hold is not checked.
void frmpartition::noPartitions() {
    NoPartitions();
    accept();
}

}  // namespace vg
