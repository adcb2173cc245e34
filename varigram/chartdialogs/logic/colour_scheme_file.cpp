/*
 * Turns a ColourScheme into the bytes of a scheme file and back, and saves and loads such files.
 * One walk over the fields, schemeValues, drives either SchemeWriter, which appends text, or
 * SchemeReader, which takes the fields from a ChartFileInput. The functions on bytes report
 * trouble by raising BasicError; SaveColourSchemeFile and LoadColourSchemeFile catch it, show the
 * path with the reason, and answer false or nothing.
 */
#include "varigram/chartdialogs/logic/colour_scheme_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_fields.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The 60 values in the order of the file; lineEnd marks where the writer ends a line. One walk
// serves the writer and the reader, so that they agree field by field.
template <class IO, class Scheme>
void schemeValues(IO& io, Scheme& s) {
    // This order is the file format: exchanging two colours would load existing files into the
    // wrong fields without an error. The count is 6 + 6 + 4 colours, 2 switches and 7 fonts of 6
    // values, which makes 60; the lines are the signature, 3 of colours, 1 of switches and 14 of
    // fonts, which makes 19.
    for (auto* colour : {&s.TitleCol, &s.VAxisCol, &s.HAxisCol, &s.LAxisCol, &s.HAxLCol, &s.AxesCol})
        io.colour(*colour);
    io.lineEnd();
    for (auto* colour : {&s.LineCol, &s.UclCol, &s.LclCol, &s.MxCol, &s.SymbCol, &s.DPCol}) io.colour(*colour);
    io.lineEnd();
    for (auto* colour : {&s.GridCol, &s.RefLineCol, &s.StatsCol, &s.GTextCol}) io.colour(*colour);
    io.lineEnd();
    io.flag(s.StatsUseCol);
    io.flag(s.TitleBox);
    io.lineEnd();
    // The scale (LAxis) comes before the horizontal-axis name.
    for (auto* font : {&s.Title, &s.VAxis, &s.LAxis, &s.HAxis, &s.HAxL, &s.Stats, &s.GText}) {
        io.name(font->name);
        io.lineEnd();
        io.size(font->size);
        for (auto* style : {&font->bold, &font->italic, &font->underline, &font->strikethrough}) io.flag(*style);
        io.lineEnd();
    }
}

class SchemeWriter {
public:
    explicit SchemeWriter(std::string& bytes) : bytes_(bytes) {}
    void colour(Long value) { add(IntField(value)); }
    void flag(Integer value) { add(IntField(value)); }
    void size(Single value) { add(SingleField(value)); }
    void name(const std::string& value) { add(TextField(value)); }
    // Also resets first_, so that the next line starts without a comma: two fields a and b
    // followed by lineEnd give a,b and CR LF.
    void lineEnd() {
        bytes_ += "\r\n";
        first_ = true;
    }

private:
    void add(const std::string& field) {
        if (!first_) bytes_ += ',';
        bytes_ += field;
        first_ = false;
    }
    std::string& bytes_;
    // True at the start because ColourSchemeFileBytes has already ended the signature line.
    bool first_ = true;
};

class SchemeReader {
public:
    explicit SchemeReader(ChartFileInput& in) : in_(in) {}
    void colour(Long& value) { value = in_.longField(); }
    // Kept as read, not reduced to -1 or 0; the code that uses a switch compares it with 0.
    void flag(Integer& value) { value = in_.intField(); }
    void size(Single& value) { value = in_.singleField(); }
    void name(std::string& value) { value = in_.textField(); }
    // Needed because the shared walk calls it; line ends carry no meaning for the reader.
    void lineEnd() {}

private:
    ChartFileInput& in_;
};

std::string failedFile(const std::string& path, const std::string& why) { return path + ":\r\n" + why; }

// The whole of a plain file; a folder, a pipe or a device is refused rather than read.
std::string readSchemeFile(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, status reports a failure without throwing a filesystem exception. A
    // missing file may set the code as well, so not_found is tested before it to give the more
    // exact message.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) raiseError(errnum::kFileNotFound);
    if (ec) raiseError(errnum::kPathFileAccessError);
    if (status.type() != fs::file_type::regular)
        raiseError(errnum::kPathFileAccessError,
                   errorDescription(errnum::kPathFileAccessError) + " (this is not a plain file)");
    // Binary, so that the CR LF ends and the Windows-1252 bytes arrive unchanged.
    std::ifstream in(path, std::ios::binary);
    // The path is known to be a plain file by now, so a failure to open it is reported as a
    // refusal of access.
    if (!in) raiseError(errnum::kPermissionDenied);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) raiseError(errnum::kDeviceIoError);
    return bytes;
}

}  // namespace

std::string ColourSchemeFileBytes(const ColourScheme& scheme) {
    std::string bytes = std::string(kColourSchemeFileSignature) + "\r\n";
    SchemeWriter writer(bytes);
    schemeValues(writer, scheme);
    return bytes;
}

std::optional<ColourScheme> ReadColourSchemeBytes(std::string_view bytes) {
    ChartFileInput in = ChartFileInput::inPlace(bytes);
    // The signature contains a comma itself, so it is compared as raw bytes and not read as a
    // field.
    if (in.rawBytes() != kColourSchemeFileSignature) return std::nullopt;
    // Read into a scheme of its own, so that a file that fails half-way changes nothing.
    ColourScheme scheme;
    SchemeReader reader(in);
    try {
        schemeValues(reader, scheme);
    } catch (const BasicError& e) {
        // Raised again under the same number, so that callers can still tell the kinds of error
        // apart; only the text gains the line reached.
        raiseError(e.number(), e.description() + " (line " + std::to_string(in.lineNumber()) + ")");
    }
    return scheme;
}

bool SaveColourSchemeFile(const std::string& path, const ColourScheme& scheme) {
    try {
        // The bytes are complete before the replacing begins, so a scheme that cannot be turned
        // into text leaves the existing file as it was.
        ReplaceChartFile(path, ColourSchemeFileBytes(scheme));
        return true;
    } catch (const BasicError& e) {
        ShowMessageBox(failedFile(path, e.description()), kBoxExclamation);
        return false;
    }
}

std::optional<ColourScheme> LoadColourSchemeFile(const std::string& path) {
    try {
        std::optional<ColourScheme> scheme = ReadColourSchemeBytes(readSchemeFile(path));
        // A wrong signature is no exception, so it gets its own message here; a failure while
        // reading goes to the handler below, which names the path.
        if (!scheme) ShowMessageBox(kNotAColourSchemeFile, kBoxExclamation);
        return scheme;
    } catch (const BasicError& e) {
        ShowMessageBox(failedFile(path, e.description()), kBoxExclamation);
        return std::nullopt;
    }
}

}  // namespace vg
