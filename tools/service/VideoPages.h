#pragma once

#include <QByteArray>
#include <QString>

namespace vindemar::standin {

/// The pages of the outside video service, played here so that the sample units show their videos
/// offline: every video identifier plays the one sample video.
namespace VideoPages {

/// Where the sample video is served.
constexpr auto VideoPath = "/videos/sample.mp4";

/// The page that a web view shows in a frame: the video with its controls.
QByteArray embedPage(const QString& identifier);
/// The embeddable player that a movie loader hosts. It sets its title to "onReady" once it can play,
/// and offers setSize(width, height), playVideo() and stopVideo().
QByteArray playerPage(const QString& identifier);
QByteArray sampleVideo();

} // namespace VideoPages

} // namespace vindemar::standin
