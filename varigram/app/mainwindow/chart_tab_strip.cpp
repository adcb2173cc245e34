/*
 * Shows the charts as tabs on a QTabBar, with a label for the trimmed text parts under it. Callers
 * count positions from 1 while the bar counts from 0, so the conversion is made here. Setting a
 * trim text or switching the label goes through updateTabs, which also places both children by
 * hand, as there is no layout. Mouse presses on the bar and on the bare strip end in the same
 * signals.
 */
#include "varigram/app/mainwindow/chart_tab_strip.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>

#include "varigram/app/mainwindow/logic/window_layout.h"

namespace vg {

ChartTabStrip::ChartTabStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabStripRenameOpt1"));
    tabBar_ = new QTabBar(this);
    tabBar_->setObjectName(QStringLiteral("tabStrip"));
    tabBar_->setShape(QTabBar::RoundedSouth);
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setDrawBase(false);
    // The bar covers much of the strip and receives its own mouse events, so mousePressEvent here
    // would not see them.
    tabBar_->installEventFilter(this);
    trimInformation_ = new QLabel(this);
    trimInformation_->setObjectName(QStringLiteral("lblTabsTrim"));
    trimInformation_->hide();
    // Only a user's click gets here; selectPosition raises no Click. The index is -1 for a click
    // beside the tabs. The tab is made current first, so that a receiver of Click reads the new
    // selectedPosition().
    connect(tabBar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && tag.compare(QLatin1String("setting"), Qt::CaseInsensitive) != 0) {
            tabBar_->setCurrentIndex(index);
            Q_EMIT Click();
        }
    });
}

int ChartTabStrip::count() const { return tabBar_->count(); }

void ChartTabStrip::clearTabs() {
    while (tabBar_->count() > 0) tabBar_->removeTab(tabBar_->count() - 1);
}

void ChartTabStrip::addTabs(int n) {
    for (int i = 0; i < n; ++i) tabBar_->addTab(QString());
}

void ChartTabStrip::setTab(int position, const QString& caption, const QString& toolTip, const QString& tabTag) {
    const int i = position - 1;
    if (tabBar_->tabText(i) != caption) tabBar_->setTabText(i, caption);
    tabBar_->setTabToolTip(i, toolTip);
    tabBar_->setTabData(i, tabTag);
}

QString ChartTabStrip::caption(int position) const { return tabBar_->tabText(position - 1); }
QString ChartTabStrip::toolTip(int position) const { return tabBar_->tabToolTip(position - 1); }
QString ChartTabStrip::tabTag(int position) const { return tabBar_->tabData(position - 1).toString(); }
// The bar gives -1 when it has no current tab, which becomes 0.
int ChartTabStrip::selectedPosition() const { return tabBar_->currentIndex() + 1; }
void ChartTabStrip::selectPosition(int position) { tabBar_->setCurrentIndex(position - 1); }

void ChartTabStrip::setLeftText(const QString& text) {
    leftText_ = text;
    updateTabs();
}

void ChartTabStrip::setRightText(const QString& text) {
    rightText_ = text;
    updateTabs();
}

void ChartTabStrip::setShowTrimInformationAtBottom(bool show) {
    // Without a real change NewHeight stays silent, so repeated calls cause no new layout of the
    // window.
    if (show == showTrim_) return;
    showTrim_ = show;
    updateTabs();
    Q_EMIT NewHeight();
}

Single ChartTabStrip::suggestedHeight() const {
    int pixels = tabBar_->sizeHint().height();
    if (showTrim_) pixels += trimInformation_->sizeHint().height();
    return Single(pixels) * kTwipsPerPixel;
}

void ChartTabStrip::updateTabs() {
    trimInformation_->setText(leftText_ + QStringLiteral("  +          +  ") + rightText_);
    trimInformation_->setVisible(showTrim_);
    placeChildren();
}

void ChartTabStrip::placeChildren() {
    const int barHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(0, 0, width(), barHeight);
    trimInformation_->setGeometry(4, barHeight, width() - 8, trimInformation_->sizeHint().height());
}

void ChartTabStrip::resizeEvent(QResizeEvent*) { placeChildren(); }

void ChartTabStrip::mousePressEvent(QMouseEvent*) { Q_EMIT MouseDown(); }
void ChartTabStrip::mouseReleaseEvent(QMouseEvent*) { Q_EMIT MouseUp(); }

bool ChartTabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar_) {
        if (event->type() == QEvent::MouseButtonPress) Q_EMIT MouseDown();
        if (event->type() == QEvent::MouseButtonRelease) Q_EMIT MouseUp();
    }
    // The event is not consumed: the bar still handles the press, after MouseDown has been sent.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vg
