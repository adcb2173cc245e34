// What the window harnesses share: the program's main window and chart window on the chart files
// of the command line, with settings in memory, and steps run one after another for the pictures.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/varigram/mainwindow/harness_host.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/options/program_state.h"
#include "varigram/startup/program_services.h"

namespace vg::testing {

// Runs the steps one after another, each after the windows had the time to show the last.
inline void runSteps(std::vector<std::function<void()>> steps, std::size_t at = 0) {
    if (at >= steps.size()) return;
    QTimer::singleShot(700, qApp, [steps = std::move(steps), at]() mutable {
        steps[at]();
        runSteps(std::move(steps), at + 1);
    });
}

// Saves a picture of the window as folder/name, and says so.
inline bool save(QWidget& window, const QString& folder, const char* name) {
    const QString file = folder + QStringLiteral("/") + QLatin1String(name);
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", file.toLocal8Bit().constData());
    return saved;
}

// The main window, with the chart window made for it, on the chart files of the command line as
// the program makes them, with settings in memory and no greeting, shown in its normal state at a
// known size; folder() is what "--screenshots" names (empty without).
class WindowHarness {
public:
    WindowHarness(int& argc, char** argv)
        : app_(argc, argv),
          start_(argc, argv),
          window_(ProgramForMainWindow(host_, appState()), appState(), base_.ports()),
          chartWindow_(window_),
          ports_(window_.ports()) {
        window_.shutDownProgram = [] { QCoreApplication::exit(0); };
        loaded_ = !window_.FormLoad();
        if (!loaded_) return;
        window_.setWindowState(Qt::WindowNoState);
        window_.setGeometry(40, 40, 1100, 720);
        window_.show();
    }
    ~WindowHarness() { ResetProgramServices(); }
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    bool loaded() const { return loaded_; }
    FrmInput& window() { return window_; }
    ChartWindow& chartWindow() { return chartWindow_; }
    const QString& folder() const { return start_.folder; }
    int exec() { return QApplication::exec(); }

private:
    // What comes before the windows: the settings, the command line and the program's services.
    struct Start {
        Start(int argc, char** argv) {
            installUserSettings(std::make_shared<MemoryUserSettings>());
            SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
            SetPlacementApplication("varigram");
            for (int i = 1; i < argc; ++i) {
                if (QLatin1String(argv[i]) == QLatin1String("--screenshots") && i + 1 < argc)
                    folder = QString::fromLocal8Bit(argv[++i]);
                else
                    appState().arguments.emplace_back(argv[i]);
            }
            InstallProgramServices();
        }
        QString folder;
    };

    QApplication app_;
    Start start_;
    HeadlessWindows base_;
    HarnessHost host_;
    FrmInput window_;
    ChartWindow chartWindow_;
    ScopedWindowPorts ports_;
    bool loaded_ = false;
};

}  // namespace vg::testing
