// The window "Link to External Data": the list of the data-link components to choose from.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace vg {

class frmWhichDataLink : public QDialog {
public:
    frmWhichDataLink(const std::vector<std::string>& entries, int selected, QWidget* parent = nullptr);

    // The list's index after the window was hidden; -1 after Cancel or the close box.
    int ListIndex() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cancel();

    QListWidget* lstLinks_ = nullptr;
};

// Shows the window modally and gives the chosen index, or -1.
int ChooseDataLinkWindow(const std::vector<std::string>& entries, int selected);

}  // namespace vg
