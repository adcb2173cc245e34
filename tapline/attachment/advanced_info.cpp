#include "tapline/attachment/advanced_info.h"

#include <cstdio>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/statement_parameters.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/text_routines.h"

namespace vg::tapline {

namespace {

constexpr const char* kVersionMark = "1;";
constexpr const char* kBlanksZero = ";blankszero;";
constexpr const char* kTrueUserSQL = ";trueusersql;";
constexpr const char* kStoredProc = ";storedproc;";
constexpr const char* kFilterInfo = ";filterinfo;";
constexpr const char* kDateFile = ";dateexdatafile;";
constexpr const char* kDateFileNumber = ";dateexdatafilenumber;";
constexpr const char* kSQLParameters = ";sqlparameters;";
constexpr int kFilterParts = 4;
constexpr int kBoxExclamationYesNo = 52;
constexpr int kAnswerYes = 6;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
bool has(const std::string& tags, const char* tag) { return tags.find(tag) != std::string::npos; }

std::string digits(int n, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, n);
    return text;
}

// The runs of digits of a text, and whether anything but single separators stands between them.
std::vector<Long> digitRuns(const std::string& text, bool& wellFormed) {
    std::vector<Long> runs;
    wellFormed = true;
    std::size_t i = 0;
    const std::string t = Trim(text);
    while (i < t.size()) {
        if (t[i] < '0' || t[i] > '9') {
            wellFormed = false;
            return runs;
        }
        std::size_t j = i;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        if (j - i > 9) {
            wellFormed = false;
            return runs;
        }
        runs.push_back(static_cast<Long>(std::stol(t.substr(i, j - i))));
        if (j == t.size()) break;
        i = j + 1;  // one separator
        if (i == t.size()) wellFormed = false;
    }
    return runs;
}

}  // namespace

std::string AdvancedDateText(Date date) {
    return digits(Year(date), 4) + "-" + digits(Month(date), 2) + "-" + digits(Day(date), 2) + "T" +
           digits(Hour(date), 2) + ":" + digits(Minute(date), 2) + ":" + digits(Second(date), 2);
}

std::string AdvancedDayNumberText(Date date) { return FileNumberText(static_cast<double>(date)); }

Date ReadAdvancedDateText(const std::string& text) {
    bool wellFormed = false;
    const std::vector<Long> parts = digitRuns(text, wellFormed);
    if (!wellFormed || (parts.size() != 6 && parts.size() != 3)) raiseError(errnum::kTypeMismatch);
    const Long hour = parts.size() == 6 ? parts[3] : 0, minute = parts.size() == 6 ? parts[4] : 0,
               second = parts.size() == 6 ? parts[5] : 0;
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || hour > 23 || minute > 59 || second > 59)
        raiseError(errnum::kTypeMismatch);
    try {
        const Date day = DateSerial(parts[0], parts[1], parts[2]);
        if (Day(day) != parts[2]) raiseError(errnum::kTypeMismatch);
        return day + TimeSerial(hour, minute, second);
    } catch (const BasicError&) {
        raiseError(errnum::kTypeMismatch);
    }
}

Date ReadAdvancedDayNumber(const std::string& text) {
    // Written with the period; older strings have the writer's own decimal sign.
    NumberLocale plain;
    plain.decimalSeparator = '.';
    plain.thousandsSeparator = '\'';
    const ScopedUserLocale scope(plain);
    const std::string number = Replace(Trim(text), ",", ".");
    if (!IsNumeric(number)) raiseError(errnum::kTypeMismatch);
    return CDbl(number);
}

void WriteAdvancedInfoString(clsData& link) {
    link.ExDataBlnUseAdvancedDLLHandling = false;
    link.ExDataStrAdvancedDetails1.clear();
    std::string tags = kVersionMark;
    std::string values;
    if (link.ExDataNEWBlanksAreZero) {
        tags += kBlanksZero;
        values += "-1\t";
    }
    if (link.ExDatablnTrueUserSQLDoNotChange) tags += kTrueUserSQL;
    if (link.ExDatablnStoredProcInSQLClause) tags += kStoredProc;
    if (!link.ExDatastrFilterInformation.empty()) {
        tags += kFilterInfo;
        std::string rest = link.ExDatastrFilterInformation;
        for (int i = 0; i < kFilterParts; ++i) values += PopTabField(rest) + "\t";
    }
    if (ReadFlagSetting(kMainApplication, "Database", "CheckFileDate", true) &&
        link.ExDataDateOfExternalDataFileWhenChecked.type() == ValueType::vbDate) {
        const Date date = link.ExDataDateOfExternalDataFileWhenChecked.toDate();
        tags += kDateFile;
        values += AdvancedDateText(date) + "\t";
        tags += kDateFileNumber;
        values += AdvancedDayNumberText(date) + "\t";
    }
    if (!link.ExDataSQLParameters.empty()) {
        tags += kSQLParameters;
        values += db::StatementParametersText(link.ExDataSQLParameters) + "\t";
    }
    if (tags == kVersionMark) return;
    link.ExDataBlnUseAdvancedDLLHandling = true;
    link.ExDataStrCreateObjectName = kTaplineName;
    link.ExDataStrAdvancedDetails1 = tags + "\t" + values;
}

bool ReadAdvancedInfoString(clsData& link) {
    if (link.ExDataBlnUseAdvancedDLLHandling &&
        (!link.ExDataStrAdvancedDetails1.empty() || !link.ExDataStrAdvancedDetails2.empty())) {
        std::string values = link.ExDataStrAdvancedDetails1;
        const std::string tags = PopTabField(values);
        if (!startsWith(tags, kVersionMark)) {
            const int answer = ShowAddOnMessage(
                "Upgrade of Tapline needed (additional advanced information not '1;').\r\n"
                "Do you want to continue anyway (although the data mey not be correctly read)?",
                kBoxExclamationYesNo, "");
            if (answer != kAnswerYes) return false;
            link.ExDataBlnUseAdvancedDLLHandling = false;
        } else {
            link.ExDataNEWBlanksAreZero = false;
            if (has(tags, kBlanksZero)) link.ExDataNEWBlanksAreZero = Value(PopTabField(values)).toInteger() != 0;
            link.ExDatablnTrueUserSQLDoNotChange = has(tags, kTrueUserSQL);
            link.ExDatablnStoredProcInSQLClause = has(tags, kStoredProc);
            link.ExDatastrFilterInformation.clear();
            if (has(tags, kFilterInfo)) {
                std::string filter;
                for (int i = 0; i < kFilterParts; ++i) filter += (i > 0 ? "\t" : "") + PopTabField(values);
                link.ExDatastrFilterInformation = filter;
            }
            link.ExDataDateOfExternalDataFileWhenChecked = Value();
            if (has(tags, kDateFile))
                link.ExDataDateOfExternalDataFileWhenChecked =
                    Value::FromDate(ReadAdvancedDateText(PopTabField(values)));
            if (has(tags, kDateFileNumber)) {
                const Date number = ReadAdvancedDayNumber(PopTabField(values));
                const Value& held = link.ExDataDateOfExternalDataFileWhenChecked;
                if (held.type() != ValueType::vbDate || number > held.toDate())
                    link.ExDataDateOfExternalDataFileWhenChecked = Value::FromDate(number);
            }
            link.ExDataSQLParameters.clear();
            if (has(tags, kSQLParameters))
                link.ExDataSQLParameters = db::ReadStatementParametersText(PopTabField(values));
        }
    }
    if (!link.ExDataBlnUseAdvancedDLLHandling) {
        link.ExDataStrAdvancedDetails1.clear();
        link.ExDataNEWBlanksAreZero = ReadFlagSetting(kTaplineName, "AdvancedDLL", "BlanksAreZero", false);
        link.ExDatablnTrueUserSQLDoNotChange = false;
        link.ExDatablnStoredProcInSQLClause = false;
        link.ExDatastrFilterInformation.clear();
        link.ExDataDateOfExternalDataFileWhenChecked = Value();
        link.ExDataSQLParameters.clear();
    }
    return true;
}

}  // namespace vg::tapline
