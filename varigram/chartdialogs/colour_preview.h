// The preview of the colours and fonts dialog: a fixed miniature chart whose parts stand for the
// sixteen features, drawn in the colours of the dialog's working copy. Lines and shapes are
// painted; the texts are labels, and transparent hot spots lie over the lines and shapes so that
// they can be clicked. The fonts are never shown, only the colours.
#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

#include "varigram/chartdialogs/logic/colour_scheme.h"

namespace vg {

class FeaturePreview : public QWidget {
    Q_OBJECT
public:
    // The preview reads the scheme whenever it paints; the scheme outlives it.
    explicit FeaturePreview(const ColourScheme& scheme, QWidget* parent = nullptr);

    // A place that takes the mouse for a feature: a label, or a hot spot over lines and shapes.
    // element: the label's or hot spot's index in its control array (0 when it has none).
    struct HotSpot {
        QWidget* widget = nullptr;
        int feature = 0;
        int element = 0;
    };
    const std::vector<HotSpot>& hotSpots() const { return hotSpots_; }

    // Takes the colours of the feature (of every feature for a negative number) from the scheme.
    void refresh(int feature);
    // The pressed look of the feature: its labels inverted, its lines and shapes thicker.
    void setPressedLook(int feature, bool on);
    int pressedFeature() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addLabel(const char* name, int index, const QString& caption, QRect place, int feature);
    void addHotSpot(const char* name, int index, QRect place, int feature);
    void colourLabels(int feature);
    int lineWidth(int feature) const { return pressed_ == feature ? 2 : 1; }

    const ColourScheme& scheme_;
    int pressed_ = -1;
    std::vector<HotSpot> hotSpots_;
    struct FeatureLabel {
        QLabel* label;
        int feature;
        int element;
    };
    std::vector<FeatureLabel> labels_;
};

}  // namespace vg
