// Inside the reader and the writer: the state that one read or one write carries, and the
// steps that serve both. The header and each block are one routine over either of the two
// (a template over ChartReader and ChartWriter), so what is written and what is read back
// cannot drift apart: a routine names each field once, in its line, and the reader stores
// into the variable that the writer takes its value from.
#pragma once

#include <string>
#include <vector>

#include "varigram/chartfile/chart_file_fields.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/chartfile/legacy_values.h"
#include "varigram/model/chart_file_blocks.h"

namespace vg::chartfile_detail {

// Chart-type codes the file layout depends on.
inline constexpr Integer kSingleMeasurements = -1;
inline constexpr Integer kSubgroup = -3;
inline constexpr Integer kP = -4;
inline constexpr Integer kU = -5;
inline constexpr Integer kLinearTrend = -6;
inline constexpr Integer kCusum = -7;

inline bool isPOrU(Integer t) { return t == kP || t == kU; }

// The application name under which the chart files' settings live.
inline constexpr const char* kApplication = "Varigram";

// A count read from the file that sizes or fills an array: error 9, naming the count,
// when it lies outside 0 to upper.
Integer checkedCount(Integer n, Integer upper, const char* what);
// The label type as read; one outside the known kinds (only a damaged file holds one) is taken
// as point numbers, the type of a new chart.
Integer knownLabelType(Integer type);
// A 32-bit result that must fit an Integer: error 6 otherwise.
Integer narrow(Long value);

// The last index of the external-data field lists (EffectiveParetoNumber).
Integer effectiveParetoNumber(const WorkingChart& c);

// Reading. Each field is read into the variable named; the fields of a line are read one
// after the other, the last one taking the line's end with it.
struct ChartReader {
    static constexpr bool reading = true;

    ChartFileInput in;
    WorkingChart& c;
    ChartReadResult& result;
    const ChartReadOptions& options;
    std::string step;
    Integer headerSplitCount = 0;

    ChartReadContext& ctx() { return result.context; }
    LegacyChartValues& legacy() { return result.context.legacy; }
    SaveVersion version() const { return result.context.version; }
    // Enters block k: true when its keyword is in the keyword line (its label line, if it
    // has one, is read and dropped); otherwise its absent flag is raised.
    bool begin(int block);
    void notice(ChartFileMessage message);

    // Fields of a value line, by their form (chart_field_entries.h, Form).
    void number(Integer& v) { v = in.intField(); }
    void number(Long& v) { v = in.longField(); }
    void single(Single& v) { v = in.singleField(); }
    void flag(bool& v) { v = in.intField() != 0; }
    void asFlag(Integer& v) { v = in.intField() != 0 ? kTrue : kFalse; }
    void labelType(Integer& v) { v = knownLabelType(in.intField()); }
    void hashed(bool& v) { v = in.intField() != 0; }
    void date(Date& v) { v = in.dateField(); }
    void quoted(std::string& v) { in.textField(v); }
    // A count that bounds what follows: error 9 outside 0 to upper.
    void count(Integer& v, Integer upper, const char* what) { v = checkedCount(in.intField(), upper, what); }
    // A field that the writer shows for people and for older readers only.
    void passOver() { (void)in.textField(); }
    void endLine() {}
    // Lines of their own.
    void rawLine(std::string& v) { in.rawText(v); }
    void digitsLine(Long& v);
    void blankLine() { in.skipLine(); }
};

// Writing. Each field is written from the variable named; endLine ends a value line.
struct ChartWriter {
    static constexpr bool reading = false;

    ChartFileOutput out;
    WorkingChart& c;
    const std::string& fname;
    const ChartWriteOptions& options;
    ChartWriteResult& result;
    LegacyChartValues legacyValues;
    std::string keywordLine;
    std::string step;
    std::vector<std::string> fields{};

    LegacyChartValues& legacy() { return legacyValues; }
    SaveVersion version() const { return SaveVersion::v108; }
    // Enters block k: true when its keyword went into the keyword line (its label line,
    // if it has one, is written).
    bool begin(int block);
    void notice(ChartFileMessage message);

    void number(Long v) { fields.push_back(IntField(v)); }
    void single(Single v) { fields.push_back(SingleField(v)); }
    void flag(bool v) { number(v ? kTrue : kFalse); }
    void asFlag(Integer v) { number(v); }
    void labelType(Integer v) { number(v); }
    void hashed(bool v) { fields.push_back(BoolField(v)); }
    void date(Date v) { fields.push_back(DateField(v)); }
    void quoted(const std::string& v) { fields.push_back(TextField(v)); }
    void count(Integer v, Integer, const char*) { number(v); }
    void endLine() {
        out.values(fields);
        fields.clear();
    }
    void rawLine(const std::string& v) { out.raw(v); }
    void digitsLine(Long v) { out.plain(IntField(v)); }
    void blankLine() { out.plain(""); }
};

// Whether block k is written for this chart (and its keyword put in the keyword line).
bool BlockWritten(int block, const WorkingChart& c, const LegacyChartValues& legacy);

// The header that every save version has.
void TransferHeader(ChartReader& io);
void TransferHeader(ChartWriter& io);

// The keyword blocks 0 to 65 in number order; a read ends with the keyword that says a later
// version computed the points differently.
void TransferBlocks(ChartReader& io);
void TransferBlocks(ChartWriter& io);

// The blocks from the external-data link on (later_blocks.cpp).
void TransferLaterBlock(ChartReader& io, int block);
void TransferLaterBlock(ChartWriter& io, int block);

// The lines of block k that the chart field table describes, field by field in the order of
// their lines and places: the whole block for most, the common part of the others.
void TransferDescribedLines(ChartReader& io, int block);
void TransferDescribedLines(ChartWriter& io, int block);

// A path kept relative to the old file's folder, made relative to the new file's folder.
std::string rebasePath(const std::string& path, const std::string& oldFile, const std::string& newFile);

}  // namespace vg::chartfile_detail
