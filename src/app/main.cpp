#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/Media.h"
#include "platform/core/DeploymentSettings.h"
#include "platform/core/Device.h"
#include "platform/core/Error.h"
#include "platform/core/Exit.h"
#include "platform/core/Guard.h"
#include "platform/core/Launch.h"
#include "platform/core/Logger.h"
#include "platform/core/ScriptHostPage.h"
#include "platform/ui/PopUpLayer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>

using namespace vindemar;

namespace {

struct Options {
    Device::Tablet tablet = Device::Tablet::Android;
    std::optional<QString> base;
    std::optional<QString> settings;
    std::optional<QString> hostScript;
    LaunchParameters parameters;
    /// The text that `--help` asked for, which is all there is to do then.
    std::optional<QString> help;
};

/// Needs no application object, so that `--help` and a bad argument need no display.
Options readOptions(const QStringList& arguments)
{
    const QCommandLineOption device("device",
                                    "The tablet that a desktop presents itself as: android (the "
                                    "default) or ipad.",
                                    "android|ipad", "android");
    const QCommandLineOption base("base",
                                  "Where the configuration file comes from, and what relative addresses "
                                  "resolve against; the application's own files by default.",
                                  "DIR|URL");
    const QCommandLineOption settings("settings", "The INI file of deployment settings.", "FILE");
    const QCommandLineOption hostScript("host-script", "A JavaScript file that plays the host page.", "FILE");
    const QCommandLineOption help({"h", "help"}, "Shows this text.");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The Vindemar course player.\n"
        "It reads android-config.xml, or ios-config.xml with --device ipad, from --base;\n"
        "without --base, the copy built into the program.\n"
        "The log goes to standard error; QT_LOGGING_RULES=\"*.debug=false\" quiets its debug lines.\n"
        "\n"
        "Launch parameters (NAME=VALUE; README.md says more of each):\n"
        "  prefix=ACCOUNT          the school's account to look up\n"
        "  email=, username=, studentID=, password=\n"
        "                          the learner to log in at once, by the account's way of logging in\n"
        "  scorm=true              a launch from a learning-management system, through --host-script\n"
        "  course=ID, courseID=ID  the course to open for that learner\n"
        "  startingPoint=unit:ID or ex:ID\n"
        "                          where in it they start\n"
        "  language=CODE           the interface's language, where the configuration names none\n"
        "  ip=, productCode=, dbHost=, sessionID=, sessionid=, resize=, startTime=\n"
        "                          passed on to the service, the session or the start pages");
    parser.addOptions({help, device, base, settings, hostScript});
    parser.addPositionalArgument("NAME=VALUE", "A launch parameter.", "[NAME=VALUE ...]");
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    Options options;
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the program's name.
        options.help = parser.helpText().replace("<executable_name>", "vindemar-player");
        return options;
    }

    if (parser.value(device) == "ipad")
        options.tablet = Device::Tablet::iPad;
    else if (parser.value(device) != "android")
        throw Error(QString("'%1' is not a device: say android or ipad.").arg(parser.value(device)));
    if (parser.isSet(base))
        options.base = parser.value(base);
    if (parser.isSet(settings))
        options.settings = parser.value(settings);
    if (parser.isSet(hostScript))
        options.hostScript = parser.value(hostScript);
    for (const QString& parameter : parser.positionalArguments()) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals <= 0)
            throw Error(QString("'%1' is not a launch parameter of the form NAME=VALUE.").arg(parameter));
        options.parameters.insert(parameter.left(equals), parameter.mid(equals + 1));
    }
    return options;
}

QUrl folderUrl(const QString& base)
{
    QUrl url = QUrl::fromUserInput(base, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.path().endsWith('/'))
        url.setPath(url.path() + '/');
    return url;
}

/// Logs, once, how long the learner waited for the first screen they can use: from the start of the
/// process to the swap of the first frame that shows the login screen, or the title screen for a login
/// that needed no screen.
void logFirstScreen(QQuickWindow& window, const VindemarPlayerDeck& player, const QElapsedTimer& sinceStart)
{
    struct Progress {
        QString screen;
        std::atomic_bool isShown = false;
        std::atomic_bool isSynchronized = false;
        std::atomic_bool isLogged = false;
    };
    auto progress = std::make_shared<Progress>();
    QObject::connect(&player, &OrvelApplication::currentStateChanged, &player, [&player, progress] {
        const QString& screen = player.currentState();
        if (progress->isShown || (screen != "login" && screen != "title"))
            return;
        progress->screen = screen;
        progress->isShown = true;
    });
    // Both run on the render thread: the first while this thread waits, so that a frame which was already
    // under way when the screen changed is not counted.
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [progress] {
            if (progress->isShown)
                progress->isSynchronized = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [progress, &sinceStart] {
            if (progress->isSynchronized && !progress->isLogged.exchange(true))
                Logger("vindemar.Startup")
                    .info("The {0} screen was drawn {1} ms after the start", progress->screen,
                          sinceStart.elapsed());
        },
        Qt::DirectConnection);
}

/// Shows the window once the player has a screen to show: the login or title screen, or why it could not
/// start. Until then the system's own launch screen stands, and no frame of the loading screen is drawn
/// only to be replaced a moment later; a start that takes longer shows the loading screen after a while.
void showWhenReady(QQuickWindow& window, const VindemarPlayerDeck& player)
{
    constexpr auto patience = std::chrono::milliseconds(400);
    const auto show = [&window] {
        if (!window.isVisible())
            window.show();
    };
    QObject::connect(&player, &OrvelApplication::currentStateChanged, &window, show);
    QObject::connect(&player, &PlayerApplication::startUpProblemChanged, &window, show);
    QTimer::singleShot(patience, &window, show);
}

int run(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    Options options;
    try {
        QStringList arguments;
        for (int index = 0; index < argc; ++index)
            arguments << QString::fromLocal8Bit(argv[index]);
        options = readOptions(arguments);
    } catch (const Error& error) {
        std::cerr << "vindemar-player: " << error.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << options.help->toStdString();
        return 0;
    }

    prepareForMedia();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-player");
    QCoreApplication::setOrganizationName("Vindemar");
    QCoreApplication::setApplicationVersion(VINDEMAR_VERSION);
    Logger::useConsole();

    std::optional<DeploymentSettings> settings;
    ScriptHostPage hostPage;
    try {
        if (options.settings)
            settings = DeploymentSettings::fromFile(*options.settings);
        if (options.hostScript)
            hostPage.load(*options.hostScript);
    } catch (const Error& error) {
        std::cerr << "vindemar-player: " << error.what() << '\n';
        return 2;
    }

    Device device = Device::presentedAs(options.tablet);
    const Device::Override deviceOverride(device);
    Launch& launch = Launch::current();
    if (options.base)
        launch.base = folderUrl(*options.base);
    launch.parameters.insert(options.parameters);
    std::optional<DeploymentSettings::Override> settingsOverride;
    if (settings)
        settingsOverride.emplace(*settings);
    std::optional<HostPage::Override> hostPageOverride;
    if (options.hostScript)
        hostPageOverride.emplace(hostPage);

    QQmlEngine engine;
    registerSkins(engine);
    QQuickWindow window;
    window.setTitle("Vindemar player");
    window.resize(1024, 768);
    window.setMinimumSize(QSize(640, 480));
    PopUpLayer::setApplicationWindow(&window);

    VindemarPlayerDeck player;
    player.startIn(window, engine);
    logFirstScreen(window, player, sinceStart);
    showWhenReady(window, player);

    const int status = QGuiApplication::exec();
    player.setParentItem(nullptr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    exitWithoutUnloading(run(argc, argv));
}
