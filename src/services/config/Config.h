#pragma once

#include "platform/core/Launch.h"
#include "platform/xml/Node.h"
#include "services/config/AccountSettings.h"

#include <QObject>

namespace vindemar {

/// One source of streaming media.
struct ChannelObject {
    bool operator==(const ChannelObject&) const = default;

    QString name;
    QString caption;
    QString streamingMedia;
};

/// The configuration of the run: its file, then the launch parameters, then the account, each merged
/// over the one before. A text that nothing has set is null, and such a number is NaN.
class Config {
public:
    static constexpr quint32 LOGIN_BY_NAME = 1;
    static constexpr quint32 LOGIN_BY_ID = 2;
    static constexpr quint32 LOGIN_BY_NAME_AND_ID = 4;
    static constexpr quint32 LOGIN_BY_ANONYMOUS = 8;
    static constexpr quint32 LOGIN_BY_EMAIL = 128;
    static constexpr quint32 LOGIN_REQUIRE_PASSWORD = 1;

    static constexpr quint32 SELF_REGISTER_NAME = 1;
    static constexpr quint32 SELF_REGISTER_ID = 2;
    static constexpr quint32 SELF_REGISTER_EMAIL = 4;
    static constexpr quint32 SELF_REGISTER_PASSWORD = 16;

    struct Developer {
        QString name = "XX";
    };
    /// The developer mode that the file names. It outlives every reset.
    static Developer DEVELOPER;

    struct Paths {
        /// The folder of the current title's content.
        QString content = "";
        QString streamingMedia = "";
        QString sharedMedia = "";
        QString brandingMedia = "";
        QString accountRepository = "";
        QString menuFilename;
    };

    void mergeFileData(const xml::Node& document);
    void mergeParameters(const LaunchParameters& parameters);
    /// With an error, only that is taken.
    void mergeAccountData(const AccountSettings& settings);

    /// Fills the menu file name's placeholders from the settings [moduleNames] and [versionNames].
    void buildMenuFilename();

    /// The account's id as a number, whenever there is an account.
    double rootID() const;
    void setRootID(double id);

    const QString& languageCode() const { return m_languageCode; }
    /// Only the first language counts, and it becomes that of the copy.
    void setLanguageCode(const QString& code);

    /// The value of one of the account's named settings, whatever the case of its key; null without it.
    QString getLicenceAttribute(const QString& key) const;
    /// Root ids, separated by commas.
    QString subRoots() const { return getLicenceAttribute("subRoots"); }
    QString accountName() const { return account ? account->name() : QString(); }

    bool anyError() const { return error->errorNumber() > 0; }
    bool noSuchTitle() const { return error->errorNumber() == OrvelError::ERROR_NO_SUCH_ACCOUNT; }
    bool accountSuspended() const { return error->errorNumber() == OrvelError::ERROR_ACCOUNT_SUSPENDED; }

    // The product
    double dbHost = NaN;
    QString productCode;
    QString productVersion;
    QString platform = "browser";
    QString language;
    QString action;
    QString configID;
    xml::Node customisation;

    // What the file said, for a reset to go back to
    QString configProductCode;
    QString configFilename;
    QString xmlCourseFile;

    // The account
    QString prefix;
    QString ip;
    AccountPtr account;
    GroupPtr group;
    OrvelErrorPtr error = std::make_shared<OrvelError>();

    // The learner, and where they start
    QString username;
    QString studentID;
    QString email;
    QString password;
    QString userID;
    QString courseID;
    QString courseFile;
    QString startingPoint;
    bool scorm = false;
    /// The launch parameters that have no field of their own.
    LaunchParameters otherParameters;

    // Login and session; times are in milliseconds since 1970
    double loginOption = NaN;
    bool rememberLogin = false;
    bool disableAutoTimeout = false;
    QString sessionID;
    double sessionStartTime = NaN;
    double appLaunchTime = NaN;

    // Addresses
    QString remoteDomain;
    QString assetFolder;
    QString remoteGateway;
    QString remoteService;
    QString remoteStartFolder;
    QString registerURL;
    QString manualURL;
    QString getAccountURL;

    // Content
    QString contentRoot;
    Paths paths;
    QString localStreamingMedia;
    QString mediaChannel = "vimeo";
    QList<ChannelObject> channels;
    bool useCacheBuster = false;
    double randomizedTestQuestionTotalNumber = 0;
    bool illustrationCloseFlag = true;

    // The network probe; intervals are in seconds
    QString checkNetworkAvailabilityUrl;
    quint32 checkNetworkAvailabilityInterval = 0;
    quint32 checkNetworkAvailabilityReconnectInterval = 0;

private:
    void mergeTitle(const content::Title& title);
    void mergeCustomisation();
    void checkLocalStreaming();

    double m_rootID = NaN;
    QString m_languageCode;
    QObject m_streamingCheckReceiver;
};

} // namespace vindemar
