#include "shared/database/qt_database.h"

#include <QAtomicInteger>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "shared/database/logic/sql_dialect.h"
#include "shared/database/logic/sql_text.h"
#include "shared/passwords/connection_passwords.h"

// unixODBC's interface, for the driver's own cancel of a statement (SQLCancel).
#include <sql.h>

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

// A session's own thread. Qt SQL's connection belongs to the thread that made it, and a driver
// that waits for a server that does not answer blocks that thread: so every session opens, runs
// its statements and closes on a thread of its own, and the thread that owns the windows waits
// for each of its answers in the rounds of a LongWait (the windows drawn, Cancel taken), within
// the session's time limits. The two share only the queue of jobs: what a job needs it holds as
// copies, and what the thread keeps (the Qt connection and its statements) only it touches.
class SessionThread {
public:
    // givenUp: what the session does once it is given up on (called on the waiting thread).
    explicit SessionThread(std::function<void()> givenUp)
        : queue_(std::make_shared<Queue>()), givenUp_(std::move(givenUp)) {
        thread_ = std::thread([queue = queue_] { queue->run(); });
    }
    ~SessionThread() {
        queue_->post({});
        // A thread given up on may wait for a driver that never answers: it ends by itself once
        // the driver gives up, holding the queue alone meanwhile.
        if (abandoned_)
            thread_.detach();
        else
            thread_.join();
    }
    SessionThread(const SessionThread&) = delete;
    SessionThread& operator=(const SessionThread&) = delete;

    // What a job gave: its answer, or the error it raised. A run-time error crosses as its number
    // and words and is raised anew on the waiting thread, each thread releasing only its own
    // exception object: the count that would order the two threads' release of one object handed
    // over lies inside the C++ runtime, where ThreadSanitizer cannot see it. Any other exception
    // (none that a driver raises) crosses whole.
    template <class Answer>
    struct Outcome {
        std::optional<Answer> answer;
        int errorNumber = 0;
        std::string errorWords;
        std::exception_ptr otherError;
    };
    // The answer to come of a job started.
    template <class Answer>
    using Answering = std::future<Outcome<Answer>>;

    // Runs the job on the thread and waits for its answer (start, then await).
    template <class Answer>
    Answer ask(std::function<Answer()> job, const std::string& what, int limitSeconds,
               const std::function<void()>& overdue) {
        Answering<Answer> ready = start(std::move(job));
        return await(ready, what, limitSeconds, overdue);
    }
    // Starts the job on the thread, behind those started before it, without waiting for it.
    template <class Answer>
    Answering<Answer> start(std::function<Answer()> job) {
        if (abandoned_) raiseError(kConnectionFailed, "The connection was given up on and is closed");
        auto answer = std::make_shared<std::promise<Outcome<Answer>>>();
        std::future<Outcome<Answer>> ready = answer->get_future();
        queue_->post([answer, job = std::move(job)] {
            Outcome<Answer> outcome;
            try {
                outcome.answer.emplace(job());
            } catch (const BasicError& e) {
                outcome.errorNumber = e.number();
                outcome.errorWords = e.description();
            } catch (...) {
                outcome.otherError = std::current_exception();
            }
            answer->set_value(std::move(outcome));
        });
        return ready;
    }
    // Waits for the answer of a job started; an error it raised comes back raised. A wait beyond
    // the limit (0: without end, a few seconds' grace for the driver's own time-out) raises what
    // overdue() raises, a wait the user cancels error 18; either way the thread is given up on
    // (givenUp runs), and nothing is asked of it again.
    template <class Answer>
    Answer await(Answering<Answer>& ready, const std::string& what, int limitSeconds,
                 const std::function<void()>& overdue) {
        if (abandoned_) raiseError(kConnectionFailed, "The connection was given up on and is closed");
        LongWait wait(what, limitSeconds);
        while (ready.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            try {
                if (limitSeconds > 0 && wait.secondsWaited() > limitSeconds + kGraceSeconds) overdue();
                wait.round();
            } catch (...) {
                abandoned_ = true;
                givenUp_();
                throw;
            }
        }
        Outcome<Answer> outcome = ready.get();
        if (outcome.otherError) std::rethrow_exception(outcome.otherError);
        if (!outcome.answer) raiseError(outcome.errorNumber, std::move(outcome.errorWords));
        return std::move(*outcome.answer);
    }
    // A job whose end nobody waits for (on a thread given up on, it runs once the driver
    // gives up).
    void post(std::function<void()> job) { queue_->post(std::move(job)); }

private:
    static constexpr int kGraceSeconds = 2;

    struct Queue {
        std::mutex mutex;
        std::condition_variable posted;
        std::deque<std::function<void()>> jobs;

        // An empty job ends the thread.
        void post(std::function<void()> job) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                jobs.push_back(std::move(job));
            }
            posted.notify_one();
        }
        void run() {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    posted.wait(lock, [this] { return !jobs.empty(); });
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
                if (!job) return;
                job();
            }
        }
    };

    std::shared_ptr<Queue> queue_;
    std::function<void()> givenUp_;
    std::thread thread_;
    bool abandoned_ = false;
};

// The statement that a session's thread runs or reads, for the driver's own cancel from another
// thread (ODBC's SQLCancel: the driver asks the server to stop the statement). The session's
// thread names the statement before it runs or reads it and takes the name back after; it never
// lets a statement go while a cancel of it is under way, so that a cancel reaches only a
// statement that exists.
class RunningStatement {
public:
    // On the session's thread: the statement from now on (null: none).
    void set(SQLHANDLE statement) {
        std::unique_lock<std::mutex> lock(mutex_);
        cancelDone_.wait(lock, [this] { return !cancelling_; });
        statement_ = statement;
    }
    // On a thread of its own, since it waits as long as the server does not answer: asks the
    // driver to stop the statement that runs now, if any.
    void cancel() {
        SQLHANDLE statement = nullptr;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (statement_ == nullptr || cancelling_) return;
            statement = statement_;
            cancelling_ = true;
        }
        SQLCancel(statement);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            cancelling_ = false;
        }
        cancelDone_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cancelDone_;
    SQLHANDLE statement_ = nullptr;
    bool cancelling_ = false;
};

// A statement named as running for the length of a scope, on the session's thread.
class StatementRunning {
public:
    StatementRunning(RunningStatement& running, const QSqlQuery& query) : running_(running) {
        running_.set(handleOf(query));
    }
    ~StatementRunning() { running_.set(nullptr); }
    StatementRunning(const StatementRunning&) = delete;
    StatementRunning& operator=(const StatementRunning&) = delete;

private:
    // The ODBC statement under Qt's query; null for another driver's.
    static SQLHANDLE handleOf(const QSqlQuery& query) {
        const QSqlResult* result = query.result();
        const QVariant handle = result != nullptr ? result->handle() : QVariant();
        if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>()) return nullptr;
        return *static_cast<const SQLHANDLE*>(handle.constData());
    }
    RunningStatement& running_;
};

// How the statement a session runs is stopped from another thread where the dialect's driver
// cannot be asked to (sql_dialect.h): by the server's own stop, sent from a second connection
// with the number the server gave the session. The session's thread writes the number once the
// session is open.
struct ServerStop {
    std::string statement;  // before the number ("KILL QUERY "); empty: the driver's own cancel
    std::atomic<long long> session{0};
};

// The server's stop of what the session of the number runs, from a connection of its own on the
// thread that calls it (it waits as long as the server does not answer).
void stopFromASecondConnection(const DriverTarget& target, const std::string& stop) {
    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(fromUtf8(target.driver), name);
        db.setDatabaseName(odbcDatabaseName(target.database));
        if (db.open()) QSqlQuery(db).exec(fromUtf8(stop));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// What the session's thread keeps: the Qt connection's name and the statements running on it.
struct ThreadSide {
    QString name;
    DriverTarget target;
    std::map<int, std::unique_ptr<QSqlQuery>> queries;
    int lastQuery = 0;
    bool closed = false;

    // Lets the statements go and closes the connection (once).
    void close() {
        if (closed) return;
        closed = true;
        queries.clear();
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // A driver that takes a text bound as wide characters wrongly is handed its UTF-8 bytes,
    // which come through as they are.
    QVariant boundValue(const Value& value) const {
        if (DescriptionOf(target.dialect).driver.textsBoundAsBytes && value.type() == ValueType::vbString)
            return QVariant(QByteArray::fromStdString(value.toText()));
        return toVariant(value);
    }

    // For the whole of one table, its columns as the table names them, where the driver names
    // them otherwise.
    QSqlRecord tableRecord(const std::string& sql) const {
        static const std::string kWholeTable = "SELECT * FROM ";
        if (!DescriptionOf(target.dialect).driver.tableNamesItsColumns || sql.rfind(kWholeTable, 0) != 0) return {};
        const std::string table = sql.substr(kWholeTable.size());
        if (sql != TableStatement(target.dialect, table)) return {};
        return QSqlDatabase::database(name, false).record(fromUtf8(UnquoteIdentifier(table)));
    }
};

// A statement that ran: its number on the session's thread and its columns.
struct Ran {
    int query = 0;
    std::vector<std::string> names;
};

// Rows of a statement, as they come over from the session's thread.
struct Batch {
    std::vector<std::vector<Value>> rows;
    bool last = false;
};
constexpr std::size_t kRowsPerBatch = 1000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string secondsText(int count) { return std::to_string(count) + (count == 1 ? " second" : " seconds"); }

// The session: its thread, and what is asked of it. A session given up on (a wait cancelled or
// beyond its limit) asks the server to stop the statement it runs and closes its connection as
// soon as the driver lets it, so that nothing of it stays at work on the server.
class QtSession {
public:
    explicit QtSession(const DriverTarget& target)
        : target_(target),
          side_(std::make_shared<ThreadSide>(ThreadSide{nextConnectionName(), target, {}, 0, false})),
          running_(std::make_shared<RunningStatement>()),
          serverStop_(std::make_shared<ServerStop>()),
          thread_([this] { stopOnTheServer(); }) {
        if (const char* stop = DescriptionOf(target.dialect).driver.stopStatement) serverStop_->statement = stop;
    }
    ~QtSession() {
        thread_.post([side = side_] { side->close(); });
    }
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

    // Opens the connection (error kConnectionFailed naming where and why).
    void open() {
        const int limit = target_.limits.connectSeconds;
        const auto started = std::chrono::steady_clock::now();
        const std::string failure = thread_.ask<std::string>(
            [side = side_, stop = serverStop_] {
                std::string failed;
                {
                    const DriverTarget& t = side->target;
                    QSqlDatabase db = QSqlDatabase::addDatabase(fromUtf8(t.driver), side->name);
                    db.setDatabaseName(t.driver == "QODBC" ? odbcDatabaseName(t.database) : fromUtf8(t.database));
                    // Numbers of every kind come as numbers, not as texts of their digits.
                    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
                    db.setConnectOptions(t.driver == "QSQLITE"
                                             ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                             : QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
                    if (!db.open()) {
                        failed = errorWords(db.lastError());
                    } else if (const char* number = DescriptionOf(t.dialect).driver.sessionNumberQuery) {
                        QSqlQuery ask(db);
                        if (ask.exec(QString::fromLatin1(number)) && ask.next())
                            stop->session = ask.value(0).toLongLong();
                    }
                }
                if (!failed.empty()) QSqlDatabase::removeDatabase(side->name);
                return failed;
            },
            "Connecting to " + target_.where, limit,
            [this, limit] { raiseError(kConnectionFailed, cannotConnect() + "it" + noAnswer(limit)); });
        if (failure.empty()) return;
        const bool timedOut = limit > 0 && secondsSince(started) >= limit - 0.5;
        raiseError(kConnectionFailed,
                   cannotConnect() + (timedOut ? "it" + noAnswer(limit) + " (" + failure + ")" : failure));
    }

    Ran run(const std::string& sql, const std::vector<Value>& parameters) {
        const int limit = target_.limits.querySeconds;
        const auto started = std::chrono::steady_clock::now();
        bool overdue = false;
        try {
            return thread_.ask<Ran>(
                [side = side_, running = running_, sql, parameters] {
                    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(side->name, false));
                    query->setForwardOnly(true);
                    bool done = false;
                    // An ODBC statement is prepared first even without values, so that it can be
                    // cancelled while it runs.
                    if (parameters.empty() && side->target.driver != "QODBC") {
                        done = query->exec(fromUtf8(sql));
                    } else if (query->prepare(fromUtf8(sql))) {
                        for (const Value& p : parameters) query->addBindValue(side->boundValue(p));
                        const StatementRunning runs(*running, *query);
                        done = query->exec();
                    }
                    if (!done) raiseError(kCommandFailed, errorWords(query->lastError()));
                    Ran ran;
                    // The names are the table's own when they are given (Qt's SQLite driver drops
                    // every double quote from the names of a result's columns).
                    const QSqlRecord record = query->record(), table = side->tableRecord(sql);
                    const QSqlRecord& named = table.count() == record.count() ? table : record;
                    for (int i = 0; i < named.count(); ++i) ran.names.push_back(toUtf8(named.fieldName(i)));
                    ran.query = ++side->lastQuery;
                    side->queries[ran.query] = std::move(query);
                    return ran;
                },
                "Reading from " + target_.where, limit,
                [this, limit, &overdue] {
                    overdue = true;
                    statementOverdue(limit);
                });
        } catch (const BasicError& e) {
            // The driver's or the server's own time-out ends the statement in their words.
            if (!overdue && e.number() == kCommandFailed && limit > 0 && secondsSince(started) >= limit - 0.5)
                raiseError(kCommandFailed, statementStopped() + noAnswer(limit) + " (" + e.description() + ")");
            throw;
        }
    }

    // Starts reading the next batch of the statement's rows: the session's thread reads it while
    // the rows before it are taken in.
    SessionThread::Answering<Batch> startBatch(int query) {
        return thread_.start<Batch>([side = side_, running = running_, query] {
            Batch batch;
            const auto found = side->queries.find(query);
            if (found == side->queries.end()) {
                batch.last = true;
                return batch;
            }
            QSqlQuery& q = *found->second;
            const int columns = q.record().count();
            {
                const StatementRunning reads(*running, q);
                while (batch.rows.size() < kRowsPerBatch && !batch.last) {
                    batch.last = !q.next();
                    if (batch.last) break;
                    std::vector<Value> row(static_cast<std::size_t>(columns));
                    for (int i = 0; i < columns; ++i) row[static_cast<std::size_t>(i)] = toValue(q.value(i));
                    batch.rows.push_back(std::move(row));
                }
            }
            if (batch.last) side->queries.erase(found);
            return batch;
        });
    }
    Batch awaitBatch(SessionThread::Answering<Batch>& batch) {
        const int limit = target_.limits.querySeconds;
        return thread_.await(batch, "Reading from " + target_.where, limit, [this, limit] { statementOverdue(limit); });
    }

    // The statement's rows are no longer wanted.
    void finish(int query) {
        thread_.post([side = side_, query] { side->queries.erase(query); });
    }

    std::vector<std::string> tables(TableKind kind) {
        const int limit = target_.limits.querySeconds;
        return thread_.ask<std::vector<std::string>>(
            [side = side_, kind] {
                const QStringList names = QSqlDatabase::database(side->name, false)
                                              .tables(kind == TableKind::Views ? QSql::Views : QSql::Tables);
                std::vector<std::string> out;
                for (const QString& n : names) out.push_back(toUtf8(n));
                return out;
            },
            "Reading from " + target_.where, limit, [this, limit] { statementOverdue(limit); });
    }

private:
    // The statement that runs is stopped by the driver's own cancel or the server's own stop, on a
    // thread of its own (a
    // server that does not answer holds it, as it holds the session's thread); the connection
    // closes once the session's thread is free. Neither waits here.
    void stopOnTheServer() {
        std::thread([running = running_, stop = serverStop_, target = target_] {
            if (stop->statement.empty()) {
                running->cancel();
            } else if (const long long session = stop->session; session > 0) {
                stopFromASecondConnection(target, stop->statement + std::to_string(session));
            }
        }).detach();
        thread_.post([side = side_] { side->close(); });
    }

    std::string cannotConnect() const { return "Cannot connect to " + target_.where + ": "; }
    std::string statementStopped() const { return "The statement was stopped: " + target_.where; }
    static std::string noAnswer(int limit) { return " did not answer within " + secondsText(limit); }
    [[noreturn]] void statementOverdue(int limit) const {
        raiseError(kCommandFailed, statementStopped() + noAnswer(limit));
    }

    DriverTarget target_;
    std::shared_ptr<ThreadSide> side_;
    std::shared_ptr<RunningStatement> running_;
    std::shared_ptr<ServerStop> serverStop_;
    SessionThread thread_;
};

class QtRows : public RowSource {
public:
    QtRows(std::shared_ptr<QtSession> session, Ran ran) : session_(std::move(session)), ran_(std::move(ran)) {}
    ~QtRows() override {
        if (!last_) session_->finish(ran_.query);
    }
    const std::vector<std::string>& columnNames() const override { return ran_.names; }
    bool fetch(std::vector<Value>& row) override {
        while (waiting_.empty()) {
            if (last_) return false;
            if (!next_.valid()) next_ = session_->startBatch(ran_.query);
            Batch batch = session_->awaitBatch(next_);
            last_ = batch.last;
            // The batch after it is read meanwhile.
            if (!last_) next_ = session_->startBatch(ran_.query);
            for (std::vector<Value>& r : batch.rows) waiting_.push_back(std::move(r));
        }
        row = std::move(waiting_.front());
        waiting_.pop_front();
        return true;
    }

private:
    std::shared_ptr<QtSession> session_;  // kept while rows may still come
    Ran ran_;
    std::deque<std::vector<Value>> waiting_;
    SessionThread::Answering<Batch> next_;  // the batch being read
    bool last_ = false;
};

// What the connection holds; the session stays while its rows are read.
class QtSessionHandle : public Session {
public:
    explicit QtSessionHandle(std::shared_ptr<QtSession> session) : session_(std::move(session)) {}
    std::unique_ptr<RowSource> query(const std::string& sql, const std::vector<Value>& parameters) override {
        Ran ran = session_->run(sql, parameters);
        return std::make_unique<QtRows>(session_, std::move(ran));
    }
    std::vector<std::string> driverTables(TableKind kind) override { return session_->tables(kind); }

private:
    std::shared_ptr<QtSession> session_;
};

}  // namespace

std::unique_ptr<Session> QtSqlBackend::open(const DriverTarget& target) {
    if (!QSqlDatabase::isDriverAvailable(fromUtf8(target.driver)))
        raiseError(kProviderNotFound, "The Qt SQL driver " + target.driver + " is not installed, so " + target.where +
                                          " cannot be reached");
    auto session = std::make_shared<QtSession>(target);
    session->open();
    return std::make_unique<QtSessionHandle>(std::move(session));
}

namespace {
// The layer, with the process readied for its drivers once: the PostgreSQL driver sets the
// process's locale to learn the client's encoding as each connection opens unless the
// environment names one, and no thread may set the locale while another works; its Unicode
// driver speaks UTF-8 whatever it learns.
std::shared_ptr<Backend> newQtSqlBackend() {
    static const bool readied = [] { return ::setenv("PGCLIENTENCODING", "UTF8", 0) == 0; }();
    (void)readied;
    return std::make_shared<QtSqlBackend>();
}
}  // namespace

void InstallQtDatabaseBackend() {
    if (!backendInstalled()) installBackend(newQtSqlBackend());
}

}  // namespace vg::db

const vg::db::DriverLayerLibrary* vg_database_driver_layer() {
    static const vg::db::DriverLayerLibrary library{vg::db::kDriverLayerLibraryVersion, vg::db::newQtSqlBackend};
    return &library;
}
