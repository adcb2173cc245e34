// Making a chart's web output: its micro charts when asked for, then JPEG images of the chart in
// each size with their image maps, one page per size, and the page that picks a size by script.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/open_document.h"
#include "varigram/web/logic/web_file_writes.h"
#include "varigram/web/logic/web_picture.h"
#include "varigram/web/logic/web_settings.h"
#include "varigram/web/logic/web_sizes.h"

namespace vg {

// Who asks and how.
struct MakeWebRequest {
    bool blnAutomaticCreatingFromFormLoad = false;  // the batch run: no question is asked
    bool blnShowMsgBoxAtEnd = false;                // the user asked (Make Now): failures and the end are told
    bool blnOnlyMakeMicrocharts = false;
    std::string strTempBaseForDashboard;  // the folder the dashboard product gave, or empty
};

// What the web output draws on and asks of the desktop.
struct WebOutputServices {
    WebPicture* picture = nullptr;
    ScreenPixels screen;
    // Opens a made page for the user ("&Show Web Page").
    DocumentOpener openPage;
    // Where the images and pages whose writing has begun are left for the caller to wait for (a
    // batch run waits once, at its end). Without it the output waits for its own images before
    // it ends, and writes its pages at once.
    WebFileWrites* fileWrites = nullptr;
};

// What a web output made and what went wrong, for callers that show no boxes.
struct MakeWebOutcome {
    std::vector<std::string> filesWritten;  // images and pages, in the order they were written
    // One text per failure, as its message says it; the request to save a chart first is always
    // shown as a box and is not repeated here.
    std::vector<std::string> failures;
    std::vector<std::string> notes;  // what an unattended run reports without failing
    std::string pageShown;           // the page a reader opens first
};

// Makes the web output of the working chart. blnError is cleared at the start and set on every
// failure: no file name chosen by the user, a declined question, a micro chart, image or page
// that could not be made, so that no caller takes a failure for success; images left to the
// caller's writes are the caller's to count. The chart is the same afterwards (its part shown
// included).
MakeWebOutcome MakeWeb(const MakeWebRequest& request, bool& blnError, WebOutputServices& services);

}  // namespace vg
