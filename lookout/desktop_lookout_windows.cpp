#include "lookout/desktop_lookout_windows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "lookout/frm_file_not_found_options.h"
#include "lookout/frm_msg_box.h"
#include "promptkit/box_answering.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/preset_answers.h"
#include "promptkit/procs.h"

namespace vg::lookout {

using promptkit::PresetAnswer;
using promptkit::toQString;

namespace {

QWidget* owner() { return QApplication::activeWindow(); }

// Preset answers for the file dialog: a text is typed as the file name and chosen; anything
// else cancels.
void answerFileDialog(QFileDialog& dialog, const PresetAnswer& preset) {
    if (preset.action == PresetAnswer::Action::LetTimeRun) return;
    if (preset.action != PresetAnswer::Action::EnterText) {
        dialog.reject();
        return;
    }
    // A name that is no existing file would make the dialog ask back: it cancels instead.
    const QString typed = toQString(preset.text);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr || !QFileInfo(dialog.directory().filePath(typed)).isFile()) {
        dialog.reject();
        return;
    }
    name->setText(typed);
    QMetaObject::invokeMethod(&dialog, "accept");
}

}  // namespace

int DesktopLookoutWindows::askAboutMissingFile(const CheckTexts& texts, const std::string& missing,
                                               const std::string& found) {
    FrmMsgBox window(texts, owner());
    return window.ShowMsgBox(missing, found);
}

FileSearchOutcome DesktopLookoutWindows::searchForFile(const CheckTexts&, const FileSearchRequest& request) {
    FileSearchOutcome outcome;
    if (promptkit::unattended() && promptkit::pendingPresetAnswers() == 0) return outcome;

    QFileDialog dialog(owner(), toQString(request.title));
    dialog.setObjectName(QStringLiteral("dlgFindFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList filters;
    for (const std::string& filter : request.filters) filters << toQString(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(toQString(request.defaultExtension));
    const QFileInfo start(toQString(request.startFileName));
    if (start.absoluteDir().exists()) dialog.setDirectory(start.absoluteDir());
    dialog.selectFile(start.fileName());

    promptkit::arrangeAnswers(
        dialog, [&dialog](const PresetAnswer& preset) { answerFileDialog(dialog, preset); },
        PresetAnswer::cancelInput());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return outcome;
    outcome.kind = FileSearchOutcome::Kind::chosen;
    outcome.fileName = promptkit::toStdString(dialog.selectedFiles().front());
    return outcome;
}

bool DesktopLookoutWindows::showOptions(const CheckTexts& texts) {
    FrmFileNotFoundOptions dialog(texts, owner());
    return dialog.ShowOptions();
}

void DesktopLookoutWindows::showNotice(const std::string& caption, const std::string& text) {
    promptkit::Procs().ShowMsgBox(text, promptkit::vbExclamation, caption);
}

LookoutWindows& desktopLookoutWindows() {
    static DesktopLookoutWindows windows;
    return windows;
}

void InstallDesktopLookoutWindows() { installLookoutWindows(&desktopLookoutWindows()); }

}  // namespace vg::lookout
