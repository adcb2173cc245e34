// The print option controls that the print windows hold: the number of copies with collation,
// the orientation, and black and white. They keep the interface of the program's own print
// option controls (members and events by those names), built here from plain Qt controls until
// those come.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vg {

// CopiesCollate: "Number of &Copies" (1 to 99) and "Co&llate" in a frame "Copies".
class CopiesCollate : public QGroupBox {
    Q_OBJECT
public:
    explicit CopiesCollate(QWidget* parent = nullptr);

    int16_t Copies() const { return copies_; }
    // Stored and shown as it is, without an event; the box's bounds apply to what the user types.
    void setCopies(int16_t copies);
    bool Collated() const { return collated_; }
    // A value that differs from the tick changes the tick, which raises CollateChange.
    void setCollated(bool collated);
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }

Q_SIGNALS:
    void CollateChange(bool Collated);
    void CopiesChange(int16_t Copies);

private:
    void copiesTyped();
    void tickChanged(bool ticked);

    QSpinBox* txtCopies_;
    QCheckBox* chkCollate_;
    int16_t copies_ = 1;
    bool collated_ = true;
};

// The base of the two picture toggles: a bold note label above a button that shows the value
// and toggles it on a click, Space or Enter.
class PrintOptionToggle : public QFrame {
    Q_OBJECT
public:
    PrintOptionToggle(const QString& note, const char* noteName, const char* valueName, QWidget* parent);

Q_SIGNALS:
    void Change();

protected:
    // Shows the caption of the value and raises Change.
    void showValue(const QString& caption);
    virtual void toggle() = 0;

private:
    QLabel* note_;
    QPushButton* value_;
};

// DisplayOrientation: 1 portrait, 2 landscape.
class DisplayOrientation : public PrintOptionToggle {
    Q_OBJECT
public:
    explicit DisplayOrientation(QWidget* parent = nullptr);
    long Orientation() const { return orientation_; }
    // 1 or 2: shown, and Change is raised even for the value it holds. Any other value is
    // refused with error 5 and changes nothing.
    void setOrientation(long orientation);

protected:
    void toggle() override;

private:
    long orientation_ = 1;
};

// DisplayBW: printing in black and white or in colour.
class DisplayBW : public PrintOptionToggle {
    Q_OBJECT
public:
    explicit DisplayBW(QWidget* parent = nullptr);
    bool BlackWhite() const { return blackWhite_; }
    // Shown, and Change is raised even for the value it holds.
    void setBlackWhite(bool blackWhite);

protected:
    void toggle() override;

private:
    bool blackWhite_ = false;
};

}  // namespace vg
