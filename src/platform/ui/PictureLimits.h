#pragma once

#include <QtGlobal>

class QQmlEngine;

namespace vindemar {

/// The most that one picture may take to fetch, and to hold once decoded. A course may name a picture on
/// any host, and a picture over either limit shows as one that cannot be loaded.
inline constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;
inline constexpr int MaxDecodedPictureMiB = 128;

/// Holds every picture that the engine's items fetch or decode to those limits.
void limitPictures(QQmlEngine& engine);

} // namespace vindemar
