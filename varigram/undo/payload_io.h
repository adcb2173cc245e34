// One description of each payload serves both directions: a payload is a function template
// over one of these two adapters, so the order, the types and the counts of what is written
// and what is read back can never drift apart. Private to the undo target.
#pragma once

#include <string>

#include "runtime/basic_types.h"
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
    void keptFlag(bool) { (void)in.getBool(); }
    void keptText(const std::string&) { (void)in.getRawText(); }
};

}  // namespace vg::payload
