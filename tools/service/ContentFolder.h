#pragma once

#include <QString>

namespace vindemar::standin {

/// A folder whose files can be asked for by name from outside, and out of which no name leads.
class ContentFolder {
public:
    /// The path under which the stand-in serves its content.
    static constexpr auto UrlPath = "/Content/";

    /// Throws when there is no such folder.
    explicit ContentFolder(const QString& path);

    const QString& path() const { return m_path; }
    /// The file that a URL's path names. Null when there is none, or when ".." or a link leads elsewhere.
    QString fileAt(const QString& urlPath) const;

private:
    QString m_path;
};

} // namespace vindemar::standin
