// The chart tab strip on a plain Qt tab bar: the members the main window uses of the tab strip
// control (its tabs with captions, tool tips and tags, the naming options, the suggested height,
// the trim information), with its events as signals. The options panel of the full control is
// not part of it: the naming options change only through the settings.
#pragma once

#include <QString>
#include <QWidget>

#include "runtime/basic_types.h"

class QLabel;
class QTabBar;

namespace vg {

class ChartTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit ChartTabStrip(QWidget* parent = nullptr);

    // ---- Tabs (positions from 1) ----
    int count() const;
    void clearTabs();
    void addTabs(int n);
    void setTab(int position, const QString& caption, const QString& toolTip, const QString& tag);
    QString caption(int position) const;
    QString toolTip(int position) const;
    QString tabTag(int position) const;
    int selectedPosition() const;  // 0 when none
    void selectPosition(int position);
    QTabBar* tabBar() const { return tabBar_; }

    // ---- Naming options and display ----
    bool ToTrim = false;
    bool Abbreviate = false;
    Integer AbbreviateNumber = 3;
    Integer ChartNames = 0;
    Integer NumberOfLinesForList = 5;
    Integer displayType() const { return displayType_; }
    // A drop-down is stored and shown as tabs.
    void setDisplayType(Integer type) { displayType_ = type == 2 ? Integer{0} : type; }
    void setLeftText(const QString& text);
    void setRightText(const QString& text);
    const QString& leftText() const { return leftText_; }
    const QString& rightText() const { return rightText_; }
    void setShowTrimInformationAtBottom(bool show);
    bool showTrimInformationAtBottom() const { return showTrim_; }

    // The height the strip wants, in twips.
    Single suggestedHeight() const;
    void updateTabs();

    // "setting" while the main window fills the strip: its events then do nothing.
    QString tag;

Q_SIGNALS:
    void Click();
    void ReNameTabs();
    void NewHeight();
    void MouseDown();
    void MouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeChildren();
    void resizeEvent(QResizeEvent* event) override;

    QTabBar* tabBar_ = nullptr;
    QLabel* trimInformation_ = nullptr;
    QString leftText_ = QStringLiteral("left trim");
    QString rightText_ = QStringLiteral("right trim");
    Integer displayType_ = 0;
    bool showTrim_ = false;
};

}  // namespace vg
