// The window's controls at their design places (twips), named as the window names them. The
// steps move the controls they show (frm_tapline_texts.cpp); the places here are their places
// inside their frames and those of the side bar.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// Builds the wizard's whole control tree once: small helpers create a widget, name it and convert
// its place from twips to pixels, and the build methods use them for the side bar, the step frames
// and the buttons. Step frames start hidden at the window's corner, and their children keep places
// relative to the frame, so a step can move and show a frame as one piece. Object names matter as
// much as the member pointers, since other code finds controls by name. Handlers are connected
// last, after the controls exist and the fixed lists are filled. The colour key is completed
// separately by buildLegend, which needs the first swatch and caption from buildSideBar.
QString text(const char* caption) { return QString::fromUtf8(caption); }

// Returns the widget with its own type, so creation, naming and placing fit in one assignment. The
// name must stay as given: FillFilterCriteria, for one, finds lblFilterCaption by it. The parent
// passed to the constructor owns the widget.
template <class W>
W* placed(W* widget, const char* name, int left, int top, int width, int height) {
    Named(widget, name)->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

// The default height is one text line. An ampersand in the caption makes a shortcut key only once
// the label is given a buddy, which callers do where they want one.
QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height = 255) {
    return placed(new QLabel(text(caption), parent), name, left, top, width, height);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height = 255) {
    return placed(new QCheckBox(text(caption), parent), name, left, top, width, height);
}

// Hiding the box hides its children with it, so they need no hide calls of their own, and showing
// the box brings them all back except those hidden explicitly.
QGroupBox* frame(QWidget* parent, const char* name, int width, int height) {
    auto* box = placed(new QGroupBox(parent), name, 0, 0, width, height);
    box->hide();
    return box;
}

// The illustration of an updating option: a block of records read into the chart from its
// start, or from where the last read ended.
QPixmap updatingPicture(bool fromStart) {
    // The same twips size as the imgUpdating labels, so the picture fills them without scaling.
    QPixmap picture(TwipsRect(0, 0, 2415, 735).size());
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    // Dividing by one more than the number of rows leaves spare height for the top offset. A
    // picture 49 pixels high gives cells of 9, with rows starting at 4, 13, 22 and 31.
    const int rows = 4, cell = picture.height() / (rows + 1);
    for (int r = 0; r < rows; ++r) {
        // From the start, all four rows are yellow; otherwise only rows 2 and 3 are, and the first
        // two stay grey as already read.
        const bool read = fromStart || r >= 2;
        p.fillRect(4, 4 + r * cell, cell * 2, cell - 2, read ? QColor(255, 255, 0) : QColor(224, 224, 224));
        p.drawRect(4, 4 + r * cell, cell * 2, cell - 2);
    }
    const int chartLeft = picture.width() / 2;
    p.drawLine(chartLeft, picture.height() - 6, picture.width() - 6, picture.height() - 6);
    p.drawLine(chartLeft, 4, chartLeft, picture.height() - 6);
    // Matches the rows above: points before this one are grey, so record 2 and point 2 are the
    // first new ones in the second picture.
    const int firstPoint = fromStart ? 0 : 2;
    for (int k = 0; k < 4; ++k) {
        // The remainder keeps the points in a band of 20 pixels: k = 0 to 3 gives rises of 0, 7,
        // 14 and 1, so the last point drops and the line of points looks like data.
        const int x = chartLeft + 8 + k * 18, y = picture.height() - 12 - ((k * 7) % 20);
        p.setBrush(k >= firstPoint ? QColor(0, 0, 255) : QColor(160, 160, 160));
        p.drawEllipse(QPoint(x, y), 3, 3);
    }
    // An arrow at half height from the records to the chart; the next two lines draw its head.
    p.drawLine(cell * 2 + 10, picture.height() / 2, chartLeft - 6, picture.height() / 2);
    p.drawLine(chartLeft - 12, picture.height() / 2 - 4, chartLeft - 6, picture.height() / 2);
    p.drawLine(chartLeft - 12, picture.height() / 2 + 4, chartLeft - 6, picture.height() / 2);
    return picture;
}

// The legend's colours, numbers of the classic 16-colour palette.
void paintSwatch(QLabel* swatch, Integer number) {
    // Changes a copy of the palette and sets it back. The Window colour shows only because the
    // swatches have autoFillBackground switched on.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ClassicPaletteColour(number));
    swatch->setPalette(palette);
}

}  // namespace

// Order matters in several places: the grid exists before its model, the side bar before the
// legend, and connectHandlers comes last, so that filling the combo boxes raises no calls through
// it. Controls made later also come later in the default tab order, which puts the buttons after
// the step controls.
void frmTapline::build() {
    setFont(DesignFont());
    resize(TwipsRect(0, 0, 9615, 5895).size());
    lblDescription_ = label(this, "lblDescription", "", 1980, 120, 7395);
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this, Qt guesses the format, and a description containing something like a tag would
    // be shown as rich text.
    lblDescription_->setTextFormat(Qt::PlainText);
    lblWait_ = label(this, "lblWait", "Please wait while I read initial information from the file ...", 0, 0, 4575);
    lblWait_->setAlignment(Qt::AlignCenter);
    lblWait_->hide();
    fgrdData_ = placed(new QTableView(this), "fgrdData", 1980, 960, 7395, 3615);
    // The model is a child of the view, so it is destroyed with it, and it works on the grid held
    // in wizard_.
    previewModel_ = new PreviewModel(wizard_.grid, fgrdData_);
    fgrdData_->setModel(previewModel_);
    fgrdData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height follows the font, and Fixed mode stops the user from dragging rows to another
    // height.
    fgrdData_->verticalHeader()->setDefaultSectionSize(fgrdData_->fontMetrics().height() + 4);
    fgrdData_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fgrdData_->hide();
    for (int i = 0; i < kStarCount; ++i) {
        // Names the stars lblStar(0), lblStar(1) and so on. The temporary byte array lives until
        // the end of the statement, which covers the call to Named.
        lblStar_[static_cast<std::size_t>(i)] =
            Named(new QLabel(QStringLiteral("*"), this), QStringLiteral("lblStar(%1)").arg(i).toLatin1().constData());
        QLabel* star = lblStar_[static_cast<std::size_t>(i)];
        QFont font = star->font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 6);
        star->setFont(font);
        star->setStyleSheet(QStringLiteral("color: red;"));
        // Must follow the font and style changes, because the size is worked out from them.
        star->adjustSize();
        // A star stands over the heading of the line it marks: a click there is the heading's.
        star->setAttribute(Qt::WA_TransparentForMouseEvents);
        star->hide();
    }
    buildSideBar();
    buildStepControls();

    // Placed at the corner with only their size settled; their final position is set by the code
    // that arranges a step.
    cmdFinish_ = placed(new QPushButton(text("&Finish"), this), "cmdFinish", 0, 0, 1215, 375);
    cmdNext_ = placed(new QPushButton(text("&Next>"), this), "cmdNext", 0, 0, 1215, 375);
    cmdBack_ = placed(new QPushButton(text("<&Back"), this), "cmdBack", 0, 0, 1215, 375);
    cmdCancel_ = placed(new QPushButton(text("Cancel"), this), "cmdCancel", 0, 0, 1215, 375);
    cmdPattern_ = placed(new QPushButton(text("&Pattern ..."), this), "cmdPattern", 1980, 0, 1215, 375);
    cmdPattern_->hide();
    timFlashGrid_ = Named(new QTimer(this), "timFlashGrid");
    timRecolour_ = Named(new QTimer(this), "timRecolour");
    // The pictures are recoloured once, a moment after the window shows.
    timRecolour_->setSingleShot(true);
    timRecolour_->setInterval(100);
    connectHandlers();
}

// Makes only entry 0 of the colour key, swatch and caption. buildLegend takes its geometry as the
// pattern for the others, so moving it moves them all.
void frmTapline::buildSideBar() {
    imgHelpPic_ = placed(new QLabel(this), "imgHelpPic", 120, 120, 1695, 1455);
    fraCols_ = placed(new QGroupBox(this), "fraCols", 120, 1680, 1695, 600);
    lblCols_[0] = placed(new QLabel(fraCols_), "lblCols(0)", 120, 240, 255, 195);
    lblCols_[0]->setAutoFillBackground(true);
    lblCols_[0]->setFrameShape(QFrame::Box);
    lblColType_[0] = label(fraCols_, "lblColType(0)", "Index", 480, 225, 1095, 225);
    chkHideColours_ = checkBox(this, "chkHideColours", "Hide Colours", 120, 3360, 1695);
    chkStopFlashing_ = checkBox(this, "chkStopFlashing", "Stop the Flashing!", 120, 3660, 1815);
}

// The colour key: a swatch and a caption for each role, one under the other.
void frmTapline::buildLegend() {
    paintSwatch(lblCols_[0], kColourIndex);
    // Entry 0 repeats the colour already painted, so that index i means the same in this array as
    // in lblCols_ and lblColType_; the loop therefore starts at 1.
    const std::array<Integer, 5> colours = {kColourIndex, kColourLabels, kColourData, kColourStartEnd, kColourOther};
    for (std::size_t i = 1; i < colours.size(); ++i) {
        const int k = static_cast<int>(i);
        lblCols_[i] = Named(new QLabel(fraCols_), QStringLiteral("lblCols(%1)").arg(k).toLatin1().constData());
        // Each swatch lies 255 twips per step below the first: with the first at 240, the fourth
        // after it is at 240 + 1020 = 1260.
        lblCols_[i]->setGeometry(lblCols_[0]->geometry().translated(0, twipsToPixels(255 * k)));
        lblCols_[i]->setAutoFillBackground(true);
        lblCols_[i]->setFrameShape(QFrame::Box);
        paintSwatch(lblCols_[i], colours[i]);
        lblColType_[i] = Named(new QLabel(fraCols_), QStringLiteral("lblColType(%1)").arg(k).toLatin1().constData());
        // The caption takes its height and left edge from caption 0 but its top from its own
        // swatch, which keeps the pair level.
        lblColType_[i]->setGeometry(lblColType_[0]->x(), lblCols_[i]->y(), lblColType_[0]->width(),
                                    lblColType_[0]->height());
        // Qt does not show a child added to a parent that is already visible, so both are shown
        // explicitly.
        lblCols_[i]->show();
        lblColType_[i]->show();
    }
    // Grows the frame to end below the last pair, with 120 twips of margin: 1260 + 195 + 120 =
    // 1575 twips, before rounding to pixels.
    fraCols_->resize(fraCols_->width(), lblColType_[4]->y() + lblCols_[4]->height() + 2 * twipsToPixels(60));
}

// Creates the controls that belong to single steps. The loose ones are hidden one by one, while
// the frames come hidden from the frame helper.
void frmTapline::buildStepControls() {
    cmbTable_ = placed(new QComboBox(this), "cmbTable", 0, 0, 3615, 315);
    cmbTable_->hide();
    cmdView_ = placed(new QPushButton(text("&View (F5)"), this), "cmdView", 0, 0, 1215, 375);
    cmdView_->hide();
    fraNumLinesToRead_ = frame(this, "fraNumLinesToRead", 4935, 435);
    // Without border and title, the box is a plain container that moves the caption and the combo
    // box together.
    fraNumLinesToRead_->setFlat(true);
    fraNumLinesToRead_->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    QLabel* lines =
        label(fraNumLinesToRead_, "lblNumLinesToRead", "Number of lines to &read for viewing:", 0, 60, 3375);
    cmbNumLinesToRead_ = placed(new QComboBox(fraNumLinesToRead_), "cmbNumLinesToRead", 3495, 30, 975, 315);
    lines->setBuddy(cmbNumLinesToRead_);
    cmbNumLinesToRead_->setEditable(true);
    // Called after setEditable, which creates the line edit inside the combo box.
    PassEnterAndEscToTheDialog(cmbNumLinesToRead_);
    // The last item is a word, not a number, so code that reads this box has to handle "All" as
    // well as typed digits.
    for (const char* item : {"5", "10", "15", "20", "All"}) cmbNumLinesToRead_->addItem(text(item));
    label(fraNumLinesToRead_, "Label8", "", 4575, 60, 255);
    chkRowsAreFields_ = checkBox(this, "chkRowsAreFields", "Sheet is read horizontally in rows", 0, 0, 3975);
    chkRowsAreFields_->hide();
    chkLabelsOrder_ = checkBox(this, "chkLabelsOrder",
                               "Click here if you wish the rows to be ordered by the labels field", 0, 0, 6135);
    chkLabelsOrder_->hide();
    buildFinalFrame();
    buildOptionFrames();
    buildSqlAndFilterFrames();
    buildNamesFrame();
}

void frmTapline::buildFinalFrame() {
    fraFinal_ = frame(this, "fraFinal", 5055, 2655);
    QLabel* place = label(fraFinal_, "lblPlace", "Start importing data into &Varigram at position:", 120, 240, 4815);
    cmbPlace_ = placed(new QComboBox(fraFinal_), "cmbPlace", 120, 510, 4815, 315);
    // Gives the label's shortcut, Alt+V, to the combo box, since a label cannot take the focus
    // itself.
    place->setBuddy(cmbPlace_);
    chkZeroIsX_ = checkBox(fraFinal_, "chkZeroIsX", "&Zero (0) represents a missing value (X)", 120, 960, 4815);
    chkBlankIsZero_ = checkBox(fraFinal_, "chkBlankIsZero", "&Blank values represent Zeros", 120, 1260, 4815);
    chkPercentage_ =
        checkBox(fraFinal_, "chkPercentage", "Convert data to &percentage (e.g. read 0.13 as 13)", 120, 1560, 4815);
    chkUpdate_ = checkBox(fraFinal_, "chkUpdate", "&Update on Open", 120, 1860, 4815);
    // Read at Finish into OnlyImport, except for a sliced later chart, which sets that to false.
    chkImport_ = checkBox(fraFinal_, "chkImport", "Only &import (do not attach)", 120, 2160, 4815);
    label(fraFinal_, "Label7", "", 120, 2430, 60, 15);
}

void frmTapline::buildOptionFrames() {
    fraChartType_ = frame(this, "fraChartType", 3855, 2235);
    label(fraChartType_, "Label1", "Chart type of the data:", 120, 240, 3615);
    // Pairs of object name and caption; the position in the table is the index in optChartType_.
    static const char* const kTypes[4][2] = {{"optChartType(0)", "Sub Group (X-bar R) chart"},
                                             {"optChartType(1)", "p-chart"},
                                             {"optChartType(2)", "u-chart"},
                                             {"optChartType(3)", "Other"}};
    // Tops are 300 twips apart: 540, 840, 1140 and 1440, which leaves room for the Pareto box at
    // 1860.
    for (int i = 0; i < 4; ++i)
        optChartType_[i] =
            placed(new QRadioButton(text(kTypes[i][1]), fraChartType_), kTypes[i][0], 240, 540 + 300 * i, 3495, 255);
    chkPareto_ = checkBox(fraChartType_, "chkPareto", "Pareto Analysis", 240, 1860, 3495);

    fraParetoSamSize_ = frame(this, "fraParetoSamSize", 3855, 1215);
    label(fraParetoSamSize_, "Label2", "Sample size of the Pareto analysis:", 120, 240, 3615);
    // Radio buttons exclude each other among children of the same parent, so this pair is
    // independent of the chart types only because it has a frame of its own.
    optParetoSamSize_[0] =
        placed(new QRadioButton(text("No Sample Size"), fraParetoSamSize_), "optParetoSamSize(0)", 240, 540, 3495, 255);
    optParetoSamSize_[1] = placed(new QRadioButton(text("Has Sample Size"), fraParetoSamSize_), "optParetoSamSize(1)",
                                  240, 840, 3495, 255);

    fraUpdateFrom_ = frame(this, "fraUpdateFrom", 7395, 2535);
    QLabel* everyTime =
        label(fraUpdateFrom_, "Label13", "Every time the external data source is &read:", 120, 240, 7035);
    label(fraUpdateFrom_, "Label12", "", 120, 240, 15, 15)->hide();
    optUpdating_[0] = placed(
        new QRadioButton(text("Read from the &START of the data into the START position in the chart"), fraUpdateFrom_),
        "optUpdating(0)", 240, 540, 7035, 255);
    // The question's shortcut moves the focus to the first option.
    everyTime->setBuddy(optUpdating_[0]);
    chkUpdate_IgnoreStartIndex_ =
        checkBox(fraUpdateFrom_, "chkUpdate_IgnoreStartIndex", "&Always read from the FIRST Record", 600, 870, 3375);
    chkUpdate_IgnoreStartIndex_->setToolTip(text("If data is to be read in from the start"));
    cmdUpdatingIgnoreStart_Info_ = placed(new QPushButton(text("&Information ..."), fraUpdateFrom_),
                                          "cmdUpdatingIgnoreStart_Info", 4095, 810, 1455, 375);
    linUpdating_ = placed(new QFrame(fraUpdateFrom_), "linUpdating", 240, 1305, 7035, 15);
    linUpdating_->setFrameShape(QFrame::HLine);
    linUpdating_->setFrameShadow(QFrame::Sunken);
    optUpdating_[1] =
        placed(new QRadioButton(text("Read from the N&EXT position of the data into the NEXT position in the chart"),
                                fraUpdateFrom_),
               "optUpdating(1)", 240, 1380, 7035, 255);
    // Both pictures take the same rectangle, so the second, created later, covers the first while
    // both are visible. The index matches optUpdating_, and index 0 is the picture that reads from
    // the start.
    for (int i = 0; i < 2; ++i) {
        imgUpdating_[i] =
            placed(new QLabel(fraUpdateFrom_), i == 0 ? "imgUpdating(0)" : "imgUpdating(1)", 240, 1740, 2415, 735);
        imgUpdating_[i]->setPixmap(updatingPicture(i == 0));
        imgUpdating_[i]->setFrameShape(QFrame::Box);
    }
    // No member keeps this box; it exists under its object name only and can be reached by looking
    // that name up.
    auto* hidden =
        checkBox(fraUpdateFrom_, "chkUpdating_ReReadLastForNext", "&Re-read last data pointHIDDEN", 0, 0, 15);
    hidden->hide();
}

void frmTapline::buildSqlAndFilterFrames() {
    fraSQL_ = frame(this, "fraSQL", 7395, 1935);
    label(fraSQL_, "Label3", "SQL clause:", 120, 240, 1215);
    chkUserSQL_ = checkBox(fraSQL_, "chkUserSQL", "&SQL Clause can be changed by user", 1440, 240, 3255);
    lblSQL_ = label(fraSQL_, "lblSQL", "(SQL is set by user)", 4815, 240, 1935);
    lblSQL_->hide();
    txtSQLSelect_ = placed(new QTextEdit(fraSQL_), "txtSQLSelect", 120, 570, 7155, 495);
    // Read-only still lets the user select and copy the text, whereas the disabled part below
    // takes no input at all.
    txtSQLSelect_->setReadOnly(true);
    txtSQLAfter_ = placed(new QTextEdit(fraSQL_), "txtSQLAfter", 120, 1110, 7155, 375);
    txtSQLAfter_->setEnabled(false);
    cmdSQLView_ = placed(new QPushButton(text("&View"), fraSQL_), "cmdSQLView", 120, 1530, 1215, 330);
    cmdSQLRestore_ = placed(new QPushButton(text("&Undo Changes"), fraSQL_), "cmdSQLRestore", 1440, 1530, 1455, 330);

    fraFilter_ = frame(this, "fraFilter", 7395, 1500);
    // Kept as a member and also found by name in FillFilterCriteria, so a renamed label would make
    // that lookup return null.
    lblFilterCaption_ = label(fraFilter_, "lblFilterCaption",
                              "Please select the column containing the filter references.", 120, 240, 7035);
    label(fraFilter_, "Label11", "Criteria:", 120, 630, 975);
    cmbFilter_ = placed(new QComboBox(fraFilter_), "cmbFilter", 1200, 585, 3015, 315);
    // "&criteria" takes the user to the list.
    lblFilterCaption_->setBuddy(cmbFilter_);
    // Needed for more than typing: FillFilterCriteria restores a stored criterion with
    // setEditText, which works only on an editable combo box.
    cmbFilter_->setEditable(true);
    // Shares the rectangle of cmbFilter_ and starts hidden, as the two stand for the same choice:
    // the list for a run, the combo box for a single chart.
    lstFilter_Multi_ = placed(new QListWidget(fraFilter_), "lstFilter_Multi", 1200, 585, 3015, 315);
    // Lets several items be selected at once; selectAll in FillFilterCriteria and the gathering of
    // criteria in collectRunOfFirstChart depend on it.
    lstFilter_Multi_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstFilter_Multi_->hide();
    // The object name is spelled chkFiler, unlike its neighbours, and a lookup by name must use
    // that spelling.
    chkFiler_ExactMatch_ = checkBox(fraFilter_, "chkFiler_ExactMatch", "Exact &Match", 4440, 600, 1695);
    chkFiler_ExactMatch_->setToolTip(
        text("Determines whether the criteria can be inside the text searched or has to be an exact match"));
    chkFilter_IgnoreCase_ = checkBox(fraFilter_, "chkFilter_IgnoreCase", "Ignore &Case", 4440, 900, 1695);
    chkFilter_IgnoreCase_->setToolTip(text("Determines whether the case of the criteria is to be ignored or not"));
    cmdFilterPreview_ =
        placed(new QPushButton(text("Pre&view"), fraFilter_), "cmdFilterPreview", 1200, 1005, 1215, 375);
}

void frmTapline::buildNamesFrame() {
    fraNamesForAll_ = frame(this, "fraNamesForAll", 7395, 3330);
    QLabel* title = label(fraNamesForAll_, "lblName_Title", "&Title", 120, 525, 915);
    label(fraNamesForAll_, "Label14", "Order", 120, 855, 915);
    // One column of the table of name parts: the object names of its check box, label and order
    // box, and the caption shown above them.
    struct Part {
        const char* check;
        const char* label;
        const char* caption;
        const char* order;
    };
    // The order here fixes the indexes of lblName_, chkName_ and cmbNameOrder_, and has to agree
    // with the kNamePart constants used on them. If kNamePartCount grew without a new row, the
    // extra entries would hold null pointers.
    const std::array<Part, kNamePartCount> parts = {{
        {"chkName_FileName", "lblName_FileName", "File Name", "cmbNameOrder(0)"},
        {"chkName_Table", "lblName_Table", "Worksheet", "cmbNameOrder(1)"},
        {"chkName_FieldName", "lblName_FieldName", "field/column", "cmbNameOrder(2)"},
        {"chkName_Heading", "lblName_Heading", "Heading", "cmbNameOrder(3)"},
        {"chkName_Filter", "lblName_Filter", "Filter Criteria", "cmbNameOrder(4)"},
        {"chkName_CustomText", "lblName_CustomText", "Custom Text", "cmbNameOrder(5)"},
    }};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // Columns are 1035 twips apart and 975 wide: the sixth starts at 1140 + 5 * 1035 = 6315
        // and ends at 7290, just inside the frame's 7395.
        const int left = 1140 + 1035 * static_cast<int>(k);
        lblName_[k] = label(fraNamesForAll_, parts[k].label, parts[k].caption, left, 240, 975);
        lblName_[k]->setAlignment(Qt::AlignCenter);
        chkName_[k] = checkBox(fraNamesForAll_, parts[k].check, "", left + 360, 525, 255);
        cmbNameOrder_[k] = placed(new QComboBox(fraNamesForAll_), parts[k].order, left + 60, 825, 855, 315);
        // One rank for each of the six parts, so a further part needs a further item here too.
        for (const char* item : {"1st", "2nd", "3rd", "4th", "5th", "6th"}) cmbNameOrder_[k]->addItem(text(item));
    }
    // The check boxes have no captions, so this label's shortcut leads to the first of them.
    title->setBuddy(chkName_[kNamePartFileName]);
    QLabel* separator = label(fraNamesForAll_, "Label5", "&Separator Text:", 120, 1275, 1335);
    txtName_SeparatorText_ = placed(new QLineEdit(fraNamesForAll_), "txtName_SeparatorText", 1440, 1230, 855, 315);
    separator->setBuddy(txtName_SeparatorText_);
    label(fraNamesForAll_, "Label4", "Custom text:", 2520, 1275, 1095);
    txtName_CustomText_ = placed(new QLineEdit(fraNamesForAll_), "txtName_CustomText", 3660, 1230, 3630, 315);
    label(fraNamesForAll_, "Label6", "Sample:", 120, 1650, 1335);
    lblNameSampleTitle_ = label(fraNamesForAll_, "lblNameSampleTitle", "", 1440, 1650, 5850);
    QLabel* horizontal = label(fraNamesForAll_, "Label10", "&Horizontal Axis", 120, 2055, 1335);
    txtNameHoriz_ = placed(new QLineEdit(fraNamesForAll_), "txtNameHoriz", 1440, 2010, 2895, 315);
    horizontal->setBuddy(txtNameHoriz_);
    chkNameHorizAuto_ = checkBox(fraNamesForAll_, "chkNameHorizAuto", "A&utomatic from Heading", 4455, 2040, 2835);
    QLabel* vertical = label(fraNamesForAll_, "Label9", "&Vertical Axis", 120, 2445, 1335);
    txtNameVert_ = placed(new QLineEdit(fraNamesForAll_), "txtNameVert", 1440, 2400, 2895, 315);
    vertical->setBuddy(txtNameVert_);
    chkNameVertAuto_ = checkBox(fraNamesForAll_, "chkNameVertAuto", "&Automatic from Heading", 4455, 2430, 2835);
    // When ticked, Finish leaves the titles of a single chart alone; a multiple-chart run writes
    // them regardless.
    chkPreserveTitles_ = checkBox(fraNamesForAll_, "chkPreserveTitles",
                                  "Do not change the &existing titles in the chart", 120, 2880, 4215);
    cmdNames_DefaultOrder_ = placed(new QPushButton(text("&Default Order"), fraNamesForAll_), "cmdNames_DefaultOrder",
                                    5835, 2820, 1455, 375);
}

}  // namespace vg::tapline
