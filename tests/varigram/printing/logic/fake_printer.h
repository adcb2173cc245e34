// A printer for the print jobs' tests: its documents draw on one recording target that is a
// printer, and remember where each page ends, the orientation each page started in, whether
// they ended or were abandoned, and fail on a page when asked. The runner's window records what it was shown and
// presses Cancel when told to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "runtime/errors.h"
#include "varigram/printing/logic/print_job_runner.h"

namespace vg::testing {

struct PrintedDocument {
    PrintedDocument() {
        page.pageWidthTwips = 15840;
        page.pageHeightTwips = 12240;
    }
    std::string name;
    // A letter-sized landscape page at 300 dots per inch (4.8 twips to a pixel), drawn in pixels.
    RecordingTarget page{3300, 2550, 4.8f, true};
    // The number of calls drawn before each page break.
    std::vector<std::size_t> pageEnds;
    // The orientation of each page, as a real printer gives it: the one it had when the page
    // started (the document's first drawing, or the page break before the page).
    std::vector<Integer> pageOrientations;
    bool ended = false;
    bool abandoned = false;

    int pageCount() const { return int(pageEnds.size()) + 1; }
    // The texts of one page (from 1), in drawing order.
    std::vector<std::string> textsOf(int pageNumber) const {
        std::vector<std::string> texts;
        for (const DrawCall* c : callsOf(pageNumber))
            if (c->kind == DrawCall::Kind::Text) texts.push_back(c->text);
        return texts;
    }
    std::vector<const DrawCall*> callsOf(int pageNumber) const {
        const std::size_t from = pageNumber == 1 ? 0 : pageEnds[std::size_t(pageNumber - 2)];
        const std::size_t to =
            std::size_t(pageNumber) <= pageEnds.size() ? pageEnds[std::size_t(pageNumber - 1)] : page.calls.size();
        std::vector<const DrawCall*> calls;
        for (std::size_t i = from; i < to; ++i) calls.push_back(&page.calls[i]);
        return calls;
    }
    // The first drawing of the text on the page, none when it is not there.
    const DrawCall* textOn(int pageNumber, const std::string& text) const {
        for (const DrawCall* c : callsOf(pageNumber))
            if (c->kind == DrawCall::Kind::Text && c->text == text) return c;
        return nullptr;
    }
};

class FakePrinter : public PrinterDevice {
public:
    std::string DeviceName() const override { return name; }
    std::string Port() const override { return port; }
    Integer Orientation() const override { return orientation; }
    bool SetOrientation(Integer o) override {
        if (o == refusedOrientation) return false;
        orientation = o;
        return true;
    }
    PageSize Page() const override {
        if (unavailable) raiseError(482, "Printer error: no printer is available.");
        return page;
    }
    PageMargins UnprintableStrips() const override { return strips; }
    bool WritesFile() const override { return writesFile; }
    std::unique_ptr<PrintDocument> StartDocument(const std::string& documentName) override {
        documents.push_back(std::make_unique<PrintedDocument>());
        documents.back()->name = documentName;
        documents.back()->page.SetScaleMode(kScalePixels);
        return std::make_unique<Document>(*this, *documents.back());
    }

    PrintedDocument& last() { return *documents.back(); }

    std::string name = "Office laser";
    std::string port = "ipp://office/laser";
    Integer orientation = 2;
    // The orientation the printer cannot print (none when 0).
    Integer refusedOrientation = 0;
    // Page() fails, as a printer that is not there.
    bool unavailable = false;
    PageSize page{15840, 12240};
    PageMargins strips{240, 240, 240, 240};
    // A printer that writes its documents into one file.
    bool writesFile = false;
    // The page break that fails (1: the first), none when 0.
    int failingBreak = 0;
    std::vector<std::unique_ptr<PrintedDocument>> documents;

private:
    class Document : public PrintDocument {
    public:
        Document(FakePrinter& printer, PrintedDocument& printed) : printer_(printer), printed_(printed) {}
        ~Document() override {
            if (!printed_.ended) printed_.abandoned = true;
        }
        DrawingTarget& Page() override {
            if (printed_.pageOrientations.empty()) printed_.pageOrientations.push_back(printer_.orientation);
            return printed_.page;
        }
        void NewPage() override {
            Page();
            printed_.pageEnds.push_back(printed_.page.calls.size());
            printed_.pageOrientations.push_back(printer_.orientation);
            if (int(printed_.pageEnds.size()) == printer_.failingBreak) raiseError(482, "Printer error");
        }
        void End() override { printed_.ended = true; }
        void Abort() override { printed_.abandoned = true; }

    private:
        FakePrinter& printer_;
        PrintedDocument& printed_;
    };
};

class RecordingRunnerWindow : public PrintRunnerWindow {
public:
    void ShowPage(const std::string& text) override { pages.push_back(text); }
    void ShowDetail(const std::string& text) override { details.push_back(text); }
    void Refresh() override { ++refreshes; }
    void LetMessagesRun() override {
        if (++messageRuns == cancelAtMessageRun) cancelled = true;
    }
    bool GoesOn() const override { return !cancelled; }

    std::vector<std::string> pages;
    std::vector<std::string> details;
    int refreshes = 0;
    int messageRuns = 0;
    // Cancel is pressed in this run of the messages (none when 0).
    int cancelAtMessageRun = 0;
    bool cancelled = false;
};

}  // namespace vg::testing
