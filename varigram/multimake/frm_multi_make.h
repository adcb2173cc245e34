// The small modal window of the multiple make: the main title of the chart being made, the step
// in progress and Cancel. It starts the run when it is first shown and closes when the run ends.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "varigram/multimake/logic/multi_make.h"

class QLabel;
class QPushButton;

namespace vg {

class frmMultiMake : public QDialog, public MultiMakeWindow {
    Q_OBJECT
public:
    explicit frmMultiMake(DashboardServices dashboard, QWidget* parent = nullptr);
    ~frmMultiMake() override;

    MultiMakeRun& run() { return run_; }

    // MultiMakeWindow.
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& prompt,
                                            const std::string& startFolder) override;
    void ShowCurrentExec(const std::string& text) override;
    void ShowChartTitle(const std::string& text) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void runOnce();
    void cancelClicked();

    MultiMakeRun run_;
    bool blnActivated_ = false;
    QLabel* lblVGFile_ = nullptr;
    QLabel* lblCurrentExec_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Shows the window modally over the parent for one whole run; the main window stays busy
// meanwhile. A run that did not finish says which step it reached last.
void MakeMultipleChartsFromAttachment(QWidget* parent, DashboardServices dashboard = DesktopDashboardServices());

}  // namespace vg
