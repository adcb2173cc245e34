// One description of each payload serves both directions: a payload is a function template
// over one of these two adapters, so the order, the types and the counts of what is written
// and what is read back can never drift apart. Private to the undo target.
#pragma once

#include <string>
#include <type_traits>

#include "runtime/basic_types.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_field_table.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_record_io.h"

namespace vg::payload {

// Writing: every field is passed by value from a const chart.
struct Writer {
    static constexpr bool reading = false;
    RecordWriter& out;

    void i16(Integer v) { out.putInteger(v); }
    void flag(bool v) { out.putBool(v); }
    void i32(Long v) { out.putLong(v); }
    void f32(Single v) { out.putSingle(v); }
    void f64(Double v) { out.putDouble(v); }
    void text(const std::string& v) { out.putText(v); }
    void text100(const std::string& v) { out.putText100(v); }
    // A text of byte codes (the symbol sequence), written byte for byte.
    void bytes(const std::string& v) { out.putRawText(v); }
    // Fields that travel in the record but that a restore leaves as they are.
    void keptFlag(bool v) { out.putBool(v); }
    void keptText(const std::string& v) { out.putText(v); }
};

// Reading: every field is stored straight into the chart's variable.
struct Reader {
    static constexpr bool reading = true;
    RecordReader& in;

    void i16(Integer& v) { v = in.getInteger(); }
    void flag(bool& v) { v = in.getBool(); }
    void i32(Long& v) { v = in.getLong(); }
    void f32(Single& v) { v = in.getSingle(); }
    void f64(Double& v) { v = in.getDouble(); }
    void text(std::string& v) { v = in.getText(); }
    void text100(std::string& v) { v = in.getText100(); }
    void bytes(std::string& v) { v = in.getRawText(); }
    void keptFlag(bool) { (void)in.getBool(); }
    void keptText(const std::string&) { (void)in.getRawText(); }
};

// The fields of the chart field table (chart_field_table.h) through one of the adapters, each
// by its type in the working chart: an Integer as i16, a Boolean as a flag, a Long as i32, a
// Single as f32, a date as f64 and a text as a text (fixed length 100 where the table says so).
// The table's order is the record's, and each count and size comes before the arrays it
// bounds, so a reader that stores as it goes sizes every array before it fills it.
template <class IO, class Chart>
class TableFields : public fields::Visitor<TableFields<IO, Chart>> {
public:
    // withComments: the record holds the point comments and the log numbers. services: what
    // a read asks of the program (none for a write).
    TableFields(IO& io, Chart& c, bool withComments, const PayloadReadServices* services)
        : io_(io), c_(c), withComments_(withComments), services_(services) {}

    template <class E>
    void visitFieldEntry(const E& e) {
        if (!inRecord(e)) return;
        if (e.rule == fields::Rule::paretoOnly && c_.ParetoNumber <= 0) return;
        one(e, c_.*e.working);
        if constexpr (IO::reading) {
            if (e.record == fields::Record::sizesArrays) ResizeChartArrays(c_);
        }
    }

    template <class E>
    void visitArrayEntry(const E& e) {
        if (!inRecord(e)) return;
        auto& a = c_.*e.working;
        constexpr bool texts = std::is_same_v<typename E::Value, std::string>;
        if constexpr (texts) {
            if (e.record == fields::Record::counted) return counted(a);
        }
        const fields::Entries range = fields::EntriesOf(e.span, c_, a.lower(), a.upper());
        if (!range.travel) return;
        if constexpr (texts) {
            if (e.rule == fields::Rule::grownToFit) return grownToFit(a, range);
        }
        for (Long i = range.first; i <= range.last; ++i) one(e, a[i]);
    }

    template <class E>
    void visitArray2Entry(const E& e) {
        if (!inRecord(e)) return;
        auto& a = c_.*e.working;
        const fields::Entries rows = fields::EntriesOf(e.span, c_, a.lower1(), a.upper1());
        for (Long i = rows.first; i <= rows.last; ++i) {
            const fields::Entries columns = fields::ColumnsOf(e.span, c_, i, a.lower2(), a.upper2());
            for (Long j = columns.first; j <= columns.last; ++j) one(e, a(i, j));
        }
    }

    // A row: entry i of each of its fields, for each i of the row's span.
    template <class Fn>
    void row(fields::Span span, Fn fn) {
        Range range{c_, span};
        fn(range);
        if (!range.found || !range.entries.travel) return;
        for (Long i = range.entries.first; i <= range.entries.last; ++i) {
            Element element{*this, span, i};
            fn(element);
        }
    }

    // A chart without an external-data link has none in the record: a read gives it the
    // link's new-chart values.
    template <class Fn>
    void section(fields::Section s, Fn fn) {
        fn(*this);
        if constexpr (IO::reading) {
            if (s == fields::Section::externalDataLink && c_.ExDataFileType == 0 && services_ &&
                services_->loadExternalDataDefaults)
                services_->loadExternalDataDefaults(c_);
        }
    }

    template <class E>
    void again(const E& e) {
        visitFieldEntry(e);
    }

private:
    static inline const std::string kNoText;

    // The range of a row: its span over the bounds of its first array.
    struct Range {
        Chart& c;
        fields::Span span;
        bool found = false;
        fields::Entries entries{false, 0, -1};

        template <class E>
        void array(const E& e) {
            if (found) return;
            const auto& a = c.*e.working;
            entries = fields::EntriesOf(span, c, a.lower(), a.upper());
            found = true;
        }
        template <class Fn>
        void columns(Fn) {}
        void spare(fields::Spare) {}
    };

    // Entry i of each field of a row; its two-index fields column by column.
    struct Element {
        TableFields& t;
        fields::Span span;
        Long i;

        template <class E>
        void array(const E& e) {
            if (!t.inRecord(e)) return;
            auto& a = t.c_.*e.working;
            if (e.span != fields::Span::whole && e.span != span &&
                !fields::EntriesOf(e.span, t.c_, a.lower(), a.upper()).travel)
                return;
            t.one(e, a[i]);
        }
        template <class Fn>
        void columns(Fn fn) {
            Columns range{t.c_, i};
            fn(range);
            for (Long j = range.entries.first; j <= range.entries.last; ++j) {
                Cell cell{t, i, j};
                fn(cell);
            }
        }
        void spare(fields::Spare) { t.io_.keptText(kNoText); }
    };

    // The columns of row i: those of the first two-index field.
    struct Columns {
        Chart& c;
        Long i;
        bool found = false;
        fields::Entries entries{false, 0, -1};
        template <class E>
        void array2(const E& e) {
            if (found) return;
            const auto& a = c.*e.working;
            entries = fields::ColumnsOf(e.span, c, i, a.lower2(), a.upper2());
            found = true;
        }
    };

    struct Cell {
        TableFields& t;
        Long i, j;
        template <class E>
        void array2(const E& e) {
            if (t.inRecord(e)) t.one(e, (t.c_.*e.working)(i, j));
        }
    };

    template <class E>
    bool inRecord(const E& e) const {
        switch (e.record) {
            case fields::Record::none: return false;
            case fields::Record::withComments: return withComments_;
            case fields::Record::withLink: return c_.ExDataFileType != 0;
            default: return true;
        }
    }

    template <class E, class T>
    void one(const E& e, T& v) {
        using V = std::remove_const_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            if (e.record == fields::Record::kept) return io_.keptFlag(v);
            if (e.rule != fields::Rule::oppositeSense) return io_.flag(v);
            if constexpr (IO::reading) {
                bool opposite = false;
                io_.flag(opposite);
                v = !opposite;
            } else {
                io_.flag(!v);
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (e.record == fields::Record::kept) return io_.keptText(v);
            if (e.rule == fields::Rule::fixedLength100) return io_.text100(v);
            if (e.rule == fields::Rule::bytes) return io_.bytes(v);
            io_.text(v);
        } else if constexpr (std::is_same_v<V, Integer>) {
            io_.i16(v);
        } else if constexpr (std::is_same_v<V, Long>) {
            io_.i32(v);
        } else if constexpr (std::is_same_v<V, Single>) {
            io_.f32(v);
        } else {
            static_assert(std::is_same_v<V, Double>, "a field of a type the undo record does not hold");
            io_.f64(v);
        }
    }

    // Every entry after their number; a read keeps those that fit and says when some did not.
    template <class Array>
    void counted(Array& a) {
        if constexpr (IO::reading) {
            Integer count = 0;
            io_.i16(count);
            for (Long i = a.lower(); i < a.lower() + count; ++i) {
                std::string text;
                io_.text(text);
                if (i <= a.upper()) a[i] = std::move(text);
            }
            if (count > a.upper() - a.lower() + 1 && services_ && services_->addOnSlotsLost)
                services_->addOnSlotsLost();
        } else {
            io_.i16(static_cast<Integer>(a.upper() - a.lower() + 1));
            for (Long i = a.lower(); i <= a.upper(); ++i) io_.text(a[i]);
        }
    }

    // An array sized only while in use: a read makes room for its entries, a write gives an
    // empty text for each that an array never resized lacks.
    template <class Array>
    void grownToFit(Array& a, const fields::Entries& range) {
        if constexpr (IO::reading) {
            if (a.upper() < range.last) a.redimPreserve(range.last);
            for (Long i = range.first; i <= range.last; ++i) io_.text(a[i]);
        } else {
            for (Long i = range.first; i <= range.last; ++i) io_.text(a.contains(i) ? a[i] : kNoText);
        }
    }

    IO& io_;
    Chart& c_;
    bool withComments_;
    const PayloadReadServices* services_;
};

// The chart's colours and its eight font groups, in the order that both the colours-and-fonts
// step and the whole-chart step write them.
template <class IO, class Chart>
void chartColoursAndFonts(IO& io, Chart& c) {
    TableFields<IO, Chart> table(io, c, false, nullptr);
    fields::visitColoursAndFonts(table);
}

}  // namespace vg::payload
