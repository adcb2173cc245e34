// The connection string's boxes: what the template of each kind of database or a link's stored
// string gives, and the string the boxes give back.
#include "hookup/logic/connection_arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/passwords/password_scrambling.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::hookup {
namespace {

// Checks the round trip of a connection string: a row's template or a stored string is split into
// labelled boxes plus a remainder, and the boxes are joined into a string again. Tests call fresh
// or FillConnectionStringPlaceholders first, which fills the shared boxes member, then write into
// box texts as a user would and call MakeConnStringFromArguments. Passwords are in the clear in
// their boxes and scrambled in the joined string. The last stage passes such strings through
// db::TranslateConnectionString to see which driver and database they reach.
class ConnectionArguments : public tapline::testing::TaplineTest {
protected:
    // A new connection from the row's template.
    bool fresh(int row, const std::string& file = "", bool showAll = false) {
        // The first field is the stored string. Left empty, it makes the fill work from the
        // template of the given row.
        return FillConnectionStringPlaceholders({"", file, "", row}, kinds, showAll, boxes);
    }

    DatabaseKinds kinds;
    // Several tests fill this more than once, so they rely on each fill replacing the earlier
    // pairs, indexes and remainder.
    ArgumentBoxes boxes;
};

struct Pair {
    std::string keyword;
    std::string caption;
    std::string text;
    bool visible;
};

// Copies the four compared fields in box order, because ElementsAre checks the order as well as
// the contents.
std::vector<Pair> pairsOf(const ArgumentBoxes& boxes) {
    std::vector<Pair> pairs;
    for (const ArgumentBox& b : boxes.pairs) pairs.push_back({b.keyword, b.caption, b.text, b.visible});
    return pairs;
}

MATCHER_P4(IsPair, keyword, caption, text, visible, "") {
    return arg.keyword == keyword && arg.caption == caption && arg.text == text && arg.visible == visible;
}

using ::testing::ElementsAre;

TEST_F(ConnectionArguments, TheTableHoldsTheKindsInTheOrderOfTheList) {
    // An assertion, since the row lookups below would raise an error on a shorter table. Valid
    // rows run from 0 to 22, so 23 is the first one refused.
    ASSERT_EQ(kinds.rows().size(), 23u);
    EXPECT_EQ(kinds.row(0).name, "MS SQL Server");
    EXPECT_EQ(kinds.row(13).filter, "SQLite3 Files (*.db)|*.db|All Files|*.*");
    EXPECT_EQ(kinds.row(22).name, "Access (*.mdb)");
    EXPECT_EQ(kinds.Template(20), kinds.row(20).odbcTemplate);
    EXPECT_EQ(kinds.Template(17),
              "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%FN%;Extended Properties=\"Excel "
              "12.0 Xml;HDR=YES\";");
    EXPECT_TRUE(kinds.NeedsFile(13));
    EXPECT_FALSE(kinds.NeedsFile(0));
    EXPECT_FALSE(kinds.NeedsFile(kinds.intKindOtherNoFile));
    EXPECT_EQ(kinds.intKindAccessMdb, 22);
    EXPECT_EQ(vg::testing::errorNumberOf([&] { kinds.row(23); }), errnum::kSubscriptOutOfRange);
}

TEST_F(ConnectionArguments, ASqlServerConnectionAsksForFiveArgumentsAndTheWholeString) {
    EXPECT_TRUE(fresh(0));
    EXPECT_THAT(
        pairsOf(boxes),
        ElementsAre(IsPair("Provider", "&Provider", "sqloledb", false), IsPair("Data Source", "Server", "", true),
                    IsPair("Initial Catalog", "Database Name", "", true), IsPair("User Id", "User Name", "", true),
                    IsPair("Password", "Password", "", true)));
    // The indexes count from 0 within boxes.pairs, hidden boxes included: Provider is 0 and
    // Password is 4. A value of -1 means that the string has no such box.
    EXPECT_EQ(boxes.passwordIndex, 4);
    EXPECT_EQ(boxes.fileNameIndex, -1);
    EXPECT_FALSE(boxes.othersVisible);
    EXPECT_EQ(boxes.others, "");
}

TEST_F(ConnectionArguments, AnAccessFileGivesItsStringWithTheFileAndTheScrambledPassword) {
    EXPECT_FALSE(fresh(22, "/data/x.mdb"));
    EXPECT_THAT(pairsOf(boxes),
                ElementsAre(IsPair("Provider", "&Provider", "MSDASQL", false),
                            IsPair("Driver", "&Driver", "{Microsoft Access Driver (*.mdb)}", false),
                            IsPair("Dbq", "File Name", "/data/x.mdb", true), IsPair("Pwd", "Password", "", true)));
    EXPECT_EQ(boxes.fileNameIndex, 2);
    EXPECT_EQ(boxes.passwordIndex, 3);
    // The empty Pwd box is left out of the string altogether, not written as "Pwd=;".
    EXPECT_EQ(MakeConnStringFromArguments(boxes),
              "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=/data/x.mdb;");

    boxes.pairs[3].text = "s3cret";
    const std::string built = MakeConnStringFromArguments(boxes);
    const std::string prefix = "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=/data/x.mdb;Pwd=^";
    // The substr calls below start near the end of this prefix and would throw on a shorter
    // string, so the test stops here if it does not match.
    ASSERT_EQ(built.substr(0, prefix.size()), prefix);
    // The prefix already ends with the marker ^, so the start is one back: the marker and six
    // characters for the six of "s3cret". The closing semicolon then stands at prefix.size() + 6.
    const std::string scrambled = built.substr(prefix.size() - 1, 7);
    EXPECT_EQ(built.substr(prefix.size() + 6), ";");
    EXPECT_EQ(UnscramblePassword(scrambled), "s3cret");
    EXPECT_EQ(boxes.pairs[3].text, "s3cret");  // the box keeps it in the clear
}

TEST_F(ConnectionArguments, ArgumentsAreFoundOnlyWhereTheyBegin) {
    // "Password" is no argument of an Access 2007 file's string: its password box is the Jet one.
    fresh(21, "/d/y.accdb");
    // Guards the direct use of pairs[2] below.
    ASSERT_EQ(boxes.passwordIndex, 2);
    EXPECT_EQ(boxes.pairs[2].keyword, "Jet OLEDB:Database Password");
    boxes.pairs[2].text = "pw";
    // This comparison needs ScramblePassword to give the same text each time for the same
    // password.
    EXPECT_EQ(MakeConnStringFromArguments(boxes),
              "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/y.accdb;Jet OLEDB:Database Password=" +
                  ScramblePassword("pw") + ";");

    // A keyword inside a value, or inside a value in braces, is no argument.
    std::string connection = "Data Source=/srv/Database=old;Pwd={a;Uid=x};Database=new";
    // Each successful extraction changes the string, so these calls build on one another. Uid
    // stands only inside the braces of Pwd and is not found. PWD matches Pwd whatever the case,
    // and its braces are returned with the value. The first "Database=" belongs to the path, so
    // the later one gives "new".
    EXPECT_EQ(ExtractConnStringArgument("uid", connection), "");
    EXPECT_EQ(ExtractConnStringArgument("PWD", connection), "{a;Uid=x}");
    EXPECT_EQ(ExtractConnStringArgument("Database", connection), "new");
    // Extracted arguments are overwritten with NUL characters, not erased, so the length stays 56.
    // The first 30 characters remain, and positions 30 to 55, which held Pwd and Database with the
    // separator between them, are all NUL.
    EXPECT_EQ(connection.size(), 56u);
    EXPECT_EQ(connection.substr(0, 30), "Data Source=/srv/Database=old;");
    EXPECT_EQ(connection.find_first_not_of('\0', 30), std::string::npos);
}

TEST_F(ConnectionArguments, TheRestOfATemplateStaysInTheOthersBoxWithItsSeparators) {
    struct Case {
        int row;
        std::string file;
        std::string others;
    };
    // Row 17 has a semicolon inside double quotes, which must not split the value. Row 9 keeps the
    // space after its semicolon, row 10 gains no closing semicolon, and row 4 leaves a single
    // space.
    for (const Case& c : std::vector<Case>{{17, "/d/b.xlsx", "Extended Properties=\"Excel 12.0 Xml;HDR=YES\";"},
                                           {9, "", "Protocol=TCPIP; Port=50000;"},
                                           {10, "", "timeout=1000"},
                                           {4, "/d/s.db", " "}}) {
        fresh(c.row, c.file);
        EXPECT_EQ(boxes.others, c.others) << "row " << c.row;
        // HDR stands inside the quoted Extended Properties value, so it must not become a box in
        // any spelling.
        for (const ArgumentBox& b : boxes.pairs) EXPECT_NE(LCase(b.keyword), "hdr");
    }
    // The default folder of a file's kind is the file's folder, and not shown.
    fresh(4, "/d/s.db");
    // The folder keeps its closing slash: "/d/s.db" gives "/d/".
    EXPECT_THAT(pairsOf(boxes)[1], IsPair("DefaultDir", "Default Folder", "/d/", false));
}

TEST_F(ConnectionArguments, KindsOfTheirOwnAreEditedWholeInTheOthersBox) {
    EXPECT_TRUE(fresh(15, "/d/f.gdb"));
    EXPECT_TRUE(boxes.pairs.empty());
    EXPECT_TRUE(boxes.othersVisible);
    EXPECT_EQ(boxes.others, "Initial Catalog=/d/f.gdb");
    EXPECT_TRUE(fresh(16));
    EXPECT_TRUE(boxes.pairs.empty());
    EXPECT_EQ(boxes.others, "");
    // With no stored string the row must exist, as its template is needed. The same -1 is accepted
    // elsewhere in these tests when a stored string is given.
    EXPECT_EQ(vg::testing::errorNumberOf([&] { fresh(-1); }), errnum::kSubscriptOutOfRange);
}

TEST_F(ConnectionArguments, AStoredStringShowsEveryArgumentUnderItsKeyword) {
    // The fill below starts from the text this call returns, not from the string as typed, and
    // must still bring the password back.
    const KeptPasswords kept = KeepConnectionPasswords(
        "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=db;"
        "user id=ann;Pwd={se;cret};Pwd=;Port=5432");
    ASSERT_TRUE(kept.changed) << kept.failure;
    EXPECT_FALSE(FillConnectionStringPlaceholders({kept.text, "", "", 0}, kinds, false, boxes));
    // Unlike a template's boxes, Provider and Driver are visible here although showAll is false,
    // and captions come from the keywords. "user id" takes the listed spelling "User Id", and the
    // password loses its braces. Of the two Pwd arguments, the one with a value gets the box.
    EXPECT_THAT(
        pairsOf(boxes),
        ElementsAre(IsPair("Provider", "&Provider", "MSDASQL", true),
                    IsPair("Driver", "&Driver", "{PostgreSQL Unicode}", true), IsPair("Server", "&Server", "db", true),
                    IsPair("User Id", "&User Id", "ann", true), IsPair("Pwd", "&Pwd", "se;cret", true)));
    EXPECT_TRUE(boxes.othersVisible);
    EXPECT_EQ(boxes.others, "Pwd=;Port=5432");  // an empty value gets no box
    // Boxes are written first, then the remainder as it stands, so no semicolon follows 5432. The
    // braces go around the scrambled password.
    EXPECT_EQ(MakeConnStringFromArguments(boxes),
              "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=db;User Id=ann;"
              "Pwd={" +
                  ScramblePassword("se;cret") + "};Pwd=;Port=5432");

    // A scrambled password comes back in the clear; one that this user's store lacks leaves the
    // box empty with the reason.
    FillConnectionStringPlaceholders({"Uid=a;PWD=" + ScramblePassword("Abc9"), "", "", -1}, kinds, false, boxes);
    EXPECT_EQ(boxes.pairs[1].text, "Abc9");
    FillConnectionStringPlaceholders({"Uid=a;Pwd=@secret:conn-nothere", "", "", -1}, kinds, false, boxes);
    EXPECT_EQ(boxes.pairs[1].text, "");
    EXPECT_NE(boxes.passwordNotKept.find("type it again"), std::string::npos) << boxes.passwordNotKept;
}

TEST_F(ConnectionArguments, APasswordLeftInTheOthersBoxIsShownObscured) {
    struct Case {
        std::string stored;
        std::string others;
    };
    // Clear passwords are scrambled in place, two in one string if need be, while the keyword's
    // spelling and the other arguments stay. A value that begins with ^ or refers to the store
    // with @secret: is left as it is, so it is not scrambled a second time.
    for (const Case& c : std::vector<Case>{
             {"DSN=x;pwd=Se1;Mode=r", "DSN=x;pwd=" + ScramblePassword("Se1") + ";Mode=r"},
             {"DSN=x;Jet OLEDB:Database Password=a;Pwd=b",
              "DSN=x;Jet OLEDB:Database Password=" + ScramblePassword("a") + ";Pwd=b"},
             {"DSN=x;pwd=^Ab1", "DSN=x;pwd=^Ab1"},
             {"DSN=x;Pwd=@secret:conn-1", "DSN=x;Pwd=@secret:conn-1"},
         }) {
        FillConnectionStringPlaceholders({c.stored, "", "", kinds.intKindOtherNoFile}, kinds, false, boxes);
        EXPECT_EQ(boxes.others, c.others) << c.stored;
    }
}

TEST_F(ConnectionArguments, ValuesThatWouldNotStandAloneGoInBraces) {
    // A file's name cannot add arguments to the string.
    fresh(13, "/d/a;Driver=evil.db");
    ASSERT_EQ(boxes.fileNameIndex, 1);
    const std::string built = MakeConnStringFromArguments(boxes);
    EXPECT_EQ(built,
              "Driver=SQLite3 ODBC Driver;Database={/d/a;Driver=evil.db};LongNames=0;Timeout=1000;NoTXN=0;"
              "SyncPragma=NORMAL;StepAPI=0;");
    // Reading the string back removes the braces and gives the whole file name, so the "Driver="
    // inside it is not taken as an argument.
    EXPECT_EQ(db::TranslateConnectionString(built).database, "/d/a;Driver=evil.db");

    // A semicolon calls for braces, but a value already well wrapped in braces or double quotes
    // stays as it is. "{a}b}" has a lone closing brace inside, so it is wrapped and its closing
    // braces are doubled: { + {a}}b}} + }. An apostrophe within a word needs nothing.
    for (const auto& [value, written] : std::vector<std::pair<std::string, std::string>>{{"plain", "plain"},
                                                                                         {"a;b", "{a;b}"},
                                                                                         {"{a;b}", "{a;b}"},
                                                                                         {"{a}b}", "{{a}}b}}}"},
                                                                                         {"\"q;\"", "\"q;\""},
                                                                                         {"o'brien", "o'brien"}}) {
        EXPECT_EQ(WrittenArgumentValue(value), written) << value;
    }
}

// The kinds that this system reaches: each template, filled in its boxes as a user fills them,
// goes through the one table of drivers to Debian's driver of that database.
TEST_F(ConnectionArguments, TheKindsThisSystemReachesGoToItsOwnDrivers) {
    struct Case {
        int row;
        std::string file;
        // Boxes are chosen by caption because the keyword behind one caption, such as "Database
        // Name", differs between kinds.
        std::vector<std::pair<std::string, std::string>> typed;  // caption, text
        std::string driver;
        std::string opened;
    };
    // The expected strings are what the translation makes of the templates: both Access rows end
    // at MDBTools, and the "timeout=1000" left in row 10's remainder becomes connect_timeout
    // inside pqopt. Row 6 gets no typed server and goes to localhost.
    const std::vector<Case> cases = {
        {13, "/d/x.db", {}, "QSQLITE", "/d/x.db"},
        {22, "/d/x.mdb", {}, "QODBC", "Driver=MDBTools;DBQ=/d/x.mdb"},
        {21, "/d/x.accdb", {}, "QODBC", "Driver=MDBTools;DBQ=/d/x.accdb"},
        {10,
         "",
         {{"Server", "/run/pg"}, {"Database Name", "plant"}, {"User Name", "qe"}, {"Password", "pw"}},
         "QODBC",
         "Driver=PostgreSQL Unicode;Servername=/run/pg;Database=plant;Uid=qe;Pwd=pw;UseDeclareFetch=1;Fetch=2000;"
         "pqopt={connect_timeout=1000}"},
        {6,
         "",
         {{"Database Name", "plant"}, {"User Name", "qe"}, {"Password", "pw"}},
         "QODBC",
         "Driver=MariaDB Unicode;Server=localhost;Database=plant;Uid=qe;Pwd=pw"},
    };
    for (const Case& c : cases) {
        fresh(c.row, c.file);
        for (const auto& typed : c.typed) {
            bool found = false;
            for (ArgumentBox& pair : boxes.pairs)
                if (pair.caption == typed.first) {
                    pair.text = typed.second;
                    found = true;
                }
            // Names the missing caption here, where otherwise only the opened string further down
            // would differ.
            EXPECT_TRUE(found) << c.row << " has no box " << typed.first;
        }
        // The joined string carries the password scrambled, so it is unscrambled before
        // translation. Without this step the driver's string would not hold "Pwd=pw".
        const db::DriverTarget target =
            db::TranslateConnectionString(UnscrambleMarkedPassword(MakeConnStringFromArguments(boxes)));
        EXPECT_EQ(target.driver, c.driver) << c.row;
        EXPECT_EQ(target.database, c.opened) << c.row;
    }
}

TEST_F(ConnectionArguments, TheListOfKeywordsAndTheLineBreaksOfAClause) {
    // The keywords are joined by tabs: 8 + 1 + 6 + 1 characters reach the third one, and 6 more
    // give "Data S".
    EXPECT_EQ(GetAllRecognisedConnStringsArguments().substr(0, 22), "Provider\tDriver\tData S");
    EXPECT_EQ(RecognisedKeywords().size(), 19u);
    // Pairs of spaces are replaced from the left, so three spaces become a line break and one
    // remaining space. Single spaces are untouched.
    EXPECT_EQ(DoubleSpacesToLineBreaks("select a  from t   where x"), "select a\r\nfrom t\r\n where x");
    EXPECT_EQ(vg::testing::errorNumberOf([] { ListOOBaseDataSources(); }), errnum::kCannotCreateObject);
}

}  // namespace
}  // namespace vg::hookup
