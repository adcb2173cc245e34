// The window "External Data Attachment Information": the working chart's link shown on four
// pages and written back on OK as one undo step.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QStackedLayout;
class QTabBar;

namespace vg {

class frmExDataMod : public QDialog {
public:
    explicit frmExDataMod(QWidget* parent = nullptr);

    // The notices of an Access link and of a link of several columns, in turn.
    void ShowOpeningNotices();

private:
    QFrame* page(int index);
    QLineEdit* box(QWidget* page, QGridLayout* grid, int row, const char* labelName, const char* caption,
                   const char* boxName);
    void buildFileNamePage();
    void buildMainLinksPage();
    void buildPositionPage();
    void buildMiscellaneousPage();
    void fill();
    void showPage(int index);
    void ok();

    QTabBar* TabStrip1_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    std::array<QFrame*, 4> fraOptions_{};
    int shownPage_ = -1;
    QLineEdit *txtFileName_ = nullptr, *txtAbsoluteFileName_ = nullptr, *txtLastKnownFile_ = nullptr;
    QLineEdit *txtTable_ = nullptr, *txtLabelField_ = nullptr, *txtDataField_ = nullptr, *txtQuestionField_ = nullptr,
              *txtCommentsField_ = nullptr, *txtSymbolsField_ = nullptr;
    QLineEdit *txtStartIndex_ = nullptr, *txtEndIndex_ = nullptr, *txtLastIndex_ = nullptr, *txtShiftAlong_ = nullptr;
    std::array<QComboBox*, 2> cmbHaxlPlace_{};
    std::array<QRadioButton*, 2> optUpdating_{};
    QCheckBox *chkZeroIsX_ = nullptr, *chkPercentage_ = nullptr, *chkUpdate_ = nullptr;
};

// Shows the dialog modally for the working chart; nothing for a chart without a link.
void ShowAttachmentChangesWindow();

}  // namespace vg
