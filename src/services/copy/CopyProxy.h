#pragma once

#include "platform/xml/Node.h"
#include "services/ServiceProxy.h"
#include "services/copy/CopyProvider.h"
#include "services/records/OrvelError.h"

namespace vindemar {

/// Fetches and holds the copy: every text that the learner sees, and the numbers of the service's errors.
///
/// Each look-up throws until the copy has arrived.
class CopyProxy : public ServiceProxy, public CopyProvider {
    Q_OBJECT

public:
    static constexpr auto NAME = "CopyProxy";

    /// The language of the interface; null until something chooses one.
    static inline QString languageCode;
    static constexpr auto defaultLanguageCode = "EN";

    CopyProxy();

    /// Ends in `COPY_LOADED` or `loadFailed`.
    void getCopy();
    bool isLoaded() const { return !m_literals.isEmpty(); }

    QString getCopyForId(const QString& id, const CopyReplacements& replace = {}) const override;
    QString getLanguageCode() const override { return languageCode; }
    QString getDefaultLanguageCode() const override { return defaultLanguageCode; }

    /// 0 for a text without a code.
    quint32 getCodeForId(const QString& id) const;
    OrvelErrorPtr getOrvelErrorForId(const QString& id, const CopyReplacements& replace = {},
                                     bool isFatal = true) const;
    /// Whether an error has the code of this text. A text without a code matches none: a lost
    /// connection has no number either.
    bool isErrorFor(const OrvelError& error, const QString& id) const;

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

signals:
    void loadFailed(const QString& reason);

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    /// From a language's code and a key to the elements that hold its text.
    using Literals = QHash<std::pair<QString, QString>, xml::NodeList>;

    static Literals readLiterals(const QString& document);
    xml::NodeList findLiterals(const QString& id, const char* requiredAttribute) const;

    Literals m_literals;
};

} // namespace vindemar
