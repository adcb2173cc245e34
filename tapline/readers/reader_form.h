// The reader state of the data wizard's form: the link read for (clsD), the result code of the
// last read (Bug) and the column-name and row-number lists that the last read left. Every
// reader of the form (database, workbook) works on one of these.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Result codes of a read besides an error's number.
inline constexpr Long kReadOk = 0;
inline constexpr Long kNothingUsable = -1;

// How the last read ended: it read what the source holds (no records at all, maybe), the user
// cancelled its wait (nothing more is told), or it failed (the reader has told why, once).
enum class ReadStatus { Read, Cancelled, Failed };

class ReaderForm {
public:
    // The link the readers work on; set before any read (error 91 when it is not).
    clsData* clsD = nullptr;
    Long Bug = kReadOk;
    ReadStatus status = ReadStatus::Read;

    // A read begins: Bug 0, status Read.
    void beginRead();
    // A read ends on the error: its number in Bug; status Cancelled for the user's cancel (error
    // 18), else Failed.
    void endOnError(Long number);

    clsData& link() const;

    // Element index (from 1) of the lists; error 9 outside them or before a read sized them.
    std::string strColumnNames(Integer index) const;
    void setStrColumnNames(Integer index, const std::string& sNewValue);
    std::string strRowNumbers(Integer index) const;
    void setStrRowNumbers(Integer index, const std::string& sNewValue);
    Long UBOUNDmstrColumnNames() const;

    // Replaces the lists whole (element 1 first).
    void setColumnNames(std::vector<std::string> names);
    void setRowNumbers(std::vector<std::string> numbers);
    const std::vector<std::string>& columnNames() const { return columnNames_; }
    const std::vector<std::string>& rowNumbers() const { return rowNumbers_; }

    // The highest index of the chart's data fields for the link's chart type.
    Integer DataMaxDataIndex() const;
    // The database layer is always there: true, nothing shown.
    bool CheckADOInstalled(bool blnShowMessage) const;

private:
    std::vector<std::string> columnNames_;
    std::vector<std::string> rowNumbers_;
    bool columnNamesSized_ = false;
    bool rowNumbersSized_ = false;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
