// DisplayOrientation and DisplayBW: a bold note label with its access key, a picture of the value
// and a small caption under it. A click on the picture or the caption, or Space or Enter while
// the control has the focus, toggles the value and raises Change; setting the value from code
// raises Change as well, so a container that fills the control guards its own handler.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/pressbox/pressbox_parts.h"
#include "runtime/basic_types.h"

class QLabel;

namespace vg {
class PropertyBag;
struct StoredProperty;
}  // namespace vg

namespace vg::pressbox {

// What the twins share.
class PictureToggle : public PrintOptionControl {
    Q_OBJECT
    Q_PROPERTY(QString AccessKey READ AccessKey WRITE setAccessKey)

public:
    QString AccessKey() const { return accessKey_; }
    void setAccessKey(const QString& key);
    void Refresh() { update(); }

    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

Q_SIGNALS:
    void Change();

protected:
    struct Design {
        const char* noteName;
        const char* pictureName;
        const char* captionName;
        const char* noteBase;
        const char* accessKey;
        QRect picture;    // pixels
        QPoint caption;   // pixels
        int keptWidth;    // pixels; 0: the note label's width
        bool recoloured;  // the picture's silver takes the back colour
    };
    PictureToggle(const Design& design, QWidget* parent);

    // The twin's value as a stored property (read unchecked), its picture and caption, its toggle.
    virtual void writeValue(PropertyBag& bag, const StoredProperty& key) const = 0;
    virtual void readValue(const PropertyBag& bag, const StoredProperty& key) = 0;
    virtual QImage valuePicture() const = 0;
    virtual QString valueCaption() const = 0;
    virtual void toggle() = 0;
    virtual const std::vector<StoredProperty>& storedProperties() const = 0;

    // The picture and caption of the value, the caption centred under the picture.
    void ShowState();
    void clicked();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void ApplyColours() override;

private:
    void SetNoteCaption();
    void keepSize();

    Design design_;
    QLabel* note_;
    ClickableLabel* picture_;
    ClickableLabel* caption_;
    QString accessKey_;
};

class DisplayOrientation : public PictureToggle {
    Q_OBJECT
    Q_PROPERTY(Long Orientation READ Orientation WRITE setOrientation)
public:
    explicit DisplayOrientation(QWidget* parent = nullptr);
    Long Orientation() const { return orientation_; }
    // 1 portrait or 2 landscape, shown, with Change (also for the value it holds); any other
    // value raises error 5 and changes nothing.
    void setOrientation(Long orientation);

protected:
    void writeValue(PropertyBag& bag, const StoredProperty& key) const override;
    void readValue(const PropertyBag& bag, const StoredProperty& key) override;
    QImage valuePicture() const override;
    QString valueCaption() const override;
    void toggle() override;
    const std::vector<StoredProperty>& storedProperties() const override;

private:
    Long orientation_ = 1;
};

class DisplayBW : public PictureToggle {
    Q_OBJECT
    Q_PROPERTY(bool BlackWhite READ BlackWhite WRITE setBlackWhite)
public:
    explicit DisplayBW(QWidget* parent = nullptr);
    bool BlackWhite() const { return blackWhite_; }
    // Shown, with Change (also for the value it holds).
    void setBlackWhite(bool blackWhite);

protected:
    void writeValue(PropertyBag& bag, const StoredProperty& key) const override;
    void readValue(const PropertyBag& bag, const StoredProperty& key) override;
    QImage valuePicture() const override;
    QString valueCaption() const override;
    void toggle() override;
    const std::vector<StoredProperty>& storedProperties() const override;

private:
    bool blackWhite_ = false;
};

}  // namespace vg::pressbox
