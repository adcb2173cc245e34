/*
 * Edits the working chart's link to external data on four tabbed pages built in code. The
 * constructor creates the widgets, fill() copies an AttachmentChangesForm made from the chart into
 * them, and ok() reads the same fields back into a fresh form. The chart is written only when
 * AttachmentChangesRefusal gives an empty text; until then the edits live in the widgets alone. A
 * field of the form therefore needs its widget, its line in fill() and its line in ok() kept in
 * step. ShowAttachmentChangesWindow tests for a link, shows the notices and then runs the dialog.
 */
#include "varigram/externaldatawindows/frm_ex_data_mod.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/externaldata/attachment_changes.h"
#include "varigram/files/external_data_help.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The buddy makes an "&" in the caption work: the marked letter's shortcut moves the focus to that
// widget. Without a buddy QLabel prints the "&" itself, so a caption passed without one should
// contain none.
QLabel* label(const char* name, const char* caption, QWidget* buddy = nullptr) {
    auto* l = named(new QLabel(QString::fromUtf8(caption)), name);
    l->setWordWrap(true);
    if (buddy) l->setBuddy(buddy);
    return l;
}

}  // namespace

frmExDataMod::frmExDataMod(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExDataMod"));
    setWindowTitle(QStringLiteral("External Data Attachment Information"));
    auto* top = new QVBoxLayout(this);
    TabStrip1_ = named(new QTabBar, "TabStrip1");
    // Tab i, key i and frame i belong together by position alone, as showPage() takes the tab's
    // index for the page's. Moving a tab here means changing the page number in its build function
    // too.
    const char* const tabs[] = {"&Filename", "&Main Links", "&Position in file", "Miscellane&ous"};
    const char* const keys[] = {"filename", "mainlinks", "positioninfile", "misc"};
    for (int i = 0; i < 4; ++i)
        TabStrip1_->setTabData(TabStrip1_->addTab(QString::fromUtf8(tabs[i])), QString::fromLatin1(keys[i]));
    top->addWidget(TabStrip1_);
    // The pages lie over one another in one place as large as the largest, so the window keeps
    // its size and shows each page whole.
    pages_ = new QStackedLayout;
    top->addLayout(pages_, 1);
    for (int i = 0; i < 4; ++i) {
        fraOptions_[std::size_t(i)] = named(new QFrame, "fraOptions", i);
        fraOptions_[std::size_t(i)]->setFrameShape(QFrame::StyledPanel);
        fraOptions_[std::size_t(i)]->setAutoFillBackground(true);
        pages_->addWidget(fraOptions_[std::size_t(i)]);
    }
    buildFileNamePage();
    buildMainLinksPage();
    buildPositionPage();
    buildMiscellaneousPage();
    // OK runs ok() and not accept() directly, so a refused entry can leave the dialog open.
    AddOkCancelRow(this, top, "cmdOK", "cmdCan", [this] { ok(); });

    // The four pages must be built by now, since fill() writes through their widget pointers
    // without testing them.
    fill();
    connect(TabStrip1_, &QTabBar::currentChanged, this, [this](int tab) { showPage(tab); });
    // The start tab is kept counting from 1 while the strip counts from 0: a stored 3 selects
    // index 2, "Position in file".
    TabStrip1_->setCurrentIndex(AttachmentChangesStartTab() - 1);
    // currentChanged is not emitted when the wanted tab is already current, as index 0 is in a new
    // strip, so the page is also shown directly. If the signal did come, shownPage_ already
    // matches and this call does nothing.
    showPage(TabStrip1_->currentIndex());
    CentreOnScreen(this);
    SetFormIcon(this);
}

// The index is not checked here; callers must keep to 0 to 3.
QFrame* frmExDataMod::page(int index) { return fraOptions_[std::size_t(index)]; }

// The edit box is made before its label because the label takes it as buddy.
QLineEdit* frmExDataMod::box(QWidget* host, QGridLayout* grid, int row, const char* labelName, const char* caption,
                             const char* boxName) {
    auto* edit = named(new QLineEdit(host), boxName);
    grid->addWidget(label(labelName, caption, edit), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void frmExDataMod::buildFileNamePage() {
    // Given the frame as parent, the grid becomes its layout, and widgets created without a parent
    // become the frame's children when added, so Qt deletes them with it.
    auto* grid = new QGridLayout(page(0));
    txtFileName_ = named(new QLineEdit, "txtFileName");
    grid->addWidget(label("Label2", "&Filename", txtFileName_), 0, 0, 1, 2);
    grid->addWidget(txtFileName_, 1, 0, 1, 2);
    txtAbsoluteFileName_ = named(new QLineEdit, "txtAbsoluteFileName");
    txtAbsoluteFileName_->setReadOnly(true);
    grid->addWidget(label("Label16",
                          "The filename is stored as a relative path, which currently points to the "
                          "absolute path location:"),
                    2, 0, 1, 2);
    grid->addWidget(txtAbsoluteFileName_, 3, 0, 1, 2);
    txtLastKnownFile_ = named(new QLineEdit, "txtLastKnownFile");
    grid->addWidget(label("Label17", "The Last &Known Filename for which the file was found is:", txtLastKnownFile_), 4,
                    0, 1, 2);
    grid->addWidget(txtLastKnownFile_, 5, 0, 1, 2);
    auto* info = named(new QPushButton(QStringLiteral("&Information ...")), "cmdLastKnownInfo");
    grid->addWidget(info, 6, 1, Qt::AlignRight);
    grid->setRowStretch(7, 1);
    connect(info, &QPushButton::clicked, this, [] { ShowExternalDataPathHelp(); });
    // Follows the typing. An empty result for a name that is not empty leaves the previous
    // absolute path standing; an emptied box takes over whatever comes back. The connection is
    // made before fill() runs, so filling the name can set it off too.
    connect(txtFileName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::string absolute = AttachmentAbsoluteFileName(workingChart(), ss(text));
        if (!absolute.empty() || text.isEmpty()) txtAbsoluteFileName_->setText(qs(absolute));
    });
}

void frmExDataMod::buildMainLinksPage() {
    auto* grid = new QGridLayout(page(1));
    txtTable_ = box(page(1), grid, 0, "Label3", "&Worksheet/Table", "txtTable");
    txtLabelField_ = box(page(1), grid, 1, "Label4", "&Label Field", "txtLabelField");
    txtDataField_ = box(page(1), grid, 2, "Label5", "&Data Field", "txtDataField");
    txtQuestionField_ = box(page(1), grid, 3, "Label6", "&Question Mark Field", "txtQuestionField");
    txtCommentsField_ = box(page(1), grid, 4, "Label7", "&Comments Field", "txtCommentsField");
    txtSymbolsField_ = box(page(1), grid, 5, "Label8", "&Symbols Field", "txtSymbolsField");
    grid->addWidget(label("lblMainLinksInfo",
                          "(The above field entries are designed to be changed only for charts "
                          "with a single data column)"),
                    6, 0, 1, 2);
    grid->setRowStretch(7, 1);
}

void frmExDataMod::buildPositionPage() {
    auto* grid = new QGridLayout(page(2));
    // The group lets only one of the two buttons be on. Their ids and array indexes equal the
    // form's updating value: 0 for START, 1 for NEXT.
    auto* group = new QButtonGroup(this);
    const char* const options[] = {"Read from the &START of the data into the START position in the chart",
                                   "Read from the N&EXT position of the data into the NEXT position in the chart"};
    for (int i = 0; i < 2; ++i) {
        optUpdating_[std::size_t(i)] = named(new QRadioButton(QString::fromUtf8(options[i])), "optUpdating", i);
        group->addButton(optUpdating_[std::size_t(i)], i);
        grid->addWidget(optUpdating_[std::size_t(i)], i, 0, 1, 4);
    }
    // Place 0 is the start position and place 1 the last position. Both lists stay empty until
    // fill() loads them.
    for (int i = 0; i < 2; ++i) cmbHaxlPlace_[std::size_t(i)] = named(new QComboBox, "cmbHaxlPlace", i);
    grid->addWidget(label("Label9", "S&tart Position in Varigram", cmbHaxlPlace_[0]), 2, 0);
    grid->addWidget(cmbHaxlPlace_[0], 2, 1);
    txtStartIndex_ = named(new QLineEdit, "txtStartIndex");
    grid->addWidget(label("Label10", "&Start Index in attachement", txtStartIndex_), 2, 2);
    grid->addWidget(txtStartIndex_, 2, 3);
    txtEndIndex_ = named(new QLineEdit, "txtEndIndex");
    grid->addWidget(label("Label11", "Fixed End Index in attachment", txtEndIndex_), 3, 2);
    grid->addWidget(txtEndIndex_, 3, 3);
    grid->addWidget(label("Label12", "L&ast position in Varigram", cmbHaxlPlace_[1]), 4, 0);
    grid->addWidget(cmbHaxlPlace_[1], 4, 1);
    txtLastIndex_ = named(new QLineEdit, "txtLastIndex");
    grid->addWidget(label("Label13", "&Last Index read in attachment", txtLastIndex_), 4, 2);
    grid->addWidget(txtLastIndex_, 4, 3);
    txtShiftAlong_ = named(new QLineEdit, "txtShiftAlong");
    auto* shift = new QHBoxLayout;
    shift->addWidget(label("Label14", "The &Data has been Shifted Along", txtShiftAlong_));
    shift->addWidget(txtShiftAlong_);
    shift->addWidget(label("Label15", "time(s)."));
    auto* info = named(new QPushButton(QStringLiteral("&Information ...")), "cmdInformationShiftAlong");
    shift->addWidget(info);
    grid->addLayout(shift, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);
    connect(info, &QPushButton::clicked, this, [] { ShowMessageBox(ShiftAlongInformationText(), kBoxInformation); });
}

void frmExDataMod::buildMiscellaneousPage() {
    auto* column = new QVBoxLayout(page(3));
    chkZeroIsX_ = named(new QCheckBox(QStringLiteral("&Zero (0) represents a missing value (X)")), "chkZeroIsX");
    chkPercentage_ =
        named(new QCheckBox(QStringLiteral("Convert data to p&ercentage (e.g. read 0.13 as 13)")), "chkPercentage");
    chkUpdate_ = named(new QCheckBox(QStringLiteral("&Update on Open")), "chkUpdate");
    for (QCheckBox* b : {chkZeroIsX_, chkPercentage_, chkUpdate_}) column->addWidget(b);
    column->addStretch();
}

void frmExDataMod::fill() {
    const WorkingChart& c = workingChart();
    // The entries must be in before the positions are set further down, since an empty list has no
    // row to select. Clearing first keeps a repeated fill() from doubling them.
    for (QComboBox* list : cmbHaxlPlace_) {
        list->clear();
        for (const std::string& entry : AttachmentPositionEntries(c)) list->addItem(qs(entry));
    }
    // Read-only stops typing but not setText, so locked boxes still show the link's values and
    // ok() reads them back unchanged.
    const bool editable = AttachmentMainLinksEditable(c);
    for (QLineEdit* b :
         {txtTable_, txtLabelField_, txtDataField_, txtQuestionField_, txtCommentsField_, txtSymbolsField_})
        b->setReadOnly(!editable);
    const AttachmentChangesForm f = AttachmentChangesFromChart(c);
    txtFileName_->setText(qs(f.fileName));
    // Set outright as well, because textChanged stays silent when the name equals what the box
    // holds, such as an empty name in a new box.
    txtAbsoluteFileName_->setText(qs(AttachmentAbsoluteFileName(c, f.fileName)));
    txtLastKnownFile_->setText(qs(f.lastKnownFile));
    txtTable_->setText(qs(f.table));
    txtLabelField_->setText(qs(f.labelField));
    txtDataField_->setText(qs(f.dataField));
    txtQuestionField_->setText(qs(f.questionField));
    txtCommentsField_->setText(qs(f.commentsField));
    txtSymbolsField_->setText(qs(f.symbolsField));
    txtLastIndex_->setText(qs(f.lastIndex));
    // The first entry added to an empty list becomes current by itself, so the position is set
    // even when it is -1, which clears the choice.
    cmbHaxlPlace_[1]->setCurrentIndex(f.lastPosition);
    chkUpdate_->setChecked(f.updateOnOpen);
    chkZeroIsX_->setChecked(f.zeroIsX);
    chkPercentage_->setChecked(f.percentage);
    txtEndIndex_->setText(qs(f.endIndex));
    txtStartIndex_->setText(qs(f.startIndex));
    cmbHaxlPlace_[0]->setCurrentIndex(f.startPosition);
    txtShiftAlong_->setText(qs(f.shiftAlong));
    // With -1 both buttons stay off, and ok() gives -1 again if the user picks neither. Any other
    // value indexes the two buttons, so it must be 0 or 1.
    if (f.updating >= 0) optUpdating_[std::size_t(f.updating)]->setChecked(true);
}

void frmExDataMod::ShowOpeningNotices() {
    for (const std::string& notice : AttachmentChangesNotices(workingChart())) ShowMessageBox(notice, kBoxInformation);
}

void frmExDataMod::showPage(int index) {
    // shownPage_ starts at -1, so the first valid call always gets through.
    if (index < 0 || index > 3 || index == shownPage_) return;
    pages_->setCurrentWidget(page(index));
    shownPage_ = index;
}

// The absolute path is left out of the form, being derived from the filename. Indexes and the
// shift count travel as typed text, so AttachmentChangesRefusal sees exactly what the user
// entered.
void frmExDataMod::ok() {
    AttachmentChangesForm f;
    f.fileName = ss(txtFileName_->text());
    f.lastKnownFile = ss(txtLastKnownFile_->text());
    f.table = ss(txtTable_->text());
    f.labelField = ss(txtLabelField_->text());
    f.dataField = ss(txtDataField_->text());
    f.questionField = ss(txtQuestionField_->text());
    f.commentsField = ss(txtCommentsField_->text());
    f.symbolsField = ss(txtSymbolsField_->text());
    f.lastIndex = ss(txtLastIndex_->text());
    f.lastPosition = static_cast<Integer>(cmbHaxlPlace_[1]->currentIndex());
    f.updateOnOpen = chkUpdate_->isChecked();
    f.zeroIsX = chkZeroIsX_->isChecked();
    f.percentage = chkPercentage_->isChecked();
    f.endIndex = ss(txtEndIndex_->text());
    f.startIndex = ss(txtStartIndex_->text());
    f.startPosition = static_cast<Integer>(cmbHaxlPlace_[0]->currentIndex());
    f.shiftAlong = ss(txtShiftAlong_->text());
    f.updating = optUpdating_[0]->isChecked() ? 0 : optUpdating_[1]->isChecked() ? 1 : -1;
    const std::string refusal = AttachmentChangesRefusal(f);
    // A refusal returns before anything is stored: the window stays open with all entries in place
    // to be corrected.
    if (!refusal.empty()) {
        ShowMessageBox(refusal, kBoxExclamation);
        return;
    }
    ApplyAttachmentChanges(f);
    // Reached only after a successful OK, so Cancel leaves the remembered tab as it was. Index 2
    // is stored as 3.
    SaveAttachmentChangesStartTab(static_cast<Integer>(TabStrip1_->currentIndex() + 1));
    accept();
}

void ShowAttachmentChangesWindow() {
    // Tested before the window is made, because the constructor already reads the link through
    // fill().
    if (workingChart().ExDataFileType == 0) return;
    frmExDataMod window(QApplication::activeWindow());
    window.ShowOpeningNotices();
    window.exec();
}

}  // namespace vg
