// A connection string taken apart into one labelled box per recognised argument and a box for
// the rest, and put together again. The boxes are what the wizard's connection-string panel
// shows; the window draws them, the user edits them, and the string is rebuilt from them.
#pragma once

#include <string>
#include <vector>

#include "hookup/logic/database_kinds.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

// The keywords that get a box of their own, in the order in which a string is searched and
// rebuilt, each written as the rebuilt string writes it.
const std::vector<std::string>& RecognisedKeywords();
// The same as one text, each keyword followed by a TAB.
std::string GetAllRecognisedConnStringsArguments();

// The value of the keyword's argument as written (braces or quotes included), found without
// regard to letter case and only where an argument begins; the argument and the ";" after it
// are then blanked with NUL characters in connStr, which keeps its length. "" when the string
// has no such argument (connStr unchanged).
std::string ExtractConnStringArgument(const std::string& keyword, std::string& connStr);

struct ArgumentBox {
    std::string keyword;  // as the keyword list writes it
    std::string caption;  // "&" and the keyword, or what the user is to enter
    std::string text;     // the value; a password in the clear
    bool visible = false;
};

struct ArgumentBoxes {
    std::vector<ArgumentBox> pairs;
    int passwordIndex = -1;  // the pair of the password, shown masked
    int fileNameIndex = -1;  // the pair whose value is the data file's name
    bool othersVisible = false;
    std::string others;  // the unrecognised rest of the string
    // The pair whose box the list of data sources takes the place of (-1 none), and the list.
    int dataSourceIndex = -1;
    std::vector<std::string> dataSources;
    // Why the kept password could not be put in its box (it is then empty).
    std::string passwordNotKept;

    int lastIndex() const { return static_cast<int>(pairs.size()) - 1; }
};

// What the boxes are built from: a link's stored parts (both empty for a new connection, which
// then comes from the template of the row chosen) and its data file.
struct ConnectionStringSource {
    std::string before;
    std::string fileName;
    std::string after;
    int row = -1;  // the database kind chosen; -1 none
};

// Builds the boxes anew (shown: every box and the rest, as when the user comes back to them).
// True when the string is one to be written whole rather than in the boxes alone (a kind that
// asks for a server or a database name, or a kind of its own); the boxes built so far stay when
// a step fails (the error passes on).
bool FillConnectionStringPlaceholders(const ConnectionStringSource& source, const DatabaseKinds& kinds, bool blnShowAll,
                                      ArgumentBoxes& boxes);

// The string of the boxes: each box that is not empty, hidden ones too, as "keyword=value;" in
// the order of the pairs, the password scrambled, a value that would not stand alone in braces;
// then the rest as it is.
std::string MakeConnStringFromArguments(const ArgumentBoxes& boxes);

// A value as it stands in a string: as written when it can, else in braces.
std::string WrittenArgumentValue(const std::string& value);

// Each first pair of blanks in turn becomes a line break (CR LF), until none is left.
std::string DoubleSpacesToLineBreaks(std::string text);

// The registered office data sources, each followed by a TAB. This system reaches no office
// data source: error 429 saying so.
std::string ListOOBaseDataSources();

}  // namespace vg::hookup

#pragma GCC visibility pop
