#include "platform/ui/PictureLimits.h"

#include "tests/support/Footprint.h"
#include "tests/support/Screen.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace vindemar::test {

namespace {

/// A PNG file of one pixel whose header claims a width and height, with the header's checksum mended.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    pixel.save(&buffer, "PNG");
    // The IHDR chunk follows the 8-byte signature: length, "IHDR", width, height, 5 bytes, checksum.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    quint32 crc = 0xffffffff;
    for (const char byte : png.mid(12, 17)) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    qToBigEndian(~crc, png.data() + 29);
    return png;
}

/// Pictures fetched by the window's engine from a bare socket on loopback, which answers as told.
class Pictures : public Screen {
protected:
    Pictures() { server.listen(QHostAddress::LocalHost); }

    /// Shows a picture of that path, feeds its request with `feed` until the picture has settled, and
    /// gives its status.
    int load(const QString& path, const std::function<void(QTcpSocket&)>& feed)
    {
        QQmlComponent component(&engine);
        component.setData(
            QString("import QtQuick\nImage { asynchronous: true; source: 'http://127.0.0.1:%1/%2' }")
                .arg(server.serverPort())
                .arg(path)
                .toUtf8(),
            {});
        std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem*>(component.create()));
        if (!picture)
            throw Error(component.errorString());
        show(*picture);
        // The engine may keep a connection open from before, or open one that it does not use.
        const auto status = [&] { return picture->property("status").toInt(); };
        EXPECT_TRUE(waitUntil([&] {
            while (server.hasPendingConnections())
                sockets.push_back(server.nextPendingConnection());
            for (QTcpSocket* socket : sockets) {
                if (socket->state() != QTcpSocket::ConnectedState)
                    continue;
                if (socket->bytesAvailable() > 0 && socket->readAll().contains(path.toUtf8()))
                    answering = socket;
                if (socket == answering && socket->bytesToWrite() < 4 * Chunk)
                    feed(*socket);
            }
            return status() == Ready || status() == Failed;
        }));
        return status();
    }

    static constexpr int Ready = 1;
    static constexpr int Failed = 3;
    static constexpr qint64 Chunk = 1024 * 1024;

    QTcpServer server;
    std::vector<QTcpSocket*> sockets;
    QTcpSocket* answering = nullptr;
    qint64 sent = 0;
};

} // namespace

TEST_F(Pictures, OneTooLargeToFetchOrToHoldCannotBeLoadedAndTheNextOneCan)
{
    const QByteArray megabyte(Chunk, 'x');
    const Footprint footprint;
    // Each as endless as the test allows: eight hundred megabytes, said or not.
    int count = 0;
    for (const QByteArray header :
         {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 838860800\r\n\r\n",
          "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n"}) {
        sent = 0;
        bool started = false;
        EXPECT_EQ(load(QString("huge%1.png").arg(++count),
                       [&](QTcpSocket& socket) {
                           if (!std::exchange(started, true))
                               socket.write(header);
                           if (sent < 800 * Chunk)
                               sent += socket.write(megabyte);
                       }),
                  Failed)
            << header.constData();
        EXPECT_LT(sent, MaxPictureBytes + 64 * Chunk) << header.constData();
    }
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());

    // Small to fetch, but seven thousand pixels square, which is 187 MiB once decoded.
    const auto answer = [](const QByteArray& png) {
        return [png, answered = false](QTcpSocket& socket) mutable {
            if (!std::exchange(answered, true)) {
                socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                             + QByteArray::number(png.size()) + "\r\n\r\n" + png);
            }
        };
    };
    EXPECT_EQ(load("bomb.png", answer(pngClaiming(7'000, 7'000))), Failed);
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());
    EXPECT_LT(footprint.milliseconds(), 20'000 * Footprint::slack());

    EXPECT_EQ(load("fine.png", answer(pngClaiming(1, 1))), Ready);
}

} // namespace vindemar::test
