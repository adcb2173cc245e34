// The Customise dialog: the program-wide options on the pages "Print Options", "View && Misc",
// "General" and "Data Access". OK puts them into effect, Cancel leaves everything as it was,
// Defaults sets the controls back without storing anything.
#pragma once

#include <QDialog>
#include <functional>

#include "varigram/customise/logic/customise_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace vg {

// The explanations and windows of other parts that the Data Access page opens (the program's
// own by default); a button whose window is not installed is disabled.
struct CustomiseDialogHooks {
    std::function<void(QWidget* parent)> showUpdateDelayInfo;
    std::function<void(QWidget* parent)> showExternalDataPathHelp;
    std::function<void(QWidget* parent)> showFileNotFoundOptions;
};
CustomiseDialogHooks& customiseDialogHooks();

class frmcust : public QDialog {
    Q_OBJECT
public:
    frmcust(ProgramOptions& options, ChartFileSettings& files, CustomiseServices services, QWidget* parent = nullptr);

    // The tab control's page (0 "Print Options" .. 3 "Data Access").
    void showPage(Integer page);

private:
    QWidget* buildGeneralPage();
    QWidget* buildViewPage();
    QWidget* buildPrintPage();
    QWidget* buildDataPage();
    void showForm(const CustomiseForm& form);
    CustomiseForm readForm() const;
    void ok();
    void defaults();
    void findTemplate();
    void chooseFolder();

    template <typename W>
    W* control(const char* name) const {
        return findChild<W*>(QString::fromLatin1(name));
    }

    ProgramOptions& options_;
    ChartFileSettings& files_;
    CustomiseServices services_;
    CustomiseForm loaded_;
    QTabWidget* tabOptions_ = nullptr;
};

// The Options menu's Customise (page -1: the dialog opens on "General") and the external-data
// menu's (page 3, "Data Access"): the program is busy while the dialog is open; after OK the
// redraw flag is cleared and relayout (the toolbar, ribbon and split buttons by the new values)
// runs, then the main window's set-up keeping the grid's position.
void ShowCustomiseDialog(QWidget* parent, Integer page, const std::function<void()>& relayout = {});

// What the dialog's OK asks of the desktop: the chart-file association and its notices over the
// parent, and the present time.
CustomiseServices DesktopCustomiseServices(QWidget* parent);

}  // namespace vg
