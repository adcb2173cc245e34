/*
 * Lets the user pick no format, a number format or a time format, and keeps the choice for the
 * opener to read. The constructor builds the tabs, connects the lists and only then calls load, so
 * the selections made there refresh the samples just as a user's would. The two decimals lists are
 * kept equal by decimalsChosen. At OK the visible tab's choice is copied into the result fields
 * and blnCancelled_ is cleared, from which runModal takes its answer. InstallNumberFormatDialog
 * registers a factory that wraps the window for the command.
 */
#include "varigram/chartdialogs/number_format_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/number_format_form.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/number_formats.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The widgets of one tab that the dialog works with later. The pointers do not own them; their Qt
// parents do.
struct FormatTab {
    QComboBox* types;
    QComboBox* decimals;
    QLabel* description;
    QLabel* sample;
};

// Serves both the number and the time tab. The names array gives, in order, the widget names of
// the type list, the description, the decimals list and the sample. The type list is left empty
// here, for load to fill.
FormatTab buildFormatTab(QWidget* page, const char* names[6], const char* typeLabel, const char* decimalsLabel,
                         const char* frame) {
    auto* grid = new QGridLayout(page);
    FormatTab tab{};
    auto* label = named(new QLabel(QStringLiteral("&Format type:")), typeLabel);
    tab.types = named(new QComboBox, names[0]);
    label->setBuddy(tab.types);
    grid->addWidget(label, 0, 0);
    grid->addWidget(tab.types, 0, 1);
    tab.description = named(new QLabel, names[1]);
    tab.description->setWordWrap(true);
    tab.description->setMinimumHeight(64);
    tab.description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(tab.description, 1, 0, 1, 2);
    auto* places = named(new QLabel(QStringLiteral("&Decimal places:")), decimalsLabel);
    tab.decimals = named(new QComboBox, names[2]);
    // Nothing is connected yet, so filling the list refreshes no sample. Qt selects the first
    // entry as it is added, so the list has a choice from the start.
    for (const std::string& entry : DecimalPlacesEntries()) tab.decimals->addItem(qs(entry));
    places->setBuddy(tab.decimals);
    grid->addWidget(places, 2, 0);
    grid->addWidget(tab.decimals, 2, 1);
    auto* box = named(new QGroupBox(QStringLiteral("Sample:")), frame);
    auto* boxLayout = new QVBoxLayout(box);
    tab.sample = named(new QLabel, names[3]);
    tab.sample->setWordWrap(true);
    boxLayout->addWidget(tab.sample);
    grid->addWidget(box, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return tab;
}

}  // namespace

frmFormattingDialog::frmFormattingDialog(const NumberFormatDialogSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup), lngFormatType_(setup.formatType), intDecimalPlaces_(setup.decimals) {
    setObjectName(QStringLiteral("frmFormattingDialog"));
    auto* top = new QVBoxLayout(this);
    tabFormattingType_ = named(new QTabWidget, "tabFormattingType");
    top->addWidget(tabFormattingType_);

    // The order of the addTab calls fixes the tab indexes, which must agree with the results of
    // NumberFormatTab and the kFormatTab constants compared with them.
    auto* none = new QWidget;
    auto* noneLayout = new QVBoxLayout(none);
    noneLayout->addWidget(named(new QLabel(QStringLiteral("No formatting will be applied")), "Label1"));
    noneLayout->addStretch();
    tabFormattingType_->addTab(none, QStringLiteral("Non&e"));

    auto* number = new QWidget;
    const char* numberNames[] = {"cmbNumberFormatType", "lblNumberFmtDesc", "cmbNumberFormatDecPlaces",
                                 "lblNumberFormatSample"};
    const FormatTab n = buildFormatTab(number, numberNames, "Label2", "Label3", "fraNumericSample");
    tabFormattingType_->addTab(number, QStringLiteral("&Number"));
    auto* time = new QWidget;
    const char* timeNames[] = {"cmbTimeFormatType", "lblTimeFmtDesc", "cmbTimeFormatDecPlaces", "lblTimeFormatSample"};
    const FormatTab t = buildFormatTab(time, timeNames, "Label5", "Label4", "Frame1");
    tabFormattingType_->addTab(time, QStringLiteral("&Time"));
    cmbNumberFormatType_ = n.types;
    cmbNumberFormatDecPlaces_ = n.decimals;
    lblNumberFmtDesc_ = n.description;
    lblNumberFormatSample_ = n.sample;
    cmbTimeFormatType_ = t.types;
    cmbTimeFormatDecPlaces_ = t.decimals;
    lblTimeFmtDesc_ = t.description;
    lblTimeFormatSample_ = t.sample;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okButton = named(new QPushButton(QStringLiteral("&OK")), "OKButton");
    auto* cancelButton = named(new QPushButton(QStringLiteral("&Cancel")), "CancelButton");
    okButton->setDefault(true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    top->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &frmFormattingDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cancelButton);

    // A selection, whether the user's or the loading's, refreshes its tab.
    const auto refreshNumber = [this] {
        updateSample(cmbNumberFormatType_, cmbNumberFormatDecPlaces_, lblNumberFmtDesc_, lblNumberFormatSample_);
    };
    const auto refreshTime = [this] {
        updateSample(cmbTimeFormatType_, cmbTimeFormatDecPlaces_, lblTimeFmtDesc_, lblTimeFormatSample_);
    };
    connect(cmbNumberFormatType_, &QComboBox::currentIndexChanged, this, refreshNumber);
    connect(cmbTimeFormatType_, &QComboBox::currentIndexChanged, this, refreshTime);
    connect(cmbNumberFormatDecPlaces_, &QComboBox::currentIndexChanged, this,
            [this] { decimalsChosen(cmbNumberFormatDecPlaces_, cmbTimeFormatDecPlaces_); });
    connect(cmbTimeFormatDecPlaces_, &QComboBox::currentIndexChanged, this,
            [this] { decimalsChosen(cmbTimeFormatDecPlaces_, cmbNumberFormatDecPlaces_); });
    load();
}

void frmFormattingDialog::load() {
    setWindowTitle(qs(setup_.caption));
    blnCancelled_ = true;
    // The code is kept as an int in the item data, so that findData below can match it against an
    // int.
    for (const NumberFormatTypeEntry& e : NumberFormatNumberTypes())
        cmbNumberFormatType_->addItem(qs(e.text), QVariant::fromValue(static_cast<int>(e.code)));
    for (const NumberFormatTypeEntry& e : NumberFormatTimeTypes())
        cmbTimeFormatType_->addItem(qs(e.text), QVariant::fromValue(static_cast<int>(e.code)));
    // Qt selects the first item added to an empty combo box. Set back to -1, a list counts as
    // having no type until one is picked, which is what ok tests.
    cmbNumberFormatType_->setCurrentIndex(-1);
    cmbTimeFormatType_->setCurrentIndex(-1);
    // The message appears while the window is still being constructed, and refused_ then makes
    // runModal return false without showing it.
    if (lngFormatType_ == kFormatDefault) {
        ShowMessageBox(kFormatTypeOneRefused, kBoxOk);
        refused_ = true;
        return;
    }
    if (lngFormatType_ == kFormatPlain) lngFormatType_ = kFormatNone;
    // Setting the first list already moves the second through decimalsChosen; the second call then
    // finds it in place.
    const int places = DecimalPlacesIndex(intDecimalPlaces_);
    cmbNumberFormatDecPlaces_->setCurrentIndex(places);
    cmbTimeFormatDecPlaces_->setCurrentIndex(places);
    const int tab = NumberFormatTab(lngFormatType_);
    tabFormattingType_->setCurrentIndex(tab);
    QComboBox* list = tab == kFormatTabNumber ? cmbNumberFormatType_
                      : tab == kFormatTabTime ? cmbTimeFormatType_
                                              : nullptr;
    // Only the list on the chosen tab gets a selection. A code that findData does not find gives
    // -1, which leaves no type selected, so ok will ask for one.
    if (list) list->setCurrentIndex(list->findData(static_cast<int>(lngFormatType_)));
    SetFormIcon(this);
}

void frmFormattingDialog::updateSample(QComboBox* types, QComboBox* decimals, QLabel* description, QLabel* sample) {
    // A list without a selected type has no code to format with. This comes up when a change of
    // decimals refreshes both tabs and only one has a type.
    if (types->currentIndex() < 0) return;
    const Long code = types->currentData().toInt();
    const Integer places = DecimalPlacesOfIndex(decimals->currentIndex());
    const Single value = setup_.showSample ? setup_.sampleValue : NumberFormatBuiltInSample(code);
    description->setText(qs(NumberFormatDescriptionText(code)));
    sample->setText(qs(NumberFormatSampleLine(value, code, places)));
}

// The two decimal-places lists always show the same entry.
void frmFormattingDialog::decimalsChosen(QComboBox* from, QComboBox* to) {
    // The test ends the mutual calls. Going from entry 0 to 3 in the number list sets the time
    // list to 3; its signal calls back with the lists swapped, finds them equal and moves nothing
    // more.
    if (to->currentIndex() != from->currentIndex()) to->setCurrentIndex(from->currentIndex());
    updateSample(cmbNumberFormatType_, cmbNumberFormatDecPlaces_, lblNumberFmtDesc_, lblNumberFormatSample_);
    updateSample(cmbTimeFormatType_, cmbTimeFormatDecPlaces_, lblTimeFmtDesc_, lblTimeFormatSample_);
}

void frmFormattingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const int tab = tabFormattingType_->currentIndex();
    if (tab == kFormatTabNumber) cmbNumberFormatType_->setFocus();
    if (tab == kFormatTabTime) cmbTimeFormatType_->setFocus();
}

void frmFormattingDialog::ok() {
    const int tab = tabFormattingType_->currentIndex();
    if (tab == kFormatTabNone) {
        lngFormatType_ = kFormatNone;
    } else {
        QComboBox* list = tab == kFormatTabNumber ? cmbNumberFormatType_ : cmbTimeFormatType_;
        QComboBox* places = tab == kFormatTabNumber ? cmbNumberFormatDecPlaces_ : cmbTimeFormatDecPlaces_;
        // The return keeps the dialog open with the result fields untouched, so the user can pick
        // a type or cancel.
        if (list->currentIndex() < 0) {
            ShowMessageBox(kSelectFormatMessage, kBoxExclamation);
            list->setFocus();
            return;
        }
        lngFormatType_ = list->currentData().toInt();
        intDecimalPlaces_ = DecimalPlacesOfIndex(places->currentIndex());
    }
    // The one place that clears the flag: Cancel, Escape and closing the window leave it true.
    blnCancelled_ = false;
    accept();
}

bool frmFormattingDialog::runModal() {
    if (refused_) return false;
    exec();
    return !blnCancelled_;
}

namespace {

// The command's view of the window: shown once, then read back.
class QtNumberFormatDialog : public NumberFormatDialog {
public:
    QtNumberFormatDialog(const NumberFormatDialogSetup& setup, QWidget* parent) : window_(setup, parent) {}
    bool runModal() override { return window_.runModal(); }
    Long chosenFormatType() const override { return window_.formatType(); }
    Integer chosenDecimals() const override { return window_.decimalPlaces(); }

private:
    frmFormattingDialog window_;
};

}  // namespace

void InstallNumberFormatDialog(QWidget* parent) {
    // The factory may run long after this call. QPointer turns null if the parent has been
    // destroyed by then, and the dialog opens without a parent instead of using a dangling one.
    QPointer<QWidget> owner(parent);
    setNumberFormatDialogFactory([owner](const NumberFormatDialogSetup& setup) -> std::unique_ptr<NumberFormatDialog> {
        return std::make_unique<QtNumberFormatDialog>(setup, owner.data());
    });
}

}  // namespace vg
