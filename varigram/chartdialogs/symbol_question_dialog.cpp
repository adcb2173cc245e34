/*
 * Asks whether a symbol sequence goes to the selected points or to all, and leaves the answer in
 * tag_. The caller sets the tag and the default button before showing the window; All and Selected
 * overwrite the tag and accept, while Cancel rejects and keeps it.
 */
#include "varigram/chartdialogs/symbol_question_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {
const QString kFlash = QStringLiteral("flash");
}

frmsymqu::frmsymqu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmsymqu"));
    setWindowTitle(QStringLiteral("Symbol Sequence"));
    auto* top = new QVBoxLayout(this);
    auto* question = named(new QLabel(QStringLiteral("There are already some points selected. Do you want the sequence "
                                                     "applying  to these only, or to all the points?")),
                           "Label1");
    question->setWordWrap(true);
    question->setMinimumWidth(320);
    top->addWidget(question);
    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    cmdall_ = named(new QPushButton(QStringLiteral("&All")), "cmdall");
    cmdselected_ = named(new QPushButton(QStringLiteral("&Selected")), "cmdselected");
    auto* cmdcan = named(new QPushButton(QStringLiteral("Cancel")), "cmdcan");
    for (QPushButton* b : {cmdall_, cmdselected_, cmdcan}) {
        // An auto-default button becomes the default when it gets the focus; switched off, the
        // choice made in setAllDefault stands.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(cmdall_, &QPushButton::clicked, this, [this] { answer(QStringLiteral("all")); });
    connect(cmdselected_, &QPushButton::clicked, this, [this] { answer(QStringLiteral("selected")); });
    // Cancel and the close box leave the tag as the caller gave it.
    connect(cmdcan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdcan);
    CentreOnScreen(this);
    SetFormIcon(this);
}

void frmsymqu::setAllDefault(bool all) {
    cmdall_->setDefault(all);
    cmdselected_->setDefault(!all);
}

void frmsymqu::answer(const QString& tag) {
    // Stored before accept(), so the tag is ready when the caller resumes.
    tag_ = tag;
    accept();
}

void frmsymqu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (tag_ == kFlash) {
        // The zero timer lets the show event finish before the window closes; the tag still reads
        // "flash" afterwards.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    (cmdselected_->isDefault() ? cmdselected_ : cmdall_)->setFocus();
}

}  // namespace vg
