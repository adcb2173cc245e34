// The drill-down panel of the slicing dialog: a field, a comparison and its values, stored as one
// drill-down condition of the settings.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "promptkit/procs.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_layout.h"
#include "tapline/slicing_dialog/slicing_message.h"

namespace vg::tapline {

namespace {

// A bound that reads as a number is shown as its plain numeric value (007.50 as 7.5).
QString boundText(const std::string& bound) {
    bool number = false;
    const double value = QString::fromStdString(bound).trimmed().toDouble(&number);
    return number ? QString::number(value, 'g', 15) : QString::fromStdString(bound);
}

}  // namespace

void frmSlicing::buildDrillDown() {
    fraDrillDown_ = new QGroupBox(client_);
    fraDrillDown_->setObjectName(QStringLiteral("fraDrillDown"));
    fraDrillDown_->resize(TwipsRect(0, 0, 6975, 4095).size());
    fraDrillDown_->setProperty("designHeight", 4095);
    fraDrillDown_->setProperty("designWidth", 6975);
    QGroupBox* p = fraDrillDown_;
    lblDrillDownDescription_ = PlaceControl(new QLabel(QStringLiteral("Please select the field to drill down:")), p,
                                            "lblDrillDownDescription", 120, 240);
    lblDrillDownValueInfo_ = PlaceControl(new QLabel(QStringLiteral("Please tick the required items below, or ...")), p,
                                          "lblDrillDownValueInfo", 2880, 1800);
    lblDrillDownInfo2_ = PlaceControl(new QLabel(QStringLiteral("... enter a custom value and press 'Add to List'.")),
                                      p, "lblDrillDownInfo2", 2880, 2760);
    lblFromToAnd_ = PlaceControl(new QLabel(QStringLiteral("AND")), p, "lblFromToAnd", 4800, 1000);
    lblFreq_ = PlaceControl(new QLabel, p, "lblFreq", 0, 0);
    lblFreq_->hide();
    lstDrillDown_ = PlaceControl(new QListWidget, p, "lstDrillDown", 120, 480, 2535, 2985);
    cmbDrillDownComparison_ = PlaceControl(new QComboBox, p, "cmbDrillDownComparison", 2880, 480, 3975);
    cmbDrillDownComparison_->addItems(
        Texts({"is EQUAL to", "is NOT EQUAL to", "is BETWEEN", "is NOT BETWEEN", "is GREATER THAN",
               "is GREATER THAN or EQUAL to", "is LESS THAN", "is LESS THAN or EQUAL to", "CONTAINS text"}));
    cmbDrillDownComparison_->setCurrentIndex(-1);
    const char* boxNames[] = {"txtFromTo_0", "txtFromTo_1"};
    const char* frameNames[] = {"fraFromTo_0", "fraFromTo_1"};
    const char* optionNames[] = {"optFromToEquals_0", "optFromToEquals_1", "optFromToEquals_2", "optFromToEquals_3"};
    for (int b = 0; b < 2; ++b) {
        const int left = b == 0 ? 2880 : 5280;
        txtFromTo_[b] = PlaceControl(new QLineEdit, p, boxNames[b], left, 960, 1575, 285);
        fraFromTo_[b] = PlaceControl(new QWidget, p, frameNames[b], left, 1260, 1575, 285);
        optFromToEquals_[b * 2] =
            PlaceControl(new QRadioButton(QStringLiteral("=")), fraFromTo_[b], optionNames[b * 2], 0, 0);
        optFromToEquals_[b * 2 + 1] =
            PlaceControl(new QRadioButton(QString(QChar(0x2260))), fraFromTo_[b], optionNames[b * 2 + 1], 600, 0);
    }
    lstValues_ = PlaceControl(new QListWidget, p, "lstValues", 2880, 2040, 3975, 735);
    txtDrillDownCustom_ = PlaceControl(new QLineEdit, p, "txtDrillDownCustom", 2880, 3120, 2295, 285);
    cmdDrillDownAddToList_ = PlaceControl(new QPushButton(QStringLiteral("&Add to List")), p, "cmdDrillDownAddToList",
                                          5280, 3120, 1575, 285);
    cmdFillList_ =
        PlaceControl(new QPushButton(QStringLiteral("&Read Available Values")), p, "cmdFillList", 480, 3600, 2175, 375);
    cmdDrillDown_ = PlaceControl(new QPushButton(QStringLiteral("&Drill Down && Create New Chart")), p, "cmdDrillDown",
                                 4080, 3600, 2775, 375);
    connect(cmbDrillDownComparison_, &QComboBox::activated, this, [this](int) { PrepareDrillDownPanel(-1); });
    connect(cmdDrillDownAddToList_, &QPushButton::clicked, this, [this] {
        auto* item = new QListWidgetItem(txtDrillDownCustom_->text(), lstValues_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    });
    connect(cmdDrillDown_, &QPushButton::clicked, this, &frmSlicing::DrillDownClick);
    connect(cmdFillList_, &QPushButton::clicked, this, &frmSlicing::FillListClick);
    // A double-clicked field shows its values at once.
    connect(lstDrillDown_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (!item) return;
        lstDrillDown_->setCurrentItem(item);
        cmbDrillDownComparison_->setCurrentIndex(0);
        PrepareDrillDownPanel(-1);
        repaint();
        cmdFillList_->click();
    });
}

void frmSlicing::PrepareDrillDownPanel(Integer index) {
    if (index < 0 || index >= Integer(s_.vstrWhereClauses.size())) {
        optFromToEquals_[0]->setChecked(true);
        optFromToEquals_[2]->setChecked(true);
        return ShowComparisonControls(cmbDrillDownComparison_->currentIndex());
    }
    const DrillDownCondition& w = s_.vstrWhereClauses[index];
    for (int i = 0; i < lstDrillDown_->count(); ++i)
        if (lstDrillDown_->item(i)->text().compare(QString::fromStdString(w.field), Qt::CaseInsensitive) == 0) {
            lstDrillDown_->setCurrentRow(i);
            break;
        }
    int position = -1;
    const std::string& code = w.comparison;
    const size_t p = code.find("r*");
    if (code == "=" || code == "<>") {
        position = code == "=" ? 0 : 1;
        lstValues_->clear();
        lblFreq_->setText(QString::fromStdString(w.frequency));
        auto add = [this](const std::string& text) {
            auto* item = new QListWidgetItem(QString::fromStdString(text), lstValues_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        };
        if (!w.frequency.empty()) {
            add(FormatDateLabel(w.values, w.frequency, true));
        } else {
            Integer n = WhereClauseNumberOfValues(s_, index);
            EntryList entries;
            for (Integer k = 1; k <= n; ++k) entries.push_back(WhereClauseValue(s_, index, k));
            bool nullEntry = !entries.empty() && LCase(entries.back()) == "(null)";
            if (nullEntry) --n;
            if (const auto aliases = ReadAliasesForFieldEntries(s_, entries, w.field, false)) entries = *aliases;
            // A null among the values is listed once, after the others.
            for (Integer k = 0; k < n && k < Integer(entries.size()); ++k) {
                if (LCase(entries[size_t(k)]) == "(null)")
                    nullEntry = true;
                else
                    add(entries[size_t(k)]);
            }
            if (nullEntry) {
                const auto alias = ReadAliasesForFieldEntries(s_, {"(NULL)"}, w.field, false);
                add(alias && !alias->empty() ? alias->front() : "(NULL)");
            }
        }
    } else if (p != std::string::npos) {
        const bool lowerIn = code.substr(0, p).find('e') != std::string::npos;
        const bool upperIn = code.substr(p + 1).find('e') != std::string::npos;
        const QString lower = boundText(WhereClauseValue(s_, index, 1));
        const QString upper = boundText(WhereClauseValue(s_, index, 2));
        if (code[0] == 'n')
            position = 3;
        else if (!lower.isEmpty() && !upper.isEmpty())
            position = 2;
        else if (!lower.isEmpty())
            position = lowerIn ? 5 : 4;
        else
            position = upperIn ? 7 : 6;
        optFromToEquals_[lowerIn ? 0 : 1]->setChecked(true);
        optFromToEquals_[upperIn ? 2 : 3]->setChecked(true);
        txtFromTo_[0]->setText(lower);
        txtFromTo_[1]->setText(upper);
    } else if (code == "contains") {
        position = 8;
        txtDrillDownCustom_->setText(QString::fromStdString(WhereClauseValue(s_, index, 1)));
    }
    cmbDrillDownComparison_->setCurrentIndex(position);
    ShowComparisonControls(position);
}

void frmSlicing::ShowComparisonControls(int position) {
    for (QWidget* w :
         {static_cast<QWidget*>(txtFromTo_[0]), static_cast<QWidget*>(txtFromTo_[1]), fraFromTo_[0], fraFromTo_[1],
          static_cast<QWidget*>(lblFromToAnd_), static_cast<QWidget*>(lblDrillDownValueInfo_),
          static_cast<QWidget*>(lstValues_), static_cast<QWidget*>(lblDrillDownInfo2_),
          static_cast<QWidget*>(txtDrillDownCustom_), static_cast<QWidget*>(cmdDrillDownAddToList_)})
        w->hide();
    const QRect combo = cmbDrillDownComparison_->geometry();
    txtDrillDownCustom_->setGeometry(combo.left(), cmdDrillDownAddToList_->y(),
                                     combo.width() - cmdDrillDownAddToList_->width() - TwipsRect(0, 0, 60, 0).width(),
                                     cmdDrillDownAddToList_->height());
    if (position == 0 || position == 1) {
        for (QWidget* w : {static_cast<QWidget*>(lblDrillDownValueInfo_), static_cast<QWidget*>(lstValues_),
                           static_cast<QWidget*>(lblDrillDownInfo2_), static_cast<QWidget*>(txtDrillDownCustom_),
                           static_cast<QWidget*>(cmdDrillDownAddToList_)})
            w->show();
    } else if (position == 2 || position == 3) {
        for (QWidget* w : {static_cast<QWidget*>(txtFromTo_[0]), static_cast<QWidget*>(txtFromTo_[1]), fraFromTo_[0],
                           fraFromTo_[1], static_cast<QWidget*>(lblFromToAnd_)})
            w->show();
    } else if (position == 4 || position == 5) {
        txtFromTo_[0]->show();
    } else if (position == 6 || position == 7) {
        txtFromTo_[1]->show();
    } else if (position == 8) {
        txtDrillDownCustom_->setGeometry(combo.left(), txtFromTo_[0]->y(), combo.width(),
                                         cmdDrillDownAddToList_->height());
        txtDrillDownCustom_->show();
    }
}

bool frmSlicing::rangeConfirm(int position) {
    const bool both = position == 2 || position == 3;
    const bool needLower = both || position == 4 || position == 5;
    const bool needUpper = both || position == 6 || position == 7;
    const bool lowerIn = (both && optFromToEquals_[0]->isChecked()) || position == 5;
    const bool upperIn = (both && optFromToEquals_[2]->isChecked()) || position == 7;
    std::string lower, upper;
    if (needLower) {
        lower = txtFromTo_[0]->text().toStdString();
        if (lower.empty()) return ShowSlicingMessage("Please enter the lower range value."), false;
    }
    if (needUpper) {
        upper = txtFromTo_[1]->text().toStdString();
        if (upper.empty()) return ShowSlicingMessage("Please enter the upper range value."), false;
    }
    const std::string code = std::string(position == 3 ? "n" : "") + (lowerIn ? "e" : "") + "r*" + (upperIn ? "e" : "");
    return AddWhere(s_, lstDrillDown_->currentItem()->text().toStdString(), lower + kValueSeparator + upper, code, "",
                    s_.intWhereIndexToEdit);
}

void frmSlicing::DrillDownClick() {
    QListWidgetItem* field = lstDrillDown_->currentItem();
    std::vector<std::string> ticked;
    for (int i = 0; i < lstValues_->count(); ++i)
        if (lstValues_->item(i)->checkState() == Qt::Checked)
            ticked.push_back(lstValues_->item(i)->text().toStdString());
    if (s_.blnMultimake && s_.blnMultiMake_SelectingCategories) {
        if (!field) return void(ShowSlicingMessage("Please select a field for the chart categories."));
        s_.strMultiMakeField = field->text().toStdString() + "\t" + lblFreq_->text().toStdString();
        if (ticked.empty())
            return void(
                ShowSlicingMessage("There are no categories to make charts for. Please select another field, or "
                                   "click the 'Read Available Values' button."));
        s_.vstrMultiMakeEntries = ticked;
    } else {
        if (!field) return void(ShowSlicingMessage("Please select a field for the drill down."));
        const int position = cmbDrillDownComparison_->currentIndex();
        if (position < 0) return void(ShowSlicingMessage("Please select which type of comparison to use."));
        if (position <= 1) {
            if (ticked.empty()) return void(ShowSlicingMessage("Please select at least one item to compare with."));
            if (!lblFreq_->text().isEmpty() && ticked.size() > 1)
                return void(ShowSlicingMessage("For dates, only one date range can be selected."));
            std::string values;
            for (const std::string& t : ticked) values += ticked.size() > 1 ? t + kValueSeparator : t;
            if (!AddWhere(s_, field->text().toStdString(), values, position == 0 ? "=" : "<>",
                          lblFreq_->text().toStdString(), s_.intWhereIndexToEdit))
                return;
        } else if (position <= 7) {
            if (!rangeConfirm(position)) return;
        } else {
            const std::string text = txtDrillDownCustom_->text().toStdString();
            if (text.empty()) return void(ShowSlicingMessage("Please select some text to search for."));
            if (QString::fromStdString(text).trimmed().toStdString() != text &&
                promptkit::Procs().ShowMsgBox("The text entered contains some spaces at the start and/or "
                                              "end.\r\n\r\nDo you wish to use the text as it is?",
                                              36, "Spaces at ends") == 7)
                return;
            if (!AddWhere(s_, field->text().toStdString(), text, "contains", "", s_.intWhereIndexToEdit)) return;
        }
    }
    s_.Bug = 0;
    s_.blnOpenInNewChartTRUE_ExistingChartFALSE = true;
    closeByCode();
}

}  // namespace vg::tapline
