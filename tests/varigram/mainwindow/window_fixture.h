// The main window over the fake host of the start-up tests: charts the host knows open from the
// command line, boxes are recorded, and the window's own boxes answer themselves.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"
#include "varigram/startup/program_services.h"

namespace vg::testing {

class MainWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        promptkit::setUnattended(true);
        // The boxes keep their answers under the program's name, as in the program, and the
        // user has seen the welcome of the first start (the test of the welcome clears it).
        promptkit::setProgramInternalName("Varigram");
        SaveSetting("Varigram", "DontShowAgain", "WelcomeStartUpGuide", "2");
        // The program's own services, as its start-up installs them; the undo files stay in the
        // test's folder.
        InstallProgramServices();
        setUndoTempFileMaker(
            [this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
    }
    void TearDown() override {
        windowPorts.reset();
        window.reset();
        programBoxes.reset();
        promptkit::resetPresetAnswers();
        ResetProgramServices();
        promptkit::setUnattended(false);
        promptkit::setProgramInternalName({});
        AppTest::TearDown();
    }
    // Loads and shows the window, with the command line given; asTheProgramDoes, it is shown as the
    // program's start shows it (ShowAtStart) rather than always.
    FrmInput& start(std::vector<std::string> arguments = {}, bool asTheProgramDoes = false) {
        appState().arguments = std::move(arguments);
        WindowPorts base = host.ports();
        if (programBoxes) base.messages = &*programBoxes;
        window = std::make_unique<FrmInput>(ProgramForMainWindow(host, appState()), appState(), base);
        windowPorts.emplace(window->ports());
        window->shutDownProgram = [this] { ++shutDowns; };
        if (beforeLoad) beforeLoad(*window);
        loadEnded = window->FormLoad();
        window->resize(1000, 700);
        if (asTheProgramDoes)
            window->ShowAtStart();
        else
            window->show();
        QApplication::processEvents();
        return *window;
    }
    // A chart the command line can open: a run chart of the values, or sub-groups of them.
    std::string chart(const std::string& name, Integer type, Long values, Integer subGroups = 1,
                      const std::string& title = "") {
        auto fill = [=](WorkingChart& c) {
            c.CType = type;
            c.TNVal = Integer(values - 1);
            c.NSam = Integer(subGroups - 1);
            c.Title[0] = title;
            ResizeChartArrays(c);
            for (Long i = 0; i < values; ++i) c.XDataI[i] = -1;
        };
        // The file on disk is a real chart of that shape, so whatever reads it ahead of the
        // host (a handed-over open checks the file first) finds a chart there.
        const std::string path = file(name, "");
        WorkingChart onDisk;
        fill(onDisk);
        EXPECT_EQ(WriteChartFile(path, onDisk).errorNumber, 0) << path;
        host.charts[path] = fill;
        return path;
    }

    // Runs work on the modal dialog once it is open (the call that opened it returns when it
    // closes); looks for it every few milliseconds for at most five seconds.
    void whenOpen(const char* name, std::function<void(QDialog&)> work) {
        auto* look = new QTimer(window.get());
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(look, &QTimer::timeout, look, [=] {
            QDialog* found = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(name) && top->isVisible()) found = qobject_cast<QDialog*>(top);
            if (found == nullptr && started->elapsed() < 5000) return;
            look->stop();
            look->deleteLater();
            if (found != nullptr) work(*found);
        });
        look->start(10);
    }

    // Answers the next file dialog once it is open: the dialog is handed over, and what the
    // callback types into its name box is chosen (nothing typed: Cancel).
    void whenDialogOpens(std::function<QString(QFileDialog&)> answer) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            // The folder is read in the background, and reading it may select a file: the name is
            // typed once it is read.
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            for (int i = 0; i < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++i) QTest::qWait(10);
            QTest::qWait(20);
            const QString typed = answer(*dialog);
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll->start();
    }
    // Runs on the window made by start() before its load.
    std::function<void(FrmInput&)> beforeLoad;
    // Set before start(): the window's boxes are the program's own, each shown over the window with
    // its event loop running and answered from the preset answers, in place of the host's record.
    std::optional<DesktopWindows> programBoxes;

    QAction* item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QLatin1String(name)); }

    // Opens the menu from the menu bar with the mouse and clicks the item, as a user does.
    void choose(const char* menuName, const char* itemName) {
        QMenu* m = openMenu(menuName);
        QAction* a = item(itemName);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << itemName;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        EXPECT_TRUE(QTest::qWaitFor([m] { return !m->isVisible(); }));
    }
    QMenu* openMenu(const char* menuName) {
        QMenuBar* bar = window->menuBar();
        QMenu* m = menu(menuName);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); })) << menuName;
        return m;
    }
    void closeMenu(QMenu* m) {
        m->close();
        EXPECT_TRUE(QTest::qWaitFor([m] { return !m->isVisible(); }));
    }

    std::unique_ptr<FrmInput> window;
    std::optional<ScopedWindowPorts> windowPorts;
    int shutDowns = 0;
    bool loadEnded = false;
};

}  // namespace vg::testing
