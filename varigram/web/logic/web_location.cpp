// The web location of a chart: the dashboard product's rule first, then the user's own web
// folder settings. Paths are native: folders are joined with "/", and whether a chart lies in
// the folder of the kept structure is decided folder by folder, never by the letters alone.
#include "varigram/web/logic/web_location.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/ports/window_ports.h"
#include "varigram/web/logic/micro_chart_images.h"

namespace vg {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProductWebSite = "www.selvo-kelmor.example";

// Both slash kinds count, and an empty folder counts as having no separator.
bool endsWithSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// The folder must not be empty: "" and "a.vgc" would give "/a.vgc", a path at the root.
// FindWebLocation tests its folders for this before calling.
std::string joined(const std::string& folder, const std::string& name) {
    return endsWithSeparator(folder) ? folder + name : folder + "/" + name;
}

std::string convertedName(const WebBuilderSettings& s, const std::string& name) {
    return s.RemoveSpacesLowercaseFilenames ? RemoveSpacesLowercase(name) : name;
}

// The dashboard product places the web files beside its own web file.
bool dashboardFolderWanted(const WebBuilderSettings& s) {
    // The first flag switches the rule off altogether. Otherwise one of three conditions is
    // enough: with the same-folder flag set, Folder "/w" and no absolute folder the answer is
    // false, while an empty Folder makes it true.
    return !s.VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln &&
           (!s.VGFilesInSameFolderTRUE_SubFolderFALSE || s.Folder.empty() ||
            !s.AbsoluteFolderToGenerateRelativeLinks.empty());
}

bool userGoesOnDespiteTheDashboard() {
    const std::string prompt =
        std::string("The settings in The Tallyboard indicate that the Varigram web page files are to be placed with ") +
        " (or in a subfolder of) a dashboard web file. As such, the web page will need to be made from " +
        "The Tallyboard file to be placed correctly." + kCrLf + kCrLf +
        "However, if you do want to continue creating the web page then it will be made according to the chosen " +
        "settings here (see the Web Builder menu for these)." + kCrLf + kCrLf +
        "Click on OK to continue and make the web page, or click on Cancel to not make it.";
    // Closing the box with anything but OK counts as declining.
    return ShowMessageBox(prompt, kBoxOkCancel + kBoxExclamation, "Varigram Web Page Location") == kAnswerOk;
}

// A notice without a choice: FindWebLocation goes on with the user's own settings afterwards.
void tellTheDashboardFolderIsMissing() {
    MessageWindowBox box;
    box.title = "Missing Varigram Web Page Location";
    box.image = 1;
    box.dontShowAgainKey = "MissingVarigramWebPage_TBShouldHaveSetIt";
    box.prompt = std::string("The settings in The Tallyboard indicate that the Varigram web page files ") +
                 "are to be placed with " + " (or in a subfolder of) a dashboard web file. " +
                 "However, this folder setting was not passed to Varigram." + kCrLf + kCrLf +
                 "Please check that you have up-to-date releases of both Varigram and The Tallyboard " +
                 "from the Varigram web site " + kProductWebSite + ". If this does " +
                 "not resolve the problem then please do contact Selvo Kelmor." + kCrLf + kCrLf +
                 "The Varigram web page files will be made according to the chosen " +
                 "settings in Varigram (see the Web Builder menu in Varigram for these).";
    windows().messages.ShowMessageWindow(box);
}

void tellOnlyFilesInTheFolder(const std::string& absoluteFolder) {
    ShowMessageBox(std::string("Only files in ") + kCrLf + kCrLf + absoluteFolder + kCrLf + kCrLf +
                       "or a sub-folder will have web pages created for them. Please see the submenu " +
                       "'Keep Relative Folder Structure for web files based on Absolute Path' " +
                       "of the Web Builder menu for more information.",
                   kBoxExclamation);
}

// The chart file's path below the folder of the kept structure, folder by folder; empty when it
// does not lie below it.
std::string pathBelow(const std::string& folder, const std::string& file) {
    // The comparison works on the path text alone, so neither path has to exist and symbolic links
    // are not followed. Below "/charts", the file "/charts/a/b.vgc" gives "a/b.vgc", while
    // "/charts2/b.vgc" gives "../charts2/b.vgc" and is refused.
    const fs::path relative = fs::path(file).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    // The first component is compared as a whole, so a folder named "..old" still counts as lying
    // below. The relative path is empty when one path is absolute and the other is not.
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative.string();
}

// Turns the system's errno into the runtime's error number, so that the message can show a number
// with its errorDescription. A used-up quota counts as a full disk, and a code not listed becomes
// a device error.
int errorNumberOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return errnum::kPathNotFound;
        case ENOSPC:
        case EDQUOT: return errnum::kDiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return errnum::kPathFileAccessError;
        case EEXIST: return errnum::kFileAlreadyExists;  // a file stands where the folder would
        default: return errnum::kDeviceIoError;
    }
}

// stat follows symbolic links, so a link to a folder passes. A path that can't be examined for
// whatever reason counts as no folder.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The size test keeps the root "/" from becoming an empty path.
std::string withoutTrailingSeparator(std::string path) {
    if (path.size() > 1 && endsWithSeparator(path)) path.pop_back();
    return path;
}

}  // namespace

std::string WebBase(const std::string& webPath) { return MicroChartBase(webPath); }

WebLocation FindWebLocation(const WebBuilderSettings& s, const WebLocationRequest& request) {
    WebLocation location;
    const std::string chartName = GetFileNamePart(request.chartFile);
    std::string webPath;
    // Stays true when the dashboard rule applies but no folder was given, so the chart still gets
    // a location from the user's settings.
    bool ownSettings = true;
    bool makeFolders = false;
    if (dashboardFolderWanted(s)) {
        // An unattended run skips the question and goes on as if the user had agreed.
        if (!request.unattended && !userGoesOnDespiteTheDashboard()) {
            location.outcome = WebLocation::Outcome::cancelled;
            return location;
        }
        if (!request.dashboardFolder.empty()) {
            webPath = joined(request.dashboardFolder, convertedName(s, chartName));
            ownSettings = false;
        } else {
            tellTheDashboardFolderIsMissing();
        }
    }
    if (ownSettings) {
        if (s.Folder.empty()) {
            webPath = request.chartFile;
        } else if (s.AbsoluteFolderToGenerateRelativeLinks.empty()) {
            // makeFolders stays false here, so this folder is neither checked nor created.
            webPath = joined(s.Folder, chartName);
        } else {
            const std::string below = pathBelow(s.AbsoluteFolderToGenerateRelativeLinks, request.chartFile);
            if (below.empty()) {
                // showMessages decides about the note alone; the outcome is the same without it.
                if (request.showMessages) tellOnlyFilesInTheFolder(s.AbsoluteFolderToGenerateRelativeLinks);
                location.outcome = WebLocation::Outcome::outsideFolder;
                return location;
            }
            // With the web folder "/web" and the kept structure below "/charts", the chart
            // "/charts/a/b.vgc" goes to "/web/a/b.vgc". The subfolder "a" may not exist yet, hence
            // makeFolders.
            webPath = joined(s.Folder, below);
            makeFolders = true;
        }
    }
    std::string folder = GetFolderPart(webPath);
    const std::string name = convertedName(s, GetFileNamePart(webPath));
    if (!folder.empty() && makeFolders) {
        // The folder's name is converted before it is created, so that the folder on disk and the
        // one in webPath are the same. In the other cases the folder keeps its spelling, as
        // nothing would create a renamed one.
        folder = RemoveSpacesForWebFolderIfNecessary(s, folder);
        if (!CheckFoldersExistAndCreateIfNeeded(folder)) {
            location.outcome = WebLocation::Outcome::folderFailed;
            return location;
        }
    }
    // Nothing is put between the two parts, so the folder part has to bring its own trailing
    // separator.
    location.webPath = folder + name;
    location.base = WebBase(location.webPath);
    return location;
}

bool CheckFoldersExistAndCreateIfNeeded(const std::string& strPathOnly) {
    const std::string given = withoutTrailingSeparator(strPathOnly);
    // The missing folders, innermost first. A path whose every folder is missing up to its root
    // (or a relative path with no folder that exists) cannot be made.
    std::vector<std::string> missing;
    std::string path = given;
    // Climbs until a folder exists and creates nothing on the way, so giving up here leaves the
    // disk untouched. For "/w/a/b" with only "/w" present, missing becomes "/w/a/b", "/w/a".
    while (!isFolder(path)) {
        if (path.empty() || path == "/" || path.find('/') == std::string::npos) {
            ShowMessageBox(std::string("Unable to create folder:") + kCrLf + strPathOnly, kBoxExclamation);
            return false;
        }
        missing.push_back(path);
        // The separator is cut off so that the next round looks at the parent's own name and
        // climbs one folder further.
        path = withoutTrailingSeparator(GetFolderPart(path));
        if (path.empty()) path = "/";
    }
    // Runs backwards because mkdir makes a single folder and needs its parent in place. A folder
    // that something else created since the search counts as made.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // The folder gets the rights this user's new folders get: the umask decides.
        if (::mkdir(it->c_str(), 0777) == 0 || (errno == EEXIST && isFolder(*it))) continue;
        // errno is saved first, since the calls that build and show the message may overwrite it.
        const int error = errno;
        const int number = errorNumberOf(error);
        ShowMessageBox(std::string("Error creating path:") + kCrLf + kCrLf + *it + kCrLf + kCrLf +
                           std::to_string(number) + ": " + errorDescription(number) + " (" + std::strerror(error) +
                           ")" + kCrLf + kCrLf +
                           "(Check that the drive and containing folder exists and that they are not read only.)",
                       kBoxExclamation);
        // Outer folders already made in this run are left in place.
        return false;
    }
    return true;
}

}  // namespace vg
