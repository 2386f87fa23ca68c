#pragma once

#include "platform/core/Seam.h"

#include <QUrl>

namespace vindemar {

/// The device's web browser and mail program.
class Browser : public Seam<Browser> {
public:
    static Browser& system();
    virtual ~Browser() = default;

    /// Opens an http, https or mailto address in a new window. Any other is logged and refused, since
    /// addresses come from courses and the system would open a file or start a program just as readily. A
    /// mail address keeps its recipients, subject and body, and loses any other field. False when nothing
    /// was opened, which the learner is to be told.
    [[nodiscard]] bool open(const QString& address);

protected:
    virtual bool show(const QUrl& url) = 0;
};

} // namespace vindemar
