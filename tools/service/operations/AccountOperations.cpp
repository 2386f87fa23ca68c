#include "tools/service/Refusal.h"
#include "tools/service/Samples.h"
#include "tools/service/operations/Operations.h"

namespace vindemar::standin {

namespace {

/// The settings of the first school that has the product asked for and passes the test; else none.
template <typename Test>
amf::Value settingsOfSchool(const amf::Value& request, Test test)
{
    for (const School& school : School::all()) {
        if (school.productCode() == request["productCode"].toText() && test(school))
            return amf::Object{{"account", school.accountRecord()},
                               {"group", school.groupRecord(school.topGroupId())}};
    }
    return {};
}

} // namespace

amf::Value getCopy(Invocation&)
{
    return readText(CopyDocument);
}

amf::Value getIPMatch(Invocation& call)
{
    const amf::Value request = call.argument(1);
    const QString address = request["ip"].toBoolean() ? request["ip"].toText() : call.caller.address;
    return settingsOfSchool(request, [&](const School& school) { return school.address() == address; });
}

amf::Value getAccountSettings(Invocation& call)
{
    const amf::Value request = call.argument(1);
    const bool hasPrefix = request["prefix"].toBoolean();
    if (!hasPrefix && !request["rootID"].toBoolean())
        throw Refusal("errorNoPrefixOrRoot");

    amf::Value settings = settingsOfSchool(request, [&](const School& school) {
        return hasPrefix ? school.prefix() == request["prefix"].toText()
                         : school.id() == request["rootID"].toText();
    });
    if (!settings.isNone())
        return settings;

    const amf::Fault reason = Refusal("errorNoSuchAccount").toFault();
    return amf::Object{
        {"error", amf::Object{{"errorNumber", reason.code}, {"errorContext", reason.message}}}};
}

} // namespace vindemar::standin
