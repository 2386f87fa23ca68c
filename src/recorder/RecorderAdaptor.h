#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantList>

class QQuickItem;

namespace vindemar {

/// Where a host keeps the learner's recordings: the recorder hands it each encoded MP3 file.
class RecorderAdaptor : public QObject {
    Q_OBJECT

public:
    /// A host may install menu items of its own on a display target; the recorder itself installs none.
    virtual void setContextMenuItems(QQuickItem* target, const QVariantList& items)
    {
        Q_UNUSED(target)
        Q_UNUSED(items)
    }
    /// Without a name the adaptor chooses one.
    virtual void saveMp3Data(const QByteArray& bytes, const QString& name = {}) = 0;

signals:
    /// A save has ended, well or not.
    void saved(bool isSaved);
};

} // namespace vindemar
