/*
 * Shows the program's options on tabbed pages and carries them between memory and the widgets by
 * way of a CustomiseForm value. The constructor builds the pages, loads a form and shows it; OK
 * reads a form back and applies it, while Defaults reads one, alters it and shows it again.
 * Widgets are reached by object name, so the names in showForm, readForm and the page builders
 * must agree. ShowCustomiseDialog runs the dialog modally and uses the shared redraw flag to learn
 * whether the chart window must be set up anew.
 */
#include "varigram/customise/customise_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/pressbox/picture_toggles.h"
#include "platform/shell/temp_files.h"
#include "runtime/seams.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/files/external_data_help.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/core_state.h"
#include "varigram/options/file_association_offer.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The chart-file filter "Name|patterns|Name|patterns" as Qt's "Name (patterns);;...".
QString qtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    // Names and patterns are taken in pairs, and a last name without patterns is dropped.
    // "Charts|*.a;*.b|All|*.*" becomes "Charts (*.a *.b);;All (*.*)", since Qt separates patterns
    // by blanks. The pattern text is copied first because replace() changes its string in place.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i],
                                             QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return out.join(QStringLiteral(";;"));
}

}  // namespace

namespace {
// The default hooks ignore the widget they are given and call the program's own help and
// information routines.
ServicesStore<CustomiseDialogHooks> customiseDialogHooksStore(CustomiseDialogHooks{
    [](QWidget*) { ShowUpdateDelayInfo(); },
    [](QWidget*) { ShowExternalDataPathHelp(); },
    [](QWidget*) { ShowFileNotFoundOptions(); },
});
}  // namespace

CustomiseDialogHooks& customiseDialogHooks() { return customiseDialogHooksStore.get(); }

// The options and chart-file settings are held by reference and must outlive the dialog; the
// services are moved in. The pages have to be built before showForm runs, because it looks up
// their controls by name.
frmcust::frmcust(ProgramOptions& options, ChartFileSettings& files, CustomiseServices services, QWidget* parent)
    : QDialog(parent), options_(options), files_(files), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmcust"));
    setWindowTitle(QStringLiteral("Customise"));
    tabOptions_ = named(new QTabWidget, "tabOptions");
    tabOptions_->addTab(buildPrintPage(), QStringLiteral("Print Options"));
    // Qt shows "&&" as one "&"; a single one would be taken as a shortcut mark, as in "&Defaults"
    // below.
    tabOptions_->addTab(buildViewPage(), QStringLiteral("View && Misc"));
    tabOptions_->addTab(buildGeneralPage(), QStringLiteral("General"));
    tabOptions_->addTab(buildDataPage(), QStringLiteral("Data Access"));
    // The pages are filled in the window's colour, which the orientation control's picture takes.
    for (int page = 0; page < tabOptions_->count(); ++page) tabOptions_->widget(page)->setAutoFillBackground(true);
    // The page shown unless showPage picks another before the dialog runs.
    tabOptions_->setCurrentIndex(kPageGeneral);

    // This box sits in the button row, outside the tabs, so it stays visible on whichever page is
    // open.
    auto* chksave = named(new QCheckBox(QStringLiteral("Save Changes")), "chksave");
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    auto* cmddef = named(new QPushButton(QStringLiteral("&Defaults")), "cmddef");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmcust::ok);
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCan);
    connect(cmddef, &QPushButton::clicked, this, &frmcust::defaults);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chksave);
    buttons->addStretch();
    buttons->addWidget(cmddef);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabOptions_);
    layout->addLayout(buttons);

    // Loading: the values in memory and the dialog's own settings; the icon; the middle of the screen.
    loaded_ = LoadCustomiseForm(options_, files_, CurrentUserName());
    showForm(loaded_);
    SetFormIcon(this);
    CentreOnScreen(this);
}

// A number outside the tabs is ignored and the page already open stays, which on a new dialog is
// General.
void frmcust::showPage(Integer page) {
    if (page >= 0 && page < tabOptions_->count()) tabOptions_->setCurrentIndex(page);
}

// Writes the whole form into the widgets. It runs again after Defaults, so it has to work on
// widgets that are already filled, not just on new ones.
void frmcust::showForm(const CustomiseForm& f) {
    const auto setCheck = [this](const char* name, bool ticked) { control<QCheckBox>(name)->setChecked(ticked); };
    const auto setText = [this](const char* name, const std::string& text) {
        control<QLineEdit>(name)->setText(qs(text));
    };
    setCheck("chksave", f.chksave);
    setText("txttemplate", f.txttemplate);
    setText("txtAutoSave", f.txtAutoSave);
    setCheck("chkAutoSave", f.chkAutoSave);
    auto* cmbExtension = control<QComboBox>("cmbExtension");
    // Emptied first, or each press of Defaults would add the offered extensions once more.
    cmbExtension->clear();
    // The item data count from 1, so the first offered extension carries 1 and the third carries
    // 3.
    for (std::size_t i = 0; i < kOfferedExtensions.size(); ++i)
        cmbExtension->addItem(QString::fromLatin1(kOfferedExtensions[i]), static_cast<int>(i + 1));
    // Set after the items are added: adding the first item to an empty combo box makes Qt select
    // it, which would replace the text. The form's extension need not be one of those offered.
    cmbExtension->setEditText(qs(f.cmbExtension));
    setText("txtDefaultDir", f.txtDefaultDir);
    setCheck("chkMultiInstance", f.chkMultiInstance);
    setCheck("chkResetDSA", f.chkResetDSA);
    setCheck("chkSkin", f.chkSkin);

    setText("txtrows", f.txtrows);
    setCheck("chktoolbar", f.chktoolbar);
    setCheck("chktabs", f.chktabs);
    // Only the wanted button is set, so the two must stay in one exclusive group for the other to
    // go off.
    control<QRadioButton>(f.optChOO ? "optChOO" : "optChName")->setChecked(true);
    setCheck("chkSubGpSymbols", f.chkSubGpSymbols);
    setCheck("chkAddUserName", f.chkAddUserName);
    setText("txtUserName", f.txtUserName);
    setCheck("chkUseSubGroupOnlyIfAllOk", f.chkUseSubGroupOnlyIfAllOk);
    setCheck("chkUclLclDashed", f.chkUclLclDashed);
    setCheck("chkUclLcLThin", f.chkUclLcLThin);
    setCheck("chkUclLclDotForExtraV", f.chkUclLclDotForExtraV);
    setCheck("chkDataLineDotForExtraV", f.chkDataLineDotForExtraV);
    setText("txtCloseEvent", f.txtCloseEvent);
    setCheck("chkIgnoreCloseEvent", f.chkIgnoreCloseEvent);
    setCheck("chkCallCloseEventOnlyIfChanged", f.chkCallCloseEventOnlyIfChanged);

    control<QComboBox>("cmbmeas")->setCurrentIndex(f.cmbmeas);
    // The four margin boxes are named by index, 0 to 3. The temporary string behind c_str() lives
    // until the end of the statement, so the lookup may use it.
    for (int i = 0; i < 4; ++i) control<QLineEdit>(ss(arrayName("txtmarg", i)).c_str())->setText(qs(f.txtmarg[i]));
    setCheck("chkbold", f.chkbold);
    setCheck("chksize", f.chksize);
    setCheck("chkbw", f.chkbw);
    setCheck("chkprintdetails", f.chkprintdetails);
    setText("txtlinewidth", f.txtlinewidth);
    setCheck("chkComments", f.chkComments);
    setCheck("chkCollate", f.chkCollate);
    control<QComboBox>("cmbVertical")->setCurrentIndex(f.cmbVertical);
    // A value other than 2 is shown as 1, so a form holding 0 reads back whatever the control then
    // reports, not 0.
    control<pressbox::DisplayOrientation>("DisplayOrientation1")->setOrientation(f.orientation == 2 ? 2 : 1);

    setCheck("chkUpdateAll", f.chkUpdateAll);
    setText("txtUpdateDelay", f.txtUpdateDelay);
    setCheck("chkUpdateDelay", f.chkUpdateDelay);
    setCheck("chkUpdateOften", f.chkUpdateOften);
    setText("txtUpdateMinutes", f.txtUpdateMinutes);
    auto* cmbAutoLink = control<QComboBox>("cmbAutoLink");
    // The list is rebuilt from the form's own entries, and the selection is set last, because it
    // is a position in that list and clearing the box loses it.
    cmbAutoLink->clear();
    for (const AutoLinkEntry& entry : f.cmbAutoLink.entries) cmbAutoLink->addItem(qs(entry.text), entry.item);
    cmbAutoLink->setCurrentIndex(f.cmbAutoLink.selected);
    setCheck("chkIgnoreBlanksAtEnd", f.chkIgnoreBlanksAtEnd);
    setCheck("chkCheckFileDateOnOpen", f.chkCheckFileDateOnOpen);
    setCheck("chkLookInOpenExcelForWorkbook", f.chkLookInOpenExcelForWorkbook);
    setCheck("chkUseLastKnownAbsolutePathforExData", f.chkUseLastKnownAbsolutePathforExData);
    setCheck("chkReduceSizeForExData", f.chkReduceSizeForExData);
}

// Starts from the form as loaded, so that what no widget gives back keeps its loaded value. The
// texts are taken as typed, with no check here. A control added to showForm needs its line here
// too, or the user's change to it is lost on OK and on Defaults.
CustomiseForm frmcust::readForm() const {
    CustomiseForm f = loaded_;
    const auto checked = [this](const char* name) { return control<QCheckBox>(name)->isChecked(); };
    const auto text = [this](const char* name) { return ss(control<QLineEdit>(name)->text()); };
    f.chksave = checked("chksave");
    f.txttemplate = text("txttemplate");
    f.chkAutoSave = checked("chkAutoSave");
    f.txtAutoSave = text("txtAutoSave");
    f.cmbExtension = ss(control<QComboBox>("cmbExtension")->currentText());
    f.txtDefaultDir = text("txtDefaultDir");
    f.chkMultiInstance = checked("chkMultiInstance");
    f.chkResetDSA = checked("chkResetDSA");
    f.chkSkin = checked("chkSkin");
    f.txtrows = text("txtrows");
    f.chktoolbar = checked("chktoolbar");
    f.chktabs = checked("chktabs");
    // One button is enough: optChName chosen reads as false.
    f.optChOO = control<QRadioButton>("optChOO")->isChecked();
    f.chkSubGpSymbols = checked("chkSubGpSymbols");
    f.chkAddUserName = checked("chkAddUserName");
    f.txtUserName = text("txtUserName");
    f.chkUseSubGroupOnlyIfAllOk = checked("chkUseSubGroupOnlyIfAllOk");
    f.chkUclLclDashed = checked("chkUclLclDashed");
    f.chkUclLcLThin = checked("chkUclLcLThin");
    f.chkUclLclDotForExtraV = checked("chkUclLclDotForExtraV");
    f.chkDataLineDotForExtraV = checked("chkDataLineDotForExtraV");
    f.txtCloseEvent = text("txtCloseEvent");
    f.chkIgnoreCloseEvent = checked("chkIgnoreCloseEvent");
    f.chkCallCloseEventOnlyIfChanged = checked("chkCallCloseEventOnlyIfChanged");
    f.cmbmeas = static_cast<Integer>(control<QComboBox>("cmbmeas")->currentIndex());
    for (int i = 0; i < 4; ++i) f.txtmarg[i] = ss(control<QLineEdit>(ss(arrayName("txtmarg", i)).c_str())->text());
    f.chkbold = checked("chkbold");
    f.chksize = checked("chksize");
    f.chkbw = checked("chkbw");
    f.chkprintdetails = checked("chkprintdetails");
    f.txtlinewidth = text("txtlinewidth");
    f.chkComments = checked("chkComments");
    f.chkCollate = checked("chkCollate");
    f.cmbVertical = static_cast<Integer>(control<QComboBox>("cmbVertical")->currentIndex());
    f.orientation = control<pressbox::DisplayOrientation>("DisplayOrientation1")->Orientation();
    f.chkUpdateAll = checked("chkUpdateAll");
    f.chkUpdateDelay = checked("chkUpdateDelay");
    f.txtUpdateDelay = text("txtUpdateDelay");
    f.chkUpdateOften = checked("chkUpdateOften");
    f.txtUpdateMinutes = text("txtUpdateMinutes");
    // Just the position is read; the entries it refers to are those copied from loaded_.
    f.cmbAutoLink.selected = control<QComboBox>("cmbAutoLink")->currentIndex();
    f.chkIgnoreBlanksAtEnd = checked("chkIgnoreBlanksAtEnd");
    f.chkCheckFileDateOnOpen = checked("chkCheckFileDateOnOpen");
    f.chkLookInOpenExcelForWorkbook = checked("chkLookInOpenExcelForWorkbook");
    f.chkUseLastKnownAbsolutePathforExData = checked("chkUseLastKnownAbsolutePathforExData");
    f.chkReduceSizeForExData = checked("chkReduceSizeForExData");
    return f;
}

// The form is applied before the dialog closes, while its widgets still exist and it can serve as
// parent to nothing but itself; Cancel goes straight to reject() and applies no form.
void frmcust::ok() {
    ApplyCustomiseOk(readForm(), options_, files_, services_);
    accept();
}

// Reads the widgets first, so a field the defaults leave alone keeps what the user has typed and
// not yet confirmed. The result goes back into the widgets, and loaded_ stays as it was.
void frmcust::defaults() {
    CustomiseForm f = readForm();
    ApplyCustomiseDefaults(f, options_, CurrentUserName(), GetMyDocumentsFolder());
    showForm(f);
}

void frmcust::findTemplate() {
    auto* txttemplate = control<QLineEdit>("txttemplate");
    QString start = qs(options_.CurrentFileDialogFolder);
    // filePath() joins a relative name to the folder and returns an absolute one unchanged: with
    // the folder "/charts", "a/b" starts at "/charts/a/b" but "/x/b" starts at "/x/b".
    if (!txttemplate->text().isEmpty()) start = QDir(start).filePath(txttemplate->text());
    const QString chosen =
        QFileDialog::getOpenFileName(this, QStringLiteral("Find Template"), start, qtFilter(GetChartFileFilter()));
    // An empty name means the user cancelled; the box and the options are then left alone.
    if (chosen.isEmpty()) return;
    // This gets the options themselves at once, not through the form, so it does not wait for OK.
    FollowChosenFile(options_, ss(QFileInfo(chosen).absoluteFilePath()));
    txttemplate->setText(chosen);
}

void frmcust::chooseFolder() {
    auto* txtDefaultDir = control<QLineEdit>("txtDefaultDir");
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Default Directory for Varigram files"), txtDefaultDir->text());
    // Cancel gives an empty name, which must not wipe out the folder already entered.
    if (!chosen.isEmpty()) txtDefaultDir->setText(chosen);
}

// Binds the dialog's outside actions to the real desktop. The parent is captured as a bare
// pointer, so it must still exist whenever a notice is shown.
CustomiseServices DesktopCustomiseServices(QWidget* parent) {
    CustomiseServices services;
    services.isFileAssociationSet = [](const std::string& extension) { return IsFileAssociationSet(extension); };
    services.createFileAssociation = [](const std::string& extension) { CreateFileAssociation(extension); };
    services.showPlatformNotice = [parent](const std::string& text) {
        QMessageBox::information(parent, QStringLiteral("Varigram"), qs(text));
    };
    services.now = LocalNow();
    return services;
}

namespace {
// This set has no parent window, so its notices stand on their own.
const BuiltServices<CustomiseServices> desktopCustomiseServices([] { return DesktopCustomiseServices(nullptr); });
}  // namespace

// Tells whether the dialog's work calls for a new layout by the shared redraw flag: it is cleared,
// the dialog runs, and a flag raised by then means yes. The result of exec() is not needed for
// this.
void ShowCustomiseDialog(QWidget* parent, Integer page, const std::function<void()>& relayout) {
    MainWindowDialogScope opener;
    coreState().blnNeedsRedraw = kFalse;
    {
        // The inner block destroys the dialog before the flag is tested and the windows are laid
        // out, while opener lasts until the function returns.
        frmcust dialog(appState().options, chartFileSettings(), DesktopCustomiseServices(parent), parent);
        dialog.showPage(page);
        dialog.exec();
    }
    if (coreState().blnNeedsRedraw == kFalse) return;
    // Lowered again because the layout and Setup that follow answer the request.
    coreState().blnNeedsRedraw = kFalse;
    // The callback may be empty, and calling an empty std::function throws. It runs before Setup,
    // so the view is set up in the new layout; the argument true keeps the grid's position.
    if (relayout) relayout();
    windows().view.Setup(true);
}

}  // namespace vg
