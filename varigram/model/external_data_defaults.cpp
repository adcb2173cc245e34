// The not-attached external-data link that every new chart starts with.
#include "varigram/model/external_data_defaults.h"

#include <string>

#include "platform/settings/setting_readers.h"

namespace vg {

void LoadExternalDataDefaults(WorkingChart& c) {
    c.ExDataFileType = 0;
    for (std::string* text :
         {&c.ExDataFileName, &c.ExDataTable, &c.ExDataIndexField, &c.ExDataLabelField, &c.ExDataSymbolField,
          &c.ExDataLastIndex, &c.ExDataSQL, &c.ExDataLabelFilter, &c.ExDataOtherBeforeFileName,
          &c.ExDataOtherAfterFileName, &c.ExDataFieldNamesIndexInSheet, &c.ExDataEndIndex, &c.ExDataStartIndex,
          &c.ExDataStrAdvancedDetails1, &c.ExDataStrAdvancedDetails2, &c.ExDataFileNameLastKnownAbsolute})
        text->clear();
    for (auto* fields : {&c.ExDataChartFields, &c.ExDataQuestionFields, &c.ExDataCommentsFields, &c.ExDataLogFields})
        for (Long i = fields->lower(); i <= fields->upper(); ++i) (*fields)[i].clear();
    c.ExDataLastHAxLPosition = 0;
    c.ExDataUserSQL = 0;
    c.ExDataSortByFieldNumber = -1;
    c.ExDataRowsAreFields = 0;
    c.ExDataFirstRecordInSheetIsNames = 0;
    c.ExDataStartHaxlPosition = 0;
    c.ExDataBlnUseAdvancedDLLHandling = false;
    c.blnExDataLastKnownPath_DontAskAgain = false;
    c.lngExDataShiftedAlongTotal = 0;

    // The data wizard keeps the defaults of a link under its own application name.
    const std::string wizard = ReadSetting("StartUp", "TaplineDLL", "Tapline");
    c.ExDataUpdateOnStartup = ReadNumberSetting(wizard, "Defaults", "UpdateOnStartup", -1);
    c.ExDataZeroIsX = ReadNumberSetting(wizard, "Defaults", "ZeroIsX", 0);
    c.ExDataIsPercentage = ReadNumberSetting(wizard, "Defaults", "Percentage", 0);
    c.ExDatablnUpdateFROM1stInExternalData = ReadFlagSetting(wizard, "Defaults", "UpdateFROM1stInExternalData", true);
    c.ExDatablnUpdateINTO1stInVG = ReadFlagSetting(wizard, "Defaults", "UpdateINTO1stInVG", true);
    c.ExDatalngUpdateOptions = ReadLongSetting(wizard, "Defaults", "UpdateOptions", 1);
}

}  // namespace vg
