// The workbook source of the program: .xlsx, .xlsm and .ods packages are read for their layout
// as they are; any other workbook LibreOffice reads (.xls, .xlsb) is first converted to .xlsx in
// a temporary folder. A sheet's cells come from LibreOffice as text, as shown. Every temporary
// folder of a read is gone when the read returns.
#pragma once

#include "tapline/readers/workbook_source.h"
#include "tapline/workbooks/office_conversion.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class LibreOfficeWorkbooks : public WorkbookSource {
public:
    explicit LibreOfficeWorkbooks(OfficeRunOptions options = {});

    WorkbookSheets ListSheets(const std::string& file) override;
    WorkbookSheet ReadSheet(const std::string& file, const std::string& sheet) override;

private:
    OfficeRunOptions options_;
};

// Installs LibreOfficeWorkbooks as the readers' workbook source, letting window messages run
// while LibreOffice works (the data wizard's processEvents service).
void InstallLibreOfficeWorkbooks();

}  // namespace vg::tapline

#pragma GCC visibility pop
