// Test helper: a workbook source that gives the sheet the test set, counts its reads and fails
// when told to, so that the readers can be tried without LibreOffice.
#pragma once

#include <string>

#include "runtime/errors.h"
#include "tapline/readers/workbook_source.h"

namespace vg::tapline::testing {

class FakeWorkbooks : public WorkbookSource {
public:
    WorkbookSheets ListSheets(const std::string& file) override {
        failIfAsked(file);
        return sheets;
    }
    WorkbookSheet ReadSheet(const std::string& file, const std::string& sheet) override {
        failIfAsked(file);
        ++reads;
        lastSheet = sheet;
        return read;
    }
    void failIfAsked(const std::string& file) const {
        if (!failure.empty()) raiseError(failureNumber, failure + " " + file);
    }

    WorkbookSheets sheets{{"Data", "Sheet2"}, "Sheet2"};
    WorkbookSheet read;
    std::string failure;
    int failureNumber = errnum::kAutomationError;
    int reads = 0;
    std::string lastSheet;
};

}  // namespace vg::tapline::testing
