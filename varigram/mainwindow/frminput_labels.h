// The label editor on the window: the text box txtLabel over a user label of the data-entry grid,
// opened by a click on the label or an arrow key, and the "Modify User Labels" box that switches
// it on.
#pragma once

#include <QObject>

#include "runtime/basic_types.h"

class QLineEdit;

namespace vg {

class FrmInput;

class FrmInputLabels : public QObject {
    Q_OBJECT
public:
    explicit FrmInputLabels(FrmInput& window);
    void build();

    // Opens the editor over the label of the index, or hides it when that label cannot be edited.
    void PositionLabelEditor(Long index);
    // The chart was set up: the editor is closed.
    void chartSetUp();

    QLineEdit* editor() const { return txtLabel_; }
    Long editedIndex() const { return editedIndex_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storeEdit();
    void close();
    bool keyPressed(int key);
    void lostFocus();
    void markCurrentCell(bool marked);

    FrmInput& w_;
    QLineEdit* txtLabel_ = nullptr;
    QString tag_;  // "esc" after Escape
    Long editedIndex_ = -1;
};

}  // namespace vg
