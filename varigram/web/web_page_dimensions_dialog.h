// The web page dimensions dialog: how large the JPEG images of the web pages are, from the
// current screen or from a table of screen sizes, and the options of the pages.
#pragma once

#include <QDialog>
#include <array>

#include "varigram/web/logic/web_dimensions_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QGroupBox;

namespace vg {

class frmWebPageDimensions : public QDialog {
    Q_OBJECT
public:
    // screen: the screen the pages are made on (in tests, any size).
    explicit frmWebPageDimensions(QWidget* parent = nullptr, ScreenPixels screen = CurrentScreen());

    static ScreenPixels CurrentScreen();

    // The form as the controls hold it.
    WebDimensionsForm form() const;

    // The grid's edit box: opens on a cell that may be typed in, and Enter, the arrow keys and
    // Escape move on from it as a spreadsheet's cell does.
    void editCell(int gridRow, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showForm(const WebDimensionsForm& f);
    void refresh();  // works the image sizes out again and lays the frame out for the mode
    void modeClicked();
    void ok();
    void showMarkOfTheWebInformation();
    bool editorKey(QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers);
    void closeEditor(bool keep);

    ScreenPixels screen_;
    bool setting_ = false;
    int editRow_ = 0, editColumn_ = 0;
    QRadioButton* optCurrentScreenSize_ = nullptr;
    QRadioButton* optSetDimensionsForScreens_ = nullptr;
    QGroupBox* fraAutoCalc_ = nullptr;
    QCheckBox* chkAutoCalcPicDimns_ = nullptr;
    QLabel* lblAutoCalcPicDimns_ = nullptr;
    QLineEdit* txtHorizReduction_ = nullptr;
    QLineEdit* txtVertReduction_ = nullptr;
    QLabel* lblCurrentDimensions_ = nullptr;
    QLabel* lblCurrentJpegDimensions_ = nullptr;
    QTableWidget* fgDimensions_ = nullptr;
    QLineEdit* txtInput_ = nullptr;
    std::array<QCheckBox*, kDimensionRows + 1> chkInUse_{};  // 1 to 10; 0 the hidden template
    QComboBox* cmbDefault_ = nullptr;
    QCheckBox* chkAutoDetectScreenDimension_ = nullptr;
    QCheckBox* chkMOTW_ = nullptr;
    QCheckBox* chkHideResizingButtons_ = nullptr;
    QCheckBox* chkReduceFont_ = nullptr;
    QCheckBox* chkEnlargeFont_ = nullptr;
    std::array<QFrame*, 3> linSepCurrent_{};
    QFrame* linSepDimensions_ = nullptr;
};

// Web Builder > Size of Web Page(s) ...: the dialog, modal over the parent, with the program busy
// while it is open.
void OpenWebPageDimensionsDialog(QWidget* parent);

}  // namespace vg
