// frmAdvancedCopy, "Advanced Copy": the user ticks which parts of the chart's data go with the
// selected points and chooses Copy, Cut or Delete. The window only records the choice; the Edit
// menu's command carries it out. The ticks are kept in the settings.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "varigram/dataentry/advanced_copy.h"

class QCheckBox;
class QPushButton;

namespace vg {

class frmAdvancedCopy : public QDialog {
    Q_OBJECT
public:
    // Log numbers can be chosen only for a sub-group chart. On a chart whose data are locked the
    // window offers Copy alone. selectAllData selects the grid's whole data area.
    frmAdvancedCopy(bool subgroupChart, bool dataLocked, std::function<void()> selectAllData,
                    QWidget* parent = nullptr);

    // "copy", "cut", "delete" or "cancel" after the window has closed ("" before).
    const QString& tag() const { return tag_; }
    // The parts ticked.
    AdvancedParts ticks() const;

    QCheckBox* category(AdvancedPart part) const { return categories_[std::size_t(part)]; }

    // Closing the window keeps its ticks; the close box and Escape work as Cancel.
    void done(int result) override;
    void reject() override;

private:
    void choose(const char* word);

    bool subgroupChart_ = false;
    QString tag_;
    std::array<QCheckBox*, kAdvancedPartCount> categories_{};
};

}  // namespace vg
