// The diagnosis options window: which irregularities the diagnosis looks for, on four tabs, with
// the run lengths and the zigzag options; OK saves them, Defaults removes them.
#pragma once

#include <QDialog>
#include <array>

#include "sleuth/logic/diagnosis_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptions(QWidget* owner = nullptr);

    // False once the options were confirmed with OK; True after Cancel, Defaults or the close box.
    bool blnCancel = true;

private:
    QWidget* buildCommonPage();
    QWidget* buildPatternsPage();
    QWidget* buildLevelsPage();
    QWidget* buildAdvancedLevelsPage();
    QCheckBox* checkFor(QWidget* page, std::size_t key, const char* name, const char* caption, int x, int y,
                        int height = 300, int width = 0);
    QLineEdit* numberBox(QWidget* page, const char* name, const char* labelName, const char* label, int labelX, int x,
                         int y, Long least);
    QCheckBox* zigZagOption(QWidget* page, const char* name, const char* caption, int x, int y,
                            QStackedWidget* pictures);
    QStackedWidget* picturePair(QWidget* page, const char* ticked, const char* cleared, int kind, int x, int y);
    void separator(QWidget* page, int y);

    void tabClicked(int index);
    void loadDiagnosisOptions();
    DiagnosisOptions shownOptions() const;
    void okClicked();
    void defaultsClicked();
    void aboutClicked();

    QTabWidget* tbsLookFor_ = nullptr;
    QLabel* lblWhatIsSD_ = nullptr;
    int currentTab_ = 0;
    std::array<QCheckBox*, 13> checks_{};
    QLineEdit *txtNumSigEitherSideCentre_ = nullptr, *txtNumSigEitherSideCentreMR_ = nullptr,
              *txtNumSigIncDec_ = nullptr, *txtWithin1SD_ = nullptr, *txtNumSigZigZag_ = nullptr;
    QCheckBox *chkZigZagAboutCentre_ = nullptr, *chkZigZagFrom1SD_ = nullptr, *chkZigZagAtLeast1SD_ = nullptr;
    int separators_ = 0;
};

}  // namespace vg::sleuth

#pragma GCC visibility pop
