// The colours and fonts dialog: the colour of every drawn feature of the chart and the font of
// every kind of text on it, chosen on a miniature chart or from a list, on a working copy that
// OK writes into the chart under one undo step; the working copy can be saved to and loaded
// from a scheme file, and Restore gives it the default scheme.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "varigram/chartdialogs/logic/colour_scheme.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace vg {

class FeaturePreview;

// The choosers the dialog opens; tests put their own.
struct ColoursDialogChoosers {
    // The colour chosen from a start; none on Cancel.
    std::function<std::optional<Long>(QWidget* parent, Long start)> colour;
    // The font chosen from a start, within the sizes; none on Cancel.
    std::function<std::optional<ElementFont>(QWidget* parent, const ElementFont& start, FontSizeLimits sizes)> font;
    // The scheme file to save to (save) or to load; none on Cancel.
    std::function<std::optional<std::string>(QWidget* parent, bool save)> schemeFile;
};

class frmcolour : public QDialog {
    Q_OBJECT
public:
    explicit frmcolour(QWidget* parent = nullptr);
    ~frmcolour() override;

    ColoursDialogChoosers choosers;

    // The working copy as the dialog holds it now.
    const ColourScheme& workingCopy() const { return scheme_; }
    // Writes the working copy to a scheme file, or reads one into it (shown at once, and given to
    // the chart by OK); a failure is shown and changes nothing.
    bool SaveTempVarsToFile(const std::string& path);
    bool LoadTempVarsFromFile(const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSchemeSwitches();
    void refreshFeature(int feature);
    void hotSpotClick(int feature, int element);
    void chooseLineColour(int feature);
    void chooseTextFont(int feature);
    void chooseStatisticsFont(int label);
    void cmdfeatureClick();
    void chksameClick(bool ticked);
    void chktitleboxClick(bool ticked);
    void cmdrestoreClick();
    void cmdsaveClick();
    void cmdloadClick();
    void ok();

    ColourScheme scheme_;
    bool restored_ = false;
    bool settingControls_ = false;  // chksame is set by the dialog's own code
    QGroupBox* frafeatures_ = nullptr;
    FeaturePreview* picfeatures_ = nullptr;
    QListWidget* lstfeature_ = nullptr;
    QPushButton* cmdfeature_ = nullptr;
    QCheckBox* chksame_ = nullptr;
    QCheckBox* chktitlebox_ = nullptr;
};

}  // namespace vg
