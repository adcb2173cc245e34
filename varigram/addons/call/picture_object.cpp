/*
 * Turns the calls that an add-on makes by member name into calls on a DrawingTarget. Each entry of
 * the member table first checks the number of indices or arguments, then fetches the target,
 * converts the values and passes them on. The target is fetched anew at each call, so a detached
 * object fails at its next use instead of drawing through an old pointer.
 */
#include "varigram/addons/call/picture_object.h"

#include <string>

#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg {

namespace {

using O = PictureObject;
constexpr int kObjectNotSet = 91;

// A property of the target: read as T, and written through set when it has one.
template <class T, class Get, class Set>
void property(MemberTable<O>& t, std::string_view name, Get get, Set set) {
    // Both handlers hold get and set by value, because the table keeps them after this function
    // has returned.
    t.property(
        name,
        [get](O& o, Indices i) {
            RequireIndexCount(i, 0);
            // The cast fixes the type that the add-on receives, whatever number type the target's
            // getter returns.
            return Value(static_cast<T>(get(o.target())));
        },
        [set](O& o, Indices i, Value v) {
            // The assigned value comes separately in v, so a plain assignment has no index.
            RequireIndexCount(i, 0);
            set(o.target(), ValueAs<T>(v));
        });
}

template <class T, class Get>
void readOnly(MemberTable<O>& t, std::string_view name, Get get) {
    t.property(name, [get](O& o, Indices i) {
        RequireIndexCount(i, 0);
        return Value(static_cast<T>(get(o.target())));
    });
}

// Both bounds are allowed: with 4 and 6, three or seven arguments raise the error. Once this has
// passed, arguments below the least count can be read without a size test; the optional ones still
// need one.
void requireArguments(Arguments a, std::size_t least, std::size_t most) {
    if (a.size() < least || a.size() > most) raiseError(errnum::kWrongNumberOfArguments);
}

// The colour argument k, the pen's colour when it is left out.
Long colourArgument(const DrawingTarget& target, Arguments a, std::size_t k) {
    // An Empty argument counts as left out, so that a later argument can be given without a
    // colour: Line with Empty in fifth place and "B" in sixth draws a box in the pen's colour.
    return a.size() > k && !a[k].isEmpty() ? a[k].toLong() : target.ForeColor();
}

// Line's last argument: "B" draws the box, "BF" fills it.
LineShape shapeArgument(Arguments a, std::size_t k) {
    if (a.size() <= k) return LineShape::Line;
    // Case does not matter ("bf" fills too), but spaces are not trimmed, so "B " is refused.
    const std::string shape = UCase(a[k].toText());
    if (shape == "BF") return LineShape::FilledBox;
    if (shape == "B") return LineShape::Box;
    if (shape.empty()) return LineShape::Line;
    // The shape is worked out before the target's Line is called, so an unknown text raises the
    // error with nothing drawn.
    raiseError(errnum::kInvalidProcedureCall);
}

}  // namespace

// Every handler gets the target through here, which makes this one test enough for the whole
// table. The object does not own the target: whoever made it must call detach before the target
// goes.
DrawingTarget& PictureObject::target() const {
    if (target_ == nullptr) raiseError(kObjectNotSet, "Object variable or With block variable not set");
    return *target_;
}

// The table belongs to no single picture: its handlers capture no object and get the one in use as
// their first parameter.
MemberTable<PictureObject> PictureObject::DeclareMembers() {
    MemberTable<O> t;
    using T = DrawingTarget;
    property<Single>(
        t, "CurrentX", [](T& d) { return d.CurrentX(); }, [](T& d, Single v) { d.SetCurrentX(v); });
    property<Single>(
        t, "CurrentY", [](T& d) { return d.CurrentY(); }, [](T& d, Single v) { d.SetCurrentY(v); });
    property<Long>(
        t, "ForeColor", [](T& d) { return d.ForeColor(); }, [](T& d, Long v) { d.SetForeColor(v); });
    property<Long>(
        t, "BackColor", [](T& d) { return d.BackColor(); }, [](T& d, Long v) { d.SetBackColor(v); });
    property<Long>(
        t, "FillColor", [](T& d) { return d.FillColor(); }, [](T& d, Long v) { d.SetFillColor(v); });
    property<Integer>(
        t, "FillStyle", [](T& d) { return d.FillStyle(); }, [](T& d, Integer v) { d.SetFillStyle(v); });
    property<Integer>(
        t, "DrawWidth", [](T& d) { return d.DrawWidth(); }, [](T& d, Integer v) { d.SetDrawWidth(v); });
    property<Integer>(
        t, "DrawStyle", [](T& d) { return d.DrawStyle(); }, [](T& d, Integer v) { d.SetDrawStyle(v); });
    property<Integer>(
        t, "DrawMode", [](T& d) { return d.DrawMode(); }, [](T& d, Integer v) { d.SetDrawMode(v); });
    property<Integer>(
        t, "ScaleMode", [](T& d) { return d.ScaleMode(); }, [](T& d, Integer v) { d.SetScaleMode(v); });
    property<std::string>(
        t, "FontName", [](T& d) { return d.FontName(); }, [](T& d, const std::string& v) { d.SetFontName(v); });
    property<Single>(
        t, "FontSize", [](T& d) { return d.FontSize(); }, [](T& d, Single v) { d.SetFontSize(v); });
    property<bool>(
        t, "FontBold", [](T& d) { return d.FontBold(); }, [](T& d, bool v) { d.SetFontBold(v); });
    property<bool>(
        t, "FontItalic", [](T& d) { return d.FontItalic(); }, [](T& d, bool v) { d.SetFontItalic(v); });
    property<bool>(
        t, "FontUnderline", [](T& d) { return d.FontUnderline(); }, [](T& d, bool v) { d.SetFontUnderline(v); });
    property<bool>(
        t, "FontStrikethru", [](T& d) { return d.FontStrikethru(); }, [](T& d, bool v) { d.SetFontStrikethru(v); });
    property<bool>(
        t, "FontTransparent", [](T& d) { return d.FontTransparent(); }, [](T& d, bool v) { d.SetFontTransparent(v); });
    // The size of the drawing area is registered without a setter; the add-on can only read it.
    readOnly<Single>(t, "ScaleWidth", [](T& d) { return d.ScaleWidth(); });
    readOnly<Single>(t, "ScaleHeight", [](T& d) { return d.ScaleHeight(); });

    // Four coordinates are required; colour and shape are optional, in that order.
    t.method("Line", [](O& o, Arguments a) {
        requireArguments(a, 4, 6);
        T& d = o.target();
        d.Line(a[0].toSingle(), a[1].toSingle(), a[2].toSingle(), a[3].toSingle(), colourArgument(d, a, 4),
               shapeArgument(a, 5));
        return Value();
    });
    t.method("PSet", [](O& o, Arguments a) {
        requireArguments(a, 2, 3);
        T& d = o.target();
        d.PSet(a[0].toSingle(), a[1].toSingle(), colourArgument(d, a, 2));
        return Value();
    });
    // At most a colour may follow the three required numbers; a fifth argument is refused.
    t.method("Circle", [](O& o, Arguments a) {
        requireArguments(a, 3, 4);
        T& d = o.target();
        d.Circle(a[0].toSingle(), a[1].toSingle(), a[2].toSingle(), colourArgument(d, a, 3));
        return Value();
    });
    // Takes exactly one value, so an add-on with several pieces must join them or call Print for
    // each.
    t.method("Print", [](O& o, Arguments a) {
        requireArguments(a, 1, 1);
        o.target().Print(a[0].toText());
        return Value();
    });
    t.method("Cls", [](O& o, Arguments a) {
        requireArguments(a, 0, 0);
        o.target().Cls();
        return Value();
    });
    // The measuring methods hand a number back, while the drawing methods return an Empty value.
    t.method("TextWidth", [](O& o, Arguments a) {
        requireArguments(a, 1, 1);
        return Value(o.target().TextWidth(a[0].toText()));
    });
    t.method("TextHeight", [](O& o, Arguments a) {
        requireArguments(a, 1, 1);
        return Value(o.target().TextHeight(a[0].toText()));
    });
    return t;
}

}  // namespace vg
