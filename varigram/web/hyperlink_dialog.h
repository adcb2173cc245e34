// The chart hyperlink dialog: a web address or a file to link the chart to, the text shown in
// its place, and whether a file link is kept relative to the chart file's folder.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "varigram/web/logic/hyperlink_form.h"

class QCheckBox;
class QLineEdit;

namespace vg {

class frmHyperLink : public QDialog {
    Q_OBJECT
public:
    explicit frmHyperLink(QWidget* parent = nullptr);

    // The public fields, set before the dialog is shown and read after it closed (filled when
    // the dialog is first shown).
    std::string mstrHyperLink;
    std::string mstrHyperLinkName;
    bool mblnCancel = true;
    bool mblnHyperLinkIsAbsolute = false;
    std::string mstrPathForRelativeCalculation;

    // Shows the link as it will be stored in txtUseThisHyperLink.
    void GenerateHyperLinkToUse();

    // The file-open dialog of "Search for File ...", given the folder to start in; nothing when
    // it was cancelled. Tests put their own in its place.
    using FileChooser = std::function<std::optional<std::string>(QWidget* parent, const std::string& folder)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void search();
    void ok();
    HyperlinkFields fields() const;
    HyperlinkForm form() const;

    bool loaded_ = false;
    FileChooser chooseFile_;
    QLineEdit* txtHyperlink_ = nullptr;
    QLineEdit* txtNameHyperlink_ = nullptr;
    QCheckBox* chkRelative_ = nullptr;
    QLineEdit* txtUseThisHyperLink_ = nullptr;
};

}  // namespace vg
