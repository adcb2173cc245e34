/*
 * Builds the segment controls and keeps the tabs, the end list and the number of the segment shown
 * in step. Tab or list changes made by the code run under a TagScope with kTagSetting, so
 * tabChosen and endChosen return at once and only the user's own choices reach the rest of those
 * handlers. A user's tab choice first has to pass beforeTabChange, which checkWith sets; then
 * shown_ moves on and showSegment fills the entries. fillTabs and selectTab skip that check and
 * call showSegment themselves.
 */
#include "varigram/chartdialogs/segment_tabs_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/chartdialogs/focus_leave_checks.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/ports/window_ports.h"

namespace vg {

QBoxLayout* StartLineDialog(QDialog* dialog, const char* name, const char* caption, QMenu* options,
                            const char* explanation) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(QString::fromLatin1(caption));
    auto* top = new QVBoxLayout(dialog);
    auto* bar = new QMenuBar(dialog);
    bar->addMenu(options);
    top->setMenuBar(bar);
    auto* note = named(new QLabel(QString::fromLatin1(explanation)), "Label5");
    note->setWordWrap(true);
    top->addWidget(note);
    return top;
}

SegmentTabsPanel::SegmentTabsPanel(QWidget* owner, const SegmentPanelNames& names) : QObject(owner) {
    box_ = new QWidget(owner);
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabs_ = named(new QTabBar, names.tabs);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    column->addWidget(tabs_);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    column->addWidget(frame);
    auto* inside = new QVBoxLayout(frame);
    fields_ = new QGridLayout;
    inside->addLayout(fields_);

    auto* ends = new QGridLayout;
    inside->addLayout(ends);
    lblSegmentStart_ = named(new QLabel, "lblSegmentStart");
    lblSegmentEnd_ = named(new QLabel(QStringLiteral("This segment ends at:")), "lblSegmentEnd");
    lblSegmentEnd_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbUntil_ = named(new QComboBox, "cmbUntil");
    // The list holds a label for every point: its width is not measured over all of them.
    cmbUntil_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbUntil_->setMinimumContentsLength(18);
    auto* lblUntil = named(new QLabel(QStringLiteral("End Label/Da&te:")), "lblUntil");
    lblUntil->setBuddy(cmbUntil_);
    lblSegmentStart_->setWordWrap(true);
    ends->addWidget(lblSegmentStart_, 0, 0, 1, 2);
    ends->addWidget(lblUntil, 1, 1);
    ends->addWidget(lblSegmentEnd_, 2, 0);
    ends->addWidget(cmbUntil_, 2, 1);
    ends->setColumnStretch(0, 1);

    // Both buttons are made without a parent and join the dialog only when buttonRow puts them in
    // its row; the dialog connects their clicks through addButton() and removeButton().
    cmdAdd_ = named(new QPushButton(QString::fromLatin1(names.addText)), "cmdAdd");
    cmdRemove_ = named(new QPushButton(QString::fromLatin1(names.removeText)), "cmdRemove");

    connect(tabs_, &QTabBar::currentChanged, this, &SegmentTabsPanel::tabChosen);
    connect(cmbUntil_, &QComboBox::currentIndexChanged, this, &SegmentTabsPanel::endChosen);
}

// Row number and list position are the same, which lets showEnd use a position directly as the
// combo index; the code of each end travels in Qt::UserRole, where chosenEnd reads it.
void SegmentTabsPanel::fillEndLabels(const EndLabelList& list) {
    TagScope filling({cmbUntil_}, kTagSetting);
    auto* model = new QStandardItemModel(cmbUntil_);
    QList<QStandardItem*> items;
    items.reserve(static_cast<qsizetype>(list.size()));
    for (std::size_t at = 0; at < list.size(); ++at) {
        auto* item = new QStandardItem(qs(list.text(at)));
        item->setData(int(list.code(at)), Qt::UserRole);
        items.append(item);
    }
    model->appendColumn(items);
    cmbUntil_->setModel(model);  // the list's own model before goes with it
    // Setting a model makes the combo box select its first item; -1 takes that back, so that no
    // end counts as chosen until showEnd or the user picks one.
    cmbUntil_->setCurrentIndex(-1);
}

Integer SegmentTabsPanel::tabCount() const { return static_cast<Integer>(tabs_->count()); }

void SegmentTabsPanel::fillTabs(const std::vector<std::string>& captions) {
    {
        TagScope filling({tabs_}, kTagSetting);
        while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
        for (const std::string& caption : captions) tabs_->addTab(qs(caption));
        tabs_->setCurrentIndex(tabs_->count() - 1);
    }
    // The inner block ends the tag before showSegment runs. Three captions leave index 2 current
    // and shown_ at 3; with no captions the index is -1, shown_ becomes 0 and showSegment is not
    // called.
    shown_ = static_cast<Integer>(tabs_->currentIndex() + 1);
    if (shown_ > 0 && showSegment) showSegment(shown_);
}

void SegmentTabsPanel::selectTab(Integer n) {
    {
        TagScope selecting({tabs_}, kTagSetting);
        tabs_->setCurrentIndex(n - 1);
    }
    // Read back from the tab bar instead of taken from n, because QTabBar ignores an index it does
    // not have: selectTab(5) on three tabs leaves the current tab and its number. Selecting the
    // tab already current still runs showSegment, which refreshes the entries.
    shown_ = static_cast<Integer>(tabs_->currentIndex() + 1);
    if (shown_ > 0 && showSegment) showSegment(shown_);
}

// The user's choice of a tab; one made by code carries the "setting" tag.
void SegmentTabsPanel::tabChosen(int index) {
    if (HasTag(tabs_, kTagSetting)) return;
    // The tab bar has already moved when this signal comes, while shown_ still holds the old
    // segment. With segment 2 shown and the third tab clicked, a refusal puts index 1 back under
    // the tag; otherwise shown_ becomes 3.
    if (beforeTabChange && !beforeTabChange()) {
        TagScope back({tabs_}, kTagSetting);
        tabs_->setCurrentIndex(shown_ - 1);
        return;
    }
    shown_ = static_cast<Integer>(index + 1);
    if (shown_ > 0 && showSegment) showSegment(shown_);
}

void SegmentTabsPanel::showEnd(std::optional<std::size_t> position, const std::optional<std::string>& startText) {
    {
        TagScope selecting({cmbUntil_}, kTagSetting);
        cmbUntil_->setCurrentIndex(position ? static_cast<int>(*position) : -1);
    }
    lblSegmentStart_->setVisible(startText.has_value());
    lblSegmentEnd_->setVisible(startText.has_value());
    if (startText) lblSegmentStart_->setText(qs(*startText));
}

std::optional<Integer> SegmentTabsPanel::chosenEnd() const {
    // Without this test a missing choice would read as code 0, since toInt() on an empty QVariant
    // gives 0.
    if (cmbUntil_->currentIndex() < 0) return std::nullopt;
    return static_cast<Integer>(cmbUntil_->currentData(Qt::UserRole).toInt());
}

// Relies on "END NOT SET" being the last item of the list. With an empty list count() - 1 is -1
// and the selection stays empty.
void SegmentTabsPanel::selectEndNotSetIfNone() {
    if (cmbUntil_->currentIndex() >= 0) return;
    TagScope selecting({cmbUntil_}, kTagSetting);
    cmbUntil_->setCurrentIndex(cmbUntil_->count() - 1);
}

void SegmentTabsPanel::captionShownTabFromEnd() {
    if (shown_ >= 1 && shown_ <= tabCount()) tabs_->setTabText(shown_ - 1, cmbUntil_->currentText());
}

// The user's choice of an end names the tab at once; it is stored when the focus leaves the list.
void SegmentTabsPanel::endChosen() {
    if (HasTag(cmbUntil_, kTagSetting)) return;
    captionShownTabFromEnd();
}

void SegmentTabsPanel::focusEnd() {
    // Events still queued could move the focus again after setFocus, so they run first.
    QCoreApplication::processEvents();
    cmbUntil_->setFocus();
}

QBoxLayout* SegmentTabsPanel::buttonRow(QDialog* dialog, const std::function<void()>& ok) {
    auto* row = new QHBoxLayout;
    row->addWidget(cmdAdd_);
    row->addWidget(cmdRemove_);
    row->addStretch();
    auto* cmdOK = named(new QPushButton(QStringLiteral("&OK")), "cmdOK");
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    cmdOK->setDefault(true);
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    // The OK button only calls ok; closing the dialog after a success is left to that function,
    // whereas Cancel rejects directly.
    connect(cmdOK, &QPushButton::clicked, dialog, ok);
    connect(cmdCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    SetEscapeButton(dialog, cmdCancel);
    return row;
}

// The tab takes its new caption only after storeSegment succeeds, so a refused end does not rename
// it here. The lambda set below keeps the bare checks pointer, which therefore has to live as long
// as the tabs can be used.
void SegmentTabsPanel::checkWith(FocusLeaveChecks* checks, const std::function<bool()>& storeSegment) {
    checks->add(cmbUntil_, [this, storeSegment] {
        if (!storeSegment()) return false;
        captionShownTabFromEnd();
        return true;
    });
    beforeTabChange = [checks] { return checks->settle(); };
}

void SegmentTabsPanel::showAdded(const NewSegmentPlace& place, const std::vector<std::string>& captions,
                                 QWidget* firstEntry) {
    if (!place.position) {
        if (place.endFirst) focusEnd();
        return;
    }
    // fillTabs shows the last segment and selectTab then the new one, which need not be last: with
    // four captions and position 2, showSegment runs for 4 and then for 2.
    fillTabs(captions);
    selectTab(*place.position);
    QCoreApplication::processEvents();
    firstEntry->setFocus();
}

void SegmentTabsPanel::showRefusal(Integer segment, const std::string& message) {
    // The segment is selected and painted before the message appears, so the user sees which one
    // it concerns; the focus is set after the box has closed.
    selectTab(segment);
    QCoreApplication::processEvents();
    ShowMessageBox(message, kBoxExclamation);
    cmbUntil_->setFocus();
}

}  // namespace vg
