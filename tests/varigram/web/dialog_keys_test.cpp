// The keys of the web output's dialogs: Enter presses OK from every control but the dimensions'
// grid, which opens its editor, and Esc presses Cancel.
#include "tests/support/dialog_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/varigram/web/web_window_test.h"
#include "varigram/web/batch_progress_window.h"
#include "varigram/web/choose_folder.h"
#include "varigram/web/hyperlink_dialog.h"
#include "varigram/web/micro_charts_dialog.h"
#include "varigram/web/web_page_dimensions_dialog.h"

namespace vg::testing {
namespace {

class WebDialogKeysTest : public WebWindowTest {};

TEST_F(WebDialogKeysTest, EnterPressesOkAndEscCancelsInEveryWebDialog) {
    const std::string folder = inFolder();
    // Enter in the dimensions' grid opens its editor, also on the tick of a row.
    std::set<std::string> inTheGrid = {"fgDimensions"};
    for (int row = 1; row <= 10; ++row) inTheGrid.insert("chkInUse(" + std::to_string(row) + ")");
    const std::vector<KeyedDialog> dialogs = {
        {"frmWebPageDimensions",
         [] {
             return std::make_unique<frmWebPageDimensions>(nullptr, ScreenPixels{1024, 768});
         },
         {"cmdOK", "cmdCancel", inTheGrid}},
        {"frmMicroCharts", [] { return std::make_unique<frmMicroCharts>(); }, {"OKButton", "CancelButton"}},
        {"frmHyperLink",
         [folder] {
             auto link = std::make_unique<frmHyperLink>();
             link->mstrPathForRelativeCalculation = folder + "/";
             return link;
         },
         {"cmdOK", "cmdCancel"}},
        {"frmChooseFolder",
         [folder] {
             return std::make_unique<frmChooseFolder>("Web Folder",
                                                      "Please choose the folder for the web pages:", folder);
         },
         {"cmdOK", "cmdCancel"}},
        // The batch run's progress: Cancel alone, which is its default too.
        {"frmWebCount",
         [] {
             auto progress = std::make_unique<frmWebCount>();
             progress->intNumberOfFiles = 3;
             progress->Load();
             return progress;
         },
         {"CancelButton", "CancelButton"}},
    };
    ExpectKeysOfEveryDialog(dialogs);
}

}  // namespace
}  // namespace vg::testing
