#pragma once

#include <QObject>
#include <QVariant>

namespace vindemar {

/// What a video widget asks of the player in its skin, whichever kind it is. Position and size are the
/// item's own.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    virtual QVariant source() const = 0;
    virtual void setSource(const QVariant& source) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

} // namespace vindemar

Q_DECLARE_INTERFACE(vindemar::IVideoPlayer, "vindemar.IVideoPlayer")
