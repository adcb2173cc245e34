/*
 * Builds and throws the exception that carries a Basic error number with its text. raiseError with
 * a number alone takes the text from errorDescription; the other form takes the caller's own.
 * ResumeNext::step catches BasicError ahead of other exceptions and so keeps its number and
 * description, while those others are recorded under a fixed number.
 */
#include "runtime/errors.h"

namespace vg {

std::string errorDescription(int number) {
    switch (number) {
        case errnum::kReturnWithoutGosub: return "Return without GoSub";
        case errnum::kInvalidProcedureCall: return "Invalid procedure call or argument";
        case errnum::kOverflow: return "Overflow";
        case errnum::kOutOfMemory: return "Out of memory";
        case errnum::kSubscriptOutOfRange: return "Subscript out of range";
        case errnum::kDivisionByZero: return "Division by zero";
        case errnum::kTypeMismatch: return "Type mismatch";
        case errnum::kBadFileNameOrNumber: return "Bad file name or number";
        case errnum::kFileNotFound: return "File not found";
        case errnum::kBadFileMode: return "Bad file mode";
        case errnum::kFileAlreadyOpen: return "File already open";
        case errnum::kDeviceIoError: return "Device I/O error";
        case errnum::kFileAlreadyExists: return "File already exists";
        case errnum::kDiskFull: return "Disk full";
        case errnum::kInputPastEndOfFile: return "Input past end of file";
        case errnum::kPermissionDenied: return "Permission denied";
        case errnum::kPathFileAccessError: return "Path/File access error";
        case errnum::kPathNotFound: return "Path not found";
        case errnum::kInvalidUseOfNull: return "Invalid use of Null";
        case errnum::kInvalidPropertyValue: return "Invalid property value";
        case errnum::kObjectRequired: return "Object required";
        case errnum::kCannotCreateObject: return "ActiveX component can't create object";
        case errnum::kMemberNotFound: return "Object doesn't support this property or method";
        case errnum::kAutomationError: return "Automation error";
        case errnum::kWrongNumberOfArguments: return "Wrong number of arguments or invalid property assignment";
        case errnum::kNoCurrentRecord:
            return "Either BOF or EOF is True, or the current record has been deleted. "
                   "Requested operation requires a current record.";
        // Numbers without a case are no failure. kUserInterrupt from long_wait.h ends here too,
        // which is why LongWait::round passes its own text.
        default: return "Application-defined or object-defined error";
    }
}

BasicError::BasicError(int number) : BasicError(number, errorDescription(number)) {}

// what() gets the number in front ("Error 6: Overflow"), while description() stays the bare text.
// The base class is initialised before the members, so the description is still whole when that
// text is built and is moved away only afterwards.
BasicError::BasicError(int number, std::string description)
    : std::runtime_error("Error " + std::to_string(number) + ": " + description),
      number_(number),
      description_(std::move(description)) {}

// Never returns, and callers build on that: join in dates.cpp goes on to compute its result
// without an else.
void raiseError(int number) { throw BasicError(number); }

void raiseError(int number, std::string description) { throw BasicError(number, std::move(description)); }

}  // namespace vg
