// The slicing dialog's reads of its source: the table list, the field lists, the first and last
// date of the date-range field, the entries of the drill-down panel's field; and its menus.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/open_document.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/procs.h"
#include "runtime/dates.h"
#include "runtime/flag_scope.h"
#include "shared/paths/relative_paths.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/source_schema.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_layout.h"
#include "tapline/slicing_dialog/slicing_message.h"

namespace vg::tapline {

namespace {

// A value read from the source as a day: a date, or a text that begins with an ISO date (as
// sources without a date type hold them); none for anything else.
QVariant dayOf(const Value& v) {
    // The day is rebuilt from year, month and day, which drops any time of day.
    if (v.type() == ValueType::vbDate) {
        const Date d = v.toDate();
        return QDate(Year(d), Month(d), Day(d));
    }
    if (v.type() == ValueType::vbString) {
        // Ten characters are the length of "yyyy-mm-dd", so "2009-01-05 13:45:00" is read as 5
        // January 2009. A text that is no date gives an invalid QDate and falls through to the
        // empty result.
        const QDate d = QDate::fromString(QString::fromStdString(v.toText()).left(10), Qt::ISODate);
        if (d.isValid()) return d;
    }
    return {};
}

// The C locale keeps the day and month names English whatever the user's language: 5 January 2009
// gives "Mon 05 Jan 2009".
std::string english(const QDate& d) {
    return QLocale::c().toString(d, QStringLiteral("ddd dd MMM yyyy")).toStdString();
}

// The object name matters beyond naming: onOptionsMenuShown finds the action by it to set the
// tick. A name changed here has to change there too.
QAction* checkItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
}

}  // namespace

// The settings in s_ are the truth and the ticks a picture of them: the handlers change s_, and
// onOptionsMenuShown redraws the ticks at the next opening.
void frmSlicing::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("mnuBar"));
    QMenu* options = menuBar_->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QAction* aliases = checkItem(options, "mnuOptionsUseAliasesForFields", "Use &Aliases for field names and entries");
    QAction* duplicates = options->addAction(QStringLiteral("Check Aliases for &Duplicates"));
    duplicates->setObjectName(QStringLiteral("mnuOptionsDuplicates"));
    options->addSeparator();
    QAction* readType = checkItem(options, "mnuOptionsReadFieldType", "Read Field Type from data source");
    QAction* groupBy = checkItem(options, "mnuOptionsAliases",
                                 "Use field names for 'Group By' and field numbers for 'Order By' SQL Clauses");
    QMenu* entries = options->addMenu(QStringLiteral("To read field entries"));
    entries->setObjectName(QStringLiteral("mnuOptionsReadFieldEntries"));
    QAction* distinct = checkItem(entries, "mnuOptionsReadFieldEntriesDistinct", "Use SELECT &DISTINCT");
    QAction* grouped = checkItem(entries, "mnuOptionsReadFieldEntriesGroupBy", "Use &GROUP BY");
    // The ticks of the "To read field entries" submenu are refreshed here as well, since it is
    // reached through this menu.
    connect(options, &QMenu::aboutToShow, this, &frmSlicing::onOptionsMenuShown);
    // Flips the setting without looking at the tick. The two agree because the tick was set from
    // the setting before the menu appeared, and Qt flips it on the click.
    connect(aliases, &QAction::triggered, this, [this] { s_.blnUseAliasesForFields = !s_.blnUseAliasesForFields; });
    connect(duplicates, &QAction::triggered, this, [this] { CheckAliasesForDuplicates(s_); });
    // The kind of each field decides which lists it appears in, so the fields are read again after
    // the change. The read comes before fillFieldLists, which works from what s_ holds. Without a
    // table the setting alone changes.
    connect(readType, &QAction::triggered, this, [this] {
        s_.blnReadFieldTypeFromDB = !s_.blnReadFieldTypeFromDB;
        if (cmbTable_->currentText().isEmpty()) return;
        FillFieldsCombo(s_, cmbTable_->currentText().toStdString());
        fillFieldLists();
    });
    connect(groupBy, &QAction::triggered, this,
            [this] { s_.blnGroupByAndOrderByMustUseAliases = !s_.blnGroupByAndOrderByMustUseAliases; });
    // These two set a fixed value instead of flipping it, so choosing the ticked item again
    // changes nothing in the settings; its tick comes back at the next opening.
    connect(distinct, &QAction::triggered, this, [this] { s_.blnSelectDisctinctTRUE_GroupByFALSE = true; });
    connect(grouped, &QAction::triggered, this, [this] { s_.blnSelectDisctinctTRUE_GroupByFALSE = false; });

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* slicing = help->addAction(QStringLiteral("Show &Dicing && Slicing Introductory Presentation"));
    slicing->setObjectName(QStringLiteral("mnuHelpDicingSlicing"));
    QAction* usingAliases = help->addAction(QStringLiteral("Show &Aliases Information Presentation"));
    usingAliases->setObjectName(QStringLiteral("mnuHelpAliases"));
    connect(slicing, &QAction::triggered, this, [this] { OpenHelpDocument(kSlicingHelpDocument); });
    connect(usingAliases, &QAction::triggered, this, [this] { OpenHelpDocument(kAliasesHelpDocument); });
}

void frmSlicing::onOptionsMenuShown() {
    const auto set = [this](const char* name, bool checked) {
        // The search goes down through the menu bar and its menus; a name that is not found is
        // passed over.
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(checked);
    };
    set("mnuOptionsUseAliasesForFields", s_.blnUseAliasesForFields);
    set("mnuOptionsAliases", s_.blnGroupByAndOrderByMustUseAliases);
    set("mnuOptionsReadFieldType", s_.blnReadFieldTypeFromDB);
    set("mnuOptionsReadFieldEntriesDistinct", s_.blnSelectDisctinctTRUE_GroupByFALSE);
    set("mnuOptionsReadFieldEntriesGroupBy", !s_.blnSelectDisctinctTRUE_GroupByFALSE);
    // The check for duplicates can be chosen only while aliases are in use.
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuOptionsDuplicates"))) a->setEnabled(s_.blnUseAliasesForFields);
}

void frmSlicing::OpenHelpDocument(const std::string& name) {
    std::string program = FindChartProgramPath();
    // The quotes around a quoted program are cut off, first and last character: "/a/b" in quotes
    // has 6 characters, of which 4 are kept from the second on. A lone quote has no inside and
    // becomes empty; without the size test, size() - 2 would wrap around.
    if (!program.empty() && program.front() == '"')
        program = program.size() >= 2 ? program.substr(1, program.size() - 2) : "";
    // The documents of the program that opens chart files; where the desktop names it without its
    // folder (an entry of the package runs "varigram" from the path), those of the running program.
    std::string folder = GetFolderPart(program);
    // The empty test has to come first, as front() on an empty string is undefined.
    if (folder.empty() || folder.front() != '/') folder = RunningProgramFolder();
    // The name is appended directly, so the documents folder has to come with its closing
    // separator.
    ShellOpenFile(DocumentsFolderOfProgram(folder) + name);
}

void frmSlicing::FillTablesCombo() {
    // Without a source there is nothing to list; the user may still type a name.
    if (s_.strConnectionString.empty() && !s_.blnDBisExcel) return;
    // The names are read before the box is cleared, so the old list stays in view until the new
    // one is there.
    std::string text = ReadTablesAndViews(s_, true);
    // Clearing and adding items make the box send change signals; the flag marks them as coming
    // from the filling, not from the user.
    const FlagScope fillingLists(fillingLists_);
    cmbTable_->clear();
    // Inp takes one name after another off the text; the first empty one ends the list.
    for (std::string item = Inp(text); !item.empty(); item = Inp(text))
        cmbTable_->addItem(QString::fromStdString(item));
    // Without this the first table added could stand as chosen though nobody chose it.
    cmbTable_->setCurrentIndex(-1);
}

// Refills the three field boxes from the fields held in s_, without reading the source. What the
// user had typed or chosen in each box survives, even if the new list lacks it.
void frmSlicing::fillFieldLists() {
    const FlagScope fillingLists(fillingLists_);
    const auto fill = [this](QComboBox* c, const char* onlyKind) {
        // Has to be taken before clear(), which empties the edit line too.
        const QString text = c->currentText();
        c->clear();
        for (size_t i = 0; i < s_.vstrAllFieldsForTable.size(); ++i) {
            // The list of kinds may be shorter than the list of fields. A field without a kind
            // counts as "", which a filtered box leaves out.
            const std::string kind = i < s_.vstrAllFieldsType.size() ? s_.vstrAllFieldsType[i] : "";
            const bool numbers = onlyKind && std::string(onlyKind) == "number";
            // The filter works only while field types are read from the source and the box asks
            // for a kind. The number box accepts "currency" too: a "currency" field is listed for
            // calculations and left out of the dates.
            if (s_.blnReadFieldTypeFromDB && onlyKind &&
                (numbers ? kind != "number" && kind != "currency" : kind != onlyKind))
                continue;
            // The item carries the field's place in s_, as left-out fields shift the rows: if only
            // fields 0 and 2 are dates, row 1 carries 2.
            c->addItem(QString::fromStdString(s_.vstrAllFieldsForTable[i]), int(i));
        }
        // Dropping the selection clears the edit line, so the kept text goes back in afterwards.
        c->setCurrentIndex(-1);
        c->setEditText(text);
    };
    fill(cmbLabelsField_, nullptr);
    fill(cmbCalcField_, "number");
    fill(cmbDateRangeDateField_, "date");
}

void frmSlicing::tellAboutWorksheetsOnce() {
    if (ReadNumberSetting(kTaplineName, "Slicing", "ToldSheetDollarSign", 0) != 0) return;
    // Stored before the message is shown, so the hint counts as told from here on; any value but 0
    // keeps it from coming again.
    SaveSetting(kTaplineName, "Slicing", "ToldSheetDollarSign", "-1");
    ShowSlicingMessage("In the table selection box, the worksheets have a dollar sign ('$') at the end.", 64);
}

// Leaves one of two states: both dates known, with their field and the time of reading, or none of
// these and the labels inviting a click. With blnResetOnly, or without a field, nothing is read
// and the second state results.
void frmSlicing::ReadFirstAndLastDates(bool blnResetOnly) {
    // The old dates go first, so a failed read cannot leave those of another field behind.
    vDateFieldFirstDate_ = vDateFieldLastDate_ = QVariant();
    vFirstLastReadTime_ = QDateTime();
    strDateFieldOfFirstLast_.clear();
    const QString field = cmbDateRangeDateField_->currentText();
    Value r;
    if (!field.isEmpty() && !blnResetOnly) {
        // The read reports failure through Bug, so it has to start from 0.
        s_.Bug = 0;
        BusyPointer busy;
        // Draws the dialog at once, since the read keeps the thread from handling paint events.
        repaint();
        const std::string q = SliceSql(s_).QuoteName(field.toStdString());
        // The dialog without its table section reads the table of the settings.
        const std::string table =
            cmbTable_->currentText().isEmpty() ? s_.strTable : cmbTable_->currentText().toStdString();
        // One query fetches both ends. In the result the first index is the field and the second
        // the row: (0, 0) is the minimum, (1, 0) the maximum.
        r = ReadEntriesForExpression(s_, table, "min(" + q + "), max(" + q + ")", -1, "", true);
    } else {
        // Any value but 0 skips the evaluation below, so a mere reset does not complain about
        // missing dates.
        s_.Bug = -1;
    }
    if (s_.Bug == 0) {
        const bool read = r.isArray() && r.array().dimensions() == 2 && r.array().contains(1, 0);
        const QVariant first = read ? dayOf(r.array().at(0, 0)) : QVariant();
        const QVariant last = read ? dayOf(r.array().at(1, 0)) : QVariant();
        // Both ends are needed. A field with nothing but NULLs gives no minimum and is refused
        // here like a text field.
        if (!first.isValid() || !last.isValid()) {
            strFieldWithoutDates_ = field.toStdString();
            ShowSlicingMessage("The selected field does not contain dates");
            cmbDateRangeDateField_->setEditText(QString());
        } else {
            vDateFieldFirstDate_ = first;
            vDateFieldLastDate_ = last;
        }
    }
    if (vDateFieldFirstDate_.isValid()) {
        lblDateRangeFirstDate_->setText(QString::fromStdString("First Day: " + english(vDateFieldFirstDate_.toDate())));
        lblDateRangeLastDate_->setText(QString::fromStdString("Last Day: " + english(vDateFieldLastDate_.toDate())));
        lblDateRangeFirstDate_->setToolTip(QStringLiteral("Click to set start day"));
        lblDateRangeLastDate_->setToolTip(QStringLiteral("Click to set end day"));
        // DateFieldValidate compares this with the box to see whether the dates still belong to
        // the chosen field.
        strDateFieldOfFirstLast_ = field.toStdString();
        vFirstLastReadTime_ = QDateTime::currentDateTime();
    } else {
        lblDateRangeFirstDate_->setText(QStringLiteral("(Click to show first"));
        lblDateRangeLastDate_->setText(QStringLiteral("  and last dates)"));
        lblDateRangeFirstDate_->setToolTip(QString());
        lblDateRangeLastDate_->setToolTip(QString());
        vDateFieldFirstDate_ = vDateFieldLastDate_ = QVariant();
        strDateFieldOfFirstLast_.clear();
        vFirstLastReadTime_ = QDateTime();
    }
}

namespace {
// True for about a second after a read. The label clicks use it so that a click arriving together
// with the read, or the second half of a double click, does not also set the date.
bool justRead(const QDateTime& readTime) {
    return readTime.isValid() && readTime.secsTo(QDateTime::currentDateTime()) <= 1;
}
}  // namespace

void frmSlicing::FirstDateLabelClick() {
    if (justRead(vFirstLastReadTime_)) return;
    // The first click reads the dates and shows them; a later one takes the day over.
    if (!vDateFieldFirstDate_.isValid()) return ReadFirstAndLastDates(false);
    {
        // The picker's own signal is held back while the day is set, so FromChanged runs once, by
        // the call below.
        const QSignalBlocker quiet(dtpDateRangeFrom_);
        dtpDateRangeFrom_->setDate(vDateFieldFirstDate_.toDate());
    }
    FromChanged();
}

void frmSlicing::LastDateLabelClick() {
    if (justRead(vFirstLastReadTime_)) return;
    if (!vDateFieldLastDate_.isValid()) return ReadFirstAndLastDates(false);
    // The current-date mode is left before the day is set, so that the day stands as a fixed end.
    if (endIsCurrent_) ToggleEndMode();
    {
        const QSignalBlocker quiet(dtpDateRangeTo_);
        dtpDateRangeTo_->setDate(vDateFieldLastDate_.toDate());
    }
    ToChanged();
}

// Says whether the date field may stand. An empty field passes, as does a call while the list
// events are held; a field whose dates could not be read does not.
bool frmSlicing::DateFieldValidate() {
    if (listEventsHeld() || cmbDateRangeDateField_->currentText().isEmpty()) return true;
    // A field already read is not queried again. After a failed read the remembered name is empty,
    // so the next check tries once more.
    if (cmbDateRangeDateField_->currentText().toStdString() != strDateFieldOfFirstLast_) ReadFirstAndLastDates(false);
    if (!vDateFieldFirstDate_.isValid()) return false;
    // The first day is proposed as the start once; clearing the flag keeps later reads from
    // overwriting the user's own start.
    if (blnSetFromOnFirstRead_) {
        {
            const QSignalBlocker quiet(dtpDateRangeFrom_);
            dtpDateRangeFrom_->setDate(vDateFieldFirstDate_.toDate());
        }
        FromChanged();
        blnSetFromOnFirstRead_ = false;
    }
    return true;
}

void frmSlicing::FillListClick() {
    QListWidgetItem* field = lstDrillDown_->currentItem();
    // A list's current item need not be selected, so both are tested.
    if (!field || !field->isSelected()) return void(ShowSlicingMessage("Please select an item in the drill down list"));
    // The item's data is the field's place in s_, not its row, and is checked against the list of
    // kinds before use.
    const int k = field->data(Qt::UserRole).toInt();
    const std::string name = field->text().toStdString();
    std::string expression = SliceSql(s_).QuoteName(name, true);
    std::string frequency;
    if (k >= 0 && k < int(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[size_t(k)] == "date") {
        if (s_.blnDBIsOpenOfficeBase)
            return void(
                ShowSlicingMessage("This facility is not available for OpenOffice databases. Please select directly "
                                   "from the labels in the chart.",
                                   64));
        promptkit::FrmDontShowAgain question(this);
        question.strMessage = "Please select the frequency for the dates.\r\n\r\n";
        question.strCaption = "Date Frequency";
        question.intImageToUse = 3;
        question.intButtonsToUse = 4;
        // Places in this array are the button numbers: 1 is "&Monthly", 5 is "Cancel", and the
        // entry at 0 is a filler.
        question.vArrayTextForOthers_0Ignored = {"", "&Monthly", "&Weekly", "&Daily", "&All", "Cancel"};
        question.intDefaultButton = 5;
        question.intCancelButtonForOthers = 5;
        question.strRegistryIDString.clear();
        const int pressed = question.ShowMessageBoxForGeneral();
        if (pressed < 1 || pressed > 4) return;
        // The letters follow the order of the buttons: the second, "&Weekly", gives "mwda"[1],
        // which is "w". Reordering one means reordering the other.
        frequency = std::string(1, "mwda"[pressed - 1]);
        expression = SliceSql(s_).AggregateFunctionForLabels(name, frequency, false);
    }
    // Written for other fields too, as an empty text, so the frequency of an earlier date field
    // does not linger.
    lblFreq_->setText(QString::fromStdString(frequency));
    s_.Bug = 0;
    RowEntries entries;
    {
        BusyPointer busy;
        const std::string where = MakeWhereClause(s_);
        const Value rows = ReadEntriesForExpression(s_, s_.strTable, expression, 1000, where, false);
        // A failed read leaves the list of values as it was, since it is cleared further down.
        if (s_.Bug != 0) return;
        entries = FirstFieldOfRows(rows);
        // Aliases are looked up for plain entries, not for date periods. They replace the texts
        // only when there is one for each entry, because texts and nulls are matched by position
        // below.
        if (frequency.empty())
            if (const auto aliases = ReadAliasesForFieldEntries(s_, entries.texts, name, false);
                aliases && aliases->size() == entries.texts.size())
                entries.texts = *aliases;
    }
    if (s_.Bug != 0) return void(ShowSlicingMessage("Error reading list ofvalues"));
    lstValues_->clear();
    // While categories are selected in a multiple make the entries start ticked and the user
    // removes some; otherwise they start unticked.
    const bool categories = s_.blnMultimake && s_.blnMultiMake_SelectingCategories;
    for (size_t i = 0; i < entries.texts.size(); ++i) {
        // Giving the list as parent appends the item and hands over its ownership. A NULL is told
        // apart by its own mark, so an empty text stays empty.
        auto* item = new QListWidgetItem(
            entries.nulls[i] ? QStringLiteral("(NULL)") : QString::fromStdString(entries.texts[i]), lstValues_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so it is set even for
        // unticked ones.
        item->setCheckState(categories ? Qt::Checked : Qt::Unchecked);
    }
    lstValues_->setCurrentRow(-1);
}

}  // namespace vg::tapline
