// The partitions dialog "Graph Partitions": the number of partitions, even cutting or every so
// many points, the partition number in the title, and a preview of where the cuts fall.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/partition_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vg {

// The preview picPartitions: a dotted line at each cut, with its scissors.
class PartitionCutsPicture : public QWidget {
    Q_OBJECT
public:
    explicit PartitionCutsPicture(QWidget* parent);
    // The cuts at the x given, or none for a blank preview.
    void showCuts(const std::vector<Integer>& cuts);
    const std::vector<Integer>& cuts() const { return cuts_; }
    QLabel* scissors(int i) const { return scissors_[std::size_t(i)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Integer> cuts_;
    std::array<QLabel*, 6> scissors_{};
};

class frmpartition : public QDialog {
    Q_OBJECT
public:
    explicit frmpartition(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PartitionEntries entries() const;
    void partitionsChanged();
    void stepPartitions(int step);
    void redrawPreview();
    void ok();
    void noPartitions();

    QLineEdit* txtparts_ = nullptr;
    QRadioButton* optEvenly_ = nullptr;
    QRadioButton* optNumberPts_ = nullptr;
    QLineEdit* txtNumberPts_ = nullptr;
    QCheckBox* chkaddnum_ = nullptr;
    QWidget* picAxes_ = nullptr;
    PartitionCutsPicture* picPartitions_ = nullptr;
    InapplicablePartitionsNotice inapplicable_;
    bool loading_ = true;
};

}  // namespace vg
