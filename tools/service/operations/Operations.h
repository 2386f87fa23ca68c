#pragma once

// The operations of docs/service.md. Each runs in one transaction, and says no by throwing `Refusal`.

#include "tools/service/operations/Invocation.h"

namespace vindemar::standin {

// AccountOperations.cpp
amf::Value getCopy(Invocation& call);
amf::Value getIPMatch(Invocation& call);
amf::Value getAccountSettings(Invocation& call);

// LoginOperations.cpp
amf::Value login(Invocation& call);
amf::Value logout(Invocation& call);
amf::Value addUser(Invocation& call);
amf::Value updateUser(Invocation& call);

// SessionOperations.cpp
amf::Value startSession(Invocation& call);
amf::Value updateSession(Invocation& call);
amf::Value stopSession(Invocation& call);
amf::Value writeScore(Invocation& call);
amf::Value getEveryoneSummary(Invocation& call);

// CourseOperations.cpp
amf::Value courseSessionUpdate(Invocation& call);
amf::Value courseCreate(Invocation& call);
amf::Value courseSave(Invocation& call);
amf::Value courseDelete(Invocation& call);
amf::Value sendWelcomeEmail(Invocation& call);

// DocumentOperations.cpp
amf::Value xhtmlLoad(Invocation& call);

} // namespace vindemar::standin
