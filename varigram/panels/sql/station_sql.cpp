/*
 * Reads one station's row from a table through a named Qt SQL connection. The exported entry hands
 * out a function that opens the connection, and the object it returns owns that connection's name
 * until it is destroyed. Qt ties a connection to the thread that opened it, so opening, reading
 * and destroying belong on one thread.
 */
#include "varigram/panels/sql/station_sql.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace vg {

namespace {

// Names must differ, because Qt replaces an existing connection when another is added under its
// name. The first is "station-response-0".
QString newConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("station-response-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A single-precision value of a field; null counts as 0. False when the field holds no number.
bool readSingle(const QVariant& value, float& out) {
    if (value.isNull()) {
        out = 0;
        return true;
    }
    bool ok = false;
    out = value.toFloat(&ok);
    return ok;
}

class SqlConnection : public StationSqlConnection {
public:
    explicit SqlConnection(QString connection) : connection_(std::move(connection)) {}
    // The inner block ends the local handle before removeDatabase, which expects no handle or
    // query on the connection to be alive.
    ~SqlConnection() override {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }

    StationSqlReading ReadCategory(const std::string& table, long long station) override {
        StationSqlReading reading;
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        query.setForwardOnly(true);
        // The table names are the program's own; the station number goes in as a bound value.
        const QString sql =
            QStringLiteral("select * from ") + QString::fromStdString(table) + QStringLiteral(" where Station_ID=?;");
        if (!query.prepare(sql)) {
            reading.failed = true;
            return reading;
        }
        query.addBindValue(static_cast<qlonglong>(station));
        if (!query.exec()) {
            reading.failed = true;
            return reading;
        }
        // The column name is taken before looking for a row, so it is filled in even when the
        // station has none. Fewer than two columns counts as a failure, since the values at 0 and
        // 1 are both read.
        const QSqlRecord record = query.record();
        if (record.count() < 2) {
            reading.failed = true;
            return reading;
        }
        reading.secondColumn = record.fieldName(1).toStdString();
        if (!query.next()) return reading;
        reading.hasRow = true;
        // A field that holds no number leaves hasRow true with failed set, so failed has to be
        // checked first.
        if (!readSingle(query.value(0), reading.base) || !readSingle(query.value(1), reading.achieved))
            reading.failed = true;
        return reading;
    }

private:
    // Keeps the name and not a QSqlDatabase, since a handle held here would still be alive when
    // the connection is removed.
    QString connection_;
};

std::unique_ptr<StationSqlConnection> open(const std::string& driver, const std::string& database) {
    const QString connection = newConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromStdString(driver), connection);
        db.setDatabaseName(QString::fromStdString(database));
        // Connect options take effect only if set before the connection is opened.
        if (driver == "QSQLITE") db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.isValid() || !db.open(QString(), QString())) {
            // Lets go of the handle first, so that the connection can be removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            return nullptr;
        }
    }
    return std::make_unique<SqlConnection>(connection);
}

}  // namespace

}  // namespace vg

// The library object is static: the caller must not free it.
const vg::StationSqlLibrary* vg_station_sql_library() {
    static const vg::StationSqlLibrary library{vg::kStationSqlLibraryVersion, vg::open};
    return &library;
}
