// The point labels dialog frmlabels: the label type with the frame of its definition, Apply and
// Clear, the vertical and data switches, and the label grid fgLabels (a view over the chart's
// labels) with its in-place editor txtInput, its Edit menu and its Omissions menu.
// labels_dialog.cpp holds the frames and the definition, labels_grid.cpp the grid and menus.
#pragma once

#include <QDialog>
#include <array>

#include "varigram/chartdialogs/logic/labels_form.h"
#include "varigram/chartdialogs/logic/point_rows.h"
#include "varigram/dataentry/clipboard_table.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vg {

class LabelGridModel;

class frmlabels : public QDialog {
    Q_OBJECT
public:
    // dataGrid: the selection of the main window's data grid, which the label grid takes.
    explicit frmlabels(const GridSelection& dataGrid = {}, QWidget* parent = nullptr);
    ~frmlabels() override;

    // The rows selected in the label grid, and the current one.
    PointRows selectedRows() const;
    Long currentRow() const;
    void selectRows(Long current, Long other);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // labels_dialog.cpp
    void build();
    void buildDateLists();
    QGroupBox* buildNumbersFrame();
    QGroupBox* buildDaysFrame();
    QGroupBox* buildWeeksFrame();
    QGroupBox* buildMonthsFrame();
    QGroupBox* buildUserFrame();
    void load(const GridSelection& dataGrid);
    void showEntries();
    void readEntries();
    void showTypeFrame(int item);
    void typePicked(int item);
    void checkStartDay(bool adjust);
    void showWeeksYearNote();
    void weekdayPicked();
    void definitionChanged();
    bool applyDefinition();
    void definitionApplied(const LabelApplyResult& result);
    void apply();
    void ok();
    void clearAll();
    void verticalClicked();
    void dataClicked();

    // labels_grid.cpp
    void buildGrid();
    void buildMenus();
    void fillLabelColumn();
    void fillPlaceColumn();
    void refreshOmissionNote();
    bool openEditor(const QString& typed, bool appendTyped);
    void storeEditorText();
    void moveEditor(Long row);
    // The rows selected without scrolling, and the row shown at the top of the grid.
    void markRows(Long current, Long other);
    Long topRow() const;
    void setTopRow(Long row);
    void closeEditor();
    bool editorKey(QEvent* event);
    bool gridKey(QEvent* event);
    void editMenuShown();
    void omissionsMenuShown();
    void copyLabels();
    void cutLabels();
    void pasteLabels();
    void deleteLabels();
    void selectAllLabels();
    void insertLabel();
    void removeLabel();
    void omitRange();
    void reinsertLabels();
    void reinsertAll();

    bool blnLoading_ = false;
    bool blnDefinitionChanged_ = false;
    SavedLabels saved_;
    LabelEntries entries_;

    QComboBox* cmbtype_ = nullptr;
    std::array<QGroupBox*, kLabelTypeItems> frames_{};
    QLineEdit* txtnosstart_ = nullptr;
    QLineEdit* txtnosstep_ = nullptr;
    QLineEdit* txtnosend_ = nullptr;
    QCheckBox* chknosend_ = nullptr;
    QRadioButton* optwork_ = nullptr;
    QRadioButton* optSat_ = nullptr;
    QRadioButton* optfull_ = nullptr;
    QComboBox* cmbdays_ = nullptr;
    QCheckBox* chkdaysday_ = nullptr;
    QCheckBox* chkdaysdate_ = nullptr;
    QLabel* lbldoday_ = nullptr;
    QLabel* lblweeksyear_ = nullptr;
    std::array<QComboBox*, 2> cmbweeksday_{};
    std::array<QComboBox*, 2> cmbweeksmonth_{};
    std::array<QComboBox*, 2> cmbweeksyear_{};
    std::array<QComboBox*, 2> cmbdate_{};
    QComboBox* cmbmonth_ = nullptr;
    QCheckBox* chkshowyear_ = nullptr;
    QLineEdit* txtyear_ = nullptr;
    QPlainTextEdit* txtuser_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdseq_ = nullptr;
    QCheckBox* chkvert_ = nullptr;
    QCheckBox* chkData_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCan_ = nullptr;

    QTableView* fgLabels_ = nullptr;
    LabelGridModel* model_ = nullptr;
    QLineEdit* txtInput_ = nullptr;
    QLabel* lblomissions_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuomissions_ = nullptr;
};

}  // namespace vg
