#include "varigram/printing/logic/multiple_printing.h"

#include <algorithm>
#include <optional>

#include "runtime/errors.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/logic/page_store.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

// A spare chart slot for drawing the cells, made current with a new chart's defaults; when it
// goes it is empty again, and the chart that was current before is loaded back.
class SpareSlot {
public:
    SpareSlot() : remembered_(coreState().intCurrentChartSlot) {
        StoreChartInSlot(remembered_);
        slot_ = AddChartSlot(false);
        if (coreState().lngErrorCode != 0) slot_.reset();
        if (!slot_) return;
        coreState().intCurrentChartSlot = *slot_;
        SetNewChartDefaults();
    }
    ~SpareSlot() {
        if (slot_) FreeChartSlot(*slot_);
        try {
            LoadChartFromSlot(remembered_);
        } catch (const BasicError&) {  // the slot was there when the job began
        }
        coreState().lngErrorCode = 0;
    }
    SpareSlot(const SpareSlot&) = delete;
    SpareSlot& operator=(const SpareSlot&) = delete;

    bool made() const { return slot_.has_value(); }
    Integer slot() const { return *slot_; }

private:
    Integer remembered_;
    std::optional<Integer> slot_;
};

// The page grid and the printer as the drawing state's while the job prints.
// The margins of the page now printed, put back as they were when the scope ends.
class MarginsKept {
public:
    MarginsKept() {
        for (Long i = 0; i <= 3; ++i) kept_[std::size_t(i)] = drawingState().sngPrintMargins[i];
    }
    ~MarginsKept() {
        for (Long i = 0; i <= 3; ++i) drawingState().sngPrintMargins[i] = kept_[std::size_t(i)];
    }
    MarginsKept(const MarginsKept&) = delete;
    MarginsKept& operator=(const MarginsKept&) = delete;

private:
    PageMargins kept_{};
};

class PrintingState {
public:
    explicit PrintingState(DrawingTarget* printer) {
        DrawingState& s = drawingState();
        s.blnPrinting = kTrue;
        s.printer = printer;
    }
    ~PrintingState() {
        DrawingState& s = drawingState();
        s.blnPrinting = 0;
        s.printer = nullptr;
    }
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;
};

CommonScale scaleAsked() {
    const bool sameScales = printSettings().strPrintSelection.find("scales") != std::string::npos;
    return sameScales ? GatherCommonScale() : CommonScale{};
}

std::string cellText(Integer row, Integer col) { return "Row " + std::to_string(row) + ", Col " + std::to_string(col); }

}  // namespace

void SetPageMargins(Integer orientation) {
    DrawingState& s = drawingState();
    const BoundedArray<Single>& defaults = appState().options.Margins;
    const bool landscape = orientation == kLandscape;
    for (Long i = 0; i <= 3; ++i) {
        const Long from = landscape ? (i + 1) % 4 : i;
        s.sngPrintMargins[i] = std::max(defaults[from + 1], s.sngPrinterOffsets[from]);
    }
}

void PrintMultipleCharts(PrintJobRun& run) {
    const SpareSlot spare;
    if (!spare.made()) {
        ShowMessageBox(kNoSpareSlotMessage, kBoxExclamation);
        return;
    }
    // Each page's margins are the job's own: the margins the print options chose are there
    // again afterwards, whatever the last page's orientation was.
    const MarginsKept chosenMargins;
    const CommonScale scale = scaleAsked();
    PageStore& store = pageStore();
    const Integer copies = std::max<Integer>(appState().options.PrintCopies, 1);
    const bool collate = appState().options.Collate;
    run.EndDocument();
    run.window.ShowDetail({});
    const PageMargins strips = run.printer.UnprintableStrips();
    for (Long i = 0; i <= 3; ++i) drawingState().sngPrinterOffsets[i] = strips[std::size_t(i)];

    // A page is started only when there is something to print on it, after the printer has
    // taken that page's orientation.
    bool pagePending = false;
    Integer copy = 1;
    do {
        for (Integer p = 1; p <= store.PageCount(); ++p) {
            LoadPageLayout(p);
            run.TakeOrientation();
            SetPageMargins(appState().options.OrientCode);
            if (!collate) copy = 1;
            while (true) {
                if (pagePending) run.Document().NewPage();
                pagePending = false;
                DrawingTarget& page = run.Document().Page();
                page.SetScaleMode(kScalePixels);
                for (Integer r = 1; r <= PageRows(); ++r) {
                    for (Integer c = 1; c <= PageCols(); ++c) {
                        run.window.ShowPage(PageProgressText(p, copy, copies));
                        run.window.ShowDetail(cellText(r, c));
                        run.window.Refresh();
                        Long failure = 0;
                        {
                            const PrintingState printing(&page);
                            failure = PrintChartFromList(spare.slot(), page, r, c, p, scale.max, scale.min);
                        }
                        // The cell's chart leaves the page's grid as the drawing found it.
                        LoadPageLayout(p);
                        run.LetMessagesRunAndCheck();
                        if (failure != 0) raiseError(int(failure));
                    }
                }
                pagePending = true;
                if (collate || ++copy > copies) break;
            }
        }
        if (collate) ++copy;
    } while (copy <= copies);
}

void DrawPagePreview(DrawingTarget& target, Integer page, bool sameScales) {
    const SpareSlot spare;
    if (!spare.made()) {
        ShowMessageBox(kNoSpareSlotMessage, kBoxExclamation);
        return;
    }
    const CommonScale scale = sameScales ? GatherCommonScale() : CommonScale{};
    LoadPageLayout(page);
    target.Cls();
    for (Integer r = 1; r <= PageRows(); ++r) {
        for (Integer c = 1; c <= PageCols(); ++c) {
            PrintChartFromList(spare.slot(), target, r, c, page, scale.max, scale.min);
            LoadPageLayout(page);
        }
    }
}

void PrintPlotCopies(PrintJobRun& run, const std::function<void(DrawingTarget& page)>& draw) {
    ResetPageGrid();
    const Integer copies = std::max<Integer>(appState().options.PrintCopies, 1);
    for (Integer copy = 1; copy <= copies; ++copy) {
        run.window.ShowPage(PageProgressText(1, copy, copies));
        run.window.Refresh();
        run.TakeOrientation();
        // The copy before goes out as a document of its own; into a file, where the next
        // document would replace it, each copy is a page of the one document.
        if (run.printer.WritesFile() && run.DocumentStarted()) {
            run.Document().NewPage();
        } else {
            run.EndDocument();
        }
        DrawingTarget& page = run.Document().Page();
        page.SetScaleMode(kScalePixels);
        page.SetFontName("arial");
        {
            const PrintingState printing(&page);
            draw(page);
        }
        run.LetMessagesRunAndCheck(1);
    }
}

}  // namespace vg
