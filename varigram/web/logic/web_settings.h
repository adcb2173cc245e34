// How the web output is made: the settings of sections "Jpeg" and "JpegWhichCharts", the chart
// kinds a page can show, and the two file-name routines of the web output.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// ---- Where the settings live -------------------------------------------------------

inline constexpr const char* kJpegSection = "Jpeg";
inline constexpr const char* kJpegWhichChartsSection = "JpegWhichCharts";

// Keys of section "Jpeg" read where they are used, with their defaults.
inline constexpr const char* kRefreshTimeKey = "RefreshTime0None";                         // "0"
inline constexpr const char* kAutoDetectScreenDimensionKey = "AutoDetectScreenDimension";  // "0"
inline constexpr const char* kMarkOfTheWebKey = "MOTW";                                    // "0"
inline constexpr const char* kHideResizingButtonsKey = "HideResizingButtons";              // "0"
inline constexpr const char* kReduceFontKey = "ReduceFont";                                // "1"
inline constexpr const char* kEnlargeFontKey = "EnlargeFont";                              // "0"
inline constexpr const char* kHorizDefaultKey = "frmDimensions_HorizDefault";              // "45"
inline constexpr const char* kVertDefaultKey = "frmDimensions_VertDefault";                // "187"
inline constexpr const char* kAddCommentToToolTipKey = "AddCommentToToolTip";              // "-1"
inline constexpr const char* kFolderAsSetByDashboardKey = "FolderAsSetByDashboard";        // ""
inline constexpr const char* kMinFontSizeKey = "MinFontSize";                              // "7"

// ---- The chart kinds a page can show ----------------------------------------------

struct WebChartKind {
    const char* caption;
    const char* code;
};
inline constexpr std::array<WebChartKind, 3> kWebChartKinds = {{
    {"Main Control Chart/Means", "GTM"},
    {"(Moving) Ranges", "GTR"},
    {"Main(Means)/Ranges Together", "GTT"},
}};

// ---- The settings -----------------------------------------------------------------

// One screen size with the size of its images, all in pixels.
struct WebDimensions {
    Single screenWidth = 0;
    Single screenHeight = 0;
    Single imageWidth = 0;
    Single imageHeight = 0;
};
inline constexpr int kDimensionsEntries = 51;  // "Dimensions0" to "Dimensions50"

// The keys of section "Jpeg" that the loader reads, one field per key and named as the key,
// and the ticks of the chart kinds.
struct WebBuilderSettings {
    bool MadeWhenClose = false;
    bool MadeOnlyIfDataChanged = false;
    Long Quality = 100;
    bool RemoveSpacesLowercaseFilenames = false;
    Single PercentageWidth = 95;
    Single PercentageHeight = 75;
    std::string Folder;
    std::string AbsoluteFolderToGenerateRelativeLinks;
    bool VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln = true;
    bool VGFilesInSameFolderTRUE_SubFolderFALSE = true;
    std::string LinkToVarigramFileText;
    bool ShowVarigramFileAbsolutePath = true;
    bool UseScreenResolutionTRUE_UseSetDimensionsFALSE = true;
    Integer DimensionsDefaultIndex = 0;
    std::array<WebDimensions, kDimensionsEntries> DimensionsList{};

    // Whether each kind of kWebChartKinds is included (the ticks of mnuWebIncludePictures).
    std::array<bool, kWebChartKinds.size()> includeKind{true, false, false};

    // The used entries of DimensionsList: those before the first whose image width is 0.
    int UsedDimensions() const;
};

// What becomes of a "JpegWhichCharts" key that names no chart kind of this program.
enum class UnknownKindKeys {
    askToRemove,  // the user is asked whether to remove it (the desktop's loading)
    keep,         // it is left and only reported back (unattended runs never ask)
};

// Fills the settings from the store. Also resets the close-event option once per user. Keys of
// "JpegWhichCharts" that name no kind are asked about or kept as the policy says; the keys
// still in the store afterwards come back, so that an unattended run can report them.
std::vector<std::string> LoadWebSettings(WebBuilderSettings& settings, UnknownKindKeys unknownKeys);

// ---- File names -------------------------------------------------------------------

// The text in lower case with every blank removed.
std::string RemoveSpacesLowercase(const std::string& strFileName);

// With "RemoveSpacesLowercaseFilenames" set and a "Folder" given: a path inside that folder
// keeps the folder as it is and has the rest lower case without blanks. Anything else comes
// back unchanged. "Inside" follows the file system: the folder's own letters exactly, and a
// whole folder name ("/web" does not hold "/web-other").
std::string RemoveSpacesForWebFolderIfNecessary(const WebBuilderSettings& settings,
                                                const std::string& strWebFolderAndOrFileName);

}  // namespace vg
