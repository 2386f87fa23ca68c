#pragma once

#include "platform/messaging/Command.h"
#include "recorder/RecorderNotifications.h"

namespace vindemar {

/// Cuts a range out of the recording of the proxy that the notification's type names.
class CutWaveformCommand : public Command {
public:
    void execute(const SampleRange& range, const QString& type);
};

/// Empties the recording of the proxy that the notification's type names.
class ClearWaveformCommand : public Command {
public:
    void execute(const NoBody&, const QString& type);
};

/// Loads a model recording into the model proxy.
class CompareToCommand : public Command {
public:
    void execute(const QString& url);
};

/// Opens a recorder window over the application.
class RecorderShowCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
