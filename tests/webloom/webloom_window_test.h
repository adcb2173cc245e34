// Fixture of the multiple web page builder's window tests: settings, association and data
// folders of the test's own (the programs it starts see the same ones), boxes answered through
// the message-box layer, and the stand-in main program that logs its arguments.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/registry/settings_files.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/file_association.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "tests/support/process_running.h"
#include "webloom/frm_interface.h"

namespace vg::testing {

namespace fs = std::filesystem;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WebloomWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgloomXXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const char* sub : {"config/varigram", "data", "runtime", "machine", "tmp", "charts"})
            fs::create_directories(folder + "/" + sub);
        fs::permissions(folder + "/runtime", fs::perms::owner_all);
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, std::string>>{{"HOME", folder},
                                                              {"XDG_CONFIG_HOME", folder + "/config"},
                                                              {"XDG_DATA_HOME", folder + "/data"},
                                                              {"XDG_RUNTIME_DIR", folder + "/runtime"},
                                                              {"VARIGRAM_MACHINE_DIR", folder + "/machine"},
                                                              {"TMPDIR", folder + "/tmp"},
                                                              {"VG_STUB_LOG", log()},
                                                              {"VG_STUB_SECONDS", "0"},
                                                              {"VG_STUB_EXIT", "0"},
                                                              {"VG_STUB_WAIT_FOR", ""},
                                                              {"VG_STUB_PID_FILE", ""}}) {
            const char* old = std::getenv(name);
            savedEnvironment.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, value.c_str(), 1);
        }
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        previousSettings = installUserSettings(std::make_shared<RegistryUserSettings>());
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        promptkit::setProgramInternalName("Webloom");
        places.dataHome = folder + "/data";
        places.configHome = folder + "/config";
        places.refreshDatabases = false;
    }
    void TearDown() override {
        SetSettingsWriteFailureTeller({});
        ForgetToldSettingsProblems();
        EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u) << "a queued answer was not used";
        promptkit::resetPresetAnswers();
        promptkit::setProgramInternalName({});
        installUserSettings(previousSettings);
        setHiveFolder(HKEY_CURRENT_USER, "");
        for (const auto& [name, value] : savedEnvironment) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        fs::remove_all(folder);
    }

    // Chart files open with the program, as the desktop's association says.
    void associateWith(const std::string& program) {
        places.programPath = program;
        ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    }
    // The window as the program opens it, its information message answered.
    std::unique_ptr<frmInterface> openWindow() {
        auto window = std::make_unique<frmInterface>();
        window->associationPlaces = places;
        window->runServices.clearClipboard = [this] { ++clipboardClears; };
        window->FormLoad();
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Presses "Make Web Pages" as a user does: the button must be in sight and enabled.
    static void clickMakeWebPages(frmInterface& window) {
        auto* button = window.findChild<QAbstractButton*>(QStringLiteral("cmdMakeJPegs"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "Make Web Pages cannot be pressed";
        QTest::mouseClick(button, Qt::LeftButton);
    }
    template <class W>
    static W* find(QWidget& window, const char* name) {
        W* w = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A message as its box shows it, with plain line ends.
    static std::string asShown(std::string text) {
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
        return text;
    }
    // The texts of the boxes shown since the last call.
    static std::vector<std::string> boxesShown() {
        std::vector<std::string> texts;
        for (const promptkit::ShownBox& box : promptkit::shownBoxes()) texts.push_back(box.text);
        promptkit::clearShownBoxes();
        return texts;
    }
    // Records each new text of the run window's progress line while the test runs: at every round
    // of the event loop, as the window lets its events through after each new text.
    void watchProgress() {
        progressWatch = std::make_unique<QTimer>();
        QObject::connect(progressWatch.get(), &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("frmVarigramHTML") || !w->isVisible()) continue;
                const std::string text = w->findChild<QLabel*>(QStringLiteral("lblProgress"))->text().toStdString();
                if (!text.empty() && (progress.empty() || progress.back() != text)) progress.push_back(text);
            }
        });
        progressWatch->start(0);
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        std::istringstream in(readFile(log()));
        for (std::string line; std::getline(in, line);)
            if (line != "done") lines.push_back(line);
        return lines;
    }
    std::string log() const { return folder + "/runs.log"; }
    std::string setting(const char* application, const char* section, const char* key) {
        return GetSetting(application, section, key, "(absent)");
    }

    std::string folder;
    AssociationPlaces places;
    int clipboardClears = 0;
    std::vector<std::string> progress;
    std::unique_ptr<QTimer> progressWatch;
    std::shared_ptr<UserSettings> previousSettings;
    std::vector<std::pair<const char*, std::optional<std::string>>> savedEnvironment;
};

}  // namespace vg::testing
