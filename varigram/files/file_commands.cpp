// The program values and the main window's services of the chart-file commands.
#include "varigram/files/file_commands.h"

#include "varigram/model/model_messages.h"
#include "varigram/model/model_services.h"

namespace vg {

ChartFileSettings& chartFileSettings() {
    static ChartFileSettings settings;
    return settings;
}

FileCommandServices& fileCommandServices() {
    static FileCommandServices services;
    return services;
}

void resetFileCommandServices() { fileCommandServices() = FileCommandServices{}; }

int ShowFileMessage(const std::string& prompt, int buttons, const std::string& title) {
    ProcessPendingEvents();
    const FileCommandServices& services = fileCommandServices();
    if (services.showMessage) return services.showMessage(prompt, buttons, title);
    ShowModelMessage(prompt, buttons);
    return 0;
}

}  // namespace vg
