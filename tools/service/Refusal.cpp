#include "tools/service/Refusal.h"

#include "tools/service/Samples.h"

namespace vindemar::standin {

amf::Fault Refusal::toFault() const
{
    const QString key = messageOf(*this);
    for (const xml::Node& literal : readXml(CopyDocument).child("language").descendants("lit")) {
        if (literal.attribute("name") == key)
            return {literal.attribute("code"), literal.text()};
    }
    return {"1", key};
}

} // namespace vindemar::standin
