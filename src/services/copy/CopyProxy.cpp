/*
 * Fetches the interface's texts in one remote call, then answers look-ups from memory. The XML
 * reply becomes a table keyed by language code and id, and texts and error codes are both found in
 * it through findLiterals(). getCopy() sends values from Config, so the configuration has to be
 * loaded before it. languageCode is static and read at each look-up, so changing it needs no new
 * call.
 */
#include "services/copy/CopyProxy.h"

#include "platform/core/Text.h"
#include "platform/xml/Parser.h"
#include "services/config/ConfigProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "util/XmlUtils.h"

namespace vindemar {

using namespace CommonNotifications;

CopyProxy::CopyProxy()
    : ServiceProxy(NAME)
{
}

void CopyProxy::getCopy()
{
    const Config& config = proxy<ConfigProxy>().getConfig();
    call("getCopy", {defaultLanguageCode, config.productCode, config.loginOption, config.dbHost});
}

QString CopyProxy::getCopyForId(const QString& id, const CopyReplacements& replace) const
{
    const xml::NodeList literals = findLiterals(id, "name");
    if (literals.isEmpty())
        return id;

    return fillPlaceholders(XmlUtils::textOrMarkup(literals),
                            [&replace](QStringView name) -> std::optional<QString> {
                                const auto found = replace.constFind(name.toString());
                                return found == replace.cend() ? std::nullopt : std::optional(*found);
                            });
}

quint32 CopyProxy::getCodeForId(const QString& id) const
{
    return toUint32(findLiterals(id, "code").value(0).numberAttribute("code"));
}

OrvelErrorPtr CopyProxy::getOrvelErrorForId(const QString& id, const CopyReplacements& replace,
                                            bool isFatal) const
{
    return std::make_shared<OrvelError>(getCodeForId(id), getCopyForId(id, replace), isFatal);
}

bool CopyProxy::isErrorFor(const OrvelError& error, const QString& id) const
{
    // The test for 0 comes first and also spares the look-up, so an error without a number can be
    // checked before the copy has loaded.
    return error.errorNumber() != 0 && error.errorNumber() == getCodeForId(id);
}

bool CopyProxy::handleResult(const QString& operation, const amf::Value& result)
{
    if (operation != "getCopy")
        return false;

    // Assigned once the reading has succeeded: a ShapeError leaves the earlier texts in place.
    m_literals = readLiterals(result.toText());
    sendNotification(COPY_LOADED);
    return true;
}

void CopyProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    sendNotification(TRACE_ERROR, operation + ": " + fault.message);
    emit loadFailed(fault.message);
}

CopyProxy::Literals CopyProxy::readLiterals(const QString& document)
{
    Literals literals;
    try {
        // A text keeps its blanks as written: some are joined to the next one.
        xml::Settings asWritten = xml::Settings::current();
        asWritten.ignoreWhitespace = false;
        // A name repeated within a language adds to the same list. getCopyForId() uses the whole
        // list, getCodeForId() its first entry.
        for (const xml::Node& language : xml::parse(document, asWritten).descendants("language")) {
            for (const xml::Node& literal : language.descendants("lit"))
                literals[{language.attribute("code"), literal.attribute("name")}].append(literal);
        }
    } catch (const xml::ParseError& error) {
        throw ShapeError("The service's texts could not be read. " + messageOf(error));
    }
    // isLoaded() takes an empty table for copy that has not arrived, so an empty one is refused
    // here.
    if (literals.isEmpty())
        throw ShapeError("The service sent no texts.");
    return literals;
}

xml::NodeList CopyProxy::findLiterals(const QString& id, const char* requiredAttribute) const
{
    if (!isLoaded())
        throw Error("Copy literals have not been loaded yet");

    // The attribute is checked before the fallback. If the "FR" entry has a name but no code, the
    // text comes from "FR" and the code from "EN".
    const auto findIn = [&](const QString& language) {
        xml::NodeList found = m_literals.value({language, id});
        found.removeIf([&](const xml::Node& literal) { return !literal.hasAttribute(requiredAttribute); });
        return found;
    };
    const xml::NodeList translated = languageCode.isEmpty() ? xml::NodeList() : findIn(languageCode);
    return translated.isEmpty() ? findIn(defaultLanguageCode) : translated;
}

} // namespace vindemar
