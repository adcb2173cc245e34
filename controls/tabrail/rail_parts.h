// The inner controls of the tab strip that Qt has no like of: a picture button with the three
// states of a check box, the line slider above the list, and the tab collection as the strip's
// owner sees it.
#pragma once

#include <QString>
#include <QToolButton>
#include <QWidget>

#include "runtime/basic_types.h"

class QTabBar;

namespace vg::tabrail {

// The back colour of a control as a colour value (system colours allowed), kept with it.
Long BackColourOf(const QWidget& control);
void SetBackColourOf(QWidget& control, Long colour);

// A picture button that keeps a check box's value: 0 off, 1 on, 2 greyed (shown pressed). Every
// change of the value, by a click or from code, runs Click; a click turns it on when off and off
// otherwise.
class GraphicalCheckBox : public QToolButton {
    Q_OBJECT
public:
    explicit GraphicalCheckBox(QWidget* parent = nullptr);
    Long value() const { return value_; }
    void setValue(Long value);
    // The guard of the control's own handling: it acts only while the tag is empty.
    QString tag;

Q_SIGNALS:
    void Click();

protected:
    void nextCheckState() override;

private:
    Long value_ = 0;
};

// The thin bar above the list: a raised edge of one light line and two dark ones on its back
// colour; the pointer over it is the up-and-down arrow.
class SliderBar : public QWidget {
    Q_OBJECT
public:
    explicit SliderBar(QWidget* parent = nullptr);

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint globalPosition);
    void moved(QPoint globalPosition);
    void released(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TabStripRenameOpt;

// One tab of the strip, by its index from 1.
class RailTab {
public:
    RailTab(TabStripRenameOpt& strip, Integer index) : strip_(&strip), index_(index) {}
    Integer Index() const { return index_; }
    QString Caption() const;
    void setCaption(const QString& caption);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    QString Tag() const;
    void setTag(const QString& tag);
    bool Selected() const;
    // Selecting a tab is a click on it: the strip raises Click unless its owner guards.
    void setSelected(bool selected);

private:
    TabStripRenameOpt* strip_;
    Integer index_;
};

// The strip's tabs, indexes from 1.
class RailTabs {
public:
    explicit RailTabs(TabStripRenameOpt& strip) : strip_(strip) {}
    Integer Count() const;
    void Clear();
    RailTab Add();
    RailTab Item(Integer index) const;

private:
    QTabBar& bar() const;
    TabStripRenameOpt& strip_;
};

}  // namespace vg::tabrail
