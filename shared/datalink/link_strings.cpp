/*
 * Joins a file name with the texts before and after it into a connection string, passes that
 * through two password steps for opening, and tells a connection string's SQL dialect. No state is
 * kept here, but joining can fill in the caller's two texts.
 */
#include "shared/datalink/link_strings.h"

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/passwords/connection_passwords.h"

namespace vg::datalink {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string LinkConnectionString(Integer fileType, const std::string& fileName, std::string& before,
                                 std::string& after) {
    // One non-empty text is enough to keep both as given. Defaults go back through the references,
    // so the caller's own strings change; "A.MDB" takes the mdb pair.
    if (fileType == kSourceAccess && before.empty() && after.empty()) {
        const bool mdb = endsWith(LCase(fileName), ".mdb");
        before = mdb ? kMdbBefore : kAccessBefore;
        after = mdb ? kMdbAfter : kAccessAfter;
    }
    return before + fileName + after;
}

std::string LinkOpenString(Integer fileType, const std::string& fileName, std::string& before, std::string& after) {
    return ResolveConnectionPasswords(
        UnscrambleMarkedPassword(LinkConnectionString(fileType, fileName, before, after)));
}

bool IsOOBaseConnectionString(const std::string& connectionString) {
    // The marker counts only with ";" directly after it.
    return LCase(connectionString).find(LCase(kOOBaseMarker) + ";") != std::string::npos;
}

db::Dialect DialectOfConnection(const std::string& connectionString) {
    if (IsOOBaseConnectionString(connectionString)) return db::Dialect::OfficeBase;
    try {
        return db::TranslateConnectionString(connectionString).dialect;
    } catch (const BasicError&) {
        // A string whose translation raises a BasicError still gets a dialect.
        return db::Dialect::Odbc;
    }
}

}  // namespace vg::datalink
