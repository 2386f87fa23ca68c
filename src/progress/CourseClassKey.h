#pragma once

#include "platform/messaging/Notifier.h"
#include "services/data/DataProxy.h"

#include <optional>

namespace vindemar::progress {

/// The key of the data store under which the progress screens share the course shown.
inline const QString CurrentCourseClass = QStringLiteral("currentCourseClass");

/// The stored class; empty when nothing is stored.
inline QString storedCourseClass(DataProxy& data)
{
    const QString stored = data.getString(CurrentCourseClass);
    return stored.isNull() ? QString("") : stored;
}

/// A changed value of the key as a class: none unless it is a text.
inline std::optional<QString> courseClassIn(const QVariant& body)
{
    if (body.typeId() != QMetaType::QString)
        return std::nullopt;
    return body.toString();
}

} // namespace vindemar::progress
