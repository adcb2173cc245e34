// The options panel at the strip's right end: its toggle button, the display styles, the names'
// sources, abbreviation with its letters box, and trimming.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "runtime/errors.h"
#include "runtime/twips.h"

namespace vg::tabrail {

namespace {
bool isPanelSetting(const QString& tag) { return tag == QLatin1String("setting"); }
}  // namespace

void TabStripRenameOpt::connectPanel() {
    connect(chkTabsLineSlider_, &GraphicalCheckBox::Click, this, [this] { chkTabsLineSliderClick(); });
    // The option buttons are set from code under their group's guard, so only clicks reach here.
    for (int i = 0; i < 3; ++i)
        connect(optTabsListCombo_[i], &QToolButton::clicked, this, [this, i] { optTabsListComboClick(i); });
    for (int i = 0; i < 2; ++i)
        connect(optChartNames_[i], &QToolButton::clicked, this, [this, i] { optChartNamesClick(i); });
    connect(chkTabsAbbreviate_, &QToolButton::pressed, this, [this] { placeLettersBox(true); });
    connect(chkTabsAbbreviate_, &GraphicalCheckBox::Click, this, [this] { chkTabsAbbreviateClick(); });
    connect(chkTabsTrim_, &GraphicalCheckBox::Click, this, [this] { chkTabsTrimClick(); });
    connect(cmbTabsAbbrNumber_, &QComboBox::activated, this, [this] { cmbTabsAbbrNumberClick(); });
    connect(timGeneralInfo_, &QTimer::timeout, this, [this] { timGeneralInfoTimer(); });
}

void TabStripRenameOpt::chkTabsLineSliderClick() {
    tabStrip_->setFocus();
    arrange();
    update();
    Q_EMIT NewHeight();
}

void TabStripRenameOpt::optTabsListComboClick(int index) {
    if (isPanelSetting(optTabsListComboTag_) || !optTabsListCombo_[index]->isChecked()) return;
    setDisplayType(index);
    ShowChartNames(displayType_, false);
    Q_EMIT DisplayTypeChanges();
    if (index == dt_List) {
        QCoreApplication::processEvents();
        startFlash(picSlider_);
    }
    tabStrip_->setFocus();
}

void TabStripRenameOpt::optChartNamesClick(int index) {
    if (isPanelSetting(optChartNamesTag_) || !optChartNames_[index]->isChecked()) return;
    setChartNames(index);
    Q_EMIT ReNameTabs();
    tabStrip_->setFocus();
}

void TabStripRenameOpt::placeLettersBox(bool pressedLook) {
    PlaceLettersBox(places_, pressedLook, kScreenTwipsPerPixel, kScreenTwipsPerPixel);
    applyPlaces();
}

void TabStripRenameOpt::chkTabsAbbreviateClick() {
    placeLettersBox(chkTabsAbbreviate_->value() != 0);
    if (!chkTabsAbbreviate_->tag.isEmpty()) return;
    // Abbreviating and trimming exclude each other: a change of one switches the other off.
    chkTabsTrim_->tag = QStringLiteral("setting");
    chkTabsTrim_->setValue(0);
    chkTabsTrim_->tag.clear();
    tabStrip_->setFocus();
    Q_EMIT ReNameTabs();
}

void TabStripRenameOpt::chkTabsTrimClick() {
    if (!chkTabsTrim_->tag.isEmpty()) return;
    chkTabsAbbreviate_->tag = QStringLiteral("setting");
    chkTabsAbbreviate_->setValue(0);
    chkTabsAbbreviate_->tag.clear();
    tabStrip_->setFocus();
    Q_EMIT ReNameTabs();
}

void TabStripRenameOpt::cmbTabsAbbrNumberClick() {
    if (!cmbTabsAbbrNumberTag_.isEmpty()) return;
    // Choosing a number of letters switches abbreviation on (trimming stays as it is).
    if (chkTabsAbbreviate_->value() == 0) {
        const QString kept = chkTabsAbbreviate_->tag;
        chkTabsAbbreviate_->tag = QStringLiteral("setting");
        chkTabsAbbreviate_->setValue(1);
        chkTabsAbbreviate_->tag = kept;
    }
    Q_EMIT ReNameTabs();
}

void TabStripRenameOpt::setLettersBoxWidth(Single width) {
    if (places_.cmbTabsAbbrNumber.width == width) return;
    // The box keeps its left edge; the wide box shows the whole choice.
    places_.cmbTabsAbbrNumber.width = width;
    cmbTabsAbbrNumber_->resize(qRound(width / kScreenTwipsPerPixel), cmbTabsAbbrNumber_->height());
    cmbTabsAbbrNumber_->update();
}

void TabStripRenameOpt::lettersBoxFocus(bool in) {
    if (in) {
        timGeneralInfo_->stop();
        setLettersBoxWidth(kLettersBoxWideWidth);
        return;
    }
    // The box's own list keeps it wide while it is open.
    if (cmbTabsAbbrNumber_->view() != nullptr && cmbTabsAbbrNumber_->view()->isVisible()) return;
    setLettersBoxWidth(kLettersBoxIdleWidth);
    timGeneralInfo_->start();
}

void TabStripRenameOpt::timGeneralInfoTimer() {
    const QRect box(cmbTabsAbbrNumber_->mapToGlobal(QPoint(0, 0)), cmbTabsAbbrNumber_->size());
    const QPoint pointer = QCursor::pos();
    // Edges included on all four sides.
    const bool over = pointer.x() >= box.left() && pointer.x() <= box.left() + box.width() &&
                      pointer.y() >= box.top() && pointer.y() <= box.top() + box.height();
    setLettersBoxWidth(over ? kLettersBoxWideWidth : kLettersBoxIdleWidth);
}

}  // namespace vg::tabrail
