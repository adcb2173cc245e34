// The window's controls at their design places, the stacking of its sections, the commands its
// controls hand to the dialog, and what the dialog asks of its window.
#include "tapline/slicing_dialog/frm_slicing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "controls/lacquer/skin.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/procs.h"
#include "runtime/dates.h"
#include "runtime/flag_scope.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "tapline/slicing_dialog/slicing_layout.h"

namespace vg::tapline {

namespace {

// A picker's lower limit. QDateEdit shows its special value text in place of the minimum date, so
// a picker standing on this day looks blank.
const QDate kNoDate(1752, 9, 14);

// The size is kept twice: in pixels as the box's own size, and in twips as the properties
// designHeight and designWidth. placeFrame sums the twips and converts each position from the sum,
// so pixel rounding does not add up from section to section.
QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int width, int height) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    QFont bold = DesignFont();
    bold.setBold(true);
    box->setFont(bold);
    box->resize(TwipsRect(0, 0, width, height).size());
    box->setProperty("designHeight", height);
    box->setProperty("designWidth", width);
    return box;
}

// An empty picker gives no date rather than its placeholder day, so that day never gets into the
// form as if the user had chosen it.
std::optional<Date> dayOfPicker(const NullableDateEdit* picker) {
    if (picker->isNull()) return std::nullopt;
    const QDate d = picker->date();
    return DateSerial(d.year(), d.month(), d.day());
}

}  // namespace

// The order matters: calendarWidget() gives a calendar only once the popup is switched on and the
// display format has date parts. Installing the filter before that would go through a null
// pointer.
NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent) {
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    setCalendarPopup(true);
    setNull();
    calendarWidget()->installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

// Listeners hear of the double-click before the base class acts on it. Clicks on the text itself
// go to the inner line edit and do not arrive here; eventFilter reports those.
void NullableDateEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT doubleClicked();
    QDateEdit::mouseDoubleClickEvent(event);
}

// Leaves the day part selected, so the next digits typed overwrite the day while month and year
// stay those of today. Setting the date also emits dateChanged, as a date picked by hand does.
void NullableDateEdit::startFromToday() {
    setDate(QDate::currentDate());
    setSelectedSection(QDateTimeEdit::DaySection);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool erasing = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    QLineEdit* text = lineEdit();
    // Delete or Backspace empties the picker only when the whole text is selected. With just the
    // "05" of "05 Mar 2024" selected, the key goes on to the base class as ordinary editing. On an
    // empty picker the key is swallowed, so it cannot disturb the blank text.
    if (erasing && (isNull() || text->selectedText() == text->text())) {
        setNull();
        event->accept();
        return;
    }
    // The first letter or digit typed into an empty picker needs a date to edit, so today is put
    // in first and the key is then applied to its day part. Tab and the arrow keys carry no letter
    // or digit and leave the picker empty.
    if (isNull() && !event->text().isEmpty() && event->text().front().isLetterOrNumber()) startFromToday();
    QDateEdit::keyPressEvent(event);
}

// The first step on an empty picker only brings in today, whatever its size or direction; counting
// starts with the next one.
void NullableDateEdit::stepBy(int steps) {
    if (isNull()) return startFromToday();
    QDateEdit::stepBy(steps);
}

// Both arrows are live on an empty picker because stepBy answers either with today. The base class
// would offer no step down from the minimum date.
QAbstractSpinBox::StepEnabled NullableDateEdit::stepEnabled() const {
    return isNull() ? StepUpEnabled | StepDownEnabled : QDateEdit::stepEnabled();
}

// Watches the two inner widgets whose events never reach the picker's own handlers. Neither case
// swallows the event, so selecting text and opening the calendar go on as usual.
bool NullableDateEdit::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on the date's text is one on the picker.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) Q_EMIT doubleClicked();
    // The calendar of an empty picker opens on this month; no day is taken until one is chosen.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isNull())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    return QDateEdit::eventFilter(watched, event);
}

// Controls are built first, since Load and showForm need them to exist. The panel's texts come
// before ArrangeSections, which measures the height of the value list's caption. The arrow for the
// create options is built last, when the buttons have their final places.
frmSlicing::frmSlicing(SlicingSettings& settings, Integer displayScreen, QWidget* parent)
    : QDialog(parent), editor_(settings, displayScreen, *this) {
    setObjectName(QStringLiteral("frmSlicing"));
    setWindowTitle(QStringLiteral("Select Drill Down"));
    setFont(DesignFont());
    // Parent of all sections and buttons. It lets ArrangeSections shift them below the menu bar in
    // one move, and lets the destructor delete them together.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("fraClient"));
    buildMenus();
    buildTable();
    buildLabels();
    buildDateRange();
    buildData();
    buildWheres();
    buildDrillDown();
    buildButtons();
    chkDrillDownHideUsedFields_ = new QCheckBox(client_);
    chkDrillDownHideUsedFields_->setObjectName(QStringLiteral("chkDrillDownHideUsedFields"));
    chkDrillDownHideUsedFields_->setChecked(true);
    chkDrillDownHideUsedFields_->hide();
    editor_.Load();
    // The value list is placed below its instruction as the mode words it.
    showPanelTexts();
    ArrangeSections();
    showForm();
    buildCreateOptionsArrow();
}

// The controls go first, while the dialog that they hand their events to is still there; the
// events of their going (a list losing the focus takes its text as a choice) are no user's.
frmSlicing::~frmSlicing() {
    // Both handle and eventFilter return early on this flag, so it has to be set before the delete
    // sends out its last focus events.
    destroying_ = true;
    delete client_;
}

// The one way from a control's event to the editor: read the controls into the form, run the
// command, show the form again. Events that arrive during destruction, while the program itself
// sets controls, inside another command or after closing are dropped. For example, a date changed
// by a running command emits dateChanged, but that does not start FromChanged or ToChanged on top
// of it.
void frmSlicing::handle(const std::function<void()>& command) {
    if (destroying_ || settingControls_ || handling_ || editor_.closed()) return;
    {
        const FlagScope handling(handling_);
        takeControls();
        command();
    }
    // A command may have closed the dialog, and then there is nothing left to show. This stands
    // outside the scope above, so handling_ no longer shields the redraw; settingControls_ is the
    // flag for changes made by the program.
    if (!editor_.closed()) showForm();
}

void frmSlicing::buildTable() {
    fraTable_ = frame(client_, "fraTable", "Table/View/etc selected", 5895, 675);
    auto* lblTable = PlaceControl(new QLabel(QStringLiteral("&Table/View:")), fraTable_, "lblTable", 120, 240);
    cmbTable_ = PlaceControl(new QComboBox, fraTable_, "cmbTable", 1320, 240, 2775);
    lblTable->setBuddy(cmbTable_);
    // A combo box has a line edit only once it is editable, so this must come before the filter is
    // put on lineEdit().
    cmbTable_->setEditable(true);
    // Typed names are taken as they are and do not become entries of the list.
    cmbTable_->setInsertPolicy(QComboBox::NoInsert);
    connect(cmbTable_, &QComboBox::textActivated, this, [this] { handle([this] { editor_.TableChosen(); }); });
    cmbTable_->installEventFilter(this);
    // Keys and focus may arrive at the combo box or at its inner line edit, so both are watched
    // and eventFilter treats them as one control.
    cmbTable_->lineEdit()->installEventFilter(this);
}

void frmSlicing::buildLabels() {
    fraLabels_ = frame(client_, "fraLabels", "Labels on the Horizontal X-Axis", 5895, 1575);
    auto* lblField = PlaceControl(new QLabel(QStringLiteral("&Attribute/Field:")), fraLabels_, "lblField", 120, 240);
    cmbLabelsField_ = PlaceControl(new QComboBox, fraLabels_, "cmbLabelsField", 1320, 240, 2775);
    lblField->setBuddy(cmbLabelsField_);
    cmbLabelsField_->setEditable(true);
    PassEnterAndEscToTheDialog(cmbLabelsField_);
    // A widget of its own for the grouping choices: radio buttons exclude one another within the
    // same parent, so these five form one group.
    auto* freq = PlaceControl(new QWidget, fraLabels_, "fraDateFreq", 360, 600, 5415, 855);
    optNotDate_ = PlaceControl(new QRadioButton(QStringLiteral("For &Pareto")), freq, "optNotDate", 0, 0);
    optMonthly_ = PlaceControl(new QRadioButton(QStringLiteral("&Monthly")), freq, "optMonthly", 0, 240);
    optWeekly_ = PlaceControl(new QRadioButton(QStringLiteral("&Weekly")), freq, "optWeekly", 1440, 240);
    optDaily_ = PlaceControl(new QRadioButton(QStringLiteral("&Daily")), freq, "optDaily", 2880, 240);
    optDates_All_ = PlaceControl(new QRadioButton(QStringLiteral("A&ll")), freq, "optDates_All", 4320, 240);
    auto* lblDailyFreq =
        PlaceControl(new QLabel(QStringLiteral("Daily &Frequency:")), freq, "lblDailyFreq", 1290, 600, 1515, 240);
    lblDailyFreq->setAlignment(Qt::AlignRight | Qt::AlignTop);
    cmbDailyFreq_ = PlaceControl(new QComboBox, freq, "cmbDailyFreq", 2880, 540, 1335);
    lblDailyFreq->setBuddy(cmbDailyFreq_);
    cmbDailyFreq_->addItems(Texts({"Mon - Fri", "Mon - Sat", "Mon - Sun", "Weekends only", "Sundays only"}));
    // Filling an empty combo box selects its first entry. Resetting to -1 keeps "nothing chosen"
    // distinct from "Mon - Fri", which is index 0.
    cmbDailyFreq_->setCurrentIndex(-1);
    // Uses clicked, which setChecked does not emit, so showing a stored grouping does not count as
    // a choice. "For Pareto" runs no command of its own; takeControls picks it up with the next
    // one.
    for (QRadioButton* dated : {optMonthly_, optWeekly_, optDaily_, optDates_All_})
        connect(dated, &QRadioButton::clicked, this, [this] { handle([this] { editor_.DatedGroupingClicked(); }); });
    connect(cmbLabelsField_, &QComboBox::activated, this,
            [this](int entry) { handle([this, entry] { editor_.LabelsFieldChosen(entry); }); });
}

void frmSlicing::changeEvent(QEvent* event) {
    // Qt sends ActivationChange for gaining and for losing activation alike; the second test keeps
    // only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) lacquer::SkinNow(*this);
    QDialog::changeEvent(event);
}

void frmSlicing::buildDateRange() {
    fraDateRange_ = frame(client_, "fraDateRange", "Date Range", 5895, 1875);
    PlaceControl(new QLabel(QStringLiteral("Date Field:")), fraDateRange_, "Label1", 120, 240);
    cmbDateRangeDateField_ = PlaceControl(new QComboBox, fraDateRange_, "cmbDateRangeDateField", 1320, 180, 2535, 315);
    cmbDateRangeDateField_->setEditable(true);
    PassEnterAndEscToTheDialog(cmbDateRangeDateField_);
    const QFont small = DesignFont(6.75);
    lblDateRangeFirstDate_ = PlaceControl(new QLabel, fraDateRange_, "lblDateRangeFirstDate", 3960, 180, 1800, 180);
    lblDateRangeLastDate_ = PlaceControl(new QLabel, fraDateRange_, "lblDateRangeLastDate", 3960, 360, 1800, 180);
    PlaceControl(new QLabel(QStringLiteral("From:")), fraDateRange_, "Label2", 480, 600);
    dtpDateRangeFrom_ = PlaceControl(new NullableDateEdit, fraDateRange_, "dtpDateRangeFrom", 1320, 600, 2055, 315);
    PlaceControl(new QLabel(QStringLiteral("To:")), fraDateRange_, "Label3", 600, 1080);
    dtpDateRangeTo_ = PlaceControl(new NullableDateEdit, fraDateRange_, "dtpDateRangeTo", 1320, 1080, 2055, 315);
    lblDateRangeStartPeriods_ =
        PlaceControl(new QLabel, fraDateRange_, "lblDateRangeStartPeriods", 3480, 600, 2295, 375);
    lblDateRangeEndPeriods_ = PlaceControl(new QLabel, fraDateRange_, "lblDateRangeEndPeriods", 3480, 1080, 2295, 375);
    for (QLabel* l :
         {lblDateRangeFirstDate_, lblDateRangeLastDate_, lblDateRangeStartPeriods_, lblDateRangeEndPeriods_}) {
        l->setFont(small);
        l->setStyleSheet(l == lblDateRangeFirstDate_ || l == lblDateRangeLastDate_
                             ? QStringLiteral("color: navy")
                             : QStringLiteral("color: darkgreen"));
    }
    // The relative end covers the whole date text of the To picker (ours has no tick box before it).
    fraDateRangeToCurrent_ = PlaceControl(new QLabel(QStringLiteral("(Current date)")), fraDateRange_,
                                          "fraDateRangeToCurrent", 1365, 1125, 1725, 220);
    static_cast<QLabel*>(fraDateRangeToCurrent_)->setAlignment(Qt::AlignCenter);
    fraDateRangeToCurrent_->setStyleSheet(QStringLiteral("background: #c0ffc0"));
    // It covers the picker: a double-click on it is one on the picker.
    fraDateRangeToCurrent_->installEventFilter(this);
    // Shares its place (1320, 1440) with lblDateRangeToFixed_, as chkDateRangeIncludeCurrent_
    // shares 3480, 1080 with lblDateRangeEndPeriods_. Only one of each pair can be readable at a
    // time, so whatever shows one has to hide the other.
    cmbDateRangeIgnoreOrIncomplete_ =
        PlaceControl(new QComboBox, fraDateRange_, "cmbDateRangeIgnoreOrIncomplete", 1320, 1440, 2055);
    cmbDateRangeIgnoreOrIncomplete_->addItems(Texts({"Ignore data for", "Incomplete data for"}));
    cmbDateRangeEndClipInterval_ =
        PlaceControl(new QComboBox, fraDateRange_, "cmbDateRangeEndClipInterval", 3480, 1440, 2370);
    chkDateRangeIncludeCurrent_ = PlaceControl(new QCheckBox(QStringLiteral("Include Current Date")), fraDateRange_,
                                               "chkDateRangeIncludeCurrent", 3480, 1080);
    lblDateRangeToFixed_ =
        PlaceControl(new QLabel(QStringLiteral("(Fixed End Date)")), fraDateRange_, "lblDateRangeToFixed", 1320, 1440);
    QFont bold = DesignFont();
    bold.setBold(true);
    lblDateRangeToFixed_->setFont(bold);
    lblDateRangeToFixed_->setStyleSheet(QStringLiteral("color: red"));
    // dateChanged is also emitted when the program sets a date, unlike clicked. These two
    // connections therefore rely on handle to drop the changes that do not come from the user.
    connect(dtpDateRangeFrom_, &QDateEdit::dateChanged, this, [this] { handle([this] { editor_.FromChanged(); }); });
    connect(dtpDateRangeTo_, &QDateEdit::dateChanged, this, [this] { handle([this] { editor_.ToChanged(); }); });
    connect(dtpDateRangeTo_, &NullableDateEdit::doubleClicked, this,
            [this] { handle([this] { editor_.EndModeToggled(); }); });
    toCalendar_ = dtpDateRangeTo_->calendarWidget();
    // The picker already filters this calendar for itself. Qt runs the filter installed last
    // first, so on opening the editor's ToCalendarOpened runs before the picker decides whether it
    // is still empty and turns to the current month.
    toCalendar_->installEventFilter(this);
    cmbDateRangeDateField_->installEventFilter(this);
    cmbDateRangeDateField_->setInsertPolicy(QComboBox::NoInsert);
    connect(cmbDateRangeDateField_, &QComboBox::textActivated, this,
            [this] { handle([this] { editor_.DateFieldChosen(); }); });
    for (QLabel* l : {lblDateRangeFirstDate_, lblDateRangeLastDate_}) {
        l->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal; eventFilter takes the release of the mouse button on
        // these two as the click.
        l->installEventFilter(this);
    }
    connect(chkDateRangeIncludeCurrent_, &QCheckBox::clicked, this,
            [this] { handle([this] { editor_.IncludeCurrentClicked(); }); });
}

// The three radio buttons share the frame as parent and so exclude one another. They run no
// command when clicked: the choice, the calculation and its field are read by takeControls when
// the next command starts.
void frmSlicing::buildData() {
    fraData_ = frame(client_, "fraData", "Please select what data values to show (for the Vertical Axis)", 5895, 1575);
    optCount_ = PlaceControl(new QRadioButton(QStringLiteral("&Count the number of instances of the attribute")),
                             fraData_, "optCount", 120, 240);
    optCalculate_ = PlaceControl(new QRadioButton(QStringLiteral("Perform the following c&alculation:")), fraData_,
                                 "optCalculate", 120, 480);
    cmbCalcType_ = PlaceControl(new QComboBox, fraData_, "cmbCalcType", 480, 780, 1575);
    cmbCalcType_->setEditable(true);
    PassEnterAndEscToTheDialog(cmbCalcType_);
    cmbCalcType_->addItems(Texts({"Average", "Sum"}));
    cmbCalcType_->setCurrentIndex(-1);
    cmbCalcField_ = PlaceControl(new QComboBox, fraData_, "cmbCalcField", 2160, 780, 3375);
    cmbCalcField_->setEditable(true);
    PassEnterAndEscToTheDialog(cmbCalcField_);
    optExpr2Vars_ = PlaceControl(new QRadioButton(QStringLiteral("Percentages")), fraData_, "optExpr2Vars", 120, 1200);
    auto* details = PlaceControl(new QPushButton(QStringLiteral("&Percentage Details ...")), fraData_, "cmdExprDetails",
                                 2160, 1200, 2175, 255);
    connect(details, &QPushButton::clicked, this, [this] { handle([this] { editor_.PercentageDetails(); }); });
}

void frmSlicing::buildWheres() {
    fraWheres_ = frame(client_, "fraWheres", "Selected Drill Downs", 5895, 1455);
    lstWhereDetails_ = PlaceControl(new QListWidget, fraWheres_, "lstWhereDetails", 120, 240, 5655, 840);
    // Several rows can be selected at once, which is why the form carries a flag for each row
    // beside the current row.
    lstWhereDetails_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* add =
        PlaceControl(new QPushButton(QStringLiteral("Add ...")), fraWheres_, "cmdAddDrillDown", 120, 1125, 1215, 255);
    auto* edit = PlaceControl(new QPushButton(QStringLiteral("Edit ...")), fraWheres_, "cmdEditDrillDown", 1440, 1125,
                              1215, 255);
    auto* remove = PlaceControl(new QPushButton(QStringLiteral("Delete Selected ...")), fraWheres_,
                                "cmdDeleteDrillDowns", 4080, 1125, 1695, 255);
    connect(add, &QPushButton::clicked, this, [this] { handle([this] { editor_.AddDrillDown(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { handle([this] { editor_.EditDrillDown(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { handle([this] { editor_.DeleteDrillDowns(); }); });
}

void frmSlicing::buildButtons() {
    cmdViewSQL_ =
        PlaceControl(new QPushButton(QStringLiteral("View S&QL ...")), client_, "cmdViewSQL", 120, 0, 1335, 375);
    cmdCancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel")), client_, "cmdCancel", 1920, 0, 1215, 375);
    cmdOK_ = PlaceControl(new QPushButton(QStringLiteral("Create &New Chart")), client_, "cmdOK", 3240, 0, 2535, 375);
    // No button is the default, by the window's form: none may become one by itself either.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    cmbCreateOptions_ = PlaceControl(new QComboBox, client_, "cmbCreateOptions", 3240, 0, 2805);
    cmbCreateOptions_->addItems(Texts({"Create New Chart", "Modify Existing Chart"}));
    cmbCreateOptions_->setCurrentIndex(-1);
    // Created after the OK button, the list would lie on top of it. Lowered, it is covered by the
    // button except at the right, where it is 270 twips wider (2805 against 2535).
    cmbCreateOptions_->lower();
    connect(cmdOK_, &QPushButton::clicked, this, [this] { handle([this] { editor_.Ok(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { handle([this] { editor_.Cancel(); }); });
    SetEscapeButton(this, cmdCancel_);
    connect(cmdViewSQL_, &QPushButton::clicked, this, [this] { handle([this] { editor_.ViewSql(); }); });
    // A choice in the list acts once, 50 ms after the list closed.
    timDoNow_ = new QTimer(this);
    timDoNow_->setObjectName(QStringLiteral("timDoNow"));
    timDoNow_->setInterval(50);
    timDoNow_->setSingleShot(true);
    connect(timDoNow_, &QTimer::timeout, this, [this] { handle([this] { editor_.CreateOptionChosen(); }); });
    connect(cmbCreateOptions_, &QComboBox::activated, this, [this](int position) {
        // Starting a running timer begins its interval again, so two quick choices lead to one
        // command. takeControls reads the list when the timer fires, so the later choice counts.
        if (position >= 0) timDoNow_->start();
    });
}

// Puts a section at the running top and moves that top down by the section's design height. After
// the table (675) and the labels (1575), the next section starts 2250 twips below the table's top.
// The top is not reset here or in ArrangeSections, so the stacking counts on running once for a
// window.
void frmSlicing::placeFrame(QGroupBox* frame) {
    frame->move(TwipsRect(120, topTwips_, 0, 0).topLeft());
    frame->setVisible(true);
    frameTops_[frame->objectName()] = topTwips_;
    topTwips_ += frame->property("designHeight").toInt();
    widthTwips_ = std::max(widthTwips_, frame->property("designWidth").toInt());
}

// Gives -1 for a section that was never placed, which no stacked section has as its top.
int frmSlicing::sectionTopTwips(const QString& frameName) const {
    const auto found = frameTops_.find(frameName);
    return found == frameTops_.end() ? -1 : found->second;
}

// The sections in the order table, labels, date range, data, chosen drill-downs, 120 twips from
// the left and without gaps; the buttons two pixels below the last; the window sized to them.
void frmSlicing::ArrangeSections() {
    // A set of bits, one for each stacked section. Everything is hidden first, so a section whose
    // bit is missing stays hidden.
    const Integer sections = editor_.sections();
    for (QGroupBox* f : {fraTable_, fraLabels_, fraDateRange_, fraData_, fraWheres_, fraDrillDown_}) {
        f->setVisible(false);
        f->move(0, 0);
    }
    const std::pair<Integer, QGroupBox*> stacked[] = {{kSectionTable, fraTable_},
                                                      {kSectionLabels, fraLabels_},
                                                      {kSectionDateRange, fraDateRange_},
                                                      {kSectionData, fraData_},
                                                      {kSectionWheres, fraWheres_}};
    for (const auto& [bit, frame] : stacked)
        if (sections & bit) placeFrame(frame);
    // Compared as a whole value, not tested as a bit: the drill-down panel is placed only when it
    // is the entire window, and then without the buttons of the main form.
    const bool panelAlone = sections == kDrillDownPanelAlone;
    for (QWidget* w : {static_cast<QWidget*>(cmdViewSQL_), static_cast<QWidget*>(cmdOK_),
                       static_cast<QWidget*>(cmdCancel_), static_cast<QWidget*>(cmbCreateOptions_)})
        w->setVisible(!panelAlone);
    if (panelAlone) {
        // The value list takes the room of the bounds above it, from under its caption down to the
        // caption of the typed value.
        lblDrillDownValueInfo_->move(lblDrillDownValueInfo_->x(), txtFromTo_[0]->y());
        // Taken after the caption has moved, so the list starts right under its new place. Its
        // height is what remains down to lblDrillDownInfo2_, which does not move.
        const int valuesTop = lblDrillDownValueInfo_->y() + lblDrillDownValueInfo_->height();
        lstValues_->setGeometry(lstValues_->x(), valuesTop, lstValues_->width(), lblDrillDownInfo2_->y() - valuesTop);
        placeFrame(fraDrillDown_);
    } else {
        const int pixel = twipsToPixels(15);
        const int y = TwipsRect(0, topTwips_, 0, 0).top() + pixel * 2;
        for (QWidget* b :
             {static_cast<QWidget*>(cmdViewSQL_), static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_)})
            b->move(b->x(), y);
        // Lines up the bottom edges of list and button. With a button 25 pixels high at 100 and a
        // list 21 high, the list goes to 104.
        cmbCreateOptions_->move(cmdOK_->x(), y + cmdOK_->height() - cmbCreateOptions_->height());
        // The gap of two pixels (30 twips at 15 each) and the button height of 375, so that the
        // window's height below includes the button row.
        topTwips_ += 30 + 375;
    }
    // Adds the 120 twips of margin at left and right, and 120 at the bottom. Sections 5895 wide
    // give 6135 twips, which is 409 pixels at 15 twips each.
    const QSize inner = TwipsRect(0, 0, widthTwips_ + 240, topTwips_ + 120).size();
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, inner.width(), menuHeight);
    client_->setGeometry(0, menuHeight, inner.width(), inner.height());
    setFixedSize(inner.width(), inner.height() + menuHeight);
}

// Copies the controls into the editor's form before each command, so commands work on the form and
// not on widgets. A control missing here would have the user's input overwritten by the older
// value when showForm runs afterwards.
void frmSlicing::takeControls() {
    SlicingEditorForm& f = editor_.form;
    const auto text = [](const QComboBox* c) { return c->currentText().toStdString(); };
    f.table = text(cmbTable_);
    f.labelsField = text(cmbLabelsField_);
    // With no button checked the result is None, which stays distinct from the Pareto choice.
    f.grouping = optNotDate_->isChecked()     ? LabelsGrouping::Pareto
                 : optMonthly_->isChecked()   ? LabelsGrouping::Monthly
                 : optWeekly_->isChecked()    ? LabelsGrouping::Weekly
                 : optDaily_->isChecked()     ? LabelsGrouping::Daily
                 : optDates_All_->isChecked() ? LabelsGrouping::All
                                              : LabelsGrouping::None;
    // The indexes taken here and below are -1 when nothing is chosen; whoever uses them as
    // positions has to check for that.
    f.dailyFrequency = cmbDailyFreq_->currentIndex();
    f.dateField = text(cmbDateRangeDateField_);
    f.from = dayOfPicker(dtpDateRangeFrom_);
    f.to = dayOfPicker(dtpDateRangeTo_);
    f.includeCurrent = chkDateRangeIncludeCurrent_->isChecked();
    f.ignoreOrIncomplete = cmbDateRangeIgnoreOrIncomplete_->currentIndex();
    f.endClipInterval = cmbDateRangeEndClipInterval_->currentIndex();
    f.data = optCount_->isChecked()       ? DataChoice::Count
             : optCalculate_->isChecked() ? DataChoice::Calculate
             : optExpr2Vars_->isChecked() ? DataChoice::Percentages
                                          : DataChoice::None;
    f.calcType = text(cmbCalcType_);
    f.calcField = text(cmbCalcField_);
    // Sized anew to the present number of rows, so that flag i belongs to row i even after
    // drill-downs were added or deleted.
    f.whereSelected.assign(std::size_t(lstWhereDetails_->count()), false);
    for (int i = 0; i < lstWhereDetails_->count(); ++i)
        f.whereSelected[std::size_t(i)] = lstWhereDetails_->item(i)->isSelected();
    f.whereCurrent = lstWhereDetails_->currentRow();
    f.panelField = lstDrillDown_->currentRow();
    // The current row can be unselected, so its number alone does not say that a field is chosen.
    // The test for null covers a list without a current row.
    f.panelFieldSelected = lstDrillDown_->currentItem() != nullptr && lstDrillDown_->currentItem()->isSelected();
    f.comparison = cmbDrillDownComparison_->currentIndex();
    for (int b = 0; b < 2; ++b) f.bounds[std::size_t(b)] = txtFromTo_[b]->text().toStdString();
    // Buttons 0 and 2 of the array belong to the lower and the upper bound in the order of
    // txtFromTo_; the indexes are not those of the bounds.
    f.boundIncluded = {optFromToEquals_[0]->isChecked(), optFromToEquals_[2]->isChecked()};
    // Emptied first because the entries are appended; otherwise each command would add the whole
    // list once more.
    f.values.clear();
    for (int i = 0; i < lstValues_->count(); ++i)
        f.values.push_back(
            {lstValues_->item(i)->text().toStdString(), lstValues_->item(i)->checkState() == Qt::Checked});
    f.customText = txtDrillDownCustom_->text().toStdString();
    f.createOption = cmbCreateOptions_->currentIndex();
}

// ---- What the dialog asks of its window ---------------------------------------------------------

Integer frmSlicing::message(const std::string& prompt, Integer buttons, const std::string& title) {
    return promptkit::Procs().ShowMsgBox(prompt, buttons, title);
}

void frmSlicing::setBusy(bool busy) {
    // Counts nested calls, so only the outermost pair touches the pointer. For true, true, false,
    // false the wait pointer is set at the first call and restored at the last. Each true needs
    // its false, or the pointer stays.
    busy_ += busy ? 1 : -1;
    if (busy && busy_ == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The pointer changes at once, before the read that it stands for.
        repaint();
    } else if (!busy && busy_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void frmSlicing::copyToClipboard(const std::string& text) {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

// The window works on its own settings, and they come back only if it was not cancelled. Refused
// choices leave loaded() false: the window is then not run, blnCancelled keeps its initial true
// and the result is empty, just as after Cancel.
std::optional<Expr2VarsSettings> frmSlicing::choosePercentages(const Expr2VarsSettings& choices,
                                                               const std::string& table) {
    frmExpr2Vars window(editor_.settings(), choices, this);
    window.strTableForEntries = table;
    if (window.loaded()) window.exec();
    if (window.blnCancelled) return std::nullopt;
    return window.vars;
}

Integer frmSlicing::askDateFrequency() {
    promptkit::FrmDontShowAgain question(this);
    question.strMessage = "Please select the frequency for the dates.\r\n\r\n";
    question.strCaption = "Date Frequency";
    question.intImageToUse = 3;
    question.intButtonsToUse = 4;
    // Entry 0 is only a filler, so the buttons count from 1 and "Cancel" is 5. The default and the
    // cancel button below both name that 5 and must follow if entries are added or removed.
    question.vArrayTextForOthers_0Ignored = {"", "&Monthly", "&Weekly", "&Daily", "&All", "Cancel"};
    question.intDefaultButton = 5;
    question.intCancelButtonForOthers = 5;
    question.strRegistryIDString.clear();
    return question.ShowMessageBoxForGeneral();
}

// Calls QDialog::done by its qualified name and not reject(), which is overridden below to ask the
// editor to cancel. The dialog's result is Accepted only when the settings' Bug is 0.
void frmSlicing::close() { QDialog::done(editor_.settings().Bug == 0 ? Accepted : Rejected); }

// Esc and the close box cancel, whatever holds the focus.
void frmSlicing::reject() {
    // Hiding the window is left to close(). The call does not go through handle, so it also works
    // while a command is running, and the controls are not read first. Once the editor is closed,
    // a further Esc does nothing.
    if (!editor_.closed()) editor_.Cancel();
}

namespace {

// The focus moving from one control to another, not to a popup or another window and back.
bool focusMoved(QEvent* event) {
    // The cast holds for focus events only; eventFilter checks the type before it calls this.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

bool frmSlicing::eventFilter(QObject* watched, QEvent* event) {
    // While the controls are being deleted, the pointers compared below may already refer to
    // widgets that are gone.
    if (destroying_) return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool focusIn = type == QEvent::FocusIn && focusMoved(event);
    const bool focusOut = type == QEvent::FocusOut && focusMoved(event);
    if (watched == fraDateRangeToCurrent_ && type == QEvent::MouseButtonDblClick) {
        handle([this] { editor_.EndModeToggled(); });
        // Consumed here, so the label that covers the picker does not handle the same double-click
        // again.
        return true;
    }
    if (watched == picCreateOptions_ && arrowEvent(event)) return true;
    // Only passes the event on to okFocusEvent; the button still gets it through the rest of the
    // function.
    if (watched == cmdOK_) okFocusEvent(event);
    const bool tableList = watched == cmbTable_ || watched == cmbTable_->lineEdit();
    if (tableList && type == QEvent::KeyPress) {
        // Enter takes a typed table name as a choice from the list.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            handle([this] { editor_.TableChosen(); });
            // Swallowing the key keeps the combo box from reporting the same Enter through
            // textActivated, which would run TableChosen a second time.
            return true;
        }
        // Esc cancels the window here too, as from every control.
        if (key == Qt::Key_Escape && !cmbTable_->view()->isVisible()) {
            cmdCancel_->click();
            return true;
        }
    } else if (tableList && focusIn) {
        handle([this] { editor_.TableEntered(); });
    } else if (type == QEvent::MouseButtonRelease &&
               (watched == lblDateRangeFirstDate_ || watched == lblDateRangeLastDate_)) {
        const bool first = watched == lblDateRangeFirstDate_;
        // Both labels share this branch, and the flag captured by value tells the command which of
        // them was clicked.
        handle([this, first] { first ? editor_.FirstDayClicked() : editor_.LastDayClicked(); });
        return true;
    } else if (watched == cmbDateRangeDateField_ && focusIn) {
        handle([this] { editor_.DateFieldEntered(); });
    } else if (watched == cmbDateRangeDateField_ && focusOut && isVisible()) {
        // A field without dates keeps the focus (the dialog asks for it back).
        handle([this] { editor_.DateFieldLeaving(); });
    } else if (watched == toCalendar_ && type == QEvent::Show) {
        handle([this] { editor_.ToCalendarOpened(); });
    }
    // Cases above without a return, such as entering or leaving a field, come through here too, so
    // the control still handles its own event after the command.
    return QDialog::eventFilter(watched, event);
}

}  // namespace vg::tapline
