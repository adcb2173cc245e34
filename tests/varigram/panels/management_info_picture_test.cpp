// The management-information panel of a small add-on made here, drawn through the image target
// into a PNG, for a person to look at: pairs flowed into lines in the add-on's font and colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <memory>

#include "platform/components/component_registry.h"
#include "platform/components/member_table.h"
#include "platform/graphics/image_target.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/addons/management_info_addon.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/management_info.h"
#include "varigram/stats/addon_data.h"

namespace vg::testing {
namespace {

// Draws a panel from made-up figures into an image and saves it as a PNG in the temporary folder.
// The test registers PlantFigures under the add-on's class name and stores add-on data on the
// working chart before it draws, so that the panel can get its figures through the declared
// member. It then counts coloured pixels, so a panel without labels or values fails even when
// nobody opens the picture.
class PlantFigures : public DispatchObject<PlantFigures> {
public:
    static MemberTable<PlantFigures> DeclareMembers() {
        MemberTable<PlantFigures> t;
        // The request number is the second argument; the first is not used here.
        t.method(kManagementInfoMember, [](PlantFigures&, Arguments a) { return answer(a[1]); });
        return t;
    }
    static Value answer(const Value& request) {
        switch (static_cast<int>(AddOnValueNumber(request))) {
            case 0: return 1.0;
            case 1: return 6.0;
            case 2:
                // Labels and values alternate, and a tab follows each one, the last value
                // included.
                return std::string(
                    "Output:\t12,480 parts\tScrap:\t2.3 %\tRework:\t41 parts\tOEE:\t71.4 %\t"
                    "Downtime:\t3 h 20 min\tShift lead:\tJ. Okafor\t");
            case 3: return std::string("arial\t9\t0\t0\t0\t0\t8388608\t32768\t0");
            default: return 0.0;
        }
    }
};

TEST(ManagementInfoPictureTest, ThePanelDrawsOntoAnImage) {
    auto previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    resetDrawingState();
    RegisterComponentClass(kManagementInfoDataClass, [] { return std::make_unique<PlantFigures>(); });
    workingChart() = makeChart(-1, {1, 2, 3});
    StoreAddOnData(workingChart(), kManagementInfoSlot, 0, "line=4");

    ImageTarget target(420, 90);
    target.SetScaleMode(kScalePixels);
    target.SetCurrentX(10);
    target.SetCurrentY(10);
    const Single height = DrawManagementInfo(target, 80, 400, false);
    EXPECT_GT(height, 20);
    const QString file = QDir::temp().filePath(QStringLiteral("varigram-management-info.png"));
    ASSERT_TRUE(target.save(file));
    std::printf("management information picture: %s\n", file.toLocal8Bit().constData());

    // Labels in the one colour, values in the other.
    const QImage& image = target.image();
    int labels = 0, values = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The label colour 8388608 is 128 * 65536, blue 128; the value colour 32768 is 128 *
            // 256, green 128. Keeping the other two channels under 60 leaves out white and grey
            // pixels.
            if (qBlue(p) > 100 && qRed(p) < 60 && qGreen(p) < 60) ++labels;
            if (qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60) ++values;
        }
    EXPECT_GT(labels, 50);
    EXPECT_GT(values, 50);

    // Registration, working chart and settings are shared by the whole process, so they are reset
    // for later tests.
    RegisterComponentClass(kManagementInfoDataClass, nullptr);
    resetWorkingChart();
    installUserSettings(previous);
}

}  // namespace
}  // namespace vg::testing
