#include "tapline/readers/workbook_source.h"

#include <utility>

#include "runtime/errors.h"

namespace vg::tapline {

namespace {

std::shared_ptr<WorkbookSource>& installed() {
    static std::shared_ptr<WorkbookSource> source;
    return source;
}

}  // namespace

bool InSpans(const std::vector<LineSpan>& spans, Long number) {
    for (const LineSpan& s : spans)
        if (number >= s.first && number <= s.last) return true;
    return false;
}

std::shared_ptr<WorkbookSource> InstallWorkbookSource(std::shared_ptr<WorkbookSource> source) {
    return std::exchange(installed(), std::move(source));
}

WorkbookSource& workbookSource() {
    if (!installed()) raiseError(errnum::kCannotCreateObject, "Tapline's workbook reader is not installed");
    return *installed();
}

}  // namespace vg::tapline
