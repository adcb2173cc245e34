// The several-charts tool box's sample chart (picChart): a picture of a chart whose six parts
// are regions the user clicks, each with its mark (hatched while the part is chosen) and its
// hover mark. The picture is composed off-screen whenever a mark changes; painting only shows it.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "varigram/multiview/logic/tool_box_layout.h"

namespace vg {

class ToolBoxSampleChart : public QWidget {
public:
    explicit ToolBoxSampleChart(QWidget* parent);

    // The mark of a region: hatched (chosen) or without fill.
    bool hatched(Integer region) const { return chosen_[std::size_t(region)]; }
    void setHatched(Integer region, bool on);
    // The hover mark of a region shown with the look, or hidden.
    void showHover(Integer region, RegionMark look);
    void HideRegionHighlights();
    bool hoverShown(Integer region) const { return hover_[std::size_t(region)] != RegionMark::none; }
    RegionMark hoverLook(Integer region) const { return hover_[std::size_t(region)]; }
    // The picture as shown now, marks included.
    const QImage& picture() const { return composed_; }

    // The region the pointer was last over (the picture's tag); none when it was over none.
    std::optional<Integer> rememberedRegion;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void compose();

    QImage sample_;
    QImage composed_;
    std::array<bool, kChartPositions> chosen_{};
    std::array<RegionMark, kChartPositions> hover_{};
};

}  // namespace vg
