// The comment box on the window: opened for writing on the grid's current cell, sized to its
// text as the user types, committed when it loses the focus (Shift+Enter, Escape, a click outside
// it), and opened read-only from a comment icon until the pointer leaves the icon.
#include "varigram/mainwindow/frminput_comments.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <memory>

#include "platform/graphics/image_target.h"
#include "runtime/conversions.h"
#include "runtime/flag_scope.h"
#include "runtime/strings.h"
#include "varigram/dataentry/point_comments.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr int kTextInset = 5;  // the text box stands 75 twips into the box

// The box: the shaded frame shpSide over whatever lies beneath, with the text box on top.
class CommentBoxFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The fill is partly transparent, so the grid shows through as a shadow. drawRect puts its
    // right and bottom lines one pixel beyond the rectangle, hence the -1, without which they
    // would be clipped.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(64, 64, 64, 120));
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QString boxTextOf(const std::string& stored) {
    return QString::fromStdString(CommentBoxText(stored)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The reverse of boxTextOf: the text box separates lines with a single line feed, while stored
// comments and the measuring use CR LF, so "a\nb" becomes "a\r\nb".
std::string crLfText(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

}  // namespace

FrmInputComments::FrmInputComments(FrmInput& window) : QObject(&window), w_(window) {}

// The box is a child of the central widget, so its position and the cell rectangles of
// placeUnderCell share one coordinate system. The central widget must therefore exist before this
// runs.
void FrmInputComments::build() {
    picComment_ = new CommentBoxFrame(w_.centralWidget());
    picComment_->setObjectName(QStringLiteral("picComment"));
    auto* side = new QWidget(picComment_);
    side->setObjectName(QStringLiteral("shpSide"));
    side->setAttribute(Qt::WA_TransparentForMouseEvents);
    side->lower();
    txtComment_ = new QPlainTextEdit(picComment_);
    txtComment_->setObjectName(QStringLiteral("txtComment"));
    txtComment_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtComment_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtComment_->setTabChangesFocus(true);
    QPalette palette = txtComment_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 225));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    txtComment_->setPalette(palette);
    txtComment_->move(kTextInset, kTextInset);
    txtComment_->installEventFilter(this);
    connect(txtComment_, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    picComment_->hide();
}

bool FrmInputComments::boxShown() const { return picComment_->isVisible(); }

// Several rows never count as one cell. Several columns of one row do, except on a sub-group
// chart: row 4 with columns 1 to 3 selected passes elsewhere and fails there.
bool FrmInputComments::oneCellSelected() const {
    const GridSelection s = w_.dataEntry_->selection();
    return s.row == s.rowSel && (workingChart().CType != chart_type::kSubgroup || s.col == s.colSel);
}

void FrmInputComments::placeUnderCell(Long row, Long col) {
    const QRect cell = w_.tools().gridMouse.cellRectIn(row, col, w_.centralWidget());
    cellTop_ = cell.top();
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
    // first one below: a cell at top 100 with height 20 has bottom() 119, and the box goes to 120.
    cellBottom_ = cell.bottom() + 1;
    rowHeight_ = cell.height();
    // Kept for commit(), which needs the comment's own cell even if the selection has moved by
    // then.
    row_ = row;
    col_ = col;
    picComment_->move(cell.left(), cellBottom_);
}

// Brings the grid's selection up to date before reading it, and may move it, so callers must use
// the selection returned here and not one read earlier.
GridSelection FrmInputComments::commentCell() {
    w_.GridSelectionChanged();
    QCoreApplication::processEvents();
    const GridSelection s = w_.dataEntry_->selection();
    // The comments of p and u charts belong to their first data column.
    const Integer type = workingChart().CType;
    if (type != chart_type::kP && type != chart_type::kU) return s;
    w_.SelectGridCell(s.row, 1);
    return w_.dataEntry_->selection();
}

void FrmInputComments::mnuComment_Click() {
    if (writing_ || !oneCellSelected()) return;
    if (viewOpen_) HideCommentView();
    const GridSelection s = commentCell();
    const WorkingChart& chart = workingChart();
    // A cell that has no comment index opens no box; the return comes before any state of the box
    // is changed.
    const std::optional<Long> index = CommentIndexOfCell(w_.dataEntry_->model()->map(), s.row, s.col);
    if (!index) return;
    w_.dataEntry_->model()->markCommentCell(s.row, s.col);
    placeUnderCell(s.row, s.col);
    const ProgramOptions& options = w_.state_.options;
    const std::string text =
        OpeningCommentText(StoredCommentAt(chart, *index), options.AddUserName, Trim(options.CommentsUserName));
    boxMode_.clear();
    txtComment_->setReadOnly(false);
    txtComment_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    txtComment_->setFocusPolicy(Qt::StrongFocus);
    ShowCommentText(text);
    // For locked data boxMode_ holds the comment's index as text, for instance "12". textChanged()
    // reads it back to restore the stored comment, and commit() stores nothing while it is set.
    if (chart.blnDataLocked) boxMode_ = QString::number(*index);
    // Fitting may have pushed the box up over its cell, near the bottom of the window. It then
    // goes above the cell: with cellBottom_ 580, a row height of 20 and a box 100 high, y becomes
    // 460 and the box ends at 560, the cell's top.
    if (picComment_->y() < cellBottom_)
        picComment_->move(picComment_->x(), cellBottom_ - rowHeight_ - picComment_->height());
    writing_ = true;
    w_.dataEntry_->setCommentBoxShown(true);
    picComment_->show();
    picComment_->raise();
    // Events already waiting are handled before the focus is set and the mouse captured, so a
    // press left over from choosing the command cannot close the new box.
    QCoreApplication::processEvents();
    txtComment_->setFocus();
    captureMouse(true);
}

void FrmInputComments::ShowCommentText(const std::string& stored) {
    {
        // While settingText_ is up, textChanged() returns at once, so text set by the program is
        // not treated as typing; FitCommentBox() also passes the difference on to the measuring.
        const FlagScope settingText(settingText_);
        txtComment_->setPlainText(boxTextOf(stored));
        txtComment_->moveCursor(QTextCursor::End);
        if (!viewMode())
            w_.SetStatusPanelText(
                workingChart().blnDataLocked
                    ? "Press Shift & Enter, or click outside of the shaded box, when finished viewing "
                      "(data locked)"
                    : "To accept text press Shift & Enter, or click outside of the shaded box; to "
                      "ignore changes press Escape");
        FitCommentBox();
    }
    specialKey_.clear();
    SetBusyAll();
}

void FrmInputComments::FitCommentBox() {
    // The text is measured in the text box's own font, in twips.
    static std::unique_ptr<ImageTarget> measure;
    if (!measure) measure = std::make_unique<ImageTarget>(1, 1);
    TargetFont font;
    const QFont& boxFont = txtComment_->font();
    font.name = boxFont.family().toStdString();
    // pointSizeF() is -1 for a font whose size was given in pixels; 9 points is used then.
    font.size = Single(boxFont.pointSizeF() > 0 ? boxFont.pointSizeF() : 9);
    measure->SetFont(font);
    const Single twips = kScreenTwipsPerPixel;
    const CommentBoxSize size =
        vg::FitCommentBox(*measure, crLfText(txtComment_->toPlainText()), !settingText_,
                          Single(txtComment_->width()) * twips, Single(txtComment_->height()) * twips, twips, twips);
    if (size.unchanged) return;
    // The text box's frame and margins come on top of the text's own size.
    const int frame = 2 * (txtComment_->frameWidth() + int(txtComment_->document()->documentMargin()));
    // At 15 twips to the pixel, a text 3000 twips wide takes 200 pixels. With a frame of 1 and a
    // document margin of 4, 10 more are added here, and kTextInset on both sides makes the outer
    // box 220 wide.
    txtComment_->resize(int(size.textWidth / twips) + frame, int(size.textHeight / twips) + frame);
    const int width = txtComment_->width() + 2 * kTextInset;
    const int height = txtComment_->height() + 2 * kTextInset;
    const QWidget* client = w_.centralWidget();
    const BoxCorner corner = KeepBoxInside({Single(picComment_->x()), Single(picComment_->y())}, Single(width),
                                           Single(height), Single(client->width()), Single(client->height()));
    picComment_->setGeometry(int(corner.left), int(corner.top), width, height);
}

void FrmInputComments::textChanged() {
    if (settingText_ || viewMode()) return;
    // Text beyond the limit, typed or pasted, is cut from the end. Setting the shortened text
    // raises textChanged again, which settingText_ stops from recursing.
    if (txtComment_->toPlainText().size() > kCommentBoxMaxLength) {
        const FlagScope settingText(settingText_);
        txtComment_->setPlainText(txtComment_->toPlainText().left(kCommentBoxMaxLength));
        txtComment_->moveCursor(QTextCursor::End);
    }
    if (!boxMode_.isEmpty()) {
        // Locked data: every change is undone at once.
        ShowCommentText(StoredCommentAt(workingChart(), Long(Val(boxMode_.toStdString()))));
        return;
    }
    FitCommentBox();
}

// Serves two installations: on the text box for good, for its keys and loss of focus, and on the
// whole application while the mouse is captured. An event may thus pass here twice; hideBox() acts
// on the first closing alone.
bool FrmInputComments::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtComment_) {
        if (event->type() == QEvent::KeyPress && writing_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers() == Qt::ShiftModifier) {
                specialKey_ = QStringLiteral("enter");
                hideBox();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                specialKey_ = QStringLiteral("esc");
                hideBox();
                return true;
            }
        }
        if (event->type() == QEvent::FocusOut && writing_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening a popup, such as the text box's context menu, or switching to another window
            // takes the focus too, but must not end the writing.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) hideBox();
        }
        return QObject::eventFilter(watched, event);
    }
    // The mouse is captured while the box is open for writing: a press anywhere outside the text
    // box closes it, and goes no further.
    if (captured_ && event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A click in the text lands on the text box's viewport, a child widget, so descendants
        // count as inside. The shaded frame around it counts as outside.
        const bool inText = widget != nullptr && (widget == txtComment_ || txtComment_->isAncestorOf(widget));
        // An application filter also sees events sent to QWindow objects, which are not widgets;
        // they pass, and the press is judged when it reaches the widget. Presses in other windows,
        // popups included, pass as well.
        if (!inText && widget != nullptr && widget->window() == &w_) {
            hideBox();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FrmInputComments::captureMouse(bool on) {
    if (on == captured_) return;
    captured_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void FrmInputComments::hideBox() {
    if (!writing_) return;
    commit();
}

void FrmInputComments::commit() {
    // Cleared before the box is hidden: hiding takes the focus from the text box, and the FocusOut
    // that follows would otherwise commit a second time.
    writing_ = false;
    captureMouse(false);
    picComment_->hide();
    w_.dataEntry_->setCommentBoxShown(false);
    const GridMap& map = w_.dataEntry_->model()->map();
    const std::optional<Long> index = CommentIndexOfCell(map, row_, col_);
    // Escape drops the text. Otherwise it is stored, unless the cell no longer has an index or
    // boxMode_ shows that the data are locked.
    if (specialKey_ == QLatin1String("esc")) {
        specialKey_.clear();
    } else if (index && boxMode_.isEmpty()) {
        StoreComment(*index, StoredComment(crLfText(txtComment_->toPlainText())));
    }
    // The click that closed the box may have left the selection elsewhere, so it is put back on
    // the comment's cell.
    w_.SelectGridCell(row_, col_);
    // The cell keeps its mark only when it has a comment now.
    w_.dataEntry_->model()->markCommentCell(0, 0);
    w_.dataEntry_->model()->refreshRow(row_);
    w_.ShowChartInfo(true);
    // Ends the busy state that ShowCommentText() set when the box was opened.
    SetNotBusy();
    w_.dataEntry_->grid()->setFocus();
}

void FrmInputComments::mnuDelComment_Click() {
    if (writing_ || !oneCellSelected()) return;
    const GridSelection s = commentCell();
    if (const std::optional<Long> index = CommentIndexOfCell(w_.dataEntry_->model()->map(), s.row, s.col))
        DeleteComment(*index);
}

void FrmInputComments::ViewComment(Long row, Long col, const std::string& stored, const QRect& hoverRect) {
    placeUnderCell(row, col);
    // Set before ShowCommentText(), which leaves the status bar alone in view mode instead of
    // showing the writing instructions. mnuComment_Click() undoes this and the read-only settings
    // below when it reuses the box.
    boxMode_ = QStringLiteral("view");
    ShowCommentText(stored);
    if (picComment_->y() < cellBottom_)
        picComment_->move(picComment_->x(), cellBottom_ - rowHeight_ - picComment_->height());
    // Read-only: the text box takes neither the focus nor the mouse, and is not greyed.
    txtComment_->setReadOnly(true);
    txtComment_->setFocusPolicy(Qt::NoFocus);
    txtComment_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    viewOpen_ = true;
    w_.tools().ribbon.watchComment(hoverRect.left(), hoverRect.top(), hoverRect.width(), hoverRect.height());
    picComment_->show();
    picComment_->raise();
    QCoreApplication::processEvents();
}

void FrmInputComments::HideCommentView() {
    // Viewing and writing share one box, so a late call from the icon's side must not hide a
    // comment being written.
    if (writing_) return;
    picComment_->hide();
    QCoreApplication::processEvents();
    viewOpen_ = false;
    boxMode_.clear();
}

}  // namespace vg
