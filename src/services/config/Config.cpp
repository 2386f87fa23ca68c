/*
 * Gathers the settings of a run from the configuration file, the launch parameters and the
 * account, each merged by its own method. Later merges can overwrite earlier values, but the
 * language code keeps its first one. mergeAccountData() builds the content path and menu filename
 * on what mergeFileData() stored, so the file has to come first. The check for local streaming is
 * a request whose answer may replace the channels.
 */
#include "services/config/Config.h"

#include "platform/core/DeploymentSettings.h"
#include "platform/core/Logger.h"
#include "platform/net/HttpClient.h"
#include "platform/xml/Parser.h"
#include "services/copy/CopyProxy.h"
#include "util/StringUtils.h"
#include "util/XmlUtils.h"

namespace vindemar {

namespace {

/// Reads settings from the elements of their names, at any depth. An absent or empty one changes nothing.
class ConfigFile {
public:
    explicit ConfigFile(xml::Node root)
        : m_root(std::move(root))
    {
    }

    QString text(const char* name) const { return XmlUtils::textOrMarkup(m_root.descendants(name)); }

    // Unlike read(), this gives a value even when the element is absent, so a field set from it
    // loses what it held before.
    QString textOr(const char* name, const char* fallback) const
    {
        const QString value = text(name);
        return value.isEmpty() ? fallback : value;
    }

    template <typename T>
    void read(const char* name, T& field) const
    {
        const QString value = text(name);
        if (value.isEmpty())
            return;

        // A file can only turn a flag on: one that is already true stays so on "false", and text
        // other than exactly "true" has no effect.
        if constexpr (std::is_same_v<T, bool>)
            field = field || value == "true";
        else if constexpr (std::is_same_v<T, quint32>)
            field = toUint32(toNumber(value));
        else if constexpr (std::is_same_v<T, double>)
            field = toNumber(value);
        else
            field = value;
    }

private:
    xml::Node m_root;
};

// Fills one occurrence, where QString::replace() would fill them all; text without the placeholder
// is left as it is.
void replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    if (const qsizetype index = text.indexOf(placeholder); index >= 0)
        text.replace(index, placeholder.size(), value);
}

} // namespace

// Shared by all configurations, so a developer name read from one file holds for every one of
// them.
Config::Developer Config::DEVELOPER;

void Config::mergeFileData(const xml::Node& document)
{
    const ConfigFile file(document);

    file.read("dbHost", dbHost);
    file.read("prefix", prefix);
    file.read("productCode", productCode);
    // Kept apart from productCode, which mergeParameters() and mergeTitle() may replace.
    file.read("productCode", configProductCode);
    file.read("productVersion", productVersion);
    file.read("action", action);
    file.read("developer", DEVELOPER.name);
    file.read("courseID", courseID);
    file.read("language", language);
    setLanguageCode(file.text("language"));

    contentRoot = file.textOr("contentPath", "/Content");
    file.read("courseFile", xmlCourseFile);
    // configFilename keeps the name as the file gives it, while buildMenuFilename() later fills
    // the placeholders in paths.menuFilename.
    paths.menuFilename = configFilename = file.textOr("courseFile", "menu.xml");
    for (const xml::Node& channel : document.descendants("channel")) {
        channels.append({channel.attribute("name"), channel.attribute("caption"),
                         XmlUtils::textOrMarkup(channel.children("streamingMedia"))});
    }
    file.read("streamingMedia", paths.streamingMedia);
    mediaChannel = file.textOr("mediaChannel", "vimeo");
    file.read("sharedMedia", paths.sharedMedia);
    file.read("brandingMedia", paths.brandingMedia);

    remoteGateway = file.textOr("remoteGateway", "Software/Ledgerly/web/amfphp/");
    remoteService = file.textOr("remoteService", "KavroService");
    remoteDomain = file.textOr("remoteDomain", "https://service.example/Software/");
    assetFolder = file.textOr("assetFolder", "Ledgerly/web/resources/assets/");
    remoteStartFolder = file.textOr("remoteStartFolder", "https://service.example/area1/");
    file.read("registerURL", registerURL);
    file.read("manualURL", manualURL);
    file.read("getAccountURL", getAccountURL);

    file.read("rememberLogin", rememberLogin);
    file.read("disableAutoTimeout", disableAutoTimeout);
    file.read("checkNetworkAvailabilityUrl", checkNetworkAvailabilityUrl);
    file.read("checkNetworkAvailabilityInterval", checkNetworkAvailabilityInterval);
    file.read("checkNetworkAvailabilityReconnectInterval", checkNetworkAvailabilityReconnectInterval);
    file.read("loginOption", loginOption);
    file.read("useCacheBuster", useCacheBuster);
    configID = file.textOr("id", "-");
    file.read("ip", ip);
    file.read("randomizedTestQuestionTotalNumber", randomizedTestQuestionTotalNumber);
    file.read("platform", platform);
    customisation = document.descendants("customisation").value(0);
}

void Config::mergeParameters(const LaunchParameters& parameters)
{
    // These parameters go straight into a text field; "course" and "courseID" share one. An empty
    // value overwrites the field here, unlike an empty element in the file.
    static const QHash<QString, QString Config::*> textFields{
        {"prefix", &Config::prefix},
        {"userID", &Config::userID},
        {"username", &Config::username},
        {"studentID", &Config::studentID},
        {"email", &Config::email},
        {"productCode", &Config::productCode},
        {"password", &Config::password},
        {"courseFile", &Config::courseFile},
        {"startingPoint", &Config::startingPoint},
        {"sessionID", &Config::sessionID},
        {"ip", &Config::ip},
        {"course", &Config::courseID},
        {"courseID", &Config::courseID},
    };

    // Holds the unrecognised parameters of the last call alone.
    otherParameters.clear();
    for (const auto& [name, value] : parameters.asKeyValueRange()) {
        if (const auto field = textFields.value(name)) {
            this->*field = value;
        } else if (name == "dbHost") {
            dbHost = toNumber(value);
        } else if (name == "startTime") {
            appLaunchTime = toNumber(value);
        } else if (name == "scorm") {
            // Any text, even "false", counts as on; an empty value is off.
            scorm = !value.isEmpty();
        } else if (name == "language") {
            language = value;
            setLanguageCode(value);
        } else {
            otherParameters.insert(name, value);
        }
    }
}

void Config::mergeAccountData(const AccountSettings& settings)
{
    // An error ends the merge before anything else changes, so an account merged earlier stays in
    // place.
    if (settings.error) {
        error = settings.error;
        return;
    }

    account = settings.account;
    if (settings.group)
        group = settings.group;
    // With the account now set, this reads its id as a number and writes it back as numberToText()
    // spells it.
    setRootID(rootID());

    if (account->titles().size() > 1) {
        error->errorNumber = OrvelError::ERROR_DATABASE_READING;
        error->errorContext = "More than one title matched the product code";
    }
    // The title goes first: it can set the product code and version that buildMenuFilename() looks
    // up, and the content path that the shared media path takes in.
    mergeTitle(*account->getTitle());
    buildMenuFilename();
    paths.sharedMedia.replace("{contentPath}", paths.content);
    paths.brandingMedia.replace("{prefix}", account->prefix());

    localStreamingMedia = getLicenceAttribute("localStreamingMedia");
    if (!localStreamingMedia.isEmpty())
        checkLocalStreaming();
    mergeCustomisation();
}

void Config::mergeTitle(const content::Title& title)
{
    setLanguageCode(title.languageCode());
    if (!title.productVersion().isEmpty())
        productVersion = title.productVersion();
    if (isSet(title.productCode()))
        productCode = numberToText(title.productCode());

    // The database location wins. A root of "/Content" and a location of "/Alpha" give
    // "/Content/Alpha"; no separator is added. The plain location is skipped when the path already
    // ends with it.
    if (!title.dbContentLocation().isEmpty())
        paths.content = contentRoot + title.dbContentLocation();
    else if (!title.contentLocation().isEmpty()
             && !StringUtils::endsWith(paths.content, title.contentLocation()))
        paths.content = contentRoot + title.contentLocation();
}

void Config::mergeCustomisation()
{
    const QString markup = getLicenceAttribute("customisation");
    if (markup.isEmpty())
        return;
    try {
        // A failed parse throws before the assignment, so the customisation already held stays in
        // force.
        customisation = xml::parse(markup);
    } catch (const xml::ParseError& failure) {
        Logger(typeid(Config)).warn("Ignoring the account's customisation: {0}", messageOf(failure));
    }
}

void Config::checkLocalStreaming()
{
    // The address is copied, so the channel gets the one that was checked even if the field
    // changes before the answer.
    const auto onResponse = [this, address = localStreamingMedia](const HttpResponse& response) {
        // Success replaces the whole list with a single channel; failure keeps the list as it was.
        if (response.succeeded())
            channels = {{"network", "local", address}};
        else
            Logger(typeid(Config)).info("Could not access local streaming media {0}", response.errorText);
    };
    HttpClient::current().get(localStreamingMedia + "streamingMediaCheck.xml", &m_streamingCheckReceiver,
                              onResponse);
}

void Config::buildMenuFilename()
{
    const DeploymentSettings& settings = DeploymentSettings::current();
    // With a menu file of "{productCode}.xml", a module name of "alpha" gives "alpha.xml".
    replaceFirst(paths.menuFilename, "{productCode}", settings.value("moduleNames", productCode));
    replaceFirst(paths.menuFilename, "{productVersion}", settings.value("versionNames", productVersion));
}

double Config::rootID() const
{
    // The account's own id takes precedence, and m_rootID serves only while there is no account.
    // setRootID() makes the same choice.
    return account ? toNumber(account->id()) : m_rootID;
}

void Config::setRootID(double id)
{
    if (account)
        account->id = numberToText(id);
    else
        m_rootID = id;
}

void Config::setLanguageCode(const QString& code)
{
    // The first code that is not empty wins: after "EN" from the file, a title's "FR" changes
    // nothing.
    if (m_languageCode.isEmpty() && !code.isEmpty())
        CopyProxy::languageCode = m_languageCode = code;
}

QString Config::getLicenceAttribute(const QString& key) const
{
    // The first attribute whose key matches wins. No account and no match both give empty text,
    // which the callers here take as not set.
    for (const amf::Value& attribute : account ? account->licenceAttributes() : QList<amf::Value>()) {
        if (attribute["licenceKey"].toText().compare(key, Qt::CaseInsensitive) == 0)
            return attribute["licenceValue"].toText();
    }
    return {};
}

} // namespace vindemar
