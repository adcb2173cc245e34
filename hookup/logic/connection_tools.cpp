// The connection-string panel's tools (Make, Show, Test) and the routines that keep the string
// in clsC: split around the data file's name, with its passwords in the secret store and a
// reference to each in the string, and joined again with the passwords put back for the driver.
#include "hookup/logic/conn_wizard.h"
#include "hookup/logic/wizard_boxes.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection.h"
#include "shared/datalink/link_strings.h"
#include "shared/passwords/connection_passwords.h"

namespace vg::hookup {

namespace {

constexpr std::size_t kLongestPartWithoutFile = 100;

// The string with its passwords in the store; false (after saying why) when the store could not
// take one.
bool keptInStore(const std::string& connection, std::string& kept) {
    const KeptPasswords result = KeepTypedConnectionPasswords(connection);
    if (!result.failure.empty()) {
        ShowAddOnMessage("The password of the connection could not be kept: " + result.failure, kBoxExclamation, "");
        return false;
    }
    kept = result.text;
    return true;
}

}  // namespace

bool ConnWizard::SplitConnectionStringAtFileName(const std::string& connStr) {
    std::string connection;
    if (!keptInStore(connStr, connection)) return false;
    const std::string& file = clsC.ExDataFileName;
    if (!file.empty()) {
        const std::size_t at = connection.find(file);
        if (at != std::string::npos) {
            clsC.ExDataOtherBeforeFileName = connection.substr(0, at);
            clsC.ExDataOtherAfterFileName = connection.substr(at + file.size());
            SaveSetting(kHookupName, kOtherDbSection, "StringBefore", clsC.ExDataOtherBeforeFileName);
            SaveSetting(kHookupName, kOtherDbSection, "StringAfter", clsC.ExDataOtherAfterFileName);
            return true;
        }
        const std::string question =
            "Varigram cannot locate the original filename in the connection string:\r\n\r\n" + file +
            "\r\n\r\nIt is possible to use the string as it is, but Varigram will not be able to keep track of its "
            "position relative to the Varigram file.\r\n\r\nDo you want to continue?";
        if (ShowAddOnMessage(question, kBoxExclamationOkCancel, "") != kAddOnAnswerOk) return false;
        // Kept whole, as a string without a file: the parts joined give it back as it is.
        clsC.ExDataFileName.clear();
    }
    SaveSetting(kHookupName, kOtherDbSection, "StringWhenNoFile", connection);
    clsC.ExDataOtherBeforeFileName = connection.substr(0, kLongestPartWithoutFile);
    clsC.ExDataOtherAfterFileName =
        connection.size() > kLongestPartWithoutFile ? connection.substr(kLongestPartWithoutFile) : std::string();
    return true;
}

std::string ConnWizard::StoredConnectionString() {
    return datalink::LinkConnectionString(clsC.ExDataFileType, clsC.ExDataFileName, clsC.ExDataOtherBeforeFileName,
                                          clsC.ExDataOtherAfterFileName);
}

std::string ConnWizard::GetADOOpenString(const std::string& strFileName) {
    return datalink::LinkOpenString(clsC.ExDataFileType, strFileName.empty() ? clsC.ExDataFileName : strFileName,
                                    clsC.ExDataOtherBeforeFileName, clsC.ExDataOtherAfterFileName);
}

void ConnWizard::Make() {
    ResumeNext errors;
    std::string connection = MakeConnStringFromArguments(form.arguments);
    bool stored = false;
    errors.step([&] { stored = SplitConnectionStringAtFileName(connection); });
    if (!stored) return;
    if (datalink::IsOOBaseConnectionString(connection)) {
        ShowAddOnMessage(datalink::kOfficeSourcesUnreachable, kBoxExclamation, "");
        return;
    }
    // The editor gets the string as it is kept: a password stands there as its reference.
    errors.step([&] { connection = window_.editConnectionString(StoredConnectionString()); });
    if (connection.empty()) return;
    errors.step([&] {
        if (SplitConnectionStringAtFileName(connection)) fillArguments(true);
    });
    window_.showForm();
}

void ConnWizard::ShowConnectionString() {
    std::string connection;
    if (!keptInStore(MakeConnStringFromArguments(form.arguments), connection)) return;
    window_.copyToClipboard(connection);
    ShowAddOnMessage(connection +
                         "\r\n\r\nThe connection string has been copied to the clipboard. "
                         "Note that the password (if applicable) is not in it: it is kept in the password store, and "
                         "the string names it (starting with '@secret:'); it will be put back before being used.",
                     kBoxInformation, "");
}

void ConnWizard::Test() {
    const std::string connection = MakeConnStringFromArguments(form.arguments);
    bool stored = false;
    ResumeNext().step([&] { stored = SplitConnectionStringAtFileName(connection); });
    if (!stored) return;
    if (datalink::IsOOBaseConnectionString(connection)) {
        ShowAddOnMessage(datalink::kOfficeSourcesUnreachable, kBoxExclamation, "");
        return;
    }
    try {
        db::Connection database;
        database.Open(GetADOOpenString(clsC.ExDataFileName));
        database.Close();
    } catch (const BasicError& e) {
        ShowAddOnMessage(e.description() + "\r\n\r\nPlease check the connection string.", kBoxExclamation, "");
        return;
    }
    ShowAddOnMessage("Connection ok", kBoxInformation, "");
}

}  // namespace vg::hookup
