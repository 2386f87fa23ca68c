/*
 * Writes each recording under a name not yet taken and reports the outcome through saved(), once
 * for each call. A failure leaves lastSaved() at the previous file.
 */
#include "tools/workbench/FileAdaptor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <iostream>

namespace vindemar::workbench {

FileAdaptor::FileAdaptor(QString folder)
    : m_folder(std::move(folder))
{
}

void FileAdaptor::saveMp3Data(const QByteArray& bytes, const QString& name)
{
    QDir folder(m_folder);
    folder.mkpath(".");
    // Only a plain file name is taken from the caller, never a path.
    QString base = QFileInfo(name).completeBaseName();
    // An empty name gives an empty base, so the recording is named after the current time.
    if (base.isEmpty())
        base = "recording-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    // With "take.mp3" present, the second attempt tries "take-2.mp3", and so on up to
    // "take-1000.mp3", after which saving fails.
    for (int attempt = 1;; ++attempt) {
        const QString path =
            folder.filePath(attempt == 1 ? base + ".mp3" : QString("%1-%2.mp3").arg(base).arg(attempt));
        QFile file(path);
        // NewOnly refuses a file that is there, even one that appeared a moment ago.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists() && attempt < 1000)
                continue;
            std::cerr << "The recording could not be saved as " << path.toStdString() << ": "
                      << file.errorString().toStdString() << '\n';
            emit saved(false);
            return;
        }
        // Writes are buffered, so an error such as a full disk may show only on the flush.
        const bool isWritten = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!isWritten) {
            std::cerr << "The recording could not be written to " << path.toStdString() << '\n';
            file.remove();
            emit saved(false);
            return;
        }
        // Set before the signal, so that a receiver can already read the new path.
        m_lastSaved = path;
        std::cout << "Saved the recording as " << QDir::toNativeSeparators(path).toStdString() << std::endl;
        emit saved(true);
        return;
    }
}

} // namespace vindemar::workbench
