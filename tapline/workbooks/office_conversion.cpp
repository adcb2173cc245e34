#include "tapline/workbooks/office_conversion.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "runtime/errors.h"
#include "runtime/long_wait.h"

namespace vg::tapline {

namespace {

[[noreturn]] void conversionFails(int number, const QString& description) {
    raiseError(number, description.toStdString());
}

QString programPath(const QString& program) {
    if (program.contains(QLatin1Char('/'))) return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

// What LibreOffice said of its failure: its "Error:" lines, else the last line it wrote.
QString officeMessage(const QString& output) {
    QStringList said;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (line.trimmed().startsWith(QLatin1String("Error"))) said.append(line.trimmed());
    if (said.isEmpty() && !lines.isEmpty()) said.append(lines.last().trimmed());
    return said.join(QLatin1Char(' '));
}

// Stops the run and every process it started (they share its session).
void stopAll(QProcess& run) {
    const qint64 pid = run.processId();
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    run.waitForFinished(5000);
}

}  // namespace

QStringList ConvertWithOffice(const QString& document, const QString& target, const QString& outputFolder,
                              const OfficeRunOptions& options) {
    const QString name = QFileInfo(document).fileName();
    const QString program = programPath(options.program);
    if (program.isEmpty())
        conversionFails(errnum::kCannotCreateObject,
                        QStringLiteral("LibreOffice is not installed: the program %1 was not found (Debian's package "
                                       "libreoffice-calc-nogui provides it)")
                            .arg(options.program));
    QTemporaryDir profile;
    if (!profile.isValid())
        conversionFails(
            errnum::kPathFileAccessError,
            QStringLiteral("No folder for LibreOffice's profile could be made: %1").arg(profile.errorString()));

    QProcess run;
    run.setProgram(program);
    // The document goes by its full path, so that no name is ever read as an option or an address.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!options.importFilter.isEmpty()) arguments << QStringLiteral("--infilter=") + options.importFilter;
    arguments << QStringLiteral("--convert-to") << target << QStringLiteral("--outdir")
              << QFileInfo(outputFolder).absoluteFilePath() << QFileInfo(document).absoluteFilePath();
    run.setArguments(arguments);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardInputFile(QProcess::nullDevice());
    // A session of its own, so that a run that hangs can be stopped with all it started.
    run.setChildProcessModifier([] { ::setsid(); });
    run.start();
    if (!run.waitForStarted(10000))
        conversionFails(
            errnum::kAutomationError,
            QStringLiteral("LibreOffice could not be started to read \"%1\": %2").arg(name, run.errorString()));
    // The windows go on while LibreOffice works, and the user may cancel the read: LibreOffice is
    // then stopped with all it started, as when it takes too long.
    LongWait wait("Reading \"" + name.toStdString() + "\" with LibreOffice", options.timeLimitMilliseconds / 1000.0);
    while (!run.waitForFinished(50)) {
        if (run.state() == QProcess::NotRunning) break;
        if (wait.timeIsUp()) {
            stopAll(run);
            conversionFails(
                errnum::kAutomationError,
                QStringLiteral("LibreOffice did not finish reading \"%1\" within %2 seconds and was stopped")
                    .arg(name)
                    .arg(options.timeLimitMilliseconds / 1000.0));
        }
        try {
            if (options.whileWaiting) options.whileWaiting();
            wait.round();
        } catch (...) {
            stopAll(run);
            throw;
        }
    }
    const QString output = QString::fromLocal8Bit(run.readAll());
    QStringList written;
    const QDir folder(outputFolder);
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) written.append(folder.filePath(file));
    if (written.isEmpty())
        conversionFails(errnum::kAutomationError,
                        QStringLiteral("LibreOffice could not read \"%1\" (%2)").arg(name, officeMessage(output)));
    return written;
}

}  // namespace vg::tapline
