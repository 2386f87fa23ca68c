#pragma once

#include <QString>

namespace vindemar::css {

/// Something wrong in a CSS text, which reading has recovered from.
struct Problem {
    /// Counted from 1.
    qsizetype line;
    QString message;
    /// What lies behind the message; empty when there is no more to say.
    QString cause{};
};

} // namespace vindemar::css
