// The skin as a style over the desktop's Fusion style: its painters draw command buttons, check
// boxes, option buttons, frames, the status bar's grip, scroll bars, spin boxes, tabs and tab pages,
// combo boxes and date pickers from the skin's pictures; what the skin does not draw is Fusion's.
#pragma once

#include <QProxyStyle>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    SkinStyle();
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// The skin's colours on the palette: windows and the areas around controls in the skin's back
// colour, button-coloured areas in its button face colour.
void ApplySkinColours(QPalette& palette);

}  // namespace vg::lacquer

#pragma GCC visibility pop
