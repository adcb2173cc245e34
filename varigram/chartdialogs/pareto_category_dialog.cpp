/*
 * Offers the chart's Pareto categories in a list and passes the picked one to
 * ChooseParetoCategory. The constructor calls BeginParetoCategoryChoice before it fills the list,
 * and ok reports the choice before it closes the dialog. Cancel reports nothing.
 */
#include "varigram/chartdialogs/pareto_category_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/logic/titles_and_pareto_forms.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/working_chart.h"

namespace vg {

frmParetoCategory::frmParetoCategory(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmParetoCategory"));
    setWindowTitle(QStringLiteral("Pateto Category to Chart"));
    auto* top = new QVBoxLayout(this);
    auto* label = named(new QLabel(QStringLiteral("Please select the Parteo error category you wish to be made into "
                                                  "a separate control chart.")),
                        "Label1");
    label->setWordWrap(true);
    top->addWidget(label);
    lstCategories_ = named(new QListWidget, "lstCategories");
    top->addWidget(lstCategories_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmParetoCategory::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCancel);
    // A double-click selects the row first, so ok finds it as if OK had been pressed.
    connect(lstCategories_, &QListWidget::itemDoubleClicked, this, &frmParetoCategory::ok);

    CentreOnScreen(this);
    BeginParetoCategoryChoice();
    for (const ParetoCategoryEntry& entry : ParetoCategoryEntries(workingChart())) {
        auto* item = new QListWidgetItem(qs(entry.name), lstCategories_);
        // The category number is kept with the item, because ok needs it and the row number need
        // not be the same.
        item->setData(Qt::UserRole, entry.category);
    }
    lstCategories_->setCurrentRow(-1);
    SetFormIcon(this);
}

void frmParetoCategory::ok() {
    const QList<QListWidgetItem*> chosen = lstCategories_->selectedItems();
    // OK with nothing selected closes the dialog too, but without a call of ChooseParetoCategory.
    // The list allows one selected row at a time, so the first item is the whole choice.
    if (!chosen.isEmpty()) ChooseParetoCategory(static_cast<Integer>(chosen.first()->data(Qt::UserRole).toInt()));
    accept();
}

}  // namespace vg
