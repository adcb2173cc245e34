// The input window: a prompt, a one-line or multi-line text box, an optional check box and
// font button, and the conversions between line breaks and a marker character.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vg::promptkit {

class FrmMultiLine : public QDialog {
    Q_OBJECT

public:
    explicit FrmMultiLine(QWidget* owner = nullptr);
    ~FrmMultiLine() override;

    // Public members, in their declared order. The font members are applied to the text
    // box when mblnShowFontButton is set; OK always writes the text box's font back.
    bool mblnShowFontButton = false;
    std::string TextFontName = "Arial";
    float TextFontSize = 8.25f;
    bool TextFontBold = false;
    bool TextFontItalic = false;
    bool TextFontUnder = false;
    bool TextFontStrike = false;
    int32_t TextFontColour = 0;  // 0x00BBGGRR

    // Shows the window modally; the text entered, with line breaks as CR LF (or as the
    // marker when one is given). blnCancel and intCheckBoxSetting are written back.
    std::string MultiLineInputBox(const std::string& strPromptDescription, bool& blnCancel,
                                  const std::string& strCaption, const std::string& strDefault, float sngXPos,
                                  float sngYPos, const std::string& strvbCrLfCharCode, bool blnInsertLineBreaks,
                                  const std::string& strCheckBoxStringBlankIfNone, int16_t& intCheckBoxSetting,
                                  const std::string& strToolTipForCheckBox, bool blnSingleLineInput = false);

    std::string ConvertvbCrLfToChar(const std::string& strStringWithvbCrLf, const std::string& strvbCrLfCharCode);
    std::string ConvertCharTovbCrLf(const std::string& strStringWithChar, const std::string& strvbCrLfCharCode);
    // Line breaks where the text would wrap at sngWidthOfText twips in the text font.
    std::string InsertLineBreaks(const std::string& strText, const std::string& strvbCrLfCharCode,
                                 float sngWidthOfText);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int result) override;

private:
    void layOut();
    void applyTextFont();
    void storeTextFont();
    void pressOK();
    void chooseFont();

    QLabel* lblDescription_ = nullptr;
    QPlainTextEdit* txtInput_ = nullptr;
    QCheckBox* chkGeneral_ = nullptr;
    QPushButton* cmdFont_ = nullptr;
    QPushButton* cmdCan_ = nullptr;
    QPushButton* cmdOK_ = nullptr;

    // State of one input.
    std::string prompt_;
    std::string caption_;
    std::string text_;
    std::string checkBoxText_;
    int checkBoxValue_ = 0;
    bool singleLine_ = false;
    bool cancelled_ = true;
    bool activated_ = false;
    int textWidthAtOK_ = 0;  // pixels
    bool layingOut_ = false;
};

}  // namespace vg::promptkit

#pragma GCC visibility pop
