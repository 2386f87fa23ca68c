#pragma once

#include "platform/core/Error.h"
#include "platform/xml/Node.h"

namespace vindemar::xml {

/// Says what is wrong with a document, and where.
class ParseError : public Error {
public:
    using Error::Error;
};

/// Elements nested deeper than this are refused.
inline constexpr int MaxDepth = 8192;
/// And so are elements with more attributes than this.
inline constexpr int MaxAttributes = 256;

/// Reads a document and returns its root element. Throws `ParseError` unless it is well-formed.
///
/// Nothing outside the text is ever fetched, and an entity may only stand for a short, plain text.
Node parse(const QString& text, const Settings& settings = Settings::current());

} // namespace vindemar::xml
