/*
 * Builds a tree of values from the token stream. `readChildren` calls itself for each opening
 * token until the matching bracket or the end of the text, while every level draws from the same
 * tokenizer.
 */
#include "platform/css/ValueParser.h"

#include "platform/css/Tokenizer.h"

namespace vindemar::css {

namespace {

using Kind = Value::Kind;

bool opens(const Value& token)
{
    return !token.closingBracket().isNull();
}

/// Passes over the content of a block, however deep, and its closing bracket.
void skipContent(Tokenizer& tokens, const Value& block)
{
    // The innermost bracket is last. A list instead of recursion keeps the call stack flat,
    // however deep the text nests.
    QList<QStringView> awaited{block.closingBracket()};
    while (!awaited.isEmpty()) {
        const std::optional<Value> token = tokens.next();
        if (!token)
            return;
        if (token->isDelimiter(awaited.last()))
            awaited.removeLast();
        else if (opens(*token))
            awaited.append(token->closingBracket());
    }
}

void unwrapQuotedUrl(Value& value)
{
    // Runs once the children are read. With anything besides the one string inside, the value
    // stays a function.
    if (value.kind == Kind::Function && value.text == u"url" && value.children.size() == 1
        && value.children.first().kind == Kind::String) {
        value.kind = Kind::Url;
        value.text = value.children.takeFirst().text;
    }
}

/// False when the text ends before the parent is closed.
bool readChildren(Tokenizer& tokens, Value& parent, int depth, QList<Problem>& errors)
{
    while (std::optional<Value> value = tokens.next()) {
        // The top-level parent has no closing bracket, and no delimiter equals its null view, so
        // there reading goes on to the end.
        if (value->isDelimiter(parent.closingBracket()))
            return true;

        // A bracket that does not match the innermost open one closes nothing: in `[)]` the `)`
        // becomes an invalid child of the block.
        if (value->isDelimiter(u")") || value->isDelimiter(u"]") || value->isDelimiter(u"}")) {
            value->kind = Kind::Invalid;
        } else if (opens(*value) && depth == MaxNesting) {
            // The top level has depth 0, so 32 nested levels are kept and the 33rd is skipped.
            errors.append({value->line, "Brackets are nested too deeply"});
            skipContent(tokens, *value);
            value->kind = Kind::Invalid;
        } else if (opens(*value) && !readChildren(tokens, *value, depth + 1, errors) && depth == 0) {
            // The depth is tested last, since children must be read at every level. An unclosed
            // bracket leaves all its ancestors unclosed too, and only the outermost is reported.
            errors.append({value->line, "A bracket is not closed"});
        }
        unwrapQuotedUrl(*value);
        parent.children.append(std::move(*value));
    }
    return false;
}

} // namespace

ValueList parseValues(const QString& text, QList<Problem>& errors)
{
    Tokenizer tokens(text, errors);
    Value whole;
    readChildren(tokens, whole, 0, errors);
    return whole.children;
}

} // namespace vindemar::css
