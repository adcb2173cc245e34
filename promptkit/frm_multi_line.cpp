// Layout, answering and text conversions of the input window. Design sizes are twips.
#include "promptkit/frm_multi_line.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "promptkit/box_answering.h"
#include "promptkit/label_text.h"
#include "promptkit/logic/line_breaks.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/flag_scope.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::promptkit {

namespace {

// Design sizes of the window in twips. They agree with the literals in the constructor: 4695 less
// a margin of 120 on each side gives the width 4455, and 4695 - 1215 - 120 gives the OK button's
// left edge 3360. The vertical positions are starting places, since layOut stacks the controls
// again from the real height of the prompt.
constexpr int kMultiLineClientWidth = 4695;
constexpr int kMultiLineClientHeight = 2745;
constexpr int kMargin = 120;
constexpr int kMultiLineLabelTop = 120;
constexpr int kMultiLineLabelHeight = 195;
constexpr int kTextTop = 720;
constexpr int kTextHeight = 1095;
constexpr int kOneLineTextHeight = 375;
// Floor for the multi-line text box. When a long prompt leaves less than this, layOut lets the
// buttons run past the window's lower edge, and MultiLineInputBox then sets the height from where
// the buttons ended up.
constexpr int kMinTextHeight = 500;
constexpr int kCheckTop = 1920;
constexpr int kCheckHeight = 255;
constexpr int kMultiLineButtonTop = 2280;
constexpr int kMultiLineButtonWidth = 1215;
constexpr int kMultiLineButtonHeight = 375;

int tw(int pixels) { return pixels * kTwipsPerPixel; }

// Red is in the lowest byte and blue in the third, so 0xFF8040 gives red 64, green 128, blue 255.
// A fourth byte is ignored.
QColor fromBgr(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Check box values: 0 unticked, 1 ticked, 2 greyed.
Qt::CheckState toCheckState(int value) {
    switch (value) {
        case 1: return Qt::Checked;
        case 2: return Qt::PartiallyChecked;
        // Any value outside 0 to 2 shows as unticked.
        default: return Qt::Unchecked;
    }
}

int fromCheckState(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

// Inverse of fromBgr; the colour's alpha is dropped.
int32_t toBgr(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

std::string withCrLf(const QString& text) {
    QString converted = text;
    // Existing pairs are first reduced to a bare line feed, otherwise the second replacement would
    // turn "\r\n" into "\r\r\n". So "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    converted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toStdString(converted);
}

}  // namespace

FrmMultiLine::FrmMultiLine(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMultiLine"));
    caption_ = GetVersionInfoString(runningProgramFile(), "InternalName");

    lblDescription_ = new QLabel(this);
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    // Plain text keeps a prompt that contains something like "<b>" from being rendered as markup.
    lblDescription_->setTextFormat(Qt::PlainText);
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription_->setGeometry(twipsToPixels(kMargin), twipsToPixels(kMultiLineLabelTop), twipsToPixels(4455),
                                 twipsToPixels(kMultiLineLabelHeight));

    txtInput_ = new QPlainTextEdit(this);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    // Tab moves to the next control instead of typing a tab character, so the keyboard can leave
    // the text box.
    txtInput_->setTabChangesFocus(true);
    txtInput_->setGeometry(twipsToPixels(kMargin), twipsToPixels(kTextTop), twipsToPixels(4455),
                           twipsToPixels(kTextHeight));
    txtInput_->installEventFilter(this);

    chkGeneral_ = new QCheckBox(this);
    chkGeneral_->setObjectName(QStringLiteral("chkGeneral"));
    chkGeneral_->setGeometry(twipsToPixels(kMargin), twipsToPixels(kCheckTop), twipsToPixels(4455),
                             twipsToPixels(kCheckHeight));
    // The clicked signal comes from the user's clicks and not from setCheckState, so code that
    // sets the state itself has to update checkBoxValue_ too, as the preset answer does.
    connect(chkGeneral_, &QCheckBox::clicked, this,
            [this] { checkBoxValue_ = fromCheckState(chkGeneral_->checkState()); });

    cmdFont_ = new QPushButton(QStringLiteral("&Font ..."), this);
    cmdFont_->setObjectName(QStringLiteral("cmdFont"));
    // With autoDefault off, a focused button does not take over the role of default button, so
    // Enter on it is handled by eventFilter. The same holds for the other two buttons.
    cmdFont_->setAutoDefault(false);
    cmdFont_->installEventFilter(this);
    cmdFont_->setGeometry(twipsToPixels(kMargin), twipsToPixels(kMultiLineButtonTop),
                          twipsToPixels(kMultiLineButtonWidth), twipsToPixels(kMultiLineButtonHeight));
    connect(cmdFont_, &QPushButton::clicked, this, [this] { chooseFont(); });

    cmdCan_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCan_->setObjectName(QStringLiteral("cmdCan"));
    cmdCan_->setAutoDefault(false);
    cmdCan_->installEventFilter(this);
    cmdCan_->setGeometry(twipsToPixels(2040), twipsToPixels(kMultiLineButtonTop), twipsToPixels(kMultiLineButtonWidth),
                         twipsToPixels(kMultiLineButtonHeight));
    // Nothing is stored here: cancelled_ has been true since before the show, so every way of
    // closing that bypasses pressOK counts as cancelling.
    connect(cmdCan_, &QPushButton::clicked, this, [this] { reject(); });
    SetEscapeButton(this, cmdCan_);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setAutoDefault(false);
    cmdOK_->installEventFilter(this);
    cmdOK_->setGeometry(twipsToPixels(3360), twipsToPixels(kMultiLineButtonTop), twipsToPixels(kMultiLineButtonWidth),
                        twipsToPixels(kMultiLineButtonHeight));
    connect(cmdOK_, &QPushButton::clicked, this, [this] { pressOK(); });

    setTabOrder(txtInput_, chkGeneral_);
    setTabOrder(chkGeneral_, cmdFont_);
    setTabOrder(cmdFont_, cmdCan_);
    setTabOrder(cmdCan_, cmdOK_);
    resize(twipsToPixels(kMultiLineClientWidth), twipsToPixels(kMultiLineClientHeight));
}

FrmMultiLine::~FrmMultiLine() = default;

// Runs one input from start to end: it copies the arguments into members, lays the window out,
// blocks in exec, and builds the result from what pressOK stored. On cancel it returns an empty
// string and leaves intCheckBoxSetting as the caller had it. OK on an empty box returns an empty
// string too, so blnCancel is what tells the two apart.
std::string FrmMultiLine::MultiLineInputBox(const std::string& strPromptDescription, bool& blnCancel,
                                            const std::string& strCaption, const std::string& strDefault, float sngXPos,
                                            float sngYPos, const std::string& strvbCrLfCharCode,
                                            bool blnInsertLineBreaks, const std::string& strCheckBoxStringBlankIfNone,
                                            int16_t& intCheckBoxSetting, const std::string& strToolTipForCheckBox,
                                            bool blnSingleLineInput) {
    // 1, 2. The state of this input.
    std::string defaultText = strDefault;
    // Without a character code the default text is used as it is, with whatever breaks it already
    // holds.
    if (!defaultText.empty() && !strvbCrLfCharCode.empty()) {
        defaultText = ConvertCharTovbCrLf(defaultText, strvbCrLfCharCode);
    }
    prompt_ = strPromptDescription;
    caption_ = strCaption;
    text_ = defaultText;
    checkBoxText_ = strCheckBoxStringBlankIfNone;
    checkBoxValue_ = intCheckBoxSetting;
    singleLine_ = blnSingleLineInput;
    if (singleLine_) {
        QRect box = txtInput_->geometry();
        // layOut leaves the height alone for one-line input, so the low box has to be set here,
        // before it runs.
        box.setHeight(twipsToPixels(kOneLineTextHeight));
        txtInput_->setGeometry(box);
        txtInput_->setLineWrapMode(QPlainTextEdit::NoWrap);
        txtInput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A scroll bar would cover the one line of a box this low; the text scrolls with
        // the cursor instead.
        txtInput_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // 3. Loading.
    QPixmap blank(16, 16);
    // A new pixmap has undefined contents; filling it makes the icon truly transparent.
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    // Must be reset before layOut, which places the prompt and the top of the text box while this
    // is false.
    activated_ = false;
    cancelled_ = true;
    applyTextFont();

    // 4. Text and check box.
    txtInput_->setPlainText(toDisplayText(text_));
    if (!checkBoxText_.empty()) {
        chkGeneral_->setText(toQString(checkBoxText_));
        chkGeneral_->setCheckState(toCheckState(checkBoxValue_));
        chkGeneral_->setToolTip(toQString(strToolTipForCheckBox));
    }

    // 5. Layout, height from the buttons, position, modal show.
    layOut();
    // QRect::bottom() is top + height - 1, hence the + 1. Fitting the height to the buttons
    // shrinks the window for one-line input and enlarges it for a long prompt. A multi-line box
    // keeps its height in the layout that follows, because layOut subtracts the same margins and
    // rows again.
    resize(width(), cmdOK_->geometry().bottom() + 1 + twipsToPixels(kMargin));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Each axis is decided by itself: a negative value centres, while 0 and above is a position in
    // twips whose fraction is cut off, so 1500.7 counts as 1500.
    const int x =
        sngXPos < 0 ? (screen.width() - frameGeometry().width()) / 2 : twipsToPixels(static_cast<int>(sngXPos));
    const int y =
        sngYPos < 0 ? (screen.height() - frameGeometry().height()) / 2 : twipsToPixels(static_cast<int>(sngYPos));
    move(x, y);

    // Has to come before exec, which does not return until the window is finished.
    arrangeAnswers(
        *this,
        [this](const PresetAnswer& answer) {
            // A preset tick is ignored when this input shows no check box. It is applied before
            // the action, since the action ends the input.
            if (answer.checkBoxValue && chkGeneral_->isVisible()) {
                chkGeneral_->setCheckState(toCheckState(*answer.checkBoxValue));
                checkBoxValue_ = fromCheckState(chkGeneral_->checkState());
            }
            switch (answer.action) {
                case PresetAnswer::Action::EnterText:
                    txtInput_->setPlainText(toDisplayText(answer.text));
                    cmdOK_->click();
                    break;
                // Button 2 is Cancel and any other number is OK, the same numbering that done
                // records.
                case PresetAnswer::Action::PressButton: (answer.button == 2 ? cmdCan_ : cmdOK_)->click(); break;
                case PresetAnswer::Action::CloseBox: close(); break;
                default: cmdOK_->click(); break;
            }
        },
        PresetAnswer::cancelInput());
    exec();

    // 6. Results.
    blnCancel = cancelled_;
    std::string result = text_;
    // An empty text skips both conversions. Typed breaks are replaced by the caller's code first,
    // so the wrapping step receives text already in that form along with the code itself.
    if (!cancelled_ && !result.empty()) {
        if (!strvbCrLfCharCode.empty()) {
            result = ConvertvbCrLfToChar(result, strvbCrLfCharCode);
        }
        if (blnInsertLineBreaks) {
            // textWidthAtOK_ is in pixels, while InsertLineBreaks measures in twips, hence the
            // conversion.
            result = InsertLineBreaks(result, strvbCrLfCharCode, static_cast<float>(tw(textWidthAtOK_)));
        }
    }
    if (cancelled_) {
        return {};
    }
    // Without a check box this hands back the value that came in, as nothing changed
    // checkBoxValue_.
    intCheckBoxSetting = static_cast<int16_t>(checkBoxValue_);
    return result;
}

// Stacks prompt, text box, optional check box and button row from top to bottom, each placed from
// the bottom of the one above. It runs once before the show and again on every resize event. After
// activation the prompt and the top of the text box stay put, and the remaining controls follow
// the window's size.
void FrmMultiLine::layOut() {
    // Moving and resizing controls must not start a second pass over half-placed widgets.
    if (layingOut_) {
        return;
    }
    const FlagScope layingOut(layingOut_);
    const int clientWidth = tw(width());
    const int clientHeight = tw(height());

    setWindowTitle(toQString(caption_));

    QRect text = txtInput_->geometry();
    if (!activated_) {
        const int labelWidth = std::max(0, clientWidth - kMargin - kMargin);
        lblDescription_->setText(
            wrappableText(toDisplayText(prompt_), lblDescription_->font(), twipsToPixels(labelWidth)));
        // The prompt gets the height its wrapped text needs, but at least the design height, which
        // an empty prompt also keeps.
        const int labelHeight =
            std::max(twipsToPixels(kMultiLineLabelHeight),
                     prompt_.empty() ? 0 : lblDescription_->heightForWidth(twipsToPixels(labelWidth)));
        lblDescription_->setGeometry(twipsToPixels(kMargin), twipsToPixels(kMultiLineLabelTop),
                                     twipsToPixels(labelWidth), labelHeight);
        text.moveTop(lblDescription_->geometry().bottom() + 1 + twipsToPixels(kMargin));
    }
    text.setWidth(std::max(1, twipsToPixels(clientWidth - kMargin - kMargin)));
    if (!singleLine_) {
        // The 240 is two margins, one above the button row and one below it. With a client height
        // of 2745 and the box at 720, this leaves 2745 - 720 - 240 - 375 = 1410 twips, or 1035
        // with a check box, whose row takes 255 + 120.
        int textHeight = clientHeight - tw(text.top()) - 240 - kMultiLineButtonHeight;
        if (!checkBoxText_.empty()) {
            textHeight -= kCheckHeight + kMargin;
        }
        text.setHeight(twipsToPixels(std::max(textHeight, kMinTextHeight)));
    }
    txtInput_->setGeometry(text);

    const int checkTop = text.bottom() + 1 + twipsToPixels(kMargin);
    // Without a check box the buttons move up into its place.
    int buttonTop = checkTop;
    chkGeneral_->move(twipsToPixels(kMargin), checkTop);
    chkGeneral_->resize(text.width(), twipsToPixels(kCheckHeight));
    if (!checkBoxText_.empty()) {
        chkGeneral_->show();
        buttonTop = checkTop + twipsToPixels(kCheckHeight) + twipsToPixels(kMargin);
    } else {
        chkGeneral_->hide();
    }
    cmdFont_->setVisible(mblnShowFontButton);
    const int okLeft = width() - twipsToPixels(kMultiLineButtonWidth) - twipsToPixels(kMargin);
    cmdOK_->move(okLeft, buttonTop);
    cmdCan_->move(okLeft - twipsToPixels(kMultiLineButtonWidth) - twipsToPixels(kMargin), buttonTop);
    cmdFont_->move(twipsToPixels(kMargin), buttonTop);
    // As default button, OK also answers Enter from the check box in one-line input. Multi-line
    // input has no default button.
    cmdOK_->setDefault(singleLine_);
    cmdOK_->setText(singleLine_ ? QStringLiteral("OK") : QStringLiteral("&OK"));
}

// The caller's TextFont members count only when the font button is offered; otherwise the box uses
// the design font and keeps its palette. A size of 0 or less becomes 8.25 points, which also
// covers the -1 that Qt reports for a font sized in pixels.
void FrmMultiLine::applyTextFont() {
    QFont font = txtInput_->font();
    if (mblnShowFontButton) {
        font.setFamily(toQString(TextFontName));
        font.setPointSizeF(TextFontSize > 0 ? TextFontSize : 8.25);
        font.setBold(TextFontBold);
        font.setItalic(TextFontItalic);
        font.setUnderline(TextFontUnder);
        font.setStrikeOut(TextFontStrike);
        QPalette palette = txtInput_->palette();
        palette.setColor(QPalette::Text, fromBgr(TextFontColour));
        txtInput_->setPalette(palette);
    } else {
        font = DesignFont();
    }
    txtInput_->setFont(font);
}

// Copies the box's font and colour back into the members, where InsertLineBreaks reads the font
// and the caller finds the user's choice.
void FrmMultiLine::storeTextFont() {
    const QFont font = txtInput_->font();
    TextFontName = toStdString(font.family());
    TextFontSize = static_cast<float>(font.pointSizeF());
    TextFontBold = font.bold();
    TextFontItalic = font.italic();
    TextFontUnder = font.underline();
    TextFontStrike = font.strikeOut();
    TextFontColour = toBgr(txtInput_->palette().color(QPalette::Text));
}

// The one place that turns the input into an accepted one. Flag, text, width and font must all be
// stored before done, which records the flag and text and ends the exec that MultiLineInputBox is
// waiting in.
void FrmMultiLine::pressOK() {
    cancelled_ = false;
    text_ = withCrLf(txtInput_->toPlainText());
    // The width the text box wraps its text at: inside its frame, its margins and a
    // scroll bar, where the platform's box took its width less 4 pixels of border.
    textWidthAtOK_ =
        txtInput_->viewport()->width() - 2 * static_cast<int>(std::ceil(txtInput_->document()->documentMargin()));
    storeTextFont();
    done(QDialog::Accepted);
}

void FrmMultiLine::chooseFont() {
    bool chosen = false;
    // A choice changes just the text box. The TextFont members take it over when OK is pressed, so
    // cancelling the input leaves them unchanged.
    const QFont font = QFontDialog::getFont(&chosen, txtInput_->font(), this, QString(), QFontDialog::ScalableFonts);
    if (chosen) {
        txtInput_->setFont(font);
        txtInput_->update();
    }
}

bool FrmMultiLine::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // From the first activation on, layOut no longer rewraps or moves the prompt.
        activated_ = true;
    }
    return QDialog::event(e);
}

// Enter on a button presses that button. In the text box it answers OK for one-line
// input, as the default button does; multi-line input takes it as a new line.
bool FrmMultiLine::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* focusedButton = qobject_cast<QPushButton*>(watched)) {
                focusedButton->click();
                // Returning true consumes the key, so the button is not pressed again by default
                // handling and the text box gets no line break.
                return true;
            }
            if (watched == txtInput_ && singleLine_) {
                cmdOK_->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void FrmMultiLine::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    layOut();
}

// OK, Cancel, Escape and the close box all end here.
void FrmMultiLine::done(int result) {
    // A call on a window that is already hidden records nothing, so one showing does not leave two
    // records.
    if (isVisible()) {
        ShownBox shown;
        shown.kind = BoxKind::Input;
        shown.caption = caption_;
        shown.text = prompt_;
        shown.buttons = {toStdString(cmdOK_->text()), toStdString(cmdCan_->text())};
        shown.answer = cancelled_ ? 2 : 1;
        shown.answerText = cancelled_ ? std::string() : text_;
        shown.cancelled = cancelled_;
        recordShownBox(std::move(shown));
    }
    QDialog::done(result);
}

std::string FrmMultiLine::ConvertvbCrLfToChar(const std::string& strStringWithvbCrLf,
                                              const std::string& strvbCrLfCharCode) {
    // The namespace is needed: an unqualified name would find this member first and call itself
    // without end.
    return promptkit::ConvertvbCrLfToChar(strStringWithvbCrLf, strvbCrLfCharCode);
}

std::string FrmMultiLine::ConvertCharTovbCrLf(const std::string& strStringWithChar,
                                              const std::string& strvbCrLfCharCode) {
    return promptkit::ConvertCharTovbCrLf(strStringWithChar, strvbCrLfCharCode);
}

// Widths are measured in the font the text was typed in, held in the TextFont members.
std::string FrmMultiLine::InsertLineBreaks(const std::string& strText, const std::string& strvbCrLfCharCode,
                                           float sngWidthOfText) {
    // Built the same way as in applyTextFont, including the 8.25 fallback, so that the measured
    // widths match the text as it was typed.
    QFont font(toQString(TextFontName));
    font.setPointSizeF(TextFontSize > 0 ? TextFontSize : 8.25);
    font.setBold(TextFontBold);
    font.setItalic(TextFontItalic);
    font.setUnderline(TextFontUnder);
    font.setStrikeOut(TextFontStrike);
    setFont(font);
    const QFontMetricsF metrics(font);
    return promptkit::InsertLineBreaks(strText, strvbCrLfCharCode, sngWidthOfText, [&metrics](std::string_view part) {
        // Each part is decoded as UTF-8 and its pixel width scaled to twips, the unit of
        // sngWidthOfText.
        return metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()))) *
               kTwipsPerPixel;
    });
}

}  // namespace vg::promptkit
