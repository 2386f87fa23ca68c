#pragma once

#include <QString>

class QQuickWindow;

namespace vindemar::richtext {

/// What a rich-text host shows its documents with: the medium that `@media` rules are matched against,
/// the offset added to font sizes in pixels, and whether gaps take the tablet's controls. A host takes
/// its own when it has been given some, else those of its window, which the application sets once at
/// start.
struct RichTextOptions {
    QString medium = {};
    int fontSizeOffset = 0;
    /// Drop-down gaps take the touch wheel rather than a plain list.
    bool touchDropDowns = false;
    /// Typed gaps and drop targets take the tablet's skin rather than the pointer's.
    bool tabletGaps = false;

    /// The options of the window's hosts; the defaults for a window that has none, or for no window.
    static RichTextOptions of(const QQuickWindow* window);
    /// Before anything in the window is imported, since a host keeps what it has imported with.
    static void setFor(QQuickWindow& window, const RichTextOptions& options);

    bool operator==(const RichTextOptions&) const = default;
};

} // namespace vindemar::richtext
