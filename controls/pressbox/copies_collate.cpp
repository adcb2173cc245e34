#include "controls/pressbox/copies_collate.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/pressbox/logic/print_option_rules.h"
#include "controls/pressbox/pressbox_parts.h"
#include "controls/pressbox/pressbox_pictures.h"
#include "platform/components/property_bag.h"
#include "platform/graphics/control_colours.h"
#include "platform/graphics/recolour.h"
#include "platform/graphics/screen_colours.h"
#include "runtime/errors.h"
#include "shared/windows/design_layout.h"

namespace vg::pressbox {

namespace {

QString caption(const char* base, const QString& key) {
    return QString::fromStdString(AccessKeyCaption(base, key.toStdString()));
}

}  // namespace

CopiesCollate::CopiesCollate(QWidget* parent) : PrintOptionControl(parent) {
    setObjectName(QStringLiteral("CopiesCollate1"));
    // The design's places in pixels (15 twips each); the control is as big as its frame.
    setFixedSize(177, 81);
    // The design's font, in which the captions fit their places.
    setFont(DesignFont());
    fraCopies_ = Named(new CaptionFrame(QStringLiteral("Copies"), this), "fraCopies");
    fraCopies_->setGeometry(0, 0, 177, 81);
    txtCopies_ = Named(new QLineEdit(QStringLiteral("1"), fraCopies_), "txtCopies");
    txtCopies_->setGeometry(104, 12, 25, 21);
    updCopies_ = new UpDownButtons(*txtCopies_, kFewestCopies, kMostCopies, fraCopies_);
    updCopies_->setObjectName(QStringLiteral("updCopies"));
    updCopies_->setGeometry(129, 12, 16, 21);
    chkCollate_ = Named(new QCheckBox(fraCopies_), "chkCollate");
    chkCollate_->setGeometry(112, 48, 63, 17);
    chkCollate_->setChecked(true);
    lblCopies_ = Named(new QLabel(fraCopies_), "lblCopies");
    lblCopies_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopies_->setGeometry(8, 16, 87, 13);
    // The label's access key puts the focus into the copies box.
    lblCopies_->setBuddy(txtCopies_);
    imgCollated_ = Named(new ClickableLabel(fraCopies_), "imgCollated");
    imgCollated_->setGeometry(8, 38, 98, 36);
    imgCollate_[0] = CollatePicture(false);
    imgCollate_[1] = CollatePicture(true);
    setTabOrder(txtCopies_, chkCollate_);

    txtCopies_->installEventFilter(this);
    connect(updCopies_, &UpDownButtons::Change, this, [this] { takeCopies(); });
    connect(chkCollate_, &QCheckBox::toggled, this, [this] { chkCollateClick(); });
    connect(imgCollated_, &ClickableLabel::clicked, this, [this] { chkCollate_->setChecked(!collated_); });

    // A control placed afresh: the defaults shown.
    ShowCollatePicture();
    SetCollateCaption();
    SetCopiesCaption();
    ShowCopiesText();
    ApplyColours();
}

void CopiesCollate::setCollated(bool collated) {
    collated_ = collated;
    ShowCollatePicture();
    Q_EMIT PropertyChanged(QStringLiteral("Collated"));
}

void CopiesCollate::setCopies(Integer copies) {
    copies_ = copies;
    ShowCopiesText();
    Q_EMIT PropertyChanged(QStringLiteral("Copies"));
}

QString CopiesCollate::Caption() const { return fraCopies_->title(); }
void CopiesCollate::setCaption(const QString& text) {
    fraCopies_->setTitle(text);
    Q_EMIT PropertyChanged(QStringLiteral("Caption"));
}

void CopiesCollate::setAccessKeyCopies(const QString& key) {
    accessKeyCopies_ = key;
    SetCopiesCaption();
    Q_EMIT PropertyChanged(QStringLiteral("AccessKeyCopies"));
}

void CopiesCollate::setAccessKeyCollate(const QString& key) {
    accessKeyCollate_ = key;
    SetCollateCaption();
    Q_EMIT PropertyChanged(QStringLiteral("AccessKeyCollate"));
}

void CopiesCollate::SetCopiesCaption() {
    lblCopies_->setText(caption("Number of Copies", accessKeyCopies_));
    // The label sizes itself to its text from where it stands.
    lblCopies_->adjustSize();
}
void CopiesCollate::SetCollateCaption() { chkCollate_->setText(caption("Collate", accessKeyCollate_)); }

// ---- The copies box ----

void CopiesCollate::ShowCopiesText() {
    const QString shown = QString::fromStdString(CopiesText(copies_));
    if (txtCopies_->text() != shown) txtCopies_->setText(shown);
}

void CopiesCollate::takeCopies() {
    const Integer n = ParseCopies(txtCopies_->text().toStdString(), kFewestCopies, kMostCopies);
    if (n == copies_) {
        // "07", or an empty box over the stored 1, shows the stored number again.
        ShowCopiesText();
        return;
    }
    copies_ = n;
    ShowCopiesText();
    Q_EMIT CopiesChange(copies_);
}

bool CopiesCollate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCopies_) {
        if (event->type() == QEvent::FocusOut) takeCopies();
        if (event->type() == QEvent::KeyPress) {
            // Typed characters other than digits are dropped, and digits past the box's length;
            // keys that type nothing pass. Text set from code is not cut to the length.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (!typed.isEmpty() && typed.at(0).unicode() >= 32) {
                if (!CopiesKeyAccepted(typed.at(0).unicode())) return true;
                const qsizetype kept = txtCopies_->text().size() - txtCopies_->selectedText().size();
                if (kept >= CopiesTextLength(kMostCopies)) return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Collating ----

void CopiesCollate::ShowCollatePicture() {
    if (chkCollate_->isChecked() != collated_) chkCollate_->setChecked(collated_);
    QImage shown;
    Recolour(imgCollate_[collated_ ? 1 : 0], shown, kPictureSilver, ScreenColour(backColor_));
    if (shown.isNull()) shown = imgCollate_[collated_ ? 1 : 0];
    imgCollated_->setPixmap(QPixmap::fromImage(shown));
}

void CopiesCollate::chkCollateClick() {
    collated_ = chkCollate_->isChecked();
    ShowCollatePicture();
    Q_EMIT CollateChange(collated_);
}

void CopiesCollate::ApplyColours() {
    ResumeNext steps;
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraCopies_, chkCollate_, lblCopies_})
        steps.step([&] { ShowBackColour(*w, backColor_); });
    ShowForeColour(*this, foreColor_);
    for (QWidget* w : findChildren<QWidget*>()) steps.step([&] { ShowForeColour(*w, foreColor_); });
    ShowCollatePicture();
}

// ---- Stored properties ----

void CopiesCollate::WriteProperties(PropertyBag& bag) const {
    for (const StoredProperty& p : CopiesCollateStoredProperties()) {
        if (WriteSharedProperty(bag, p)) continue;
        const std::string key = p.key;
        Value value;
        if (key == "Collated") value = collated_;
        if (key == "Copies") value = copies_;
        if (key == "Caption") value = Caption().toStdString();
        if (key == "AccessKeyCopies") value = accessKeyCopies_.toStdString();
        if (key == "AccessKeyCollate") value = accessKeyCollate_.toStdString();
        bag.WriteProperty(p.key, value, p.defaultValue);
    }
}

void CopiesCollate::ReadProperties(const PropertyBag& bag) {
    ResumeNext steps;
    for (const StoredProperty& p : CopiesCollateStoredProperties()) {
        const std::string key = p.key;
        const Value value = bag.ReadProperty(p.key, p.defaultValue);
        if (key == "ForeColor") {
            // The captions and texts first, then the fore colour with the colours applied.
            ShowCollatePicture();
            SetCollateCaption();
            SetCopiesCaption();
            ShowCopiesText();
        }
        steps.step([&] {
            if (TakeSharedProperty(key, value)) return;
            if (key == "Collated") collated_ = value.toBoolean();
            if (key == "Copies") copies_ = value.toInteger();
            if (key == "Caption") fraCopies_->setTitle(QString::fromStdString(value.toText()));
            if (key == "AccessKeyCopies") accessKeyCopies_ = QString::fromStdString(value.toText());
            if (key == "AccessKeyCollate") accessKeyCollate_ = QString::fromStdString(value.toText());
        });
    }
    ApplyColours();
}

}  // namespace vg::pressbox
