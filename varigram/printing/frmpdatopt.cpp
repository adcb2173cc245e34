/*
 * Asks for the text size of a data table printout and starts the print job. The chosen size is an
 * index from 0 to 3 that ties together the captions, the sample sizes, the radio buttons and the
 * PrintDataSize option. OK passes the checked index to SetDataTablePrintFont, sets the job type
 * and runs the job in its own modal window before this one closes.
 */
#include "varigram/printing/frmpdatopt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/data_table_printing.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"

namespace vg {

namespace {

// The order matters: the position of a caption is the number stored as PrintDataSize, and the
// sample sizes below must keep the same order.
const char* const kSizeCaptions[] = {"&Tiny", "&Small", "&Regular", "&Large"};
// Each option's caption shows a sample of its size.
constexpr qreal kSampleSizes[] = {6.75, 8.25, 9.75, 12};

}  // namespace

FrmPDatOpt::FrmPDatOpt(PrinterDevice& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("frmPDatOpt"));
    setWindowTitle(QStringLiteral("Print Data"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(QStringLiteral("Please select the printing size:"), this), "Label1"));
    auto* sizes = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = named(new QRadioButton(QString::fromLatin1(kSizeCaptions[i]), this), "optSize", i);
        QFont sample(QStringLiteral("Arial"));
        sample.setPointSizeF(kSampleSizes[i]);
        option->setFont(sample);
        // The option is written at the click and not at OK, so it stays changed after Cancel. The
        // index is captured by value because the loop variable is gone when the click comes.
        connect(option, &QRadioButton::clicked, this, [i] { appState().options.PrintDataSize = Integer(i); });
        optSize_[std::size_t(i)] = option;
        sizes->addWidget(option);
    }
    layout->addLayout(sizes);
    lblprinter_ = named(new QLabel(this), "lblprinter");
    lblport_ = named(new QLabel(this), "lblport");
    lblPages_ = named(new QLabel(this), "lblPages");
    for (QLabel* label : {lblprinter_, lblport_, lblPages_}) layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    QPushButton* cmdsetup = named(new QPushButton(QStringLiteral("Print Set&up"), this), "cmdsetup");
    QPushButton* cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    QPushButton* cmdCan = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCan");
    buttons->addWidget(cmdsetup);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCan);
    layout->addLayout(buttons);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCan);
    connect(cmdsetup, &QPushButton::clicked, this, [this] { cmdsetupClick(); });

    // The load.
    TargetFont& font = dataTablePrintFont();
    // The font is shared beyond this window, so it is reset whole before the name and size are
    // set; nothing from an earlier use remains.
    font = TargetFont{};
    font.name = "arial";
    font.size = 8.25f;
    ShowPrinterAndSize();
    CentreOnScreen(this);
    SetFormIcon(this);
}

void FrmPDatOpt::ShowPrinterAndSize() {
    const Integer size = appState().options.PrintDataSize;
    // A stored size outside 0 to 3 checks no button, and SetFontOpt then falls back to 0.
    if (size >= 0 && size <= 3) optSize_[std::size_t(size)]->setChecked(true);
    lblprinter_->setText(qs("Printer is " + printer_.DeviceName()));
    ShowPrinterPort(*lblport_, printer_);
    lblPages_->hide();
    // The window fits the lines it shows.
    adjustSize();
}

void FrmPDatOpt::SetFontOpt() {
    Integer chosen = 0;
    for (std::size_t i = 0; i < optSize_.size(); ++i) {
        if (optSize_[i]->isChecked()) {
            chosen = Integer(i);
            break;
        }
    }
    SetDataTablePrintFont(chosen);
}

void FrmPDatOpt::cmdOKClick() {
    // The font and the job type must both be in place before the runner opens, since it reads the
    // job type as it is built and prints before it returns.
    SetFontOpt();
    printSettings().PrintJobType = kPrintJobDataTable;
    ShowPrintJobRunner(this);
    accept();
}

void FrmPDatOpt::cmdsetupClick() {
    // When the setup gives back false, the lines shown are left as they were.
    if (!ShowPrinterSetup(this)) return;
    const Hourglass waiting;
    QApplication::processEvents();
    // The setup may have changed the printer, so its name and port are read again.
    ShowPrinterAndSize();
}

void ShowPrintDataOptions(QWidget* parent) {
    FrmPDatOpt dialog(printingPrinter(), parent);
    dialog.exec();
}

}  // namespace vg
