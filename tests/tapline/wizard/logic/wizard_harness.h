// Test helper: the data wizard without a window, step by step. The window is a port of the
// test's own that records the boxes and answers them, and the sources are tables in memory and a
// workbook source of the test's own; the connection wizard is one of the test's own too.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tapline/readers/workbook_source.h"
#include "tapline/wizard/logic/tapline_wizard.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/fake_workbooks.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/logic/memory_tables.h"

namespace vg::tapline::testing {

// What the wizard asks of its window, recorded; boxes answered from a queue (OK, or the first
// button, when it is empty).
class RecordingWizardWindow : public TaplineWizardWindow {
public:
    void showForm() override { ++shown; }
    Integer message(const std::string& prompt, Integer buttons) override {
        messages.push_back(prompt);
        buttonsOf.push_back(buttons);
        if (answers.empty()) return (buttons & 7) == 3 ? Integer{6} : Integer{1};
        const Integer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void showLabelsPattern(const std::string& example) override { patterns.push_back(example); }
    void unload() override { ++unloads; }

    // The messages since the last call.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> taken;
        taken.swap(messages);
        buttonsOf.clear();
        return taken;
    }

    int shown = 0, busyDepth = 0, unloads = 0;
    std::vector<std::string> messages, patterns;
    std::vector<Integer> buttonsOf;
    std::deque<Integer> answers;  // 6 Yes, 7 No, 2 Cancel, 1 OK
};

using Conn = FakeConn<true>;

// The connection string of the tables in memory (the file is never opened).
inline const char* kMemoryDatabase = "Driver={SQLite3 ODBC Driver};Database=/nonexistent/plant.db;";

// The connection wizard's answer: a source of the kind (a database is the tables in memory, a
// workbook the test's workbook source), or Cancel.
inline std::function<void(Conn&)> Chooses(Integer fileType, std::string fileName = "plant.db") {
    return [fileType, fileName](Conn& conn) {
        const bool database = fileType == kSourceConnectionString || fileType == kSourceAccess;
        conn.ExDataFileType = fileType;
        conn.ExDataFileName = database ? std::string() : fileName;
        conn.ExDataOtherBeforeFileName = database ? kMemoryDatabase : "";
    };
}
inline void Cancels(Conn& conn) { conn.cancel = true; }

class WizardLogicTest : public TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        previousBackend_ = db::installBackend(tables);
        MemoryTable plant{{"Day", "X1", "X2", "X3"}, {}};
        for (int day = 1; day <= 12; ++day)
            plant.rows.push_back({Value(Long{day}), Value(day + 0.5), Value(Double(day * 2)), Value::Null()});
        tables->tables["Plant"] = plant;
        tables->tables["T"] = MemoryTable{{"A"}, {{Value(Long{1})}}};
        workbooks->read = {"Day\tX1\tX2\tX3\n1\t1.5\t2\t3\n2\t2.5\t4\t6\n3\t3.5\t6\t9\n", "A1:D4", {}, {}};
        InstallWorkbookSource(workbooks);
    }
    void TearDown() override {
        wizard_.reset();
        InstallWorkbookSource(nullptr);
        db::installBackend(previousBackend_);
        TaplineTest::TearDown();
    }

    // The wizard loaded on the link and activated: the connection step has run.
    TaplineWizard& open(Long caretBlink = 500) {
        wizard_ = std::make_unique<TaplineWizard>(link, window);
        wizard_->Load(caretBlink);
        wizard_->Activate();
        return *wizard_;
    }
    TaplineWizard& w() { return *wizard_; }
    Long step() const { return wizard_->positions().currentStep(); }
    std::vector<Long> sequence() const {
        std::vector<Long> codes;
        for (Integer i = 1; i <= wizard_->positions().mintLastPosition; ++i)
            codes.push_back(wizard_->positions().stepAt(i));
        return codes;
    }

    // A click on a line of the grid, as the window passes it on: the line selected whole.
    void clickColumn(Integer c) {
        PreviewGrid& g = wizard_->grid;
        g.select(1, c, g.rows() - 1, c);
        wizard_->GridClicked();
    }
    void clickColumn(const std::string& heading) {
        const Integer c = wizard_->FindColumnByHeading(heading);
        ASSERT_GE(c, 1) << heading;
        clickColumn(c);
    }
    void clickRow(Integer r) {
        PreviewGrid& g = wizard_->grid;
        g.select(r, 1, r, g.cols() - 1);
        wizard_->GridClicked();
    }
    void chooseTable(const std::string& table) {
        WizardForm& f = wizard_->form;
        f.table = -1;
        for (std::size_t i = 0; i < f.tables.size(); ++i)
            if (f.tables[i] == table) f.table = static_cast<int>(i);
        ASSERT_GE(f.table, 0) << table;
        wizard_->TableChosen();
    }

    // What a user does on the step so that its check passes, where the test has not done it.
    void passStep() {
        WizardForm& f = wizard_->form;
        switch (step()) {
            case kStepTable:
                // The first table, the link's other settings kept (as Yes to keeping them does).
                if (f.table < 0) f.table = 0;
                break;
            case kStepDataFields:
                if (wizard_->CountMarks() == 0)
                    for (Integer c = 2; c < 2 + dataFields; ++c) clickColumn(c);
                break;
            case kStepChartType: {
                bool chosen = false;
                for (bool o : f.chartType.option) chosen = chosen || o;
                if (!chosen) wizard_->ChartTypeClicked(kChartTypeOther);
                break;
            }
            case kStepParetoSampleSize:
                if (!f.paretoSampleSize[0] && !f.paretoSampleSize[1]) f.paretoSampleSize = {true, false};
                break;
            case kStepSampleSize:
                if (wizard_->CountMarks() == 0) clickColumn(link.ExDataChartFields[0]);
                break;
            case kStepUpdating:
                if (!f.updating[0] && !f.updating[1]) wizard_->UpdatingClicked(0);
                break;
            default: break;
        }
    }
    // Next until the step is on screen, each step passed as a user would.
    void nextUntil(Long wanted) {
        for (int guard = 0; guard < 30 && step() != wanted; ++guard) {
            passStep();
            wizard_->Next();
        }
        ASSERT_EQ(step(), wanted);
    }

    clsData link;
    RecordingWizardWindow window;
    Integer dataFields = 2;  // marked from the second column on when the test marks none
    std::shared_ptr<MemoryTables> tables = std::make_shared<MemoryTables>();
    std::shared_ptr<FakeWorkbooks> workbooks = std::make_shared<FakeWorkbooks>();

private:
    std::unique_ptr<TaplineWizard> wizard_;
    std::shared_ptr<db::Backend> previousBackend_;
};

}  // namespace vg::tapline::testing
