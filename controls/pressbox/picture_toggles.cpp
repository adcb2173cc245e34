#include "controls/pressbox/picture_toggles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "controls/pressbox/logic/print_option_rules.h"
#include "controls/pressbox/pressbox_parts.h"
#include "controls/pressbox/pressbox_pictures.h"
#include "platform/components/property_bag.h"
#include "platform/graphics/control_colours.h"
#include "platform/graphics/recolour.h"
#include "platform/graphics/screen_colours.h"
#include "runtime/errors.h"
#include "runtime/twips.h"
#include "shared/windows/design_layout.h"

namespace vg::pressbox {

namespace {

// Whether the control's window has a default button that Enter presses.
bool windowHasDefaultButton(const QWidget& control) {
    for (const QPushButton* button : control.window()->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return true;
    return false;
}

QFont noteFont() {
    QFont font = DesignFont();
    font.setBold(true);
    return font;
}

QFont captionFont() { return DesignFont(6.75); }

}  // namespace

PictureToggle::PictureToggle(const Design& design, QWidget* parent)
    : PrintOptionControl(parent), design_(design), accessKey_(QString::fromLatin1(design.accessKey)) {
    setFocusPolicy(Qt::StrongFocus);
    note_ = new QLabel(this);
    note_->setObjectName(QString::fromLatin1(design.noteName));
    note_->setFont(noteFont());
    // The note's access key gives the control the focus.
    note_->setBuddy(this);
    note_->move(0, 0);
    picture_ = new ClickableLabel(this);
    picture_->setObjectName(QString::fromLatin1(design.pictureName));
    picture_->setGeometry(design.picture);
    picture_->setCursor(Qt::UpArrowCursor);
    caption_ = new ClickableLabel(this);
    caption_->setObjectName(QString::fromLatin1(design.captionName));
    caption_->setFont(captionFont());
    // "&" in a caption is a plain character.
    caption_->setTextFormat(Qt::PlainText);
    caption_->move(design.caption);
    connect(picture_, &ClickableLabel::clicked, this, [this] { clicked(); });
    connect(caption_, &ClickableLabel::clicked, this, [this] { clicked(); });
}

void PictureToggle::setAccessKey(const QString& key) {
    accessKey_ = key;
    SetNoteCaption();
    Q_EMIT PropertyChanged(QStringLiteral("AccessKey"));
}

void PictureToggle::SetNoteCaption() {
    note_->setText(QString::fromStdString(AccessKeyCaption(design_.noteBase, accessKey_.toStdString())));
    note_->adjustSize();
    keepSize();
}

void PictureToggle::ShowState() {
    caption_->hide();
    QImage shown = valuePicture();
    if (design_.recoloured) Recolour(shown, shown, kPictureSilver, ScreenColour(backColor_));
    picture_->setPixmap(QPixmap::fromImage(shown));
    caption_->setText(valueCaption());
    caption_->adjustSize();
    caption_->move(picture_->x() - (caption_->width() - picture_->width()) / 2, caption_->y());
    caption_->show();
    keepSize();
    update();
}

void PictureToggle::keepSize() {
    // As wide as the note (or the design's width), as high as down to the caption and a pixel.
    const int width = design_.keptWidth > 0 ? design_.keptWidth : note_->width();
    setFixedSize(width, caption_->y() + caption_->height() + 1);
    if (design_.keptWidth > 0) note_->move((width - note_->width()) / 2, 0);
}

void PictureToggle::clicked() {
    if (!isEnabled()) return;
    toggle();
    ShowState();
    Q_EMIT Change();
}

void PictureToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ScreenColour(backColor_));
    if (!hasFocus()) return;
    // The dotted focus rectangle two pixels outside the picture.
    const Single tpp = kScreenTwipsPerPixel;
    const QRect p = picture_->geometry();
    const PixelFrame f = FocusFrameAround(Single(p.x()) * tpp, Single(p.y()) * tpp, Single(p.width()) * tpp,
                                          Single(p.height()) * tpp, tpp, tpp);
    // Drawn whatever way the focus came, as a style draws it only for a keyboard change.
    QPen dotted(ScreenColour(foreColor_), 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(QRect(QPoint(f.left, f.top), QPoint(f.right - 1, f.bottom - 1)));
}

void PictureToggle::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the window's default button where it has one (a dialog's OK), as it does
    // from every control of a dialog; Space always toggles.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Space || (enter && !windowHasDefaultButton(*this))) {
        clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureToggle::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureToggle::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureToggle::ApplyColours() {
    ResumeNext steps;
    steps.step([&] { ShowBackColour(*this, backColor_); });
    for (QWidget* w : findChildren<QWidget*>()) steps.step([&] { ShowBackColour(*w, backColor_); });
    ShowForeColour(*this, foreColor_);
    for (QWidget* w : findChildren<QWidget*>()) steps.step([&] { ShowForeColour(*w, foreColor_); });
    ShowState();
}

void PictureToggle::WriteProperties(PropertyBag& bag) const {
    for (const StoredProperty& p : storedProperties()) {
        if (WriteSharedProperty(bag, p)) continue;
        if (std::string(p.key) == "AccessKey")
            bag.WriteProperty(p.key, accessKey_.toStdString(), p.defaultValue);
        else
            writeValue(bag, p);
    }
}

void PictureToggle::ReadProperties(const PropertyBag& bag) {
    ResumeNext steps;
    const std::vector<StoredProperty>& keys = storedProperties();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i].key;
        const Value value = bag.ReadProperty(keys[i].key, keys[i].defaultValue);
        steps.step([&] {
            if (TakeSharedProperty(key, value)) return;
            if (key == "AccessKey")
                accessKey_ = QString::fromStdString(value.toText());
            else
                readValue(bag, keys[i]);
        });
    }
    SetNoteCaption();
    ApplyColours();
}

// ---- DisplayOrientation ----

DisplayOrientation::DisplayOrientation(QWidget* parent)
    : PictureToggle({"lblorientnote", "imgorientation", "lblorientation", "Orientation:", "O", QRect(16, 16, 35, 35),
                     QPoint(12, 56), 0, true},
                    parent) {
    setObjectName(QStringLiteral("DisplayOrientation1"));
    setAccessKey(AccessKey());
    setBackColor(BackColor());
}

void DisplayOrientation::setOrientation(Long orientation) {
    if (!IsOrientation(orientation)) raiseError(errnum::kInvalidProcedureCall);
    orientation_ = orientation;
    ShowState();
    Q_EMIT Change();
    Q_EMIT PropertyChanged(QStringLiteral("Orientation"));
}

void DisplayOrientation::writeValue(PropertyBag& bag, const StoredProperty& key) const {
    bag.WriteProperty(key.key, orientation_, key.defaultValue);
}

void DisplayOrientation::readValue(const PropertyBag& bag, const StoredProperty& key) {
    // Taken unchecked: a stored orientation other than 1 or 2 shows landscape.
    orientation_ = bag.ReadProperty(key.key, key.defaultValue).toLong();
}

QImage DisplayOrientation::valuePicture() const { return OrientationPicture(ShowsPortrait(orientation_)); }
QString DisplayOrientation::valueCaption() const { return QString::fromLatin1(OrientationCaption(orientation_)); }
void DisplayOrientation::toggle() { orientation_ = ToggledOrientation(orientation_); }
const std::vector<StoredProperty>& DisplayOrientation::storedProperties() const {
    return DisplayOrientationStoredProperties();
}

// ---- DisplayBW ----

DisplayBW::DisplayBW(QWidget* parent)
    : PictureToggle(
          {"lblColBWNote", "imgColBW", "lblColBW", "Print In:", "i", QRect(16, 16, 37, 37), QPoint(12, 58), 67, false},
          parent) {
    setObjectName(QStringLiteral("DisplayBW1"));
    setAccessKey(AccessKey());
    setBackColor(BackColor());
}

void DisplayBW::setBlackWhite(bool blackWhite) {
    blackWhite_ = blackWhite;
    ShowState();
    Q_EMIT Change();
    Q_EMIT PropertyChanged(QStringLiteral("BlackWhite"));
}

void DisplayBW::writeValue(PropertyBag& bag, const StoredProperty& key) const {
    bag.WriteProperty(key.key, blackWhite_, key.defaultValue);
}

void DisplayBW::readValue(const PropertyBag& bag, const StoredProperty& key) {
    blackWhite_ = bag.ReadProperty(key.key, key.defaultValue).toBoolean();
}

QImage DisplayBW::valuePicture() const { return BlackWhitePicture(blackWhite_); }
QString DisplayBW::valueCaption() const { return QString::fromLatin1(BlackWhiteCaption(blackWhite_)); }
void DisplayBW::toggle() { blackWhite_ = !blackWhite_; }
const std::vector<StoredProperty>& DisplayBW::storedProperties() const { return DisplayBWStoredProperties(); }

}  // namespace vg::pressbox
