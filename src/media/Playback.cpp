/*
 * Drives a media player object made from QML purely through the names of its properties, methods
 * and signals. The constructor relays the object's change signals either straight to this class's
 * own signals or to slots that first interpret them. A start() runs over several of those slots:
 * m_pendingSeek holds a seek until the clip can take it, and m_starting with m_startPosition
 * decides when started() is due. A failure blocks play() and start() until setSource() clears it.
 */
#include "media/Playback.h"

#include "platform/core/Logger.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>

namespace vindemar {

namespace {

// The media module's own numbering of a clip's status and of the play state.
enum Status { LoadedMedia = 2, BufferedMedia = 5, EndOfMedia = 6, InvalidMedia = 7 };
enum State { Stopped = 0, Playing = 1 };

// Searches from the last index down, so a method of the most derived type is found before one it
// inherits. An unknown name gives an invalid method, which relay() checks for.
QMetaMethod methodNamed(const QMetaObject* type, const char* name)
{
    for (int index = type->methodCount() - 1; index >= 0; --index) {
        if (type->method(index).name() == name)
            return type->method(index);
    }
    return {};
}

} // namespace

Playback* Playback::create(QQmlEngine& engine, QObject* parent)
{
    QQmlComponent component(&engine, QUrl("qrc:/Vindemar/Media/Playback.qml"));
    QObject* player = component.create();
    if (!player) {
        Logger(typeid(Playback)).error("No media module: {0}", component.errorString());
        return nullptr;
    }
    return new Playback(player, parent);
}

Playback::Playback(QObject* player, QObject* parent)
    : QObject(parent)
    , m_player(player)
{
    player->setParent(this);
    // Without this the script engine's garbage collector could delete an object that this class
    // still uses.
    QQmlEngine::setObjectOwnership(player, QQmlEngine::CppOwnership);
    // Connected ahead of the slot below, so listeners hear positionChanged() before the started()
    // that the same move may cause.
    relay("positionChanged", SIGNAL(positionChanged()));
    relay("positionChanged", SLOT(onPositionChanged()));
    relay("seekableChanged", SLOT(onSeekableChanged()));
    relay("durationChanged", SIGNAL(durationChanged()));
    relay("playbackStateChanged", SIGNAL(playingChanged()));
    relay("mediaStatusChanged", SLOT(onStatusChanged()));
    relay("errorChanged", SLOT(onErrorChanged()));
}

Playback::~Playback()
{
    if (m_player)
        QMetaObject::invokeMethod(m_player, "stop");
}

void Playback::relay(const char* signal, const char* target)
{
    const QMetaMethod from = methodNamed(m_player->metaObject(), signal);
    // SIGNAL() and SLOT() put a code before the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(target + 1);
    // SIGNAL(durationChanged()) yields "2durationChanged()", and a slot's text begins with 1. The
    // targets take no arguments, so a source signal that has some still connects.
    const int index =
        target[0] == '2' ? metaObject()->indexOfSignal(signature) : metaObject()->indexOfSlot(signature);
    if (from.isValid() && index >= 0)
        connect(m_player, from, this, metaObject()->method(index));
}

void Playback::setSource(const QUrl& source)
{
    // Cleared before the property is set; done afterwards, it would wipe out a failure reported
    // during that call.
    m_failed = false;
    m_starting = false;
    m_pendingSeek.reset();
    if (m_player)
        m_player->setProperty("source", source);
}

QUrl Playback::source() const
{
    return m_player ? m_player->property("source").toUrl() : QUrl();
}

void Playback::setVideoOutput(QObject* output)
{
    m_output = output;
    if (m_player)
        m_player->setProperty("videoOutput", QVariant::fromValue(output));
}

void Playback::play()
{
    if (m_player && !m_failed)
        QMetaObject::invokeMethod(m_player, "play");
}

void Playback::start(qint64 milliseconds)
{
    if (!m_player || m_failed)
        return;
    // Set before the seek below, which may move the position at once. After start(5000) the jump
    // to 5000 equals m_startPosition and is ignored; a move on to 5040 emits started(). If the
    // clip cannot seek yet, it plays on while 5000 waits in m_pendingSeek.
    m_starting = true;
    m_startPosition = milliseconds;
    m_pendingSeek.reset();
    if (milliseconds > 0) {
        if (m_player->property("seekable").toBool())
            setPosition(milliseconds);
        else
            m_pendingSeek = milliseconds;
    }
    QMetaObject::invokeMethod(m_player, "play");
}

void Playback::pause()
{
    m_starting = false;
    if (m_pendingSeek)
        m_startPosition = *std::exchange(m_pendingSeek, std::nullopt);
    if (m_player)
        QMetaObject::invokeMethod(m_player, "pause");
}

void Playback::stop()
{
    m_starting = false;
    m_pendingSeek.reset();
    if (m_player)
        QMetaObject::invokeMethod(m_player, "stop");
}

qint64 Playback::position() const
{
    // While a seek waits, callers see the point asked for and not the one the player is at.
    if (m_pendingSeek)
        return *m_pendingSeek;
    return m_player ? m_player->property("position").toLongLong() : 0;
}

void Playback::setPosition(qint64 milliseconds)
{
    if (m_player)
        QMetaObject::invokeMethod(m_player, "setPosition", Q_ARG(qint64, milliseconds));
}

qint64 Playback::duration() const
{
    return m_player ? m_player->property("duration").toLongLong() : 0;
}

bool Playback::isPlaying() const
{
    return m_player && m_player->property("playbackState").toInt() == Playing;
}

void Playback::setMuted(bool muted)
{
    if (m_player)
        m_player->setProperty("muted", muted);
}

bool Playback::isMuted() const
{
    return m_player && m_player->property("muted").toBool();
}

void Playback::setVolume(double volume)
{
    if (m_player)
        m_player->setProperty("volume", volume);
}

int Playback::status() const
{
    return m_player ? m_player->property("mediaStatus").toInt() : 0;
}

void Playback::onStatusChanged()
{
    switch (status()) {
    case LoadedMedia:
    // Both states emit ready(), so listeners must expect it more than once for one source.
    case BufferedMedia:
        emit ready();
        break;
    case EndOfMedia:
        emit reachedEnd();
        break;
    case InvalidMedia:
        onErrorChanged();
        break;
    default:
        break;
    }
}

void Playback::onPositionChanged()
{
    // Moves made while a seek still waits belong to the part before the wanted point, so they do
    // not count as the start.
    if (!m_starting || m_pendingSeek || !isPlaying() || status() == EndOfMedia)
        return;
    if (m_player->property("position").toLongLong() == m_startPosition)
        return;
    m_starting = false;
    emit started();
}

void Playback::onSeekableChanged()
{
    // The exchange empties m_pendingSeek before the seek is made, so position changes that the
    // seek causes are no longer held back in onPositionChanged().
    if (m_pendingSeek && m_player && m_player->property("seekable").toBool())
        setPosition(*std::exchange(m_pendingSeek, std::nullopt));
}

void Playback::onErrorChanged()
{
    if (m_failed || !m_player)
        return;
    // An invalid clip counts as failed even when the error property is still 0.
    const bool invalid = status() == InvalidMedia;
    if (m_player->property("error").toInt() == 0 && !invalid)
        return;
    // Set before the signal, so a further error on the same source is not reported again, and a
    // handler that sets a new source does not have its reset overwritten.
    m_failed = true;
    Logger(typeid(Playback))
        .warn("Cannot play {0}: {1}", source().toString(), m_player->property("errorString").toString());
    emit failed();
}

} // namespace vindemar
