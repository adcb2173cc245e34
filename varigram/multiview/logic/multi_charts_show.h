// The settings of the several-charts view, in which the chart window shows the open charts in a
// grid of rows and columns, one chart per cell: clsMultiChartsShow, one object for the run
// (MultiChartsShow()). Nothing of it is saved: each run starts from the values at creation.
// The values that the chart drawing reads while it draws a cell are kept in the drawing's view
// of them (varigram/drawing/chart_views.h) and read and written through this object.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/multiview/logic/view_scale.h"

namespace vg {

class clsMultiChartsShow : public ChartScaleView {
public:
    // The values at creation, written into the drawing's view as well.
    clsMultiChartsShow();

    // ---- Public fields ----
    // Each cell shows the data chart and the range chart of its chart together.
    bool blnChartsTogether = false;
    // A heading that GetTrimTitle gives in place of the shared title parts when not empty;
    // cleared whenever one of the two made parts changes.
    std::string strUserTrimSetting;
    // The height that the view's common heading takes above the grid (picture units), written
    // by the chart window's redraw and read by its cell hit test.
    Single sngTopMargin_Temp = 0;
    // The tab position (from 1) of the chart in the top-left cell: the view's scroll position.
    Integer intCurrentTopLeftIndex = 1;

    // The chart part every cell shows: 0 the data chart, 1 the range chart, -1 each chart's own.
    Integer intThisGtype_MightBeMinus1IfNotSet() const;
    void setintThisGtype_MightBeMinus1IfNotSet(Integer part);
    // The smallest font sizes, in points, of a cell's title and of its other texts, applied while
    // their switches below are on.
    Single sngMinFontSizeForOthers() const;
    void setsngMinFontSizeForOthers(Single size);
    Single sngMinFontSizeForTitle() const;
    void setsngMinFontSizeForTitle(Single size);

    // ---- Properties ----
    // The common scale of chart part i (0 or 1) while the scales are harmonised; error 9 for
    // another index.
    Single sngMinimumValueForScale(Integer i) const;
    void setsngMinimumValueForScale(Integer i, Single value);
    Single sngMaximumValueForScale(Integer i) const;
    void setsngMaximumValueForScale(Integer i, Single value);
    // Columns and rows of the grid; below 1 means not chosen yet. Writing a value below 1 first
    // puts the view back to its first chart; the value itself is stored as it is.
    Integer intNumberOfCols() const { return cols_; }
    void setintNumberOfCols(Integer cols);
    Integer intNumberOfRows() const { return rows_; }
    void setintNumberOfRows(Integer rows);
    // The two mouse options exclude each other: writing True into one clears the other.
    bool blnMouseLocationLines() const { return mouseLocationLines_; }
    void setblnMouseLocationLines(bool on);
    bool blnMouseHighlight() const { return mouseHighlight_; }
    void setblnMouseHighlight(bool on);
    // The leading and trailing text that every open chart's title shared when
    // SetVariablesForDrawing last ran. Writing a different text (letter case counts) clears
    // strUserTrimSetting.
    const std::string& strRightTrimWhenMade() const { return rightTrimWhenMade_; }
    void setstrRightTrimWhenMade(const std::string& text);
    const std::string& strLeftTrimWhenMade() const { return leftTrimWhenMade_; }
    void setstrLeftTrimWhenMade(const std::string& text);
    // Works out the title parts that all open charts share, when titles are trimmed; turns
    // trimming off when they share nothing.
    void SetVariablesForDrawing();
    bool blnInUse() const;
    void setblnInUse(bool on);
    bool blnHarmoniseScales() const;
    void setblnHarmoniseScales(bool on);
    bool blnBoldGraph = false;
    // The characters cut from the end and from the start of each cell's title.
    Integer intRightTrim() const;
    void setintRightTrim(Integer count);
    Integer intLeftTrim() const;
    void setintLeftTrim(Integer count);
    bool blnTrimTitles() const;
    void setblnTrimTitles(bool on);
    bool blnAbbreviateTitles = false;
    bool blnUseMinFontSizeForOthers() const;
    void setblnUseMinFontSizeForOthers(bool on);
    bool blnUseMinFontSizeForTitle() const;
    void setblnUseMinFontSizeForTitle(bool on);
    // The parts of a cell (1 scale titles, 2 scale numbers, 3 labels, 4 label titles,
    // 5 statistics; 0 the title) hidden, or for 3 drawn horizontally. Reading outside 0 to 5
    // gives False; writing there raises error 9 and stores nothing.
    bool IsChartPositionSelected(Integer i) const;
    void setIsChartPositionSelected(Integer i, bool selected);
    // The heading printed above the grid while titles are trimmed.
    std::string GetTrimTitle() const;

    // ---- The common scale (SetSuperimposeScale): every open chart counts ----
    bool ChartCountsForScale(Integer) const override { return true; }
    void SetCommonScale(Integer part, Single maximum, Single minimum) override;

private:
    Integer cols_ = -1;
    Integer rows_ = -1;
    bool mouseLocationLines_ = false;
    bool mouseHighlight_ = true;
    std::string rightTrimWhenMade_;
    std::string leftTrimWhenMade_;
};

// The one object of the run.
clsMultiChartsShow& MultiChartsShow();

// The heading made of the two shared title parts: a text given in their place when it is not
// empty; otherwise the left part, "  \/  " and the right part, the marker left out when either
// part is empty.
std::string JoinTrimmedTitleParts(const std::string& userText, const std::string& left, const std::string& right);

// Both view objects as the program makes them, the drawing's views included; for tests.
void resetMultipleChartViews();

}  // namespace vg
