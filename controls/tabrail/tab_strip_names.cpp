// The names shown: the inner tab strip's clicks and their taking back, the list filled from the
// tabs, what lies under the pointer, the drag of the list's line slider, and the flash.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>

#include "controls/tabrail/logic/name_list.h"
#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/screen_colours.h"
#include "runtime/flag_scope.h"
#include "runtime/twips.h"

namespace vg::tabrail {

namespace {

constexpr Single kTpp = kScreenTwipsPerPixel;
constexpr int kFlashInterval = 450;
constexpr Integer kFlashCount = 2;
constexpr int kKeyRole = Qt::UserRole;

// While a tag reads "setting", the strip itself is changing the control, and listLineClicked
// ignores it.
bool isSetting(const QString& tag) { return tag == QLatin1String("setting"); }

// Adds up bits, 1 left, 2 right, 4 middle: left and middle held together give 5.
Integer buttonMask(Qt::MouseButtons buttons) {
    return static_cast<Integer>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
}

// The same scheme for the keys, 1 Shift, 2 Control, 4 Alt: Shift with Alt gives 5.
Integer shiftMask(Qt::KeyboardModifiers modifiers) {
    return static_cast<Integer>((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                                (modifiers & Qt::AltModifier ? 4 : 0));
}

// The list's lines all as high as the strip says a line is, so that its height holds its lines.
class ListLines : public QStyledItemDelegate {
public:
    ListLines(QObject* parent, std::function<int()> lineHeight)
        : QStyledItemDelegate(parent), lineHeight_(std::move(lineHeight)) {}
    // The width stays the delegate's own; the height is asked anew at each call, so a changed font
    // is followed without a new delegate.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), lineHeight_());
    }

private:
    std::function<int()> lineHeight_;
};

// Watches every key of the program while a slider drag runs, for its Escape.
class KeyWatch : public QObject {
public:
    KeyWatch(QObject* parent, std::function<bool(QEvent*)> onEvent) : QObject(parent), onEvent_(std::move(onEvent)) {}
    // Sees the event before its receiver does; a true from the callback keeps it from going
    // further.
    bool eventFilter(QObject*, QEvent* event) override { return onEvent_(event); }

private:
    std::function<bool(QEvent*)> onEvent_;
};

}  // namespace

// Needs the inner controls to exist already, since it installs filters and connections on them.
// The list is watched through its viewport, because that is the widget which receives a scroll
// area's mouse events.
void TabStripRenameOpt::connectNames() {
    tabStrip_->installEventFilter(this);
    TreeView1_->viewport()->installEventFilter(this);
    // setItemDelegate does not take ownership, so the list is made the delegate's parent and
    // deletes it.
    TreeView1_->setItemDelegate(
        new ListLines(TreeView1_, [this] { return qRound(ListLineHeight(textHeight(), kTpp) / kTpp); }));
    connect(tabStrip_, &QTabBar::currentChanged, this, [this] {
        // A press's selection is told when the button comes up inside the strip.
        if (tabPressed_ && !restoringTab_) {
            clickPending_ = true;
            return;
        }
        tabClickNotification();
    });
    connect(TreeView1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { listLineClicked(item); });
    connect(picSlider_, &SliderBar::pressed, this, &TabStripRenameOpt::sliderPressed);
    connect(picSlider_, &SliderBar::moved, this, &TabStripRenameOpt::sliderMoved);
    connect(picSlider_, &SliderBar::released, this, &TabStripRenameOpt::sliderReleased);
    connect(timFlashBackColor_, &QTimer::timeout, this, [this] { timFlashBackColorTimer(); });
}

// Runs before the watched control handles the event. A true keeps the event from that control; the
// mouse paths return false, so the tabs and the list still react as usual.
bool TabStripRenameOpt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbTabsAbbrNumber_) {
        if (event->type() == QEvent::FocusIn) lettersBoxFocus(true);
        if (event->type() == QEvent::FocusOut) lettersBoxFocus(false);
        return false;
    }
    if (watched == tabStrip_) return tabStripEvent(event);
    if (watched == TreeView1_->viewport()) return listEvent(event);
    return QWidget::eventFilter(watched, event);
}

// ---- The inner tab strip ----

bool TabStripRenameOpt::tabStripEvent(QEvent* event) {
    const QPointF origin(places_.tabStrip.left, places_.tabStrip.top);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() == Qt::LeftButton) {
                // The bar has not yet handled the press, so its current index is still the old
                // one. Calling this later would remember the new tab instead.
                beforeTabClick(tabStrip_->tabAt(mouse.position().toPoint()));
                tabPressed_ = true;
            }
            raiseMouse(mouse, origin, MouseEvent::down);
            return false;
        }
        case QEvent::MouseMove:
            raiseMouse(static_cast<const QMouseEvent&>(*event), origin, MouseEvent::move);
            return false;
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() != Qt::LeftButton) {
                raiseMouse(mouse, origin, MouseEvent::up);
                return false;
            }
            tabPressed_ = false;
            const QPointF at = mouse.position();
            const bool outside =
                at.x() < 0 || at.x() > tabStrip_->width() || at.y() < 0 || at.y() > tabStrip_->height();
            // Released away from the strip: the press's selection is taken back.
            if (tabBeforeClick_ >= 1 && outside) RestoreBeforeClickTab();
            // MouseUp comes before Click. clickPending_ is read afterwards, so a
            // RestoreBeforeClickTab run in answer to MouseUp also cancels the Click.
            raiseMouse(mouse, origin, MouseEvent::up);
            if (clickPending_) {
                // Cleared before the owner is told, so that a handler of Click finds no click
                // pending.
                clickPending_ = false;
                tabClickNotification();
            }
            return false;
        }
        case QEvent::KeyPress: return raiseKey(static_cast<const QKeyEvent&>(*event), true);
        case QEvent::KeyRelease: return raiseKey(static_cast<const QKeyEvent&>(*event), false);
        default: return false;
    }
}

void TabStripRenameOpt::beforeTabClick(int pressedIndex) {
    // Only a press that changes the selection is remembered.
    if (pressedIndex >= 0 && pressedIndex != tabStrip_->currentIndex())
        tabBeforeClick_ = static_cast<Integer>(tabStrip_->currentIndex() + 1);
}

void TabStripRenameOpt::tabClickNotification() {
    // The change comes from taking a click back, so the owner is not told; the flag is used up by
    // this one notification.
    if (restoringTab_) {
        restoringTab_ = false;
        return;
    }
    // From here on the click counts as done: with -1 there is no earlier tab for
    // RestoreBeforeClickTab to return to.
    tabBeforeClick_ = -1;
    Q_EMIT Click();
}

// Indexes outside 1 to the tab count, among them the -1 for no tab, are ignored, and so is the
// current tab, which raises no second Click. Outside a pointer press, the change of index raises
// Click before this returns.
void TabStripRenameOpt::selectTab(Integer index) {
    if (index < 1 || index > tabStrip_->count() || index - 1 == tabStrip_->currentIndex()) return;
    beforeTabClick(index - 1);
    tabStrip_->setCurrentIndex(index - 1);
}

void TabStripRenameOpt::RestoreBeforeClickTab() {
    // In the list display the tab bar is left as it is, and the list's row is moved back to the
    // bar's current tab, found by its key.
    if (displayType_ == dt_List) {
        TreeView1Tag_ = QStringLiteral("setting");
        const QString key = QString::fromStdString(NodeKey(static_cast<Integer>(tabStrip_->currentIndex() + 1)));
        for (int i = 0; i < TreeView1_->count(); ++i)
            if (TreeView1_->item(i)->data(kKeyRole).toString() == key) TreeView1_->setCurrentRow(i);
        TreeView1Tag_.clear();
        return;
    }
    // With no click pending there is nothing to take back.
    {
        // setCurrentIndex reports the change at once, so the flag has to cover the call;
        // tabClickNotification then stays silent.
        const FlagScope restoringTab(restoringTab_);
        if (tabBeforeClick_ >= 1 && tabBeforeClick_ <= tabStrip_->count())
            tabStrip_->setCurrentIndex(tabBeforeClick_ - 1);
    }
    tabBeforeClick_ = -1;
    // Without this the release that follows would still raise Click for the selection just taken
    // back.
    clickPending_ = false;
}

// Returns true when the key is used up, that is when code, or ascii for KeyPress, is 0 after its
// signal. tabStripEvent hands that on as its filter result, so the tab bar does not see such a
// key.
bool TabStripRenameOpt::raiseKey(const QKeyEvent& event, bool down) {
    int code = event.key();
    Integer shift = shiftMask(event.modifiers());
    if (!down) {
        Q_EMIT KeyUp(code, shift);
        return code == 0;
    }
    Q_EMIT KeyDown(code, shift);
    if (code == 0) return true;
    // Keys without text, such as the arrows, raise KeyDown alone. Of longer text just the first
    // character is told.
    if (event.text().isEmpty()) return false;
    Integer ascii = static_cast<Integer>(event.text().at(0).unicode());
    Q_EMIT KeyPress(ascii);
    return ascii == 0;
}

void TabStripRenameOpt::raiseMouse(const QMouseEvent& event, QPointF originTwips, MouseEvent which) {
    // A move reports all the buttons held, a press or release the one that changed.
    Integer button = buttonMask(which == MouseEvent::move ? event.buttons() : Qt::MouseButtons(event.button()));
    Integer shift = shiftMask(event.modifiers());
    // The origin is in twips and the event's position in pixels, so just the position is scaled.
    // At 15 twips to the pixel, 10 pixels into a strip whose left is 300 gives 450.
    Single x = Single(originTwips.x() + event.position().x() * kTpp);
    Single y = Single(originTwips.y() + event.position().y() * kTpp);
    switch (which) {
        case MouseEvent::down: Q_EMIT MouseDown(button, shift, x, y); break;
        case MouseEvent::move: Q_EMIT MouseMove(button, shift, x, y); break;
        case MouseEvent::up: Q_EMIT MouseUp(button, shift, x, y); break;
    }
}

// The surface's own keys and mouse; what an inner control passes up is told by that control.
void TabStripRenameOpt::keyPressEvent(QKeyEvent* event) {
    // A key that an inner control ignores travels up to this widget; without the focus test it
    // would be raised a second time.
    if (QApplication::focusWidget() == this && raiseKey(*event, true)) return;
    QWidget::keyPressEvent(event);
}

void TabStripRenameOpt::keyReleaseEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() == this && raiseKey(*event, false)) return;
    QWidget::keyReleaseEvent(event);
}

void TabStripRenameOpt::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) raiseMouse(*event, {}, MouseEvent::down);
}
void TabStripRenameOpt::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) raiseMouse(*event, {}, MouseEvent::move);
}
void TabStripRenameOpt::mouseReleaseEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) raiseMouse(*event, {}, MouseEvent::up);
}

// ---- The list ----

bool TabStripRenameOpt::listEvent(QEvent* event) {
    const QPoint viewportAt = TreeView1_->viewport()->pos();
    // Event positions count from the viewport, so its offset within the list is added for
    // coordinates on the whole surface.
    const QPointF origin(places_.TreeView1.left + Single(viewportAt.x()) * kTpp,
                         places_.TreeView1.top + Single(viewportAt.y()) * kTpp);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            // Kept, with the height of the press, for ShouldDraggingStartForNode. A press below
            // the last line stores -1.
            nodeIndexForMouseDown_ = GetTabIndexFromNode(TreeView1_->itemAt(mouse.position().toPoint()));
            // Measured from the list's top, viewport offset included, which is the same base as y
            // in ShouldDraggingStartForNode.
            mouseDownY_ = Single((viewportAt.y() + mouse.position().y()) * kTpp);
            raiseMouse(mouse, origin, MouseEvent::down);
            return false;
        }
        case QEvent::MouseMove:
            raiseMouse(static_cast<const QMouseEvent&>(*event), origin, MouseEvent::move);
            return false;
        case QEvent::MouseButtonRelease:
            raiseMouse(static_cast<const QMouseEvent&>(*event), origin, MouseEvent::up);
            return false;
        default: return false;
    }
}

void TabStripRenameOpt::listLineClicked(QListWidgetItem* item) {
    // A click that leaves its line unselected selects no tab.
    if (isSetting(TreeView1Tag_) || item == nullptr || !item->isSelected()) return;
    // The line's tab is selected as a click on it would: the owner receives Click.
    selectTab(GetTabIndexFromNode(item));
}

Integer TabStripRenameOpt::GetTabIndexFromNode(const QListWidgetItem* item) const {
    if (item == nullptr) return -1;
    return TabIndexFromNodeKey(item->data(kKeyRole).toString().toStdString());
}

// Brings the list in line with the tabs while the tag holds listLineClicked back. Existing lines
// are reused unless a rebuild is called for, which keeps the list from being emptied at each
// change of caption.
void TabStripRenameOpt::FillListFromTabs() {
    TreeView1Tag_ = QStringLiteral("setting");
    std::vector<std::string> captions;
    for (Integer i = 1; i <= tabs_.Count(); ++i) captions.push_back(tabs_.Item(i).Caption().toStdString());
    const ListFill fill = tabrail::FillListFromTabs(std::size_t(TreeView1_->count()), captions);
    if (fill.rebuild) {
        TreeView1_->clear();
        // Adds empty lines; the loop below gives text, key and colour to new and reused lines
        // alike, and relies on there being one item for each.
        for (std::size_t i = 0; i < fill.lines.size(); ++i) TreeView1_->addItem(QString());
    }
    // The list in the light three-dimensional colour of the desktop, every line as well.
    const QColor back = ScreenColour(kSystemColourLight3D);
    for (std::size_t i = 0; i < fill.lines.size(); ++i) {
        QListWidgetItem* line = TreeView1_->item(int(i));
        line->setText(QString::fromStdString(fill.lines[i].text));
        // The key ties a line to its tab: GetTabIndexFromNode reads it back, so a line without it
        // could not select anything.
        line->setData(kKeyRole, QString::fromStdString(fill.lines[i].key));
        line->setBackground(back);
    }
    QPalette palette = TreeView1_->palette();
    palette.setColor(QPalette::Base, back);
    TreeView1_->setPalette(palette);
    const int selected = tabStrip_->currentIndex();
    // With no tab current the index is -1, and the list's selection is left alone. A line already
    // selected is not scrolled to either, so the user's place in the list stays.
    if (selected >= 0 && selected < TreeView1_->count() && !TreeView1_->item(selected)->isSelected()) {
        TreeView1_->setCurrentRow(selected);
        TreeView1_->scrollToItem(TreeView1_->item(selected));
    }
    TreeView1Tag_.clear();
}

// ---- What lies under a point ----

void TabStripRenameOpt::UpdateTabs() {
    ShowChartNames(displayType_, false);
    // The hint is for tabs shown while the toggle is at 0; in other displays or with the toggle
    // on, no width is measured.
    if (displayType_ != dt_Tabs || chkTabsLineSlider_->value() != 0) return;
    const QFontMetrics metrics(stripFont());
    std::vector<Single> widths;
    for (Integer i = 1; i <= tabs_.Count(); ++i)
        widths.push_back(Single(metrics.horizontalAdvance(tabs_.Item(i).Caption())) * kTpp);
    if (TabsNeedMoreRoom(widths, places_.tabStrip.width, kTpp)) startFlash(chkTabsLineSlider_);
}

// Takes a point in twips on the strip's surface, the same coordinates raiseMouse sends out, and
// answers -1 when nothing that can be hit is shown.
Integer TabStripRenameOpt::GetTabIndexFromMouseCoords(Single X, Single Y) const {
    if (displayType_ == dt_List && !TreeView1_->isHidden()) {
        const QPoint at =
            QPoint(qRound((X - places_.TreeView1.left) / kTpp), qRound((Y - places_.TreeView1.top) / kTpp)) -
            TreeView1_->viewport()->pos();
        return GetTabIndexFromNode(TreeView1_->itemAt(at));
    }
    if (tabStrip_->isHidden()) return -1;
    std::vector<TwipsRect> rects;
    for (int i = 0; i < tabStrip_->count(); ++i) {
        const QRect r = tabStrip_->tabRect(i);
        rects.push_back(
            {Single(r.left()) * kTpp, Single(r.top()) * kTpp, Single(r.width()) * kTpp, Single(r.height()) * kTpp});
    }
    // tabRect counts from the bar's corner, so the point is moved to that origin first.
    return TabIndexAtPoint(rects, X - places_.tabStrip.left, Y - places_.tabStrip.top);
}

bool TabStripRenameOpt::ShouldDraggingStartForNode(Single X, Single Y) const {
    const Single y = Y - places_.TreeView1.top;
    const QPoint at =
        QPoint(qRound((X - places_.TreeView1.left) / kTpp), qRound(y / kTpp)) - TreeView1_->viewport()->pos();
    return ShouldDragStartForLine(nodeIndexForMouseDown_, mouseDownY_, y, textHeight(), kTpp,
                                  GetTabIndexFromNode(TreeView1_->itemAt(at)));
}

// ---- The drag of the line slider ----

void TabStripRenameOpt::sliderPressed(Qt::MouseButton button, QPoint globalPosition) {
    if (displayType_ != dt_List || button != Qt::LeftButton) return;
    // The drag itself starts when the owner answers this signal by passing its bar to
    // VerticalSliderDragStarted; until then sliderMoved and sliderReleased do nothing.
    dragStartPointerY_ = globalPosition.y();
    Q_EMIT StartDraggingVerticalSlider(places_.picSlider.top, places_.picSlider.height);
}

void TabStripRenameOpt::VerticalSliderDragStarted(QWidget* objControlUsedForDragging) {
    if (objControlUsedForDragging == nullptr) return;
    // A drag still running is closed first, so that its key filter is removed and its override
    // cursor popped; each drag pushes one of its own.
    if (dragControl_) endSliderDrag();
    dragControl_ = objControlUsedForDragging;
    QWidget& bar = *objControlUsedForDragging;
    // The owner's bar reaches across whatever the pointer does sideways, and follows it up and down.
    bar.setGeometry(-bar.width(), bar.y(), bar.width() * 3, bar.height());
    dragControlTop_ = bar.y();
    // Must be read before show(), or endSliderDrag would leave a bar standing that was hidden
    // before.
    dragControlWasVisible_ = !bar.isHidden();
    bar.show();
    bar.raise();
    QApplication::setOverrideCursor(Qt::SizeVerCursor);
    dragStartTime_ = clock_();
    escapeWatch_ = new KeyWatch(this, [this](QEvent* event) { return escapeDuringDrag(event); });
    // Installed on the application, because the key focus may be in any widget during the drag.
    qApp->installEventFilter(escapeWatch_);
}

bool TabStripRenameOpt::escapeDuringDrag(QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    // An Escape in the drag's first half second is not taken for one.
    if (EscapeEndsSliderDrag(clock_() - dragStartTime_)) endSliderDrag();
    // An Escape that comes too early is swallowed too, so no other part of the program acts on it.
    return true;
}

void TabStripRenameOpt::sliderMoved(QPoint globalPosition) {
    if (!dragControl_) return;
    // Works from the start values, not the last move, so no error adds up: a top of 120 with the
    // press at 400 and the pointer now at 430 gives 150.
    dragControl_->move(dragControl_->x(), dragControlTop_ + globalPosition.y() - dragStartPointerY_);
}

void TabStripRenameOpt::sliderReleased(QPoint globalPosition) {
    if (!dragControl_) return;
    // After an Escape there is no drag control left, so the release has returned above and the
    // number of lines stays as it was.
    endSliderDrag();
    // Pixels from the slider's top edge to the pointer, negative above it. The slider has stayed
    // in place, as the drag moves the owner's bar.
    const double dy = globalPosition.y() - picSlider_->mapToGlobal(QPoint(0, 0)).y();
    const std::optional<Integer> lines =
        LinesAfterSliderDrag(numberOfLinesForList_, dy, picSlider_->height(), kTpp, textHeight());
    if (!lines) return;
    setNumberOfLinesForList(*lines);
    // The new layout is in place before the owner hears of the change.
    ShowChartNames(dt_List, true);
    Q_EMIT DisplayTypeChanges();
}

void TabStripRenameOpt::endSliderDrag() {
    if (escapeWatch_ != nullptr) {
        qApp->removeEventFilter(escapeWatch_);
        // The call may come from inside this very filter, through escapeDuringDrag, so the object
        // must outlive the current event.
        escapeWatch_->deleteLater();
        escapeWatch_ = nullptr;
    }
    QApplication::restoreOverrideCursor();
    if (dragControl_ && !dragControlWasVisible_) dragControl_->hide();
    dragControl_ = nullptr;
}

// ---- The flash ----

void TabStripRenameOpt::startFlash(QWidget* target) {
    timFlashBackColor_->setInterval(kFlashInterval);
    flashControl_ = target;
    flash_.start(clock_(), kFlashInterval, kFlashCount);
    timFlashBackColor_->start();
}

void TabStripRenameOpt::timFlashBackColorTimer() {
    // The target may be gone between two ticks; the timer then stops itself.
    if (!flashControl_) {
        timFlashBackColor_->stop();
        return;
    }
    // The colour to end on, resolved from the system colour to a plain RGB value.
    const Long rest = FromQColor(ScreenColour(kSystemColourButtonFace).rgb());
    const BackColourFlash::Tick tick = flash_.tick(clock_(), BackColourOf(*flashControl_), rest);
    SetBackColourOf(*flashControl_, tick.colour);
    if (tick.ended) timFlashBackColor_->stop();
    flashControl_->update();
    // Released last, since the update above still needs the control.
    if (tick.ended) flashControl_ = nullptr;
}

}  // namespace vg::tabrail
