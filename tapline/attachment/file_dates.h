// The data file's date, by which the data wizard tells whether a file changed since it was read.
#pragma once

#include <string>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The file's last change, to the second, as a date; Empty when it can not be read.
Value GetDataFileDate(const std::string& file);

// True unless the file's date can be read and is not later than the date given: also for an
// empty name, a value that holds no date and a file whose date can not be read.
bool IsDataFileNewer(const std::string& file, const Value& date);

// Whether a plain file of that name is there (a folder is not).
bool DataFileExists(const std::string& file);

}  // namespace vg::tapline

#pragma GCC visibility pop
