// The dialog that shortens long labels (frmLabelsTooLong): one box under each character of an
// example label, ticked where the character stays; OK writes the pattern into the link.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vg::tapline {

class frmLabelsTooLong : public QDialog {
    Q_OBJECT
public:
    explicit frmLabelsTooLong(QWidget* parent = nullptr);

    // The link whose label pattern is edited (set before the dialog is shown); the example
    // label travels in the dialog's "tag" property.
    clsData* clsD = nullptr;

    void ShowLabelPreview();
    void optChars_Click(int index);
    void cmdOK_Click();
    void cmdDefault_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    QCheckBox* addCharacterBox(int index);
    void layOutForRow(int rightEdge);

    QString mstrLabel;
    int mintLastChar = -1;
    bool activated_ = false;
    QLabel* Label1_ = nullptr;
    QLabel* lblPreview_ = nullptr;
    QPushButton *cmdOK_ = nullptr, *cmdDefault_ = nullptr;
    QScrollArea* rowArea_ = nullptr;
    QWidget* charRow_ = nullptr;
    std::vector<QCheckBox*> optChars_;
    std::vector<QLabel*> lblChars_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
