// The editor that the Make button opens: the whole connection string to edit, and the ODBC data
// sources of this computer to pick one from by its name.
#pragma once

#include <QDialog>
#include <string>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

class FrmConnStringEditor : public QDialog {
    Q_OBJECT
public:
    explicit FrmConnStringEditor(QWidget* parent = nullptr);

    // Shows the string modally -> the string as the user leaves it with OK; the same string when
    // cancelled.
    std::string Edit(const std::string& connection);

private:
    void useDataSource();

    QPlainTextEdit* txtConnectionString_ = nullptr;
    QListWidget* lstDataSources_ = nullptr;
    QPushButton* cmdUseDataSource_ = nullptr;
};

}  // namespace vg::hookup

#pragma GCC visibility pop
