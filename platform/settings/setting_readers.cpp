// Settings are text; the number readers convert only text that passes the number test
// (with the user's decimal separator, as the texts were written), and a number that the
// type cannot hold takes the default as well rather than raising an overflow.
#include "platform/settings/setting_readers.h"

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"

namespace vg {

std::string ReadSetting(const std::string& section, const std::string& key, const std::string& defaultValue) {
    return GetSetting(kMainApplication, section, key, defaultValue);
}

Integer ReadNumberSetting(const std::string& application, const std::string& section, const std::string& key,
                          Integer defaultValue) {
    std::string text = GetSetting(application, section, key, "");
    if (!IsNumeric(text)) return defaultValue;
    try {
        return CInt(CDbl(text));
    } catch (const BasicError&) {
        return defaultValue;
    }
}

Long ReadLongSetting(const std::string& application, const std::string& section, const std::string& key,
                     Long defaultValue) {
    std::string text = GetSetting(application, section, key, "");
    if (!IsNumeric(text)) return defaultValue;
    try {
        return CLng(CDbl(text));
    } catch (const BasicError&) {
        return defaultValue;
    }
}

bool ReadFlagSetting(const std::string& application, const std::string& section, const std::string& key,
                     bool defaultValue) {
    return ReadNumberSetting(application, section, key, toFlag(defaultValue)) != 0;
}

Single ReadSingleSetting(const std::string& application, const std::string& section, const std::string& key,
                         Single defaultValue) {
    std::string text = GetSetting(application, section, key, "");
    if (!IsNumeric(text)) return defaultValue;
    try {
        return CSng(text);
    } catch (const BasicError&) {
        return defaultValue;
    }
}

void SaveFlagSetting(const std::string& application, const std::string& section, const std::string& key, bool value) {
    SaveSetting(application, section, key, value ? "-1" : "0");
}

}  // namespace vg
