// What the chart field table (chart_field_table.h) says of one field: its name and the members
// that hold it in the working chart and in a chart slot, how it travels, which of its entries
// count, how the whole-chart undo record holds it, where the chart file holds it, and its value
// in a new chart and when its block is absent from a file; and the visitor through which code
// walks the table.
#pragma once

#include <string>
#include <type_traits>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_file_blocks.h"
#include "varigram/model/working_chart.h"

namespace vg::fields {

// How a value travels between the working chart and a slot, the chart file and the undo record.
enum class Rule {
    plain,           // as it is; a bool that the slot holds as an Integer flag becomes -1 or 0
    size,            // sizes the chart's arrays: copied before every other field; fillers leave it alone
    count,           // decides which entries of the arrays after it travel; fillers leave it alone
    oppositeSense,   // the slot, the chart file and the undo record hold the opposite Boolean
    fixedLength100,  // comes back from a slot or an undo record padded with blanks or cut to 100 characters
    paddedTitle,     // goes into a slot with 15 blanks appended and comes back without outer blanks
    trimmed,         // array entries come back from a slot without outer blanks
    paretoOnly,      // travels only with a Pareto chart
    grownToFit,      // its entries may lie beyond its bounds (it is sized only while in use): a read
                     // makes room for them, a write gives empty texts for those it lacks
    bytes,           // a text of byte codes, not UTF-8: the undo record holds it byte for byte
};

// The entries of an array that travel with the chart.
enum class Span {
    whole,              // every entry
    values,             // 0 To TNVal
    logNumbers,         // 0 To TNVal, while the chart uses log numbers
    secondSeries,       // 0 To 2 NSam + 1 for a sub-group chart (two per sub-group), else 0 To TNVal
    points,             // 0 To the last point (NSam for a sub-group chart, else TNVal); whole rows
    plottedPoints,      // as points, for p, u and cusum charts only
    paretoCategories,   // every entry, for a Pareto chart only
    paretoCounts,       // from 500, ParetoNumber counts for each value, for a Pareto chart only
    paretoSampleSizes,  // 500 To 500 + TNVal, for a Pareto chart only
    graphTexts,         // 1 To NumGraphText
    tolerancePairs,     // 1 To intNumberTolerancePairs1Based
    segments,           // two-index: each group's segments 1 To intNumberSegments1Based(group)
};

// How a field stands in the whole-chart undo record, whose order is the table's. Its type in
// the record is its type in the working chart.
enum class Record {
    stored,        // written, and restored by an undo
    kept,          // written; an undo leaves the chart's own value (unsaved changes, the file name)
    none,          // not in the record
    withComments,  // only in the step that keeps the point comments and the log numbers
    withLink,      // only for a chart with an external-data link; an undo of a chart without one
                   // gives the link its new-chart values instead
    counted,       // its number of entries first, then all of them; a restore keeps those that fit
    sizesArrays,   // a restore sizes the chart's arrays right after it
};

// How a field stands in its line of the chart file.
enum class Form {
    plain,       // by its type: numbers as numbers, a Boolean as -1 or 0 (any other number reads
                 // as true), a date between # signs, a text alone on a line of its own
    quoted,      // a text in double quotes
    hashed,      // a Boolean as #TRUE# or #FALSE#
    asFlag,      // an Integer as it stands, read back as -1 when it is not 0
    labelType,   // a label type as it stands, read back as point numbers when outside the known kinds
    digitsLine,  // a whole number alone on a line of its own; an empty line reads as 0
};

// The line of a field that its block's keyword alone sets, to true, when present.
inline constexpr int kKeyword = 0;
// The line of a field that its block's own routine (or the header's) writes and reads.
inline constexpr int kByRoutine = -1;
// Every entry of the span, not a single one.
inline constexpr Long kEveryEntry = -2147483647 - 1;

// Where a field stands in the chart file: its block (chart_file_blocks.h), the line in the block
// (1 is the first line after the block's label line) and its place in that line (1 the first
// field). The entries of an array (those of its span, or first to last) stand one to a line
// from that line on, or all in that line one after the other (entriesInOneLine).
struct FileSpot {
    int block = block::kNone;
    int line = kByRoutine;
    int place = 1;
    Form form = Form::plain;
    bool entriesInOneLine = false;
    Long first = 0;
    Long last = -1;

    bool ownEntries() const { return first <= last; }
};

// A setting of the user's that gives a field's value: the main program's own, or the data
// wizard's (under the application that StartUp/TaplineDLL names, "Tapline" by default).
enum class SettingOf { program, dataWizard };
struct SettingKey {
    SettingOf owner = SettingOf::program;
    const char* section = nullptr;
    const char* key = nullptr;
};

// A setting read as a field's value. For a new chart a stored text that is not a value of the
// type gives the fallback; for a block absent from a file it raises error 13 (error 6 beyond
// 16 bits), as the completion of an old file always did.
Integer SettingValue(const SettingKey& setting, Integer fallback, bool strict);
Long SettingValue(const SettingKey& setting, Long fallback, bool strict);
bool SettingValue(const SettingKey& setting, bool fallback, bool strict);

namespace detail {
template <class M>
struct MemberType;
template <class T, class C>
struct MemberType<T C::*> {
    using type = T;
    using owner = C;
};
template <class T>
struct ElementType {
    using type = T;
    static constexpr int indexes = 0;
};
template <class T>
struct ElementType<BoundedArray<T>> {
    using type = T;
    static constexpr int indexes = 1;
};
template <class T>
struct ElementType<BoundedArray2<T>> {
    using type = T;
    static constexpr int indexes = 2;
};
template <class C>
using ChartOf = std::conditional_t<std::is_base_of_v<C, WorkingChart>, WorkingChart, C>;
}  // namespace detail

// The type of a member, of one of its entries when it is an array, its number of indexes (0 for
// a single value), and what holds it: the working chart, or the object a member of which it is.
template <class M>
using MemberOf = typename detail::MemberType<M>::type;
template <class M>
using ValueOf = typename detail::ElementType<MemberOf<M>>::type;
template <class M>
inline constexpr int IndexesOf = detail::ElementType<MemberOf<M>>::indexes;
template <class M>
using HolderOf = detail::ChartOf<typename detail::MemberType<M>::owner>;

// A field's value in a new chart or when its block is absent from a file: none, a value (for an
// array, every entry of its span, or the entry at), a setting of the user's, or a routine.
template <class T, class Holder>
struct Default {
    enum class From { nothing, value, setting, routine };
    From from = From::nothing;
    T value{};  // the value, or the setting's fallback
    Long at = kEveryEntry;
    SettingKey setting{};
    void (*routine)(Holder&) = nullptr;

    bool any() const { return from != From::nothing; }
};

// One line of the table. A working member belongs to WorkingChart or one of its bases; a slot
// member to clsVGFile (its fields and the storage of its dynamic arrays) or to clsVGFileArrays
// (its fixed arrays). The setters name what differs from a plain stored field.
template <class W, class S>
struct Entry {
    using Value = ValueOf<W>;
    using Holder = HolderOf<W>;
    using DefaultValue = Default<Value, Holder>;

    const char* name;
    W working;
    S slot;
    Rule rule = Rule::plain;
    Span span = Span::whole;
    Record record = Record::stored;
    FileSpot file{};
    DefaultValue newChart{};
    DefaultValue absent{};

    Entry& as(Rule r) {
        rule = r;
        return *this;
    }
    Entry& over(Span s) {
        span = s;
        return *this;
    }
    Entry& inRecord(Record r) {
        record = r;
        return *this;
    }
    Entry& inFile(int blockNumber, int line = kByRoutine, int place = 1) {
        file.block = blockNumber;
        file.line = line;
        file.place = place;
        return *this;
    }
    Entry& written(Form form) {
        file.form = form;
        return *this;
    }
    Entry& entriesInOneLine() {
        file.entriesInOneLine = true;
        return *this;
    }
    // The entries first to last of the array, where the span would take others.
    Entry& entries(Long first, Long last) {
        file.first = first;
        file.last = last;
        return *this;
    }
    Entry& byDefault(Value v) {
        newChart.from = DefaultValue::From::value;
        newChart.value = std::move(v);
        return *this;
    }
    Entry& byDefaultAt(Long index, Value v) {
        byDefault(std::move(v));
        newChart.at = index;
        return *this;
    }
    Entry& byDefaultFrom(void (*routine)(Holder&)) {
        newChart.from = DefaultValue::From::routine;
        newChart.routine = routine;
        return *this;
    }
    Entry& whenAbsent(Value v) {
        absent.from = DefaultValue::From::value;
        absent.value = std::move(v);
        return *this;
    }
    Entry& whenAbsentFrom(void (*routine)(Holder&)) {
        absent.from = DefaultValue::From::routine;
        absent.routine = routine;
        return *this;
    }
    // The program's setting gives the value of a new chart and of a file without the block.
    Entry& fromSetting(const char* section, const char* key, Value fallback) {
        newChart = {DefaultValue::From::setting, fallback, kEveryEntry, {SettingOf::program, section, key}, nullptr};
        absent = newChart;
        return *this;
    }
    // The data wizard's setting gives the value of a new chart.
    Entry& fromWizardSetting(const char* section, const char* key, Value fallback) {
        newChart = {DefaultValue::From::setting, fallback, kEveryEntry, {SettingOf::dataWizard, section, key}, nullptr};
        return *this;
    }
};

// A field that both the working chart and the slot hold under one name, with one member.
template <class M>
Entry<M, M> entry(const char* name, M both) {
    return {name, both, both};
}
template <class W, class S>
requires std::is_member_object_pointer_v<S> Entry<W, S> entry(const char* name, W working, S slot) {
    return {name, working, slot};
}

// p, u and cusum charts keep their plotted values GV and PGVI; other charts derive them.
inline bool KeepsPlottedValues(Integer CType) { return CType == -4 || CType == -5 || CType == -7; }

// The last point index: sub-groups for a sub-group chart, values otherwise.
inline Long LastPoint(const WorkingChart& c) { return c.CType == kSubGroupChartType ? c.NSam : c.TNVal; }

struct Entries {
    bool travel;
    Long first;
    Long last;
};

// The entries of a one-index array of bounds lower To upper that the span takes in chart c
// (for segments, the first index: every group).
inline Entries EntriesOf(Span span, const WorkingChart& c, Long lower, Long upper) {
    const bool pareto = c.ParetoNumber > 0;
    switch (span) {
        case Span::values: return {true, 0, c.TNVal};
        case Span::logNumbers: return {c.blnLogNosUsed, 0, c.TNVal};
        case Span::secondSeries: return {true, 0, c.CType == kSubGroupChartType ? 2 * Long(c.NSam) + 1 : Long(c.TNVal)};
        case Span::points: return {true, 0, LastPoint(c)};
        case Span::plottedPoints: return {KeepsPlottedValues(c.CType), 0, LastPoint(c)};
        case Span::paretoCategories: return {pareto, lower, upper};
        case Span::paretoCounts: return {pareto, 500, 500 + (Long(c.TNVal) + 1) * c.ParetoNumber - 1};
        case Span::paretoSampleSizes: return {pareto, 500, 500 + Long(c.TNVal)};
        case Span::graphTexts: return {true, 1, c.NumGraphText};
        case Span::tolerancePairs: return {true, 1, c.intNumberTolerancePairs1Based};
        case Span::whole:
        case Span::segments: break;
    }
    return {true, lower, upper};
}

// The second-index entries of a two-index array that travel in row i.
inline Entries ColumnsOf(Span span, const WorkingChart& c, Long i, Long lower2, Long upper2) {
    if (span == Span::segments) return {true, 1, c.intNumberSegments1Based[i]};
    return {true, lower2, upper2};
}

// Gives the member of the holder the default: a value over the span (or at one entry), a
// setting's value, or the routine's work. chart bounds the spans of the holder's arrays.
template <class E>
void ApplyDefault(const E& e, const typename E::DefaultValue& d, typename E::Holder& holder, const WorkingChart& chart,
                  bool strict) {
    auto& member = holder.*e.working;
    using D = typename E::DefaultValue;
    switch (d.from) {
        case D::From::nothing: return;
        case D::From::routine: d.routine(holder); return;
        case D::From::setting:
            if constexpr (IndexesOf<decltype(e.working)> == 0 && !std::is_same_v<typename E::Value, std::string> &&
                          !std::is_same_v<typename E::Value, Single> && !std::is_same_v<typename E::Value, Date>)
                member = SettingValue(d.setting, d.value, strict);
            return;
        case D::From::value: break;
    }
    constexpr int indexes = IndexesOf<decltype(e.working)>;
    if constexpr (indexes == 0) {
        member = d.value;
    } else if constexpr (indexes == 1) {
        if (d.at != kEveryEntry) {
            member[d.at] = d.value;
            return;
        }
        Entries range = e.file.ownEntries() ? Entries{true, e.file.first, e.file.last}
                                            : EntriesOf(e.span, chart, member.lower(), member.upper());
        if (!range.travel) return;
        for (Long i = range.first; i <= range.last; ++i) member[i] = d.value;
    } else {
        for (Long i = member.lower1(); i <= member.upper1(); ++i)
            for (Long j = member.lower2(); j <= member.upper2(); ++j) member(i, j) = d.value;
    }
}

// Parts of the table that some walks take as one.
enum class Section {
    coloursAndFonts,   // the colour scheme and the fonts, whose new-chart values SetDefaultColoursAndFonts gives
    externalDataLink,  // the link and its companions, whose new-chart values LoadExternalDataDefaults gives
};

// What stands in the undo record where no field does.
enum class Spare {
    emptyText,  // a text written empty and passed over on reading
};

template <class V>
class RowOf;
// What the table calls on a visitor. A visitor derives from Visitor<itself> and provides
//   visitField(name, workingMember, slotMember, rule)
//   visitArray(name, workingMember, slotMember, span, rule)     one-index arrays
//   visitArray2(name, workingMember, slotMember, span)          two-index arrays
// or, to see a field's whole entry, visitFieldEntry(entry), visitArrayEntry(entry) and
// visitArray2Entry(entry); to see the working values that no slot keeps,
// visitWorkingValue(name, member). The table also calls
//   row(span, fn)      fields that the undo record holds entry by entry together: fn(r) hands
//                      them to r.array(entry), and two-index ones inside r.columns(fn2)
//   section(s, fn)     a part of the table: fn(visitor) visits its fields
//   again(entry)       a field that the undo record holds a second time
//   spare(s)           an item of the undo record that is no field
// By default a row's and a section's fields are visited as any others (a row's with the row's
// span, unless they have one of their own) and again and spare are passed over; a visitor
// hides these to see the table's structure.
template <class Derived>
class Visitor {
public:
    template <class W, class S>
    void field(const Entry<W, S>& e) {
        if constexpr (requires(Derived & d) { d.visitFieldEntry(e); }) {
            self().visitFieldEntry(e);
        } else {
            self().visitField(e.name, e.working, e.slot, e.rule);
        }
    }
    template <class W, class S>
    void array(const Entry<W, S>& e) {
        if constexpr (requires(Derived & d) { d.visitArrayEntry(e); }) {
            self().visitArrayEntry(e);
        } else {
            self().visitArray(e.name, e.working, e.slot, e.span, e.rule);
        }
    }
    template <class W, class S>
    void array2(const Entry<W, S>& e) {
        if constexpr (requires(Derived & d) { d.visitArray2Entry(e); }) {
            self().visitArray2Entry(e);
        } else {
            self().visitArray2(e.name, e.working, e.slot, e.span);
        }
    }
    template <class Fn>
    void row(Span span, Fn fn) {
        RowOf<Derived> r(self(), span);
        fn(r);
    }
    template <class Fn>
    void section(Section, Fn fn) {
        fn(self());
    }
    template <class W, class S>
    void again(const Entry<W, S>&) {}
    void spare(Spare) {}
    template <class M>
    void working(const char* name, M member) {
        self().visitWorkingValue(name, member);
    }
    template <class M>
    void visitWorkingValue(const char*, M) {}

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

// The fields of a row handed to the visitor one by one, with the row's span unless they have
// their own.
template <class V>
class RowOf {
public:
    RowOf(V& v, Span span) : v_(v), span_(span) {}
    template <class W, class S>
    void array(Entry<W, S> e) {
        if (e.span == Span::whole) e.span = span_;
        v_.array(e);
    }
    template <class W, class S>
    void array2(Entry<W, S> e) {
        v_.array2(e);
    }
    template <class Fn>
    void columns(Fn fn) {
        fn(*this);
    }
    void spare(Spare s) { v_.spare(s); }

private:
    V& v_;
    Span span_;
};

// A walk that gives the holder's fields their defaults (ApplyDefault): a new chart's values of
// the fields in one section, or outside every section; or the values of the fields that the
// table places in one block of the chart file, for a file without the block.
template <class Holder>
class GiveDefaults : public Visitor<GiveDefaults<Holder>> {
public:
    static GiveDefaults newChart(Holder& holder, const WorkingChart& chart, const Section* section) {
        return GiveDefaults(holder, chart, section, block::kNone);
    }
    static GiveDefaults absentBlock(Holder& holder, const WorkingChart& chart, int blockNumber) {
        return GiveDefaults(holder, chart, nullptr, blockNumber);
    }

    template <class E>
    void visitFieldEntry(const E& e) {
        give(e);
    }
    template <class E>
    void visitArrayEntry(const E& e) {
        give(e);
    }
    template <class E>
    void visitArray2Entry(const E& e) {
        give(e);
    }
    template <class Fn>
    void section(Section s, Fn fn) {
        const Section* outside = in_;
        in_ = &s;
        fn(*this);
        in_ = outside;
    }

private:
    GiveDefaults(Holder& holder, const WorkingChart& chart, const Section* section, int blockNumber)
        : holder_(holder), chart_(chart), wanted_(section), block_(blockNumber) {}

    template <class E>
    void give(const E& e) {
        if (block_ != block::kNone) {
            if (e.file.block == block_) ApplyDefault(e, e.absent, holder_, chart_, true);
            return;
        }
        const bool wanted = wanted_ == nullptr ? in_ == nullptr : in_ != nullptr && *in_ == *wanted_;
        if (wanted) ApplyDefault(e, e.newChart, holder_, chart_, false);
    }

    Holder& holder_;
    const WorkingChart& chart_;
    const Section* wanted_;
    int block_;
    const Section* in_ = nullptr;
};

}  // namespace vg::fields
