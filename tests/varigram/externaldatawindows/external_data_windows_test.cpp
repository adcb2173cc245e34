// The windows of the external-data commands on the offscreen platform: the choice of data-link
// component, the attachment changes dialog with its pages and checks, and the drill-down setup.
// With VG_SCREENSHOT_DIR set to a folder, each window is saved there as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/externaldata/attachment_changes.h"
#include "varigram/externaldatawindows/frm_drill_down_setup.h"
#include "varigram/externaldatawindows/frm_ex_data_mod.h"
#include "varigram/externaldatawindows/frm_which_data_link.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

using testing::whenShown;

template <typename W>
W* find(QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void typeInto(QWidget* window, const char* name, const char* text) {
    QLineEdit* edit = find<QLineEdit>(window, QString::fromLatin1(name));
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

void click(QWidget* window, const char* name) { find<QPushButton>(window, QString::fromLatin1(name))->click(); }

void screenshot(QWidget* window, const char* name) { testing::SaveScreenshot(*window, name); }

class ExternalDataWindowsTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        c.TNVal = 4;
        c.GVMax = 4;
        const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
        for (Long i = 0; i < 5; ++i) c.HAxL.at(i) = days[i];
        c.ExDataFileType = 4;
        c.ExDataTable = "sales";
        c.ExDataChartFields.at(0) = "amount";
        c.ExDataStartHaxlPosition = 0;
        c.ExDataLastHAxLPosition = 9;  // shifted out of the chart
        c.ExDatablnUpdateFROM1stInExternalData = true;
        c.ExDatablnUpdateINTO1stInVG = true;
        windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    }
    void TearDown() override {
        installUserSettings(previous_);
        ExternalDataTest::TearDown();
    }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(ExternalDataWindowsTest, TheChangesDialogChecksItsPositionsAndShiftAndStoresItsTab) {
    bool sawRefusals = false;
    whenShown("frmExDataMod", [&](QWidget* w) {
        QTabBar* tabs = find<QTabBar>(w, QStringLiteral("TabStrip1"));
        EXPECT_EQ(tabs->currentIndex(), 1) << "the Main Links page the first time";
        EXPECT_TRUE(find<QWidget>(w, QStringLiteral("fraOptions(1)"))->isVisible());
        EXPECT_FALSE(find<QWidget>(w, QStringLiteral("fraOptions(2)"))->isVisible());
        screenshot(w, "frmExDataMod_mainlinks");
        tabs->setCurrentIndex(2);
        EXPECT_TRUE(find<QWidget>(w, QStringLiteral("fraOptions(2)"))->isVisible());
        QComboBox* last = find<QComboBox>(w, QStringLiteral("cmbHaxlPlace(1)"));
        EXPECT_EQ(last->count(), 5);
        EXPECT_EQ(last->currentIndex(), -1);
        EXPECT_TRUE(find<QRadioButton>(w, QStringLiteral("optUpdating(0)"))->isChecked());
        screenshot(w, "frmExDataMod_position");
        click(w, "cmdOK");
        EXPECT_EQ(windows.prompts().back().rfind("The last position in Varigram is unset.", 0), 0u);
        last->setCurrentIndex(4);
        typeInto(w, "txtShiftAlong", "-1");
        click(w, "cmdOK");
        EXPECT_EQ(windows.prompts().back(), "The number of places Shifted Along must be a non-negative number.");
        EXPECT_TRUE(w->isVisible()) << "a refusal leaves the dialog open";
        sawRefusals = true;
        typeInto(w, "txtShiftAlong", "0");
        typeInto(w, "txtDataField", "total");
        tabs->setCurrentIndex(3);
        click(w, "cmdOK");
    });
    ShowAttachmentChangesWindow();
    EXPECT_TRUE(sawRefusals);
    // One notice of a connection-string link at opening.
    EXPECT_EQ(windows.prompts().front().rfind("It might be unwise to directly change", 0), 0u);
    EXPECT_EQ(workingChart().ExDataChartFields.at(0), "total");
    EXPECT_EQ(workingChart().ExDataLastHAxLPosition, 4);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Attachment Changes"}));
    EXPECT_EQ(AttachmentChangesStartTab(), 4);

    // Cancel stores neither the link nor the tab.
    whenShown("frmExDataMod", [](QWidget* w) {
        EXPECT_EQ(find<QTabBar>(w, QStringLiteral("TabStrip1"))->currentIndex(), 3);
        find<QTabBar>(w, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        typeInto(w, "txtDataField", "other");
        click(w, "cmdCan");
    });
    ShowAttachmentChangesWindow();
    EXPECT_EQ(workingChart().ExDataChartFields.at(0), "total");
    EXPECT_EQ(AttachmentChangesStartTab(), 4);
}

TEST_F(ExternalDataWindowsTest, TheChoiceWindowGivesTheChosenEntryOrMinusOne) {
    whenShown("frmWhichDataLink", [](QWidget* w) {
        QListWidget* list = find<QListWidget>(w, QStringLiteral("lstLinks"));
        EXPECT_EQ(list->currentRow(), 1);
        screenshot(w, "frmWhichDataLink");
        w->close();  // the close box
    });
    EXPECT_EQ(ChooseDataLinkWindow({"Gauge link", "Bench link"}, 1), -1);
    whenShown("frmWhichDataLink", [](QWidget* w) {
        QListWidget* list = find<QListWidget>(w, QStringLiteral("lstLinks"));
        list->setCurrentRow(0);
        Q_EMIT list->itemDoubleClicked(list->item(0));
    });
    EXPECT_EQ(ChooseDataLinkWindow({"Gauge link", "Bench link"}, 1), 0);
    whenShown("frmWhichDataLink", [](QWidget* w) { click(w, "cmdCancel"); });
    EXPECT_EQ(ChooseDataLinkWindow({"Gauge link", "Bench link"}, 0), -1);
}

TEST_F(ExternalDataWindowsTest, TheDrillDownSetupStoresTypedLinesAsBlanksAndRefusesAnEmptyText) {
    whenShown("frmDrillDownSetup", [&](QWidget* w) {
        click(w, "cmdOK");
        EXPECT_EQ(windows.prompts().back(), "The SQL text box is empty.");
        auto* sql = find<QPlainTextEdit>(w, QStringLiteral("txtSQL"));
        sql->setFocus();
        QTest::keyClicks(sql, QStringLiteral("SELECT day, amount FROM sales"));
        QTest::keyClick(sql, Qt::Key_Return);
        QTest::keyClicks(sql, QStringLiteral("WHERE day = '%day%'"));
        typeInto(w, "txtReplacementText", "%day%");
        find<QRadioButton>(w, QStringLiteral("optLabel"))->setChecked(true);
        click(w, "cmdViewSample");
        EXPECT_EQ(windows.prompts().back(),
                  "Sample SQL for the first point:\r\n\r\nSELECT day, amount FROM sales\r\nWHERE day = 'Mon'");
        screenshot(w, "frmDrillDownSetup");
        click(w, "cmdOK");
    });
    ShowDrillDownSetupWindow();
    EXPECT_EQ(workingChart().strDrillDownSQL, "SELECT day, amount FROM sales  WHERE day = '%day%'");
    EXPECT_EQ(workingChart().strDrillDownReplacement, "%day%");
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Drill Down"}));

    // Clearing asks, keeps the statement and opens next time with its notice.
    windows.answerWith = [](const testing::RecordedBox&) { return kAnswerYes; };
    whenShown("frmDrillDownSetup", [](QWidget* w) {
        EXPECT_EQ(find<QPlainTextEdit>(w, QStringLiteral("txtSQL"))->toPlainText(),
                  QStringLiteral("SELECT day, amount FROM sales\nWHERE day = '%day%'"));
        click(w, "cmdClearSettings");
    });
    ShowDrillDownSetupWindow();
    EXPECT_EQ(workingChart().strDrillDownReplacement, "");
    EXPECT_EQ(workingChart().strDrillDownSQL, "SELECT day, amount FROM sales  WHERE day = '%day%'");
    windows.boxes.clear();
    whenShown("frmDrillDownSetup", [](QWidget* w) { click(w, "cmdCancel"); });
    ShowDrillDownSetupWindow();
    ASSERT_FALSE(windows.boxes.empty());
    EXPECT_EQ(windows.boxes.front().prompt.rfind("The drill down settings were previously cleared.", 0), 0u);
}

TEST_F(ExternalDataWindowsTest, EnterPressesOkAndEscCancelsInEveryExternalDataDialog) {
    testing::ExpectKeysOfEveryDialog({
        {"frmExDataMod", [] { return std::make_unique<frmExDataMod>(); }, {"cmdOK", "cmdCan"}},
        {"frmWhichDataLink",
         [] {
             return std::make_unique<frmWhichDataLink>(std::vector<std::string>{"Gauge link", "Bench link"}, 1);
         },
         {"cmdOK", "cmdCancel"}},
        {"frmDrillDownSetup", [] { return std::make_unique<frmDrillDownSetup>(); }, {"cmdOK", "cmdCancel"}},
    });
}

}  // namespace
}  // namespace vg
