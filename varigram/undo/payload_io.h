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

// The chart's colours and its eight font groups, in the order that both the colours-and-fonts
// step and the whole-chart step write them.
template <class IO, class Chart>
void chartColoursAndFonts(IO& io, Chart& c) {
    io.i32(c.TitleCol);
    io.i32(c.VAxisCol);
    io.i32(c.HAxisCol);
    io.i32(c.LAxisCol);
    io.i32(c.HAxLCol);
    io.i32(c.AxesCol);
    io.i32(c.LineCol);
    io.i32(c.UclCol);
    io.i32(c.LclCol);
    io.i32(c.MxCol);
    io.i32(c.SymbCol);
    io.i32(c.DPCol);
    io.i32(c.GridCol);
    auto font = [&io](auto& name, auto& size, auto& bold, auto& italic, auto& under, auto& strike) {
        io.text(name);
        io.f32(size);
        io.i16(bold);
        io.i16(italic);
        io.i16(under);
        io.i16(strike);
    };
    font(c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike);
    font(c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike);
    font(c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike);
    font(c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike);
    font(c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike);
    font(c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike);
    font(c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike);
    font(c.ReferenceFName, c.ReferenceFSize, c.ReferenceFBold, c.ReferenceFItalic, c.ReferenceFUnder,
         c.ReferenceFStrike);
}

}  // namespace vg::payload
