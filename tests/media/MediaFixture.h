#pragma once

#include "media/Media.h"
#include "tests/support/Ear.h"
#include "tests/support/Screen.h"

#include <QTest>

namespace vindemar::test {

/// A window whose skins know the players, with the sample clips and videos at hand.
class MediaScreen : public Screen {
protected:
    MediaScreen() { registerMediaTypes(); }

    static QUrl sample(const QString& name)
    {
        return QUrl::fromLocalFile(sourcePath("samples/media/" + name));
    }

    /// Waits, in real time, since the media backend runs on its own.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    /// The streams of this program that the sound server is mixing right now; -1 when there is no server
    /// to ask. Tests that run at the same time share the server.
    static int soundingStreams() { return Ear::soundingStreams(); }
};

} // namespace vindemar::test
