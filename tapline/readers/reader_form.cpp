/*
 * Keeps what a read leaves behind: its outcome and the lists of column names and row numbers. A
 * reader calls beginRead first, so that an earlier error does not linger, and endOnError when an
 * error stops it, which sets Bug and status together. Callers count the lists from 1, and
 * replacing a list whole is what makes its elements reachable.
 */
#include "tapline/readers/reader_form.h"

#include "runtime/errors.h"
#include "runtime/long_wait.h"

namespace vg::tapline {

namespace {

// List is deduced with its constness, so getters and setters share one check. The test for index <
// 1 comes before the cast, since a negative number would turn into a huge unsigned one.
template <class List>
auto& element(List& list, bool sized, Integer index) {
    if (!sized || index < 1 || static_cast<std::size_t>(index) > list.size()) raiseError(errnum::kSubscriptOutOfRange);
    return list[static_cast<std::size_t>(index - 1)];
}

}  // namespace

void ReaderForm::beginRead() {
    Bug = kReadOk;
    status = ReadStatus::Read;
}

void ReaderForm::endOnError(Long number) {
    Bug = number;
    status = number == errnum::kUserInterrupt ? ReadStatus::Cancelled : ReadStatus::Failed;
}

clsData& ReaderForm::link() const {
    if (clsD == nullptr) raiseError(91, "The reader has no link to read for");
    return *clsD;
}

std::string ReaderForm::strColumnNames(Integer index) const { return element(columnNames_, columnNamesSized_, index); }

void ReaderForm::setStrColumnNames(Integer index, const std::string& sNewValue) {
    element(columnNames_, columnNamesSized_, index) = sNewValue;
}

std::string ReaderForm::strRowNumbers(Integer index) const { return element(rowNumbers_, rowNumbersSized_, index); }

void ReaderForm::setStrRowNumbers(Integer index, const std::string& sNewValue) {
    element(rowNumbers_, rowNumbersSized_, index) = sNewValue;
}

Long ReaderForm::UBOUNDmstrColumnNames() const { return static_cast<Long>(columnNames_.size()); }

void ReaderForm::setColumnNames(std::vector<std::string> names) {
    columnNames_ = std::move(names);
    columnNamesSized_ = true;
}

void ReaderForm::setRowNumbers(std::vector<std::string> numbers) {
    rowNumbers_ = std::move(numbers);
    rowNumbersSized_ = true;
}

Integer ReaderForm::DataMaxDataIndex() const {
    const clsData& d = link();
    // A ParetoNumber of 1 or more wins over the chart type. For type -3 the highest index is one
    // less than the subgroup size: 5 gives 4.
    if (d.ParetoNumber >= 1) return d.ParetoNumber;
    if (d.CType == -6 || d.CType == -7) return 0;
    if (d.CType == -4 || d.CType == -5) return 1;
    if (d.CType == -3) return static_cast<Integer>(d.SubGroupSampeSize - 1);
    return 0;
}

bool ReaderForm::CheckADOInstalled(bool) const { return true; }

}  // namespace vg::tapline
