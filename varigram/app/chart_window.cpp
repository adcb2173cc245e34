#include "varigram/app/chart_window.h"

#include <QAction>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"

namespace vg {

// The main window's members that the chart window uses.
class ChartWindow::MainWindowHost : public ChartWindowHost {
public:
    explicit MainWindowHost(FrmInput& main) : main_(main) {}
    QString Caption() const override { return main_.windowTitle(); }
    tabrail::TabStripRenameOpt& MainTabStrip() override { return *main_.tabStrip(); }
    void ChangeChart(int tabPosition) override { main_.ChangeChart(tabPosition, true); }
    void Setup(bool keepGridPosition) override { main_.Setup(keepGridPosition); }
    void SortCharts() override { main_.sortcharts(); }
    void DoNow(const std::string& word) override { main_.DoNow(word); }
    std::vector<QString> SplitMenuCaptions() const override {
        std::vector<QString> captions;
        for (int i = 0;; ++i) {
            const QAction* item = main_.findChild<QAction*>(QStringLiteral("mnusplits_%1").arg(i));
            if (item == nullptr) return captions;
            captions.push_back(item->text());
        }
    }
    void LeaveWorkForReturn(const std::string& word) override {
        main_.LeaveWorkForReturn(QString::fromStdString(word));
    }
    GridSelection DataGridSelection() const override { return main_.dataEntry()->selection(); }

private:
    FrmInput& main_;
};

ChartWindow::ChartWindow(FrmInput& mainWindow)
    : main_(mainWindow), host_(std::make_unique<MainWindowHost>(mainWindow)) {
    main_.setChartWindow(this);
}

ChartWindow::~ChartWindow() {
    if (main_.chartWindow() == this) main_.setChartWindow(nullptr);
    delete window_;
}

void ChartWindow::Show() {
    if (window_ != nullptr) {
        window_->raise();
        return;
    }
    window_ = new FrmGraph(*host_);
    FrmGraph* loaded = window_;
    window_->onUnloaded = [this, loaded] {
        if (window_ == loaded) window_ = nullptr;
        loaded->deleteLater();
    };
    window_->FormLoad();
    window_->show();
}

void ChartWindow::Redraw() {
    if (window_ != nullptr) window_->dograph();
}

void ChartWindow::ShowUpdating(bool on) {
    if (window_ == nullptr) return;
    if (on) {
        captionBeforeUpdating_ = window_->windowTitle();
        window_->setWindowTitle(QStringLiteral("Updating data ..."));
    } else {
        window_->setWindowTitle(captionBeforeUpdating_);
    }
}

void ChartWindow::Unload() {
    if (window_ != nullptr) window_->close();
}

}  // namespace vg
