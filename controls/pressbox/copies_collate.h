// CopiesCollate: how many copies to print (1 to 99) and whether they are collated, in a frame
// with a picture of the collated or uncollated stacks. The container sets and reads Copies and
// Collated; CopiesChange tells of a number the user gave, CollateChange of every change of the
// tick (also one that setting Collated makes). The control keeps the size of its frame.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/pressbox/pressbox_parts.h"
#include "runtime/basic_types.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vg {
class PropertyBag;
struct StoredProperty;
}  // namespace vg

namespace vg::pressbox {

class CopiesCollate : public PrintOptionControl {
    Q_OBJECT
    Q_PROPERTY(bool Collated READ Collated WRITE setCollated)
    Q_PROPERTY(Integer Copies READ Copies WRITE setCopies)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString AccessKeyCopies READ AccessKeyCopies WRITE setAccessKeyCopies)
    Q_PROPERTY(QString AccessKeyCollate READ AccessKeyCollate WRITE setAccessKeyCollate)

public:
    explicit CopiesCollate(QWidget* parent = nullptr);

    bool Collated() const { return collated_; }
    void setCollated(bool collated);
    // Stored and shown as given, with no bounds and no event: the bounds apply to the user's
    // number when it is taken from the box.
    Integer Copies() const { return copies_; }
    void setCopies(Integer copies);
    QString Caption() const;
    void setCaption(const QString& caption);
    QString AccessKeyCopies() const { return accessKeyCopies_; }
    void setAccessKeyCopies(const QString& key);
    QString AccessKeyCollate() const { return accessKeyCollate_; }
    void setAccessKeyCollate(const QString& key);
    void Refresh() { update(); }

    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

Q_SIGNALS:
    void CollateChange(bool Collated);
    void CopiesChange(Integer Copies);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyColours() override;

private:
    void ShowCopiesText();
    void takeCopies();
    void ShowCollatePicture();
    void chkCollateClick();
    void SetCopiesCaption();
    void SetCollateCaption();

    CaptionFrame* fraCopies_;
    QLineEdit* txtCopies_;
    UpDownButtons* updCopies_;
    QCheckBox* chkCollate_;
    QLabel* lblCopies_;
    ClickableLabel* imgCollated_;
    QImage imgCollate_[2];

    bool collated_ = true;
    Integer copies_ = 1;
    QString accessKeyCopies_ = QStringLiteral("C");
    QString accessKeyCollate_ = QStringLiteral("L");
};

}  // namespace vg::pressbox
