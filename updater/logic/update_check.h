// One check of the update checker: it reads the download page, marks the links to newer
// installers of the installed products, writes its progress into the report and records its
// outcome. What it finds is never downloaded or run: the user is shown the links.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "updater/logic/page_links.h"
#include "varigram/updates/update_schedule.h"

namespace vg {

// The most of a download page that is read: a page that is larger is no download page.
inline constexpr std::size_t kLargestPageBytes = 4 * 1024 * 1024;

// Where the download page is set, line by line, when none is set (or the setting names no
// host): the setting, the machine-wide settings file and the user's, and a line to put there.
std::vector<std::string> DownloadPageSettingLines(const DownloadPage& page, const std::string& machineSettingsFile,
                                                  const std::string& userSettingsFile);

// Reads one web page, as the check asks for it.
class PageReader {
public:
    virtual ~PageReader() = default;
    // Asks for the page; false when the request cannot be made, with the error's number and
    // description.
    virtual bool Start(const std::string& address, int& errorNumber, std::string& description) = 0;
    // Whether the reading has ended, well or not.
    virtual bool Ended() = 0;
    // The page's address once it has been read (after any redirection); empty until then and
    // when it could not be read.
    virtual std::string Location() = 0;
    // The page's text as UTF-8, once read.
    virtual std::string Text() = 0;
    // A link's address made absolute against the page's base address (when the page gives
    // one) and the page's location.
    virtual std::string Resolve(const std::string& baseHref, const std::string& href) = 0;
    // Stops a reading that has not ended.
    virtual void Abort() = 0;
    // Why the page could not be read, once the reading has ended without it: an error number
    // (kPageNotRead for a page that is not there or cannot be reached) and what happened; 0 and
    // empty while nothing is known.
    virtual int FailureNumber() = 0;
    virtual std::string FailureDescription() = 0;
};

// What a check asks of the window.
class UpdateCheckPorts {
public:
    virtual ~UpdateCheckPorts() = default;
    // Appends the text to the report, then a line break when asked.
    virtual void Report(const std::string& text, bool lineBreak) = 0;
    // Returns after the seconds, letting the window's events through meanwhile.
    virtual void Pause(double seconds) = 0;
    // Seconds on a clock that only goes forward.
    virtual double Seconds() = 0;
    // Whether the user asked to stop.
    virtual bool Cancelled() = 0;
    // The highest version of the product installed on this machine; "" when there is none.
    virtual std::string InstalledVersion(const std::string& installName) = 0;
};

// The error number of a page that could not be read, as for a file that is not there.
inline constexpr int kPageNotRead = 53;

struct UpdateSearch {
    bool found = false;   // at least one newer installer was marked
    bool noPage = false;  // no download page is set: nothing was looked at
    int errorNumber = 0;  // why the search failed; 0 when it did not
    std::string errorDescription;
    std::string failure;          // a failed check in one line; empty when it did not fail
    std::string location;         // the page's address as read
    std::vector<PageLink> links;  // the page's links, newer installers marked
};

// Reads the page and marks the newer installers on the page's own host, reporting each step.
UpdateSearch LookForUpdates(UpdateCheckPorts& ports, PageReader& reader, const std::string& address);

// Returns after more than the seconds.
void Wait(UpdateCheckPorts& ports, double seconds);
// A count-down in the report: the seconds left as they change, as "." with dots or else as the
// number and a blank; stops at once when cancelled; ends the line.
void CountDown(UpdateCheckPorts& ports, Integer seconds, bool dots);

// The report's first line of a check.
std::string CheckStartLine(Date now);

// Runs a check after its first line: in automatic mode a second's wait first; then the search,
// its outcome recorded in the settings and its closing lines reported (an automatic check that
// fails says so in one line). Without a download page nothing is looked at or recorded, and the
// report says where the page is set (settingLines).
UpdateSearch RunUpdateCheck(UpdateCheckPorts& ports, PageReader& reader, const DownloadPage& page, Date now,
                            bool autoRun, const std::vector<std::string>& settingLines);

// A page of the download page's links for the user's browser, newer installers marked: web
// addresses are links, other addresses plain text, and every text escaped.
std::string UpdatesPage(const std::string& pageAddress, const std::vector<PageLink>& links);

}  // namespace vg
