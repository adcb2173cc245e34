// The program values and the external-data services of the chart-file commands.
#include "varigram/files/file_commands.h"

#include "runtime/seams.h"
#include "varigram/files/notices_until_shown.h"

namespace vg {

ChartFileSettings& chartFileSettings() {
    static ChartFileSettings settings;
    return settings;
}

namespace {
ServicesStore<FileCommandServices> fileCommandServicesStore;
}  // namespace

FileCommandServices& fileCommandServices() { return fileCommandServicesStore.get(); }

void resetFileCommandServices() { fileCommandServices() = FileCommandServices{}; }

int ShowFileMessage(const std::string& prompt, int buttons, const std::string& title) {
    if (KeepNoticeUntilShown(prompt, buttons, title, false)) return kAnswerOk;
    const Windows w = windows();
    w.progress.ProcessEvents();
    return w.messages.ShowMessage(prompt, buttons, title);
}

}  // namespace vg
