/*
 * Talks to the host page's SCORM script and translates the player's own names into those of the
 * data model. Questions to the script go through `ask`, and `succeeds` reads the answer as yes or
 * no. `connect` has to succeed first: until then `get` gives an empty text, and `set`, `save` and
 * `disconnect` give false without reaching the script. The version learnt in `connect` then
 * decides which names `getCMIName` picks and how much of a value `get` keeps.
 */
#include "services/host/SCORM.h"

#include "platform/core/HostPage.h"
#include "platform/core/Logger.h"

#include <QHash>

namespace vindemar {

namespace {

// With one name given, the second takes its value, so {"cmi.suspend_data"} serves both versions.
struct DataModelNames {
    const char* scorm12;
    const char* scorm2004 = scorm12;
};

/// "#" stands for the index of an objective.
const QHash<QString, DataModelNames>& dataModel()
{
    static const QHash<QString, DataModelNames> names{
        {"studentName", {"cmi.core.student_name", "cmi.learner_name"}},
        {"studentID", {"cmi.core.student_id", "cmi.learner_id"}},
        {"interfaceLanguage", {"cmi.student_preference.language", "cmi.learner_preference.language"}},
        {"version", {"cmi._version"}},
        {"suspendData", {"cmi.suspend_data"}},
        {"launchData", {"cmi.launch_data"}},
        {"bookmark", {"cmi.core.lesson_location", "cmi.location"}},
        {"sessionTime", {"cmi.core.session_time", "cmi.session_time"}},
        {"lessonStatus", {"cmi.core.lesson_status", "cmi.completion_status"}},
        {"exit", {"cmi.core.exit", "cmi.exit"}},
        {"entry", {"cmi.core.entry", "cmi.entry"}},
        {"rawScore", {"cmi.core.score.raw", "cmi.score.raw"}},
        {"maxScore", {"cmi.core.score.max", "cmi.score.max"}},
        {"minScore", {"cmi.core.score.min", "cmi.score.min"}},
        {"objective.count", {"cmi.objectives._count"}},
        {"objective.id", {"cmi.objectives.#.id"}},
        {"objective.score", {"cmi.objectives.#.score.raw"}},
        // 2004 splits the one status of 1.2 in two.
        {"objective.status", {"cmi.objectives.#.status", "cmi.objectives.#.completion_status"}},
        {"objective.success", {"cmi.objectives.#.status", "cmi.objectives.#.success_status"}},
        {"rubbish", {"cmi.rubbish"}},
    };
    return names;
}

/// The data model's longest value of a name, in characters, whichever version the page speaks. A page
/// may hand over anything, and what it says ends up in file names, calls to the service and the log.
qsizetype maxLengthOf(const QString& name, const QString& version)
{
    const bool is2004 = version == "2004";
    // Matching by ending covers both versions' names and numbered objectives alike:
    // "cmi.core.student_id" and "cmi.objectives.3.id" both count as identifiers below.
    if (name.endsWith(u".suspend_data"))
        return is2004 ? 64000 : 4096;
    if (name.endsWith(u".launch_data"))
        return is2004 ? 4000 : 4096;
    if (name == u"cmi.location")
        return 1000;
    // 1.2 holds an identifier as a short string; 2004 gives it room for an address.
    if (name.endsWith(u"_id") || name.endsWith(u".id"))
        return is2004 ? 4000 : 255;
    // This also covers the bookmark of 1.2, "cmi.core.lesson_location", which gets 255 characters
    // where "cmi.location" has 1000.
    return is2004 ? 250 : 255;
}

Logger logger()
{
    return Logger(typeid(SCORM));
}

QString ask(const char* function, const QStringList& args = {})
{
    return HostPage::current().call(QString("wendle.SCORM.") + function, args);
}

// An answer counts as yes if it contains "true" in any case or a 1, since the script's answer
// arrives as text. "false", "0" and an empty text count as no.
bool succeeds(const char* function, const QStringList& args = {})
{
    const QString answer = ask(function, args);
    return answer.contains("true", Qt::CaseInsensitive) || answer.contains(u'1');
}

qint32 lastErrorCode()
{
    return toInt32(toNumber(ask("debug.getCode")));
}

QString textOf(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

// Only checks and reports. Nothing is thrown when the script or the bridge is missing; the caller
// finds out when `connect` gives false.
SCORM::SCORM()
{
    QString report = "Initializing SCORM class. Checking dependencies: ";
    if (HostPage::current().isAvailable()) {
        const bool hasScript = succeeds("isAvailable");
        report +=
            "Hostlink.available evaluates true. SCORM.isAvailable() evaluates " + textOf(hasScript) + ". ";
        report += hasScript
                      ? "SCORM class file ready to go!  :) "
                      : "The required JavaScript SCORM API wrapper cannot be found in the HTML document.  "
                        "Course cannot load.";
    } else {
        report += "The bridge to the host page is not available; the player's runtime may be out of date.  "
                  "Course cannot load.";
    }
    if (const QString problem = HostPage::current().problem(); !problem.isEmpty())
        report += ' ' + problem;
    diagnose(report);
}

// True only if this very call opened the connection. A second call while it is open gives false
// and leaves it open, so ask `isConnected` for the state.
bool SCORM::connect()
{
    diagnose("wendle.SCORM.connect() called from class file");

    bool isConnected = false;
    if (m_isConnectionActive) {
        diagnose("wendle.SCORM.init aborted: connection already active.");
    } else if (succeeds("init")) {
        isConnected = m_isConnectionActive = true;
        // An empty answer leaves `version` as it was, and an empty version means the names and
        // limits of 1.2.
        if (const QString reported = ask("lmsVersion"); !reported.isEmpty())
            version = reported;
    } else if (const qint32 code = lastErrorCode(); code != 0) {
        diagnoseFailure("init()", code);
    } else {
        diagnose("wendle.SCORM.init failed: no response from server.");
    }

    diagnose("__connectionActive: " + textOf(m_isConnectionActive));
    return isConnected;
}

bool SCORM::disconnect()
{
    if (!m_isConnectionActive) {
        diagnose("wendle.SCORM.quit aborted: connection already inactive.");
        return false;
    }
    // If the page refuses to quit, the connection still counts as active and a later call can try
    // again.
    m_isConnectionActive = !succeeds("quit");
    if (m_isConnectionActive)
        diagnoseFailure("quit()", lastErrorCode());
    return !m_isConnectionActive;
}

bool SCORM::save()
{
    if (!m_isConnectionActive)
        diagnose("wendle.SCORM.save() failed: API connection is inactive.");
    else if (succeeds("save"))
        return true;
    else
        diagnoseFailure("save()", lastErrorCode());
    return false;
}

QString SCORM::get(const QString& name)
{
    QString value = "";
    if (m_isConnectionActive) {
        value += ask("get", {name});
        // Under 1.2, for example, 5000 characters of "cmi.suspend_data" are cut to the first 4096.
        // The limit depends on `version`, which `connect` has set by now.
        if (const qsizetype most = maxLengthOf(name, version); value.size() > most) {
            diagnose(QString("wendle.SCORM.get(%1) gave %2 characters; the first %3 are kept.")
                         .arg(name)
                         .arg(value.size())
                         .arg(most));
            value.truncate(most);
        }
        // An empty value can be a proper answer, so it is a failure only when an error code comes
        // with it.
        if (const qint32 code = lastErrorCode(); value.isEmpty() && code != 0)
            diagnoseFailure("get(" + name + ")", code);
    } else {
        diagnose("wendle.SCORM.get(" + name + ") failed: connection is inactive.");
    }
    diagnose("public function get returned: " + value);
    return value;
}

bool SCORM::set(const QString& name, const QString& value)
{
    // Cleared before each attempt, so the text always belongs to the latest call. It stays empty
    // when the connection is closed, which is how `SCORMProxy::store` tells a refusal from a
    // missing session.
    lastRefusal.clear();
    if (!m_isConnectionActive) {
        diagnose("wendle.SCORM.set(" + name + ") failed: connection is inactive.");
    } else if (succeeds("set", {name, value})) {
        return true;
    } else {
        const qint32 code = lastErrorCode();
        diagnoseFailure("set(" + name + ")", code);
        lastRefusal = QString("The learning-management system refused %1 (%2 characters): error %3, %4")
                          .arg(name)
                          .arg(value.size())
                          .arg(code)
                          .arg(ask("debug.getInfo", {QString::number(code)}));
    }
    return false;
}

// The figures must agree with those in `maxLengthOf`: then whatever is written within this limit
// is read back by `get` uncut.
qsizetype SCORM::suspendDataLimit() const
{
    return is2004() ? 64000 : 4096;
}

QString SCORM::getParameter(const QString& logicalName, quint32 index)
{
    return get(getCMIName(logicalName, index));
}

bool SCORM::setParameter(const QString& logicalName, const QString& value, quint32 index)
{
    return set(getCMIName(logicalName, index), value);
}

QString SCORM::diagnosticInfo(qint32 errorCode) const
{
    return ask("debug.getDiagnosticInfo", {QString::number(errorCode)});
}

// "objective.id" with index 3 becomes "cmi.objectives.3.id"; a name without "#" ignores the index.
// An unknown name is logged and returned unchanged.
QString SCORM::getCMIName(const QString& logicalName, quint32 index) const
{
    const auto names = dataModel().constFind(logicalName);
    if (names == dataModel().cend()) {
        logger().debug("badly called getCMIName with {0}", logicalName);
        return logicalName;
    }
    if (logicalName == "studentName")
        logger().debug("CMI names from version {0}", version);
    return QString(is2004() ? names->scorm2004 : names->scorm12).replace(u'#', QString::number(index));
}

void SCORM::diagnose(const QString& message) const
{
    // Silences the log and the page's trace together. Return values and `lastRefusal` do not
    // depend on it.
    if (!debugMode)
        return;
    // A diagnostic often holds what the page said, and the page may write it to the log as it stands.
    const QString shown =
        message.size() <= Logger::MaxFill ? message : message.left(Logger::MaxFill) + QString("…");
    logger().debug("{0}", shown);
    HostPage::current().call("wendle.UTILS.trace", {shown});
}

// The page is asked to explain the code, so the diagnostic holds both the number and the page's
// own words for it.
void SCORM::diagnoseFailure(const QString& call, qint32 errorCode) const
{
    const QString code = QString::number(errorCode);
    diagnose("wendle.SCORM." + call + " failed. \nError code: " + code
             + "\nError info: " + ask("debug.getInfo", {code}));
}

} // namespace vindemar
