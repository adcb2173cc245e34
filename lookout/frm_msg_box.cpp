#include "lookout/frm_msg_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "lookout/frm_file_not_found_options.h"
#include "lookout/logic/file_not_found_rules.h"
#include "lookout/logic/missing_file_texts.h"
#include "promptkit/box_answering.h"
#include "promptkit/preset_answers.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::lookout {

using promptkit::PresetAnswer;

namespace {

// Design sizes in twips.
constexpr int kIconLeft = 240;
constexpr int kIconTop = 240;
constexpr int kIconSize = 480;
constexpr int kMessageLeft = 960;
constexpr int kMessageTop = 240;
constexpr int kMessageWidth = 6015;
constexpr int kGap = 240;
constexpr int kPictureButtonSize = 1095;
constexpr int kButtonHeight = 495;
constexpr int kButtonSpacing = 120;
constexpr int kBottomMargin = 120;
constexpr int kClientWidth = kMessageLeft + kMessageWidth + kGap;

// Window order of the buttons, as preset answers number them.
enum ButtonNumber { kUseFoundFile = 1, kSearchForFile, kDoNotSearch, kCancel, kOptions };

// A square button with its picture above its caption, which wraps.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString& caption, QStyle::StandardPixmap picture, QWidget* parent)
        : QPushButton(caption, parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

        constexpr int kPicture = 32;
        const QRect area = rect().adjusted(4, 6, -4, -4);
        const QPixmap pixmap = style()->standardIcon(picture_, nullptr, this).pixmap(kPicture, kPicture);
        painter.drawPixmap(area.left() + (area.width() - kPicture) / 2, area.top(), pixmap);
        const QRect textArea(area.left(), area.top() + kPicture + 2, area.width(), area.height() - kPicture - 2);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    QStyle::StandardPixmap picture_;
};

}  // namespace

FrmMsgBox::FrmMsgBox(const CheckTexts& texts, QWidget* owner) : QDialog(owner), texts_(texts) {
    setObjectName(QStringLiteral("frmMsgBox"));
    setWindowTitle(promptkit::toQString(WindowCaption(texts_.strNameForCaption, kMissingFileTitle)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    imgIcon_ = new QLabel(this);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setGeometry(TwipsRect(kIconLeft, kIconTop, kIconSize, kIconSize));
    imgIcon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(32, 32));

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdUseFoundFile_ =
        Named(new PictureButton(QStringLiteral("&Use Found File"), QStyle::SP_FileIcon, this), "cmdUseFoundFile");
    cmdSearchForFile_ =
        Named(new PictureButton(QStringLiteral("&Search for File"), QStyle::SP_FileDialogContentsView, this),
              "cmdSearchForFile");
    cmdDoNotSearch_ =
        Named(new PictureButton(QStringLiteral("Do &Not Search"), QStyle::SP_BrowserStop, this), "cmdDoNotSearch");
    cmdCancel_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdOptions_ = Named(new QPushButton(QStringLiteral("&Options ..."), this), "cmdOptions");

    connect(cmdUseFoundFile_, &QPushButton::clicked, this, [this] { answer(kAnswerUseFoundFile); });
    connect(cmdSearchForFile_, &QPushButton::clicked, this, [this] { answer(kAnswerSearch); });
    connect(cmdDoNotSearch_, &QPushButton::clicked, this, [this] { answer(kAnswerDoNotSearch); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { answer(kAnswerCancel); });
    SetEscapeButton(this, cmdCancel_);
    connect(cmdOptions_, &QPushButton::clicked, this, &FrmMsgBox::showRules);
    for (QPushButton* button : {cmdUseFoundFile_, cmdSearchForFile_, cmdDoNotSearch_, cmdCancel_, cmdOptions_}) {
        button->installEventFilter(this);
    }
    cmdOptions_->setVisible(!texts_.strAppEXENameForRegistry.empty());
}

void FrmMsgBox::layOut(bool withFoundFile) {
    const int messageWidth = twipsToPixels(kMessageWidth);
    const QRect needed = QFontMetrics(lblMessage_->font())
                             .boundingRect(QRect(0, 0, messageWidth, 1 << 20), Qt::TextWordWrap, lblMessage_->text());
    const int messageHeight = std::max(needed.height() + 2, twipsToPixels(kIconSize));
    lblMessage_->setGeometry(twipsToPixels(kMessageLeft), twipsToPixels(kMessageTop), messageWidth, messageHeight);

    const int buttonsTop = twipsToPixels(kMessageTop) + messageHeight + twipsToPixels(kGap);
    const int pictureSize = twipsToPixels(kPictureButtonSize);
    const int spacing = twipsToPixels(kButtonSpacing);
    int left = twipsToPixels(kMessageLeft);
    for (QPushButton* button : {cmdUseFoundFile_, cmdSearchForFile_, cmdDoNotSearch_}) {
        button->setGeometry(left, buttonsTop, pictureSize, pictureSize);
        left += pictureSize + spacing;
    }
    // Cancel and Options at the right, level with the foot of the picture buttons.
    const int smallTop = buttonsTop + pictureSize - twipsToPixels(kButtonHeight);
    const int right = twipsToPixels(kMessageLeft + kMessageWidth);
    cmdOptions_->setGeometry(right - pictureSize, smallTop, pictureSize, twipsToPixels(kButtonHeight));
    cmdCancel_->setGeometry(right - 2 * pictureSize - spacing, smallTop, pictureSize, twipsToPixels(kButtonHeight));

    cmdUseFoundFile_->setVisible(withFoundFile);
    QPushButton* byDefault = withFoundFile ? cmdUseFoundFile_ : cmdSearchForFile_;
    for (QPushButton* button : {cmdUseFoundFile_, cmdSearchForFile_, cmdDoNotSearch_, cmdCancel_, cmdOptions_}) {
        button->setDefault(button == byDefault);
        button->setAutoDefault(false);
    }
    byDefault->setFocus();
    setFixedSize(twipsToPixels(kClientWidth), buttonsTop + pictureSize + twipsToPixels(kBottomMargin));
}

int FrmMsgBox::ShowMsgBox(const std::string& missingFile, const std::string& foundFile) {
    foundFile_ = foundFile;
    answer_ = kAnswerCancel;
    lblMessage_->setText(promptkit::toDisplayText(MissingFileMessage(missingFile, foundFile)));
    layOut(!foundFile.empty());
    promptkit::arrangeAnswers(
        *this,
        [this](const PresetAnswer& preset) { applyPresetAnswer(static_cast<int>(preset.action), preset.button); },
        // Unattended: go on without the file; nothing is replaced or searched for.
        PresetAnswer::pressButton(kDoNotSearch));
    exec();
    return answer_;
}

void FrmMsgBox::answer(int code) {
    answer_ = code;
    done(code == kAnswerCancel ? QDialog::Rejected : QDialog::Accepted);
}

void FrmMsgBox::showRules() {
    FrmFileNotFoundOptions rules(texts_, this);
    if (!rules.ShowOptions()) return;
    if (const auto byRules =
            AnswerByRules(ReadFileNotFoundRules(texts_.strAppEXENameForRegistry), !foundFile_.empty())) {
        answer(*byRules);
    }
}

bool FrmMsgBox::pressAccessKey(int key) {
    QPushButton* pressed = nullptr;
    switch (key) {
        case Qt::Key_U: pressed = cmdUseFoundFile_; break;
        case Qt::Key_S: pressed = cmdSearchForFile_; break;
        case Qt::Key_N: pressed = cmdDoNotSearch_; break;
        case Qt::Key_O: pressed = cmdOptions_; break;
        default: return false;
    }
    // A hidden button has nothing to answer; the key is taken all the same.
    if (pressed->isVisible()) pressed->click();
    return true;
}

bool FrmMsgBox::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && pressAccessKey(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::eventFilter(watched, e);
}

bool FrmMsgBox::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && pressAccessKey(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::event(e);
}

void FrmMsgBox::done(int result) {
    if (isVisible()) {
        promptkit::ShownBox shown;
        shown.caption = promptkit::toStdString(windowTitle());
        shown.text = promptkit::toStdString(lblMessage_->text());
        for (QPushButton* button : {cmdUseFoundFile_, cmdSearchForFile_, cmdDoNotSearch_, cmdCancel_, cmdOptions_}) {
            if (button->isVisible()) shown.buttons.push_back(promptkit::toStdString(button->text()));
        }
        shown.answer = answer_;
        promptkit::recordShownBox(std::move(shown));
    }
    QDialog::done(result);
}

void FrmMsgBox::applyPresetAnswer(int action, int buttonNumber) {
    switch (static_cast<PresetAnswer::Action>(action)) {
        case PresetAnswer::Action::PressButton: {
            QPushButton* buttons[] = {cmdUseFoundFile_, cmdSearchForFile_, cmdDoNotSearch_, cmdCancel_, cmdOptions_};
            if (buttonNumber >= kUseFoundFile && buttonNumber <= kOptions && buttons[buttonNumber - 1]->isVisible()) {
                buttons[buttonNumber - 1]->click();
            }
            return;
        }
        case PresetAnswer::Action::CloseBox: close(); return;
        case PresetAnswer::Action::LetTimeRun: return;
        default: (cmdUseFoundFile_->isVisible() ? cmdUseFoundFile_ : cmdSearchForFile_)->click(); return;
    }
}

}  // namespace vg::lookout
