// The micro chart options: the size of the images in centimetres, inches or pixels, the extra
// single-sized and black-and-white images, and the labels and look of micro charts.
#pragma once

#include <QDialog>
#include <array>

#include "varigram/web/logic/micro_chart_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vg {

class frmMicroCharts : public QDialog {
    Q_OBJECT
public:
    // twips: the screen's twips per pixel, by which pixels convert to and from lengths.
    explicit frmMicroCharts(QWidget* parent = nullptr, ScreenTwips twips = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MicroChartsForm form() const;
    void unitClicked(int unit);
    void ok();

    ScreenTwips twips_;
    bool loading_ = false;
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    std::array<QRadioButton*, 3> optSize_{};
    std::array<QRadioButton*, 3> optLabels_{};
    std::array<QLabel*, 3> imgLabels_{};
    QCheckBox* chkSingleSizeAlso_ = nullptr;
    QCheckBox* chkBlackAndWhite_ = nullptr;
    QCheckBox* chkHideMeanIfRefLinesBW_ = nullptr;
    QCheckBox* chkShowFullTitle_ = nullptr;
    QCheckBox* chkShowPointColours_ = nullptr;
};

// MicroCharts > Options ...: the dialog, modal over the parent, with the program busy while it
// is open.
void OpenMicroChartsDialog(QWidget* parent);

}  // namespace vg
