// The symbol sequence question frmsymqu: the sequence for the points already selected, or for
// all points. The answer travels in the window's tag: "all", "selected", or what the caller left
// there for Cancel and the close box. The window hides when it answers, so that its owner keeps
// it loaded and reads the tag afterwards; with the tag "flash" it closes as soon as it shows.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace vg {

class frmsymqu : public QDialog {
    Q_OBJECT
public:
    explicit frmsymqu(QWidget* parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // "&All" (true) or "&Selected" as the default button; the other is not.
    void setAllDefault(bool all);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void answer(const QString& tag);

    QString tag_;
    QPushButton* cmdall_ = nullptr;
    QPushButton* cmdselected_ = nullptr;
};

}  // namespace vg
