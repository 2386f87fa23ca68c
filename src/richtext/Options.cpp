#include "richtext/Options.h"

#include <QQuickWindow>
#include <QVariant>

Q_DECLARE_METATYPE(vindemar::richtext::RichTextOptions)

namespace vindemar::richtext {

namespace {

// Held by the window itself, so that it goes with the window and every window may have its own.
constexpr auto Property = "vindemarRichTextOptions";

} // namespace

RichTextOptions RichTextOptions::of(const QQuickWindow* window)
{
    if (!window)
        return {};
    const QVariant held = window->property(Property);
    return held.metaType() == QMetaType::fromType<RichTextOptions>() ? held.value<RichTextOptions>()
                                                                     : RichTextOptions();
}

void RichTextOptions::setFor(QQuickWindow& window, const RichTextOptions& options)
{
    window.setProperty(Property, QVariant::fromValue(options));
}

} // namespace vindemar::richtext
