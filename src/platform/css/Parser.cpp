/*
 * Turns CSS text into a Stylesheet in two stages: parseValues() builds a tree of values, then the
 * readers cut that tree into rules and declarations. Each reader takes a run from the front of its
 * span and leaves the remainder to the loop that called it. The spans only view the tree, so the
 * list in read() must live until reading ends. Whatever cannot be used is recorded in m_sheet as
 * an error or a warning, and the loop goes on with the next run.
 */
#include "platform/css/Parser.h"

#include "platform/css/SelectorParser.h"
#include "platform/css/ValueParser.h"

#include <algorithm>

namespace vindemar::css {

namespace {

using Kind = Value::Kind;

bool isBody(const Value& value)
{
    return value.isBlock(u"{");
}

bool isSemicolon(const Value& value)
{
    return value.isDelimiter(u";");
}

bool endsAtRule(const Value& value)
{
    return isBody(value) || isSemicolon(value);
}

/// Takes the values up to and including the first that `isLast` accepts, or else all of them.
ValueSpan takeThrough(ValueSpan& rest, bool (*isLast)(const Value&))
{
    // A span that is not empty yields at least one value, so the loops that call this always
    // advance and may use front() and back() of the result.
    const auto last = std::ranges::find_if(rest, isLast);
    const ValueSpan taken(rest.begin(), last == rest.end() ? last : last + 1);
    rest = rest.subspan(taken.size());
    return taken;
}

ValueSpan withoutLast(ValueSpan values)
{
    // The span must not be empty, or the size would wrap around.
    return values.first(values.size() - 1);
}

const Value* findInvalid(ValueSpan values)
{
    // Goes depth first, so the result is the first invalid value in the order of the text, however
    // deeply it is nested.
    for (const Value& value : values) {
        if (const Value* invalid = value.kind == Kind::Invalid ? &value : findInvalid(value.children))
            return invalid;
    }
    return nullptr;
}

QString excerpt(ValueSpan values)
{
    return '"' + toString(values).left(60) + '"';
}

class Parser {
public:
    Stylesheet read(const QString& text) &&
    {
        const ValueList values = parseValues(text, m_sheet.errors);
        readRules(values, {});
        // Errors from parseValues() come before those from the rules, so they are merged by line
        // here. A stable sort keeps the order of errors that share a line.
        std::ranges::stable_sort(m_sheet.errors, {}, &Problem::line);
        return std::move(m_sheet);
    }

private:
    void readRules(ValueSpan rest, const QList<MediaCondition>& media)
    {
        while (!rest.empty()) {
            const Value& first = rest.front();
            // These marks are skipped only outside @media; within it they become part of the next
            // style rule.
            if (media.isEmpty() && (first.isDelimiter(u"<!--") || first.isDelimiter(u"-->")))
                rest = rest.subspan(1);
            else if (first.kind == Kind::AtKeyword)
                readAtRule(takeThrough(rest, endsAtRule), media);
            else
                readStyleRule(takeThrough(rest, isBody), media);
        }
    }

    void readAtRule(ValueSpan rule, const QList<MediaCondition>& media)
    {
        if (rule.front().text != u"media")
            ignoreAtRule(rule.front());
        else if (!isBody(rule.back()))
            drop("rule", rule, "It has no body");
        else
            readRules(rule.back().children, media + QList{readMedia(withoutLast(rule).subspan(1))});
    }

    void ignoreAtRule(const Value& keyword)
    {
        // The text has been decoded already.
        if (keyword.text != u"charset")
            m_sheet.warnings.append({keyword.line, "Ignored the unsupported rule " + excerpt({&keyword, 1})});
    }

    MediaCondition readMedia(ValueSpan queries)
    {
        if (queries.empty())
            return {{{"all"}}};

        MediaCondition condition;
        // An unsupported query is left out but does not spoil the others: "print, screen and
        // (color)" still applies to print. If none remains, the condition has no queries and
        // matches no medium.
        for (const ValueSpan query : splitAtCommas(queries)) {
            const bool isNegated = !query.empty() && query[0].isKeyword(u"not");
            const bool hasPrefix = isNegated || (!query.empty() && query[0].isKeyword(u"only"));
            if (query.size() == (hasPrefix ? 2 : 1) && query.back().kind == Kind::Identifier)
                condition.queries.append({query.back().text.toLower(), isNegated});
            else
                m_sheet.warnings.append({queries.front().line,
                                         "The unsupported media query " + excerpt(query) + " never applies"});
        }
        return condition;
    }

    void readStyleRule(ValueSpan rule, const QList<MediaCondition>& media)
    {
        if (!isBody(rule.back()))
            return drop("rule", rule, "It has no body");
        try {
            // Selectors are read first, so an invalid one drops the whole rule before its
            // declarations can report errors of their own.
            const QList<Selector> selectors = parseSelectors(withoutLast(rule));
            m_sheet.rules.append({selectors, readDeclarations(rule.back().children), media});
        } catch (const SelectorError& error) {
            drop("rule", rule, "Invalid selector: " + messageOf(error));
        }
    }

    QList<Declaration> readDeclarations(ValueSpan rest)
    {
        QList<Declaration> declarations;
        while (!rest.empty()) {
            if (rest.front().kind == Kind::AtKeyword) {
                ignoreAtRule(takeThrough(rest, endsAtRule).front());
                continue;
            }
            // Semicolons inside nested blocks are children of those blocks and are not seen here.
            // A stray semicolon leaves an empty source, which is passed over silently.
            ValueSpan source = takeThrough(rest, isSemicolon);
            if (isSemicolon(source.back()))
                source = withoutLast(source);
            if (!source.empty())
                readDeclaration(source, declarations);
        }
        return declarations;
    }

    void readDeclaration(ValueSpan source, QList<Declaration>& into)
    {
        if (source.size() < 2 || source[0].kind != Kind::Identifier || !source[1].isDelimiter(u":"))
            return drop("declaration", source, "It does not begin with a name and a colon");

        ValueSpan values = source.subspan(2);
        // In "color: red !important" the last two values are the mark and its keyword, and only
        // red is kept. They are cut before the test for emptiness, so "color: !important" is
        // dropped as having no value.
        const bool isImportant = values.size() >= 2 && values.last(2)[0].isDelimiter(u"!")
                                 && values.back().isKeyword(u"important");
        if (isImportant)
            values = values.first(values.size() - 2);
        if (values.empty())
            return drop("declaration", source, "It has no value");
        if (const Value* invalid = findInvalid(values))
            return drop("declaration", source, "Unexpected " + invalid->text.left(40));

        into.append(
            {source[0].text.toLower(), ValueList(values.begin(), values.end()), isImportant, source[0].line});
    }

    void drop(const QString& what, ValueSpan source, const QString& cause)
    {
        m_sheet.errors.append({source.front().line, "Dropped the " + what + ' ' + excerpt(source), cause});
    }

    Stylesheet m_sheet;
};

} // namespace

Stylesheet parse(const QString& text)
{
    return Parser().read(text);
}

} // namespace vindemar::css
