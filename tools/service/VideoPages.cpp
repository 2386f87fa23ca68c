#include "tools/service/VideoPages.h"

#include <QFile>

namespace vindemar::standin::VideoPages {

namespace {

QByteArray page(const QString& identifier, const QString& script)
{
    return QString(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Video %1</title>
<style>
html, body { margin: 0; height: 100%; background: #2E2B27; overflow: hidden; }
video { width: 100%; height: 100%; object-fit: contain; display: block; }
</style>
</head>
<body>
<video id="video" src="%2" controls playsinline preload="auto" aria-label="Video %1"></video>
<script>
%3
</script>
</body>
</html>
)")
        .arg(identifier.toHtmlEscaped(), QString(VideoPath), script)
        .toUtf8();
}

} // namespace

QByteArray embedPage(const QString& identifier)
{
    return page(identifier, {});
}

QByteArray playerPage(const QString& identifier)
{
    return page(identifier, R"(const video = document.getElementById("video");
function setSize(width, height) { video.style.width = width + "px"; video.style.height = height + "px"; }
function playVideo() { video.play().catch(() => {}); }
function stopVideo() { video.pause(); video.currentTime = 0; }
if (video.readyState >= 2) document.title = "onReady";
else video.addEventListener("loadeddata", () => { document.title = "onReady"; });)");
}

QByteArray sampleVideo()
{
    QFile file(":/samples/media/lighthouse.mp4");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vindemar::standin::VideoPages
