// The web output on the desktop: pictures through the image target and Qt's JPEG writer, the
// screen Qt reports, and pages shown by the desktop's opener. The three callers of the web
// output: the Web Builder menu's Make Now, a chart's close, and the batch run.
#pragma once

#include <string>

#include "varigram/web/logic/make_web.h"

namespace vg {

// The size of the screen pages are made on: the primary screen's, or 1024 x 768 where Qt knows
// no screen.
ScreenPixels CurrentScreenPixels();

// The desktop's services of a web output drawn on the picture: the screen's size and the
// desktop's opener; images whose writing has begun are left to the writes given (none: the
// output waits for them itself).
WebOutputServices DesktopWebOutputServices(WebPicture& picture, WebFileWrites* writes);

// Runs the web output of the working chart with the desktop's services; images whose writing
// has begun are left to the writes given, or waited for before the end without them.
MakeWebOutcome MakeWebOnDesktop(const MakeWebRequest& request, bool& blnError, WebFileWrites* writes = nullptr);

// "Make Web Page Now": a chart never saved is asked to be saved first; otherwise the output is
// made with every message while the main window is busy.
void MakeWebPageNow();

// What a chart's close runs when the close options ask for its web page: the output without
// messages at its end (questions about its location are still asked).
void MakeWebPageOnClose();

// The batch run's web output: nothing is asked; what failed and what is worth knowing goes to
// the error stream. True when it failed. Its images and pages are still being written when it
// returns: they are left to the writes, which the run ends with EndWebFileWrites.
bool MakeWebForBatch(bool onlyMicroCharts, const std::string& dashboardFolder, WebFileWrites& writes);

// Waits for the images and pages the batch run left being written; the failed ones go to the
// error stream. True when one failed.
bool EndWebFileWrites(WebFileWrites& writes);

}  // namespace vg
