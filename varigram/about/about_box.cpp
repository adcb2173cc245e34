/*
 * Builds the About dialog in code, fills it and runs it modally. The constructor makes the
 * widgets, gives them object names and lays them out, then calls load, which finds the labels by
 * those names and puts in the texts from LoadAboutTexts. The system-information and registry
 * methods pass straight on to the free functions of the same names, while the contact button opens
 * the splash window from the box.
 */
#include "varigram/about/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "shared/settings/registry_routines.h"
#include "varigram/about/logic/about_texts.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/splash/splash_window.h"

namespace vg {

namespace {

// The texts part their lines with CR LF; a label needs only the LF.
QString lines(const std::string& text) { return qs(text).remove(QLatin1Char('\r')); }

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    auto* picIcon = named(new QLabel, "picIcon");
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    picIcon->setPixmap(icon.pixmap(48, 48));
    auto* lblTitle = named(new QLabel(QStringLiteral("Varigram")), "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblTitle->setFont(big);
    auto* lblVersion = named(new QLabel, "lblVersion");
    auto* lblDescription = named(new QLabel, "lblDescription");
    lblDescription->setWordWrap(true);
    auto* lblDisclaimer = named(new QLabel, "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    auto* Line1 = named(new QFrame, "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdSysInfo = named(new QPushButton(QStringLiteral("&System Info...")), "cmdSysInfo");
    auto* cmdSplash = named(new QPushButton(QStringLiteral("Contact &us ...")), "cmdSplash");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    connect(cmdSplash, &QPushButton::clicked, this, [this] { ShowContactSplash(this); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(6);
    texts->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addSpacing(10);
    top->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdSplash);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addSpacing(10);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Line1);
    layout->addLayout(bottom);
    setMinimumWidth(560);
    // Must come after the layouts are installed: the widgets were made without a parent and become
    // the dialog's children only then, and findChild in load relies on that.
    load();
}

void frmAbout::load() {
    const AboutTexts texts = LoadAboutTexts(ThisProgramVersionInfo(), GetInstalledVersion);
    setWindowTitle(qs(texts.caption));
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(lines(texts.version));
    findChild<QLabel*>(QStringLiteral("lblDescription"))->setText(lines(texts.description));
    findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->setText(lines(texts.disclaimer));
    SetFormIcon(this);
    // Applied after SetFormIcon, so the icon shown in the box has the last word on the window's
    // icon, unless its picture is null.
    const QPixmap icon = findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap();
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
}

// The vg:: is needed: without it the name would find this method again, and it would call itself
// without end.
void frmAbout::StartSysInfo() { vg::StartSysInfo(); }

// Qualified for the same reason as in StartSysInfo.
bool frmAbout::GetKeyValue(RegKey root, const std::string& keyName, const std::string& valueName, std::string& value) {
    return vg::GetKeyValue(root, keyName, valueName, value);
}

void OpenAboutBox(QWidget* parent) {
    // Declared before the box, so that it ends only after the box is destroyed; exec returns when
    // the box has been closed.
    MainWindowDialogScope opener;
    frmAbout box(parent);
    box.exec();
}

}  // namespace vg
