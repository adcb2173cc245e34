#include "varigram/web/web_output.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "runtime/seams.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/micro_chart_images.h"

namespace vg {

namespace {

void toErrorStream(const std::string& text) { std::fprintf(stderr, "varigram: %s\n", text.c_str()); }

}  // namespace

ScreenPixels CurrentScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize size = screen->size();
    return {double(size.width()), double(size.height())};
}

WebOutputServices DesktopWebOutputServices(WebPicture& picture, WebFileWrites* writes) {
    WebOutputServices services;
    services.picture = &picture;
    services.fileWrites = writes;
    services.screen = CurrentScreenPixels();
    services.openPage = OpenWithDesktop;
    return services;
}

namespace {
// Built for the census as a call of the menus builds it, with a picture and without the batch
// run's gathering of the images.
const BuiltServices<WebOutputServices> desktopWebOutputServices([] {
    JpegPicture picture;
    return DesktopWebOutputServices(picture, nullptr);
});
}  // namespace

MakeWebOutcome MakeWebOnDesktop(const MakeWebRequest& request, bool& blnError, WebFileWrites* writes) {
    JpegPicture picture;
    WebOutputServices services = DesktopWebOutputServices(picture, writes);
    return MakeWeb(request, blnError, services);
}

void MakeWebPageNow() {
    MakeNowForSavedChart([] {
        MakeWebRequest request;
        request.blnShowMsgBoxAtEnd = true;
        bool failed = false;
        MakeWebOnDesktop(request, failed);
    });
}

void MakeWebPageOnClose() {
    MakeWebRequest request;
    bool failed = false;
    MakeWebOnDesktop(request, failed);
}

bool MakeWebForBatch(bool onlyMicroCharts, const std::string& dashboardFolder, WebFileWrites& writes) {
    MakeWebRequest request;
    request.blnAutomaticCreatingFromFormLoad = true;
    request.blnOnlyMakeMicrocharts = onlyMicroCharts;
    request.strTempBaseForDashboard = dashboardFolder;
    bool failed = false;
    const MakeWebOutcome outcome = MakeWebOnDesktop(request, failed, &writes);
    for (const std::string& note : outcome.notes) toErrorStream(note);
    for (const std::string& failure : outcome.failures) toErrorStream(failure);
    return failed;
}

bool EndWebFileWrites(WebFileWrites& writes) {
    const std::vector<WebFileWriteFailure> failures = writes.finish();
    for (const WebFileWriteFailure& failure : failures) toErrorStream(failure.text);
    return !failures.empty();
}

}  // namespace vg
