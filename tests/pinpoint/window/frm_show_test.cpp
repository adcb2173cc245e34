// The symbols add-on's options window: what it shows of the chart's options and the settings,
// how its lists, options and colour swatches answer the user, and what OK hands back.
#include "pinpoint/window/frm_show.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_messages.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"

namespace vg::pinpoint {
namespace {

using vg::testing::whenShown;

// Runs the real FrmShow window against settings in memory and a chart with four reference lines.
// The window takes its starting state from an OptionsWindowFields and the chart, and answers
// clicks on its lists, options, pictures and swatches. OK puts the choices into the same fields
// and the colours into the settings, so the fields have to outlive the window. The tests find the
// controls by object name, press them, and then look at the window, the fields, the settings or
// the recorded messages.
class FrmShowTest : public ::testing::Test {
protected:
    // Fresh settings in memory keep one test's colours from reaching the next, and messages are
    // recorded and answered with OK instead of being shown.
    void SetUp() override {
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        SetAddOnMessageBox([this](const std::string& prompt, int, const std::string&) {
            messages.push_back(prompt);
            return kAddOnAnswerOk;
        });
        // Reference lines 1 and 3 are drawn on the data chart, 2 on the range chart, 4 not at all.
        const char* texts[] = {"Target", "Range", "Minimum", "Hidden"};
        const Single values[] = {12.5f, 3, 8, 9};
        for (Integer n = 1; n <= 4; ++n) {
            chart.ReferenceText[n] = texts[n - 1];
            chart.Reference[n] = values[n - 1];
            chart.RefLine[n] = n != 4;
            chart.RefGType[n] = n == 2 ? 1 : 0;
        }
    }
    // The message function captures this fixture, so it has to go before the fixture does.
    void TearDown() override {
        SetAddOnMessageBox({});
        installUserSettings(previous_);
    }

    // EXPECT is used because GoogleTest's ASSERT macros cannot stand in a function that returns a
    // value.
    template <class W>
    W* child(QWidget& w, const QString& name) {
        W* found = w.findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QStringList items(QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        return texts;
    }

    AddOnDataObject chart{AddOnContract{"Pinpoint", "", "", {}}};
    std::vector<std::string> messages;

private:
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(FrmShowTest, TheListsOfferTheDataChartsReferenceLinesAndShowTheTargets) {
    OptionsWindowFields fields;
    fields.options = {0, 3, -1, 1};
    FrmShow window(fields, chart);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(items(child<QComboBox>(window, QStringLiteral("cmbReflines_%1").arg(n))),
                  (QStringList{QStringLiteral("(none)"), QStringLiteral("Target=12.5"), QStringLiteral("Minimum=8")}));
    EXPECT_EQ(child<QComboBox>(window, QStringLiteral("cmbReflines_0"))->currentText(), QStringLiteral("Minimum=8"));
    EXPECT_EQ(child<QComboBox>(window, QStringLiteral("cmbReflines_1"))->currentText(), QStringLiteral("(none)"));
    EXPECT_EQ(child<QComboBox>(window, QStringLiteral("cmbReflines_2"))->currentText(), QStringLiteral("Target=12.5"));
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optTargets_UseRefLines"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optBothLeftRightBad"))->isChecked());
    EXPECT_TRUE(fields.cancel) << "until OK";

    // Choosing the control limits clears the lists; choosing a line in a list chooses the targets.
    child<QRadioButton>(window, QStringLiteral("optTargets_UseNormalLimits"))->click();
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(child<QComboBox>(window, QStringLiteral("cmbReflines_%1").arg(n))->currentIndex(), 0);
    QComboBox* centre = child<QComboBox>(window, QStringLiteral("cmbReflines_1"));
    // Qt sends activated only for a choice by the user and not for setCurrentIndex, so the test
    // sends it itself.
    centre->setCurrentIndex(2);
    Q_EMIT centre->activated(2);
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optTargets_UseRefLines"))->isChecked());
    // With this list back at (none) no target remains, and the option returns to the normal
    // limits.
    centre->setCurrentIndex(0);
    Q_EMIT centre->activated(0);
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optTargets_UseNormalLimits"))->isChecked());

    centre->setCurrentIndex(1);
    child<QRadioButton>(window, QStringLiteral("optLeftGoodRightBad"))->click();
    child<QPushButton>(window, QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(fields.cancel);
    EXPECT_EQ(fields.options, (SymbolsOptions{-1, -1, 1, -1}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrmShowTest, WithoutADirectionOrASymbolsChoiceOkAssumesUpGoodAndAllSymbols) {
    OptionsWindowFields fields;
    // Neither 7 nor 5 matches an option, so both groups open without a choice and OK has to fill
    // them in, with one message for each.
    fields.options.direction = 7;
    fields.whichSymbols = 5;
    FrmShow window(fields, chart);
    for (const char* name : {"optLeftGoodRightBad", "optBothLeftRightBad", "optRightGoodLeftBad", "optSetAllSymbs",
                             "optSetOnlyDefault", "optSetExceptAlphanumeric", "optUseTB", "optNone"})
        EXPECT_FALSE(child<QRadioButton>(window, QString::fromLatin1(name))->isChecked()) << name;
    child<QPushButton>(window, QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(messages, (std::vector<std::string>{"Assuming Up Good, Down Bad", "Asuming setting all symbols"}));
    EXPECT_EQ(fields.options.direction, 1);
    EXPECT_EQ(fields.whichSymbols, -1);
    // For the choice of add-on nothing is assumed: left open, both fields stay false.
    EXPECT_FALSE(fields.useAddOn);
    EXPECT_FALSE(fields.none);
}

TEST_F(FrmShowTest, TheSwatchesShowTheSharedColoursAndOkWritesThem) {
    // A colour number is red plus 256 times green plus 65536 times blue, so this is full blue, and
    // the 128 expected further down is the dark red #800000.
    SaveSetting("tallyboard", "DefaultColours", "Good", "16711680");  // blue
    OptionsWindowFields fields;
    fields.none = true;
    FrmShow window(fields, chart);
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optNone"))->isChecked());
    // The up colour for both bad, never written, shows dark red on the colours' tab.
    auto* tabs = child<QTabBar>(window, QStringLiteral("tabOptions"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    vg::testing::SaveScreenshot(window, "pinpoint-colours-never-written");
    EXPECT_TRUE(child<QLabel>(window, QStringLiteral("picGood0Bad1Colour_2"))
                    ->styleSheet()
                    .contains(QStringLiteral("#800000")));
    // A double click on the bad colour's swatch opens the colour dialog, where a colour is chosen.
    whenShown("ColourChooser", [](QWidget* w) {
        auto* chooser = static_cast<QColorDialog*>(w);
        chooser->setCurrentColor(QColor(1, 2, 3));
        chooser->accept();
    });
    // The answer has to be registered before this click, since the click is what opens the colour
    // dialog.
    QTest::mouseDClick(child<QLabel>(window, QStringLiteral("picGood0Bad1Colour_1")), Qt::LeftButton);
    // The second dialog belongs to the NoSignificance swatch and is dismissed, so that colour
    // stays at the 65535 it had.
    whenShown("ColourChooser", [](QWidget* w) { static_cast<QColorDialog*>(w)->reject(); });
    child<QPushButton>(window, QStringLiteral("cmdGood0Bad1Colour_3"))->click();
    child<QCheckBox>(window, QStringLiteral("chkResetColours"))->click();
    vg::testing::SaveScreenshot(window, "pinpoint-chosen-colours");
    child<QPushButton>(window, QStringLiteral("cmdOK"))->click();
    EXPECT_TRUE(fields.none);
    EXPECT_TRUE(fields.resetColours);
    EXPECT_FALSE(fields.resetSymbols);
    // OK writes the colours whether they were changed or not, so even the two that were only shown
    // are saved.
    EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "Good", ""), "16711680");
    EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "Bad", ""), std::to_string(1 + 2 * 256 + 3 * 65536));
    EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "UpForBothBad", ""), "128") << "as shown";
    EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "NoSignificance", ""), "65535") << "cancelled: kept";
}

TEST_F(FrmShowTest, RestoreDefaultsPutsBackTheFourColoursAndCancelWritesNothing) {
    for (const char* key : {"Good", "Bad", "UpForBothBad", "NoSignificance"})
        SaveSetting("tallyboard", "DefaultColours", key, "7");
    {
        // 7 differs from all four defaults, so finding it after Cancel proves that a restore stays
        // within the window until OK.
        OptionsWindowFields fields;
        FrmShow window(fields, chart);
        child<QPushButton>(window, QStringLiteral("cmdRestoreDefaultColours"))->click();
        child<QPushButton>(window, QStringLiteral("cmdCancel"))->click();
        EXPECT_TRUE(fields.cancel);
        EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "Good", ""), "7");
    }
    OptionsWindowFields fields;
    FrmShow window(fields, chart);
    child<QPushButton>(window, QStringLiteral("cmdRestoreDefaultColours"))->click();
    child<QPushButton>(window, QStringLiteral("cmdOK"))->click();
    // Restoring gives UpForBothBad 6291711, that is 255 + 96 * 65536, and not the 128 that the
    // window shows while the setting was never written.
    const char* expected[][2] = {
        {"Good", "65280"}, {"Bad", "255"}, {"UpForBothBad", "6291711"}, {"NoSignificance", "65535"}};
    for (const auto& e : expected) EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", e[0], ""), e[1]) << e[0];
}

TEST_F(FrmShowTest, AClickOnADirectionsPictureChoosesIt) {
    OptionsWindowFields fields;
    FrmShow window(fields, chart);
    QTest::mouseClick(child<QLabel>(window, QStringLiteral("imgBothLeftRightBad")), Qt::LeftButton);
    EXPECT_TRUE(child<QRadioButton>(window, QStringLiteral("optBothLeftRightBad"))->isChecked());
    // The second picture replaces the first one's choice of 0, so OK hands back -1.
    QTest::mouseClick(child<QLabel>(window, QStringLiteral("imgLeftGoodRightBad")), Qt::LeftButton);
    child<QPushButton>(window, QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(fields.options.direction, -1);
}

// OK is the default from every page of the options; Esc presses Cancel.
TEST_F(FrmShowTest, EnterPressesOkAndEscCancelsOnEveryPage) {
    // The keys must work whichever page is in front, so each of the four gets windows of its own.
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        // The factory below captures the fields by reference, so they are declared outside it and
        // outlive the windows it makes.
        OptionsWindowFields fields;
        vg::testing::ExpectKeysOfEveryDialog({{"FrmShow",
                                               [&] {
                                                   auto window = std::make_unique<FrmShow>(fields, chart);
                                                   // The page is chosen before the window is handed
                                                   // over, so the keys already meet it in front.
                                                   window->findChild<QTabBar*>()->setCurrentIndex(page);
                                                   return window;
                                               },
                                               {"cmdOK", "cmdCancel"}}});
    }
}

}  // namespace
}  // namespace vg::pinpoint
