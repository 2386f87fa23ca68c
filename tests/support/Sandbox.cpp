/*
 * Does the recording of the test doubles and the file work of the sandbox, and ends a test by
 * searching its log for errors that the guard caught.
 */
#include "tests/support/Sandbox.h"

#include "platform/core/Guard.h"

#include <QDir>
#include <QFile>

namespace vindemar::test {

bool RecordingBrowser::show(const QUrl& url)
{
    if (refuses)
        return false;
    shown.append(url.toString(QUrl::FullyEncoded));
    return true;
}

void MemoryStore::read(const QString& key, QObject* receiver, std::function<void(const QByteArray&)> onRead)
{
    // The value is taken now and delivered later, so a write in between does not change it. While
    // locked, the read is dropped: unlocking does not bring its callback.
    if (!isLocked)
        callLater(receiver, std::bind_front(std::move(onRead), secrets.value(key)));
}

QString sourcePath(const QString& relativePath)
{
    return QDir(SOURCE_DIR).filePath(relativePath);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + path);
    return file.readAll();
}

Sandbox::~Sandbox()
{
    // Deferred calls run before the log is read, so that an error thrown in one still counts.
    runPendingEvents();
    if (!expectsUncaughtErrors) {
        EXPECT_THAT(log.lines().filter("vindemar.Guard"), IsEmpty());
    }
}

QString Sandbox::writeFile(const QString& relativePath, const QByteArray& content) const
{
    QFile file(folder.filePath(relativePath));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Error("Cannot write " + file.fileName());
    return file.fileName();
}

} // namespace vindemar::test
