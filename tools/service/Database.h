#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

namespace vindemar::standin {

/// One transaction on the stand-in's SQLite file, which is rolled back unless it is committed.
///
/// It has a connection of its own, because Qt ties a connection to the thread that opened it. Statements
/// are literals, and values are bound to their question marks. Every failure throws.
class Database {
public:
    /// Creates the file and whichever tables it lacks.
    explicit Database(const QString& file);
    Q_DISABLE_COPY_MOVE(Database)

    QList<QSqlRecord> run(const char* statement, const QVariantList& values = {});
    /// Returns the id of the new row.
    QString insert(const char* statement, const QVariantList& values);
    void commit() { run("COMMIT"); }

    /// Whether a text is a date as the player writes one, "2026-03-09 21:07:05", and a day and time that
    /// exist. Dates are kept as such texts.
    static bool isDate(const QString& text);

private:
    struct Connection {
        Connection();
        ~Connection() { QSqlDatabase::removeDatabase(name); }

        QString name;
    };

    Connection m_connection;
    QSqlDatabase m_database;
};

} // namespace vindemar::standin
