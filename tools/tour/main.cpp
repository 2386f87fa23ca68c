// Walks the main road of the player by taps and keys, logged in at a service, and saves a picture of each
// screen on the way: the login, the course list, two units and the progress tab, at each of the three
// window sizes of a tablet, as the tablet that --device names.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/AudioPlayer.h"
#include "media/Media.h"
#include "platform/core/Device.h"
#include "platform/core/Exit.h"
#include "platform/core/Launch.h"
#include "platform/core/Logger.h"
#include "platform/ui/ItemSearch.h"
#include "platform/ui/PopUpLayer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <iostream>

using namespace vindemar;

namespace {

// Plays a user in front of one window. Each step waits for its screen before it acts, and throws
// when the screen does not come. A walk begins and ends at the login screen, so the same player
// can be walked again at another size.
class Tour {
public:
    Tour(QQuickWindow& window, VindemarPlayerDeck& player, const QDir& shots, QString device)
        : m_window(window)
        , m_player(player)
        , m_shots(shots)
        , m_device(std::move(device))
    {
    }

    /// Throws a text that says where the road was left.
    void walk(const QString& email, const QString& password)
    {
        // Becomes part of each file name, as in `1-login-android-1024x768.png`, so the walks at
        // different sizes do not overwrite each other's pictures.
        const QString size = QString("%1-%2x%3").arg(m_device).arg(m_window.width()).arg(m_window.height());
        waitFor("the login screen",
                [&] { return shown("loginButton") && m_player.currentState() == "login"; });
        shoot("1-login-" + size);
        type("loginKeyInput", email);
        type("passwordInput", password);
        tap(shown("loginButton"));
        // The state alone is not enough: the first row must exist too, since it is tapped next.
        waitFor("the course list",
                [&] { return m_player.currentState() == "title" && row("courseList", 0); });
        shoot("2-courses-" + size);
        tap(row("courseList", 0));
        // Waits for the second row because that is the next one tapped, so the learner's first
        // course needs at least two units.
        waitFor("the first unit", [&] { return shown("widgetList") && row("unitList", 1); });
        // The wait above only proves that the lists are there; this fixed pause gives the unit's
        // content time to appear before the picture.
        pause(1500);
        shoot("3-unit-" + size);
        tap(row("unitList", 1));
        pause(1500);
        shoot("4-unit-" + size);
        waitFor("the progress tab", [&] { return shown("progressViewNavigatorTab"); });
        tap(shown("progressViewNavigatorTab"));
        pause(2000);
        shoot("5-progress-" + size);
        // Logging out brings back the screen on which the next walk starts.
        tap(shown("logoutButton"));
        waitFor("the login screen again",
                [&] { return m_player.currentState() == "login" && shown("loginButton"); });
        // Sound started by a unit would otherwise run on into the next walk.
        AudioPlayer::stopAllAudio();
    }

private:
    // Gives null while no such item is shown, which lets the conditions of `waitFor` use it
    // directly.
    QQuickItem* shown(const QString& name) const
    {
        return itemNamed(m_window.contentItem(), name, Among::ShownItems);
    }

    // Gives null until the list is shown and has built the row. As a condition it is called
    // repeatedly, and scrolls the list each time.
    QQuickItem* row(const QString& list, int index) const
    {
        QQuickItem* view = shown(list);
        if (!view)
            return nullptr;
        // A list view builds items only around its visible part, so the row is scrolled to before
        // it is asked for. Mode 0 puts it at the beginning of the view.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    void waitFor(const char* what, const std::function<bool()>& condition)
    {
        // Events are processed while this waits, so the player keeps running. The condition is
        // tried again until it holds or 20 seconds have passed.
        if (!QTest::qWaitFor(condition, 20000))
            throw std::runtime_error(std::string("the tour did not reach ") + what);
        pause(300);
    }

    // Unlike a plain sleep, this keeps the event loop going, so loading and animation continue.
    static void pause(int milliseconds) { QTest::qWait(milliseconds); }

    void tap(QQuickItem* item)
    {
        if (!item)
            throw std::runtime_error("the tour found nothing to tap");
        // The click needs window coordinates: an unscaled item of 200 by 40 placed at (100, 300)
        // is clicked at (200, 320).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        pause(300);
    }

    void type(const QString& field, const QString& text)
    {
        QQuickItem* item = shown(field);
        // Gives the field the focus, and throws when it is missing, so `item` is not null below.
        tap(item);
        // The player is the same on each walk, so text from the walk before may still be in the
        // field.
        item->setProperty("text", "");
        for (const QChar character : text)
            QTest::keyClick(&m_window, character.toLatin1());
    }

    void shoot(const QString& name)
    {
        const QString path = m_shots.filePath(name + ".png");
        if (!m_window.grabWindow().save(path))
            throw std::runtime_error("could not save " + path.toStdString());
        std::cout << path.toStdString() << '\n';
    }

    // The window and the player are borrowed and must outlive the tour.
    QQuickWindow& m_window;
    VindemarPlayerDeck& m_player;
    QDir m_shots;
    QString m_device;
};

// Returns 0 when all sizes were walked, 1 when a walk failed, and 2 when the options or the
// picture folder were unusable.
int run(int argc, char* argv[])
{
    prepareForMedia();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-tour");
    QCoreApplication::setOrganizationName("Vindemar");

    const QCommandLineOption base("base", "The service's address, as for the player.", "URL");
    const QCommandLineOption login("login", "The learner; the password is read from VINDEMAR_PASSWORD.",
                                   "EMAIL");
    const QCommandLineOption shots("shots", "The folder for the pictures.", "FOLDER");
    const QCommandLineOption tablet("device", "The tablet to present the player as: android or ipad.",
                                    "DEVICE", "android");
    QCommandLineParser parser;
    parser.setApplicationDescription("Walks the player's main road and saves a picture of each screen.");
    parser.addHelpOption();
    parser.addOptions({base, login, shots, tablet});
    // Answers `--help` and unknown options by itself and ends the process there.
    parser.process(application);
    const QString tabletName = parser.value(tablet);
    if (!parser.isSet(base) || !parser.isSet(login) || !parser.isSet(shots)
        || (tabletName != "android" && tabletName != "ipad")) {
        std::cerr << "vindemar-tour: give --base, --login and --shots, and android or ipad as --device\n";
        return 2;
    }
    Logger::useConsole();
    QDir folder(parser.value(shots));
    // Also succeeds when the folder already exists.
    if (!folder.mkpath(".")) {
        std::cerr << "vindemar-tour: cannot make " << folder.path().toStdString() << '\n';
        return 2;
    }

    Device device =
        Device::presentedAs(tabletName == "ipad" ? Device::Tablet::iPad : Device::Tablet::Android);
    // Declared after `device`, so it is destroyed before the object it was given. Both last until
    // `run` returns.
    const Device::Override deviceOverride(device);
    QUrl url = QUrl::fromUserInput(parser.value(base));
    // Relative names replace whatever follows the last slash: `a.xml` against `/player` gives
    // `/a.xml`, but against `/player/` it gives `/player/a.xml`.
    if (!url.path().endsWith('/'))
        url.setPath(url.path() + '/');
    Launch::current().base = url;
    Launch::current().parameters.insert("prefix", "Harbour");

    // Declared before the window and the player, so it is destroyed after them.
    QQmlEngine engine;
    registerSkins(engine);
    QQuickWindow window;
    window.setTitle("Vindemar tour");
    window.resize(1024, 768);
    PopUpLayer::setApplicationWindow(&window);
    VindemarPlayerDeck player;
    player.startIn(window, engine);
    window.show();

    int status = 0;
    try {
        Tour tour(window, player, folder, tabletName);
        // One player serves all sizes, and each resize finds it at the login screen. The first
        // failure ends the loop, so later sizes are not tried.
        for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(768, 1024)}) {
            window.resize(size);
            tour.walk(parser.value(login), qEnvironmentVariable("VINDEMAR_PASSWORD"));
        }
    } catch (const std::exception& error) {
        std::cerr << "vindemar-tour: " << error.what() << '\n';
        status = 1;
    }
    // Takes the player out of the window's scene while both still exist; as locals, the player
    // goes first and the window after it.
    player.setParentItem(nullptr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // `run` has returned by the time the exit begins, so its window, player and engine are already
    // destroyed.
    exitWithoutUnloading(run(argc, argv));
}
