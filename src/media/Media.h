#pragma once

namespace vindemar {

/// Makes the players known to the skins as "Vindemar.Media", gives each its skin, and lets pop-ups put
/// the web views out of the way.
void registerMediaTypes();

/// Lets the web view and the media backend be loaded late: call it before the application object exists.
void prepareForMedia();

} // namespace vindemar
