// One check of the update checker: it reads the download page, marks the links to newer
// installers of the installed products, writes its progress into the report and records its
// outcome. What it finds is never downloaded or run: the user is shown the links.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "updater/logic/page_links.h"

namespace vg {

// The download page: plain HTTP on the maker's web server, whose host is the machine-wide
// setting "DownloadPageHost" (else the user's own, else the maker's server).
inline constexpr const char* kDefaultDownloadHost = "www.selvo-kelmor.example";
inline constexpr const char* kDownloadPagePath = "/software/downloads.htm";
std::string DownloadPageAddress();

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
    int errorNumber = 0;  // why the search failed; 0 when it did not
    std::string errorDescription;
    std::string location;         // the page's address as read
    std::vector<PageLink> links;  // the page's links, newer installers marked
};

// Reads the page and marks the newer installers, reporting each step.
UpdateSearch LookForUpdates(UpdateCheckPorts& ports, PageReader& reader, const std::string& address);

// Returns after more than the seconds.
void Wait(UpdateCheckPorts& ports, double seconds);
// A count-down in the report: the seconds left as they change, as "." with dots or else as the
// number and a blank; stops at once when cancelled; ends the line.
void CountDown(UpdateCheckPorts& ports, Integer seconds, bool dots);

// The report's first line of a check.
std::string CheckStartLine(Date now);

// Runs a check after its first line: in automatic mode a second's wait first; then the search,
// its outcome recorded in the settings and its closing lines reported.
UpdateSearch RunUpdateCheck(UpdateCheckPorts& ports, PageReader& reader, Date now, bool autoRun);

// A page of the download page's links for the user's browser, newer installers marked: web
// addresses are links, other addresses plain text, and every text escaped.
std::string UpdatesPage(const std::string& pageAddress, const std::vector<PageLink>& links);

}  // namespace vg
