// The statistics panel with its capability panel drawn through the image target into a PNG,
// for a person to look at beside a chart.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "platform/graphics/image_target.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/stats_panel.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {
namespace {

TEST(StatsPanelPictureTest, LimitsAndCapabilityPanelsDrawOntoAnImage) {
    auto previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    resetDrawingState();
    WorkingChart c = makeChart(-1, {9.8f, 10.2f, 10.0f, 9.9f, 10.1f, 10.3f, 9.7f, 10.0f, 10.2f, 9.8f, 10.4f, 10.6f,
                                    10.5f, 10.3f, 10.7f, 10.4f});
    setSplits(c, {0, 10});
    for (Integer p = 0; p <= c.GVMax; ++p) c.HAxL[p] = "Wk " + std::to_string(p + 1);
    for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
    c.DecPl[1] = 2;
    c.DecPl[3] = 14;
    c.intShowStats = 1 + 16 + 32;
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = c.blnLowTolSet[1] = true;
    c.sngUppTol[1] = 11;
    c.sngLowTol[1] = 9.2f;
    c.intTolUntilHaxL[1] = -1;
    c.lngUppTolColour[1] = RGBColour(200, 0, 0);
    c.lngLowTolColour[1] = RGBColour(0, 0, 200);
    c.UclCol = RGBColour(255, 0, 0);
    c.LclCol = RGBColour(255, 0, 0);
    c.MxCol = RGBColour(0, 128, 0);
    c.StatsCol = 0;
    c.StatsFName = "arial";
    c.StatsFSize = 8.25f;
    c.blnZFactor = true;
    RecalculateWithAutoScales(c, kRecalcLimits);
    workingChart() = c;

    ImageTarget target(900, 200);
    target.SetScaleMode(kScalePixels);
    const StatsPanelResult r = DrawStatsPanel(target, 1, -1, 10, 880, {14, 6});
    ASSERT_TRUE(r.limitsDrawn);
    ASSERT_TRUE(r.capabilityDrawn);
    EXPECT_GT(r.capabilityPanelLeft, r.limitsLayout.rightEdge);

    const QString file = QDir::temp().filePath(QStringLiteral("varigram-stats-panel.png"));
    ASSERT_TRUE(target.save(file));
    std::printf("stats panel picture: %s\n", file.toLocal8Bit().constData());

    // Something is drawn in the limits half and in the capability half.
    const QImage& image = target.image();
    auto inked = [&](int x0, int x1) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 300));
    EXPECT_TRUE(inked(static_cast<int>(r.capabilityPanelLeft), image.width()));
    resetWorkingChart();
    installUserSettings(previous);
}

}  // namespace
}  // namespace vg::testing
