// Opens a screen that the player never reaches, inside the real player, logged in at a service.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/Media.h"
#include "platform/core/Device.h"
#include "platform/core/Error.h"
#include "platform/core/Exit.h"
#include "platform/core/Guard.h"
#include "platform/core/Launch.h"
#include "platform/core/Logger.h"
#include "platform/ui/ItemSearch.h"
#include "platform/ui/PopUpLayer.h"
#include "recorder/Recorder.h"
#include "tools/workbench/Screens.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <iostream>

using namespace vindemar;
using namespace vindemar::workbench;

namespace {

// Checks the command line, starts the player in a window of its own, and leaves a timer to log in
// and open the chosen screen. Returns 2 for arguments it refuses, 0 after the help text, and
// otherwise the event loop's status.
int run(int argc, char* argv[])
{
    QString screenList;
    for (const Screen& screen : screens())
        screenList += QString("\n  %1  %2").arg(screen.name, -10).arg(screen.description);
    const QCommandLineOption base("base", "The service's address, as for the player.", "URL");
    const QCommandLineOption login(
        "login", "The learner to log in as; the password is read from VINDEMAR_PASSWORD.", "EMAIL");
    const QCommandLineOption device("device", "The tablet that the workbench presents itself as.",
                                    "android|ipad", "android");
    const QCommandLineOption help({"h", "help"}, "Shows this text.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Opens a screen that the player never reaches. Screens:" + screenList);
    parser.addOptions({help, device, base, login});
    parser.addPositionalArgument("SCREEN", "The screen to open.");
    parser.addPositionalArgument(
        "FILE",
        "What the screen opens: for the recorder, a model recording; for the exercise bench, an exercise.",
        "[FILE]");

    // The arguments are checked before a display is needed.
    QStringList given;
    // No application object exists yet to supply the arguments, so they are copied from argv,
    // program name included, as parse() expects.
    for (int index = 0; index < argc; ++index)
        given << QString::fromLocal8Bit(argv[index]);
    // Unlike process(), parse() does not end the program on an error but leaves the message and
    // the exit status to this function.
    if (!parser.parse(given)) {
        std::cerr << "vindemar-workbench: " << parser.errorText().toStdString() << '\n';
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object the help text carries a placeholder for the program's
        // name, which is replaced here.
        std::cout << parser.helpText().replace("<executable_name>", "vindemar-workbench").toStdString();
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    // The pointer leads into the static table of screens, so it is still good when the timer uses
    // it much later.
    const Screen* screen = arguments.isEmpty() ? nullptr : screenNamed(arguments[0]);
    if (!screen || arguments.size() > 2) {
        std::cerr << "vindemar-workbench: give one SCREEN of:" << screenList.toStdString() << '\n';
        return 2;
    }
    // An option that was not given yields its default, "android", and passes.
    if (parser.value(device) != "android" && parser.value(device) != "ipad") {
        std::cerr << "vindemar-workbench: '" << parser.value(device).toStdString()
                  << "' is not a device: say android or ipad.\n";
        return 2;
    }
    // Gives an empty string when there is no second argument, which the screens take as having no
    // FILE.
    const QString file = arguments.value(1);
    if (!file.isEmpty() && !QFileInfo::exists(file)) {
        std::cerr << "vindemar-workbench: there is no file " << file.toStdString() << '\n';
        return 2;
    }

    // The screens may show a course's videos, whose web engine must be readied before the application.
    prepareForMedia();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-workbench");
    QCoreApplication::setOrganizationName("Vindemar");
    Logger::useConsole();

    Device tablet =
        Device::presentedAs(parser.value(device) == "ipad" ? Device::Tablet::iPad : Device::Tablet::Android);
    const Device::Override deviceOverride(tablet);
    if (parser.isSet(base)) {
        QUrl url = QUrl::fromUserInput(parser.value(base), QDir::currentPath(), QUrl::AssumeLocalFile);
        // Relative addresses replace whatever follows the last slash of the base. A path of
        // "/school" therefore becomes "/school/", so that "menu.xml" resolves to
        // "/school/menu.xml" and not to "/menu.xml".
        if (!url.path().endsWith('/'))
            url.setPath(url.path() + '/');
        Launch::current().base = url;
    }
    Launch::current().parameters.insert("prefix", "Harbour");

    QQmlEngine engine;
    registerSkins(engine);
    registerRecorderSkins();
    QQuickWindow window;
    window.setTitle("Vindemar workbench");
    window.resize(1024, 768);
    PopUpLayer::setApplicationWindow(&window);

    // Declared after the engine and the window, and so destroyed before them.
    VindemarPlayerDeck player;
    player.startIn(window, engine);

    const QString email = parser.value(login);
    const QString password = qEnvironmentVariable("VINDEMAR_PASSWORD");
    bool isOpened = false;
    bool isLoginTyped = false;
    // Watches the real screens: types the login once its fields are there, and opens the screen once the
    // learner is in.
    QTimer watch;
    // The timer is declared after the variables that its handler captures by reference, so it is
    // gone before they are.
    watch.setInterval(200);
    QObject::connect(&watch, &QTimer::timeout, &player, [&] {
        guarded([&] {
            const QString& state = player.currentState();
            // Without an email the login is left to whoever sits at the window, and the timer just
            // waits for the title state.
            if (state == "login" && !isLoginTyped && !email.isEmpty()) {
                QQuickItem* key = itemNamed(window.contentItem(), u"loginKeyInput");
                QQuickItem* secret = itemNamed(window.contentItem(), u"passwordInput");
                QQuickItem* button = itemNamed(window.contentItem(), u"loginButton");
                // The state can change before the fields have been made; the next tick, 200 ms
                // later, looks again.
                if (!key || !secret || !button)
                    return;
                // Set before the click, so later ticks do not type again while the state is still
                // "login". A refused login is therefore not repeated.
                isLoginTyped = true;
                key->setProperty("text", email);
                secret->setProperty("text", password);
                QMetaObject::invokeMethod(button, "clicked");
            }
            if (state == "title" && !isOpened) {
                // The flag is set and the timer stopped before the screen is opened, so an open()
                // that fails or lets events run is not started a second time.
                isOpened = true;
                watch.stop();
                // The context lasts only for this call, so a screen must copy the strings it needs
                // later. The samples are sought two folders above the program: from
                // /work/build/bin that is /work/samples.
                ScreenContext context{
                    .facade = PlayerApplicationFacade::getInstance(),
                    .file = file,
                    .samples = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../samples"),
                    .recordings =
                        QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/Vindemar",
                };
                screen->open(context);
            }
        });
    });
    watch.start();
    window.show();

    const int status = QGuiApplication::exec();
    // The player is a local variable too, so it is taken out of the window's items before either
    // of them is destroyed.
    player.setParentItem(nullptr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // The status is passed on only after run() has returned, when its window, engine and player
    // have already been destroyed.
    exitWithoutUnloading(run(argc, argv));
}
