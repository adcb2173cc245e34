// The waits of a check look at a clock that only goes forward, so a check that runs over
// midnight waits as long as any other.
#include "updater/logic/update_check.h"

#include <cmath>

#include "runtime/errors.h"
#include "runtime/html_escape.h"
#include "shared/settings/registry_routines.h"
#include "updater/logic/installer_search.h"
#include "updater/logic/page_links.h"
#include "updater/logic/update_options.h"
#include "varigram/updates/update_schedule.h"

namespace vg {

namespace {

// Seconds: the longest wait for the page, the pause between two looks at the reader, and the pause
// between two looks at the clock in Wait and CountDown.
constexpr double kPageSeconds = 15;
constexpr double kRoundSeconds = 0.1;
constexpr double kWaitRoundSeconds = 0.05;

// The dots of a waiting loop: one at once, then one each time the whole seconds left change.
class CountDownDots {
public:
    // The time runs from construction, so the object is made right where the wait begins.
    CountDownDots(UpdateCheckPorts& ports, double limit) : ports_(ports), limit_(limit), start_(ports.Seconds()) {}
    void Round() {
        // With a limit of 15, the first second gives "15", the next "14", and so on. The text
        // changes once a second however often Round is called, and "0" writes no dot, so a full
        // wait shows at most 15 dots.
        const std::string left = std::to_string(static_cast<long>(limit_ - std::floor(Elapsed())));
        if (left != last_ && left != "0") {
            ports_.Report(".", false);
            last_ = left;
        }
    }
    double Elapsed() const { return std::fabs(ports_.Seconds() - start_); }

private:
    UpdateCheckPorts& ports_;
    double limit_;
    double start_;
    std::string last_;
};

// Every early end of LookForUpdates comes through here, even before the reader was started. The
// error number and description are kept: RunUpdateCheck tells a failure from a cancelled check by
// them.
UpdateSearch givingUp(PageReader& reader, UpdateSearch search) {
    reader.Abort();
    search.found = false;
    search.links.clear();
    return search;
}

}  // namespace

std::vector<std::string> DownloadPageSettingLines(const DownloadPage& page, const std::string& machineSettingsFile,
                                                  const std::string& userSettingsFile) {
    // The order matters: RunUpdateCheck takes the first of its setting lines as the one-line
    // failure, so the first line has to name the problem by itself.
    std::vector<std::string> lines;
    if (page.setting.empty())
        lines.push_back("No download page is set, so there is nothing to check.");
    else
        lines.push_back("The download page's host \"" + page.setting + "\" is not a host name.");
    lines.push_back(std::string("Give the host of the web server as the setting \"") + kDownloadPageHostKey +
                    "\", with \"https://\" in front for a secure page:");
    // The machine's section has the maker's key in its path, the user's section below does not.
    lines.push_back(std::string("for every user in ") + machineSettingsFile + ", section [SOFTWARE\\" + kMakerKey +
                    "\\" + kUpdaterApplication + "\\" + kUpdaterSection + "];");
    lines.push_back(std::string("for yourself in ") + userSettingsFile + ", section [Software\\" + kUpdaterApplication +
                    "\\" + kUpdaterSection + "];");
    lines.push_back(std::string("as a line such as:  s ") + kDownloadPageHostKey + "=https://downloads.example");
    return lines;
}

// A result with found false has three meanings: with an error number the search failed; without
// one it was cancelled or found nothing newer. The caller asks Cancelled again to tell the last
// two apart.
UpdateSearch LookForUpdates(UpdateCheckPorts& ports, PageReader& reader, const std::string& address) {
    UpdateSearch search;
    ports.Report("Accessing the internet - ", false);
    ports.Report("done.", true);
    if (ports.Cancelled()) return givingUp(reader, search);
    ports.Report("Web page containing possible updates:", true);
    ports.Report(address, true);
    ports.Report("Checking connection ", false);
    if (ports.Cancelled()) return givingUp(reader, search);
    // The reader writes its error straight into the result, which givingUp hands on.
    if (!reader.Start(address, search.errorNumber, search.errorDescription)) return givingUp(reader, search);

    // The page: until it has been read, or its reading failed, for 15 seconds at most.
    CountDownDots page(ports, kPageSeconds);
    // Four things end this loop: a location, the end of the reading, a cancel and the time limit.
    // The first look comes before any pause, so a page that is already there costs no wait.
    for (;;) {
        page.Round();
        search.location = reader.Location();
        if (!search.location.empty() || reader.Ended()) break;
        ports.Pause(kRoundSeconds);
        // Asked right after the pause, because the window's events, and with them the user's wish
        // to stop, come through during it.
        if (ports.Cancelled()) return givingUp(reader, search);
        if (page.Elapsed() > kPageSeconds) break;
    }
    ports.Report(" done.", true);
    if (search.location.empty()) {
        // The reader is asked for its reason before givingUp aborts it. When it knows none, as can
        // happen when the time ran out, the failure counts as a page not read.
        search.errorNumber = reader.FailureNumber() != 0 ? reader.FailureNumber() : kPageNotRead;
        search.errorDescription = reader.FailureDescription();
        if (search.errorDescription.empty()) search.errorDescription = errorDescription(search.errorNumber);
        return givingUp(reader, search);
    }
    // A page that was sent on from the address asked for is named as it was read.
    if (search.location != address) ports.Report("(read from " + search.location + ")", true);

    // The page's links come whole with its text: the two waits for them end at their first round.
    ports.Report("Checking web page ", false);
    // The temporary object starts with 5 seconds left and no last text, so its one round writes
    // exactly one dot.
    CountDownDots(ports, 5).Round();
    PageLinks parsed = ParsePageLinks(reader.Text());
    ports.Report(" done.", true);
    if (ports.Cancelled()) return givingUp(reader, search);
    ports.Report("Checking web page contents ", false);
    CountDownDots(ports, 5).Round();
    ports.Report(" done.", true);
    // A page with three links or fewer counts as not read, although its text arrived; four links
    // are the least that are searched. The standard description is set, so RunUpdateCheck adds no
    // detail in brackets.
    if (parsed.links.size() <= 3) {
        search.errorNumber = kPageNotRead;
        search.errorDescription = errorDescription(kPageNotRead);
        return givingUp(reader, search);
    }

    ports.Report("Looking for newer downloads - ", false);
    // This must come before the marking, which judges the absolute addresses. A base element can
    // lead relative links to another origin; they are then passed over, since the origin compared
    // is that of the page's location.
    for (PageLink& link : parsed.links) link.address = reader.Resolve(parsed.baseHref, link.href);
    // Only the links of the page's own origin are trusted: where it was read from, after any
    // redirect the server asked for.
    search.found = MarkNewerInstallers(parsed.links, WebAddressOrigin(search.location),
                                       [&](const std::string& name) { return ports.InstalledVersion(name); });
    // Moved only now, because the marking changes the links in place and needs them whole.
    search.links = std::move(parsed.links);
    ports.Report("done.", true);
    ports.Report(search.found ? "UPDATES FOUND." : "No updates found.", true);
    return search;
}

// A cancel does not shorten this wait, so the caller has to ask for it afterwards.
void Wait(UpdateCheckPorts& ports, double seconds) {
    const double start = ports.Seconds();
    while (std::fabs(ports.Seconds() - start) <= seconds) ports.Pause(kWaitRoundSeconds);
}

// With 3 seconds and no dots the report gets "3 2 1 " and then the line break. Zero is not
// written, and the loop goes on until the time is really past. A cancel returns without the line
// break.
void CountDown(UpdateCheckPorts& ports, Integer seconds, bool dots) {
    const double start = ports.Seconds();
    std::string last;
    for (;;) {
        const double elapsed = std::fabs(ports.Seconds() - start);
        if (elapsed > seconds) break;
        const std::string left = std::to_string(static_cast<long>(seconds - std::floor(elapsed)));
        if (left != last && left != "0") {
            ports.Report(dots ? "." : left + " ", false);
            last = left;
        }
        ports.Pause(kWaitRoundSeconds);
        if (ports.Cancelled()) return;
    }
    ports.Report("", true);
}

std::string CheckStartLine(Date now) { return "Start looking for updates " + ShownDateTimeText(now); }

// The outcome is recorded once on each path that has a page: as completed when the search ran
// through, with or without finds, and as failed after an error or a cancel.
UpdateSearch RunUpdateCheck(UpdateCheckPorts& ports, PageReader& reader, const DownloadPage& page, Date now,
                            bool autoRun, const std::vector<std::string>& settingLines) {
    UpdateSearch search;
    if (page.address.empty()) {
        // Returns before anything is recorded, so the last check's outcome stays in the settings
        // as it was.
        search.noPage = true;
        search.failure = settingLines.empty() ? std::string() : settingLines.front();
        for (const std::string& line : settingLines) ports.Report(line, true);
        return search;
    }
    if (autoRun) {
        ports.Report("(Waiting.)", true);
        Wait(ports, 1);
    }
    // After a cancel during the wait the search stays empty, with no error number, and ends in the
    // cancelled branch below.
    if (!ports.Cancelled()) search = LookForUpdates(ports, reader, page.address);
    // Finds are looked at first: a cancel that comes after the marking does not take them away.
    if (search.found) {
        RecordCheckCompleted(now);
        ports.Report("Click on the 'Show Updates' button to view.", true);
        return search;
    }
    ports.Report("", true);
    // An error goes before a cancel, so a search that failed is reported with its reason even if
    // the user also asked to stop.
    if (search.errorNumber != 0) {
        RecordCheckFailed(now);
        // The standard text for the number tells the reader nothing more than "could not be read",
        // so only a description that differs from it is shown.
        const bool generic = search.errorDescription == errorDescription(search.errorNumber);
        search.failure =
            "The check for updates failed: " +
            (search.errorNumber == kPageNotRead ? "the web page " + page.address + " could not be read" +
                                                      (generic ? std::string() : " (" + search.errorDescription + ")")
                                                : std::to_string(search.errorNumber) + " " + search.errorDescription) +
            ".";
        // The same failure is told in one line for an automatic check and in several for one the
        // user started; search.failure holds the one-line form in both cases.
        if (autoRun) {
            ports.Report(search.failure, true);
        } else if (search.errorNumber == kPageNotRead) {
            ports.Report("Unable to read the required web page -", true);
            ports.Report("perhaps there is a problem with the internet connection?", true);
            if (!generic) ports.Report("(" + search.errorDescription + ")", true);
        } else {
            ports.Report("An error occured while looking for updates:", true);
            ports.Report(std::to_string(search.errorNumber) + "   " + search.errorDescription, true);
        }
    } else if (ports.Cancelled()) {
        // A cancelled check is recorded like a failed one, but search.failure stays empty, as
        // nothing went wrong.
        RecordCheckFailed(now);
        ports.Report("Cancelled looking for updates.", true);
    } else {
        RecordCheckCompleted(now);
    }
    return search;
}

std::string UpdatesPage(const std::string& pageAddress, const std::vector<PageLink>& links) {
    // The test takes lower-case schemes only. Whatever fails it, a script or file address for
    // instance, is shown as text and cannot be clicked.
    auto isWebAddress = [](const std::string& address) {
        return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    };
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Web Update Information</title></head>\n"
        "<body>\n<p>Web page containing possible updates: ";
    const std::string shownAddress = HtmlEscape(pageAddress);
    page += isWebAddress(pageAddress) ? "<a href=\"" + shownAddress + "\">" + shownAddress + "</a>" : shownAddress;
    page += "</p>\n<ul>\n";
    for (const PageLink& link : links) {
        // An anchor without an absolute address leads nowhere and gets no list item.
        if (link.address.empty()) continue;
        // The link's visible text is used, not its markup, so no elements of the download page get
        // into this one. A link around an image may have no text and shows its address instead.
        const std::string text = HtmlEscape(link.text.empty() ? link.address : link.text);
        const std::string address = HtmlEscape(link.address);
        page += "<li>";
        page +=
            isWebAddress(link.address) ? "<a href=\"" + address + "\">" + text + "</a>" : text + " (" + address + ")";
        // The marker is markup itself and goes in unescaped, unlike the texts around it.
        if (link.marked) page += kNewMarker;
        page += "</li>\n";
    }
    page += "</ul>\n</body></html>\n";
    return page;
}

}  // namespace vg
