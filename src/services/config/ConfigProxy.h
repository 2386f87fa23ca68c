#pragma once

#include "services/ServiceProxy.h"
#include "services/config/Config.h"
#include "services/config/DirectStart.h"
#include "services/login/LoginEvent.h"

#include <QLocale>

namespace vindemar {

/// Writes a date as "9 March 2026".
struct DateFormatter {
    QString format(QDate date) const { return QLocale::c().toString(date, u"d MMMM yyyy"); }
};

/// Owns the `Config`: loads its file, finds the account, and answers questions about both.
class ConfigProxy : public ServiceProxy {
    Q_OBJECT

public:
    static constexpr auto NAME = "ConfigProxy";

    ConfigProxy();

    /// Loads the file and points remote calls at its gateway. Ends in `CONFIG_LOADED` or `loadFailed`.
    void loadConfig(const QString& filename);
    /// Merges the launch parameters and looks the account up. Ends in `ACCOUNT_LOADED` or an error. Done
    /// again after a failure, it keeps a session with the learning-management system that is open.
    void getApplicationParameters();
    /// Makes do with a blank account, so that the login can find the real one.
    void createDummyAccount();
    /// Forgets the account, and what it changed of the product code and the menu's file name.
    void reset();

    Config& getConfig() { return m_config; }
    AccountPtr getAccount() const { return m_config.account; }
    QString getMenuFilename() const { return m_config.paths.menuFilename; }
    QString getContentPath() const { return m_config.paths.content; }
    QString getProductCode() const { return m_config.productCode; }
    QString getProductVersion() const { return m_config.productVersion; }
    QString getRemoteDomain() const { return m_config.remoteDomain; }
    QString getUserID() const { return m_config.userID; }
    double getRootID() const { return m_config.rootID(); }
    double getRandomizedTestQuestionTotalNumber() const { return m_config.randomizedTestQuestionTotalNumber; }
    const LaunchParameters& getOtherParameters() const { return m_config.otherParameters; }
    xml::Node getBranding(const QString& name) const { return m_config.customisation.child(name); }
    DateFormatter getDateFormatter() const { return {}; }
    /// The configuration's when it has one, else the account's.
    double getLoginOption() const;

    bool isPlatformTablet() const { return m_config.platform.contains("tablet", Qt::CaseInsensitive); }
    bool isPlatformiPad() const { return m_config.platform.contains("ipad", Qt::CaseInsensitive); }
    bool isPlatformAndroid() const { return m_config.platform.contains("android", Qt::CaseInsensitive); }
    QString getAndroidSize() const;

    /// The login to make without showing the login screen: a developer's, the remembered one, the
    /// launch parameters' or the learning-management system's.
    std::optional<LoginEvent> getDirectLogin() const;
    /// Whether the direct login is that of the learning-management system's learner.
    bool isLearningManagementLogin() const;
    std::optional<DirectStart> getDirectStart() const;

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

signals:
    void loadFailed(const QString& reason);

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    void onConfigFile(const HttpResponse& response, const QString& filename);
    void failToLoad(const QString& reason);
    void announceConfig();
    void lookUpAccount();
    void useBlankAccount();
    quint32 directLoginOption() const;
    std::optional<UserDetails> directUser(quint32 loginOption, bool* isLearningManagement = nullptr) const;
    std::optional<UserDetails> developerUser() const;

    Config m_config;
    /// The name of the account that the launch looked up.
    QString m_schoolName;
};

} // namespace vindemar
