#pragma once

namespace vindemar {

/// Makes the players known to the skins as "Vindemar.Media", gives each its skin, lets pop-ups put the
/// web views out of the way, and lets the player start an embedded video without a tap in its page.
void registerMediaTypes();

/// Lets the web view and the media backend be loaded late: call it before the application object exists.
void prepareForMedia();

} // namespace vindemar
