// The labels dialog's frames: the label type, the definition of each type, Apply, Clear, the
// vertical and data switches, OK and Cancel.
#include "varigram/chartdialogs/labels_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "runtime/dates.h"
#include "runtime/flag_scope.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Monday is index 0, and the rows of cmbdays_ follow this order, so a row number is also the
// weekday number used in the entries.
const char* const kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Rows of kWeekdays, used as the first weekday that a shorter week leaves out.
constexpr int kSaturday = 5;
constexpr int kSunday = 6;

QLabel* helpText(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

QComboBox* listOf(const char* const* items, int count) {
    auto* list = new QComboBox;
    for (int i = 0; i < count; ++i) list->addItem(QString::fromLatin1(items[i]));
    return list;
}

// The current day as the runtime's own date type, which LabelEntriesFor takes.
Date today() {
    const QDate d = QDate::currentDate();
    return DateSerial(d.year(), d.month(), d.day());
}

}  // namespace

// The notice about external data comes before any control exists and does not stop the dialog from
// opening. The controls must be built before load, which writes to nearly all of them.
frmlabels::frmlabels(const GridSelection& dataGrid, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmlabels"));
    setWindowTitle(QStringLiteral("Graph Labels"));
    if (LabelsComeFromExternalData(workingChart())) ShowMessageBox(ExternalDataLabelsNotice(), kBoxExclamation);
    build();
    load(dataGrid);
    CentreOnScreen(this);
    SetFormIcon(this);
}

frmlabels::~frmlabels() = default;

// Creates the controls and connects them, but gives most of them no value; load does that
// afterwards. Menus and date lists are made ahead of the places that use them.
void frmlabels::build() {
    auto* top = new QVBoxLayout(this);
    buildMenus();
    // The bar is found by its object name, so it must already be a child of the dialog when this
    // runs.
    top->setMenuBar(findChild<QWidget*>(QStringLiteral("mnuBar")));
    top->addWidget(
        named(new QLabel(QStringLiteral("Labels are displayed at the bottom of the graph, one per run/sub-group.")),
              "lbltextlbl"));

    auto* middle = new QHBoxLayout;
    top->addLayout(middle);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);
    auto* typeRow = new QHBoxLayout;
    cmbtype_ = named(listOf(kLabelTypeCaptions, kLabelTypeItems), "cmbtype");
    auto* lbltype = named(new QLabel(QStringLiteral("&Type:")), "lbltype");
    lbltype->setBuddy(cmbtype_);
    typeRow->addWidget(lbltype);
    typeRow->addWidget(cmbtype_);
    typeRow->addStretch();
    left->addLayout(typeRow);
    auto* stack = new QStackedWidget;
    // Must precede the frames: the Days and Weeks frames place these lists in their grids and
    // would otherwise add null widgets.
    buildDateLists();
    // The order is that of the items in cmbtype_, because showTypeFrame uses the item number as
    // the index into this array.
    frames_ = {buildNumbersFrame(), buildDaysFrame(), buildWeeksFrame(), buildMonthsFrame(), buildUserFrame()};
    for (QGroupBox* frame : frames_) {
        // The controls stand at the top of the frame, whichever frame is the tallest.
        if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) grid->setRowStretch(grid->rowCount(), 1);
        stack->addWidget(frame);
    }
    left->addWidget(stack);
    left->addStretch();

    auto* right = new QVBoxLayout;
    middle->addLayout(right);
    buildGrid();
    right->addWidget(fgLabels_);
    lblomissions_ = named(new QLabel, "lblomissions");
    lblomissions_->hide();
    right->addWidget(lblomissions_);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    cmdClear_ = named(new QPushButton(QStringLiteral("&Clear all labels")), "cmdClear");
    cmdseq_ = named(new QPushButton(QStringLiteral("&Apply")), "cmdseq");
    chkvert_ = named(new QCheckBox(QStringLiteral("Labels &Vertical")), "chkvert");
    chkData_ = named(new QCheckBox(QStringLiteral("&Data with Labels")), "chkData");
    cmdOK_ = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    cmdCan_ = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    // A dialog's push buttons are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, Enter goes to OK, the default button.
    for (QPushButton* b : {cmdClear_, cmdseq_, cmdOK_, cmdCan_}) b->setAutoDefault(false);
    cmdOK_->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdClear_, cmdseq_, chkvert_, chkData_}) buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCan_);

    // The activated signal comes from a user's pick and not from setCurrentIndex, so filling the
    // controls does not count as picking a type.
    connect(cmbtype_, &QComboBox::activated, this, [this](int item) {
        if (!blnLoading_) typePicked(item);
    });
    connect(cmdseq_, &QPushButton::clicked, this, &frmlabels::apply);
    connect(cmdClear_, &QPushButton::clicked, this, &frmlabels::clearAll);
    connect(chkvert_, &QCheckBox::clicked, this, &frmlabels::verticalClicked);
    connect(chkData_, &QCheckBox::clicked, this, &frmlabels::dataClicked);
    connect(cmdOK_, &QPushButton::clicked, this, &frmlabels::ok);
    connect(cmdCan_, &QPushButton::clicked, this, &frmlabels::reject);
    // Escape is tied to Cancel, whose handler puts the saved labels back.
    SetEscapeButton(this, cmdCan_);
}

// The day, month, year and format lists of the Weeks frame (index 0) and the Days frame (1).
void frmlabels::buildDateLists() {
    // Both sets are built in one loop and differ in what follows a change: in the Days set the
    // start day is checked against the date, in the Weeks set the note about the year is
    // refreshed.
    const int currentYear = QDate::currentDate().year();
    for (int i = 0; i < 2; ++i) {
        QStringList dayItems;
        for (int d = 1; d <= 31; ++d) dayItems << QString::number(d);
        cmbweeksday_[i] = named(new QComboBox, "cmbweeksday", i);
        cmbweeksday_[i]->addItems(dayItems);
        cmbweeksmonth_[i] = named(listOf(kMonths, 12), "cmbweeksmonth", i);
        cmbweeksyear_[i] = named(new QComboBox, "cmbweeksyear", i);
        // The list offers years around the current one, while the edit field lets the user type
        // another.
        cmbweeksyear_[i]->setEditable(true);
        for (const std::string& y : LabelYearList(Integer(currentYear))) cmbweeksyear_[i]->addItem(qs(y));
        cmbdate_[i] = named(listOf(kDateFormatCaptions, kDateFormats), "cmbdate", i);
        connect(cmbweeksday_[i], &QComboBox::activated, this, [this, i] {
            if (blnLoading_) return;
            definitionChanged();
            // A new date may fall on another weekday than the one chosen, so the check is allowed
            // to move the weekday.
            if (i == kDaysDate) checkStartDay(true);
        });
        connect(cmbweeksmonth_[i], &QComboBox::activated, this, [this, i] {
            if (blnLoading_) return;
            definitionChanged();
            if (i == kDaysDate) checkStartDay(true);
        });
        // Shared by a pick from the list and by the end of typing, so that both ways of giving a
        // year have the same effect. The other date list has no such step for typing because it
        // cannot be edited.
        const auto yearDone = [this, i] {
            if (i == kWeeksDate)
                showWeeksYearNote();
            else
                checkStartDay(true);
        };
        connect(cmbweeksyear_[i], &QComboBox::activated, this, [this, yearDone] {
            if (blnLoading_) return;
            definitionChanged();
            yearDone();
        });
        // The year is judged when typing ends rather than at each key, since a half-typed year
        // such as 19 would give a misleading result.
        connect(cmbweeksyear_[i]->lineEdit(), &QLineEdit::editingFinished, this, [this, yearDone] {
            if (!blnLoading_) yearDone();
        });
        // These signals also come when code changes the index, so a weekday or date moved by the
        // dialog itself marks the definition as changed too.
        for (QComboBox* list : {cmbweeksday_[i], cmbweeksmonth_[i], cmbdate_[i]})
            connect(list, &QComboBox::currentIndexChanged, this, &frmlabels::definitionChanged);
        connect(cmbweeksyear_[i], &QComboBox::editTextChanged, this, &frmlabels::definitionChanged);
    }
}

QGroupBox* frmlabels::buildNumbersFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Numbers")), "franumbers");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(helpText("Please give the starting value, and the step size. (The numbers need not be integers.)"),
                    0, 0, 1, 3);
    txtnosstart_ = named(new QLineEdit, "txtnosstart");
    txtnosstep_ = named(new QLineEdit, "txtnosstep");
    grid->addWidget(new QLabel(QStringLiteral("Start value")), 1, 0);
    grid->addWidget(txtnosstart_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Step size")), 2, 0);
    grid->addWidget(txtnosstep_, 2, 1);
    grid->addWidget(
        helpText("If you wish, the numbers can repeat after a certain value. (All numbers must be integers.)"), 3, 0, 1,
        3);
    chknosend_ = named(new QCheckBox(QStringLiteral("Repeat after")), "chknosend");
    auto* lblnosend = named(new QLabel(QStringLiteral("end value")), "lblnosend");
    lblnosend->installEventFilter(this);
    txtnosend_ = named(new QLineEdit, "txtnosend");
    grid->addWidget(chknosend_, 4, 0);
    grid->addWidget(lblnosend, 4, 1);
    grid->addWidget(txtnosend_, 4, 2);
    for (QLineEdit* box : {txtnosstart_, txtnosstep_, txtnosend_})
        connect(box, &QLineEdit::textChanged, this, &frmlabels::definitionChanged);
    // Each click empties the end value, so an old number cannot return when the box is ticked
    // again. Being tied to clicked, this does not run when showEntries sets the box, and a loaded
    // end value survives.
    connect(chknosend_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (blnLoading_) return;
        definitionChanged();
        txtnosend_->clear();
        txtnosend_->setEnabled(ticked);
        if (ticked) txtnosend_->setFocus();
    });
    return frame;
}

QGroupBox* frmlabels::buildDaysFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Days")), "fradays");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(helpText("Please select the length of the week, and then the combination of the day and/or date."),
                    0, 0, 1, 4);
    optwork_ = named(new QRadioButton(QStringLiteral("5 day week")), "optwork");
    optSat_ = named(new QRadioButton(QStringLiteral("6 day week")), "optSat");
    optfull_ = named(new QRadioButton(QStringLiteral("7 day week")), "optfull");
    grid->addWidget(optwork_, 1, 0);
    grid->addWidget(optSat_, 1, 1);
    grid->addWidget(optfull_, 1, 2);
    chkdaysday_ = named(new QCheckBox(QStringLiteral("Day:")), "chkdaysday");
    cmbdays_ = named(listOf(kWeekdays, 7), "cmbdays");
    grid->addWidget(chkdaysday_, 2, 0);
    grid->addWidget(cmbdays_, 2, 1);
    chkdaysdate_ = named(new QCheckBox(QStringLiteral("Date:")), "chkdaysdate");
    grid->addWidget(chkdaysdate_, 3, 0);
    grid->addWidget(cmbweeksday_[kDaysDate], 4, 0);
    grid->addWidget(cmbweeksmonth_[kDaysDate], 4, 1);
    grid->addWidget(cmbweeksyear_[kDaysDate], 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Date format:")), 6, 0);
    grid->addWidget(cmbdate_[kDaysDate], 6, 1, 1, 2);
    lbldoday_ = named(new QLabel(QStringLiteral("(Wed is the correct day)")), "lbldoday");
    grid->addWidget(lbldoday_, 5, 1, 1, 3);

    connect(optfull_, &QRadioButton::clicked, this, [this] {
        if (!blnLoading_) definitionChanged();
    });
    // A week of five or six days cannot start on the days it leaves out.
    const auto weekClicked = [this](int firstLeftOut) {
        if (blnLoading_) return;
        definitionChanged();
        if (cmbdays_->currentIndex() < firstLeftOut) return;
        cmbdays_->setCurrentIndex(0);
        checkStartDay(false);
    };
    connect(optSat_, &QRadioButton::clicked, this, [weekClicked] { weekClicked(kSunday); });
    connect(optwork_, &QRadioButton::clicked, this, [weekClicked] { weekClicked(kSaturday); });
    connect(cmbdays_, &QComboBox::activated, this, [this] {
        if (!blnLoading_) weekdayPicked();
    });
    // At least one of day and date stays shown: unticking the last one ticks the other. setChecked
    // sends no clicked signal, so the other box's handler does not run in turn.
    const auto showClicked = [this](QCheckBox* other) {
        if (blnLoading_) return;
        definitionChanged();
        if (!chkdaysday_->isChecked() && !chkdaysdate_->isChecked()) other->setChecked(true);
        checkStartDay(true);
    };
    connect(chkdaysday_, &QCheckBox::clicked, this, [this, showClicked] { showClicked(chkdaysdate_); });
    connect(chkdaysdate_, &QCheckBox::clicked, this, [this, showClicked] { showClicked(chkdaysday_); });
    connect(cmbdays_, &QComboBox::currentIndexChanged, this, &frmlabels::definitionChanged);
    return frame;
}

QGroupBox* frmlabels::buildWeeksFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Weeks")), "fraweeks");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Starting week:")), 0, 0, 1, 3);
    grid->addWidget(helpText("Please select the date of the starting week. The following dates will be in steps of "
                             "seven days."),
                    1, 0, 1, 3);
    lblweeksyear_ = named(new QLabel(QStringLiteral("(Assuming year 2000)")), "lblweeksyear");
    grid->addWidget(lblweeksyear_, 3, 2);

    grid->addWidget(cmbweeksday_[kWeeksDate], 2, 0);
    grid->addWidget(cmbweeksmonth_[kWeeksDate], 2, 1);
    grid->addWidget(cmbweeksyear_[kWeeksDate], 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Date format:")), 4, 0);
    grid->addWidget(cmbdate_[kWeeksDate], 4, 1, 1, 2);
    return frame;
}

QGroupBox* frmlabels::buildMonthsFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Months")), "framonths");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Starting month:")), 0, 0, 1, 2);
    grid->addWidget(helpText("Please select the starting month. You can choose to have the year shown or not."), 1, 0,
                    1, 2);
    cmbmonth_ = named(listOf(kMonths, 12), "cmbmonth");
    chkshowyear_ = named(new QCheckBox(QStringLiteral("Show year")), "chkshowyear");
    txtyear_ = named(new QLineEdit, "txtyear");
    grid->addWidget(cmbmonth_, 2, 0);
    grid->addWidget(chkshowyear_, 3, 0);
    grid->addWidget(txtyear_, 3, 1);
    connect(cmbmonth_, &QComboBox::currentIndexChanged, this, &frmlabels::definitionChanged);
    connect(txtyear_, &QLineEdit::textChanged, this, &frmlabels::definitionChanged);
    // Ticking offers the current year as a start and unticking empties the field, so a year typed
    // earlier is not kept.
    connect(chkshowyear_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (blnLoading_) return;
        definitionChanged();
        txtyear_->setEnabled(ticked);
        txtyear_->setText(ticked ? QString::number(QDate::currentDate().year()) : QString());
        if (ticked) txtyear_->setFocus();
    });
    return frame;
}

QGroupBox* frmlabels::buildUserFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("User")), "frauser");
    auto* box = new QVBoxLayout(frame);
    box->addWidget(
        helpText("User-defined labels can be anything. DOUBLE CLICK on the grid entry to change. However, "
                 "besides this, you also have the option of having an underlying sequence (e.g. a, b, c, a, "
                 "b, ...)."));
    box->addWidget(new QLabel(QStringLiteral("Underlying sequence:")));
    txtuser_ = named(new QPlainTextEdit, "txtuser");
    // The dialog's eventFilter sees this box's events before the box does.
    txtuser_->installEventFilter(this);
    box->addWidget(txtuser_);
    connect(txtuser_, &QPlainTextEdit::textChanged, this, &frmlabels::definitionChanged);
    return frame;
}

// Fills the dialog from the working chart. The order matters: the labels are saved first, the
// entries are then read and shown, and the notes and columns follow from them.
void frmlabels::load(const GridSelection& dataGrid) {
    {
        // While the flag is set, the handlers that test it return early, so filling the controls
        // is not taken for the user's work. The scope ends with the inner block.
        const FlagScope loading(blnLoading_);
        WorkingChart& c = workingChart();
        chkvert_->setChecked(c.HAxlV != kFalse);
        chkData_->setChecked(c.AddDataToLabels != kFalse);
        // With locked data the type, Apply and both switches are disabled, and ok treats the
        // dialog as cancelled.
        if (c.blnDataLocked)
            for (QWidget* w : std::initializer_list<QWidget*>{cmbtype_, cmdseq_, chkvert_, chkData_})
                w->setEnabled(false);
        // Taken before anything here can change the labels, as this is the state that LabelsCancel
        // puts back and that LabelsOk receives.
        saved_ = OpenLabels();
        fillPlaceColumn();
        const PointRows rows = PointRowsFromDataGrid(c, dataGrid);
        selectRows(rows.first, rows.last);
        entries_ = LabelEntriesFor(c, today());
        showEntries();
        showTypeFrame(entries_.typeItem);
        // Called without leave to adjust, so opening the dialog shows a mismatch of day and date
        // but does not correct it.
        checkStartDay(false);
        showWeeksYearNote();
        fillLabelColumn();
        editMenuShown();
    }
    // definitionChanged has no loading test, so filling the controls has set the flag. Without
    // this line, OK would ask about applying a definition nobody touched.
    blnDefinitionChanged_ = false;
}

// The controls from the entries; their change events run, but the dialog is loading.
void frmlabels::showEntries() {
    const LabelEntries& e = entries_;
    cmbtype_->setCurrentIndex(e.typeItem);
    txtnosstart_->setText(qs(e.start));
    txtnosstep_->setText(qs(e.step));
    chknosend_->setChecked(e.repeat);
    txtnosend_->setText(qs(e.end));
    txtnosend_->setEnabled(e.repeat);
    optwork_->setChecked(e.week == WeekLength::fiveDays);
    optSat_->setChecked(e.week == WeekLength::sixDays);
    optfull_->setChecked(e.week == WeekLength::sevenDays);
    cmbdays_->setCurrentIndex(e.firstWeekday);
    chkdaysday_->setChecked(e.showDay);
    chkdaysdate_->setChecked(e.showDate);
    for (int i = 0; i < 2; ++i) {
        const LabelDateEntries& d = e.dates[std::size_t(i)];
        // Days count from 1 and rows from 0, so day 31 is row 30; readEntries adds the 1 back. The
        // month is stored as a row number and needs no shift.
        cmbweeksday_[i]->setCurrentIndex(d.day - 1);
        cmbweeksmonth_[i]->setCurrentIndex(d.month);
        // A year outside the list cannot be selected by row, so it goes into the edit field as
        // text; readEntries takes the current text and gets it back either way.
        const int year = cmbweeksyear_[i]->findText(qs(d.year));
        if (year >= 0)
            cmbweeksyear_[i]->setCurrentIndex(year);
        else
            cmbweeksyear_[i]->setEditText(qs(d.year));
        cmbdate_[i]->setCurrentIndex(d.format);
    }
    cmbmonth_->setCurrentIndex(e.month);
    chkshowyear_->setChecked(e.showYear);
    txtyear_->setText(qs(e.monthsYear));
    QString user;
    // Each item takes one line, the last included; readEntries leaves it to UserSequenceItems to
    // split the text again.
    for (const std::string& item : e.userItems) user += qs(item) + QLatin1Char('\n');
    txtuser_->setPlainText(user);
}

// The counterpart of showEntries, called before the entries are checked, applied or handed to a
// question, because the controls hold the newer values. Texts are taken as typed, without any
// check of numbers here. The type is not read from cmbtype_; typePicked passes it to
// PickLabelType.
void frmlabels::readEntries() {
    LabelEntries& e = entries_;
    e.start = ss(txtnosstart_->text());
    e.step = ss(txtnosstep_->text());
    e.repeat = chknosend_->isChecked();
    e.end = ss(txtnosend_->text());
    // Five days is the remaining case, and so also the result if no week button is checked.
    e.week = optfull_->isChecked()  ? WeekLength::sevenDays
             : optSat_->isChecked() ? WeekLength::sixDays
                                    : WeekLength::fiveDays;
    e.firstWeekday = cmbdays_->currentIndex();
    e.showDay = chkdaysday_->isChecked();
    e.showDate = chkdaysdate_->isChecked();
    for (int i = 0; i < 2; ++i) {
        LabelDateEntries& d = e.dates[std::size_t(i)];
        d.day = Integer(cmbweeksday_[i]->currentIndex() + 1);
        d.month = cmbweeksmonth_[i]->currentIndex();
        d.year = ss(cmbweeksyear_[i]->currentText());
        d.format = cmbdate_[i]->currentIndex();
    }
    e.month = cmbmonth_->currentIndex();
    e.showYear = chkshowyear_->isChecked();
    e.monthsYear = ss(txtyear_->text());
    e.userItems = UserSequenceItems(ss(txtuser_->toPlainText()));
}

// The item must be a valid index into frames_. The stack is reached through the first frame's
// parent, which works because adding a widget to a stack makes the stack its parent. The omissions
// menu is disabled for user labels.
void frmlabels::showTypeFrame(int item) {
    static_cast<QStackedWidget*>(frames_[0]->parentWidget())->setCurrentWidget(frames_[std::size_t(item)]);
    mnuomissions_->menuAction()->setEnabled(item != kUserLabelsItem);
}

void frmlabels::typePicked(int item) {
    definitionChanged();
    // Read before the type changes, so PickLabelType works on what the user has typed and not on
    // older entries.
    readEntries();
    PickLabelType(entries_, item);
    showTypeFrame(item);
    // Picking the user type starts with an empty sequence, even when that type was already
    // selected.
    if (item == kUserLabelsItem) txtuser_->clear();
    fillPlaceColumn();
    editMenuShown();
    cmbtype_->setFocus();
}

// Compares the chosen weekday with the start date and shows the outcome as a note, in red for a
// wrong day. With adjust the weekday may be moved as well; callers pass false where the weekday is
// to stay as chosen.
void frmlabels::checkStartDay(bool adjust) {
    readEntries();
    bool moved = false;
    const StartDayNote note = CheckStartDay(entries_, adjust, &moved);
    lbldoday_->setVisible(note.shown);
    lbldoday_->setText(qs(note.text));
    lbldoday_->setStyleSheet(note.wrongDay ? QStringLiteral("color: red") : QString());
    if (!moved) return;
    // CheckStartDay changed the entries, so the list must follow, or the next readEntries would
    // bring the old weekday back.
    cmbdays_->setCurrentIndex(entries_.firstWeekday);
    // weekdayPicked calls this method again, but without leave to adjust, which keeps the two from
    // calling each other without end.
    if (!blnLoading_) weekdayPicked();  // as a pick of the weekday
}

void frmlabels::showWeeksYearNote() {
    // The year is passed as text, since it may be typed freely; an empty result hides the note.
    const std::optional<std::string> note = WeeksYearNote(ss(cmbweeksyear_[kWeeksDate]->currentText()));
    lblweeksyear_->setVisible(note.has_value());
    if (note) lblweeksyear_->setText(qs(*note));
}

void frmlabels::weekdayPicked() {
    definitionChanged();
    const int weekday = cmbdays_->currentIndex();
    // Sunday belongs to the seven-day week alone, so the week is widened to hold it. setChecked
    // sends no clicked signal, so the week button's own handler does not run.
    if (weekday == kSunday) optfull_->setChecked(true);
    if (weekday == kSaturday) optSat_->setChecked(true);
    checkStartDay(false);
}

// ok asks about applying only while this flag is set. load and a successful application clear it.
void frmlabels::definitionChanged() { blnDefinitionChanged_ = true; }

// Applies the definition the controls hold; the grid follows, and so do the vertical switch and
// the data switch with it.
bool frmlabels::applyDefinition() {
    readEntries();
    const LabelApplyResult result = ApplyLabelDefinition(entries_);
    // The place column is refilled even when the definition was refused, while the labels and
    // switches are updated only on success.
    fillPlaceColumn();
    if (result.applied) definitionApplied(result);
    return result.applied;
}

void frmlabels::definitionApplied(const LabelApplyResult& result) {
    fillLabelColumn();
    blnDefinitionChanged_ = false;
    chkvert_->setChecked(result.vertical);
    // Data can be shown only with vertical labels, so the data switch goes off with the vertical
    // one. It is never switched on here.
    if (!result.vertical) chkData_->setChecked(false);
}

void frmlabels::apply() {
    readEntries();
    // Yes applies the definition, No merely refills the place column, and another answer leaves
    // everything as it is. The definition stays marked as changed unless it was applied.
    const int answer = AskToApplyLabelDefinition(entries_);
    if (answer == kAnswerYes)
        applyDefinition();
    else if (answer == kAnswerNo)
        fillPlaceColumn();
}

void frmlabels::ok() {
    // An edit still open in the grid is ended first, so the steps below do not run beside it.
    closeEditor();
    if (workingChart().blnDataLocked) {
        // Nothing may be kept for locked data, so OK takes the same way out as Cancel.
        reject();
        return;
    }
    if (blnDefinitionChanged_) {
        readEntries();
        const int answer = AskToApplyLabelDefinition(entries_);
        // An answer other than Yes or No keeps the dialog open. No goes on to close with the
        // labels as they stand, without the changed definition.
        if (answer != kAnswerYes && answer != kAnswerNo) return;
        if (answer == kAnswerYes && !applyDefinition()) {
            // A refused definition remains pending, so the dialog stays open and the next OK asks
            // again.
            blnDefinitionChanged_ = true;
            return;
        }
    }
    // The final step is passed as a function for FinishOk to run, with the saved labels and the
    // state of both switches at that time.
    FinishOk(this, [this] { return LabelsOk(saved_, chkvert_->isChecked(), chkData_->isChecked()); });
}

// Cancel, the close box and Escape: the labels as the dialog found them.
void frmlabels::reject() {
    // The editor is closed before the labels are put back, so the restored state comes last.
    closeEditor();
    LabelsCancel(saved_);
    QDialog::reject();
}

void frmlabels::clearAll() {
    // The column is refilled only if ClearAllLabels reports that it went through.
    if (ClearAllLabels()) fillLabelColumn();
}

// Works as a pair with dataClicked to keep one rule: data with labels implies vertical labels.
// Turning vertical off drops data, and turning data on brings vertical. Both set the other box by
// setChecked, which sends no clicked signal, so neither handler triggers the other.
void frmlabels::verticalClicked() {
    if (blnLoading_) return;
    coreState().blnNeedsRedraw = kTrue;
    if (!chkvert_->isChecked()) chkData_->setChecked(false);
}

void frmlabels::dataClicked() {
    if (blnLoading_) return;
    coreState().blnNeedsRedraw = kTrue;
    if (chkData_->isChecked()) chkvert_->setChecked(true);
}

void frmlabels::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Refreshed at each showing, after the base class has handled the event, and not in load.
    refreshOmissionNote();
}

}  // namespace vg
