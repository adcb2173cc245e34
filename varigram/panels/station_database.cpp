#include "varigram/panels/station_database.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

#include "runtime/errors.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/paths/relative_paths.h"

namespace vg {

namespace {

// A file starts with this when it is an SQLite database.
bool isSqliteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// An ODBC attribute value in braces, so that a ";" in a file name cannot end the attribute and
// add others of its own.
QString braced(const std::string& value) {
    QString text = QString::fromStdString(value);
    text.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QStringLiteral("{") + text + QStringLiteral("}");
}

QString newConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("station-response-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A single-precision value of a field; null counts as 0. False when the field holds no number.
bool readSingle(const QVariant& value, Single& out) {
    if (value.isNull()) {
        out = 0;
        return true;
    }
    bool ok = false;
    out = value.toFloat(&ok);
    return ok;
}

class SqlStationDatabase : public StationDatabase {
public:
    explicit SqlStationDatabase(QString connection) : connection_(std::move(connection)) {}
    ~SqlStationDatabase() override {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }

    StationReading ReadCategory(const std::string& table, Long station) override {
        StationReading reading;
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
        const QSqlRecord record = query.record();
        if (record.count() < 2) {
            reading.failed = true;
            return reading;
        }
        reading.secondColumn = record.fieldName(1).toStdString();
        if (!query.next()) return reading;
        reading.hasRow = true;
        if (!readSingle(query.value(0), reading.base) || !readSingle(query.value(1), reading.achieved))
            reading.failed = true;
        return reading;
    }

private:
    QString connection_;
};

// The link's connection text with its kept passwords put back; nothing when one cannot be read.
std::optional<std::string> connectionText(const WorkingChart& chart, const std::string& path) {
    try {
        return ResolveConnectionPasswords(
            UnscrambleMarkedPassword(chart.ExDataOtherBeforeFileName + path + chart.ExDataOtherAfterFileName));
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string StationDatabasePath(const WorkingChart& chart) {
    const std::string& name = chart.ExDataFileName;
    if (name.empty()) return {};
    if (IsAbsolutePath(name) || chart.strVarigramFileName.empty()) return name;
    return MakeAbsolutePath(GetFolderPart(chart.strVarigramFileName), name);
}

std::unique_ptr<StationDatabase> OpenStationDatabase(const WorkingChart& chart) {
    const std::string path = StationDatabasePath(chart);
    const QString file = QString::fromStdString(path);
    const QString connection = newConnectionName();
    {
        QSqlDatabase db;
        if (!path.empty() && isSqliteFile(file)) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
            if (chart.ExDataFileType == 1)
                db.setDatabaseName(QStringLiteral("Driver={MDBTools};DBQ=") + braced(path) + QStringLiteral(";"));
            else if (const std::optional<std::string> text = connectionText(chart, path))
                db.setDatabaseName(QString::fromStdString(*text));
            else
                db = QSqlDatabase();
        }
        if (!db.isValid() || !db.open(QString(), QString())) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            return nullptr;
        }
    }
    return std::make_unique<SqlStationDatabase>(connection);
}

void InstallStationDatabase() { setStationDatabaseOpener(OpenStationDatabase); }

}  // namespace vg
