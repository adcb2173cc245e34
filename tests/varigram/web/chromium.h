// Headless Chromium for the page tests: screenshots of a page and the page's document after its
// scripts ran, each in a fresh profile. Tests skip where Chromium is not installed (Debian's
// chromium package, which the set-up script installs).
#pragma once

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <string>

namespace vg::testing {

inline QString chromium() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

struct BrowserRun {
    std::string failure;  // empty when the browser ended well
    std::string output;   // what it wrote to its standard output
};

// Runs the browser on the page with the extra arguments in a fresh profile, in a window and on a
// screen of the size, for at most two minutes.
inline BrowserRun runChromium(const QString& browser, const std::string& page, const QStringList& extra,
                              const std::string& profile, int width = 800, int height = 600) {
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                             QStringLiteral("--hide-scrollbars"), QStringLiteral("--force-device-scale-factor=1"),
                             QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                             // The screen the page's scripts see (headless, 800 x 600 otherwise).
                             QStringLiteral("--screen-info={%1x%2}").arg(width).arg(height),
                             QStringLiteral("--user-data-dir=") + QString::fromStdString(profile)};
    arguments << extra;
    // The browser refuses to run as root inside its sandbox.
    if (::geteuid() == 0) arguments << QStringLiteral("--no-sandbox");
    arguments << QUrl::fromLocalFile(QString::fromStdString(page)).toString();
    QProcess process;
    process.start(browser, arguments);
    BrowserRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.failure = "the browser did not finish within two minutes";
        return run;
    }
    run.output = process.readAllStandardOutput().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        run.failure = "the browser ended with " + std::to_string(process.exitCode()) + ":\n" +
                      process.readAllStandardError().toStdString();
    return run;
}

// Takes a screenshot of the page; the browser's output when it failed.
inline std::string screenshot(const QString& browser, const std::string& page, const std::string& png,
                              const std::string& profile, int width = 800, int height = 600) {
    const BrowserRun run = runChromium(browser, page, {QStringLiteral("--screenshot=") + QString::fromStdString(png)},
                                       profile, width, height);
    if (!run.failure.empty()) return run.failure;
    if (!QFile::exists(QString::fromStdString(png))) return "no screenshot was written";
    return {};
}

// The document of the page once its scripts ran (after a script's move to another page, that
// page's document).
inline BrowserRun documentAfterScripts(const QString& browser, const std::string& page, const std::string& profile,
                                       int width, int height) {
    return runChromium(browser, page, {QStringLiteral("--dump-dom"), QStringLiteral("--virtual-time-budget=5000")},
                       profile, width, height);
}

}  // namespace vg::testing
