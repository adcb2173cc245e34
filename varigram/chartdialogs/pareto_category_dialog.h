// The Pareto category dialog: one of the chart's error categories, to become a chart of its own.
#pragma once

#include <QDialog>

class QListWidget;

namespace vg {

class frmParetoCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmParetoCategory(QWidget* parent = nullptr);

private:
    void ok();

    QListWidget* lstCategories_ = nullptr;
};

}  // namespace vg
