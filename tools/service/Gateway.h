#pragma once

#include "tools/service/Interceptor.h"
#include "tools/service/operations/Invocation.h"

#include <mutex>

namespace vindemar::standin {

/// Turns a packet of remote calls into the packet of their answers. It may be called from any thread.
class Gateway {
public:
    static constexpr auto ServiceName = "VindemarPlayerService";

    /// Makes and fills the database if it is not there.
    Gateway(QString databaseFile, const ContentFolder& content, Interceptor& interceptor);

    /// Throws `amf::FormatError` for bytes that are no packet. None when the connection is to close
    /// without an answer.
    std::optional<QByteArray> answer(QByteArrayView request, Caller& caller);

private:
    amf::Answer invoke(const amf::Call& call, Caller& caller);

    QString m_databaseFile;
    const ContentFolder& m_content;
    Interceptor& m_interceptor;
    std::mutex m_oneCallAtATime;
};

} // namespace vindemar::standin
