// The web builder's settings: every key with its default, the table of screen sizes, the chart
// kinds a page shows, and the file-name routines of the web output.
#include "varigram/web/logic/web_settings.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_services.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

bool readFlag(const char* key, bool defaultValue) {
    return ReadFlagSetting(kMainApplication, kJpegSection, key, defaultValue);
}

// A missing key and one stored empty both give an empty text here.
std::string readText(const char* key) { return GetSetting(kMainApplication, kJpegSection, key, ""); }

// A number of the table: in the user's format as the dialog writes it, or with a period.
Single dimensionNumber(const std::string& field) {
    // Text that IsNumeric rejects goes through Val, so a number written with a period can still be
    // read where the user's format has another decimal sign.
    try {
        if (IsNumeric(field)) return CSng(field);
        return CSng(Val(field));
    } catch (const BasicError&) {
        // A field that can't be converted counts as 0; as an image width, that ends the used part
        // of the table.
        return 0;
    }
}

void readDimensions(WebBuilderSettings& s) {
    // Clearing the image sizes is enough to drop the entries of an earlier load, because
    // UsedDimensions stops at an image width of 0. The old screen sizes may stay behind it unread.
    for (WebDimensions& d : s.DimensionsList) d.imageWidth = d.imageHeight = 0;
    for (int i = 0; i < kDimensionsEntries; ++i) {
        std::string value = GetSetting(kMainApplication, kJpegSection, "Dimensions" + std::to_string(i), "");
        // The first missing or empty key ends the table: with Dimensions0, Dimensions1 and
        // Dimensions3 stored, two entries are read.
        if (value.empty()) break;
        WebDimensions& d = s.DimensionsList[static_cast<std::size_t>(i)];
        // Each GetDelimitedField call takes the next field off the front of value, so these four
        // lines must keep the stored order: screen width, screen height, image width, image
        // height.
        d.screenWidth = dimensionNumber(GetDelimitedField(value));
        d.screenHeight = dimensionNumber(GetDelimitedField(value));
        d.imageWidth = dimensionNumber(GetDelimitedField(value));
        d.imageHeight = dimensionNumber(GetDelimitedField(value));
    }
}

// Until a user's first web output the close-event option is switched off once.
void resetCloseEventOnce() {
    // The marker saved below is not 0, so later loads return here and leave alone whatever the
    // user has since chosen for IgnoreCloseEvent.
    if (ReadNumberSetting(kMainApplication, "StartUp", "FirstOverrideOfCloseEvent", 0) != 0) return;
    SaveSetting(kMainApplication, "StartUp", "IgnoreCloseEvent", "No");
    SaveSetting(kMainApplication, "StartUp", "FirstOverrideOfCloseEvent", "-1");
}

// A value of "JpegWhichCharts" as the 16-bit number it holds; text that is no number is 0.
bool kindValueIncludes(const std::string& value) {
    if (!IsNumeric(value)) return false;
    try {
        // "-1" includes the kind and "0" does not. "40000" does not fit 16 bits, so CInt raises an
        // error and the kind is included by the handler.
        return CInt(CDbl(value)) != 0;
    } catch (const BasicError&) {
        return true;  // beyond 16 bits, but not 0
    }
}

// Gives the index in kWebChartKinds, or -1 for an unknown key. Case and outer blanks don't count:
// " gtr" gives 1.
int kindOfKey(const std::string& key) {
    const std::string wanted = UCase(Trim(key));
    for (std::size_t i = 0; i < kWebChartKinds.size(); ++i)
        if (UCase(Trim(kWebChartKinds[i].code)) == wanted) return static_cast<int>(i);
    return -1;
}

bool userRemovesUnknownKey(const std::string& key) {
    const std::string prompt = "The Varigram add-on or chart " + key +
                               " is not installed on this machine. Do you want to remove this entry from the list?";
    // Only a Yes removes the entry; another answer keeps it in the store.
    return ShowMessageBox(prompt, kBoxExclamationYesNo) == kAnswerYes;
}

std::vector<std::string> readIncludedKinds(WebBuilderSettings& s, UnknownKindKeys unknownKeys) {
    // The default tick of the first kind must go as well: once the section holds keys, a kind
    // without a key of its own is left out.
    s.includeKind.fill(false);
    std::vector<std::string> kept;
    const SettingPairs keys = GetAllSettings(kMainApplication, kJpegWhichChartsSection);
    // Only a section without keys falls back to the first kind. A section holding nothing but
    // unknown keys leaves every kind off.
    if (keys.empty()) {
        s.includeKind[0] = true;
        return kept;
    }
    for (const auto& [key, value] : keys) {
        const int kind = kindOfKey(key);
        if (kind >= 0) {
            s.includeKind[static_cast<std::size_t>(kind)] = kindValueIncludes(value);
        } else if (unknownKeys == UnknownKindKeys::askToRemove && userRemovesUnknownKey(key)) {
            // The loop runs over the list fetched above, so deleting from the store does not
            // disturb it. A removed key is not reported back.
            DeleteSetting(kMainApplication, kJpegWhichChartsSection, key);
        } else {
            kept.push_back(key);
        }
    }
    return kept;
}

}  // namespace

// Counting stops at the first image width of 0, so entries after a gap are not used even if they
// are filled.
int WebBuilderSettings::UsedDimensions() const {
    int n = 0;
    while (n < kDimensionsEntries && DimensionsList[static_cast<std::size_t>(n)].imageWidth != 0) ++n;
    return n;
}

std::vector<std::string> LoadWebSettings(WebBuilderSettings& s, UnknownKindKeys unknownKeys) {
    s.MadeWhenClose = readFlag("MadeWhenClose", false);
    s.MadeOnlyIfDataChanged = readFlag("MadeOnlyIfDataChanged", false);
    s.Quality = ReadLongSetting(kMainApplication, kJpegSection, "Quality", 100);
    s.RemoveSpacesLowercaseFilenames = readFlag("RemoveSpacesLowercaseFilenames", false);
    s.PercentageWidth = ReadSingleSetting(kMainApplication, kJpegSection, "PercentageWidth", 95);
    s.PercentageHeight = ReadSingleSetting(kMainApplication, kJpegSection, "PercentageHeight", 75);
    s.Folder = readText("Folder");
    s.AbsoluteFolderToGenerateRelativeLinks = readText("AbsoluteFolderToGenerateRelativeLinks");
    s.VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln =
        readFlag("VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", true);
    s.VGFilesInSameFolderTRUE_SubFolderFALSE = readFlag("VGFilesInSameFolderTRUE_SubFolderFALSE", true);
    s.LinkToVarigramFileText = readText("LinkToVarigramFileText");
    s.ShowVarigramFileAbsolutePath = readFlag("ShowVarigramFileAbsolutePath", true);
    s.UseScreenResolutionTRUE_UseSetDimensionsFALSE = readFlag("UseScreenResolutionTRUE_UseSetDimensionsFALSE", true);
    s.DimensionsDefaultIndex = ReadNumberSetting(kMainApplication, kJpegSection, "DimensionsDefaultIndex", 0);
    readDimensions(s);
    // Loading therefore also writes to the store, whichever policy for unknown keys was given.
    resetCloseEventOnce();
    // This comes last because it may stop to ask the user; by then the other fields are filled.
    return readIncludedKinds(s, unknownKeys);
}

// The whole text is changed, folder names included, so callers that must keep a folder's spelling
// have to split it off first.
std::string RemoveSpacesLowercase(const std::string& strFileName) { return Replace(LCase(strFileName), " ", ""); }

std::string RemoveSpacesForWebFolderIfNecessary(const WebBuilderSettings& settings,
                                                const std::string& strWebFolderAndOrFileName) {
    const std::string& folder = settings.Folder;
    const std::string& text = strWebFolderAndOrFileName;
    if (!settings.RemoveSpacesLowercaseFilenames || folder.empty()) return text;
    if (text.compare(0, folder.size(), folder) != 0) return text;
    // The rest includes any subfolders, which are changed along with the file name.
    const std::string rest = text.substr(folder.size());
    // The match must end at a folder boundary. With the folder "/web", "/web/My Chart.htm" leaves
    // "/My Chart.htm" and becomes "/web/mychart.htm", while "/web-other/A.htm" leaves
    // "-other/A.htm" and stays unchanged.
    const bool wholeFolder =
        rest.empty() || folder.back() == '/' || folder.back() == '\\' || rest.front() == '/' || rest.front() == '\\';
    if (!wholeFolder) return text;
    return folder + RemoveSpacesLowercase(rest);
}

}  // namespace vg
