// Where the controls of the step on screen stand: the instructions at the top, the step's
// controls under them at the description's left edge, the preview grid under those, the buttons
// along the bottom and the stars beside the marked lines. Places are pixels here, converted from
// the window's twips at the edges.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

#include "shared/windows/design_layout.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// Places the wizard's controls by arithmetic on the positions and sizes of their neighbours, so
// the order of the moves matters. placeButtons sets the bottom row and the width of the
// description, and both are read later: the description's height follows from its width, and the
// grid ends above the Finish button. layOutStep then works downwards from the description, giving
// the step's controls their places and the grid what height is left. The stars come last, since
// placeStar reads the grid's finished geometry, column widths and scroll position.
int layoutPx(int twips) { return twipsToPixels(twips); }

// Moves the label sideways and keeps its height on the form. A box at x 100, 21 wide, puts a label
// 50 wide at 100 + 10 - 25 = 85. The label must already have its final width, and both must share
// a parent, as x() counts from the parent.
void centreOver(QLabel* label, const QCheckBox* box) {
    label->move(box->x() + box->width() / 2 - label->width() / 2, label->y());
}

// At most this many records of a column are measured for its width: the widest of a long
// preview's first records stands for the rest, so that a read of 100,000 records shows at once.
constexpr int kMeasuredRecords = 500;
constexpr int kWidthMargin = 9;

}  // namespace

// Works from right to left: each button takes its x from the one just moved, so the Finish button
// has to be first. Run this after a change of window size and before layOutStep, which relies on
// the new description width and button row.
void frmTapline::placeButtons() {
    cmdFinish_->move(width() - layoutPx(240) - cmdFinish_->width(), height() - cmdFinish_->height() - layoutPx(120));
    cmdNext_->move(cmdFinish_->x() - cmdNext_->width() - layoutPx(120), cmdFinish_->y());
    cmdBack_->move(cmdNext_->x() - cmdBack_->width() - layoutPx(120), cmdFinish_->y());
    cmdCancel_->move(cmdBack_->x() - cmdCancel_->width() - layoutPx(120), cmdFinish_->y());
    cmdPattern_->move(lblDescription_->x(), cmdFinish_->y());
    lblDescription_->resize(width() - lblDescription_->x() - layoutPx(240), lblDescription_->height());
}

// The instructions into the description label: the top for the step's controls under it.
int frmTapline::showDescription() {
    lblDescription_->setText(
        QString::fromStdString(wizard_.form.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The width stays as placeButtons left it, and the height becomes what the wrapped text needs
    // at that width. The text must be set first, or the height would belong to the previous step's
    // instructions.
    lblDescription_->resize(lblDescription_->width(), lblDescription_->heightForWidth(lblDescription_->width()));
    return lblDescription_->y() + lblDescription_->height() + layoutPx(240);
}

// Stretches the grid from where it stands to the window's right margin and to the gap above the
// buttons, so it must be moved before it is sized. With the grid at y 200, the buttons at 500 and
// a gap of 16, it becomes 284 high.
void frmTapline::sizePreviewGrid() {
    const int w = width() - fgrdData_->x() - layoutPx(240);
    const int h = cmdFinish_->y() - fgrdData_->y() - layoutPx(240);
    // A window too narrow leaves the size alone; one too low still takes the new width but keeps
    // the old height.
    if (w < 0) return;
    fgrdData_->resize(w, h < 0 ? fgrdData_->height() : h);
}

void frmTapline::layOutSqlFrame() {
    fraSQL_->resize(width() - fraSQL_->x() - layoutPx(240), fraSQL_->height());
    // The boxes and buttons keep the frame's margin on the right as on the left.
    const int margin = txtSQLSelect_->x();
    // Positions inside the frame count from the frame's own corner, so the left box's x is also
    // the margin. A frame 600 wide with a margin of 10 gives boxes of 580.
    const int boxWidth = fraSQL_->width() - txtSQLSelect_->x() - margin;
    txtSQLSelect_->resize(boxWidth, txtSQLSelect_->height());
    txtSQLAfter_->resize(boxWidth, txtSQLAfter_->height());
    cmdSQLRestore_->move(fraSQL_->width() - margin - cmdSQLRestore_->width(), cmdSQLRestore_->y());
    cmdSQLView_->move(cmdSQLRestore_->x() - layoutPx(120) - cmdSQLView_->width(), cmdSQLView_->y());
}

void frmTapline::layOutStep() {
    const WizardForm& form = wizard_.form;
    const int left = lblDescription_->x();
    // Comes before the early return below, so the waiting text is centred whichever step is shown.
    // adjustSize must run first, because the centring uses the label's width and height.
    if (form.waitShown) {
        lblWait_->adjustSize();
        lblWait_->move((width() - lblWait_->width()) / 2, (height() - lblWait_->height()) / 2);
    }
    // These two steps leave the description and the grid's position untouched; the grid is just
    // fitted to the window again.
    if (form.stepShown == kStepNone || form.stepShown == kStepConnection) {
        sizePreviewGrid();
        return;
    }
    int top = showDescription();
    // Moves before sizing, since sizePreviewGrid measures from the grid's present corner.
    const auto gridAt = [&](int gridTop) {
        fgrdData_->move(left, gridTop);
        sizePreviewGrid();
    };
    switch (form.stepShown) {
        case kStepTable:
            cmbTable_->move(left, top);
            cmdView_->move(cmbTable_->x() + cmbTable_->width() + layoutPx(240), top);
            fraNumLinesToRead_->move(left, top + cmdView_->height() + layoutPx(120));
            gridAt(fraNumLinesToRead_->y() + fraNumLinesToRead_->height() + layoutPx(120));
            break;
        case kStepReadingDirection:
            chkRowsAreFields_->move(left, top);
            gridAt(top + chkRowsAreFields_->height() + layoutPx(240));
            break;
        case kStepLabels:
            // With the check box shown, the grid ends up two gaps of 120 twips below it; without
            // it, one such gap below the starting top.
            if (form.labelsOrderShown) {
                chkLabelsOrder_->move(left, top);
                top += chkLabelsOrder_->height() + layoutPx(120);
            }
            gridAt(top + layoutPx(120));
            break;
        case kStepChartType: fraChartType_->move(left, top); break;
        case kStepParetoSampleSize: fraParetoSamSize_->move(left, top); break;
        case kStepUpdating:
            // The two pictures share one spot. placeUpdatingRows later changes their y together
            // and keeps each x, so they stay on top of each other.
            imgUpdating_[1]->move(imgUpdating_[0]->pos());
            fraUpdateFrom_->move(left, top);
            placeUpdatingRows();
            break;
        case kStepFilter:
            fraFilter_->move(left, top);
            // Sets the frame's height for the list or the combo box, and the grid's top on the
            // next line depends on that height.
            placeFilterChoice();
            gridAt(top + fraFilter_->height() + layoutPx(240));
            break;
        case kStepTitles:
            fraNamesForAll_->move(left, top);
            placeTitleParts();
            // The frame follows the window's width but never gets narrower than 5295 twips, which
            // is 353 pixels at 15 twips a pixel.
            fraNamesForAll_->resize(std::max(layoutPx(5295), width() - layoutPx(120) - fraNamesForAll_->x()),
                                    fraNamesForAll_->height());
            break;
        case kStepReady: fraFinal_->setGeometry(left, top, layoutPx(5055), layoutPx(2655)); break;
        case kStepSql:
            fraSQL_->move(left, top);
            // Needs the frame at its new x, because the frame's width is reckoned from there to
            // the window's right margin.
            layOutSqlFrame();
            gridAt(top + fraSQL_->height() + layoutPx(120));
            break;
        default: gridAt(top); break;  // the steps that mark fields or records in the grid
    }
}

// Closes the gap when the ignore-start row is not offered: the second option then stands right
// under the first instead of under the separating line. The pictures and the frame's height follow
// from the second option, so it has to be placed before them.
void frmTapline::placeUpdatingRows() {
    const bool offered = wizard_.form.ignoreStartOffered;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdUpdatingIgnoreStart_Info_, chkUpdate_IgnoreStartIndex_, linUpdating_})
        w->setVisible(offered);
    if (offered)
        optUpdating_[1]->move(optUpdating_[1]->x(), linUpdating_->y() + layoutPx(60));
    else
        optUpdating_[1]->move(optUpdating_[1]->x(), optUpdating_[0]->y() + optUpdating_[0]->height() + layoutPx(120));
    const int pictureTop = optUpdating_[1]->y() + optUpdating_[1]->height() + layoutPx(120);
    for (QLabel* picture : imgUpdating_) picture->move(picture->x(), pictureTop);
    fraUpdateFrom_->resize(fraUpdateFrom_->width(), pictureTop + imgUpdating_[0]->height() + layoutPx(120));
}

void frmTapline::placeFilterChoice() {
    const bool multiple = wizard_.form.filterMultiple;
    cmbFilter_->setVisible(!multiple);
    lstFilter_Multi_->setVisible(multiple);
    cmdFilterPreview_->setVisible(!multiple);
    if (multiple) {
        // The list takes the combo box's corner and width, and six lines of its font for its
        // height: 96 pixels for a line of 16. The frame then ends below whichever control comes
        // last.
        lstFilter_Multi_->setGeometry(cmbFilter_->x(), cmbFilter_->y(), cmbFilter_->width(),
                                      6 * QFontMetrics(lstFilter_Multi_->font()).height());
        fraFilter_->resize(fraFilter_->width(), lstFilter_Multi_->y() + lstFilter_Multi_->height() + layoutPx(120));
    } else {
        fraFilter_->resize(fraFilter_->width(), cmdFilterPreview_->y() + cmdFilterPreview_->height() + layoutPx(120));
    }
}

// Pairs labels and boxes by index, so lblName_ needs at least as many entries as chkName_.
void frmTapline::placeTitleParts() {
    for (std::size_t k = 0; k < chkName_.size(); ++k) centreOver(lblName_[k], chkName_[k]);
}

// ---- The grid's columns and the stars --------------------------------------------------------

void frmTapline::sizeColumns() {
    const PreviewGrid& grid = wizard_.grid;
    const QFontMetrics metrics(fgrdData_->font());
    // The style's margin counts twice, for the left and the right side of the cell text.
    const int margin = kWidthMargin + 2 * fgrdData_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    // Row 0 holds the headings and is measured separately, so the records run from 1 to rows() -
    // 1. A grid of 12 rows measures 11 records, one of 100,001 rows measures 500.
    const int lastMeasured = std::min(grid.rows() - 1, kMeasuredRecords);
    for (int c = 1; c < grid.cols(); ++c) {
        int widest = metrics.horizontalAdvance(QString::fromStdString(grid.text(0, c)));
        for (int r = 1; r <= lastMeasured; ++r)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(grid.text(r, c))));
        // The view has no column for grid column 0, so grid column c is view column c - 1.
        fgrdData_->setColumnWidth(c - 1, widest + margin);
    }
}

// Takes a grid line, a column or row number without the mark offset. The star is moved in the
// coordinates of the grid's parent, so the frame and any visible header are added to the viewport
// position.
void frmTapline::placeStar(int star, Long line, bool columns) {
    QLabel* label = lblStar_[static_cast<std::size_t>(star)];
    const QRect area = fgrdData_->geometry();
    const int frame = fgrdData_->frameWidth();
    const int headerWidth = fgrdData_->verticalHeader()->isVisible() ? fgrdData_->verticalHeader()->width() : 0;
    const int headerHeight = fgrdData_->horizontalHeader()->isVisible() ? fgrdData_->horizontalHeader()->height() : 0;
    bool shown = fgrdData_->isVisible();
    if (columns) {
        const int c = static_cast<int>(line) - 1;
        // With the grid at 10, a frame of 1, a row header of 40, the column at 100 and 80 wide,
        // and a star 12 wide, x is 10 + 1 + 40 + 100 + 34 = 185.
        const int x = area.left() + frame + headerWidth + fgrdData_->columnViewportPosition(c) +
                      (fgrdData_->columnWidth(c) - label->width()) / 2;
        label->move(x, area.top() - label->height() / 2);
        // A column scrolled behind the row header or past the right edge loses its star, which
        // would otherwise float beside the grid.
        shown = shown && x >= area.left() + frame + headerWidth && x <= area.right();
    } else {
        const int r = static_cast<int>(line) - 1;
        const int y = area.top() + frame + headerHeight + fgrdData_->rowViewportPosition(r) +
                      (fgrdData_->rowHeight(r) - label->height()) / 2;
        label->move(area.left() - label->width(), y);
        // A row's star may reach half its height above the first row before it is hidden.
        shown = shown && y >= area.top() + frame + headerHeight - label->height() / 2 && y <= area.bottom();
    }
    label->raise();
    label->setVisible(shown);
}

void frmTapline::repositionMarks() {
    const PreviewGrid& grid = wizard_.grid;
    for (int star = 0; star < kStarCount; ++star) {
        const Long line = star < grid.marks.stars() ? grid.marks.lineOf(star) : -1;
        if (line < 0) {
            lblStar_[static_cast<std::size_t>(star)]->hide();
        } else if (line < grid.cols()) {
            placeStar(star, line, true);
        } else {
            placeStar(star, line - grid.cols(), false);
        }
    }
}

}  // namespace vg::tapline
