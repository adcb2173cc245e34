// The four pages of the Customise dialog: their controls, named as in the form, and the rules by
// which the controls act on one another while the user works.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/pressbox/picture_toggles.h"
#include "shared/windows/escape_button.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

// The name is the key by which control() finds a widget again with findChild, so a name changed
// here must also change wherever it is looked up.
QLabel* label(const char* name, const char* text) { return named(new QLabel(QString::fromUtf8(text)), name); }
QCheckBox* check(const char* name, const char* text) { return named(new QCheckBox(QString::fromUtf8(text)), name); }
// A width of 0 leaves the box free to grow with its layout; a positive one only caps it, in
// pixels.
QLineEdit* box(const char* name, int width = 0) {
    auto* edit = named(new QLineEdit, name);
    if (width > 0) edit->setMaximumWidth(width);
    return edit;
}
QPushButton* button(const char* name, const char* text) {
    return named(new QPushButton(QString::fromUtf8(text)), name);
}
QFrame* line(const char* name) {
    auto* l = named(new QFrame, name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
// The stretch at the end takes the spare width, so the widgets stay packed at the left. The new
// layout has no parent yet: the caller must hand it to addLayout, which takes it over, and its
// widgets become children of the page that carries the layout.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    r->addStretch();
    return r;
}

}  // namespace

// The controls are created without a parent and become the page's children once their layout is
// installed on it. Each connection has the dialog as its context, so the lambdas, which hold plain
// pointers to the controls, are disconnected when the dialog goes.
QWidget* frmcust::buildGeneralPage() {
    auto* page = new QWidget;
    auto* txttemplate = box("txttemplate");
    auto* cmdFind = button("cmdFind", "F&ind");
    connect(cmdFind, &QPushButton::clicked, this, &frmcust::findTemplate);
    auto* chkAutoSave = check("chkAutoSave", "Autosave, every");
    auto* txtAutoSave = box("txtAutoSave", 50);
    // clicked comes from the user's click and not from setChecked, so filling the page or the
    // automatic tick below does not pull the focus into the minutes box.
    connect(chkAutoSave, &QCheckBox::clicked, this, [=](bool ticked) {
        if (ticked) txtAutoSave->setFocus();
    });
    // textChanged also fires when the program sets the text, so any minutes put into the box tick
    // Autosave. Emptying the box does not untick it. A form that has minutes but no tick must
    // therefore set the check box after the text; LoadCustomiseForm avoids the case by leaving the
    // text empty when autosave is off.
    connect(txtAutoSave, &QLineEdit::textChanged, this, [=](const QString& text) {
        if (!text.isEmpty()) chkAutoSave->setChecked(true);
    });
    auto* cmbExtension = named(new QComboBox, "cmbExtension");
    // The combo box has a line edit only once it is editable, so this must come before lineEdit()
    // is used below.
    cmbExtension->setEditable(true);
    PassEnterAndEscToTheDialog(cmbExtension);
    // textEdited reports only the user's typing, so the correction made here does not call the
    // handler again. Typing ".Spc" leaves "Spc", and a fifth character is dropped.
    connect(cmbExtension->lineEdit(), &QLineEdit::textEdited, this, [=](const QString& text) {
        const QString corrected = qs(CorrectExtensionText(ss(text)));
        // Setting the text moves the cursor to the end, so it is done only when something was
        // corrected; otherwise typing in the middle of the extension would jump.
        if (corrected != text) cmbExtension->setEditText(corrected);
    });
    auto* txtDefaultDir = box("txtDefaultDir");
    // One folder chooser in place of a drive list and a folder list: there are no drives here.
    auto* dirVGC = button("dirVGC", "&Browse ...");
    connect(dirVGC, &QPushButton::clicked, this, &frmcust::chooseFolder);

    auto* grid = new QGridLayout;
    grid->addWidget(label("Label4", "Template:"), 0, 0);
    grid->addWidget(txttemplate, 0, 1);
    grid->addWidget(cmdFind, 0, 2);
    grid->addWidget(label("lbltemplate", "(Blank for none)"), 1, 1);
    grid->addLayout(row({chkAutoSave, txtAutoSave, label("lblautosave", "minutes.")}), 2, 0, 1, 3);
    grid->addWidget(label("Label5", "Default Filename Extension:"), 3, 0);
    grid->addLayout(row({cmbExtension}), 3, 1);
    grid->addWidget(label("Label6", "Default Directory for Varigram files:"), 4, 0, 1, 3);
    grid->addWidget(txtDefaultDir, 5, 0, 1, 2);
    grid->addWidget(dirVGC, 5, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(line("Line4"));
    layout->addWidget(check("chkMultiInstance",
                            "Allow &Multiple instances of Varigram to run, rather than all charts opening in one "
                            "instance"));
    layout->addWidget(check("chkResetDSA", "Reset All 'Dont Show Again' settings to allow them to be seen again"));
    layout->addWidget(check("chkSkin", "Hide 'S&kined Appearance', reverting to previous Windows appearance"));
    layout->addStretch();
    return page;
}

QWidget* frmcust::buildViewPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({label("lblrows", "Grid Rows for Subgroup chart:"), box("txtrows", 50)}));
    layout->addLayout(row({check("chktoolbar", "View Toolbar"), check("chktabs", "View Chart Tabs")}));
    // The two radio buttons exclude each other only because they share the page as their parent;
    // there is no button group. A further radio button placed directly on this page would join
    // them. The form keeps just optChOO, and false there means sorting by name.
    auto* optChName = named(new QRadioButton(QStringLiteral("Name")), "optChName");
    auto* optChOO = named(new QRadioButton(QStringLiteral("Open order")), "optChOO");
    layout->addLayout(row({label("Label3", "Charts sorted by:"), optChName, optChOO}));
    layout->addWidget(check("chkSubGpSymbols", "Advanced Subgroup symbols"));
    layout->addLayout(row({check("chkAddUserName", "Add Username to Comments"), box("txtUserName", 180)}));
    layout->addWidget(
        check("chkUseSubGroupOnlyIfAllOk", "Treat a whole subgroup as '?' if some data in it is missing or '?'"));
    // The second box is spelt with a capital L in "LcL", unlike its neighbours. findChild compares
    // names exactly, case included, so the odd spelling must be kept wherever the control is
    // looked up.
    layout->addLayout(row({label("Label12", "Draw Ucl, Mean, Lcl:"), check("chkUclLclDashed", "Normal Style &Dashed"),
                           check("chkUclLcLThin", "&Thin on Screen")}));
    layout->addWidget(check("chkUclLclDotForExtraV", "D&otted for Extra Values (Fixed Limits)"));
    layout->addWidget(check("chkDataLineDotForExtraV", "Draw data line dotted for Extra Values also"));
    layout->addWidget(line("Line3"));
    auto* Label13 = label(
        "Label13", "When a chart is closed a separate program can be called, with the filename being sent to it.");
    // Without wrapping, the sentence would stay on one line and its length would set the least
    // width of the page.
    Label13->setWordWrap(true);
    layout->addWidget(Label13);
    // Built by hand rather than with row(), because the program's box has a stretch factor of 1
    // and so takes the spare width, which a long path needs.
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(label("Label14", "Program:"));
    closeRow->addWidget(box("txtCloseEvent"), 1);
    closeRow->addWidget(label("Label15", "(blank for none)"));
    layout->addLayout(closeRow);
    layout->addLayout(row({check("chkIgnoreCloseEvent", "Ignore Close Event"),
                           check("chkCallCloseEventOnlyIfChanged", "Call Close Event Only If Data Changed")}));
    layout->addStretch();
    return page;
}

QWidget* frmcust::buildPrintPage() {
    auto* page = new QWidget;
    auto* cmbmeas = named(new QComboBox, "cmbmeas");
    // The position in this list is the value the form keeps in cmbmeas and the index into
    // kTwipsPerUnit when OK converts the margins, so the order of the names is part of the
    // meaning: 0 cm, 1 inches, 2 points.
    for (const char* unit : kMeasurementNames) cmbmeas->addItem(QString::fromLatin1(unit));
    // A new unit shows the stored margins in it; what was typed is not converted.
    connect(cmbmeas, &QComboBox::activated, this, [this](int index) {
        // activated fires only when the user picks an item, even the one already shown, so picking
        // the same unit again brings the stored margins back over anything typed. The whole form
        // is read, but only its unit and margin texts are used.
        CustomiseForm shown = readForm();
        // The index that came with the signal decides the unit in which ShowMargins writes the
        // texts.
        shown.cmbmeas = static_cast<Integer>(index);
        ShowMargins(shown, options_);
        // Only the four margin boxes are written back, so what was typed elsewhere in the dialog
        // is left alone. The temporary string behind c_str() lives until the end of the statement,
        // long enough for the lookup.
        for (int i = 0; i < 4; ++i)
            control<QLineEdit>(ss(arrayName("txtmarg", i)).c_str())->setText(qs(shown.txtmarg[i]));
    });
    auto* margins = new QGridLayout;
    const char* captions[] = {"Top Margin:", "Right Margin:", "Bottom Margin:", "Left Margin:"};
    // Two caption and box pairs to a row: i / 2 is the row and (i % 2) * 2 the caption's column,
    // with the box to its right. For i = 3, Left Margin, that is row 1, caption in column 2, box
    // in column 3. The captions must keep the order of txtmarg in the form.
    for (int i = 0; i < 4; ++i) {
        margins->addWidget(named(new QLabel(QString::fromLatin1(captions[i])), "lblmarg", i), i / 2, (i % 2) * 2);
        auto* margin = named(new QLineEdit, "txtmarg", i);
        margin->setMaximumWidth(60);
        margins->addWidget(margin, i / 2, (i % 2) * 2 + 1);
    }
    auto* cmbVertical = named(new QComboBox, "cmbVertical");
    // As with the units, the position in the list is the stored value: OK copies the form's index
    // straight into VerticalPrintingOption.
    for (const char* choice : kVerticalPrintingChoices) cmbVertical->addItem(QString::fromLatin1(choice));
    // The orientation control: portrait or landscape.
    auto* DisplayOrientation1 = named(new pressbox::DisplayOrientation, "DisplayOrientation1");

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({label("lblmeas", "Measurements:"), cmbmeas}));
    layout->addLayout(margins);
    layout->addWidget(line("Line1"));
    layout->addLayout(row({check("chkbold", "Print Bold"), label("Label1", "Bold Line Width:"), box("txtlinewidth", 40),
                           label("Label2", "(Multiples of normal width.)")}));
    layout->addLayout(row({check("chksize", "Print Sized"), check("chkbw", "Black && White"),
                           check("chkprintdetails", "Print File Details")}));
    layout->addLayout(row({check("chkComments", "Print Comments"), check("chkCollate", "Collate")}));
    layout->addWidget(line("Line2"));
    layout->addLayout(row({label("Label7", "For problems with vertical printing:"), cmbVertical}));
    layout->addLayout(row({DisplayOrientation1}));
    layout->addStretch();
    return page;
}

QWidget* frmcust::buildDataPage() {
    auto* page = new QWidget;
    const CustomiseDialogHooks& hooks = customiseDialogHooks();
    // Ties a button to one of the hooks. The function is copied into the connection and the
    // enabled state is set once, so a hook must be installed before this page is built; one
    // changed later has no effect on a dialog that already exists.
    const auto hooked = [this](QPushButton* b, const std::function<void(QWidget*)>& open) {
        b->setEnabled(static_cast<bool>(open));
        connect(b, &QPushButton::clicked, this, [this, open] {
            // Calling an empty std::function throws, so the test stays beside the disabled state
            // of the button.
            if (open) open(this);
        });
        return b;
    };
    auto* Label10 = label("Label10",
                          "The options here only apply to charts which have been attached to an external data source "
                          "(from the main screen, see the File menu, Attach External Data).");
    Label10->setWordWrap(true);
    auto* chkUpdateDelay = check("chkUpdateDelay", "Use Update Delay:");
    auto* txtUpdateDelay = box("txtUpdateDelay", 50);
    // The focus moves only when there is no delay yet; a number already in the box is taken as the
    // wanted one.
    connect(chkUpdateDelay, &QCheckBox::clicked, this, [=](bool ticked) {
        if (ticked && txtUpdateDelay->text().isEmpty()) txtUpdateDelay->setFocus();
    });
    // Works as for autosave: text in the box ticks the option, also when the program sets it, but
    // clearing the text does not untick it. Loading leaves this box empty when no delay is in
    // force, so the tick stays off.
    connect(txtUpdateDelay, &QLineEdit::textChanged, this, [=](const QString& text) {
        if (!text.isEmpty()) chkUpdateDelay->setChecked(true);
    });
    // Timed updating: ticked, the minutes come next.
    auto* chkUpdateOften = check("chkUpdateOften", "Update &Often:");
    auto* txtUpdateMinutes = box("txtUpdateMinutes", 50);
    // There is deliberately no link back from the minutes to this tick: loading puts the stored
    // minutes into the box even when timed updating is off, and such a link would then tick it.
    connect(chkUpdateOften, &QCheckBox::clicked, this, [=](bool ticked) {
        if (!ticked) return;
        txtUpdateMinutes->setFocus();
        // With the old number selected, the first key typed replaces it.
        txtUpdateMinutes->selectAll();
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label10);
    layout->addWidget(line("Line5"));
    layout->addWidget(check("chkUpdateAll", "Update &All Charts on Open"));
    layout->addLayout(row({chkUpdateDelay, txtUpdateDelay, label("Label8", "Minutes Delay"),
                           hooked(button("cmdUpdateDelayInfo", "Information ..."), hooks.showUpdateDelayInfo)}));
    layout->addLayout(row({chkUpdateOften, txtUpdateMinutes, label("lblUpdateMinutes", "Minutes between Updates")}));
    // No items are added here: they depend on the links stored on the machine, which
    // BuildAutoLinkList collects into the form.
    layout->addLayout(row({label("Label11", "AutoLink to:"), named(new QComboBox, "cmbAutoLink")}));
    layout->addWidget(check("chkIgnoreBlanksAtEnd", "&Ignore blanks (even if with labels) at end of data"));
    layout->addWidget(line("Line6"));
    layout->addLayout(row({hooked(button("Command1", "File &Not Found Options ..."), hooks.showFileNotFoundOptions)}));
    layout->addWidget(check("chkCheckFileDateOnOpen", "Check External Data File &Date Before Opening"));
    layout->addWidget(check("chkLookInOpenExcelForWorkbook", "&Look in Open Excel for Workbook"));
    layout->addLayout(
        row({check("chkUseLastKnownAbsolutePathforExData", "Use Last &Known Absolute Path for Not Found files"),
             hooked(button("cmdLastKnownInfo", "In&formation ..."), hooks.showExternalDataPathHelp)}));
    layout->addWidget(check("chkReduceSizeForExData", "&Reduce the chart size to fit to a reduced data set"));
    layout->addStretch();
    return page;
}

}  // namespace vg
