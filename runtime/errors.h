// Run-time errors as exceptions carrying the Basic error number and description.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

namespace errnum {
inline constexpr int kReturnWithoutGosub = 3;
inline constexpr int kInvalidProcedureCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kInvalidUseOfNull = 94;
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kObjectRequired = 424;
inline constexpr int kCannotCreateObject = 429;
inline constexpr int kMemberNotFound = 438;
inline constexpr int kAutomationError = 440;
inline constexpr int kWrongNumberOfArguments = 450;
inline constexpr int kNoCurrentRecord = 3021;
}  // namespace errnum

// The standard description of a Basic error number ("Overflow", "Subscript out of range", ...);
// "Application-defined or object-defined error" for numbers without one.
std::string errorDescription(int number);

class BasicError : public std::runtime_error {
public:
    explicit BasicError(int number);
    BasicError(int number, std::string description);

    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

[[noreturn]] void raiseError(int number);
[[noreturn]] void raiseError(int number, std::string description);

// "Errors are ignored and the next step runs": each step runs guarded; a failing
// step leaves its error number and description behind (as Err does) and the
// caller goes on with the next step and may test lastError() afterwards.
class ResumeNext {
public:
    // Runs one step; returns false (and records the error) when it raised one.
    template <class Step>
    bool step(Step&& s) {
        try {
            std::forward<Step>(s)();
            return true;
        } catch (const BasicError& e) {
            record(e.number(), e.description());
        } catch (const std::bad_alloc&) {
            record(errnum::kOutOfMemory, errorDescription(errnum::kOutOfMemory));
        } catch (const std::exception& e) {
            record(errnum::kInvalidProcedureCall, e.what());
        }
        return false;
    }

    int lastError() const { return number_; }
    const std::string& lastDescription() const { return description_; }
    bool failed() const { return number_ != 0; }
    void clear() {
        number_ = 0;
        description_.clear();
    }

private:
    void record(int number, std::string description) {
        number_ = number;
        description_ = std::move(description);
    }

    int number_ = 0;
    std::string description_;
};

}  // namespace vg

#pragma GCC visibility pop
