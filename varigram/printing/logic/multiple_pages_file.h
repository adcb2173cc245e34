// The multiple-pages file (".VMP"): the pages of the page store between runs, in Windows-1252,
// one CR LF line each: the page count (" 1 "), then for each page its layout entry and one
// line per cell within the layout, row by row, each a file item or empty. Charts are named by
// their files only, so that the file stays good when the charts are closed.
#pragma once

#include <string>

namespace vg {

// The text of the whole store: an open chart's cell is written as the item of its file.
std::string MultiplePagesText();

// Writes the store into the file, whole or not at all: the text goes to a temporary file
// that then takes the file's place, so that a failed write leaves the old file as it was.
// Raises the BasicError of the failure; the store is unchanged either way.
void WriteMultiplePagesFile(const std::string& fileName);

// Replaces the store by the pages of the text: error 5 or 9 (a count below 1, a layout
// without two commas or of more than 10 rows or columns, fewer lines than the layouts ask),
// and the store is then one empty "2,2,p" page. Lines may end in CR LF or LF alone; lines
// after the last cell are not read. The cells are not checked.
void ReadMultiplePagesText(const std::string& text);

// Reads the file into the store and empties the cells whose charts cannot be loaded (a cell
// whose file is open becomes its slot's item). On a failure the store is one empty page and
// the BasicError that says why is raised.
void ReadMultiplePagesFile(const std::string& fileName);

}  // namespace vg
