// Arguments are found where they begin (at the start of the string, or after a ";", blanks
// allowed): "Jet OLEDB:Database Password=" is an argument of its own, not a "Password", and a
// value in braces or quotes, such as the quoted extended properties of a workbook, is never
// searched for keywords.
#include "hookup/logic/connection_arguments.h"

#include <algorithm>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/datalink/link_strings.h"
#include "shared/datalink/link_texts.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/passwords/password_scrambling.h"
#include "shared/paths/relative_paths.h"

namespace vg::hookup {

namespace {

// A substring test on the lowered keyword, so "Pwd", "Password" and "Jet OLEDB:Database Password"
// from the keyword list all count.
bool isPasswordKeyword(const std::string& keyword) {
    const std::string k = LCase(keyword);
    return k.find("pwd") != std::string::npos || k.find("password") != std::string::npos;
}

// The places found in the string; blanked arguments (NUL characters) count as blanks.
std::vector<ConnectionArgumentPlace> placesOf(const std::string& connection) {
    std::string seen = connection;
    // One character replaces one, so the offsets found here also hold in the caller's string. The
    // replacing matters once an argument is blanked: after "Uid=a;" has become six NULs, "Pwd" is
    // found as the beginning of an argument only because what precedes it reads as blanks.
    std::replace(seen.begin(), seen.end(), '\0', ' ');
    return ConnectionArgumentPlaces(seen);
}

// Whether a value can stand in a string as it is written: closed braces or quotes around the
// whole of it, or no ";" and no brace or quote to begin with.
bool standsAsWritten(const std::string& value) {
    if (value.empty()) return true;
    const char first = value.front();
    if (first != '{' && first != '"' && first != '\'') return value.find(';') == std::string::npos;
    const char close = first == '{' ? '}' : first;
    // Looks for the closer that ends the value; a doubled closer is an escaped one and is stepped
    // over. "{a}}b}" passes: the pair at 2 and 3 is skipped and the single brace at 5 is the last
    // character. "{a}b" fails, because its brace closes at 2 and text follows.
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] != close) continue;
        if (i + 1 < value.size() && value[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1 == value.size();
    }
    // Opened but never closed, as in "{abc": the value has to be quoted anew before it can be
    // written.
    return false;
}

// The password a box shows: unquoted, unscrambled, or fetched from the store for a reference.
std::string clearPassword(const std::string& written, std::string& notKept) {
    std::string value = UnquotedConnectionValue(written);
    if (IsPasswordReference(value)) {
        try {
            // The store's routine works on a whole connection string, so the reference is wrapped
            // as a "Pwd" argument; substr(4) then drops those four characters, "Pwd=", before
            // unquoting.
            const std::string resolved = ResolveConnectionPasswords("Pwd=" + value);
            return UnquotedConnectionValue(std::string_view(resolved).substr(4));
        } catch (const BasicError& e) {
            // A store that cannot give the password does not stop the filling of the boxes: the
            // reason goes to the caller's notKept and the box stays empty.
            notKept = e.description();
            return {};
        }
    }
    return UnscramblePassword(value);
}

// A password of the rest shown obscured: the first "Password" argument (also "... Password"),
// else the first "Pwd". A reference, or a value that is scrambled already, stays.
std::string restWithPasswordScrambled(const std::string& rest) {
    // The string is searched directly rather than through placesOf, since the caller has already
    // erased the NULs.
    const std::vector<ConnectionArgumentPlace> places = ConnectionArgumentPlaces(rest);
    const auto named = [&](auto matches) {
        return std::find_if(places.begin(), places.end(), [&](const auto& p) { return matches(LCase(p.keyword)); });
    };
    // The length test comes first because compare would otherwise start before the text. Matching
    // the last eight characters takes "password" as well as "jet oledb:database password".
    auto place =
        named([](const std::string& k) { return k.size() >= 8 && k.compare(k.size() - 8, 8, "password") == 0; });
    if (place == places.end()) place = named([](const std::string& k) { return k == "pwd"; });
    if (place == places.end()) return rest;
    const std::string value =
        UnquotedConnectionValue(std::string_view(rest).substr(place->valueBegin, place->valueEnd - place->valueBegin));
    if (value.empty() || IsPasswordReference(value)) return rest;
    // Only the value is replaced; keyword, neighbours and separators stay byte for byte. The
    // scrambled text goes through WrittenArgumentValue because it may hold a ";" that would cut
    // the argument short.
    return rest.substr(0, place->valueBegin) + WrittenArgumentValue(ScramblePassword(value)) +
           rest.substr(place->valueEnd);
}

}  // namespace

const std::vector<std::string>& RecognisedKeywords() {
    // Matching ignores letter case but the rebuilt string takes the spelling given here: "DBQ=" in
    // a template comes back as "Dbq=". A keyword that is not listed, such as "Protocol", stays in
    // the rest of the string.
    static const std::vector<std::string> keywords = {"Provider",
                                                      "Driver",
                                                      "Data Source",
                                                      "Server",
                                                      "Hostname",
                                                      "DefaultDir",
                                                      "Database",
                                                      "Initial Catalog",
                                                      "Dbf",
                                                      "location",
                                                      "DbName",
                                                      "SourceDB",
                                                      "Dbq",
                                                      "User Id",
                                                      "Uid",
                                                      "User",
                                                      "Password",
                                                      "Pwd",
                                                      "Jet OLEDB:Database Password"};
    return keywords;
}

std::string GetAllRecognisedConnStringsArguments() {
    std::string list;
    for (const std::string& keyword : RecognisedKeywords()) list += keyword + "\t";
    return list;
}

std::string ExtractConnStringArgument(const std::string& keyword, std::string& connStr) {
    const std::string wanted = LCase(keyword);
    // The first match in the string wins, and a repeated keyword is left for another call. Since
    // the function returns right after blanking, the places computed beforehand are never used on
    // a changed string.
    for (const ConnectionArgumentPlace& place : placesOf(connStr)) {
        if (LCase(place.keyword) != wanted) continue;
        // Copied before the fill below overwrites it. With "Uid=a;Pwd=b" and "uid" the result is
        // "a", positions 0 to 5 become NULs, and "Pwd=b" still starts at 6.
        const std::string value = connStr.substr(place.valueBegin, place.valueEnd - place.valueBegin);
        std::size_t end = place.valueEnd;
        // The separator goes with its argument, otherwise a stray ";" would be left in the rest;
        // the last argument may have none.
        if (end < connStr.size() && connStr[end] == ';') ++end;
        std::fill(connStr.begin() + static_cast<std::ptrdiff_t>(place.keywordBegin),
                  connStr.begin() + static_cast<std::ptrdiff_t>(end), '\0');
        return value;
    }
    // An argument with an empty value also gives "", but that one has been blanked, so the result
    // alone does not tell the two cases apart.
    return {};
}

bool FillConnectionStringPlaceholders(const ConnectionStringSource& source, const DatabaseKinds& kinds, bool blnShowAll,
                                      ArgumentBoxes& boxes) {
    boxes = ArgumentBoxes{};
    bool needsWholeString = false;
    std::string connection;
    bool fresh = false;
    // Only a connection without stored parts starts from a template. With row -1 the template
    // lookup raises, and the boxes, already reset, stay empty.
    if (source.before.empty() && source.after.empty()) {
        connection = kinds.Template(source.row);
        fresh = source.row != kinds.intKindOtherNoFile && source.row != kinds.intKindOtherWithFile;
        // The file's name is one value: it cannot add arguments of its own to the string.
        const std::size_t at = connection.find(kFileNamePlaceholder);
        // The 4 is the length of "%FN%". A name such as "a;b.mdb" is written quoted, so its ";"
        // does not end the argument.
        if (at != std::string::npos) connection.replace(at, 4, WrittenArgumentValue(source.fileName));
    } else {
        // The name goes back in exactly as it was cut out; braces that stood around it are still
        // at the end of before and the start of after.
        connection = source.before + source.fileName + source.after;
    }
    std::vector<std::string> keywords = RecognisedKeywords();
    // These two kinds have no keywords to box: the string goes undivided into the rest, and the
    // caller learns that it is to be written whole.
    if (source.row == kinds.intKindOtherNoFile || source.row == kinds.intKindOtherWithFile) {
        keywords.clear();
        needsWholeString = true;
    }

    // The first pass works on a copy to find which keywords carry a value. An argument with an
    // empty value, as in "Uid=;", therefore gets no box and is not removed from connection, so it
    // survives in the rest.
    std::string scanned = connection;
    for (const std::string& keyword : keywords) {
        if (ExtractConnStringArgument(keyword, scanned).empty()) continue;
        if (isPasswordKeyword(keyword)) boxes.passwordIndex = static_cast<int>(boxes.pairs.size());
        boxes.pairs.push_back({keyword, "", "", false});
    }
    boxes.othersVisible = !fresh || blnShowAll;

    int dataSourcePair = -1;
    for (std::size_t i = 0; i < boxes.pairs.size(); ++i) {
        ArgumentBox& pair = boxes.pairs[i];
        pair.caption = "&" + pair.keyword;
        // Blanks the argument in connection itself, so whatever is left after the loop is exactly
        // what no box has taken.
        pair.text = ExtractConnStringArgument(pair.keyword, connection);
        bool shown = true;
        // Compared unquoted because a file name holding a ";" stands in quotes in the string. This
        // test comes before the placeholder tests, so the file's pair keeps its text.
        if (UnquotedConnectionValue(pair.text) == source.fileName) {
            boxes.fileNameIndex = static_cast<int>(i);
            if (fresh) pair.caption = "File Name";
        } else if (fresh) {
            const std::string keyword = LCase(pair.keyword);
            // In a new connection the row chosen has already settled these two, so the user is not
            // asked for them; their text is kept for the rebuilt string.
            if (keyword == "driver" || keyword == "provider") shown = false;
            if (pair.text == kUserNamePlaceholder) {
                pair.caption = "User Name";
                pair.text.clear();
            } else if (pair.text == kPasswordPlaceholder) {
                pair.caption = "Password";
                pair.text.clear();
            } else if (pair.text == kDatabasePlaceholder) {
                pair.caption = "Database Name";
                pair.text.clear();
                // A database name normally calls for the whole string. An office connection takes
                // it from a list instead, and only its pair is remembered here, because the list
                // is fetched after all boxes are complete.
                if (!datalink::IsOOBaseConnectionString(connection))
                    needsWholeString = true;
                else if (!blnShowAll)
                    dataSourcePair = static_cast<int>(i);
            } else if (pair.text == kServerPlaceholder) {
                pair.caption = "Server";
                pair.text.clear();
                needsWholeString = true;
            } else if (pair.text == kDefaultFolderPlaceholder) {
                pair.caption = "Default Folder";
                // Worked out from the file, not asked for; hidden unless everything is shown.
                pair.text = GetFolderPart(source.fileName);
                shown = false;
            }
        }
        pair.visible = shown || blnShowAll;
    }

    if (boxes.passwordIndex >= 0) {
        // Done after the loop, when a "%PW%" has already been emptied and any other value is still
        // as written.
        std::string& password = boxes.pairs[static_cast<std::size_t>(boxes.passwordIndex)].text;
        password = clearPassword(password, boxes.passwordNotKept);
    }

    std::string rest = Trim(connection);
    // Without the NULs, the unboxed arguments close up in their old order. The IBM DB2 template,
    // for instance, leaves "Protocol=TCPIP; Port=50000;".
    rest.erase(std::remove(rest.begin(), rest.end(), '\0'), rest.end());
    boxes.others = boxes.passwordIndex < 0 ? restWithPasswordScrambled(rest) : rest;

    if (dataSourcePair >= 0) {
        // This raises for an office connection, after the pairs and the rest are filled and before
        // dataSourceIndex is set, which therefore stays -1.
        std::string names = ListOOBaseDataSources();
        while (!names.empty()) boxes.dataSources.push_back(datalink::PopTabField(names));
        boxes.dataSourceIndex = dataSourcePair;
    }
    return needsWholeString;
}

std::string WrittenArgumentValue(const std::string& value) {
    return standsAsWritten(value) ? value : ConnectionArgumentValue(value);
}

std::string MakeConnStringFromArguments(const ArgumentBoxes& boxes) {
    std::string connection;
    for (std::size_t i = 0; i < boxes.pairs.size(); ++i) {
        const ArgumentBox& pair = boxes.pairs[i];
        // An empty box drops its argument altogether. "Data Source" with "sales", an empty "User
        // Id" and the rest "Protocol=TCPIP;" give "Data Source=sales;Protocol=TCPIP;".
        if (pair.text.empty()) continue;
        const bool password = static_cast<int>(i) == boxes.passwordIndex;
        // Scrambling comes before quoting: the other way round, the braces would be scrambled
        // along with the password. The ";" closing each pair lets the rest be appended without a
        // separator.
        connection +=
            pair.keyword + "=" + WrittenArgumentValue(password ? ScramblePassword(pair.text) : pair.text) + ";";
    }
    return connection + boxes.others;
}

std::string DoubleSpacesToLineBreaks(std::string text) {
    // Each search restarts at the front, so three blanks become a line break and one blank, and
    // four become two line breaks. It ends because each replacement removes two blanks and adds
    // none.
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ")) text.replace(at, 2, "\r\n");
    return text;
}

std::string ListOOBaseDataSources() {
    raiseError(errnum::kCannotCreateObject, "Office database sources are not reached from this system");
}

}  // namespace vg::hookup
