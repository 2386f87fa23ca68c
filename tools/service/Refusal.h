#pragma once

#include "platform/amf/Remoting.h"

namespace vindemar::standin {

/// Thrown by an operation that says no. It carries a key of the copy, where the number and text stand.
class Refusal : public Error {
public:
    using Error::Error;

    amf::Fault toFault() const;
};

} // namespace vindemar::standin
