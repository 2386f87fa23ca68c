#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/Wav.h"
#include "tests/platform/sound/Tones.h"
#include "tests/support/online/Online.h"

#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>

namespace vindemar::test {

namespace {

constexpr int Rate = 44100;
/// The clips of the travel course's first unit are replaced by a rising tone, so that what is heard
/// tells where in the clip it is: its pitch climbs from 400 Hz by 100 Hz a second.
constexpr double LowestPitch = 400;
constexpr double PitchPerSecond = 100;
constexpr double ClipSeconds = 8;

/// The bytes of the MPEG audio frame that starts there, from its header; 0 where none starts.
qsizetype mpegFrameSize(const QByteArray& mp3, qsizetype at)
{
    if (at + 4 > mp3.size() || uchar(mp3[at]) != 0xFF || (uchar(mp3[at + 1]) & 0xE0) != 0xE0)
        return 0;
    const int version = (uchar(mp3[at + 1]) >> 3) & 3; // 3 is MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int bitrateIndex = uchar(mp3[at + 2]) >> 4;
    const int rateIndex = (uchar(mp3[at + 2]) >> 2) & 3;
    const int padding = (uchar(mp3[at + 2]) >> 1) & 1;
    static constexpr int Mpeg1Kbits[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int Mpeg2Kbits[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int Mpeg1Rates[] = {44100, 48000, 32000};
    if (bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3 || version == 1)
        return 0;
    const int kbits = version == 3 ? Mpeg1Kbits[bitrateIndex] : Mpeg2Kbits[bitrateIndex];
    const int rate = Mpeg1Rates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    return (version == 3 ? 144 : 72) * kbits * 1000 / rate + padding;
}

/// A tone made as the sample courses' clips are: 22.05 kHz mono, and without the first frame that tells
/// a decoder the clip's length, so that the player learns that only by reading the clip as it plays.
QByteArray risingToneMp3()
{
    constexpr int ClipRate = 22050;
    Wav wav;
    wav.channels = 1;
    wav.sampleRate = ClipRate;
    const auto frames = qsizetype(ClipSeconds * ClipRate);
    wav.samples.resize(frames * 4);
    auto* out = reinterpret_cast<float*>(wav.samples.data());
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / ClipRate;
        const double fade = std::min({1.0, t / 0.01, (ClipSeconds - t) / 0.01});
        out[frame] = float(0.5 * fade
                           * std::sin(2 * std::numbers::pi * (LowestPitch * t + PitchPerSecond * t * t / 2)));
    }
    const QByteArray mp3 = Mp3Encoder::encode(wav.write());
    const qsizetype lengthFrame = mpegFrameSize(mp3, 0);
    if (lengthFrame <= 0 || mpegFrameSize(mp3, lengthFrame) <= 0
        || !(mp3.mid(0, lengthFrame).contains("Info") || mp3.mid(0, lengthFrame).contains("Xing")))
        return {};
    return mp3.mid(lengthFrame);
}

/// Where in the rising tone a pitch is heard, in seconds.
double clipSecondsAt(double pitch)
{
    return (pitch - LowestPitch) / PitchPerSecond;
}

/// What the sound server's speaker carries, kept from the moment this starts, as a person in the room
/// hears it.
class Recording {
public:
    Recording()
    {
        m_parec.start("parec", {"--device=out.monitor", "--raw", "--format=float32le", "--channels=2",
                                "--rate=" + QString::number(Rate), "--latency-msec=20"});
        m_started = m_parec.waitForStarted(5000);
    }
    ~Recording()
    {
        m_parec.terminate();
        m_parec.waitForFinished(2000);
    }

    bool isRunning() const { return m_started && m_parec.state() == QProcess::Running; }

    /// The frames heard so far.
    qsizetype now()
    {
        m_bytes += m_parec.readAll();
        return m_bytes.size() / 8;
    }

    bool isLoud(qsizetype from, qsizetype frames)
    {
        now();
        const auto* values = reinterpret_cast<const float*>(m_bytes.constData());
        for (qsizetype frame = from; frame < std::min(from + frames, m_bytes.size() / 8); ++frame)
            if (std::abs(values[2 * frame]) > 0.05f)
                return true;
        return false;
    }

    /// The first frame at or after `from` that carries sound; waits for it that long.
    std::optional<qsizetype> soundFrom(qsizetype from, int milliseconds)
    {
        std::optional<qsizetype> found;
        (void)runUntil(
            [&] {
                const qsizetype end = now();
                const auto* values = reinterpret_cast<const float*>(m_bytes.constData());
                for (qsizetype frame = std::max(from, m_searched); frame < end; ++frame)
                    if (std::abs(values[2 * frame]) > 0.05f) {
                        found = frame;
                        return true;
                    }
                m_searched = end;
                return false;
            },
            milliseconds);
        m_searched = 0;
        return found;
    }

    /// The first frame at or after `from` after which a tenth of a second is silent; waits that long.
    std::optional<qsizetype> silenceFrom(qsizetype from, int milliseconds)
    {
        std::optional<qsizetype> found;
        qsizetype frame = from;
        (void)runUntil(
            [&] {
                for (; frame + Rate / 10 <= now(); frame += Rate / 100)
                    if (!isLoud(frame, Rate / 10)) {
                        found = frame;
                        return true;
                    }
                return false;
            },
            milliseconds);
        return found;
    }

    /// Where in the clip the tenth of a second from that frame is, by its pitch; none when it is silent.
    std::optional<double> clipSecondsFrom(qsizetype from)
    {
        (void)runUntil([&] { return now() >= from + Rate / 10; }, 3000);
        if (from < 0 || !isLoud(from, Rate / 10))
            return std::nullopt;
        const double pitch = pitchOf(m_bytes.mid(from * 8, Rate / 10 * 8));
        if (pitch <= 0)
            return std::nullopt;
        return clipSecondsAt(pitch) + 0.05;
    }

    static double seconds(qsizetype frames) { return double(frames) / Rate; }

private:
    QProcess m_parec;
    bool m_started = false;
    QByteArray m_bytes;
    qsizetype m_searched = 0;
};

} // namespace

/// The stand-in and the player as `./run` starts them, each a program of its own, driven through the
/// pointer on the display, heard through the sound server, and judged by what the stand-in stored.
///
/// The places are those of the window at 1024×768 that the player opens with. Each tablet is tried.
class ListeningJourney : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!m_ear.isRunning())
            GTEST_SKIP() << "No sound server to listen to";
        // A display of their own, where the windows of tests that run beside this one do not come.
        m_display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(m_display.waitForStarted() && m_display.waitForReadyRead(20000)) << "no display";
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("DISPLAY", ":" + QString::fromUtf8(m_display.readLine()).trimmed());
        m_environment.remove("XAUTHORITY");

        const QString content = m_folder.filePath("content");
        std::filesystem::copy(sourcePath("samples/content").toStdString(), content.toStdString(),
                              std::filesystem::copy_options::recursive);
        const QByteArray tone = risingToneMp3();
        ASSERT_FALSE(tone.isEmpty()) << "the tone's first frame is not the one that tells its length";
        for (const char* clip : {"platform-four.mp3", "return-ticket.mp3"}) {
            QFile file(content + "/harbour/media/" + clip);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(tone);
        }
        const QString settings = m_folder.filePath("settings.ini");
        QFile settingsFile(settings);
        ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly));
        settingsFile.write("[startPages]\nkey=listening-journey-key\n");
        settingsFile.close();

        m_service.setStandardErrorFile(m_folder.filePath("service.log"));
        m_service.start(SERVICE_PROGRAM, {"--port", "0", "--content", content, "--data",
                                          m_folder.filePath("data"), "--settings", settings});
        ASSERT_TRUE(m_service.waitForStarted() && m_service.waitForReadyRead(60000))
            << "the stand-in did not start";
        const QString base = QString::fromUtf8(m_service.readLine()).trimmed();

        m_player.setProcessEnvironment(m_environment);
        m_player.setProcessChannelMode(QProcess::MergedChannels);
        m_player.setStandardOutputFile(m_folder.filePath("player.log"));
        m_player.start(PLAYER_PROGRAM,
                       {"--base", base, "--settings", settings, "--device", GetParam(), "prefix=Harbour"});
        ASSERT_TRUE(m_player.waitForStarted());
        ASSERT_TRUE(runUntil([this] { return findWindow(); }, 60000)) << "the player shows no window";
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::cerr << "The player's log:\n"
                      << readFile(m_folder.filePath("player.log")).right(6000).toStdString() << '\n';
        }
        for (QProcess* program : {&m_player, &m_service, &m_display}) {
            if (program->state() == QProcess::NotRunning)
                continue;
            program->terminate();
            if (!program->waitForFinished(20000))
                program->kill();
        }
    }

    bool findWindow()
    {
        QProcess search;
        search.setProcessEnvironment(m_environment);
        search.start("xdotool", {"search", "--onlyvisible", "--name", "Vindemar player", "getwindowgeometry",
                                 "--shell"});
        if (!search.waitForFinished(10000) || search.exitCode() != 0)
            return false;
        for (const QByteArray& line : search.readAllStandardOutput().split('\n')) {
            if (line.startsWith("X="))
                m_window.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                m_window.setY(line.mid(2).toInt());
        }
        return true;
    }

    /// The pointer and keyboard of the display, as a person uses them.
    void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start("xdotool", arguments);
        ASSERT_TRUE(process.waitForFinished(10000)) << "xdotool " << arguments.join(' ').toStdString();
    }

    /// A place of the window, on the screen.
    QPoint at(int x, int y) const { return m_window + QPoint(x, y); }

    void click(QPoint place)
    {
        xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "1"});
    }
    void type(const QString& text) { xdotool({"type", "--delay", "20", text}); }
    void drag(QPoint from, QPoint to)
    {
        xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
        for (int step = 1; step <= 8; ++step) {
            const QPoint through = from + (to - from) * step / 8;
            xdotool({"mousemove", QString::number(through.x()), QString::number(through.y())});
            runFor(20);
        }
        xdotool({"mouseup", "1"});
    }

    /// What the window shows.
    QImage screen() const
    {
        QProcess import;
        import.setProcessEnvironment(m_environment);
        import.start("import", {"-window", "root", "-crop",
                                QString("1024x768+%1+%2").arg(m_window.x()).arg(m_window.y()), "png:-"});
        if (!import.waitForFinished(10000))
            return {};
        return QImage::fromData(import.readAllStandardOutput(), "PNG");
    }

    static bool isHoney(QRgb colour)
    {
        return qRed(colour) > 200 && qGreen(colour) > 130 && qGreen(colour) < 190 && qBlue(colour) < 90;
    }
    static bool isWhite(QRgb colour)
    {
        return qRed(colour) >= 250 && qGreen(colour) >= 250 && qBlue(colour) >= 250;
    }

    /// Waits until the screen shows that at a place.
    bool waitForPixel(QPoint place, bool (*expected)(QRgb), int milliseconds = 60000)
    {
        QRgb colour = 0;
        if (runUntil(
                [&] {
                    const QImage shown = screen();
                    return !shown.isNull() && expected(colour = shown.pixel(place));
                },
                milliseconds))
            return true;
        std::cerr << "The window shows " << QColor(colour).name().toStdString() << " at " << place.x() << ","
                  << place.y() << '\n';
        return false;
    }

    /// The knob of the announcement's position bar, found in the row of pixels through the bar: its white
    /// disc travels the track, dark behind it and grey ahead, less its own width.
    struct Knob {
        double centre = 0;
        double start = 0;
        double travel = 0;

        double share() const { return std::clamp((centre - start) / travel, 0.0, 1.0); }
        double seconds() const { return share() * ClipSeconds; }
        int placeOf(double share) const { return qRound(start + share * travel); }
    };
    static std::optional<Knob> knob(const QImage& image)
    {
        if (image.isNull())
            return std::nullopt;
        int trackStart = -1, trackEnd = -1, firstWhite = -1, lastWhite = -1;
        for (int x = AnnouncementBar.x(); x < AnnouncementBar.x() + BarWidth; ++x) {
            const QRgb colour = image.pixel(x, AnnouncementBar.y());
            const bool grey = std::abs(qRed(colour) - qBlue(colour)) < 8 && qRed(colour) < 245;
            if (isWhite(colour)) {
                if (firstWhite < 0)
                    firstWhite = x;
                lastWhite = x;
            } else if (grey && (qRed(colour) < 100 || firstWhite >= 0)) {
                if (trackStart < 0)
                    trackStart = x;
                trackEnd = x;
            }
        }
        // The disc's grey rim lies outside its white.
        const double radius = (lastWhite - firstWhite) / 2.0 + 1.5;
        const double travel = trackEnd - trackStart - 2 * radius;
        if (firstWhite < 0 || trackStart < 0 || travel <= 0)
            return std::nullopt;
        return Knob{(firstWhite + lastWhite) / 2.0, trackStart + radius, travel};
    }
    /// Where in the clip the bar shows it, in seconds.
    std::optional<double> barSeconds()
    {
        const std::optional<Knob> found = knob(screen());
        return found ? std::optional(found->seconds()) : std::nullopt;
    }

    /// The scores that the stand-in stored.
    int storedScores()
    {
        const QString name = "listening-journey";
        int count = -1;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
            database.setDatabaseName(m_folder.filePath("data/service.sqlite"));
            database.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000");
            if (database.open()) {
                QSqlQuery query(database);
                if (query.exec("SELECT COUNT(*) FROM scores") && query.next())
                    count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }

    void logInAndOpenTheStation()
    {
        ASSERT_TRUE(waitForPixel({600, 443}, isHoney)) << "the login screen";
        click(at(755, 284));
        type(LearnerEmail);
        click(at(755, 370));
        type(LearnerPassword);
        click(at(755, 443));
        ASSERT_TRUE(waitForPixel({300, 170}, isWhite)) << "the course list";
        click(at(522, 185));
        ASSERT_TRUE(waitForPixel(PlayAnnouncement - QPoint(13, 11), isHoney)) << "the unit with its clips";
    }

    static constexpr QPoint PlayAnnouncement{385, 583};
    static constexpr QPoint PlayWindow{603, 585};
    static constexpr QPoint AnnouncementBar{418, 583};
    static constexpr int BarWidth = 104;

    Recording m_ear;
    QTemporaryDir m_folder;
    QProcess m_service;
    QProcess m_player;
    QProcess m_display;
    QProcessEnvironment m_environment;
    QPoint m_window;
};

TEST_P(ListeningJourney, EachPressOnPlayIsHeardFromWhereTheLearnerLeftTheClipAndEachHeardPlayIsScored)
{
    // A sanitized program starts and draws many times slower.
    const int patience = 20000;
    ASSERT_NO_FATAL_FAILURE(logInAndOpenTheStation());
    const int scores = storedScores();
    ASSERT_GE(scores, 0);
    EXPECT_NEAR(barSeconds().value_or(-1), 0, 0.01) << "the bar at the start";
    // Some time after the unit opened, as a learner reads before listening.
    runFor(3000);

    // The first press.
    qsizetype pressed = m_ear.now();
    click(at(PlayAnnouncement.x(), PlayAnnouncement.y()));
    std::optional<qsizetype> heard = m_ear.soundFrom(pressed, patience);
    ASSERT_TRUE(heard) << "the first press is heard";
    EXPECT_LT(Recording::seconds(*heard - pressed), 2.0) << "within 2 s";
    EXPECT_NEAR(m_ear.clipSecondsFrom(*heard + Rate / 20).value_or(-1), 0.1, 0.3) << "from the start";
    EXPECT_TRUE(runUntil([&] { return barSeconds().value_or(0) > 0.4; }, patience)) << "its bar moves";

    // A pause after about a second and a half.
    ASSERT_TRUE(runUntil([&] { return m_ear.now() > *heard + Rate * 3 / 2; }, patience));
    pressed = m_ear.now();
    click(at(PlayAnnouncement.x(), PlayAnnouncement.y()));
    const std::optional<qsizetype> silent = m_ear.silenceFrom(pressed - Rate / 5, patience);
    ASSERT_TRUE(silent) << "the pause is heard";
    const std::optional<double> pausedAt = m_ear.clipSecondsFrom(*silent - Rate / 10);
    ASSERT_TRUE(pausedAt);
    runFor(1000);
    const std::optional<double> barAtPause = barSeconds();
    ASSERT_TRUE(barAtPause);
    EXPECT_NEAR(*barAtPause, *pausedAt, 0.6) << "the bar stands where the clip paused";
    EXPECT_FALSE(m_ear.soundFrom(*silent + Rate / 10, 0)) << "nothing sounds while paused";

    // Play again: on from the pause.
    pressed = m_ear.now();
    click(at(PlayAnnouncement.x(), PlayAnnouncement.y()));
    runFor(100);
    EXPECT_NEAR(barSeconds().value_or(-1), *barAtPause, 0.5) << "the bar stays at the pause";
    heard = m_ear.soundFrom(pressed, patience);
    ASSERT_TRUE(heard) << "play after the pause is heard";
    EXPECT_LT(Recording::seconds(*heard - pressed), 2.0) << "within 2 s";
    EXPECT_NEAR(m_ear.clipSecondsFrom(*heard + Rate / 20).value_or(-1), *pausedAt, 0.5)
        << "from where it paused";

    // The knob dragged to the middle while the clip plays.
    runFor(300);
    std::optional<Knob> playing = knob(screen());
    ASSERT_TRUE(playing);
    const QPoint middle = at(playing->placeOf(0.5), AnnouncementBar.y());
    const qsizetype dragged = m_ear.now();
    drag(at(qRound(playing->centre), AnnouncementBar.y()), middle);
    std::optional<double> afterDrag;
    ASSERT_TRUE(runUntil(
        [&] {
            // The heard position leaps forward, beyond where playing on would have taken it.
            for (qsizetype frame = dragged; frame + Rate / 10 < m_ear.now(); frame += Rate / 20) {
                const std::optional<double> at = m_ear.clipSecondsFrom(frame);
                if (at && *at > *pausedAt + 1.0 + Recording::seconds(frame - *heard)) {
                    afterDrag = m_ear.clipSecondsFrom(frame + Rate / 10);
                    if (afterDrag)
                        *afterDrag -= 0.1;
                    return true;
                }
            }
            return false;
        },
        patience))
        << "the drag is heard";
    EXPECT_NEAR(afterDrag.value_or(-1), ClipSeconds / 2, 0.5) << "from the middle";

    // Played to its end, then the knob dragged to the middle and play pressed.
    const std::optional<qsizetype> end = m_ear.silenceFrom(m_ear.now(), patience);
    ASSERT_TRUE(end) << "the clip ends";
    runFor(700);
    const std::optional<Knob> ended = knob(screen());
    ASSERT_TRUE(ended);
    drag(at(qRound(ended->centre), AnnouncementBar.y()), middle);
    runFor(300);
    EXPECT_FALSE(m_ear.soundFrom(*end + Rate / 10, 0)) << "a drag while stopped plays nothing";
    pressed = m_ear.now();
    click(at(PlayAnnouncement.x(), PlayAnnouncement.y()));
    heard = m_ear.soundFrom(pressed, patience);
    ASSERT_TRUE(heard) << "play after the drag is heard";
    EXPECT_LT(Recording::seconds(*heard - pressed), 2.0) << "within 2 s";
    EXPECT_NEAR(m_ear.clipSecondsFrom(*heard + Rate / 20).value_or(-1), ClipSeconds / 2, 0.5)
        << "from the middle";

    // The other clip's first press, while this one plays.
    runFor(500);
    pressed = m_ear.now();
    click(at(PlayWindow.x(), PlayWindow.y()));
    ASSERT_TRUE(runUntil(
        [&] {
            for (qsizetype frame = pressed; frame + Rate / 10 < m_ear.now(); frame += Rate / 20) {
                const std::optional<double> at = m_ear.clipSecondsFrom(frame);
                if (at && *at < 1.0) {
                    heard = frame;
                    return true;
                }
            }
            return false;
        },
        patience))
        << "the other clip is heard from its start";
    EXPECT_LT(Recording::seconds(*heard - pressed), 2.0) << "within 2 s";

    // Four presses on play, and each was heard.
    EXPECT_TRUE(runUntil([&] { return storedScores() == scores + 4; }, patience))
        << "stored " << storedScores() - scores;
    runFor(1000);
    EXPECT_EQ(storedScores(), scores + 4);
    EXPECT_FALSE(readFile(m_folder.filePath("player.log")).contains("CRITICAL"))
        << "the media backend refused nothing";
}

INSTANTIATE_TEST_SUITE_P(Tablets, ListeningJourney, testing::Values("android", "ipad"),
                         [](const testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace vindemar::test
