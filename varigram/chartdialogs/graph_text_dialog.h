// The graph text dialog "Graph Text": up to 50 texts on the chart, each typed in place with its
// own font and an optional pointer to a point or to a chosen place, shown, selected and dragged
// on a preview of the chart part and partition shown.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/graph_text_form.h"
#include "varigram/drawing/chart_fonts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vg {

class GraphTextPicture;
struct DropPlacement;

// The font chooser of the font buttons: the font chosen within the sizes, nothing on cancel.
using GraphTextFontChooser =
    std::function<std::optional<ElementFont>(QWidget* parent, const ElementFont& start, int smallest, int largest)>;

class frmtext : public QDialog {
    Q_OBJECT
public:
    explicit frmtext(QWidget* parent = nullptr);

    GraphTextFontChooser fontChooser;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    // Building and loading.
    void buildControls();
    void layOutPartitionOptions(bool numberChanged, bool atLoad);
    void activate();

    // The list and the text.
    Integer partitionShown() const;
    Integer selectedText() const;
    // Takes the selected text out of the preview and lets pending events run; its number.
    Integer eraseSelectedText();
    void RefillGraphTextList();
    void selectEntry(int index);
    void cmbselectClick();
    void showTextInBox(Integer n);
    void txtInputChange();
    void showPointerChoice(Integer n);
    void markText(Integer n);

    // The buttons and choices.
    void cmdnewClick();
    void cmddelClick();
    void cmbLineClick(int index);
    void cmdFontIndividualClick();
    void cmdDefaultFontClick();
    void cmdchangechartClick();
    void cmdpartClick();
    void optpartClick(int index);
    void cmdOKClick();

    // The preview.
    void RepaintPreview();
    void previewPressed(double x, double y);
    void previewDropped(const DropPlacement& placement);
    std::vector<Integer> listedTexts() const;
    bool previewBusy() const;
    void scheduleRepaint();

    GraphTextSet saved_;
    bool blnFormActivated_ = false;
    bool activationQueued_ = false;
    bool committed_ = false;
    bool partitionsOpen_ = false;
    bool repaintScheduled_ = false;
    bool keyHeld_ = false;  // a key went down in the text box and is not released yet

    QGroupBox* frame_ = nullptr;
    GraphTextPicture* picGraph_ = nullptr;
    QComboBox* cmbselect_ = nullptr;
    QPlainTextEdit* txtInput_ = nullptr;
    QComboBox* cmbLine_ = nullptr;
    QLabel* lblLineTo_ = nullptr;
    QPushButton* cmdnew_ = nullptr;
    QPushButton* cmddel_ = nullptr;
    QPushButton* cmdFontIndividual_ = nullptr;
    QPushButton* cmdDefaultFont_ = nullptr;
    QPushButton* cmdchangechart_ = nullptr;
    QPushButton* cmdpart_ = nullptr;
    QPushButton* cmdCan_ = nullptr;
    QLabel* lblpartno_ = nullptr;
    std::array<QRadioButton*, 6> optpart_{};
    std::array<QLabel*, 6> lblpart_{};
    QLabel* lblwait_ = nullptr;
};

}  // namespace vg
