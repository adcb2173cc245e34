// The read of a chart file: signature, keyword line, header and blocks in the order of the
// layout, one error trap around them, and the warning bits at the end.
#include "varigram/chartfile/chart_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart_watch.h"

namespace vg {

namespace chartfile_detail {

Integer checkedCount(Integer n, Integer upper, const char* what) {
    if (n < 0 || n > upper)
        raiseError(errnum::kSubscriptOutOfRange, errorDescription(errnum::kSubscriptOutOfRange) + " (" + what + " is " +
                                                     std::to_string(n) + ", outside 0 to " + std::to_string(upper) +
                                                     ")");
    return n;
}

Integer knownLabelType(Integer type) { return type >= kLabelNumbers && type <= kLabelTexts ? type : kLabelNumbers; }

Integer narrow(Long value) {
    if (value < -32768 || value > 32767) raiseError(errnum::kOverflow);
    return static_cast<Integer>(value);
}

Integer effectiveParetoNumber(const WorkingChart& c) {
    if (c.ParetoNumber >= 1) return c.ParetoNumber;
    if (isPOrU(c.CType)) return 1;
    if (c.CType == kSubgroup) return narrow(Long(SubGroupSize(c)) - 1);
    return 0;
}

bool ChartReader::begin(int block) {
    step = "block " + std::to_string(block) + " (\"" + std::string(BlockKeyword(block)) + "\")";
    if (!KeywordLineHas(ctx().keywordLine, BlockKeyword(block))) {
        ctx().MissingBlockFlags[block] = kTrue;
        return false;
    }
    // Label lines are not compared; the omissions block looks for its own.
    if (block != block::kOmissions && !BlockLabel(block).empty()) in.skipLine();
    return true;
}

void ChartReader::digitsLine(Long& v) {
    const std::string text = in.rawText();
    v = text.empty() ? 0 : CLng(Val(text));
}

void ChartReader::notice(ChartFileMessage message) {
    if (options.showMessage) options.showMessage(message);
    result.notices.push_back(std::move(message));
}

}  // namespace chartfile_detail

using namespace chartfile_detail;

namespace {

// The bytes of an open file, read in one go where its size is known; nothing on a read error.
std::optional<std::string> readWhole(int fd) {
    std::string bytes;
    struct stat status {};
    const std::size_t expected = ::fstat(fd, &status) == 0 && status.st_size > 0 ? std::size_t(status.st_size) : 0;
    std::size_t done = 0;
    // One byte more than the size, so that the read that finds the end is the second.
    bytes.resize(expected + 1);
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

ChartReadResult ParseChartFile(std::string_view bytes, const std::string& fileName, WorkingChart& chart,
                               const ChartReadOptions& options) {
    ChartReadResult result;
    ChartReader r{ChartFileInput::inPlace(bytes), chart, result, options, "the signature line"};
    try {
        const auto version = SaveVersionFromSignature(r.in.textField());
        if (!version) {
            // Not a chart file of an accepted version: nothing more is read and the chart
            // stays as it was. Anything after line 1 counts as more than this reader knows.
            result.status = ChartReadStatus::notChartFile;
            result.errorNumber = -1;
            result.description = "This is not a Varigram file of a known save version.";
            result.message = fileName + ":\r\n" + result.description;
            if (!r.in.atEnd()) {
                const std::string_view next = r.in.rawBytes();
                if (!next.empty() || !r.in.atEnd()) result.warnings = 4;
            }
            return result;
        }
        result.context.version = *version;
        if (options.newChartDefaults)
            options.newChartDefaults(chart);
        else {
            chart = WorkingChart{};
            ReshapedIfWorkingChart(chart);
        }
        chart.blnChartChanged = false;
        if (*version == SaveVersion::v108) {
            r.step = "the keyword line";
            result.context.keywordLine = DecodeFileText(r.in.rawBytes());
        }
        chart.strVarigramFileName = fileName;
        chart.blnVarigramFileNameSetByUser = true;

        TransferHeader(r);
        if (*version == SaveVersion::v108) {
            TransferBlocks(r);
        } else {
            for (int k = 0; k <= kMissingBlockFlagUpper; ++k) result.context.MissingBlockFlags[k] = kTrue;
        }
        if (options.complete) {
            r.step = "the completion of the chart";
            options.complete(chart, result.context);
        }

        r.step = "the end of the file";
        Integer warnings = 0;
        if (result.context.blnStatsCalcChanged) warnings += 1;
        if (result.context.blnDataPointChanged) warnings += 2;
        if (!r.in.atEnd()) {
            const std::string_view next = r.in.rawBytes();
            if (!next.empty() || !r.in.atEnd()) warnings += 4;
        }
        result.warnings = warnings;
        result.status = ChartReadStatus::read;
        result.errorNumber = 0;
    } catch (const BasicError& e) {
        result.status = ChartReadStatus::failed;
        result.errorNumber = e.number();
        result.description =
            e.description() + " (reading " + r.step + ", line " + std::to_string(r.in.lineNumber()) + ")";
        result.message = fileName + ":\r\n" + result.description;
        result.warnings = 0;
    } catch (const std::bad_alloc&) {
        result.status = ChartReadStatus::failed;
        result.errorNumber = errnum::kOutOfMemory;
        result.description = errorDescription(errnum::kOutOfMemory) + " (reading " + r.step + ")";
        result.message = fileName + ":\r\n" + result.description;
        result.warnings = 0;
    } catch (const std::exception& e) {
        result.status = ChartReadStatus::failed;
        result.errorNumber = errnum::kInvalidProcedureCall;
        result.description = std::string(e.what()) + " (reading " + r.step + ")";
        result.message = fileName + ":\r\n" + result.description;
        result.warnings = 0;
    }
    return result;
}

ChartReadResult LoadChartFile(const std::string& fileName, WorkingChart& chart, const ChartReadOptions& options) {
    auto cannotRead = [&fileName](int number, const std::string& why) {
        ChartReadResult result;
        result.status = ChartReadStatus::failed;
        result.errorNumber = number;
        result.description = errorDescription(number) + (why.empty() ? "" : " (" + why + ")");
        result.message = fileName + ":\r\n" + result.description;
        return result;
    };
    // Only a plain file is a chart file: a folder would read as an empty file, and a pipe or a
    // device could keep the read waiting for ever.
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (status.type() == std::filesystem::file_type::not_found) return cannotRead(errnum::kFileNotFound, "");
    if (status.type() == std::filesystem::file_type::directory)
        return cannotRead(errnum::kPathFileAccessError, "this is a folder, not a file");
    // A file that cannot even be looked at (behind a folder this user may not enter, or a
    // loop of links) gets that reason, not the one for a pipe or a device.
    if (ec)
        return cannotRead(errnum::kPathFileAccessError,
                          ec == std::errc::permission_denied ? "no permission to read it" : ec.message());
    if (status.type() != std::filesystem::file_type::regular)
        return cannotRead(errnum::kPathFileAccessError, "this is not a plain file");
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        if (openError == ENOENT || openError == ENOTDIR) return cannotRead(errnum::kFileNotFound, "");
        return cannotRead(errnum::kPathFileAccessError, openError == EACCES ? "no permission to read it" : "");
    }
    const std::optional<std::string> bytes = readWhole(fd);
    ::close(fd);
    if (!bytes) return cannotRead(errnum::kDeviceIoError, "");
    return ParseChartFile(*bytes, fileName, chart, options);
}

}  // namespace vg
