// The data wizard's readers of databases, on the reader state of its form: the list of tables
// with their fields (or the fields of one statement), and the records of a statement from a
// start to an end, with the cache of a multiple-chart run.
#pragma once

#include <functional>
#include <string>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "tapline/readers/reader_form.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Lines ended by CR LF: each base table's name (for a statement "SQLOrProc") followed by "!" and
// each of its fields. Empty, with the message "No valid table or field names to read." and Bug
// -1, when nothing could be listed; a table that cannot be opened is told and left out.
std::string ReadTablesAndFieldsDatabase(ReaderForm& form, const std::string& strFileName,
                                        const std::string& strSQLToReturnItsFields, bool blnSQLIsStoredProc);

// The records (fields by records) from the first that meets strFindString, offset records
// later, up to the record that meets strFindEnd or has the position it gives, at most
// intNumLinesToRead of them (all for 0 or less). Bug 3021 when the range holds no record; any
// other failure gives the timed message, its error's number in Bug and an empty array. A later
// chart of a multiple-chart run takes the first chart's records without connecting.
Value ReadFieldsDatabase(ReaderForm& form, const std::string& strFileName, const std::string& strSQL,
                         const std::string& strFindString, Long offset, std::string& strFindEnd,
                         Integer intNumLinesToRead, bool blnSQLIsStoredProc);

// Takes records as a read hands them over: a few thousand at a time, fields by records.
using RecordChunks = std::function<void(const ValueArray& records)>;

// The records of the statement from the first on, at most intNumLinesToRead of them (all for 0
// or less), as ReadFieldsDatabase reads them, but handed to chunks as they come, so that a read
// of millions of records holds no more of them than chunks keeps. The windows run and the user
// may cancel the read (Bug 18) all the while: while the source answers and between chunks, at
// least every few hundredths of a second, under one wait that tells how far the read has come.
// The column names are set before the first chunk; Bug and what is told as ReadFieldsDatabase's.
void StreamFieldsDatabase(ReaderForm& form, const std::string& strFileName, const std::string& strSQL,
                          Integer intNumLinesToRead, bool blnSQLIsStoredProc, const RecordChunks& chunks);

}  // namespace vg::tapline

#pragma GCC visibility pop
