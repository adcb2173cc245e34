// The keys of the chart property dialogs: Enter presses OK from every control but a multi-line
// text, and Esc closes the dialog as Cancel does, as each dialog opens on a chart of sub-groups.
#include "tests/support/dialog_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/chart_type_dialog.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/colours_dialog.h"
#include "varigram/chartdialogs/graph_text_dialog.h"
#include "varigram/chartdialogs/labels_dialog.h"
#include "varigram/chartdialogs/manual_limits_dialog.h"
#include "varigram/chartdialogs/number_format_dialog.h"
#include "varigram/chartdialogs/pareto_category_dialog.h"
#include "varigram/chartdialogs/partitions_dialog.h"
#include "varigram/chartdialogs/reference_lines_dialog.h"
#include "varigram/chartdialogs/scaling_dialog.h"
#include "varigram/chartdialogs/symbol_question_dialog.h"
#include "varigram/chartdialogs/symbols_dialog.h"
#include "varigram/chartdialogs/titles_dialog.h"
#include "varigram/chartdialogs/tolerances_dialog.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::KeyedDialog;

// Puts one chart in place on which all the listed dialogs can be built: a chart of sub-groups with
// a title and two Pareto categories. The test then hands a table of dialogs to a shared checker,
// which needs for each one its name, a function that builds it and the buttons that Enter and Esc
// stand for.
class ChartDialogKeysTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        // Each test gets a new settings store, so nothing that a dialog keeps in it carries over
        // to another test.
        installUserSettings(std::make_shared<MemoryUserSettings>());
        std::vector<Single> values;
        // The values run 0 to 8 and start again, so they vary within the sub-groups; the fiftieth,
        // at i = 49, is 4.
        for (int i = 0; i < 50; ++i) values.push_back(Single(i % 9));
        WorkingChart& c = useChart(chart_type::kSubgroup, values, 9);
        // The category names are filled from index 1 up to ParetoNumber, here 1 and 2, while the
        // titles start at index 0.
        c.ParetoNumber = 2;
        c.ParetoNames[1] = "Scratch";
        c.ParetoNames[2] = "Dent";
        c.Title[0] = "Fill weights";
    }
};

TEST_F(ChartDialogKeysTest, EnterPressesOkAndEscCancelsInEveryChartDialog) {
    // Enter in a box of the manual limits and the titles moves on to the next box.
    const std::set<std::string> limitBoxes = {"txtinp(0)", "txtinp(1)", "txtinp(2)",
                                              "txtinp(3)", "txtinp(4)", "txtinp(5)"};
    const std::set<std::string> titleBoxes = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    // The dialogs are given as functions and not as objects, so each is built when the checker
    // calls for it. The last part names the OK button, then the Cancel button, and for two dialogs
    // also the boxes in which Enter does not press OK. Button names are matched as written, and
    // their case differs between dialogs: "cmdOK" in some, "cmdok" in others.
    const std::vector<KeyedDialog> dialogs = {
        {"frmcharttype", [] { return std::make_unique<frmcharttype>(); }, {"cmdok", "cmdcan"}},
        {"frmmanual", [] { return std::make_unique<frmmanual>(); }, {"cmdOK", "cmdCan", limitBoxes}},
        {"frmscaling", [] { return std::make_unique<frmscaling>(0, false); }, {"cmdOK", "cmdCan"}},
        {"frmtitles", [] { return std::make_unique<frmtitles>(); }, {"cmdOK", "cmdCan", titleBoxes}},
        {"frmParetoCategory", [] { return std::make_unique<frmParetoCategory>(); }, {"cmdOK", "cmdCancel"}},
        {"frmFormattingDialog",
         [] {
             // This dialog needs a setup, so its function fills in the caption and the type of
             // format before building it.
             return std::make_unique<frmFormattingDialog>(
                 NumberFormatDialogSetup{.caption = "General Number Format", .formatType = kFormatThousands});
         },
         {"OKButton", "CancelButton"}},
        {"frmcolour", [] { return std::make_unique<frmcolour>(); }, {"cmdOK", "cmdCancel"}},
        {"FontChooser", [] { return std::make_unique<FontChooser>(ElementFont{}, 10, 26); }, {"cmdOK", "cmdCancel"}},
        {"frmtext", [] { return std::make_unique<frmtext>(); }, {"cmdOK", "cmdCan"}},
        {"frmpartition", [] { return std::make_unique<frmpartition>(); }, {"cmdok", "cmdcan"}},
        {"frmTolerances", [] { return std::make_unique<frmTolerances>(true); }, {"cmdOK", "cmdCancel"}},
        {"frmRefLines", [] { return std::make_unique<frmRefLines>(true); }, {"cmdOK", "cmdCancel"}},
        {"frmlabels", [] { return std::make_unique<frmlabels>(); }, {"cmdOK", "cmdCan"}},
        {"frmsymbols", [] { return std::make_unique<frmsymbols>(); }, {"cmdok", "cmdcan"}},
        // Its caller makes one of the answers the default, as the symbols dialog's OK does.
        {"frmsymqu",
         [] {
             auto question = std::make_unique<frmsymqu>();
             question->setAllDefault(true);
             return question;
         },
         {"cmdall", "cmdcan"}},
    };
    testing::ExpectKeysOfEveryDialog(dialogs);
}

}  // namespace
}  // namespace vg
