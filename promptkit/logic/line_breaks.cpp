// Texts are UTF-8 here; a "character" is one code point (a stray byte of a broken
// sequence counts as one character), so markers and cuts never split a letter.
#include "promptkit/logic/line_breaks.h"

#include <vector>

namespace vg::promptkit {

namespace {

// The length in bytes of the character that starts at text[i].
size_t characterLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = (lead <= 0xEF) ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    if (i + length > text.size()) {
        return 1;
    }
    for (size_t j = 1; j < length; ++j) {
        const auto next = static_cast<unsigned char>(text[i + j]);
        if ((next & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string_view firstCharacter(std::string_view text) { return text.substr(0, characterLength(text, 0)); }

bool isLetterOrDigit(std::string_view character) {
    if (character.size() != 1) {
        return false;  // letters with accents and every other non-ASCII character break lines
    }
    const char c = character[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string joinCharacters(const std::vector<std::string_view>& characters, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) {
        text.append(characters[i]);
    }
    return text;
}

}  // namespace

std::string ConvertvbCrLfToChar(std::string_view text, std::string_view marker) {
    if (text.empty() || marker.empty()) {
        return std::string(text);
    }
    const std::string_view replacement = firstCharacter(marker);
    std::string result;
    result.reserve(text.size());
    // CR and LF never occur inside a multi-byte UTF-8 sequence, so bytes can be compared.
    for (const char c : text) {
        if (c == '\n') {
            result.append(replacement);
        } else if (c != '\r') {
            result.push_back(c);
        }
    }
    return result;
}

std::string ConvertCharTovbCrLf(std::string_view text, std::string_view marker) {
    if (text.empty() || marker.empty()) {
        return std::string(text);
    }
    const std::string_view markerCharacter = firstCharacter(marker);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        const std::string_view character = text.substr(i, length);
        if (character == markerCharacter) {
            result.append("\r\n");
        } else {
            result.append(character);
        }
        i += length;
    }
    return result;
}

std::string InsertLineBreaks(std::string_view strText, std::string_view marker, double widthOfText,
                             const TextWidthFunction& textWidth) {
    const std::string separator = marker.empty() ? std::string("\r") : std::string(marker);
    double limit = widthOfText;
    const double narrowest = textWidth("QW");
    if (limit < narrowest) {
        limit = narrowest;
    }

    std::string remainder(strText);
    std::string output;
    while (!remainder.empty()) {
        std::string line;
        const size_t at = remainder.find(separator);
        if (at == std::string::npos) {
            line = std::move(remainder);
            remainder.clear();
        } else {
            line = remainder.substr(0, at);
            remainder.erase(0, at + separator.size());
        }

        if (textWidth(line) > limit) {
            const std::vector<std::string_view> characters = splitCharacters(line);
            // n: the longest prefix that still fits. The whole line does not fit, so the scan
            // stops at the first prefix that is wider.
            size_t fits = 0;
            std::string prefix;
            for (size_t i = 0; i < characters.size(); ++i) {
                prefix.append(characters[i]);
                if (textWidth(prefix) > limit) {
                    break;
                }
                fits = i + 1;
            }
            // A first character that alone is wider than the limit still makes a line, so
            // that every round takes at least one character and the routine ends.
            if (fits == 0) {
                fits = 1;
            }
            // k: cut after the last break character within the part that fits.
            size_t cut = fits;
            for (size_t i = fits; i >= 1; --i) {
                if (!isLetterOrDigit(characters[i - 1])) {
                    cut = i;
                    break;
                }
            }
            // Blanks right after the cut stay at the end of this line, where they take no
            // room on screen; as the start of the next line they would be cut off as a
            // line of nothing but blanks.
            while (cut < characters.size() && characters[cut] == " ") {
                ++cut;
            }
            if (cut < characters.size()) {
                remainder = joinCharacters(characters, cut, characters.size()) + separator + remainder;
            }
            line = joinCharacters(characters, 0, cut);
        }
        output += line;
        output += separator;
    }
    return output;
}

}  // namespace vg::promptkit
