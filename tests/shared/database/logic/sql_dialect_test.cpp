// The descriptions of the dialects: each is whole, so that no place that asks one finds a part
// missing, and the places that ask them write what each dialect reads.
#include "shared/database/logic/sql_dialect.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "shared/database/logic/sql_text.h"

namespace vg::db {
namespace {

TEST(SqlDialectTest, EveryDialectIsDescribedWhole) {
    ASSERT_FALSE(DescribedDialects().empty());
    for (const SqlDialect* d : DescribedDialects()) {
        SCOPED_TRACE(d->name);
        EXPECT_EQ(&DescriptionOf(d->dialect), d);
        EXPECT_NE(d->nameOpen, '\0');
        EXPECT_NE(d->nameClose, '\0');
        EXPECT_NE(d->driver.qtDriver, nullptr);
        EXPECT_NE(d->driver.odbcDriver, nullptr);
        EXPECT_NE(d->contains, nullptr);
        EXPECT_NE(d->dates.literalQuote, '\0');
        for (SqlAround f : {d->dates.monthKey, d->dates.weekKey, d->dates.dayKey, d->dates.dayOfWeek,
                            d->dates.monthOfYear, d->dates.dayName, d->dates.monthName, d->dates.monthLabel,
                            d->dates.weekLabel, d->dates.dayLabel, d->dates.dateValue})
            EXPECT_NE(f, nullptr);
        // The tables and the views are listed both by statements or both by the driver.
        EXPECT_EQ(d->tablesStatement == nullptr, d->viewsStatement == nullptr);
    }
}

TEST(SqlDialectTest, TheStatementsOfEachDialectTakeItsQuotes) {
    struct Case {
        Dialect dialect;
        const char* table;
        const char* procedure;  // "" for a dialect without procedures
    };
    for (const Case& c : {
             Case{Dialect::Access, "SELECT * FROM [Net]]Sales]", ""},
             Case{Dialect::Odbc, "SELECT * FROM [Net]]Sales]", "{CALL [Net]]Sales]}"},
             Case{Dialect::PostgreSQL, "SELECT * FROM \"Net]Sales\"", "SELECT * FROM \"Net]Sales\"()"},
             Case{Dialect::MariaDB, "SELECT * FROM `Net]Sales`", "CALL `Net]Sales`()"},
             Case{Dialect::SQLite, "SELECT * FROM [Net]]Sales]", ""},
         }) {
        const std::string name = DescriptionOf(c.dialect).name;
        EXPECT_EQ(TableStatement(c.dialect, "Net]Sales"), c.table) << name;
        if (*c.procedure) {
            EXPECT_EQ(ProcedureStatement(c.dialect, "Net]Sales"), c.procedure) << name;
        } else {
            try {
                ProcedureStatement(c.dialect, "p");
                ADD_FAILURE() << name << " has no procedures";
            } catch (const BasicError& e) {
                EXPECT_EQ(e.description(), name + " has no stored procedures: p");
            }
        }
    }
}

}  // namespace
}  // namespace vg::db
