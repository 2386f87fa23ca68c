#pragma once

#include "recorder/RecorderAdaptor.h"

namespace vindemar::workbench {

/// Saves each recording as a new MP3 file in a folder and prints where; it never writes over a file.
class FileAdaptor : public RecorderAdaptor {
public:
    explicit FileAdaptor(QString folder);

    void saveMp3Data(const QByteArray& bytes, const QString& name = {}) override;
    /// The path of the last file saved.
    const QString& lastSaved() const { return m_lastSaved; }

private:
    QString m_folder;
    QString m_lastSaved;
};

} // namespace vindemar::workbench
