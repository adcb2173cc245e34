#include "varigram/files/link_passwords.h"

#include "shared/passwords/connection_passwords.h"

namespace vg {

std::string ProtectLinkPasswords(WorkingChart& chart) {
    // The text before and after the file name make one connection: each part is named by its
    // place and the file, so that the same link read again finds its entry. (The other part is
    // left out of the name: it may hold a password itself.)
    const KeptPasswords before =
        KeepConnectionPasswords(chart.ExDataOtherBeforeFileName, "before\n" + chart.ExDataFileName);
    if (!before.failure.empty()) return before.failure;
    const KeptPasswords after =
        KeepConnectionPasswords(chart.ExDataOtherAfterFileName, "after\n" + chart.ExDataFileName);
    if (!after.failure.empty()) return after.failure;
    chart.ExDataOtherBeforeFileName = before.text;
    chart.ExDataOtherAfterFileName = after.text;
    return {};
}

}  // namespace vg
