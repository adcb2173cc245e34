/*
 * Edits the five shared scatter titles in place. The constructor fills the boxes from them, and OK
 * writes all five back before it accepts; Cancel and Esc leave them as they were. Captions, boxes
 * and texts are matched by position alone, so their orders must agree.
 */
#include "varigram/scatter/scatter_titles_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/scatter/logic/scatter_plot.h"

namespace vg {

namespace {

// The five texts in the dialog's order, top to bottom.
std::array<std::string*, 5> titleTexts() {
    // The pointers lead into the shared titles themselves, so writing through one changes what the
    // next plot shows.
    ScatterTitles& t = scatterTitles();
    return {&t.title, &t.axisTitle[0], &t.axisUnits[0], &t.axisTitle[1], &t.axisUnits[1]};
}

}  // namespace

frmsctitles::frmsctitles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmsctitles"));
    setWindowTitle(QStringLiteral("Graph Titles"));
    // Position k labels the text at position k of titleTexts: captions[2], "X-axis Units", belongs
    // to axisUnits[0].
    static const std::array<const char*, 5> captions{"Scatter Plot Title", "X-axis Title", "X-axis Units",
                                                     "Y-axis Title", "Y-axis Units"};
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const std::array<std::string*, 5> texts = titleTexts();
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* label = named(new QLabel(QString::fromLatin1(captions[k])), ("Label" + std::to_string(i + 1)).c_str());
        text_[k] = named(new QLineEdit(qs(*texts[k])), ("Text" + std::to_string(i + 1)).c_str());
        text_[k]->setMinimumWidth(320);
        text_[k]->installEventFilter(this);
        grid->addWidget(label, i, 0);
        grid->addWidget(text_[k], i, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK_ = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel")), "cmdCan");
    // Neither button is the default: Enter moves between the boxes; Esc cancels.
    for (QPushButton* b : {cmdOK_, cmdCan}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCan);
    setTabOrder(text_[4], cmdOK_);
    setTabOrder(cmdOK_, cmdCan);
    SetFormIcon(this);
}

// Enter in boxes 0 to 3 leads to the next box, and in box 4, where i + 1 reaches 5, to the OK
// button.
bool frmsctitles::eventFilter(QObject* watched, QEvent* event) {
    const std::vector<QWidget*> boxes(text_.begin(), text_.end());
    if (MoveFocusOnEnter(watched, event, boxes, [this](std::size_t i) -> QWidget* {
            return i + 1 < text_.size() ? static_cast<QWidget*>(text_[i + 1]) : cmdOK_;
        }))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The texts are stored before accept ends the dialog, so the redraw that follows in the caller
// already uses them.
void frmsctitles::cmdOKClick() {
    const std::array<std::string*, 5> texts = titleTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) *texts[k] = ss(text_[k]->text());
    accept();
}

}  // namespace vg
