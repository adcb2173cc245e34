// The lines of a block that the chart field table describes: each field the table places in a
// line of the block (with the old-form values of legacy_values.h), in the order of the lines
// and of the places in them, written and read by the one description.
#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <vector>

#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_field_table.h"

namespace vg::chartfile_detail {

namespace {

using fields::Form;

// Whether a value of type V in that form stands alone on its line.
template <class V>
constexpr bool aloneOnItsLine(Form form) {
    if constexpr (std::is_same_v<V, std::string>) {
        return form == Form::plain;
    } else {
        return form == Form::digitsLine;
    }
}

template <class IO, class T>
void transferValue(IO& io, Form form, fields::Rule rule, T& v) {
    using V = std::remove_const_t<T>;
    if constexpr (std::is_same_v<V, std::string>) {
        if (form == Form::quoted) return io.quoted(v);
        io.rawLine(v);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (form == Form::hashed) return io.hashed(v);
        if (rule != fields::Rule::oppositeSense) return io.flag(v);
        if constexpr (IO::reading) {
            bool opposite = false;
            io.flag(opposite);
            v = !opposite;
        } else {
            io.flag(!v);
        }
    } else if constexpr (std::is_same_v<V, Integer>) {
        if (form == Form::asFlag) return io.asFlag(v);
        if (form == Form::labelType) return io.labelType(v);
        io.number(v);
    } else if constexpr (std::is_same_v<V, Long>) {
        if (form == Form::digitsLine) return io.digitsLine(v);
        io.number(v);
    } else if constexpr (std::is_same_v<V, Single>) {
        io.single(v);
    } else {
        static_assert(std::is_same_v<V, Date>, "a field of a type the chart file does not hold");
        io.date(v);
    }
}

// The object that holds the entry's member: the chart, or the old-form values.
template <class E, class IO>
auto& holderIn(IO& io) {
    if constexpr (std::is_same_v<typename E::Holder, WorkingChart>) {
        return io.c;
    } else {
        return io.legacy();
    }
}

template <class IO, class E>
void transferEntry(IO& io, const E& e) {
    auto& member = holderIn<E>(io).*e.working;
    using V = typename E::Value;
    if constexpr (fields::IndexesOf<decltype(e.working)> == 0) {
        if (e.file.line == fields::kKeyword) {
            if constexpr (IO::reading) {
                if constexpr (std::is_same_v<V, bool>) {
                    member = true;
                } else {
                    member = kTrue;
                }
            }
            return;
        }
        transferValue(io, e.file.form, e.rule, member);
    } else {
        const fields::Entries range = e.file.ownEntries()
                                          ? fields::Entries{true, e.file.first, e.file.last}
                                          : fields::EntriesOf(e.span, io.c, member.lower(), member.upper());
        if (!range.travel) return;
        const bool endEach = !e.file.entriesInOneLine && !aloneOnItsLine<V>(e.file.form);
        for (Long i = range.first; i <= range.last; ++i) {
            transferValue(io, e.file.form, e.rule, member[i]);
            if (endEach) io.endLine();
        }
    }
}

// One field, or one array, of a described line.
struct LineItem {
    int line;
    int place;
    bool endsItsLines;  // alone on its line, one entry to a line, or set by the keyword alone
    std::function<void(ChartReader&)> read;
    std::function<void(ChartWriter&)> write;
};

using Layout = std::array<std::vector<LineItem>, block::kLast + 1>;

class Collector : public fields::Visitor<Collector> {
public:
    explicit Collector(Layout& layout) : layout_(layout) {}

    template <class E>
    void visitFieldEntry(const E& e) {
        add(e, e.file.line == fields::kKeyword || aloneOnItsLine<typename E::Value>(e.file.form));
    }
    template <class E>
    void visitArrayEntry(const E& e) {
        add(e, !e.file.entriesInOneLine);
    }
    // Two-index fields stand only in the blocks that have routines of their own.
    template <class E>
    void visitArray2Entry(const E&) {}

private:
    template <class E>
    void add(const E& e, bool endsItsLines) {
        if (e.file.block < 0 || e.file.line == fields::kByRoutine) return;
        auto transfer = [e](auto& io) { transferEntry(io, e); };
        layout_[static_cast<std::size_t>(e.file.block)].push_back(
            {e.file.line, e.file.place, endsItsLines, transfer, transfer});
    }

    Layout& layout_;
};

const Layout& described() {
    static const Layout layout = [] {
        Layout l;
        Collector collect(l);
        fields::visitChartFields(collect);
        fields::visitLegacyValues(collect);
        for (auto& items : l)
            std::stable_sort(items.begin(), items.end(), [](const LineItem& a, const LineItem& b) {
                return a.line != b.line ? a.line < b.line : a.place < b.place;
            });
        return l;
    }();
    return layout;
}

template <class IO>
void transferLines(IO& io, int block) {
    int open = 0;  // the value line that has fields and no end yet
    for (const LineItem& item : described()[static_cast<std::size_t>(block)]) {
        if (open != 0 && item.line != open) {
            io.endLine();
            open = 0;
        }
        if constexpr (IO::reading) {
            item.read(io);
        } else {
            item.write(io);
        }
        if (!item.endsItsLines) open = item.line;
    }
    if (open != 0) io.endLine();
}

}  // namespace

void TransferDescribedLines(ChartReader& io, int block) { transferLines(io, block); }
void TransferDescribedLines(ChartWriter& io, int block) { transferLines(io, block); }

}  // namespace vg::chartfile_detail
