#include "varigram/files/external_data_help.h"

#include "platform/settings/setting_readers.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr const char* kTwoLines = "\r\n\r\n";

}  // namespace

void ShowExternalDataPathHelp() {
    const std::string text =
        std::string("The external data filename is stored relative to the current Varigram chart path; for ") +
        "example, if the current chart was '/home/user/Charts/Varigram.vgc' and the data file was " +
        "'/home/user/Charts/Data/workbook.xls' then the filename to the data file will be " + "'Data/workbook.xls'." +
        kTwoLines + "However, as there are times when an absolute path might be required (e.g. rearranging " +
        "chart files into various new folders) Varigram also stores the last known absolute path " +
        "for which the file was found. For example, the absolute filename of the data file " +
        "'/home/user/Charts/Data/workbook.xls' is also stored if this data file actually exists. If this data " +
        "file did not exist at this location then the absolute path would remain unchanged." + kTwoLines +
        "Therefore, when a file can not be found using the relative path, Varigram can use this " +
        "secondary absolute path to try to find the file before using the chosen File Not Found " +
        "Options (e.g. asking to find the missing file).";
    ShowMessageBox(text, kBoxInformation);
}

std::string UpdateDelayInfoText() {
    return std::string("Constantly checking or updating from the external data sources can take up much time. ") +
           "However, if you do not need the external data sources to be updated so frequently " +
           "then an 'Update Delay' can be used." + kTwoLines +
           "The Update Delay specifies the time delay in minutes between successive updates " +
           "from the external data sources. Setting this to a value greater than zero enables " +
           "other work to be carried out without needless interruptions due to the external data " +
           "sources being checked. The time delay is calculated from the current time and the " +
           "date the Varigram file was modified.";
}

void ShowUpdateDelayInfo() { ShowMessageBox(UpdateDelayInfoText(), kBoxInformation); }

void PrepareDataFileCheck(lookout::Check& check) {
    check.strAppEXENameForRegistry = kMainApplication;
    check.strHowToViewOptionsDirectly =
        std::string("NOTE: to change these options in general, in Varigram ") +
        "click on the Options menu, choose Customise, and then the 'File Not Found Options' button " +
        "under the 'Data Access' tab";
    check.strNameForCaption = kMainApplication;
}

void ShowFileNotFoundOptions() {
    lookout::Check check;
    PrepareDataFileCheck(check);
    check.ShowOptions();
}

}  // namespace vg
