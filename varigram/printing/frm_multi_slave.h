// frmMultiSlave: the small window of the multiple pages window for two requests. With a page
// number it is the page's preview ("Preview (not to scale)"): every chart of the page drawn in
// the page's grid in the window's own shape, with Copy in its Edit menu. With -1 it asks which
// part of a dropped chart is meant ("Choose Chart") and answers 0 (upper), 1 (lower) or -1.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "runtime/basic_types.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace vg {

class PreviewPicture;

class FrmMultiSlave : public QDialog {
    Q_OBJECT
public:
    // request: the page to preview (1 or more) or -1 for the choice between the two names of
    // partNames (part 0 first, a TAB between); sameScales draws the preview with one scale.
    FrmMultiSlave(Integer request, const std::string& partNames, bool sameScales, QWidget* parent = nullptr);

    // The answer of the choice: 0, 1, or -1 when cancelled or closed.
    Integer answer() const { return answer_; }
    // The preview as drawn last.
    QImage picture() const;
    // Puts the preview's picture on the clipboard.
    void mnuEditCopyClick();

    // The captions of the two part buttons for the two names.
    static QString UpperButtonCaption(const std::string& name);
    static QString LowerButtonCaption(const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerWith(Integer value);

    Integer answer_ = -1;
    PreviewPicture* picGraph_ = nullptr;
    bool placementKept_ = false;
};

// Shows the choice modally; the answer as answer() gives it.
Integer ChooseChartPart(QWidget* parent, const std::string& partNames);

}  // namespace vg
