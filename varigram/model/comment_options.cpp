#include "varigram/model/comment_options.h"

#include <algorithm>

#include "runtime/strings.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// A comment's lines end at a carriage return or line feed (texts read from a source) or at the
// stored line break of a typed comment.
constexpr const char* kLineEnds = "\r\n\x7f";

// Where the text shown after a leading drawing-option line starts; 0 when there is none.
std::size_t shownStart(const std::string& comment) {
    if (DrawingOptionOfComment(comment) == CommentDrawingOption::none) return 0;
    std::size_t at = comment.find_first_of(kLineEnds);
    if (at == std::string::npos) return comment.size();
    if (comment.compare(at, 2, "\r\n") == 0) return at + 2;
    return at + 1;
}

}  // namespace

CommentDrawingOption DrawingOptionOfComment(const std::string& firstComment) {
    const std::string start = LCase(Left(firstComment, 13));
    if (start == "linetype=bars") return CommentDrawingOption::bars;
    if (start == "linetype=lags") return CommentDrawingOption::lags;
    return CommentDrawingOption::none;
}

std::string PointComment(const WorkingChart& c, Long i) {
    if (!c.Comments.contains(i)) return {};
    const std::string& stored = c.Comments[i];
    return i == 0 ? stored.substr(shownStart(stored)) : stored;
}

bool HasPointComment(const WorkingChart& c, Long i) { return !PointComment(c, i).empty(); }

void ClearPointComment(WorkingChart& c, Long i) {
    if (!c.Comments.contains(i)) return;
    std::string& stored = c.Comments[i];
    if (i == 0 && DrawingOptionOfComment(stored) != CommentDrawingOption::none)
        stored.erase(std::min(stored.find_first_of(kLineEnds), stored.size()));
    else
        stored.clear();
}

}  // namespace vg
