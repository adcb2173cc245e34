// A chart with every annotation (limits with their values, the target band's sigma lines,
// reference and tolerance lines with their labels, graph texts with pointers, comments, the
// bottom comment, the dot plot, the statistics panel and the footer) drawn for a look by eye:
// into an image (chart-annotations.png) and through the printer target into a PDF file
// (chart-annotations.pdf, rendered as chart-annotations-1.png and -2.png). The PDF is read back
// with pdftotext, and each text must stand where the chart put it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/graphics/printer_target.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/strings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/number_formats.h"
#include "varigram/panels/logic/stats_panel.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// One word that pdftotext found, in points from the page's top left.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of each page of the PDF file, as pdftotext -bbox gives them.
std::vector<std::vector<PdfWord>> pdfWords(const QString& file) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // A tool that is not installed, hangs for 30 seconds or fails gives an empty list, which the
    // caller notices because it asserts the number of pages.
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    std::vector<std::vector<PdfWord>> pages;
    // One expression matches both kinds of tag, so the matches come in document order and each
    // word belongs to the page tag last seen. A page tag fills none of the captures 1 to 5.
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page [^>]*>|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch word = m.next();
        if (word.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        // A word ahead of the first page tag has no list to go into, and back() on an empty vector
        // is undefined.
        if (pages.empty()) continue;
        QString text = word.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        pages.back().push_back({text.toStdString(), word.captured(1).toDouble(), word.captured(2).toDouble(),
                                word.captured(3).toDouble(), word.captured(4).toDouble()});
    }
    return pages;
}

// The word of that text; of several, the one whose middle lies nearest to y (points).
const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, double y = -1) {
    // The result points into the caller's vector and is valid as long as that vector is neither
    // changed nor destroyed. It stays null when no word has exactly this text; since pdftotext
    // splits at spaces, a text with a space in it finds nothing.
    const PdfWord* best = nullptr;
    for (const PdfWord& w : words) {
        if (w.text != text) continue;
        // Without a y the first match is kept. With one, a later match must be strictly nearer to
        // replace it: for y = 100, middles at 140 and 95 give the second, as 5 is less than 40.
        if (best == nullptr ||
            (y >= 0 && std::abs((w.yMin + w.yMax) / 2 - y) < std::abs((best->yMin + best->yMax) / 2 - y))) {
            best = &w;
        }
    }
    return best;
}

// Trimmed so that the number follows "UCL=" or "Mean=" directly; a space between them would make
// two words in the PDF and findWord would miss the label.
std::string valueText(Single v) { return Trim(FormatNumberForDisplay(kGeneralNumberFormat, v, false)); }

// Fixture that draws one richly annotated chart on whichever target a test supplies. The drawing
// services are shared state, so they are reset before the panel is hooked in and again afterwards,
// which keeps the hook from reaching other tests.
class ChartAnnotationPictures : public DrawingTest {
protected:
    ChartAnnotationPictures() {
        resetChartDrawingServices();
        chartDrawingServices().drawStatsPanel = [](DrawingTarget& t, Integer first, Integer last, Single top,
                                                   Single width) {
            // The line height and half character width are read when the panel is drawn, not when
            // the hook is set, because the font steps of each drawing measure them anew for its
            // target.
            DrawStatsPanel(t, first, last, top, width,
                           {static_cast<Single>(chartTextMeasures().intStatsLineHeight),
                            static_cast<Single>(chartGeometry().intHalfCharWidth)});
        };
    }
    ~ChartAnnotationPictures() override { resetChartDrawingServices(); }

    // Thirty fill weights in two splits, with every annotation; the target band instead of the
    // tolerances when asked.
    void useAnnotatedChart(bool targetBand) {
        std::vector<Single> values;
        for (int i = 0; i < 30; ++i) {
            // A fixed wave instead of random numbers keeps the picture the same on each run. Value
            // 0 is 10.0 + 0 + 0.5 = 10.5, value 1 is 10.0 + sin(1.3) x 0.6, about 10.58, and from
            // value 15 on the level is 10.8.
            const double wave = std::sin(i * 1.3) * 0.6 + (i % 4 == 0 ? 0.5 : 0);
            values.push_back(static_cast<Single>((i < 15 ? 10.0 : 10.8) + wave));
        }
        WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "", "");
        // The second split starts at index 15, just where the values step from 10.0 to 10.8, so
        // the two splits get different means and limits.
        setSplits(c, {0, 15});
        SetDefaultColoursAndFonts(c);
        c.Title[0] = targetBand ? "Fill weight: the target band" : "Fill weight: every annotation";
        c.HAxisTitle = "Sample";
        c.VAxis[0] = "Weight (g)";
        // GVMax is the index of the last point, not the count, hence the <=; the labels run from
        // S1 for point 0 to S30 for point 29.
        for (Long i = 0; i <= c.GVMax; ++i) {
            c.HAxL[i] = "S" + std::to_string(i + 1);
            c.PointColour[i] = -1;
        }
        c.DecPl[1] = 2;
        c.DecPl[3] = 14;
        c.intShowUclLclTextState = 1;
        c.intShowStats = 32 + 16 + 4 + 1;  // values at the line ends, statistics underneath
        c.DPFlag = 1;
        c.blnTargetWithin = targetBand;
        // The tolerance lines and the target band exclude each other here: the first printed page
        // is searched for UT= and LT=, the second for the +SD and -SD labels.
        if (!targetBand) {
            c.intNumberTolerancePairs1Based = 1;
            c.blnUppTolSet[1] = c.blnLowTolSet[1] = true;
            c.sngUppTol[1] = 12.5f;
            c.sngLowTol[1] = 8.5f;
            c.intTolUntilHaxL[1] = -1;
            c.lngUppTolColour[1] = c.lngLowTolColour[1] = RGBColour(255, 128, 0);
        }
        c.intNumberSegments1Based[1] = 1;
        c.intRefLineGroupGType[1] = 0;
        c.strRefLineText[1] = "Target";
        c.blnSegmentUsed(1, 1) = true;
        c.intRefLineSegmentUntilHaxL(1, 1) = -1;
        // Start and end of the segment have the same value, so the line is level and its label can
        // be expected at the height of 9.25 wherever along the line it stands.
        c.sngRefLineValueAtStartOfSegment(1, 1) = c.sngRefLineValueAtEndOfSegment(1, 1) = 9.25f;
        c.lngRefLineColour(1, 1) = RGBColour(0, 128, 128);
        addGraphText(c, 1, "Operator change", 5, 12.2f, 14);
        // Chr(127) breaks the line inside a graph text. The PDF test relies on it: "New" and "of"
        // are both expected with their left edge at point 20.
        addGraphText(c, 2, "New batch" + Chr(127) + "of film", 20, 8.9f, 21);
        c.Comments[7] = "Machine stopped";
        c.Comments[22] = "Sample retested";
        // Entry 0 holds the bottom comment, marked by its prefix, while entries 7 and 22 above
        // belong to points. Chr(127) separates the prefix and the lines here too.
        c.Comments[0] = "showcommentonbottom:" + Chr(127) + "Bottom note: weights in grams, target 10 g." + Chr(127);
        c.strVarigramFileName = "/charts/Fill weight.vgc";
        c.datChartCreated = DateSerial(2024, 3, 5) + TimeSerial(9, 30, 0);
        // Both chart parts are set to automatic scales before the recalculation, which also needs
        // the values and splits to be in place by now.
        for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
        RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
        c.GType = 0;
        // The chart is moved into the shared state that the drawing reads; c must not be used
        // after this.
        chart() = std::move(c);
    }
    static void addGraphText(WorkingChart& c, Integer k, const std::string& text, Single x, Single y, Integer point) {
        // The count is set to the index just added, so texts must be added in rising order from 1;
        // adding 2 and then 1 would leave a count of 1.
        c.NumGraphText = k;
        c.GraphText[k] = text;
        c.GTextX[k] = x;
        c.GTextY[k] = y;
        c.GTextGType[k] = 0;
        // The point that the pointer leads to is stored as -2 - point: point 14 becomes -16 and
        // point 21 becomes -23.
        c.ToLineX[k] = static_cast<Single>(-2 - point);
        c.GraphTextIndividual_FName[k] = "arial";
        c.GraphTextIndividual_FSize[k] = 9;
        c.GraphTextIndividual_FBold[k] = true;
        c.GraphTextIndividual_Col[k] = RGBColour(0, 0, 160);
    }
    void draw(DrawingTarget& target) {
        DrawChartRequest request;
        request.drawGraphTexts = true;
        Integer first = 0, last = -1;
        DrawChart(target, first, last, request);
    }
};

TEST_F(ChartAnnotationPictures, EveryAnnotationOnTheScreen) {
    useAnnotatedChart(false);
    ImageTarget image(1000, 720);
    // Set before drawing, as the checks below take the chart's positions as pixels of the image.
    image.SetScaleMode(kScalePixels);
    draw(image);
    const QString file = pictureFolder() + QStringLiteral("/chart-annotations.png");
    ASSERT_TRUE(image.save(file));
    std::printf("chart with every annotation: %s\n", file.toLocal8Bit().constData());

    // The graph texts' ink lies where they were placed, and the pointers reach their points.
    const QImage& picture = image.image();
    const Long textColour = RGBColour(0, 0, 160);
    const int x = static_cast<int>(PointIndexToPosition(5));
    const int y = static_cast<int>(ValueToY(12.2f, 0));
    // The text placed at point 5 and value 12.2 has its top left corner there, so the ink is
    // sought to the right of and below that position. A count with a margin is used because the
    // exact number of pixels depends on the font's rendering.
    EXPECT_GT(countColour(picture, QRect(x, y, 80, 14), textColour), 40);
    const int px = static_cast<int>(PointIndexToPosition(14)), py = static_cast<int>(ValueToY(chart().XData[14], 0));
    // The box reaches 25 pixels to each side of point 14, the target of the first text's pointer.
    // A few pixels in the text's colour are enough to show that the pointer arrives.
    EXPECT_GT(countColour(picture, QRect(px - 25, py - 25, 50, 50), textColour), 5);
}

TEST_F(ChartAnnotationPictures, EveryAnnotationPrintedToAPdfFileReadsBackWithItsTextsInPlace) {
    const QString file = pictureFolder() + QStringLiteral("/chart-annotations.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    // At 300 dots per inch one printer pixel is 72 / 300 = 0.24 points, the factor used below to
    // compare with pdftotext's coordinates.
    pdf.setResolution(300);
    // Without this the file statistics line is not printed, and "File" and "Created:" would not be
    // found on the first page.
    state().blnPrintFileStats = true;
    for (Long side = 0; side <= 3; ++side) state().sngPrintMargins[side] = 720;

    // Each text is a single word, as pdftotext reports words. Coordinates are kept in printer
    // pixels and turned into points when the file is read back.
    struct Expected {
        std::string text;
        double x = -1, y = -1;  // printer pixels; -1: anywhere
    };
    std::vector<std::vector<Expected>> pages(2);
    double offsetX = 0, offsetY = 0;
    {
        PrinterTarget page(pdf);
        ASSERT_TRUE(page.isActive());
        page.SetScaleMode(kScalePixels);
        // The shared state keeps a bare pointer to this local target, so it has to be cleared
        // before the block ends and the target is destroyed.
        state().printer = &page;
        state().blnPrinting = kTrue;
        // Copied out because the target is gone when the words are compared. The chart's positions
        // do not include these offsets, while pdftotext measures from the edge of the page.
        offsetX = page.PhysicalOffsetX();
        offsetY = page.PhysicalOffsetY();
        // Both lambdas read the geometry left by the latest drawing, so they must be called after
        // draw() for their page and before the next chart is drawn.
        auto atValue = [](Single v) { return ValueToY(v, 0); };
        auto atPoint = [](double p) { return PointIndexToPosition(p) + drawingState().sngGraphLeft; };

        useAnnotatedChart(false);
        draw(page);
        const WorkingChart& c = chart();
        const ChartGeometry& g = chartGeometry();
        // The y matters for labels that can occur more than once, such as the limits of the two
        // splits: findWord then picks the one nearest to the expected height.
        pages[0] = {
            {"Fill"},
            {"UCL=" + valueText(c.Ucl(1, 0)), -1, atValue(c.Ucl(1, 0))},
            {"LCL=" + valueText(c.Lcl(2, 0)), -1, atValue(c.Lcl(2, 0))},
            {"Mean=" + valueText(c.mx[1]), -1, atValue(c.mx[1])},
            {"UT=12.5", -1, atValue(12.5f)},
            {"LT=8.5", -1, atValue(8.5f)},
            {"Target=" + valueText(9.25f), -1, atValue(9.25f)},
            {"Operator", atPoint(5), -1},
            {"New", atPoint(20), -1},
            {"of", atPoint(20), -1},
            {"Sample", -1, -1},
            {"Bottom", -1, -1},
            {"Whole", c.Gdpl + g.intHalfCharWidth + drawingState().sngGraphLeft, -1},
            {"File", -1, -1},
            {"Created:", -1, -1},
        };
        // The second chart is set up afresh on the new page; the first page's expectations are
        // already stored as numbers and are not affected.
        ASSERT_TRUE(page.NewPage());
        useAnnotatedChart(true);
        draw(page);
        pages[1] = {
            {"+SD", -1, atValue(chart().MeanPlusSD[1])},
            {"-SD", -1, atValue(chart().MeanMinusSD[1])},
            {"Target=" + valueText(9.25f), -1, atValue(9.25f)},
        };
        // The document must be complete before pdftotext opens the file below.
        page.finish();
        state().printer = nullptr;
    }
    const std::vector<std::vector<PdfWord>> words = pdfWords(file);
    // Asserted rather than expected, because words[p] is indexed for both pages in the loop.
    ASSERT_EQ(words.size(), 2u) << "pdftotext (poppler-utils) reads the file";
    const double pointsPerPixel = 72.0 / 300;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const Expected& e : pages[p]) {
            SCOPED_TRACE(::testing::Message() << "page " << p + 1 << ": " << e.text);
            // With an offset of 50, for example, pixel 950 lies at (950 + 50) x 0.24 = 240 points.
            // An open position stays -1, which lets findWord take the first match.
            const double y = e.y >= 0 ? (e.y + offsetY) * pointsPerPixel : -1;
            const PdfWord* w = findWord(words[p], e.text, y);
            ASSERT_NE(w, nullptr);
            if (e.x >= 0) {
                // Left edges are compared horizontally, as the texts start at their position. The
                // 3 points allowed are 12.5 printer pixels.
                EXPECT_NEAR(w->xMin, (e.x + offsetX) * pointsPerPixel, 3);
            }
            if (e.y >= 0) {
                // The middle of the word is compared, since the value labels are centred on the
                // height of their line.
                EXPECT_NEAR((w->yMin + w->yMax) / 2, y, 3);
            }
        }
    }
    // The file statistics line ends half a character from the right of the graph, under it.
    const PdfWord* created = findWord(words[0], "Created:");
    ASSERT_NE(created, nullptr);
    // "Sample" can be dereferenced unchecked: it is among the first page's expected texts, and the
    // loop above would have ended the test had it been absent.
    EXPECT_GT(created->yMin, findWord(words[0], "Sample")->yMax);

    // Rendered for a look by eye.
    QProcess render;
    // pdftoppm takes the last argument as the stem of its file names and adds the page number and
    // extension itself.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), file,
                                              pictureFolder() + QStringLiteral("/chart-annotations")});
    EXPECT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0) << "pdftoppm (poppler-utils) renders it";
    std::printf("printed: %s\n", file.toLocal8Bit().constData());
}

}  // namespace
}  // namespace vg::testing
