/*
 * Keeps the installed workbook source for the readers and tests line numbers against spans; a
 * source must be installed before workbookSource is called.
 */
#include "tapline/readers/workbook_source.h"

#include <utility>

#include "runtime/errors.h"
#include "runtime/seams.h"

namespace vg::tapline {

namespace {

Hook<std::shared_ptr<WorkbookSource>> installedWorkbookSource("InstallWorkbookSource");

}  // namespace

// Both ends belong to a span: 3 to 5 holds 3, 4 and 5. Without spans the result is false.
bool InSpans(const std::vector<LineSpan>& spans, Long number) {
    for (const LineSpan& s : spans)
        if (number >= s.first && number <= s.last) return true;
    return false;
}

std::shared_ptr<WorkbookSource> InstallWorkbookSource(std::shared_ptr<WorkbookSource> source) {
    return installedWorkbookSource.install(std::move(source));
}

WorkbookSource& workbookSource() {
    if (!installedWorkbookSource.get())
        raiseError(errnum::kCannotCreateObject, "Tapline's workbook reader is not installed");
    return *installedWorkbookSource.get();
}

}  // namespace vg::tapline
