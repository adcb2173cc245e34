// The window's controls and their layout, its life (load, first activation, unload) and the
// installation of the window for clsConn's Show.
#include "hookup/window/frm_conn_wizard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "promptkit/addon_box.h"
#include "promptkit/wait_window.h"
#include "shared/datalink/wizard_windows.h"
#include "shared/settings/window_placement.h"
#include "shared/widgets/placed_widget.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::hookup {

namespace {

constexpr int kGap = 16;  // 240 twips

// The id is the option's enum value, which lets connectButtons cast the group's id straight back
// to SourceOption or RowsOption. The group does not own the button; the layout that the caller
// adds it to gives it a parent.
QRadioButton* option(QButtonGroup* group, int id, const char* name, const char* caption) {
    auto* button = Named(new QRadioButton(QString::fromUtf8(caption)), name);
    group->addButton(button, id);
    return button;
}

QLabel* note(const char* name, const char* text) {
    auto* label = Named(new QLabel(QString::fromUtf8(text)), name);
    label->setWordWrap(true);
    return label;
}

// Auto-default is off because a dialog would otherwise let the focused button take Enter, or pick
// a default by itself when shown. Enter then follows the default that showForm sets on cmdNext_
// from the form.
QPushButton* button(const char* name, const char* caption) {
    auto* b = Named(new QPushButton(QString::fromUtf8(caption)), name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The wizard gets a reference to this window before any control exists. The controls are therefore
// built first, and the wizard is loaded and the form shown at the end: showForm touches the
// controls of every panel and would meet null pointers earlier.
FrmConnWizard::FrmConnWizard(clsConn& conn, QWidget* parent) : QDialog(parent), wizard_(conn, *this) {
    setObjectName(QStringLiteral("frmConnWizard"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    lblDescription_ = note("lblDescription", "");
    imgHelpPic_ = Named(new QLabel, "imgHelpPic");
    auto* top = new QHBoxLayout;
    top->addWidget(lblDescription_, 1);
    top->addWidget(imgHelpPic_, 0, Qt::AlignTop);

    txtTrueSQLOrCommand_ = Named(new QPlainTextEdit, "txtTrueSQLOrCommand");
    cmbStoredProc_ = Named(new QComboBox, "cmbStoredProc");
    cmbStoredProc_->setEditable(true);
    cmbStoredProc_->setInsertPolicy(QComboBox::NoInsert);
    // showForm finds this widget by its name and uses the result unchecked, so the two names must
    // stay the same.
    auto* spacer = Named(new QWidget, "spacer");
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    cmdCancel_ = button("cmdCancel", "Cancel");
    cmdBack_ = button("cmdBack", "<&Back");
    cmdNext_ = button("cmdNext", "&Next>");
    cmdFinish_ = button("cmdFinish", "&Finish");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdCancel_, cmdBack_, cmdNext_, cmdFinish_}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(kGap);
    // The panels of all steps lie in one column. showForm shows those of the current step, and the
    // hidden ones take up no room.
    layout->addWidget(buildSourcePanel());
    layout->addWidget(buildConnectionStringPanel(), 1);
    layout->addWidget(buildRowsPanel());
    layout->addWidget(txtTrueSQLOrCommand_, 1);
    layout->addWidget(cmbStoredProc_);
    layout->addWidget(spacer, 1);
    layout->addWidget(buildLineCountPanel());
    layout->addLayout(buttons);
    connectButtons();

    // Set before place, which centres by this size and keeps it when the object holds none. The
    // figures follow from 15 twips to a pixel: 9600 / 15 = 640 and 6300 / 15 = 420.
    resize(640, 420);  // 9600 by 6300 twips
    wizard_.Load();
    place();
    showForm();
}

FrmConnWizard::~FrmConnWizard() = default;

QFrame* FrmConnWizard::buildSourcePanel() {
    fraLinkTo_ = Named(new QFrame, "fraLinkTo");
    sourceOptions_ = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(fraLinkTo_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(option(sourceOptions_, int(SourceOption::ExcelFile), "optLinkToExcelFile", "E&xcel Files"));
    layout->addWidget(
        option(sourceOptions_, int(SourceOption::CalcFile), "optLinkToLotus123File", "OpenOffice Calc Files"));
    layout->addWidget(
        option(sourceOptions_, int(SourceOption::AccessFile), "optLinkToAccessDBFile", "&Access Database Files"));
    layout->addWidget(option(sourceOptions_, int(SourceOption::ExcelDatabase), "optLinkToExcelDatabase",
                             "Exce&l Files via Database link"));
    auto* excelNote = note("Label7",
                           "(Intended for Slicing & Dicing, treating Excel as a database. Using the first link for "
                           "Excel files can offer more versatility.)");
    // Indents the note so that it reads as belonging to the option above it.
    excelNote->setContentsMargins(kGap + 8, 0, 0, 0);
    layout->addWidget(excelNote);
    cmbDataBases_ = Named(new QComboBox, "cmbDataBases");
    cmbDataBases_->setMaxVisibleItems(23);
    auto* other = new QHBoxLayout;
    other->addWidget(
        option(sourceOptions_, int(SourceOption::OtherDatabase), "optLinkviaCombo", "Use &Other Databases:"));
    other->addWidget(cmbDataBases_, 1);
    layout->addLayout(other);
    lblLinkWait_ = note("lblLinkWait", "Please wait while I read initial information from the file ...");
    lblLinkWait_->hide();
    layout->addWidget(lblLinkWait_);
    // A double click on one of these options goes on to the next step, through eventFilter. The
    // option for other databases is left out. The buttons can be found here because adding them to
    // the frame's layout has made them the frame's children.
    for (const char* name :
         {"optLinkToExcelFile", "optLinkToLotus123File", "optLinkToAccessDBFile", "optLinkToExcelDatabase"})
        fraLinkTo_->findChild<QRadioButton*>(QString::fromLatin1(name))->installEventFilter(this);
    cmbDataBases_->installEventFilter(this);
    return fraLinkTo_;
}

QFrame* FrmConnWizard::buildConnectionStringPanel() {
    fraConnectionString_ = Named(new QFrame, "fraConnectionString");
    // Left empty here: rebuildArgumentRows puts one row in it per keyword, the label in column 0
    // and the box in column 1.
    argumentGrid_ = new QGridLayout;
    argumentGrid_->setColumnStretch(1, 1);
    lblOthers_ = Named(new QLabel(QStringLiteral("&Others")), "lblOthers");
    txtOthers_ = Named(new QPlainTextEdit, "txtOthers");
    lblOthers_->setBuddy(txtOthers_);
    // Owned by the frame while no argument row holds it.
    cmbOODatabases_ = Named(new QComboBox(fraConnectionString_), "cmbOODatabases");
    cmbOODatabases_->setEditable(true);
    cmbOODatabases_->hide();
    auto* make = button("cmdMakeConnString", "&Make Connection String ...");
    auto* show = button("cmdShowConnString", "&Show Connection String ...");
    auto* test = button("cmdTestConnString", "&Test Connection String ...");
    // The buttons' calls go through handle, so that whatever the wizard changes in its form is on
    // screen afterwards.
    connect(make, &QPushButton::clicked, this, [this] { handle([this] { wizard_.Make(); }); });
    connect(show, &QPushButton::clicked, this, [this] { handle([this] { wizard_.ShowConnectionString(); }); });
    connect(test, &QPushButton::clicked, this, [this] { handle([this] { wizard_.Test(); }); });
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {make, show, test}) tools->addWidget(b);
    tools->addStretch();

    auto* others = new QGridLayout;
    others->setColumnStretch(1, 1);
    others->addWidget(lblOthers_, 0, 0, Qt::AlignTop);
    others->addWidget(txtOthers_, 0, 1);
    auto* layout = new QVBoxLayout(fraConnectionString_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(argumentGrid_);
    layout->addLayout(others, 1);
    // Without the Others box the boxes stay at the top and the buttons at the bottom.
    auto* spacer = Named(new QWidget, "argumentsSpacer");
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(spacer, 1);
    layout->addLayout(tools);

    // showArguments also sets this text, and that raises the same signal. The flag tells the two
    // apart: just a change made by the user goes back into the form.
    connect(txtOthers_, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingControls_) wizard_.form.arguments.others = txtOthers_->toPlainText().toStdString();
    });
    // Raised by typing as well as by picking. The wizard is called directly, not through handle,
    // so a keystroke does not redraw the whole form.
    connect(cmbOODatabases_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!settingControls_) wizard_.DataSourceChosen(text.toStdString());
    });
    return fraConnectionString_;
}

QFrame* FrmConnWizard::buildRowsPanel() {
    fraTableOrSQLStoredProc_ = Named(new QFrame, "fraTableOrSQLStoredProc");
    rowsOptions_ = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(fraTableOrSQLStoredProc_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(option(rowsOptions_, int(RowsOption::Table), "optTableNotSQL", "&Table"));
    layout->addWidget(
        option(rowsOptions_, int(RowsOption::TrueSql), "optTrueSQLNotTable", "Enter &SQL (Advanced Users Only)"));
    layout->addWidget(option(rowsOptions_, int(RowsOption::StoredProc), "optStoredProcNotTableSql",
                             "Stored &Procedure and/or Query"));
    layout->addWidget(
        option(rowsOptions_, int(RowsOption::Slicing), "optSlicing", "Cut, &Dice, and Slice the data ..."));
    layout->addWidget(note("Label6", "(Limited editing of the SQL clause is available at the end.)"));
    lblTableOrSqlWait_ = note("lblTableOrSqlWait", "Please wait while I read initial information from the file ...");
    lblTableOrSqlWait_->hide();
    layout->addWidget(lblTableOrSqlWait_);
    return fraTableOrSQLStoredProc_;
}

QFrame* FrmConnWizard::buildLineCountPanel() {
    fraNumLinesToRead_ = Named(new QFrame, "fraNumLinesToRead");
    auto* label = Named(new QLabel(QStringLiteral("Number of lines to &read for viewing:")), "lblNumLinesToRead");
    cmbNumLinesToRead_ = Named(new QComboBox, "cmbNumLinesToRead");
    cmbNumLinesToRead_->setEditable(true);
    // Typed text stays in the edit field and is not added to the list when Enter is pressed.
    cmbNumLinesToRead_->setInsertPolicy(QComboBox::NoInsert);
    PassEnterAndEscToTheDialog(cmbNumLinesToRead_);
    // The form keeps the count as text, so "All" and a typed number go the same way.
    cmbNumLinesToRead_->addItems(
        {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("All")});
    label->setBuddy(cmbNumLinesToRead_);
    auto* layout = new QHBoxLayout(fraNumLinesToRead_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(cmbNumLinesToRead_);
    layout->addStretch();
    return fraNumLinesToRead_;
}

void FrmConnWizard::connectButtons() {
    connect(cmdNext_, &QPushButton::clicked, this, [this] { handle([this] { wizard_.Next(); }); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { handle([this] { wizard_.Back(); }); });
    // Unlike the other buttons, Cancel is not followed by a redraw of the form.
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { wizard_.Cancel(); });
    SetEscapeButton(this, cmdCancel_);
    connect(cmdFinish_, &QPushButton::clicked, this, [this] { handle([this] { wizard_.Finish(); }); });

    // A change of option raises this twice, once for the option going off and once for the one
    // going on; the test of "on" keeps the second. The flag leaves out the toggles that
    // showSourceOption causes.
    connect(sourceOptions_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !settingControls_) wizard_.form.source = SourceOption(id);
    });
    // Comes from a click and not from setChecked, so it needs no test of the flag. The button is
    // toggled before it reports the click, so form.source already holds the new option when the
    // wizard is called.
    connect(sourceOptions_, &QButtonGroup::idClicked, this, [this](int id) {
        if (SourceOption(id) == SourceOption::OtherDatabase) handle([this] { wizard_.OtherDatabasesClicked(); });
    });
    // Raised when the user picks a row, even the row already current, and not by showForm's
    // setCurrentIndex. The row goes into the form first, so that the wizard finds it there.
    connect(cmbDataBases_, &QComboBox::activated, this, [this](int row) {
        wizard_.form.databaseRow = row;
        handle([this] { wizard_.DatabaseListClicked(); });
    });
    connect(rowsOptions_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !settingControls_) wizard_.form.rows = RowsOption(id);
    });
    // The box separates lines by \n while the form holds \r\n, so "SELECT *\nFROM t" is stored as
    // "SELECT *\r\nFROM t". showForm turns it back before it compares; the two conversions must
    // stay a pair.
    connect(txtTrueSQLOrCommand_, &QPlainTextEdit::textChanged, this, [this] {
        if (settingControls_) return;
        wizard_.form.sqlText =
            txtTrueSQLOrCommand_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    });
    // Refilling the list in setItems empties the edit field for a moment. Without the flag, that
    // empty text would overwrite form.storedProc before showForm reads it.
    connect(cmbStoredProc_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!settingControls_) wizard_.form.storedProc = text.toStdString();
    });
    connect(cmbNumLinesToRead_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!settingControls_) wizard_.form.lineCount = text.toStdString();
    });
    // Picking from the list is reported to the wizard in addition to the text change above, which
    // has stored the new text by then. Typing a number does not come through here.
    connect(cmbNumLinesToRead_, &QComboBox::activated, this, [this](int item) {
        if (settingControls_) return;
        handle([this, item] {
            wizard_.LineCountChosen(item >= 0 ? cmbNumLinesToRead_->itemText(item).toStdString() : std::string());
        });
    });
}

// Where the window opens: centred for a negative state, else at the state, place and size the
// caller gave (a size of nothing keeps the window's own).
void FrmConnWizard::place() {
    const clsConn& c = wizard_.clsC;
    // Centres within the available area, which leaves out task bars and docks. With an area of
    // 1920 by 1040 at (0, 0) and a window of 640 by 420, the corner lands at (640, 310). Without a
    // screen the window is not moved.
    if (c.WindowStateVariable < 0) {
        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        return;
    }
    // Returns before the stored place is used; done leaves that place alone for a maximised window
    // too.
    if (c.WindowStateVariable == kWindowMaximised) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // The object holds twips and Qt wants pixels. The size is taken when both width and height are
    // above zero; one alone is ignored.
    move(int(TwipsToPixels(c.sngLeftWindow)), int(TwipsToPixels(c.sngTopWindow)));
    if (c.sngWidthWindow > 0 && c.sngHeightWindow > 0)
        resize(int(TwipsToPixels(c.sngWidthWindow)), int(TwipsToPixels(c.sngHeightWindow)));
}

// The zero timer fires from the event loop, after the show event has been dealt with, so a dialog
// opened by Activate does not run inside this handler. With the window as its context, the timer
// lapses if the window is destroyed first.
void FrmConnWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first step is entered once the window is up, as its first activation.
    QTimer::singleShot(0, this, [this] { handle([this] { wizard_.Activate(); }); });
}

void FrmConnWizard::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Sizes set while the window is still hidden, as by the constructor and place, are not saved.
    // A move without a change of size is not saved here either.
    if (isVisible()) datalink::SaveWindowPosition(PlacedWidget(*this, "frmConnWizard"), kHookupName);
}

// Looks on without swallowing: the event still goes to the control through the base class. Next is
// put off by a zero timer so that the control finishes with the double click before the step
// changes. The filter does not ask which control was double-clicked, so the database list counts
// as well as the four options.
bool FrmConnWizard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && !settingControls_) {
        QTimer::singleShot(0, this, [this] { handle([this] { wizard_.Next(); }); });
    } else if (watched == cmbDataBases_ && event->type() == QEvent::FocusIn && !settingControls_) {
        // Entering the list acts like choosing from it. Just the options are redrawn, since a full
        // showForm ends in giveFocus, which could move the focus again in the middle of this
        // change.
        wizard_.DatabaseListClicked();
        showSourceOption();
    }
    return QDialog::eventFilter(watched, event);
}

// Goes through done like the other ways of closing, so the placement is written back here too.
void FrmConnWizard::unload() { done(wizard_.blnCancel ? QDialog::Rejected : QDialog::Accepted); }

// Closing, by the wizard, Cancel, Esc or the title bar: the window's state, and its place and
// size, go back to the object.
void FrmConnWizard::done(int result) {
    // Read before QDialog::done hides the window.
    const WindowPlacement p = PlacedWidget(*this, "frmConnWizard").placement();
    clsConn& c = wizard_.clsC;
    // A minimised window writes nothing, so the object keeps its earlier state and place. A
    // maximised one writes its state alone, which preserves the last normal rectangle for a later
    // opening.
    if (p.state != kWindowMinimised) {
        c.WindowStateVariable = p.state;
        if (p.state != kWindowMaximised) {
            c.sngLeftWindow = p.left;
            c.sngTopWindow = p.top;
            c.sngWidthWindow = p.width;
            c.sngHeightWindow = p.height;
        }
    }
    QDialog::done(result);
}

// The window lives on the stack and is gone on return; what the caller keeps is in conn, which
// must outlive the call. The answer comes from the wizard's blnCancel, not from the result of
// exec.
bool RunConnWizard(clsConn& conn) {
    FrmConnWizard window(conn, QApplication::activeWindow());
    window.exec();
    return window.wizard().blnCancel;
}

// Opens nothing itself: it registers RunConnWizard as a function, through which the window can be
// opened later.
void InstallHookupWindows() {
    InstallConnWizardRunner(RunConnWizard);
    promptkit::InstallAddOnMessageBox();
    promptkit::InstallWaitWindow();
}

}  // namespace vg::hookup
