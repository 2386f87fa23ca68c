#pragma once

#include <QString>

namespace vindemar {

/// Where the learner starts without having to choose. Any of the ids may be empty.
struct DirectStart {
    bool operator==(const DirectStart&) const = default;

    QString courseID{};
    QString unitID{};
    QString exerciseID{};
    QString groupID{};
};

} // namespace vindemar
