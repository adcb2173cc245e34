/*
 * Builds the panel once in code, fills its buttons from the view's settings on load, and writes
 * clicks back to those settings. The constructor lays the controls out from top to bottom, with
 * frame widths measured from their captions; FormLoad then ticks the buttons that match
 * SuperimposeCharts(). While it does so blnSetting is true and the option handlers return at once,
 * so loading neither writes a setting nor redraws. Outside the load a click goes from the button
 * to its handler, into SuperimposeCharts(), and on to redrawHost(). Button ids serve as setting
 * values in both directions.
 */
#include "varigram/multiview/frm_tool_box_superimpose.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "platform/graphics/recolour.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

namespace {

// The window's margins and the places in it, in pixels.
constexpr int kMinimumWidth = 236;
constexpr int kMargin = 6;
constexpr int kCommandHeight = 26;
// Option buttons start 18 pixels down and are 33 high, so a frame of 58 leaves 7 pixels beneath
// them.
constexpr int kFrameHeight = 58;
// A frame's caption keeps this much room on each side, its buttons this much.
constexpr int kFrameInset = 14;
constexpr int kButtonInset = 10;
constexpr int kSymbolGap = 16;
constexpr int kPairGap = 20;
// Both the side of an option button and the side of its drawn picture. The coordinates in
// facePicture are plain numbers that suit 33 and do not scale with this value.
constexpr int kFace = 33;
constexpr int kDraggingWidth = 200;
constexpr int kDraggingHeight = 36;
// The colour of the dragging picture that takes the skin's button colour.
const QColor kDraggingBackground(0, 255, 255);

// limits and refLines have no picture of their own: they are passed as the kind that show and hide
// draw. Given as the face they would yield an empty picture.
enum class Face { assignedSymbols, noSymbols, ownSymbols, show, hide, limits, refLines, scales };

// A 33 x 33 face for the graphical buttons: a line with symbols, or the line kind with a tick
// or a cross for show and hide.
QIcon facePicture(Face face, Face kind = Face::limits) {
    QPixmap picture(kFace, kFace);
    // A new pixmap starts with undefined contents, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon line({QPoint(4, 24), QPoint(12, 12), QPoint(20, 20), QPoint(29, 8)});
    switch (face) {
        case Face::assignedSymbols:
        case Face::noSymbols:
        case Face::ownSymbols:
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawPolyline(line);
            for (int i = 0; i < line.size(); ++i) {
                // This leaves only the loop, so the bare line drawn above is the whole picture.
                if (face == Face::noSymbols) break;
                const QPoint at = line[i];
                const bool own = face == Face::ownSymbols;
                // The list holds one colour for each of the line's four points; a point added to
                // the line needs a colour here too, or the index runs past the end.
                p.setBrush(own ? QColor(QList<QColor>{Qt::red, Qt::darkGreen, Qt::magenta, Qt::darkCyan}[i])
                               : QColor(Qt::darkBlue));
                // Own symbols alternate in shape as well as colour: points 0 and 2 are circles, 1
                // and 3 are squares.
                if (own && i % 2 == 1)
                    p.drawRect(at.x() - 3, at.y() - 3, 6, 6);
                else
                    p.drawEllipse(at, 3, 3);
            }
            break;
        case Face::scales:
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(6, 4, 6, 29);
            for (int y = 6; y <= 28; y += 5) p.drawLine(3, y, 6, y);
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawLine(10, 4, 10, 29);
            // The four short strokes put an arrowhead on each end of the upright line at x = 10.
            p.drawLine(8, 7, 10, 4);
            p.drawLine(12, 7, 10, 4);
            p.drawLine(8, 26, 10, 29);
            p.drawLine(12, 26, 10, 29);
            p.setPen(QPen(Qt::darkRed, 1.5));
            p.drawPolyline(QPolygon({QPoint(14, 22), QPoint(20, 10), QPoint(26, 18), QPoint(30, 6)}));
            break;
        case Face::show:
        case Face::hide:
            // Limits are two dashed red lines far apart, reference lines two dotted green ones
            // nearer the middle; the same chart line then goes over either.
            if (kind == Face::limits) {
                p.setPen(QPen(Qt::red, 1.5, Qt::DashLine));
                p.drawLine(3, 8, 30, 8);
                p.drawLine(3, 25, 30, 25);
            } else {
                p.setPen(QPen(Qt::darkGreen, 1.5, Qt::DotLine));
                p.drawLine(3, 12, 30, 12);
                p.drawLine(3, 21, 30, 21);
            }
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawPolyline(QPolygon({QPoint(4, 18), QPoint(12, 14), QPoint(20, 19), QPoint(29, 15)}));
            // Hide is the show picture with a cross on top, so the cross is drawn last.
            if (face == Face::hide) {
                p.setPen(QPen(Qt::black, 2.5));
                p.drawLine(8, 6, 25, 27);
                p.drawLine(25, 6, 8, 27);
            }
            break;
        default: break;
    }
    return QIcon(picture);
}

// A tab carried up onto a chart, on the colour the skin replaces.
QImage draggingPicture() {
    // The format has no transparency, which is why the background is a solid marker colour for
    // FormLoad to exchange.
    QImage picture(kDraggingWidth, kDraggingHeight, QImage::Format_RGB32);
    picture.fill(kDraggingBackground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(10, 2, 180, 16);
    p.drawPolyline(QPolygon({QPoint(16, 14), QPoint(40, 6), QPoint(64, 12), QPoint(90, 5), QPoint(120, 11)}));
    p.drawRoundedRect(QRect(60, 22, 56, 12), 2, 2);
    p.setPen(QPen(Qt::black, 1.5));
    // An arrow that rises from the tab towards the chart above it.
    p.drawLine(88, 22, 88, 19);
    p.drawLine(84, 23, 88, 19);
    p.drawLine(92, 23, 88, 19);
    return picture;
}

}  // namespace

frmToolBoxSuperimpose::frmToolBoxSuperimpose()
    : ToolBoxWindow("frmToolBoxSuperimpose", QStringLiteral("Superimpose Charts")) {
    // Only the controls are made here; no option is ticked until FormLoad runs.
    buildControls();
}

QGroupBox* frmToolBoxSuperimpose::frame(const char* name, const QString& caption, const QRect& at) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(at);
    box->setMouseTracking(true);
    return box;
}

// Makes a checkable picture button inside a frame. The top is fixed at 18, below the caption, so
// the caller gives only the left edge, counted from the frame's own left side.
QToolButton* frmToolBoxSuperimpose::optionButton(QWidget* parent, const QString& name, const QString& tip, QIcon face,
                                                 int left) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setToolTip(tip);
    b->setIcon(face);
    // A 27 pixel icon in a 33 pixel button leaves 3 pixels on each side.
    b->setIconSize(QSize(kFace - 6, kFace - 6));
    b->setGeometry(left, 18, kFace, kFace);
    // Without tracking, Qt sends mouse moves only while a mouse button is held, and eventFilter
    // would not hear of a pointer that merely passes over.
    b->setMouseTracking(true);
    b->installEventFilter(this);
    giveFocusToWindowOnRelease(b);
    return b;
}

void frmToolBoxSuperimpose::buildControls() {
    // The frames' widths follow their captions; the window is as wide as its two rows of frames.
    const QFontMetrics metrics(font());
    // The least width of a frame: room for its caption or for its row of buttons, whichever is
    // more. Three symbol buttons need 2 * 10 + 3 * 33 + 2 * 16 = 151 pixels, a pair 2 * 10 + 2 *
    // 33 + 20 = 106.
    const auto frameWidth = [&](const QString& caption, int buttons, int gap) {
        return std::max(metrics.horizontalAdvance(caption) + 2 * kFrameInset,
                        2 * kButtonInset + buttons * kFace + (buttons - 1) * gap);
    };
    const QString scalingCaption = QStringLiteral("Adjust Scales to Fit");
    const QString symbolsCaption = QStringLiteral("Symbol Options");
    const int scalingWidth = frameWidth(scalingCaption, 1, 0);
    int symbolsWidth = frameWidth(symbolsCaption, 3, kSymbolGap);
    int pairWidth = std::max({frameWidth(QStringLiteral("Control Limits"), 2, kPairGap),
                              frameWidth(QStringLiteral("Reference Lines"), 2, kPairGap)});
    // Three margins go with each row of two frames: left edge, middle and right edge. The pairs
    // are given equal widths, so the wider caption of the two counts twice.
    const int width = std::max({kMinimumWidth, scalingWidth + symbolsWidth + 3 * kMargin, 2 * pairWidth + 3 * kMargin});
    const int inner = width - 2 * kMargin;
    // Each row of frames fills the width.
    symbolsWidth = inner - kMargin - scalingWidth;
    // The division drops an odd pixel. Frame2 is placed from the right edge, so that pixel widens
    // the middle gap: an inner width of 225 gives two frames of 109 with 7 between them.
    pairWidth = (inner - kMargin) / 2;

    label1_ = new QLabel(QStringLiteral("To superimpose other charts on top of the current chart, please drag its name "
                                        "below onto the graph. Further options are available by clicking on the legend "
                                        "at the bottom."),
                         this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height depends on the wrapped text, so word wrap must be on before this is asked, and
    // everything below is placed from the answer.
    const int label1Height = label1_->heightForWidth(inner);
    label1_->setGeometry(kMargin, 4, inner, label1Height);
    // From here y is the top of the next row; each row adds its height and gap, and the final
    // value becomes the window's height.
    int y = 4 + label1Height + 2;
    picDragging_ = new QLabel(this);
    picDragging_->setObjectName(QStringLiteral("picDragging"));
    picDragging_->setGeometry((width - kDraggingWidth) / 2, y, kDraggingWidth, kDraggingHeight);
    y += kDraggingHeight + 6;

    cmdAddAll_ = new QPushButton(QStringLiteral("Superimpose All Charts"), this);
    cmdAddAll_->setObjectName(QStringLiteral("cmdAddAll"));
    cmdAddAll_->setGeometry(kMargin, y, inner, kCommandHeight);
    y += kCommandHeight + 2;
    cmdRemoveAll_ = new QPushButton(QStringLiteral("Remove All Charts"), this);
    cmdRemoveAll_->setObjectName(QStringLiteral("cmdRemoveAll"));
    cmdRemoveAll_->setGeometry(kMargin, y, inner, kCommandHeight);
    y += kCommandHeight + 6;
    for (QPushButton* b : {cmdAddAll_, cmdRemoveAll_}) {
        b->installEventFilter(this);
        giveFocusToWindowOnRelease(b);
    }
    connect(cmdAddAll_, &QPushButton::clicked, this, [this] { cmdAddAllClick(); });
    connect(cmdRemoveAll_, &QPushButton::clicked, this, [this] { cmdRemoveAllClick(); });

    QGroupBox* frame4 = frame("Frame4", scalingCaption, QRect(kMargin, y, scalingWidth, kFrameHeight));
    chkScaling_ = optionButton(frame4, QStringLiteral("chkScaling"), scalingCaption, facePicture(Face::scales),
                               (scalingWidth - kFace) / 2);
    // toggled also fires when code calls setChecked, unlike the groups' idClicked, which answers
    // clicks alone. The load therefore reaches this handler, and blnSetting is what stops it
    // there.
    connect(chkScaling_, &QToolButton::toggled, this, [this](bool ticked) { chkScalingClick(ticked); });

    const int symbolsLeft = width - kMargin - symbolsWidth;
    QGroupBox* frame3 = frame("Frame3", symbolsCaption, QRect(symbolsLeft, y, symbolsWidth, kFrameHeight));
    const std::array<std::pair<Face, const char*>, 3> symbols = {{{Face::assignedSymbols, "Show assigned symbols"},
                                                                  {Face::noSymbols, "Hide all symbols"},
                                                                  {Face::ownSymbols, "Show original chart symbols"}}};
    // A button group is exclusive by default, so ticking one symbol option clears the other two.
    auto* symbolGroup = new QButtonGroup(this);
    // Centres the row in a frame that may have been widened: at the least width of 151 the first
    // button starts at 10.
    const int symbolsFirst = (symbolsWidth - 3 * kFace - 2 * kSymbolGap) / 2;
    for (int i = 0; i < 3; ++i) {
        // The place in the list is also the group id: 0 assigned, 1 none, 2 original. FormLoad and
        // optSymbolOptionsClick use the same numbers, so reordering the list means changing them
        // as well.
        optSymbolOptions_[std::size_t(i)] = optionButton(
            frame3, QStringLiteral("optSymbolOptions_%1").arg(i), QLatin1String(symbols[std::size_t(i)].second),
            facePicture(symbols[std::size_t(i)].first), symbolsFirst + i * (kFace + kSymbolGap));
        symbolGroup->addButton(optSymbolOptions_[std::size_t(i)], i);
    }
    connect(symbolGroup, &QButtonGroup::idClicked, this, [this](int index) { optSymbolOptionsClick(index); });
    y += kFrameHeight + 6;

    auto* label2 = new QLabel(QStringLiteral("Show or Hide:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(kMargin + 2, y, inner - 4, 18);
    y += 20;

    // Each pair shows its "show" button first; the button's index is the setting (1 show, 0 hide).
    const auto pair = [&](const char* frameName, const QString& caption, int left, const char* name, Face kind,
                          std::array<QToolButton*, 2>& buttons, void (frmToolBoxSuperimpose::*click)(int)) {
        QGroupBox* box = frame(frameName, caption, QRect(left, y, pairWidth, kFrameHeight));
        auto* group = new QButtonGroup(this);
        // With a frame 109 wide, show starts at (109 - 66 - 20) / 2 = 11 and hide at 11 + 33 + 20
        // = 64.
        const int first = (pairWidth - 2 * kFace - kPairGap) / 2;
        for (int index : {1, 0}) {
            QToolButton* b = optionButton(box, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index),
                                          caption + (index == 1 ? QStringLiteral(": show") : QStringLiteral(": hide")),
                                          facePicture(index == 1 ? Face::show : Face::hide, kind),
                                          index == 1 ? first : first + kFace + kPairGap);
            buttons[std::size_t(index)] = b;
            group->addButton(b, index);
        }
        // click is captured by value because the connection outlives this call of pair.
        connect(group, &QButtonGroup::idClicked, this, [this, click](int index) { (this->*click)(index); });
    };
    pair("Frame1", QStringLiteral("Control Limits"), kMargin, "optControlLimits", Face::limits, optControlLimits_,
         &frmToolBoxSuperimpose::optControlLimitsClick);
    pair("Frame2", QStringLiteral("Reference Lines"), width - kMargin - pairWidth, "optRefLines", Face::refLines,
         optRefLines_, &frmToolBoxSuperimpose::optRefLinesClick);
    y += kFrameHeight + kMargin;
    setFixedSize(width, y);
}

void frmToolBoxSuperimpose::FormLoad() {
    // Held until the function returns, so it covers the setChecked calls below.
    const FlagScope setting(blnSetting);
    // The dragging picture on the skin's button colour.
    QImage dragging = draggingPicture();
    Recolour(dragging, dragging, kDraggingBackground, palette().color(QPalette::Button));
    picDragging_->setPixmap(QPixmap::fromImage(dragging));
    const clsSuperimposeCharts& view = SuperimposeCharts();
    // Hiding wins if both settings are on; with neither on, the assigned symbols are ticked.
    const int symbols = view.blnSymbolsHide() ? 1 : view.blnSymbolsUseExisting() ? 2 : 0;
    optSymbolOptions_[std::size_t(symbols)]->setChecked(true);
    optControlLimits_[view.blnShowControlLimits() ? 1 : 0]->setChecked(true);
    optRefLines_[view.blnShowRefLines() ? 1 : 0]->setChecked(true);
    chkScaling_->setChecked(view.blnScalesFit());
}

void frmToolBoxSuperimpose::chkScalingClick(bool ticked) {
    // Leaves the setting alone when the change came from FormLoad and not from the user.
    if (blnSetting) return;
    SuperimposeCharts().setblnScalesFit(ticked);
    redrawHost();
}

void frmToolBoxSuperimpose::optSymbolOptionsClick(int index) {
    if (blnSetting) return;
    clsSuperimposeCharts& view = SuperimposeCharts();
    // Both flags are written on each click, so at most one is left on: id 0 clears both, 1 sets
    // only the first, 2 only the second.
    view.setblnSymbolsHide(index == 1);
    view.setblnSymbolsUseExisting(index == 2);
    redrawHost();
}

void frmToolBoxSuperimpose::optControlLimitsClick(int index) {
    if (blnSetting) return;
    SuperimposeCharts().setblnShowControlLimits(index > 0);
    redrawHost();
}

void frmToolBoxSuperimpose::optRefLinesClick(int index) {
    if (blnSetting) return;
    SuperimposeCharts().setblnShowRefLines(index > 0);
    redrawHost();
}

void frmToolBoxSuperimpose::cmdAddAllClick() {
    ResumeNext steps;
    steps.step([&] {
        const std::vector<Integer>& slots = chartOfTab();
        // With a chart window its tab count sets how many charts are added; without one the whole
        // list of slots is taken.
        const Integer tabs = frmGr != nullptr ? frmGr->TabCount() : Integer(slots.size());
        // Tabs count from 1 and the vector from 0. With more tabs than slots, at() throws and ends
        // the loop, and the charts before that point stay added.
        for (Integer t = 1; t <= tabs; ++t) SuperimposeCharts().AddChart(slots.at(std::size_t(t - 1)));
    });
    redrawHost();
}

void frmToolBoxSuperimpose::cmdRemoveAllClick() {
    clsSuperimposeCharts& view = SuperimposeCharts();
    // Takes charts away by making their entries negative, not by deleting them, so the positions
    // of the others do not shift during the loop.
    for (Integer i = 1; i <= view.intNumCharts(); ++i) {
        const Integer slot = view.intWaiChartsToCompare(i);
        // The extra one keeps slot 0 distinct from its removed form: 0 becomes -1 and 3 becomes
        // -4. Entries already negative are skipped, as a second pass would turn -4 back into 3.
        if (slot >= 0) view.setintWaiChartsToCompare(i, Integer(-(slot + 1)));
    }
    redrawHost();
}

bool frmToolBoxSuperimpose::eventFilter(QObject* watched, QEvent* event) {
    // A pointer moving over a watched control is no longer over the charts, so their highlighting
    // is turned off. There may be no chart window, hence the null test.
    if (event->type() == QEvent::MouseMove && frmGr != nullptr) frmGr->TurnOffOtherHighlighting(false);
    // The move is not consumed: the base class still sees it and decides the result.
    return ToolBoxWindow::eventFilter(watched, event);
}

}  // namespace vg
