// The titles dialog: the titles and vertical-axis names of the chart parts and the horizontal axis.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vg {

class frmtitles : public QDialog {
    Q_OBJECT
public:
    explicit frmtitles(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();
    void cancel();

    bool loading_ = false;
    bool changedAtOpen_ = false;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> texts_{};
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace vg
