#pragma once

#include "services/copy/CopyProvider.h"

namespace vindemar::test {

/// Copy in which every text is its own key, so that a test sees which key a screen looked up.
class KeyCopy : public CopyProvider {
public:
    QString getCopyForId(const QString& id, const CopyReplacements& = {}) const override { return id; }
    QString getLanguageCode() const override { return "EN"; }
    QString getDefaultLanguageCode() const override { return "EN"; }
};

} // namespace vindemar::test
