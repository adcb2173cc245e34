#include "tapline/slicing_dialog/frm_slicing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "controls/lacquer/skin.h"
#include "promptkit/procs.h"
#include "runtime/flag_scope.h"
#include "shared/windows/design_layout.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"
#include "tapline/slicing_dialog/slicing_layout.h"
#include "tapline/slicing_dialog/slicing_message.h"

namespace vg::tapline {

namespace {

const QDate kNoDate(1752, 9, 14);

std::string english(const QDate& d, const char* pattern) {
    return QLocale::c().toString(d, QString::fromLatin1(pattern)).toStdString();
}

QDate weekEndingSunday(const QDate& d) { return d.addDays(7 - d.dayOfWeek()); }

std::string dayKey(const QDate& d) { return DateLabelKey("d", d.year(), d.month(), d.day()); }

QDate dateOfKey(const std::string& key) {
    return QDate::fromString(QString::fromStdString(FormatDateLabel(key, "d", false)), QStringLiteral("yyyy-MM-dd"));
}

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

}  // namespace

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent) {
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    setCalendarPopup(true);
    setNull();
    calendarWidget()->installEventFilter(this);
}

void NullableDateEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT doubleClicked();
    QDateEdit::mouseDoubleClickEvent(event);
}

void NullableDateEdit::startFromToday() {
    setDate(QDate::currentDate());
    setSelectedSection(QDateTimeEdit::DaySection);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool erasing = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    QLineEdit* text = lineEdit();
    if (erasing && (isNull() || text->selectedText() == text->text())) {
        setNull();
        event->accept();
        return;
    }
    if (isNull() && !event->text().isEmpty() && event->text().front().isLetterOrNumber()) startFromToday();
    QDateEdit::keyPressEvent(event);
}

void NullableDateEdit::stepBy(int steps) {
    if (isNull()) return startFromToday();
    QDateEdit::stepBy(steps);
}

QAbstractSpinBox::StepEnabled NullableDateEdit::stepEnabled() const {
    return isNull() ? StepUpEnabled | StepDownEnabled : QDateEdit::stepEnabled();
}

bool NullableDateEdit::eventFilter(QObject* watched, QEvent* event) {
    // The calendar of an empty picker opens on this month; no day is taken until one is chosen.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isNull())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    return QDateEdit::eventFilter(watched, event);
}

std::string StartPeriodsText(const QDate& day) {
    const QDate month = day.day() == 1 ? day : day.addMonths(1);
    const QDate week = day.dayOfWeek() == 1 ? day : day.addDays(7);
    return "Start month: " + english(month, "MMM yyyy") + "\r\nStart Week: w/e " +
           english(weekEndingSunday(week), "dd MMM yyyy");
}

std::string EndPeriodsText(const QDate& day) {
    const QDate month = day.addDays(1).day() == 1 ? day : day.addMonths(-1);
    const QDate week = day.dayOfWeek() == 7 ? day : day.addDays(-7);
    return "End month: " + english(month, "MMM yyyy") + "\r\nEnd Week: w/e " +
           english(weekEndingSunday(week), "dd MMM yyyy");
}

frmSlicing::frmSlicing(SlicingSettings& settings, Integer displayScreen, QWidget* parent)
    : QDialog(parent), s_(settings), displayScreen_(displayScreen) {
    setObjectName(QStringLiteral("frmSlicing"));
    setWindowTitle(QStringLiteral("Select Drill Down"));
    setFont(DesignFont());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("fraClient"));
    buildMenus();
    // The labels bring the date range with them, except on a point whose date range was removed.
    if ((displayScreen_ & kSectionLabels) && !(s_.blnHideDateRange && displayScreen_ == kSectionLabels))
        displayScreen_ |= kSectionDateRange;
    buildTable();
    buildLabels();
    buildDateRange();
    buildData();
    buildWheres();
    buildDrillDown();
    buildButtons();
    applyModeCaptions();
    chkDrillDownHideUsedFields_ = new QCheckBox(client_);
    chkDrillDownHideUsedFields_->setObjectName(QStringLiteral("chkDrillDownHideUsedFields"));
    chkDrillDownHideUsedFields_->setChecked(true);
    chkDrillDownHideUsedFields_->hide();
    ArrangeSections();
    buildCreateOptionsArrow();
}

void frmSlicing::buildTable() {
    fraTable_ = frame(client_, "fraTable", "Table/View/etc selected", 5895, 675);
    auto* lblTable = PlaceControl(new QLabel(QStringLiteral("&Table/View:")), fraTable_, "lblTable", 120, 240);
    cmbTable_ = PlaceControl(new QComboBox, fraTable_, "cmbTable", 1320, 240, 2775);
    lblTable->setBuddy(cmbTable_);
    cmbTable_->setEditable(true);
    cmbTable_->setInsertPolicy(QComboBox::NoInsert);
    connect(cmbTable_, &QComboBox::textActivated, this, [this](const QString& table) {
        if (listEventsHeld()) return;
        FillFieldsCombo(s_, table.toStdString());
        fillFieldLists();
    });
    cmbTable_->installEventFilter(this);
    cmbTable_->lineEdit()->installEventFilter(this);
}

void frmSlicing::buildLabels() {
    fraLabels_ = frame(client_, "fraLabels", "Labels on the Horizontal X-Axis", 5895, 1575);
    auto* lblField = PlaceControl(new QLabel(QStringLiteral("&Attribute/Field:")), fraLabels_, "lblField", 120, 240);
    cmbLabelsField_ = PlaceControl(new QComboBox, fraLabels_, "cmbLabelsField", 1320, 240, 2775);
    lblField->setBuddy(cmbLabelsField_);
    cmbLabelsField_->setEditable(true);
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
    cmbDailyFreq_->setCurrentIndex(-1);
    // Dated labels need a date field: the first of the table stands in for a field of another kind.
    for (QRadioButton* dated : {optMonthly_, optWeekly_, optDaily_, optDates_All_})
        connect(dated, &QRadioButton::clicked, this, &frmSlicing::EnsureDateLabelsField);
    connect(cmbLabelsField_, &QComboBox::activated, this, [this](int index) {
        if (fillingLists_) return;
        const int k = cmbLabelsField_->itemData(index).toInt();
        const bool date = k >= 0 && k < int(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[k] == "date";
        // The grouping the user chose stays while the field chosen is of its kind.
        const bool dated =
            optMonthly_->isChecked() || optWeekly_->isChecked() || optDaily_->isChecked() || optDates_All_->isChecked();
        if (date && !dated) optMonthly_->setChecked(true);
        if (!date && !optNotDate_->isChecked()) optNotDate_->setChecked(true);
    });
}

void frmSlicing::EnsureDateLabelsField() {
    if (s_.vstrAllFieldsType.empty()) return;
    const Integer k = GetFieldIndexFromText(s_, cmbLabelsField_->currentText().toStdString());
    if (k >= 0 && k < Integer(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[size_t(k)] == "date") return;
    const auto date = std::find(s_.vstrAllFieldsType.begin(), s_.vstrAllFieldsType.end(), "date");
    if (date == s_.vstrAllFieldsType.end() ||
        size_t(date - s_.vstrAllFieldsType.begin()) >= s_.vstrAllFieldsForTable.size())
        return;
    cmbLabelsField_->setEditText(
        QString::fromStdString(s_.vstrAllFieldsForTable[size_t(date - s_.vstrAllFieldsType.begin())]));
}

void frmSlicing::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) lacquer::SkinNow(*this);
    QDialog::changeEvent(event);
}

void frmSlicing::buildDateRange() {
    fraDateRange_ = frame(client_, "fraDateRange", "Date Range", 5895, 1875);
    PlaceControl(new QLabel(QStringLiteral("Date Field:")), fraDateRange_, "Label1", 120, 240);
    cmbDateRangeDateField_ = PlaceControl(new QComboBox, fraDateRange_, "cmbDateRangeDateField", 1320, 180, 2535, 315);
    cmbDateRangeDateField_->setEditable(true);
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
    connect(dtpDateRangeFrom_, &QDateEdit::dateChanged, this, &frmSlicing::FromChanged);
    connect(dtpDateRangeTo_, &QDateEdit::dateChanged, this, &frmSlicing::ToChanged);
    connect(dtpDateRangeTo_, &NullableDateEdit::doubleClicked, this, &frmSlicing::ToggleEndMode);
    toCalendar_ = dtpDateRangeTo_->calendarWidget();
    toCalendar_->installEventFilter(this);
    dtpDateRangeTo_->installEventFilter(this);
    cmbDateRangeDateField_->installEventFilter(this);
    cmbDateRangeDateField_->setInsertPolicy(QComboBox::NoInsert);
    // Another field: the first and last dates shown are those of no field until read again.
    connect(cmbDateRangeDateField_, &QComboBox::textActivated, this, [this] {
        if (!listEventsHeld()) ReadFirstAndLastDates(true);
    });
    for (QLabel* l : {lblDateRangeFirstDate_, lblDateRangeLastDate_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    connect(chkDateRangeIncludeCurrent_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) cmbDateRangeIgnoreOrIncomplete_->setCurrentIndex(1);
        cmbDateRangeIgnoreOrIncomplete_->setEnabled(!ticked);
    });
}

void frmSlicing::buildData() {
    fraData_ = frame(client_, "fraData", "Please select what data values to show (for the Vertical Axis)", 5895, 1575);
    optCount_ = PlaceControl(new QRadioButton(QStringLiteral("&Count the number of instances of the attribute")),
                             fraData_, "optCount", 120, 240);
    optCalculate_ = PlaceControl(new QRadioButton(QStringLiteral("Perform the following c&alculation:")), fraData_,
                                 "optCalculate", 120, 480);
    cmbCalcType_ = PlaceControl(new QComboBox, fraData_, "cmbCalcType", 480, 780, 1575);
    cmbCalcType_->setEditable(true);
    cmbCalcType_->addItems(Texts({"Average", "Sum"}));
    cmbCalcType_->setCurrentIndex(-1);
    cmbCalcField_ = PlaceControl(new QComboBox, fraData_, "cmbCalcField", 2160, 780, 3375);
    cmbCalcField_->setEditable(true);
    optExpr2Vars_ = PlaceControl(new QRadioButton(QStringLiteral("Percentages")), fraData_, "optExpr2Vars", 120, 1200);
    auto* details = PlaceControl(new QPushButton(QStringLiteral("&Percentage Details ...")), fraData_, "cmdExprDetails",
                                 2160, 1200, 2175, 255);
    connect(details, &QPushButton::clicked, this, &frmSlicing::PercentageDetailsClick);
}

void frmSlicing::buildWheres() {
    fraWheres_ = frame(client_, "fraWheres", "Selected Drill Downs", 5895, 1455);
    lstWhereDetails_ = PlaceControl(new QListWidget, fraWheres_, "lstWhereDetails", 120, 240, 5655, 840);
    lstWhereDetails_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* add =
        PlaceControl(new QPushButton(QStringLiteral("Add ...")), fraWheres_, "cmdAddDrillDown", 120, 1125, 1215, 255);
    auto* edit = PlaceControl(new QPushButton(QStringLiteral("Edit ...")), fraWheres_, "cmdEditDrillDown", 1440, 1125,
                              1215, 255);
    auto* remove = PlaceControl(new QPushButton(QStringLiteral("Delete Selected ...")), fraWheres_,
                                "cmdDeleteDrillDowns", 4080, 1125, 1695, 255);
    connect(add, &QPushButton::clicked, this, &frmSlicing::AddDrillDownClick);
    connect(edit, &QPushButton::clicked, this, &frmSlicing::EditDrillDownClick);
    connect(remove, &QPushButton::clicked, this, &frmSlicing::DeleteDrillDownsClick);
}

void frmSlicing::buildButtons() {
    cmdViewSQL_ =
        PlaceControl(new QPushButton(QStringLiteral("View S&QL ...")), client_, "cmdViewSQL", 120, 0, 1335, 375);
    cmdCancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel")), client_, "cmdCancel", 1920, 0, 1215, 375);
    cmdOK_ = PlaceControl(new QPushButton(QStringLiteral("Create &New Chart")), client_, "cmdOK", 3240, 0, 2535, 375);
    cmdOK_->setAutoDefault(false);
    cmdCancel_->setAutoDefault(false);
    cmdViewSQL_->setAutoDefault(false);
    cmbCreateOptions_ = PlaceControl(new QComboBox, client_, "cmbCreateOptions", 3240, 0, 2805);
    cmbCreateOptions_->addItems(Texts({"Create New Chart", "Modify Existing Chart"}));
    cmbCreateOptions_->setCurrentIndex(-1);
    cmbCreateOptions_->lower();
    connect(cmdOK_, &QPushButton::clicked, this, &frmSlicing::OkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSlicing::CancelClick);
    connect(cmdViewSQL_, &QPushButton::clicked, this, &frmSlicing::ViewSqlClick);
    // A choice in the list acts once, 50 ms after the list closed.
    timDoNow_ = new QTimer(this);
    timDoNow_->setObjectName(QStringLiteral("timDoNow"));
    timDoNow_->setInterval(50);
    connect(timDoNow_, &QTimer::timeout, this, &frmSlicing::DoNowTick);
    connect(cmbCreateOptions_, &QComboBox::activated, this, [this](int position) {
        if (position >= 0) timDoNow_->start();
    });
}

void frmSlicing::DoNowTick() {
    timDoNow_->stop();
    const int position = cmbCreateOptions_->currentIndex();
    if (position == 0) return cmdOK_->click();
    if (position == 1 && ValidateAndStoreSettings()) {
        s_.Bug = 0;
        s_.blnOpenInNewChartTRUE_ExistingChartFALSE = false;
        closeByCode();
    }
}

void frmSlicing::applyModeCaptions() {
    if (s_.intWhereIndexToEdit == -2) {
        cmdDrillDown_->setText(QStringLiteral("Add &Drill Down"));
        s_.intWhereIndexToEdit = -1;
    } else if (s_.intWhereIndexToEdit >= 0) {
        cmdDrillDown_->setText(QStringLiteral("Modify &Drill Down"));
    }
    if (s_.blnMultimake) {
        cmdOK_->setText(QStringLiteral("Select Multimake Categories"));
        if (s_.blnMultiMake_SelectingCategories) {
            cmdDrillDown_->setText(QStringLiteral("Make &Charts from categories"));
            s_.intWhereIndexToEdit = -1;
            lblDrillDownDescription_->setText(QStringLiteral(
                "Please select the field which contains the categories for the different charts to make:"));
            lblDrillDownValueInfo_->setText(QStringLiteral("The categories for the charts are listed below:"));
            lblDrillDownInfo2_->setText(QStringLiteral("Other categories can be entered below."));
        } else {
            cmdDrillDown_->setText(QStringLiteral("Add &Drill Down"));
        }
    }
}

void frmSlicing::placeFrame(QGroupBox* frame) {
    frame->move(TwipsRect(120, topTwips_, 0, 0).topLeft());
    frame->setVisible(true);
    frameTops_[frame->objectName()] = topTwips_;
    topTwips_ += frame->property("designHeight").toInt();
    widthTwips_ = std::max(widthTwips_, frame->property("designWidth").toInt());
}

int frmSlicing::sectionTopTwips(const QString& frameName) const {
    const auto found = frameTops_.find(frameName);
    return found == frameTops_.end() ? -1 : found->second;
}

void frmSlicing::ArrangeSections() {
    for (QGroupBox* f : {fraTable_, fraLabels_, fraDateRange_, fraData_, fraWheres_, fraDrillDown_}) {
        f->setVisible(false);
        f->move(0, 0);
    }
    if (displayScreen_ & kSectionTable) {
        FillTablesCombo();
        cmbTable_->setEditText(QString::fromStdString(s_.strTable));
        placeFrame(fraTable_);
    }
    if (!s_.strTable.empty()) FillFieldsCombo(s_, s_.strTable);
    fillFieldLists();
    if (displayScreen_ & kSectionLabels) {
        cmbLabelsField_->setEditText(QString::fromStdString(s_.strLabelsField));
        if (displayScreen_ != kSectionLabels) {
            const std::map<std::string, QRadioButton*> options = {
                {"", optNotDate_}, {"m", optMonthly_}, {"w", optWeekly_}, {"a", optDates_All_}, {"d", optDaily_}};
            const auto found = options.find(s_.strLabelsFreq);
            if (found != options.end()) found->second->setChecked(true);
            static const std::map<std::string, int> daily = {{"mf", 0}, {"ms", 1}, {"7d", 2}, {"we", 3}, {"su", 4}};
            const auto day = daily.find(s_.strLabelsDailyFreq);
            if (s_.strLabelsFreq == "d" && day != daily.end()) cmbDailyFreq_->setCurrentIndex(day->second);
        } else {
            cmbLabelsField_->setEditText(QString());
            optNotDate_->setChecked(true);
        }
        placeFrame(fraLabels_);
    }
    if (displayScreen_ & kSectionDateRange) {
        LoadDateRangeControls();
        placeFrame(fraDateRange_);
    }
    if (displayScreen_ & kSectionData) {
        std::string lower = s_.strCalcType;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "count") {
            optCount_->setChecked(true);
        } else if (s_.strCalcType == "expr2vars") {
            optExpr2Vars_->setChecked(true);
        } else {
            optCalculate_->setChecked(true);
            cmbCalcType_->setEditText(QString::fromStdString(s_.strCalcType));
            cmbCalcField_->setEditText(QString::fromStdString(s_.strCalcField));
        }
        placeFrame(fraData_);
    }
    if (displayScreen_ & kSectionWheres) {
        FillWhereDetailsList();
        placeFrame(fraWheres_);
    }
    const bool panelAlone = displayScreen_ == kDrillDownPanelAlone;
    for (QWidget* w : {static_cast<QWidget*>(cmdViewSQL_), static_cast<QWidget*>(cmdOK_),
                       static_cast<QWidget*>(cmdCancel_), static_cast<QWidget*>(cmbCreateOptions_)})
        w->setVisible(!panelAlone);
    if (panelAlone) {
        for (size_t i = 0; i < s_.vstrAllFieldsForTable.size(); ++i) {
            auto* item = new QListWidgetItem(QString::fromStdString(s_.vstrAllFieldsForTable[i]), lstDrillDown_);
            item->setData(Qt::UserRole, int(i));
        }
        // The value list takes the room of the bounds above it, from under its caption down to the
        // caption of the typed value.
        lblDrillDownValueInfo_->move(lblDrillDownValueInfo_->x(), txtFromTo_[0]->y());
        const int valuesTop = lblDrillDownValueInfo_->y() + lblDrillDownValueInfo_->height();
        lstValues_->setGeometry(lstValues_->x(), valuesTop, lstValues_->width(), lblDrillDownInfo2_->y() - valuesTop);
        if (s_.blnMultimake && s_.blnMultiMake_SelectingCategories) {
            cmbDrillDownComparison_->setCurrentIndex(0);
            cmbDrillDownComparison_->setEnabled(false);
        }
        PrepareDrillDownPanel(s_.intWhereIndexToEdit);
        placeFrame(fraDrillDown_);
    } else {
        const int pixel = twipsToPixels(15);
        const int y = TwipsRect(0, topTwips_, 0, 0).top() + pixel * 2;
        for (QWidget* b :
             {static_cast<QWidget*>(cmdViewSQL_), static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_)})
            b->move(b->x(), y);
        cmbCreateOptions_->move(cmdOK_->x(), y + cmdOK_->height() - cmbCreateOptions_->height());
        cmbCreateOptions_->setVisible(!s_.blnMultimake);
        topTwips_ += 30 + 375;
    }
    const QSize inner = TwipsRect(0, 0, widthTwips_ + 240, topTwips_ + 120).size();
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, inner.width(), menuHeight);
    client_->setGeometry(0, menuHeight, inner.width(), inner.height());
    setFixedSize(inner.width(), inner.height() + menuHeight);
}

void frmSlicing::FillWhereDetailsList() {
    lstWhereDetails_->clear();
    for (size_t c = 0; c < s_.vstrWhereClauses.size(); ++c) {
        const DrillDownCondition& w = s_.vstrWhereClauses[c];
        std::string line = w.field;
        if (!w.frequency.empty()) line += " (" + w.frequency + ")";
        line += " " + w.comparison + " " + FormatDateLabel(w.values, w.frequency, true);
        auto* item = new QListWidgetItem(QString::fromStdString(line), lstWhereDetails_);
        item->setData(Qt::UserRole, int(c));
    }
}

bool frmSlicing::ValidateAndStoreSettings() {
    if (displayScreen_ & kSectionTable) {
        if (cmbTable_->currentText().isEmpty())
            return ShowSlicingMessage("Please select a table", promptkit::vbOKOnly), false;
        s_.strTable = cmbTable_->currentText().toStdString();
    }
    if (displayScreen_ & kSectionLabels) {
        if (cmbLabelsField_->currentText().isEmpty())
            return ShowSlicingMessage("Please select a field", promptkit::vbOKOnly), false;
        s_.strLabelsField = cmbLabelsField_->currentText().toStdString();
        if (optNotDate_->isChecked()) {
            s_.strLabelsFreq = "";
        } else if (optMonthly_->isChecked()) {
            s_.strLabelsFreq = "m";
        } else if (optWeekly_->isChecked()) {
            s_.strLabelsFreq = "w";
        } else if (optDates_All_->isChecked()) {
            s_.strLabelsFreq = "a";
        } else if (optDaily_->isChecked()) {
            s_.strLabelsFreq = "d";
            static const char* codes[] = {"mf", "ms", "7d", "we", "su"};
            const int position = cmbDailyFreq_->currentIndex();
            if (position < 0) return ShowSlicingMessage("Please select the frequency of the daily data.", 48), false;
            s_.strLabelsDailyFreq = codes[position];
        } else {
            return ShowSlicingMessage("Please select the attribute type.", promptkit::vbOKOnly), false;
        }
    }
    if ((displayScreen_ & kSectionDateRange) && !checkDateRange()) return false;
    if (displayScreen_ & kSectionData) {
        if (optCount_->isChecked()) {
            s_.strCalcType = "Count";
        } else if (optCalculate_->isChecked()) {
            if (cmbCalcType_->currentText().isEmpty() || cmbCalcField_->currentText().isEmpty())
                return ShowSlicingMessage("Please select calculation type and field", promptkit::vbOKOnly), false;
            s_.strCalcField = cmbCalcField_->currentText().toStdString();
            s_.strCalcType = cmbCalcType_->currentText().toStdString();
            if (s_.strCalcType == "Average") s_.strCalcType = "Avg";
        } else if (optExpr2Vars_->isChecked()) {
            s_.strCalcType = "expr2vars";
        } else {
            return ShowSlicingMessage("Please select how the data is to be aggregated", promptkit::vbOKOnly), false;
        }
    }
    return true;
}

bool frmSlicing::checkDateRange() {
    s_.strDateRangeField = cmbDateRangeDateField_->currentText().trimmed().toStdString();
    s_.strDateRangeFrom = dtpDateRangeFrom_->isNull() ? "" : dayKey(dtpDateRangeFrom_->date());
    if (endIsCurrent_) {
        s_.strDateRangeTo = "(current)";
        s_.blnDateRangeTo_IncludeCurrentPeriod = chkDateRangeIncludeCurrent_->isChecked();
        s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE =
            cmbDateRangeIgnoreOrIncomplete_->currentIndex() == 0;
        s_.intDateRangeTo_DaysNeededForCompleteData = cmbDateRangeEndClipInterval_->currentIndex() + 1;
    } else {
        s_.strDateRangeTo = dtpDateRangeTo_->isNull() ? "" : dayKey(dtpDateRangeTo_->date());
        s_.blnDateRangeTo_IncludeCurrentPeriod = false;
    }
    return true;
}

void frmSlicing::LoadDateRangeControls() {
    cmbDateRangeDateField_->setEditText(QString::fromStdString(s_.strDateRangeField));
    blnSetFromOnFirstRead_ = s_.strDateRangeField.empty();
    ReadFirstAndLastDates(true);
    lblDateRangeStartPeriods_->clear();
    if (s_.strDateRangeFrom.empty()) {
        dtpDateRangeFrom_->setNull();
    } else {
        dtpDateRangeFrom_->setDate(dateOfKey(s_.strDateRangeFrom));
    }
    FromChanged();
    lblDateRangeEndPeriods_->clear();
    endIsCurrent_ = true;
    if (s_.strDateRangeTo.empty()) {
        ToggleEndMode();
        dtpDateRangeTo_->setNull();
        ToChanged();
    } else if (s_.strDateRangeTo == "(current)") {
        endIsCurrent_ = false;
        ToggleEndMode();
    } else {
        ToggleEndMode();
        dtpDateRangeTo_->setDate(dateOfKey(s_.strDateRangeTo));
        ToChanged();
    }
    chkDateRangeIncludeCurrent_->setChecked(s_.blnDateRangeTo_IncludeCurrentPeriod);
    if (s_.blnDateRangeTo_IncludeCurrentPeriod)
        s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE = false;
    cmbDateRangeIgnoreOrIncomplete_->setCurrentIndex(
        s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE ? 0 : 1);
    cmbDateRangeEndClipInterval_->clear();
    for (int i = 1; i <= 99; ++i) {
        if (i == 1) {
            cmbDateRangeEndClipInterval_->addItem(QStringLiteral("current date"));
        } else {
            const QString days = QString::number(i - 1);
            cmbDateRangeEndClipInterval_->addItem(
                (i - 1 < 10 ? QStringLiteral("  ") : QString()) + days +
                (i == 2 ? QStringLiteral(" day before current date") : QStringLiteral(" days before current date")));
        }
    }
    s_.intDateRangeTo_DaysNeededForCompleteData = std::max<Integer>(s_.intDateRangeTo_DaysNeededForCompleteData, 1);
    cmbDateRangeEndClipInterval_->setCurrentIndex(std::min<int>(s_.intDateRangeTo_DaysNeededForCompleteData, 99) - 1);
    cmbDateRangeIgnoreOrIncomplete_->setEnabled(!chkDateRangeIncludeCurrent_->isChecked());
}

void frmSlicing::ToggleEndMode() {
    if (endIsCurrent_) {
        endIsCurrent_ = false;
        chkDateRangeIncludeCurrent_->hide();
        fraDateRangeToCurrent_->hide();
        dtpDateRangeTo_->setDate(QDate::currentDate());
        ToChanged();
        cmbDateRangeIgnoreOrIncomplete_->hide();
        cmbDateRangeEndClipInterval_->hide();
        lblDateRangeToFixed_->setVisible(!dtpDateRangeTo_->isNull());
    } else {
        endIsCurrent_ = true;
        chkDateRangeIncludeCurrent_->show();
        fraDateRangeToCurrent_->show();
        const QSignalBlocker quiet(dtpDateRangeTo_);
        dtpDateRangeTo_->setDate(QDate::currentDate());
        cmbDateRangeIgnoreOrIncomplete_->show();
        cmbDateRangeEndClipInterval_->show();
        lblDateRangeToFixed_->hide();
        lblDateRangeEndPeriods_->hide();
    }
}

void frmSlicing::FromChanged() {
    if (dtpDateRangeFrom_->isNull()) return lblDateRangeStartPeriods_->hide();
    lblDateRangeStartPeriods_->setText(QString::fromStdString(StartPeriodsText(dtpDateRangeFrom_->date())));
    lblDateRangeStartPeriods_->show();
}

void frmSlicing::ToChanged() {
    const bool none = dtpDateRangeTo_->isNull();
    if (none && endIsCurrent_) ToggleEndMode();
    if (!none) lblDateRangeEndPeriods_->setText(QString::fromStdString(EndPeriodsText(dtpDateRangeTo_->date())));
    lblDateRangeEndPeriods_->setVisible(!endIsCurrent_ && !none);
    lblDateRangeToFixed_->setVisible(!endIsCurrent_ && !none);
}

void frmSlicing::AddDrillDownClick() {
    if (!ValidateAndStoreSettings()) return;
    s_.blnAddOrEditDrillDown_SeeWhereIndex = true;
    s_.intWhereIndexToEdit = -2;
    s_.Bug = 0;
    closeByCode();
}

void frmSlicing::EditDrillDownClick() {
    if (!ValidateAndStoreSettings()) return;
    QListWidgetItem* current = lstWhereDetails_->currentItem();
    if (!current) return;
    const auto selected = lstWhereDetails_->selectedItems();
    if (selected.isEmpty()) return void(ShowSlicingMessage("Please select a drill down to modify.", 48));
    if (selected.size() > 1) return void(ShowSlicingMessage("Only one drill down can be modified at a time.", 48));
    if (!current->isSelected())
        return void(ShowSlicingMessage(
            "The selection is ambiguous. Please have the current item (with the dotted box) highlighted.", 48));
    s_.intWhereIndexToEdit = current->data(Qt::UserRole).toInt();
    s_.blnAddOrEditDrillDown_SeeWhereIndex = true;
    s_.Bug = 0;
    closeByCode();
}

void frmSlicing::DeleteDrillDownsClick() {
    const auto selected = lstWhereDetails_->selectedItems();
    if (selected.isEmpty()) return void(ShowSlicingMessage("No drill downs are selected.", 48));
    const bool all = selected.size() == lstWhereDetails_->count();
    const bool oneOfSeveral = selected.size() == 1 && lstWhereDetails_->count() > 1;
    if (ShowSlicingMessage(std::string("Do you wish to delete ") + (all ? "all the" : "the") + " drill down" +
                               (oneOfSeveral ? "" : "s") + "?",
                           292) != 6)
        return;
    std::vector<bool> doomed(s_.vstrWhereClauses.size(), false);
    for (QListWidgetItem* item : selected) {
        const int c = item->data(Qt::UserRole).toInt();
        if (c >= 0 && c < int(doomed.size())) doomed[c] = true;
    }
    std::vector<DrillDownCondition> kept;
    for (size_t c = 0; c < doomed.size(); ++c)
        if (!doomed[c]) kept.push_back(s_.vstrWhereClauses[c]);
    s_.vstrWhereClauses = std::move(kept);
    FillWhereDetailsList();
}

void frmSlicing::PercentageDetailsClick() {
    optExpr2Vars_->setChecked(true);
    s_.Bug = 0;
    frmExpr2Vars window(s_, ChoicesOfSettings(ReadExprSettings(s_.strCalcField)), this);
    window.strTableForEntries = (displayScreen_ & kSectionTable) ? cmbTable_->currentText().toStdString() : s_.strTable;
    if (window.loaded()) window.exec();
    s_.Bug = 0;
    if (window.blnCancelled) {
        if (s_.strCalcType != "expr2vars") {
            // No data option stays selected.
            optExpr2Vars_->setAutoExclusive(false);
            optExpr2Vars_->setChecked(false);
            optExpr2Vars_->setAutoExclusive(true);
        }
        return;
    }
    s_.strCalcField = WriteExprSettings(SettingsOfChoices(window.vars));
    s_.strCalcType = "expr2vars";
}

void frmSlicing::OkClick() {
    if (!ValidateAndStoreSettings()) return;
    s_.Bug = 0;
    s_.blnOpenInNewChartTRUE_ExistingChartFALSE = true;
    closeByCode();
}

void frmSlicing::CancelClick() {
    s_.Bug = -1;
    closeByCode();
}

void frmSlicing::ViewSqlClick() {
    if (!ValidateAndStoreSettings()) return;
    const std::string sql = SliceSql(s_).MakeSQL();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(sql));
    ShowSlicingMessage(sql + "\r\n\r\n(The SQL has already been copied to the clipboard.)", 64);
}

void frmSlicing::closeByCode() {
    const FlagScope closingByCode(closingByCode_);
    if (s_.Bug == 0)
        accept();
    else
        reject();
}

void frmSlicing::reject() {
    if (!closingByCode_) s_.Bug = -1;
    QDialog::reject();
}

void frmSlicing::done(int result) {
    // The answer stands as given: an editable list takes its text as a choice when the hiding
    // window takes its focus, and a choice reads the source, which sets Bug anew.
    const Integer answer = s_.Bug;
    {
        const FlagScope hiding(hiding_);
        QDialog::done(result);
    }
    s_.Bug = answer;
}

bool frmSlicing::eventFilter(QObject* watched, QEvent* event) {
    const bool listEvent =
        watched == cmbTable_ || watched == cmbTable_->lineEdit() || watched == cmbDateRangeDateField_;
    if (listEvent && hiding_) return QDialog::eventFilter(watched, event);
    if (watched == fraDateRangeToCurrent_ && event->type() == QEvent::MouseButtonDblClick) {
        ToggleEndMode();
        return true;
    }
    if (watched == picCreateOptions_ && arrowEvent(event)) return true;
    if (watched == cmdOK_) okFocusEvent(event);
    const bool tableList = watched == cmbTable_ || watched == cmbTable_->lineEdit();
    if (tableList && event->type() == QEvent::KeyPress) {
        // Enter takes a typed table name as a choice from the list.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!listEventsHeld()) {
                FillFieldsCombo(s_, cmbTable_->currentText().toStdString());
                fillFieldLists();
            }
            return true;
        }
    } else if (tableList && event->type() == QEvent::FocusIn) {
        tellAboutWorksheetsOnce();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (watched == lblDateRangeFirstDate_ || watched == lblDateRangeLastDate_)) {
        if (watched == lblDateRangeFirstDate_)
            FirstDateLabelClick();
        else
            LastDateLabelClick();
        return true;
    } else if (watched == cmbDateRangeDateField_ && event->type() == QEvent::FocusOut && isVisible() &&
               !DateFieldValidate()) {
        // A field without dates keeps the focus.
        QTimer::singleShot(0, cmbDateRangeDateField_, [this] { cmbDateRangeDateField_->setFocus(); });
    }
    if (watched == dtpDateRangeTo_ && event->type() == QEvent::Enter) {
        const QString tip = endIsCurrent_ ? QStringLiteral("Double click to clear the current date setting")
                                          : QStringLiteral("Double click to set the end date to be the current date");
        if (dtpDateRangeTo_->toolTip() != tip) dtpDateRangeTo_->setToolTip(tip);
    } else if (watched == toCalendar_ && event->type() == QEvent::Show && endIsCurrent_) {
        // Opening the calendar always gives a fixed end.
        ToggleEndMode();
    } else if (watched == cmbDateRangeDateField_ && event->type() == QEvent::FocusIn &&
               cmbDateRangeDateField_->currentText().isEmpty() && !optNotDate_->isChecked() &&
               cmbLabelsField_->currentText().toStdString() != strFieldWithoutDates_) {
        // Dated labels propose their field for the date range, unless it was found to hold no dates.
        cmbDateRangeDateField_->setEditText(cmbLabelsField_->currentText());
    }
    return QDialog::eventFilter(watched, event);
}

void frmSlicing::closeEvent(QCloseEvent* event) {
    if (!closingByCode_) s_.Bug = -1;
    QDialog::closeEvent(event);
}

}  // namespace vg::tapline
