#pragma once

#include "platform/css/Problem.h"
#include "platform/css/Selector.h"
#include "platform/css/Value.h"

namespace vindemar::css {

struct Declaration {
    /// In lower case.
    QString property;
    /// Without the "!important". Never empty, and nothing in it is invalid.
    ValueList values;
    bool isImportant = false;
    qsizetype line = 0;
};

/// The condition of one `@media` rule, which holds when any of its queries does.
struct MediaCondition {
    struct Query {
        /// In lower case; "all" stands for every medium.
        QString medium;
        bool isNegated = false;
    };

    bool matches(QStringView medium) const;

    QList<Query> queries;
};

struct StyleRule {
    /// True when every `@media` rule around this one admits the medium, which may be empty.
    bool appliesTo(QStringView medium) const;

    QList<Selector> selectors;
    QList<Declaration> declarations;
    /// The outermost first.
    QList<MediaCondition> media;
};

/// What could be read of one CSS text. Everything is in the order of the text.
struct Stylesheet {
    QList<StyleRule> rules;
    /// Broken CSS.
    QList<Problem> errors;
    /// CSS that may be sound but is not supported, such as `@font-face`.
    QList<Problem> warnings;
};

} // namespace vindemar::css
