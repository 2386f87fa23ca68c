/*
 * Decides whether rules apply to a medium: any query of a condition suffices, but nested
 * conditions must all agree.
 */
#include "platform/css/Stylesheet.h"

#include <algorithm>

namespace vindemar::css {

bool MediaCondition::matches(QStringView medium) const
{
    return std::ranges::any_of(queries, [medium](const Query& query) {
        const bool isNamed = query.medium == u"all" || medium.compare(query.medium, Qt::CaseInsensitive) == 0;
        // Negation flips the result: "not print" admits screen and refuses print.
        return isNamed != query.isNegated;
    });
}

bool StyleRule::appliesTo(QStringView medium) const
{
    return std::ranges::all_of(media, [medium](const MediaCondition& each) { return each.matches(medium); });
}

} // namespace vindemar::css
