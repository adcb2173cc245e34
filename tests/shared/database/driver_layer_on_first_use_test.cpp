// The driver layer that the program installs: it loads the library of the layer on Qt SQL when
// the first connection opens, not before, and reads through it.
#include "shared/database/logic/driver_layer_on_first_use.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "tests/support/mapped_files.h"
#include "tests/support/scratch_databases.h"

namespace vg::db {
namespace {

TEST(DriverLayerOnFirstUse, TheFirstConnectionLoadsTheLayersLibraryAndReadsThroughIt) {
    ASSERT_FALSE(testing::IsMapped(kDriverLayerLibraryFile)) << "the test links the library itself";
    installBackend(nullptr);
    InstallDriverLayerOnFirstUse();
    test::ScratchDatabase db(test::DatabaseKind::SQLite);
    db.execute({"CREATE TABLE \"Readings\" (\"Value\" DOUBLE PRECISION)", "INSERT INTO \"Readings\" VALUES (12.5)"});
    EXPECT_FALSE(testing::IsMapped(kDriverLayerLibraryFile)) << "installing the layer loaded its library";

    Connection connection;
    connection.Open(db.connectionString());
    EXPECT_TRUE(testing::IsMapped(kDriverLayerLibraryFile));
    Recordset rs;
    rs.Open("SELECT \"Value\" FROM \"Readings\"", connection, adOpenStatic, adLockReadOnly, adCmdText);
    EXPECT_DOUBLE_EQ(rs.FieldValue(Long{0}).toDouble(), 12.5);
    rs.Close();
    connection.Close();
    installBackend(nullptr);
}

}  // namespace
}  // namespace vg::db
