/*
 * Opens a connection, begins a transaction on it and makes sure that the tables exist, all in the
 * constructor. Statements then go through run(), which binds the values, throws on failure and
 * returns the rows as copies. Nothing lasts, not even a new table, until commit() is called.
 */
#include "tools/service/Database.h"

#include "platform/core/Error.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace vindemar::standin {

namespace {

// These run each time the file is opened. A table that exists is left as it is, so a column
// changed here does not reach older files.
constexpr const char* Schema[] = {
    R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        accountId TEXT NOT NULL,
        groupId TEXT NOT NULL,
        userType INTEGER NOT NULL,
        name TEXT,
        studentID TEXT,
        email TEXT COLLATE NOCASE,
        birthday TEXT,
        passwordHash TEXT))",
    R"(CREATE TABLE IF NOT EXISTS logins (
        tokenHash TEXT PRIMARY KEY,
        userId INTEGER NOT NULL REFERENCES users))",
    R"(CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY,
        userId INTEGER NOT NULL REFERENCES users,
        startedAt INTEGER NOT NULL,
        seenAt INTEGER NOT NULL,
        isOpen INTEGER NOT NULL DEFAULT 1))",
    R"(CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY,
        userId INTEGER NOT NULL REFERENCES users,
        sessionId INTEGER NOT NULL REFERENCES sessions,
        courseId TEXT NOT NULL,
        exerciseId TEXT NOT NULL,
        score INTEGER NOT NULL,
        duration INTEGER NOT NULL,
        dateStamp TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS welcomeEmails (
        id INTEGER PRIMARY KEY,
        userId INTEGER NOT NULL REFERENCES users,
        courseId TEXT NOT NULL,
        groupId TEXT NOT NULL,
        askedAt INTEGER NOT NULL))",
};

} // namespace

// Qt keeps connections in one registry by name, and a second one of the same name would replace
// the first.
Database::Connection::Connection()
    : name(QUuid::createUuid().toString())
{
}

// The name has to exist before the connection is added, and on destruction m_database must let go
// before the name is removed. The order of the members sees to both.
Database::Database(const QString& file)
    : m_database(QSqlDatabase::addDatabase("QSQLITE", m_connection.name))
{
    m_database.setDatabaseName(file);
    if (!m_database.open())
        throw Error(QString("Cannot open %1: %2").arg(file, m_database.lastError().text()));

    // Takes the write lock at once, so a rival writer is met here and not halfway through the
    // work.
    run("BEGIN IMMEDIATE");
    for (const char* table : Schema)
        run(table);
}

QList<QSqlRecord> Database::run(const char* statement, const QVariantList& values)
{
    QSqlQuery query(m_database);
    const bool isPrepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!isPrepared || !query.exec())
        throw Error("The database failed: " + query.lastError().text());

    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    return rows;
}

bool Database::isDate(const QString& text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"(([0-9]{4}-[0-9]{2}-[0-9]{2}) ([0-9]{2}:[0-9]{2}:[0-9]{2}))"));
    const QRegularExpressionMatch parts = form.match(text);
    // The pattern checks only the shape: "2026-02-30 10:00:00" passes it and fails here.
    return parts.hasMatch() && QDate::fromString(parts.captured(1), u"yyyy-MM-dd").isValid()
           && QTime::fromString(parts.captured(2), u"HH:mm:ss").isValid();
}

QString Database::insert(const char* statement, const QVariantList& values)
{
    run(statement, values);
    // SQLite keeps this number per connection, so rows added through other connections do not
    // disturb it. It is the new row's id only if the statement did add a row.
    return run("SELECT last_insert_rowid()").first().value(0).toString();
}

} // namespace vindemar::standin
