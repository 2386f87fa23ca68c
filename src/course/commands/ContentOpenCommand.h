#pragma once

#include "course/commands/UID.h"
#include "platform/messaging/Command.h"

namespace vindemar {

/// Opens the web start page of an exercise in the browser, with the learner's login and the starting
/// point in one enciphered value, so that the page takes the learner straight there.
class ContentOpenCommand : public Command {
public:
    /// The body is the exercise's identifier.
    void execute(const QString& contentUID);

    /// The query before it is enciphered. Values go in as they are, except that "&" is written "%26",
    /// since the pages split the query at every "&".
    QString startPageQuery(const UID& uid) const;
};

} // namespace vindemar
