/*
 * Maps URL paths to files below one folder by comparing canonical paths, in which links and ".."
 * are already resolved.
 */
#include "tools/service/ContentFolder.h"

#include "platform/core/Error.h"

#include <QFileInfo>

namespace vindemar::standin {

ContentFolder::ContentFolder(const QString& path)
    : m_path(QFileInfo(path).canonicalFilePath())
{
    if (!QFileInfo(m_path).isDir())
        throw Error(QString("There is no content folder %1").arg(path));
}

QString ContentFolder::fileAt(const QString& urlPath) const
{
    if (!urlPath.startsWith(UrlPath) || urlPath.contains(QChar::Null))
        return {};
    const QFileInfo file(m_path + u'/' + urlPath.sliced(qstrlen(UrlPath)));
    const QString found = file.canonicalFilePath();
    // The slash matters: without it a neighbouring folder whose name merely begins with this one's
    // would pass.
    return file.isFile() && found.startsWith(m_path + u'/') ? found : QString();
}

} // namespace vindemar::standin
