#include "platform/ui/PictureLimits.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace vindemar {

namespace {

/// Qt's picture loader keeps a whole answer before it decodes it, so an answer is cut off as soon as it
/// says or shows that it is too large.
class PictureNetwork : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* body) override
    {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, body);
        // Both as early as each can tell: the header that gives the length, and each piece that arrives.
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
            if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MaxPictureBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::readyRead, reply, [reply] {
            if (reply->bytesAvailable() > MaxPictureBytes)
                reply->abort();
        });
        return reply;
    }
};

/// The engine asks for managers from its loading threads too; each is made anew, so this keeps no state.
class PictureNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new PictureNetwork(parent); }
};

} // namespace

void limitPictures(QQmlEngine& engine)
{
    static PictureNetworkFactory factory;
    QImageReader::setAllocationLimit(MaxDecodedPictureMiB);
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&factory);
}

} // namespace vindemar
