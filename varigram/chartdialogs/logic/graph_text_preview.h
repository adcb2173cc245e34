// The preview of the graph text dialog without its window. The chart is drawn once into a layer
// that stays as it is; the graph texts, their pointers and the marks of the selected text lie over
// a copy of it, from which one text is taken out again by restoring its areas from the chart's
// layer. A pixel of the preview maps to a stored position, and back, by the mapping that the
// chart drawing places its points, values and graph texts with, as the drawing of the preview
// left it. Positions are pixels of the preview.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/graph_text_form.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/model/working_chart.h"

namespace vg {

// What the window keeps of the two layers.
class PreviewLayers {
public:
    virtual ~PreviewLayers() = default;
    // The persistent layer cleared to the colour, for the chart.
    virtual DrawingTarget& BeginChartLayer(Long backColour) = 0;
    // The chart is drawn: the texts' layer starts as a copy of it.
    virtual void EndChartLayer() = 0;
    // The layer the texts and their pointers are drawn on, in pixels; it measures texts too.
    virtual DrawingTarget& TextLayer() = 0;
    // Copies the pixels of the rectangle, or those under a line of the width, from the chart's
    // layer into the texts' layer.
    virtual void RestoreRectangle(Integer left, Integer top, Integer width, Integer height) = 0;
    virtual void RestoreLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer width) = 0;
};

struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
    // Inside or on the border.
    bool holds(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};
struct PixelPoint {
    double x = 0, y = 0;
};
struct PixelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The marks of the selected text: a frame over its box, eight sizing handles of 5 by 5 pixels
// around it, and a handle at the end of a pointer to a chosen place.
inline constexpr int kSizingHandleSize = 5;
struct PreviewMarks {
    Integer text = 0;    // the text marked; 0 none
    bool shown = false;  // the marks are shown (taking the text out hides them)
    PixelRect frame;
    std::array<PixelPoint, 8> handles{};
    std::optional<PixelRect> pointerEnd;
};

class GraphTextPreview {
public:
    explicit GraphTextPreview(PreviewLayers& layers);

    // Draws the chart part's partition (0-based) anew, then every text of it; nothing while a
    // drawing runs. No text is marked afterwards.
    void Repaint(Integer partition);
    bool painting() const { return painting_; }
    // The first and last point of the partition, as the list and the new texts take them.
    void TakePartition(Integer partition);
    Integer firstPoint() const { return first_; }
    Integer lastPoint() const { return last_; }

    // Takes text n and its pointer out of the texts' layer. A box that runs past the plot's right
    // edge is moved left to end there, and its stored position with it.
    void Erase(Integer n);
    // Marks text n and draws it. A box past the right edge is moved as Erase moves it; a pointer
    // to a chosen place that ends inside the frame is dropped: true then.
    bool Mark(Integer n);
    // Removes the marks and, for n above 0, draws text n again.
    void Unmark(Integer n);
    // Puts text n's box (its top-left corner) or its pointer's end at the pixel, or with set
    // false only draws the pointer that the text has now; then marks it and draws every text
    // again. True when the mark dropped the pointer.
    bool PlaceBox(Integer n, Integer partition, double x, double y);
    bool PlacePointer(Integer n, Integer partition, double x, double y, bool set);

    // The text's box measured in its own font, and the end of its pointer to a chosen place.
    PixelBox BoxOf(Integer n);
    PixelPoint ChosenPlaceEnd(Integer n) const;
    // Where a new pointer to a chosen place ends: 50 pixels below the box, or above it when
    // that is not above the plot's bottom.
    PixelPoint DefaultPointerEnd(Integer n);
    // The first of the texts whose box (one pixel wider) or chosen place's handle holds the
    // pixel: its place in the list.
    std::optional<std::size_t> HitTest(const std::vector<Integer>& texts, double x, double y);

    const PreviewMarks& marks() const { return marks_; }
    const PartMapping& mapping() const { return mapping_; }
    // The plot area of the preview.
    PixelRect plotArea() const;
    // Half the side of the handle at a pointer's end (the side is twice this and one).
    Integer arrowHalfSize() const { return arrowHalfSize_; }

private:
    // The box of text n with its right edge kept on the plot's, stored so when it was moved.
    PixelBox keptInsideBox(Integer n);
    PixelPoint pointerEnd(Integer n, double anchorX, double anchorY, Single gap) const;

    PreviewLayers& layers_;
    PartMapping mapping_;
    PreviewMarks marks_;
    Integer first_ = 0;
    Integer last_ = 0;
    Integer arrowHalfSize_ = 0;
    bool painting_ = false;
};

}  // namespace vg
