// Each number of a colour command is read in a guarded step of its own: one that fails leaves
// its working value as it was, and the next one is read.
#include "varigram/options/system_services.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The text before the first comma; text keeps what follows it (nothing when there is none).
std::string takeField(std::string& text) {
    const size_t comma = text.find(',');
    std::string field = text.substr(0, comma);
    text = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    return field;
}

Long wholeNumber(const std::string& field) { return CLng(Val(field)); }

Long colourOf(Long number) {
    std::optional<Long> colour = PaletteColour(number);
    if (!colour) raiseError(errnum::kInvalidProcedureCall);
    return *colour;
}

}  // namespace

bool OpenWithAssociatedProgram(const std::string& path, const DocumentOpener& opener) {
    const Long result = OpenDocument(path, opener);
    if (result > 32) return true;
    ShowMessageBox(OpenFailureMessage(path, result), kBoxExclamation, "");
    return false;
}

std::optional<Long> PaletteColour(Long number) {
    if (number < 0 || number > 15) return std::nullopt;
    if (number == 7) return 0xC0C0C0;
    if (number == 8) return 0x808080;
    // Bits 1, 2 and 4 of the number are red, green and blue; 8 makes them bright. In the
    // stored form red is the lowest byte.
    const Long level = number >= 8 ? 255 : 128;
    Long colour = 0;
    if (number & 4) colour += level;        // red
    if (number & 2) colour += level << 8;   // green
    if (number & 1) colour += level << 16;  // blue
    return colour;
}

std::vector<SystemColour> SystemColourChanges(const std::string& command) {
    std::vector<SystemColour> changes;
    const bool single = !command.empty() && command[0] == '#';
    const size_t blank = command.find(' ');
    std::string text = blank == std::string::npos ? command : command.substr(blank + 1);

    ResumeNext steps;
    Long a = 0, b = 0, c = 0;
    Long colourA = 0, colourB = 0, colourC = 0;
    const std::string fieldA = takeField(text);
    steps.step([&] { a = wholeNumber(fieldA); });
    colourA = a;  // a number outside the palette is passed on as a colour value
    const std::string fieldB = takeField(text);
    steps.step([&] { b = wholeNumber(fieldB); });
    steps.step([&] { colourB = colourOf(b); });
    bool aReplaced = false;
    if (single) {
        steps.step([&] { changes.push_back({CInt(a), colourB}); });
        colourA = colourB;
        aReplaced = true;
    }
    steps.step([&] { c = wholeNumber(text); });
    steps.step([&] { colourC = colourOf(c); });
    if (!aReplaced) steps.step([&] { colourA = colourOf(a); });
    changes.push_back({kElementButtonHighlight, colourA});
    changes.push_back({kElementButtonFace, colourB});
    changes.push_back({kElementButtonShadow, colourC});
    return changes;
}

}  // namespace vg
