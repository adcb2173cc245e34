// Where a chart's web files go: beside the chart file, in the web folder, in the web folder
// with the chart folders' structure below a folder of the charts, or where the dashboard product
// asked; and the making of the folders they need.
#pragma once

#include <string>

#include "varigram/web/logic/web_settings.h"

namespace vg {

struct WebLocationRequest {
    std::string chartFile;        // the chart file's full path
    bool unattended = false;      // no question is asked (the batch run)
    bool showMessages = false;    // the user asked for the web page: notes are shown
    std::string dashboardFolder;  // the folder the dashboard product gave, or empty
};

struct WebLocation {
    enum class Outcome {
        found,          // webPath and base hold the location
        cancelled,      // the user declined: no web page, an error for the caller
        outsideFolder,  // the chart lies outside the folder of the kept structure: no web page, no error
        folderFailed,   // a folder of the kept structure could not be made (reported)
    };
    Outcome outcome = Outcome::found;
    std::string webPath;  // the chart file's path moved to the web location, names converted
    std::string base;     // webPath up to its last "." (the whole path when it has none)
};

// The web location of the chart file, as the settings and the dashboard product ask. Names are
// made lower case without blanks when the settings say so. Folders of the kept structure are
// made as needed; a web folder chosen by the user must exist.
WebLocation FindWebLocation(const WebBuilderSettings& settings, const WebLocationRequest& request);

// The path cut before its last "." ("/w/Line1.vgc" gives "/w/Line1"), or the whole path.
std::string WebBase(const std::string& webPath);

// Makes sure the folder exists, making the missing folders outermost first with the user's own
// rights (the umask's). False after its message ("Unable to create folder:" or "Error creating
// path:").
bool CheckFoldersExistAndCreateIfNeeded(const std::string& strPathOnly);

}  // namespace vg
