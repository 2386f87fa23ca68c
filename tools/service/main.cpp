#include "platform/core/DeploymentSettings.h"
#include "platform/core/Logger.h"
#include "tools/service/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

using namespace vindemar;

namespace {

struct ServiceOptions {
    standin::StandIn::Options service;
    std::optional<QString> settings{};
};

ServiceOptions readOptions(const QStringList& arguments)
{
    const QCommandLineOption port("port", "The port on 127.0.0.1, 8754 by default; 0 takes any free one.",
                                  "N", "8754");
    const QCommandLineOption content("content", "The courses to serve; the samples by default.", "DIR",
                                     SAMPLE_CONTENT);
    const QCommandLineOption data("data", "Where learners, sessions and scores are kept.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settings("settings",
                                      "The player's INI file of deployment settings, for the "
                                      "start pages' key.",
                                      "FILE");

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the learning service, for development only.\n"
                                     "Prints the address to give the player as its --base.");
    const QCommandLineOption help({"h", "help"}, "Shows this text.");
    parser.addOptions({help, port, content, data, settings});
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw Error(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    bool isPort = false;
    const quint16 portNumber = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw Error(QString("'%1' is not a port number.").arg(parser.value(port)));
    ServiceOptions options{.service = {.port = portNumber,
                                       .contentFolder = parser.value(content),
                                       .dataFolder = parser.value(data)}};
    if (parser.isSet(settings))
        options.settings = parser.value(settings);
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-service");
    Logger::useConsole();

    try {
        const ServiceOptions options = readOptions(QCoreApplication::arguments());
        std::optional<DeploymentSettings> settings;
        if (options.settings)
            settings = DeploymentSettings::fromFile(*options.settings);
        std::optional<DeploymentSettings::Override> useSettings;
        if (settings)
            useSettings.emplace(*settings);
        const standin::StandIn service(options.service);
        std::cout << service.base().toString().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const Error& error) {
        std::cerr << "vindemar-service: " << error.what() << '\n';
        return 2;
    }
}
