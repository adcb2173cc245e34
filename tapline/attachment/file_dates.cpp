/*
 * Answers whether a data file is there and has changed, from its modification time in local time.
 * Doubt counts as changed, so that the caller reads again.
 */
#include "tapline/attachment/file_dates.h"

#include <sys/stat.h>

#include <ctime>

#include "runtime/dates.h"

namespace vg::tapline {

Value GetDataFileDate(const std::string& file) {
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return {};
    std::tm local{};
    const std::time_t changed = st.st_mtime;
    if (localtime_r(&changed, &local) == nullptr) return {};
    // The C fields count years from 1900 and months from 0: 124 and 0 give January 2024.
    return Value::FromDate(DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                           TimeSerial(local.tm_hour, local.tm_min, local.tm_sec));
}

bool IsDataFileNewer(const std::string& file, const Value& date) {
    if (file.empty() || date.type() != ValueType::vbDate) return true;
    const Value fileDate = GetDataFileDate(file);
    // Empty means the date could not be read.
    if (fileDate.isEmpty()) return true;
    return fileDate.toDate() > date.toDate();
}

bool DataFileExists(const std::string& file) {
    struct stat st {};
    return !file.empty() && ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace vg::tapline
