// The point symbols dialog frmsymbols: the symbol grid fgSymbols (a view over the chart's points:
// label, value and symbol), the sequence grid fgSeqSymb, the twelve special symbols with their
// hot keys, Apply Sequence, the transparency switch, OK and Cancel. It asks its question through
// its own frmsymqu. symbols_dialog.cpp holds the window, symbol_grids.cpp the grids and keys.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "varigram/chartdialogs/logic/point_rows.h"
#include "varigram/chartdialogs/logic/symbols_form.h"
#include "varigram/dataentry/clipboard_table.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace vg {

class SymbolGridModel;
class SequenceGridModel;
class frmsymqu;

class frmsymbols : public QDialog {
    Q_OBJECT
public:
    // dataGrid: the selection of the main window's data grid, which the symbol grid takes.
    explicit frmsymbols(const GridSelection& dataGrid = {}, QWidget* parent = nullptr);
    ~frmsymbols() override;

    frmsymqu* question() const { return frmsymqu_; }
    const std::array<QPixmap, 12>& pictures() const { return pictures_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // symbols_dialog.cpp
    void build();
    QGroupBox* buildSequenceFrame();
    QGroupBox* buildSpecialSymbolsFrame();
    void activated();
    void specialSymbolClicked(int k);
    bool applySequence(bool fromOk);
    void ok();

    // symbol_grids.cpp
    void buildSymbolGrid();
    void buildSequenceGrid();
    void selectDataGridRows();
    PointRows selectedRows() const;
    bool selectionInSymbolColumn() const;
    void refreshSymbols();
    void refreshSequence();
    bool symbolGridKey(int code);
    bool sequenceGridKey(int code, bool backspace);
    bool hotKey(QObject* grid, QEvent* event);
    bool typedKey(QObject* grid, QEvent* event);

    SavedSymbols saved_;
    GridSelection dataGrid_;
    bool pending_ = false;
    bool selected_ = false;
    std::array<QPixmap, 12> pictures_;

    QTableView* fgSymbols_ = nullptr;
    SymbolGridModel* symbolModel_ = nullptr;
    QTableView* fgSeqSymb_ = nullptr;
    SequenceGridModel* sequenceModel_ = nullptr;
    QGroupBox* fraseqsymb_ = nullptr;
    QGroupBox* frasymb_ = nullptr;
    QPushButton* cmdseq_ = nullptr;
    QCheckBox* chktrans_ = nullptr;
    QPushButton* cmdok_ = nullptr;
    frmsymqu* frmsymqu_ = nullptr;
};

}  // namespace vg
