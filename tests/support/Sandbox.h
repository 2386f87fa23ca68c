#pragma once

#include "platform/core/Browser.h"
#include "platform/core/DeploymentSettings.h"
#include "platform/core/Device.h"
#include "platform/core/EncryptedStore.h"
#include "platform/core/Launch.h"
#include "platform/core/LocalStore.h"
#include "tests/support/Expectations.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"

#include <QTemporaryDir>

namespace vindemar::test {

/// A browser that only notes what it was asked to show.
class RecordingBrowser : public Browser {
public:
    QStringList shown;
    /// Plays a device on which no program takes the address.
    bool refuses = false;

protected:
    bool show(const QUrl& url) override;
};

/// A keyring in memory.
class MemoryStore : public EncryptedStore {
public:
    void read(const QString& key, QObject* receiver, std::function<void(const QByteArray&)> onRead) override;
    void write(const QString& key, const QByteArray& secret) override { secrets.insert(key, secret); }
    void remove(const QString& key) override { secrets.remove(key); }

    QHash<QString, QByteArray> secrets;
    /// Plays a keyring that waits for its owner to unlock it.
    bool isLocked = false;
};

/// The absolute path of a file of the repository.
QString sourcePath(const QString& relativePath);
QByteArray readFile(const QString& path);

/// The base fixture: every seam leads to something that the test owns.
///
/// An exception that reached the event loop's guard fails the test, unless `expectsUncaughtErrors` is set.
class Sandbox : public testing::Test {
protected:
    ~Sandbox() override;

    /// Writes a file below `folder` and returns its path.
    QString writeFile(const QString& relativePath, const QByteArray& content) const;

    LogCapture log;
    QTemporaryDir folder;
    ManualClock clock;
    Device device = Device::presentedAs(Device::Tablet::Android);
    Launch launch;
    DeploymentSettings settings;
    LocalStore localStore{folder.filePath("settings.ini")};
    MemoryStore encryptedStore;
    RecordingBrowser browser;
    bool expectsUncaughtErrors = false;

private:
    Clock::Override m_clock{clock};
    Device::Override m_device{device};
    Launch::Override m_launch{launch};
    DeploymentSettings::Override m_settings{settings};
    LocalStore::Override m_localStore{localStore};
    EncryptedStore::Override m_encryptedStore{encryptedStore};
    Browser::Override m_browser{browser};
};

} // namespace vindemar::test
