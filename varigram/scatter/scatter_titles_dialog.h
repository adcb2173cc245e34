// The scatter plot's titles dialog "Graph Titles": the plot's title and the title and units of
// each axis, which last until an axis chart, an axis part or the lag changes.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace vg {

class frmsctitles : public QDialog {
    Q_OBJECT
public:
    explicit frmsctitles(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOKClick();

    std::array<QLineEdit*, 5> text_{};
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace vg
