// The preview picGraph of the graph text dialog. It keeps the two layers of the preview as images:
// the chart as drawn, and the texts over a copy of it. Painting shows the texts' layer with the
// marks of the selected text over it, the outline of a mark being dragged and the rubber-band
// line; it draws nothing of the chart itself, so no box can open inside it. A press on a mark
// starts its drag; a press elsewhere, and a drop that places, go to the dialog.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "varigram/chartdialogs/logic/graph_text_preview.h"
#include "varigram/chartdialogs/logic/preview_drag.h"

namespace vg {

class ImageTarget;
class TextLayerTarget;

class GraphTextPicture : public QWidget, public PreviewLayers {
    Q_OBJECT
public:
    explicit GraphTextPicture(QWidget* parent = nullptr);
    ~GraphTextPicture() override;

    GraphTextPreview& preview() { return preview_; }

    // PreviewLayers: images of the picture's size.
    DrawingTarget& BeginChartLayer(Long backColour) override;
    void EndChartLayer() override;
    DrawingTarget& TextLayer() override;
    void RestoreRectangle(Integer left, Integer top, Integer width, Integer height) override;
    void RestoreLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer width) override;

    // The picture as shown: the texts' layer with the marks and the drag over it.
    QImage shownPicture();

    bool dragging() const { return drag_.has_value(); }
    // Escape during a drag: it is cancelled once half a second has passed. True when a drag was
    // under way, whatever became of it.
    bool escapePressed();

    // Whether a text of the list lies under the pixel (the pointer shows it).
    std::function<bool(double x, double y)> hitsText;
    // The seconds of a clock that only goes forward; tests give their own.
    std::function<double()> clock;

Q_SIGNALS:
    // A press outside the marks, with any button.
    void pressedOn(double x, double y);
    // A drag dropped where it places the box or the pointer's end.
    void dropped(const DropPlacement& placement);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintMarks(QPainter& painter) const;
    void followDrag(double x, double y);
    DropTarget targetAt(const PixelPoint& at) const;

    std::unique_ptr<ImageTarget> chart_;
    std::unique_ptr<TextLayerTarget> texts_;
    QImage chartPicture_;
    GraphTextPreview preview_;
    std::optional<PreviewDrag> drag_;
    PixelPoint dragAt_;
};

}  // namespace vg
