/*
 * Turns the charts of a multiple make into a dashboard file and opens it. CreateDashboard leads
 * the way: it looks for a dashboard program, asks the user, checks the limits, has chooseDials
 * settle group and dial names, then lays out, writes and starts. The dials stay parallel to the
 * charts throughout, dial i belonging to chart i. Any stop before the writing returns an empty
 * result and leaves no file, and the program is started after the file has been closed.
 */
#include "varigram/multimake/logic/create_dashboard.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/shell/file_association.h"
#include "platform/shell/program_start.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/multimake/logic/dashboard_file.h"
#include "varigram/multimake/logic/made_file_names.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Above these two numbers the user is told but the work goes on: 20 dials pass without a word and
// 21 bring the message. The limits that stop it are kMostDials and kMostObjectiveGroups.
constexpr std::size_t kDialsWarning = 20;
constexpr std::size_t kGroupsWarning = 8;

// Joins the texts with one blank line between them: "A" and "B" become A, CR LF, CR LF, B. No
// separator is put before the first text.
std::string paragraphs(std::initializer_list<std::string> texts) {
    std::string text;
    for (const std::string& part : texts) text += (text.empty() ? "" : std::string(kCrLf) + kCrLf) + part;
    return text;
}

// Steps 3 to 5: false when the charts cannot make a dashboard.
bool chartsFitADashboard(const std::vector<MadeChart>& charts) {
    // The first chart speaks for the whole list here. front() needs a list that is not empty,
    // which CreateDashboard makes sure of before calling.
    if (charts.front().titleParts.empty()) {
        ShowMessageBox(std::string("While the Varigram files were made as expected, the version of the Tapline is "
                                   "out-of-date.") +
                           kCrLf +
                           "Please contact Selvo Kelmor so that a dashboard can be made directly from the new "
                           "Varigram files.",
                       kBoxExclamation);
        return false;
    }
    // 300 charts pass and 301 stop. This comes before the softer notice below, so a list that is
    // refused does not bring both boxes.
    if (charts.size() > kMostDials) {
        ShowMessageBox("The Tallyboard can only (!) handle up to 300 dials.", kBoxExclamation);
        return false;
    }
    if (charts.size() > kDialsWarning)
        ShowMessageBox("The dashboard will have more than 20 dials. This may impair the quality of the output.",
                       kBoxInformation);
    return true;
}

// Step 8: the grouping chosen; nothing when the user cancelled.
std::optional<Grouping> askGrouping(const GroupingChoices& choices) {
    // With one distinct first part there is nothing to choose: "North, Sales" and "North, Costs"
    // as title parts give the group North with the dials Sales and Costs, and no question is
    // asked.
    if (choices.firstParts.count == 1) return Grouping::byFirstPart;
    MessageWindowBox box;
    box.image = 2;
    box.captions = {"Use Grouping (&a)", "Use Grouping (&b)", "Cancel"};
    box.defaultButton = 0;
    // The answers count the captions from 1, so 3 is Cancel, and closing the box is given the same
    // answer. The switch below must follow any change in the order of the captions.
    box.closeAnswer = 3;
    box.title = "Dashboard Objective Groupings";
    box.prompt =
        paragraphs({"There are two possible ways of arranging the charts (i.e. dials) into objective groups "
                    "for the dashboard. ",
                    "The charts can be arranged by", "a) " + choices.firstParts.shown(), "or by",
                    "b) " + choices.secondParts.shown(),
                    "Please click on the button to select which of the above two groupings hould be used."});
    switch (windows().messages.ShowMessageWindow(box)) {
        case 3: return std::nullopt;
        case 2: return Grouping::bySecondPart;
        default: return Grouping::byFirstPart;
    }
}

// Step 9's question; false when the user cancelled.
bool askGroupNamesWithDials(std::vector<ChartDial>& dials) {
    // The first dial serves as the example in the question, so dials must not be empty; it has one
    // entry per chart.
    const ChartDial& first = dials.front();
    const std::string prompt = paragraphs(
        {"Do you want the objective group name to be inserted along with the dial?",
         "(For example, showing '" + first.group + " - " + first.name + "' instead of '" + first.name + "'",
         "Note that the objective group name will appear at the bottom of the dashboard anyway.",
         "Click Yes to include the objective group name with the dial name, and click No to not include it."});
    switch (ShowMessageBox(prompt, kBoxYesNoCancel + kBoxQuestion + kBoxDefaultButton2, "Objective Name with Dial")) {
        // Yes rewrites the dial names in place and leaves the groups alone, so the grouping done
        // later is not affected. No keeps the names as they are, and any other answer counts as
        // cancelled.
        case kAnswerYes: PrefixGroupNames(dials); return true;
        case kAnswerNo: return true;
        default: return false;
    }
}

// Steps 5 to 9: each chart's group and dial name; nothing when the user cancelled.
std::optional<std::vector<ChartDial>> chooseDials(const std::vector<MadeChart>& charts) {
    // The parts are counted in the first chart, and the result decides the path for all of them.
    // One part needs no questions. Three or more bring a notice but go on, the parts beyond the
    // second ending up in the dial name.
    const Integer parts = CountTitleParts(charts.front().titleParts);
    if (parts > 2)
        ShowMessageBox(
            "This routine to directly make a dashboard is out-of-date, and can only handle two separate "
            "variables. However, a dashboard can still be created.",
            kBoxExclamation);
    if (parts == 1) return SinglePartDials(charts);
    const std::optional<Grouping> grouping = askGrouping(ListGroupingChoices(charts));
    if (!grouping) return std::nullopt;
    std::vector<ChartDial> dials = GroupedDials(charts, *grouping);
    if (!askGroupNamesWithDials(dials)) return std::nullopt;
    return dials;
}

DashboardLayout layoutOf(const std::string& folder, const std::string& title, const std::vector<MadeChart>& charts,
                         const std::vector<ChartDial>& dials, const std::vector<std::string>& groups) {
    DashboardLayout layout;
    layout.title = title;
    // Walks all charts once per group, which keeps the dials of a group in the order the charts
    // were made. The test is the one ObjectiveGroups used to build the list, so each chart lands
    // in exactly one group. dials must be as long as charts, since both are read with the same
    // index.
    for (const std::string& name : groups) {
        DashboardGroup group{name, {}};
        for (std::size_t i = 0; i < charts.size(); ++i)
            if (SameGroupName(dials[i].group, name))
                group.dials.push_back({MakeRelativePath(folder, charts[i].chartFile), dials[i].name});
        layout.groups.push_back(group);
    }
    return layout;
}

// Writes the bytes under a new name made from the title, never over a file that exists; the
// name written, or nothing once the failure has been reported.
std::optional<std::string> writeNewFile(const std::string& folder, const std::string& title, const std::string& bytes) {
    const std::string stem = PlainFileName(title);
    for (;;) {
        const std::optional<std::string> path = FreeFileName(folder, stem, kDashboardExtension);
        if (!path) {
            ShowMessageBox(std::string("Unable to make a name for the dashboard file in the folder") + kCrLf + folder,
                           kBoxExclamation);
            return std::nullopt;
        }
        // "x": created here and now, or not at all, so a file that appeared meanwhile is kept.
        std::FILE* file = std::fopen(path->c_str(), "wbx");
        // Another program may take the name between FreeFileName and fopen. The loop then asks for
        // a fresh name instead of reporting an error.
        if (file == nullptr && errno == EEXIST) continue;
        int error = file == nullptr ? errno : 0;
        if (file != nullptr) {
            // EIO stands in when errno is 0, so a short write can't pass for success.
            if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = errno != 0 ? errno : EIO;
            // Buffered bytes may reach the disk only at fclose, so a full disk can show up here
            // first. An earlier write error is kept, being the first cause.
            if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
            // Reached only for a file this call created, so the removal can't hit someone else's.
            // The error_code form does not throw, and a failed removal does not replace the error
            // shown to the user.
            if (error != 0) {
                std::error_code ignored;
                std::filesystem::remove(*path, ignored);
            }
        }
        if (error == 0) return path;
        ShowMessageBox(
            std::string("Unable to write the dashboard file") + kCrLf + *path + kCrLf + kCrLf + std::strerror(error),
            kBoxExclamation);
        return std::nullopt;
    }
}

}  // namespace

DashboardServices DesktopDashboardServices() {
    DashboardServices services;
    // The association is looked up at each call, not when the services are built.
    services.dashboardProgram = [] {
        return ProgramOpeningFileType(kDashboardExtension, kDashboardMimeType, DefaultAssociationPlaces({}));
    };
    services.startProgram = [](const std::string& program, const std::vector<std::string>& arguments) {
        return StartDetachedProgram(program, arguments);
    };
    return services;
}

namespace {
const BuiltServices<DashboardServices> desktopDashboardServices(DesktopDashboardServices);
}  // namespace

// Services without a lookup function count as no program registered.
std::string GetDashboardPathAndFileNameForOpenCommand(const DashboardServices& services) {
    return services.dashboardProgram ? services.dashboardProgram() : std::string();
}

DashboardResult CreateDashboard(const std::string& folder, const std::string& title,
                                const std::vector<MadeChart>& charts, const DashboardServices& services) {
    DashboardResult result;
    const std::string program = GetDashboardPathAndFileNameForOpenCommand(services);
    // Without a program or charts the user is not even asked.
    if (program.empty() || charts.empty()) return result;
    if (ShowMessageBox("Do you want to make a Tallyboard of the newly created Varigram files?",
                       kBoxYesNoCancel + kBoxQuestion) != kAnswerYes)
        return result;
    if (!chartsFitADashboard(charts)) return result;
    const std::optional<std::vector<ChartDial>> dials = chooseDials(charts);
    if (!dials) return result;

    // Counted after the names are final; 9 to 20 groups bring a notice, 21 stop before anything is
    // written.
    const std::vector<std::string> groups = ObjectiveGroups(*dials);
    if (groups.size() > kMostObjectiveGroups) {
        ShowMessageBox("The Tallyboard can only have up to 20 objective groups.", kBoxExclamation);
        return result;
    }
    if (groups.size() > kGroupsWarning)
        ShowMessageBox(
            "The dashboard will have more than 8 objective groups. This may impair the quality of the "
            "output.",
            kBoxInformation);

    const std::optional<std::string> file =
        writeNewFile(folder, title, DashboardFileBytes(layoutOf(folder, title, charts, *dials, groups)));
    if (!file) return result;
    // Set before the start is tried, so a caller still learns of the file when the program fails
    // to start.
    result.file = *file;
    // An empty startProgram would throw if called; the test makes it an ordinary failed start. The
    // path goes as one argument, so blanks in it need no quoting.
    result.started = services.startProgram && services.startProgram(program, {*file});
    if (!result.started)
        ShowMessageBox(std::string("Unable to start the dashboard program") + kCrLf + program + kCrLf + kCrLf +
                           "The dashboard file has been written as" + kCrLf + *file,
                       kBoxExclamation);
    return result;
}

}  // namespace vg
