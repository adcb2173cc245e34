// The connection wizard's window driven as a user drives it: options clicked, boxes typed into,
// Next, Back and Cancel pressed, the open-file dialog and the editor of the whole string
// answered once they show. Under Xvfb the test of every panel saves each as a picture.
#include "hookup/window/frm_conn_wizard.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "hookup/window/frm_conn_string_editor.h"
#include "tests/hookup/logic/wizard_test_support.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"

namespace vg::hookup {
namespace {

// These tests operate the real window through its controls, found by object name, and check the
// visible panels together with the connection object that the window writes to. The fixture owns
// the connection, a temporary folder and the window; open() builds the window, so the connection's
// fields must be set before it. A dialog runs inside the click that opens it, so its answer has to
// be registered with whenShown before that click. Texts reach the controls through qs(), which
// reads them as UTF-8.
QString qs(const char* text) { return QString::fromUtf8(text); }

class FrmConnWizardTest : public tapline::testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        conn.blnEnterAtStart = true;
        conn.strCaption = "Data Wizard - Connection";
        // A starting value that closing the window visibly replaces: the first test expects 0 here
        // afterwards.
        conn.WindowStateVariable = -1;
    }

    // The window, shown and entered at its first step.
    FrmConnWizard& open() {
        // On a second call the new window is built before the assignment destroys the old one, so
        // for a moment both stand on the same connection.
        window_ = std::make_unique<FrmConnWizard>(conn);
        window_->show();
        // EXPECT is used because an ASSERT can only return from a void function, and this one
        // returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QApplication::processEvents();
        return *window_;
    }
    template <typename W = QWidget>
    W* control(const char* name) {
        // The search needs both the object name and the type W to match. A miss records a failure
        // with the name and yields null, so a renamed control has to be renamed in these tests
        // too.
        W* found = window_->findChild<W*>(qs(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool shown(const char* name) { return control(name)->isVisible(); }
    void click(const char* name) {
        QWidget* w = control(name);
        // A radio button reacts only over its indicator and caption, not over its whole width. The
        // middle of a wide one may lie beyond a short caption, so the click goes 8 pixels from the
        // left edge at half height.
        if (auto* option = qobject_cast<QRadioButton*>(w))
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Next, with the open-file dialog answered by the file given.
    void nextChoosing(const QString& file) {
        vg::testing::whenShown("CMDialog1", [file](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            // This child exists only in Qt's own file dialog, not in one supplied by the platform.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            // QFileDialog makes accept protected, so it is named through QDialog. The call is
            // virtual and still runs the file dialog's own version, with its handling of the typed
            // name.
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        click("cmdNext");
    }
    // A row of the list of database kinds, picked as a user picks it.
    void chooseKind(int row) {
        auto* kinds = control<QComboBox>("cmbDataBases");
        kinds->setCurrentIndex(row);
        // Setting the index in code does not send activated, which Qt keeps for a choice made by
        // the user. Without this line a handler of that signal would not run.
        Q_EMIT kinds->activated(row);
        QApplication::processEvents();
    }
    QString makeFile(const char* name) {
        const QString path = folder_.filePath(qs(name));
        QFile file(path);
        // The file stays empty and is closed when the QFile goes out of scope. It is removed with
        // folder_ at the end of the test.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    // The argument boxes shown, as "caption=text" (a masked box as "caption=*").
    std::vector<std::string> argumentsShown() {
        std::vector<std::string> shownBoxes;
        for (int i = 0;; ++i) {
            auto* label = window_->findChild<QLabel*>(QStringLiteral("lblArguments_%1").arg(i));
            auto* box = window_->findChild<QLineEdit*>(QStringLiteral("txtArguments_%1").arg(i));
            if (label == nullptr || box == nullptr) break;
            // A hidden box is skipped and does not end the loop, since visible ones may follow it.
            // Only the first index without a label or box ends it.
            if (!box->isVisible()) continue;
            // A masked box gives "*" whether or not anything was typed, so "Password=*" says that
            // the box is shown and masked, not that it is filled.
            const bool masked = box->echoMode() == QLineEdit::Password;
            shownBoxes.push_back(label->text().toStdString() + "=" + (masked ? "*" : box->text().toStdString()));
        }
        return shownBoxes;
    }
    // Finds the box by the exact text of the label with the same index, hidden ones included. An
    // "&" that marks a shortcut key is part of that text. Without a match it records a failure and
    // returns null.
    QLineEdit* boxCaptioned(const char* caption) {
        for (int i = 0;; ++i) {
            auto* label = window_->findChild<QLabel*>(QStringLiteral("lblArguments_%1").arg(i));
            if (label == nullptr) break;
            if (label->text() == qs(caption))
                return window_->findChild<QLineEdit*>(QStringLiteral("txtArguments_%1").arg(i));
        }
        ADD_FAILURE() << "no box captioned " << caption;
        return nullptr;
    }

    clsConn conn;
    QTemporaryDir folder_;
    // Declared last and so destroyed first, while the connection that it was built on still
    // exists.
    std::unique_ptr<FrmConnWizard> window_;
};

TEST_F(FrmConnWizardTest, AnAccessFileGoesThroughItsPanelsToTheFinish) {
    open();
    EXPECT_EQ(window_->windowTitle(), qs("Data Wizard - Connection"));
    EXPECT_TRUE(shown("fraLinkTo"));
    EXPECT_FALSE(shown("fraConnectionString"));
    EXPECT_FALSE(control("cmdBack")->isEnabled());
    EXPECT_FALSE(control("cmdFinish")->isEnabled());
    EXPECT_EQ(control<QComboBox>("cmbDataBases")->count(), 23);
    EXPECT_EQ(control<QLabel>("lblDescription")->text(),
              qs("Please select the file or database you wish to attach or import."));

    // Next with no option: the message, and the panel stays.
    click("cmdNext");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Please select an option.");
    EXPECT_TRUE(shown("fraLinkTo"));

    click("optLinkToAccessDBFile");
    const QString file = makeFile("Plant.MDB");
    nextChoosing(file);
    ASSERT_TRUE(shown("fraConnectionString"));
    EXPECT_EQ(conn.ExDataFileName, file.toStdString());
    // Of all the argument boxes, an Access file shows just these two, and the chosen path is
    // already filled in.
    EXPECT_EQ(argumentsShown(), (std::vector<std::string>{"File Name=" + file.toStdString(), "Password=*"}));
    EXPECT_FALSE(shown("txtOthers"));
    EXPECT_FALSE(control("cmdBack")->isEnabled());

    QTest::keyClicks(boxCaptioned("Password"), qs("s3cret"));
    click("cmdNext");
    ASSERT_TRUE(shown("fraTableOrSQLStoredProc"));
    // The capital letters of Plant.MDB do not matter: the file gets the *.mdb driver. The path
    // itself goes between this part and the one checked next.
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=");
    // The password goes after the file name. The 13 characters compared are ";Pwd=" and the marker
    // "@secret:", which stands where the typed text would be; what follows the marker is not
    // compared.
    EXPECT_EQ(conn.ExDataOtherAfterFileName.substr(0, 13), ";Pwd=@secret:");
    EXPECT_TRUE(control<QRadioButton>("optTableNotSQL")->isChecked());

    // The SQL clause's panel, its clause kept with its line break as two blanks.
    click("optTrueSQLNotTable");
    click("cmdNext");
    ASSERT_TRUE(shown("txtTrueSQLOrCommand"));
    EXPECT_TRUE(shown("fraNumLinesToRead"));
    EXPECT_FALSE(static_cast<QPushButton*>(control("cmdNext"))->isDefault());
    // The box holds a single newline character, yet two blanks are stored, the same result as for
    // a carriage return and line feed in the logic's own test.
    control<QPlainTextEdit>("txtTrueSQLOrCommand")->setPlainText(qs("SELECT *\nFROM Lines"));
    click("cmdNext");
    // There is no panel after the clause, so this Next finishes the wizard and hides the window.
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->wizard().blnCancel);
    EXPECT_EQ(conn.ExDataSQL, "SELECT *  FROM Lines");
    EXPECT_TRUE(conn.ExDatablnTrueUserSQLDoNotChange);
    EXPECT_EQ(conn.ExDataFileType, 1);
    // Closed: its place and size go back to the object.
    EXPECT_EQ(conn.WindowStateVariable, 0);
    EXPECT_GT(conn.sngWidthWindow, 0);
}

TEST_F(FrmConnWizardTest, ADatabaseOfAServerAsksForItsArgumentsAndBackShowsThemAll) {
    open();
    click("optLinkviaCombo");
    chooseKind(0);
    click("cmdNext");
    ASSERT_TRUE(shown("fraConnectionString"));
    EXPECT_EQ(argumentsShown(), (std::vector<std::string>{"Server=", "Database Name=", "User Name=", "Password=*"}));
    // A kind with boxes of its own does not open the editor of the whole string; row 16 of the
    // list does.
    EXPECT_TRUE(window_->findChild<QWidget*>(QStringLiteral("frmConnStringEditor")) == nullptr);
    QTest::keyClicks(boxCaptioned("Server"), qs("db1"));
    QTest::keyClicks(boxCaptioned("Database Name"), qs("plant"));
    click("cmdNext");
    ASSERT_TRUE(shown("fraTableOrSQLStoredProc"));
    // User Name and Password were left empty and leave no trace in the string: only the provider
    // and the two filled boxes appear.
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Provider=sqloledb;Data Source=db1;Initial Catalog=plant;");
    EXPECT_EQ(conn.ExDataFileName, "");

    click("cmdBack");
    ASSERT_TRUE(shown("fraConnectionString"));
    // On the way back the boxes are built from the stored string and not from the kind's template.
    // Its three parts give three boxes, captioned with their keywords, and the two arguments left
    // empty are gone.
    EXPECT_EQ(argumentsShown(),
              (std::vector<std::string>{"&Provider=sqloledb", "&Data Source=db1", "&Initial Catalog=plant"}));
    EXPECT_TRUE(shown("txtOthers"));
    EXPECT_FALSE(control("cmdBack")->isEnabled());
}

TEST_F(FrmConnWizardTest, MakeOpensTheEditorOfTheWholeString) {
    open();
    click("optLinkviaCombo");
    chooseKind(16);  // Other (no filename)
    // Entering the panel opens the editor at once: its string goes on to the next panel.
    vg::testing::whenShown("frmConnStringEditor", [](QWidget* editor) {
        editor->findChild<QPlainTextEdit*>(QStringLiteral("txtConnectionString"))
            ->setPlainText(QStringLiteral("DSN=Plant;\nUID=qe"));
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    click("cmdNext");
    ASSERT_TRUE(shown("fraTableOrSQLStoredProc"));
    // The line break typed into the editor is dropped without a substitute, unlike one in an SQL
    // clause, which turns into two blanks.
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "DSN=Plant;UID=qe");

    // Back opens the editor again, and stays on the panel: cancelled, the whole string is in
    // the Others box; Make, cancelled, keeps it.
    int editorShown = 0;
    const auto cancelEditor = [&editorShown](QWidget* editor) {
        ++editorShown;
        // The editor receives the stored string both times, which shows that the first cancel
        // changed nothing.
        EXPECT_EQ(editor->findChild<QPlainTextEdit*>(QStringLiteral("txtConnectionString"))->toPlainText(),
                  QStringLiteral("DSN=Plant;UID=qe"));
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    };
    vg::testing::whenShown("frmConnStringEditor", cancelEditor);
    click("cmdBack");
    ASSERT_TRUE(shown("txtOthers"));
    EXPECT_EQ(control<QPlainTextEdit>("txtOthers")->toPlainText(), qs("DSN=Plant;UID=qe"));
    // The answer is registered again for the second opening, and the count of 2 below proves that
    // Back and Make each opened the editor.
    vg::testing::whenShown("frmConnStringEditor", cancelEditor);
    click("cmdMakeConnString");
    EXPECT_EQ(editorShown, 2);
    EXPECT_EQ(control<QPlainTextEdit>("txtOthers")->toPlainText(), qs("DSN=Plant;UID=qe"));
    EXPECT_TRUE(shown("fraConnectionString"));
}

TEST_F(FrmConnWizardTest, CancelAndEscLeaveTheWizardCancelled) {
    for (const bool esc : {false, true}) {
        conn = clsConn();
        // The fresh object has lost what SetUp put into it, so the start flag must be set again
        // before open().
        conn.blnEnterAtStart = true;
        open();
        click("optLinkToExcelFile");
        if (esc)
            EXPECT_TRUE(vg::testing::EscapePressesCancel(*window_, {"", "cmdCancel"}));
        else
            click("cmdCancel");
        EXPECT_FALSE(window_->isVisible()) << esc;
        EXPECT_TRUE(window_->wizard().blnCancel) << esc;
        // The option was clicked but Next was not pressed, so the connection still has its type 0.
        // A choice on the panel reaches the object only through Next.
        EXPECT_EQ(conn.ExDataFileType, 0) << esc;
    }
}

TEST_F(FrmConnWizardTest, AnExistingLinkOpensAtItsLastPanel) {
    // SetUp asked for a start at the beginning; that flag has to go off for the other one to be
    // the only request.
    conn.blnEnterAtStart = false;
    conn.blnEnterAtEnd = true;
    conn.ExDataFileType = 4;
    conn.ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Servername=db1;Database=plant;";
    open();
    ASSERT_TRUE(shown("fraTableOrSQLStoredProc"));
    EXPECT_TRUE(control<QRadioButton>("optTableNotSQL")->isChecked());
    click("cmdBack");
    ASSERT_TRUE(shown("fraConnectionString"));
    // "Servername" is no "Server": it stays with the rest.
    EXPECT_EQ(argumentsShown(), (std::vector<std::string>{"&Driver={PostgreSQL Unicode}", "&Database=plant"}));
    EXPECT_TRUE(shown("txtOthers"));
    // The part without a box of its own is kept whole, with its semicolon, so nothing of the link
    // is lost when the string is taken apart.
    EXPECT_EQ(control<QPlainTextEdit>("txtOthers")->toPlainText(), qs("Servername=db1;"));
}

// The editor of the whole string lists the data sources that the machine's ODBC set-up names,
// and one picked stands for the whole connection.
TEST_F(FrmConnWizardTest, TheEditorOffersTheOdbcDataSourcesOfTheMachine) {
    const QString ini = folder_.filePath(QStringLiteral("odbc.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[PlantLines]\nDriver=SQLite3\nDatabase=/tmp/plant.db\n");
    file.close();
    const char* before = std::getenv("ODBCINI");
    // The value is copied because setenv may invalidate the text that getenv points to. Afterwards
    // the pointer only tells whether the variable was set at all.
    const std::string kept = before ? before : "";
    setenv("ODBCINI", ini.toLocal8Bit().constData(), 1);

    // The variable must be set before this line, because the list is already filled when the
    // editor has been constructed.
    FrmConnStringEditor editor;
    auto* sources = editor.findChild<QListWidget*>(QStringLiteral("lstDataSources"));
    ASSERT_NE(sources, nullptr);
    std::vector<std::string> listed;
    for (int i = 0; i < sources->count(); ++i) listed.push_back(sources->item(i)->text().toStdString());
    // The entry is searched for and the list is not compared as a whole, since the machine may
    // name data sources of its own.
    EXPECT_NE(std::find(listed.begin(), listed.end(), "PlantLines (SQLite3)"), listed.end());
    vg::testing::whenShown("frmConnStringEditor", [sources](QWidget* w) {
        const QList<QListWidgetItem*> found =
            sources->findItems(QStringLiteral("PlantLines (SQLite3)"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        sources->setCurrentItem(found.front());
        vg::testing::SaveScreenshot(*w, "conn_wizard_make_editor_data_sources");
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdUseDataSource")), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    // The picked source replaces the string passed in completely. The "(SQLite3)" of the list
    // entry is only for display and does not reach the result.
    EXPECT_EQ(editor.Edit("Driver={SQLite3};Database=/tmp/other.db;"), "DSN=PlantLines;");
    // A variable that was not set before is removed again, because an empty one is not the same as
    // none and would outlive this test in the process.
    if (before)
        setenv("ODBCINI", kept.c_str(), 1);
    else
        unsetenv("ODBCINI");
}

// Every panel as the user meets it: the control that stands for the panel shown, every control
// on screen whole inside the window, and (under Xvfb) its picture.
TEST_F(FrmConnWizardTest, EveryPanelShowsItsControlsWholeInsideTheWindow) {
    const auto shows = [this](const char* control, const char* picture) {
        EXPECT_TRUE(shown(control)) << picture;
        const QRect inside = window_->rect();
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            // Controls of panels that are not showing are passed over, and so are child widgets
            // that are windows of their own, such as dialogs, whose place is not bound to this
            // window.
            if (!w->isVisibleTo(window_.get()) || w->isWindow()) continue;
            // A control's position counts from its parent, so it is converted first: one at (10,
            // 20) in a frame at (100, 50) lies at (110, 70) in the window.
            const QRect at(w->mapTo(window_.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(inside.contains(at)) << picture << ": " << w->metaObject()->className() << " "
                                             << w->objectName().toStdString() << " reaches out of the window";
        }
        vg::testing::SaveScreenshot(*window_, picture);
        // The keys of the panel: Enter presses Next where it is the default, Esc Cancel.
        SCOPED_TRACE(picture);
        const auto* next = window_->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        vg::testing::ExpectDialogKeys("FrmConnWizard", *window_,
                                      {next->isDefault() && next->isVisible() ? "cmdNext" : "", "cmdCancel"});
    };
    open();
    shows("fraLinkTo", "conn_wizard_1_source");

    click("optLinkviaCombo");
    chooseKind(0);
    click("cmdNext");
    shows("fraConnectionString", "conn_wizard_2_server_arguments");
    click("cmdNext");
    shows("fraTableOrSQLStoredProc", "conn_wizard_3_rows");
    click("cmdBack");
    shows("fraConnectionString", "conn_wizard_2_all_arguments_after_back");
    // Without this flag an editor that did not open would go unnoticed, since the lambda would
    // simply not run.
    bool edited = false;
    vg::testing::whenShown("frmConnStringEditor", [&edited](QWidget* editor) {
        edited = true;
        vg::testing::SaveScreenshot(*editor, "conn_wizard_make_editor");
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    click("cmdMakeConnString");
    EXPECT_TRUE(edited);
    click("cmdNext");
    click("optTrueSQLNotTable");
    click("cmdNext");
    control<QPlainTextEdit>("txtTrueSQLOrCommand")->setPlainText(qs("SELECT LineNo, Width\nFROM Lines"));
    shows("txtTrueSQLOrCommand", "conn_wizard_4_sql_clause");
    // Back returns to the rows panel without finishing, so the choice can be changed and the fifth
    // panel reached in the same window.
    click("cmdBack");
    click("optStoredProcNotTableSql");
    click("cmdNext");
    shows("cmbStoredProc", "conn_wizard_5_stored_procedure");
    // Far smaller than the panels need, so this size is only pictured and not put through the
    // check that every control fits.
    window_->resize(200, 120);
    QApplication::processEvents();
    vg::testing::SaveScreenshot(*window_, "conn_wizard_5_very_small");
    click("cmdCancel");

    // The second way needs a connection without the server's string and type, so object and window
    // are both made anew.
    conn = clsConn();
    conn.blnEnterAtStart = true;
    open();
    click("optLinkToAccessDBFile");
    nextChoosing(makeFile("plant.mdb"));
    QTest::keyClicks(boxCaptioned("Password"), qs("s3cret"));
    EXPECT_EQ(argumentsShown().back(), "Password=*");
    shows("fraConnectionString", "conn_wizard_2_access_file");
    click("cmdCancel");
}

TEST_F(FrmConnWizardTest, TheStringEditorTakesEnterForOkAndEscForCancel) {
    // The entry gives a maker and not a finished dialog, so the helper can construct the editor
    // itself. The two names are the buttons expected for Enter and Esc.
    vg::testing::ExpectKeysOfEveryDialog(
        {{"FrmConnStringEditor", [] { return std::make_unique<FrmConnStringEditor>(); }, {"cmdOK", "cmdCancel"}}});
}

}  // namespace
}  // namespace vg::hookup
