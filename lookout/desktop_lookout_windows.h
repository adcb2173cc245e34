// The check's windows on the desktop: its own question window and rules dialog, the
// platform's file dialog and the program's message box.
#pragma once

#include "lookout/logic/check.h"

namespace vg::lookout {

class DesktopLookoutWindows : public LookoutWindows {
public:
    int askAboutMissingFile(const CheckTexts& texts, const std::string& missing, const std::string& found) override;
    // In an unattended run the search is cancelled without a dialog.
    FileSearchOutcome searchForFile(const CheckTexts& texts, const FileSearchRequest& request) override;
    bool showOptions(const CheckTexts& texts) override;
    void showNotice(const std::string& caption, const std::string& text) override;
};

LookoutWindows& desktopLookoutWindows();
// Makes them the windows in force (the program's start-up).
void InstallDesktopLookoutWindows();

}  // namespace vg::lookout
