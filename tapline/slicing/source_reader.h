// A statement of the slicing's source read with a connection of its own (the office adapter
// or the database connection, by the connection string), static and read-only; recordset and
// connection are closed when the reader goes, whatever happened.
#pragma once

#include <memory>
#include <string>

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/data_sources.h"
#include "tapline/slicing/slicing_settings.h"

namespace vg::tapline {

// A data error as the slicing's readers report it: the routine's label, the error, the
// statement when one is given, and the note that the box hides itself. No current record is no
// error and is not shown.
inline void ReportDataError(const std::string& label, const BasicError& e, const std::string& sql = {}) {
    if (e.number() == errnum::kNoCurrentRecord) return;
    std::string message = label + "\r\n" + CStr(static_cast<Long>(e.number())) + ": " + e.description() + "\r\n\r\n";
    if (!sql.empty()) message += sql + "\r\n\r\n";
    message += "(This message box will hide itself after 1 minute.)";
    ShowTimedMessage(message, "Error connecting to data");
}

class TableReader {
public:
    TableReader(const SlicingSettings& s, const std::string& sql)
        : connection_(NewConnectionObject(s.strConnectionString)), rs_(NewRecordsetObject(s.strConnectionString)) {
        connection_->Open(s.strConnectionString);
        rs_->Open(sql, *connection_, db::adOpenStatic, db::adLockReadOnly, db::adCmdText);
        rs_->SetCacheSize(100);
    }
    ~TableReader() {
        try {
            rs_->Close();
        } catch (const BasicError&) {
        }
        try {
            connection_->Close();
        } catch (const BasicError&) {
        }
    }
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    bool empty() { return rs_->IsEOF() && rs_->IsBOF(); }
    // Moves to the row whose OriginalName is the text; false (at the end) when there is none.
    bool findOriginal(const std::string& text) {
        if (empty()) return false;
        rs_->MoveFirst();
        rs_->Find("OriginalName = '" + Replace(text, "'", "''") + "'");
        return !rs_->IsEOF();
    }
    // The row's text in the column; Null reads as "".
    std::string text(const std::string& column) {
        const Value v = rs_->FieldValue(column);
        return v.isNull() ? std::string() : v.toText();
    }
    db::DataRecordset& rs() { return *rs_; }

private:
    std::unique_ptr<db::DataConnection> connection_;
    std::unique_ptr<db::DataRecordset> rs_;
};

}  // namespace vg::tapline
