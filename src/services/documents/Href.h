#pragma once

#include "services/documents/XmlTransform.h"

namespace vindemar {

class Href;
using HrefPtr = std::shared_ptr<Href>;

/// Names one document to load.
///
/// References are compared by identity, never by their fields: the cache holds one document for each
/// `Href` object, and a screen that wants a fresh copy asks for a `clone`.
class Href {
public:
    static constexpr auto XHTML = "xhtml";
    static constexpr auto MENU_XHTML = "menu_xhtml";
    static constexpr auto EXERCISE = "exercise";

    Href(QString documentType, QString file, QString folder = {}, bool isServerSide = false);
    Q_DISABLE_COPY_MOVE(Href)

    /// The folder, a slash and the file name, with nothing normalised.
    QString url() const;
    /// `url` without its last segment; all of it when it has no slash.
    QString rootPath() const;
    /// What follows the file name's last dot, in lower case; null when nothing does.
    QString extension() const;

    /// A reference to a file beside this one's.
    HrefPtr createRelativeHref(const QString& documentType, const QString& file,
                               bool isServerSide = false) const;
    /// Without the transforms and the options.
    HrefPtr clone() const;
    void resetTransforms() { transforms.clear(); }

    QString toString() const;
    amf::Value toWire() const;

    /// One of the constants above. Any other type is loaded but gives no document.
    QString type;
    QString filename;
    QString currentDir;
    /// Whether the remote service delivers the document, with the transforms applied, rather than a web
    /// server.
    bool serverSide;
    QList<XmlTransformPtr> transforms;
    /// For the remote service.
    amf::Value options;
};

/// An address that no cache on the way has seen before.
QString withCacheBuster(const QString& address);

} // namespace vindemar
