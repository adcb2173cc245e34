// The manual limits dialog: upper limit, centre line and lower limit typed for the data chart
// and, for charts that have one, the range chart.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vg {

class frmmanual : public QDialog {
    Q_OBJECT
public:
    explicit frmmanual(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    bool rangePart_ = false;
    std::array<QLabel*, 2> lblTitle_{};
    std::array<QLabel*, 6> lbllabels_{};
    std::array<QLineEdit*, 6> txtinp_{};
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCan_ = nullptr;
};

}  // namespace vg
