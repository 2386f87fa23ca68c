/*
 * Stands in for the host page when there is none: it is unavailable, answers calls with a null
 * text and drops callbacks.
 */
#include "platform/core/HostPage.h"

namespace vindemar {

namespace {

class NoHostPage : public HostPage {
public:
    bool isAvailable() const override { return false; }
    QString call(const QString&, const QStringList&) override { return {}; }
    void addCallback(const QString&, QObject*, Callback) override {}
};

} // namespace

HostPage& HostPage::system()
{
    static NoHostPage page;
    return page;
}

} // namespace vindemar
