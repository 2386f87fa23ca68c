#pragma once

namespace vindemar::xml {

/// How XML is read and written unless a caller says otherwise. Comments are always dropped.
struct Settings {
    /// The program-wide settings. Each thread has its own.
    static Settings& current()
    {
        thread_local Settings settings;
        return settings;
    }

    /// Nothing is dropped and nothing is added.
    static constexpr Settings verbatim() { return {false, false, false}; }

    bool operator==(const Settings&) const = default;

    bool ignoreProcessingInstructions = true;
    /// Drops the blanks at both ends of a text, and with them a text of nothing else. CDATA is left alone.
    bool ignoreWhitespace = true;
    /// Writes each child on an indented line of its own, except in an element that holds text.
    bool prettyPrinting = true;
};

} // namespace vindemar::xml
