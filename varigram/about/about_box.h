// The About box: the installed and built versions of the program and of the combined add-ons, the
// description and legal lines, a warning, the system-information program and the maker's contact
// details in the splash window.
#pragma once

#include <QDialog>
#include <string>

#include "platform/registry/registry.h"

class QLabel;

namespace vg {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system-information program, or says that there is none.
    void StartSysInfo();
    // One registry value as text; false when it cannot be read.
    bool GetKeyValue(RegKey root, const std::string& keyName, const std::string& valueName, std::string& value);

private:
    void load();
};

// Help > About: the box, modal over the parent, with the program busy while it is open.
void OpenAboutBox(QWidget* parent);

}  // namespace vg
