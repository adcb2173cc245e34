// The web output, step by step: the micro charts, the web location, the sizes, the script page,
// then per size the images of every chart kind and partition with their maps, and its page.
// Every failure is counted, also where no box may be shown, so that a batch run never reports
// a failed web page as made.
#include "varigram/web/logic/make_web.h"

#include <algorithm>
#include <utility>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/micro_chart_images.h"
#include "varigram/web/logic/micro_chart_settings.h"
#include "varigram/web/logic/redirect_page.h"
#include "varigram/web/logic/web_image_maps.h"
#include "varigram/web/logic/web_location.h"
#include "varigram/web/logic/web_page.h"

namespace vg {

namespace {

// Used only when no background colour is stored in the settings.
constexpr Long kDefaultChartBackground = 0xC0FFFF;

// Puts a value back at the end of a scope, on every way out.
template <typename T>
class PutBack {
public:
    // The old value is copied in the initialiser list, before the body overwrites it. Passing the
    // variable's own value as "during" changes nothing now and merely saves it for the end of the
    // scope.
    PutBack(T& value, T during) : value_(value), kept_(value) { value_ = std::move(during); }
    ~PutBack() { value_ = kept_; }
    // A copy would put the old value back a second time, at the end of its own scope.
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;

private:
    T& value_;
    T kept_;
};

std::string pagePath(const std::string& nameBase) { return WebPageFilePath(nameBase + ".htm"); }

// One web output from start to end. The steps build on each other's members: start fills settings_
// and chartFile_, findLocation fills location_, makePages fills plan_, and the image and page
// steps read all of them. The request, services, writes and outcome are held by reference and must
// outlive the run.
class WebOutputRun {
public:
    WebOutputRun(const MakeWebRequest& request, WebOutputServices& services, WebFileWrites& writes,
                 MakeWebOutcome& outcome)
        : request_(request), services_(services), writes_(writes), outcome_(outcome) {}

    // False when the run stops with the error flag set.
    bool start();
    void makeMicroCharts();
    bool findLocation();
    void makePages();
    // Waits for the images this run writes itself and counts those that failed.
    void endWebFileWrites();
    void finish();

    bool failed() const { return failed_; }

private:
    // What the images of one size leave for their page: makeImage appends to it, and makeSize
    // hands the lists to MakeHTML after the last image. Each size starts with a fresh one, so map
    // numbers and buttons begin anew on every page.
    struct SizePage {
        std::string imageList;
        std::string mapText;
        int mapCounter = 0;
        bool buttonsPainted = false;
        bool imageNotWritten = false;  // an image failed before its write could begin
    };

    void fail(const std::string& text);
    void warn(const std::string& text) {
        if (request_.blnShowMsgBoxAtEnd) ShowMessageBox(text, kBoxExclamation);
    }
    bool writeRedirectPage();
    void makeSize(int i);
    void makeImage(int i, SizePage& page, Integer partition, Integer part, bool together, const char* suffix);
    std::vector<std::string> buttonAreas(int i, DrawingTarget& target);

    const MakeWebRequest& request_;
    WebOutputServices& services_;
    WebFileWrites& writes_;
    MakeWebOutcome& outcome_;
    WebBuilderSettings settings_;
    WebLocation location_;
    WebSizePlan plan_;
    std::string chartFile_;
    std::string lastPage_;
    bool failed_ = false;       // anything failed: the caller's error flag
    bool pagesFailed_ = false;  // an image or page failed: the end says so
};

// The failure is recorded whether or not a box may be shown; warn alone looks at
// blnShowMsgBoxAtEnd.
void WebOutputRun::fail(const std::string& text) {
    failed_ = pagesFailed_ = true;
    outcome_.failures.push_back(text);
    warn(text);
}

bool WebOutputRun::start() {
    // A run started automatically does not ask about unknown chart kinds: their entries stay in
    // the settings and are told as notes in the outcome.
    const UnknownKindKeys unknown =
        request_.blnAutomaticCreatingFromFormLoad ? UnknownKindKeys::keep : UnknownKindKeys::askToRemove;
    for (const std::string& key : LoadWebSettings(settings_, unknown))
        if (request_.blnAutomaticCreatingFromFormLoad)
            outcome_.notes.push_back("The Varigram add-on or chart " + key +
                                     " is not installed on this machine; its entry in JpegWhichCharts is ignored.");
    const WorkingChart& c = workingChart();
    // Every image and page name derives from the chart's file name, so nothing can be made before
    // the user has chosen one.
    if (!c.blnVarigramFileNameSetByUser) {
        const std::string text =
            "Please save the Varigram data first so that a filename can be used for the Jpeg image(s).";
        ShowMessageBox(text, kBoxOk);
        failed_ = true;
        return false;
    }
    chartFile_ = c.strVarigramFileName;
    return true;
}

// A failure here sets failed_ but not pagesFailed_: the caller gets its error flag, while the web
// pages are still made and finish can still announce them.
void WebOutputRun::makeMicroCharts() {
    if (request_.blnOnlyMakeMicrocharts) {
        // Stored before the setting is read again below, so that a request for micro charts alone
        // passes that check.
        SaveSetting(kMainApplication, kMicroChartSection, kMakeWithWebPagesKey, "-1");
        if (ReadNumberSetting(kMainApplication, kMicroChartSection, kToldForcedMakeWithWebPagesKey, 0) == 0) {
            const std::string text = std::string("In order to show the MicroCharts, Varigram ") +
                                     "has set the MicroCharts to be made automatically with any web pages. " +
                                     "This is necessary in order to keep the MicroCharts up-to-date. " + kCrLf + kCrLf +
                                     "(In Varigram, see the MicroCharts menu if you wish to change this setting.)";
            // Only a person who saw the message has been told: an unattended run reports it, and a
            // box that could not be shown tells nobody. The user hears of it until then.
            if (request_.blnAutomaticCreatingFromFormLoad)
                outcome_.notes.push_back(text);
            else if (ShowMessageBox(text, kBoxInformation, "Setting for MicroCharts") != kAnswerNone)
                SaveSetting(kMainApplication, kMicroChartSection, kToldForcedMakeWithWebPagesKey, "-1");
        }
    }
    // Without a stored setting the value is 0, and no micro charts are made.
    if (ReadNumberSetting(kMainApplication, kMicroChartSection, kMakeWithWebPagesKey, 0) == 0) return;
    bool microError = false;
    const MicroChartOutcome made = MakeMicroChartImages(*services_.picture, request_.blnShowMsgBoxAtEnd, microError);
    if (made == MicroChartOutcome::made) {
        // The paths are worked out from the chart file and the current settings, since the call
        // above returns only an outcome.
        for (const MicroChartImage& image : MicroChartImagesFor(chartFile_, ReadMicroChartSettings()))
            outcome_.filesWritten.push_back(image.path);
    } else {
        // The micro charts' own messages told the user already, when they were to be told.
        failed_ = true;
        outcome_.failures.push_back(std::string("Unable to make MicroChart file(s) for:") + kCrLf + chartFile_);
    }
}

// False means that no page is made. A chart outside the permitted folder is only noted and leaves
// the error flag alone; an unconfirmed location or a folder that could not be created counts as a
// failure.
bool WebOutputRun::findLocation() {
    WebLocationRequest where;
    where.chartFile = chartFile_;
    where.unattended = request_.blnAutomaticCreatingFromFormLoad;
    where.showMessages = request_.blnShowMsgBoxAtEnd;
    where.dashboardFolder = request_.strTempBaseForDashboard;
    location_ = FindWebLocation(settings_, where);
    switch (location_.outcome) {
        case WebLocation::Outcome::found: return true;
        case WebLocation::Outcome::outsideFolder:
            outcome_.notes.push_back("Only files in " + settings_.AbsoluteFolderToGenerateRelativeLinks +
                                     " or a sub-folder have web pages made for them: none was made for " + chartFile_);
            return false;
        case WebLocation::Outcome::cancelled:
            failed_ = true;
            outcome_.failures.push_back("The web page was not made: its location was not confirmed.");
            return false;
        case WebLocation::Outcome::folderFailed:
            failed_ = true;
            outcome_.failures.push_back("Unable to create the folder for the web page of " + chartFile_);
            return false;
    }
    // Reached only by an outcome that has no case above; it is treated as no location.
    return false;
}

// Writes the page at the plain base name that leads on to the size pages, and makes it the page to
// show.
bool WebOutputRun::writeRedirectPage() {
    std::vector<std::string> names;
    // File names without folders, in the order of plan_.sizes, so that an index means the same
    // size in both lists. The links stay good when the whole folder is moved.
    for (int i = 0; i < int(plan_.sizes.size()); ++i)
        names.push_back(GetFileNamePart(pagePath(SizeNameBase(location_.base, plan_, i))));
    const bool markOfTheWeb = ReadNumberSetting(kMainApplication, kJpegSection, kMarkOfTheWebKey, 0) != 0;
    const std::string path = location_.base + ".htm";
    try {
        ReplaceOutputFile(path, RedirectPageText(plan_, names, markOfTheWeb) + kCrLf);
    } catch (const BasicError& e) {
        // The failure is recorded directly and not through fail, which would bring up a box of its
        // own besides this report.
        ReportPageNotWritten(path, e);
        failed_ = pagesFailed_ = true;
        outcome_.failures.push_back("An error occured making html file:" + std::string(kCrLf) + path + kCrLf +
                                    std::to_string(e.number()) + ": " + e.description());
        return false;
    }
    outcome_.filesWritten.push_back(path);
    // Set before any size is made; makeSize keeps a page already chosen here.
    outcome_.pageShown = path;
    return true;
}

// Plans the sizes, prepares the drawing state and makes one page per size. An empty plan or a
// failed redirect page ends it before any image is drawn.
void WebOutputRun::makePages() {
    plan_ = PlanWebSizes(settings_, services_.screen);
    if (plan_.sizes.empty()) {
        fail(std::string("No web page was made for ") + chartFile_ + ":" + kCrLf +
             "no image size is in use (see Si&ze of Web Page(s) in the Web Builder menu).");
        return;
    }
    WorkingChart& c = workingChart();
    // Restored on every way out, exceptions included, so that later drawing on screen is not taken
    // for web pictures.
    PutBack<bool> webPictures(drawingState().blnMakingWebPictures, true);
    // makeImage sets GType anew for each image; this brings back the part the chart had before the
    // run.
    PutBack<Integer> part(c.GType, c.GType);
    drawingState().lngBackgroundColour =
        ReadLongSetting(kMainApplication, "Graphs", "BackgroundColour", kDefaultChartBackground);
    if (plan_.redirectPage && !writeRedirectPage()) return;
    for (int i = 0; i < int(plan_.sizes.size()); ++i) makeSize(i);
}

// Draws the images of one size, then writes the page that shows them.
void WebOutputRun::makeSize(int i) {
    const std::string nameBase = SizeNameBase(location_.base, plan_, i);
    // Without a redirect page the default size's page is shown. With three sizes and defaultIndex
    // 1, the first is passed over and the second taken; with defaultIndex -1 the first is taken,
    // and later sizes find the field filled.
    if (outcome_.pageShown.empty() &&
        (plan_.isDefault(i) || plan_.defaultIndex < 0 || plan_.defaultIndex >= int(plan_.sizes.size())))
        outcome_.pageShown = pagePath(nameBase);
    SizePage page;
    // A count of 0 is raised to 1, so that the loop below still draws the chart once.
    const Integer partitions = std::max<Integer>(workingChart().NumPartitions, 1);
    const bool twoParts =
        workingChart().CType == chart_type::kSingleMeasurements || workingChart().CType == chart_type::kSubgroup;
    for (std::size_t k = 0; k < kWebChartKinds.size(); ++k) {
        if (!settings_.includeKind[k]) continue;
        const std::string code = kWebChartKinds[k].code;
        // Partitions are made from the last to the first: with three, the images and their list
        // entries run 3, 2, 1. The size buttons therefore go on the highest partition of the first
        // included kind.
        for (Integer p = partitions; p >= 1; --p) {
            // GTM draws part 0. GTR draws part 1 and GTT draws both parts in one image, but for
            // chart types without two parts both fall back to part 0 alone.
            if (code == "GTM") makeImage(i, page, p, 0, false, "");
            if (code == "GTR") makeImage(i, page, p, twoParts ? 1 : 0, false, "_GTR");
            if (code == "GTT") makeImage(i, page, p, 0, twoParts, "_GTT");
        }
    }
    bool pageError = false;
    const std::string path = pagePath(nameBase);
    // A page is written only when the images it shows are: it never points at an image that is
    // not there. A run that leaves its writes to the caller (a batch run) leaves its page to them
    // as well, to be written once its images are; a run that writes them itself waits for them,
    // and tells their failures first.
    if (services_.fileWrites == nullptr) endWebFileWrites();
    // With the caller's queue only an image that failed before its write began is known here, as
    // the others may still be under way. With the run's own writes the line above has waited, so
    // every listed image can be checked.
    const bool imagesWritten =
        !page.imageNotWritten && (services_.fileWrites != nullptr || writes_.written(ImagesOfList(page.imageList)));
    if (imagesWritten) MakeHTML(page.imageList, nameBase + ".htm", page.mapText, pageError, services_.fileWrites);
    // Kept for a failed page too, since the closing message in finish names it.
    lastPage_ = path;
    if (!imagesWritten || pageError) {
        // No box is shown at this point; finish tells the user once for the whole run.
        failed_ = pagesFailed_ = true;
        outcome_.failures.push_back("Unable to make HTML file:" + std::string(kCrLf) + path);
    } else {
        outcome_.filesWritten.push_back(path);
    }
}

// Paints the buttons that lead to the neighbouring sizes onto the image and returns their map
// areas. The first size has no reduce button and the last no enlarge button, so a plan with a
// single size gets neither.
std::vector<std::string> WebOutputRun::buttonAreas(int i, DrawingTarget& target) {
    std::vector<std::string> areas;
    const int n = int(plan_.sizes.size());
    const Picture& enlarge = EnlargeButtonPicture();
    const Long wb = enlarge.width, hb = enlarge.height;
    // Only the file name is used, so the link works from a page in the same folder.
    auto pageOf = [&](int size) { return GetFileNamePart(pagePath(SizeNameBase(location_.base, plan_, size))); };
    Long reduceTop = 0;
    if (i != n - 1) {
        target.PaintPicture(enlarge, 0, 0);
        areas.push_back(ButtonAreaLine(
            {0, hb - 1, wb, "Enlarge to " + ScreenSizeText(plan_.sizes[std::size_t(i + 1)]), pageOf(i + 1)}));
        // The reduce button starts on the last row of the enlarge button. With a height of 20,
        // enlarge covers 0 to 19, and reduce is painted at 19 with an area from 19 to 39. Without
        // an enlarge button it starts at 0.
        reduceTop = hb - 1;
    }
    if (i != 0) {
        target.PaintPicture(ReduceButtonPicture(), 0, Single(reduceTop));
        // The area takes its width and height from the enlarge picture, so both button pictures
        // need the same size.
        areas.push_back(
            ButtonAreaLine({reduceTop, reduceTop + hb, wb,
                            "Reduce to " + ScreenSizeText(plan_.sizes[std::size_t(i - 1)]), pageOf(i - 1)}));
    }
    return areas;
}

// Draws one image, starts its JPEG write and adds its map and list entry to the page. A BasicError
// ends up as a recorded failure and does not leave this method, so the remaining images are still
// made.
void WebOutputRun::makeImage(int i, SizePage& page, Integer partition, Integer part, bool together,
                             const char* kindSuffix) {
    const WebImageSize& size = plan_.sizes[std::size_t(i)];
    WorkingChart& c = workingChart();
    // Partition 1 carries no number: partition 2 of the GTR kind ends in "_p2_GTR.jpg", partition
    // 1 of GTM in just ".jpg".
    std::string jpeg = SizeNameBase(location_.base, plan_, i) +
                       (partition == 1 ? "" : "_p" + std::to_string(partition)) + kindSuffix + ".jpg";
    // Only the file name is changed; the folder already exists under its own spelling.
    if (settings_.RemoveSpacesLowercaseFilenames)
        jpeg = GetFolderPart(jpeg) + RemoveSpacesLowercase(GetFileNamePart(jpeg));
    AreaLines areas;
    bool hotSpotTable = false;
    try {
        c.GType = part;
        // Partitions count from 1 here but from 0 in this call, so partition 1 is passed as 0.
        const PartitionRange range =
            GetPartitionStartEnd(Integer(partition - 1), -1, std::max<Integer>(c.NumPartitions, 1));
        // Cleared first, so that the check after the drawing does not see an error left by an
        // earlier one.
        coreState().lngErrorCode = 0;
        DrawingTarget& target =
            services_.picture->Prepare(size.imageWidth, size.imageHeight, drawingState().lngBackgroundColour);
        Integer first = range.startPoint, last = range.endPoint;
        DrawChartRequest drawing;
        drawing.partitionNumber = partition;
        drawing.areaPart = kAreaWhole;
        drawing.fontScaleOverride = WebFontScale(plan_, i);
        drawing.bothChartParts = together;
        drawing.drawGraphTexts = true;
        drawing.allowAddOnPicture = false;
        // A drawing that fails before its symbols must not leave the last drawing's table to
        // be mapped onto this image.
        chartGeometry().varSymbolPositions.clear();
        try {
            DrawChart(target, first, last, drawing);
        } catch (const BasicError& e) {
            // The exception becomes an error code instead of leaving the block: the image counts
            // as failed, yet it is still exported and mapped as far as it was drawn.
            coreState().lngErrorCode = e.number();
        }
        // The drawing reports a failing step in its own box and goes on (or ends on Cancel):
        // the image is not whole either way.
        if (coreState().lngErrorCode != 0 || drawingState().lngDrawingErrorsReported != 0)
            fail("Error drawing " + chartFile_);
        // Read before anything else is drawn, since the hot spots belong to the last drawing. An
        // image with both parts asks for parts 0 to 1, any other for its one part.
        const PointHotSpots spots = HotSpotsOfLastDrawing(together ? 0 : part, together ? 1 : part,
                                                          double(size.imageWidth), double(size.imageHeight));
        // Painted before the export starts, as otherwise the buttons would be missing from the
        // JPEG. Their areas are added ahead of the points because a browser follows the first
        // matching area where two overlap.
        if (plan_.buttonsAllowed && !page.buttonsPainted) {
            // Set before painting, so a failure there is not tried again on the next image.
            page.buttonsPainted = true;
            for (const std::string& line : buttonAreas(i, target)) areas.add(line);
        }
        hotSpotTable = spots.exists;
        // The finished image is encoded and written beside the rest of the run: its map, the
        // page, the next images.
        writes_.settle(jpeg);
        // An error thrown while starting is caught below; one that comes up during the write
        // appears only when the writes are finished.
        writes_.add(jpeg, services_.picture->StartExportJpeg(jpeg, settings_.Quality));
        const bool addComment = ReadNumberSetting(kMainApplication, kJpegSection, kAddCommentToToolTipKey, -1) != 0;
        areas.addPoints(spots, addComment);
        // Listed as soon as the write has begun; endWebFileWrites takes the path out again if the
        // write fails.
        outcome_.filesWritten.push_back(jpeg);
    } catch (const BasicError& e) {
        // Tells makeSize not to write a page for this size, even when its other images succeed.
        page.imageNotWritten = true;
        fail(ImageWriteFailureText(jpeg, e));
    }
    // An image without a map of its own refers to none.
    std::string mapName;
    if (hotSpotTable || !areas.empty()) {
        // The counter rises only for images that have a map, giving "imagemap1", "imagemap2" and
        // so on, unique within the page.
        mapName = "imagemap" + std::to_string(++page.mapCounter);
        AppendImageMap(page.mapText, mapName, areas);
    }
    // One line per image: its path, a tab and the map name, which is empty for an image without a
    // map. A failed image is listed as well.
    page.imageList += jpeg + "\t" + mapName + kCrLf;
}

// Called after each size and once more at the end of the run.
void WebOutputRun::endWebFileWrites() {
    for (const WebFileWriteFailure& failure : writes_.finish()) {
        auto& written = outcome_.filesWritten;
        // The path was listed when its write began, so it must go before the outcome is returned.
        written.erase(std::remove(written.begin(), written.end(), failure.path), written.end());
        fail(failure.text);
    }
}

// Tells the user how the run ended, if boxes are allowed. It looks at pagesFailed_, not failed_,
// so failed micro charts alone do not hide the success message.
void WebOutputRun::finish() {
    if (!request_.blnShowMsgBoxAtEnd) return;
    if (!pagesFailed_) {
        MessageWindowBox box;
        box.title = "Web Page Made";
        box.image = 2;
        box.captions = {"Close", "&Show Web Page"};
        box.defaultButton = 1;
        box.closeAnswer = 1;
        box.prompt = std::string("HTML file made:") + kCrLf + kCrLf + outcome_.pageShown + kCrLf + kCrLf +
                     "Click on the 'Show Web Page' button to show this page.";
        // Answer 2 is the second caption, "Show Web Page"; closing the window gives 1. Without an
        // openPage service the answer has no effect.
        if (windows().messages.ShowMessageWindow(box) == 2 && services_.openPage) {
            const Long opened = OpenDocument(outcome_.pageShown, services_.openPage);
            if (opened != kShellOpened) ShowMessageBox(OpenFailureMessage(outcome_.pageShown, opened), kBoxExclamation);
        }
    } else if (!lastPage_.empty()) {
        // Not reached when the run stopped before its first size page, as those failures have had
        // their own message.
        ShowMessageBox(std::string("Unable to make HTML file:") + kCrLf + kCrLf + lastPage_ + kCrLf + kCrLf +
                           "Please check that the folder/drive is not write protected.",
                       kBoxExclamation);
    }
}

}  // namespace

// Runs the steps in their fixed order. blnError is set from the run's flag, while the outcome
// holds the texts of failures and notes.
MakeWebOutcome MakeWeb(const MakeWebRequest& request, bool& blnError, WebOutputServices& services) {
    MakeWebOutcome outcome;
    blnError = false;
    // Declared before the run, which keeps a reference to it, so it is destroyed after the run. It
    // stays unused when the caller supplies its own queue.
    WebFileWrites ownWrites;
    const bool writesOwn = services.fileWrites == nullptr;
    WebOutputRun run(request, services, writesOwn ? ownWrites : *services.fileWrites, outcome);
    if (run.start()) {
        run.makeMicroCharts();
        if (!request.blnOnlyMakeMicrocharts && run.findLocation()) {
            run.makePages();
            // Must come before finish: a write that fails late still has to turn the success
            // message into the failure message.
            if (writesOwn) run.endWebFileWrites();
            run.finish();
        }
    }
    blnError = run.failed();
    return outcome;
}

}  // namespace vg
