#include "shared/database/qt_database.h"

#include <QAtomicInteger>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>
#include <limits>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/sql_text.h"
#include "shared/passwords/connection_passwords.h"

namespace vg::db {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) { return text.toStdString(); }

// The driver's own words: what the database said, then what the driver says of it.
std::string errorWords(const QSqlError& error) {
    const QString database = error.databaseText().trimmed(), driver = error.driverText().trimmed();
    if (database.isEmpty()) return toUtf8(driver);
    if (driver.isEmpty() || database.contains(driver)) return toUtf8(database);
    return toUtf8(database + QStringLiteral(" (") + driver + QStringLiteral(")"));
}

Date dayNumber(const QDate& date) { return DateSerial(date.year(), date.month(), date.day()); }

Date timeOfDay(const QTime& time) {
    return TimeSerial(time.hour(), time.minute(), time.second()) + time.msec() / 86400000.0;
}

Value toValue(const QVariant& v) {
    if (v.isNull()) return Value::Null();
    switch (v.typeId()) {
        case QMetaType::Bool: return Value(v.toBool());
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int: return Value(static_cast<Long>(v.toInt()));
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qlonglong n = v.toLongLong();
            if (n >= std::numeric_limits<Long>::min() && n <= std::numeric_limits<Long>::max())
                return Value(static_cast<Long>(n));
            return Value(v.toDouble());
        }
        case QMetaType::Float:
        case QMetaType::Double: return Value(v.toDouble());
        case QMetaType::QDate: return Value::FromDate(dayNumber(v.toDate()));
        case QMetaType::QTime: return Value::FromDate(timeOfDay(v.toTime()));
        case QMetaType::QDateTime: {
            const QDateTime t = v.toDateTime();
            return Value::FromDate(dayNumber(t.date()) + timeOfDay(t.time()));
        }
        case QMetaType::QByteArray: return Value(v.toByteArray().toStdString());
        default: return Value(toUtf8(v.toString()));
    }
}

QVariant toVariant(const Value& v) {
    switch (v.type()) {
        case ValueType::vbEmpty:
        case ValueType::vbNull: return QVariant();
        case ValueType::vbBoolean: return QVariant(v.toBoolean());
        case ValueType::vbInteger:
        case ValueType::vbLong: return QVariant(static_cast<int>(v.toLong()));
        case ValueType::vbSingle:
        case ValueType::vbDouble: return QVariant(v.toDouble());
        case ValueType::vbDate: {
            const Date d = v.toDate();
            const QDate day(Year(d), Month(d), Day(d));
            return QVariant(QDateTime(day, QTime(Hour(d), Minute(d), Second(d))));
        }
        default: return QVariant(fromUtf8(v.toText()));
    }
}

class QtRows : public RowSource {
public:
    // The names are the table's own when they are given (Qt's SQLite driver drops every double
    // quote from the names of a result's columns).
    QtRows(QSqlQuery query, const QSqlRecord& tableRecord) : query_(std::move(query)) {
        const QSqlRecord record = query_.record();
        const QSqlRecord& named = tableRecord.count() == record.count() ? tableRecord : record;
        for (int i = 0; i < named.count(); ++i) names_.push_back(toUtf8(named.fieldName(i)));
    }
    const std::vector<std::string>& columnNames() const override { return names_; }
    bool fetch(std::vector<Value>& row) override {
        if (!query_.next()) return false;
        row.resize(names_.size());
        for (std::size_t i = 0; i < names_.size(); ++i) row[i] = toValue(query_.value(static_cast<int>(i)));
        return true;
    }

private:
    QSqlQuery query_;
    std::vector<std::string> names_;
};

class QtSession : public Session {
public:
    QtSession(QString name, DriverTarget target) : name_(std::move(name)), target_(std::move(target)) {}
    ~QtSession() override {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }

    std::unique_ptr<RowSource> query(const std::string& sql, const std::vector<Value>& parameters) override {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        query.setForwardOnly(true);
        bool ran = false;
        if (parameters.empty()) {
            ran = query.exec(fromUtf8(sql));
        } else if (query.prepare(fromUtf8(sql))) {
            for (const Value& p : parameters) query.addBindValue(boundValue(p));
            ran = query.exec();
        }
        if (!ran) raiseError(kCommandFailed, errorWords(query.lastError()));
        return std::make_unique<QtRows>(std::move(query), tableRecord(sql));
    }

    // For the whole of one SQLite table, its columns as the table names them.
    QSqlRecord tableRecord(const std::string& sql) const {
        static const std::string kWholeTable = "SELECT * FROM ";
        if (target_.dialect != Dialect::SQLite || sql.rfind(kWholeTable, 0) != 0) return {};
        const std::string table = sql.substr(kWholeTable.size());
        if (sql != TableStatement(target_.dialect, table)) return {};
        return QSqlDatabase::database(name_, false).record(fromUtf8(UnquoteIdentifier(table)));
    }

    // The MariaDB driver, reached through Qt's ODBC driver, takes a text bound as wide
    // characters with its closing NUL, so that it equals no value of the table; its UTF-8 bytes
    // come through as they are.
    QVariant boundValue(const Value& value) const {
        if (target_.dialect == Dialect::MariaDB && value.type() == ValueType::vbString)
            return QVariant(QByteArray::fromStdString(value.toText()));
        return toVariant(value);
    }

    std::vector<std::string> driverTables(TableKind kind) override {
        const QStringList names =
            QSqlDatabase::database(name_, false).tables(kind == TableKind::Views ? QSql::Views : QSql::Tables);
        std::vector<std::string> out;
        for (const QString& n : names) out.push_back(toUtf8(n));
        return out;
    }

private:
    QString name_;
    DriverTarget target_;
};

QString nextConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("vg-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

// What Qt's ODBC driver is to open. It writes "DSN=" before a string that names no driver, no
// server and no data-source file, so such a string goes to it as the data source's name
// followed by its other arguments.
QString odbcDatabaseName(const std::string& connection) {
    const std::string lower = LCase(connection);
    for (const char* named : {"driver=", "server=", ".dsn"})
        if (lower.find(named) != std::string::npos) return fromUtf8(connection);
    std::string name;
    std::string rest;
    for (const ConnectionArgument& a : SplitConnectionArguments(connection)) {
        if (name.empty() && LCase(a.keyword) == "dsn")
            name = ConnectionArgumentValue(a.value);
        else
            rest += ";" + a.keyword + "=" + ConnectionArgumentValue(a.value);
    }
    return name.empty() ? fromUtf8(connection) : fromUtf8(name + rest);
}

}  // namespace

std::unique_ptr<Session> QtSqlBackend::open(const DriverTarget& target) {
    const QString driver = fromUtf8(target.driver);
    if (!QSqlDatabase::isDriverAvailable(driver))
        raiseError(kProviderNotFound, "The Qt SQL driver " + target.driver + " is not installed, so " + target.where +
                                          " cannot be reached");
    const QString name = nextConnectionName();
    std::string failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(target.driver == "QODBC" ? odbcDatabaseName(target.database) : fromUtf8(target.database));
        // Numbers of every kind come as numbers, not as texts of their digits.
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        db.setConnectOptions(target.driver == "QSQLITE" ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                                        : QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        if (!db.open()) failure = "Cannot connect to " + target.where + ": " + errorWords(db.lastError());
    }
    if (!failure.empty()) {
        QSqlDatabase::removeDatabase(name);
        raiseError(kConnectionFailed, failure);
    }
    return std::make_unique<QtSession>(name, target);
}

void InstallQtDatabaseBackend() {
    if (!backendInstalled()) installBackend(std::make_shared<QtSqlBackend>());
}

}  // namespace vg::db
