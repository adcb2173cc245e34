/*
 * Saves the page store as lines of text and loads it back. Writing builds the whole text before
 * the file is touched. Reading takes the file's bytes, fills the store line by line through
 * LineReader, and checks the cells only once every line has been read. The layout line of each
 * page decides how many cell lines follow, so writer and reader must walk rows and columns in the
 * same order.
 */
#include "varigram/printing/logic/multiple_pages_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/printing/logic/page_store.h"

namespace vg {

namespace {

constexpr const char* kLineEnd = "\r\n";

// An open chart's item as its file's.
std::string asFileItem(const std::string& item) {
    // Items that begin with "C" belong to open charts and are rebuilt from their part, partition
    // and file name; others, empty ones included, pass through unchanged.
    if (item.empty() || item[0] != 'C') return item;
    return MakePrintItem(GetPrintItemPart(item), GetPrintItemPartition(item), GetPrintItemFileName(item));
}

// The text's lines, each without its CR LF or LF.
class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}
    std::string next() {
        // A line end closing the text starts no further line, so an empty last cell counts only if
        // its own line end is there.
        if (at_ >= text_.size()) raiseError(errnum::kInputPastEndOfFile);
        auto end = text_.find('\n', at_);
        if (end == std::string::npos) end = text_.size();
        std::string line = text_.substr(at_, end - at_);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without a final line end this goes one past the size, which the test above still takes
        // as the end.
        at_ = end + 1;
        return line;
    }

private:
    // Held by reference: the text must outlive the reader.
    const std::string& text_;
    std::size_t at_ = 0;
};

void readPages(const std::string& text) {
    PageStore& store = pageStore();
    LineReader lines(text);
    const Integer count = CInt(Val(lines.next()));
    if (count < 1) raiseError(errnum::kSubscriptOutOfRange);
    store.Reset();
    store.Resize(count);
    for (Integer p = 1; p <= count; ++p) {
        store.page(p).layout = Cp1252ToUtf8(lines.next());
        // Must come before the loops, since PageRows and PageCols give the grid of the layout
        // loaded last.
        LoadPageLayout(p);
        for (Integer r = 1; r <= PageRows(); ++r)
            for (Integer c = 1; c <= PageCols(); ++c) store.cell(r, c, p) = Cp1252ToUtf8(lines.next());
    }
}

}  // namespace

std::string MultiplePagesText() {
    PageStore& store = pageStore();
    std::string text = " " + std::to_string(store.PageCount()) + " " + kLineEnd;
    for (Integer p = 1; p <= store.PageCount(); ++p) {
        // The layout is parsed here rather than loaded, so saving leaves the current page grid
        // alone.
        const PageLayout layout = ParsePageLayout(store.page(p).layout);
        text += Utf8ToCp1252(store.page(p).layout) + kLineEnd;
        for (Integer r = 1; r <= layout.rows; ++r)
            for (Integer c = 1; c <= layout.cols; ++c) text += Utf8ToCp1252(asFileItem(store.cell(r, c, p))) + kLineEnd;
    }
    return text;
}

void WriteMultiplePagesFile(const std::string& fileName) { ReplaceChartFile(fileName, MultiplePagesText()); }

void ReadMultiplePagesText(const std::string& text) {
    try {
        readPages(text);
    } catch (...) {
        // The store is filled while the text is read, so a failure halfway would leave some pages
        // new and others blank. It is emptied and its first layout loaded before the error goes on
        // to the caller.
        pageStore().Reset();
        LoadPageLayout(1);
        throw;
    }
}

void ReadMultiplePagesFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        pageStore().Reset();
        LoadPageLayout(1);
        raiseError(errnum::kFileNotFound, "The file " + fileName + " cannot be read: " + std::strerror(errno) + ".");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ReadMultiplePagesText(bytes.str());
    ValidatePageCells();
}

}  // namespace vg
