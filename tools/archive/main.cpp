/*
 * Runs HttpServer as a command-line program that serves either a folder or one generated tone. The
 * options are read first, the folder is checked, and the port is printed once the server listens.
 */
#include "folder.h"
#include "http_server.h"
#include "tone.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Stands in for the recitation archives, as an HTTP proxy on loopback that answers "
        "for every host. Prints its port, then serves until it is ended.");
    options.addHelpOption();
    options.addPositionalArgument("folder", "Holds <reciter path>/NNN.mp3. Without it, a test tone is served.");
    options.addOption({"rate", "Send no faster than this.", "bytes a second", "0"});
    options.addOption({"log", "Print the address of each request."});
    options.process(application);

    const bool hasFolder = !options.positionalArguments().isEmpty();
    // Without an argument this is the current folder. It passes the check below but is not served.
    const QDir folder(options.positionalArguments().value(0));
    if (!folder.exists()) {
        std::cerr << "local-archive: no such folder: " << folder.path().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    // Encoded once before serving starts and then shared by the requests.
    const QByteArray tone = hasFolder ? QByteArray() : encodeTone({});

    // Captures locals of main by reference. They are declared before the server and so outlive it.
    const HttpServer server([&](const HttpRequest& request) {
        if (options.isSet("log"))
            std::cout << request.target.toEncoded().toStdString() << std::endl;
        Response response = hasFolder ? serveFromFolder(request, folder) : serveBytes(request, tone);
        // Text that is not a number gives 0, which means no limit.
        response.bytesPerSecond = options.value("rate").toLongLong();
        return response;
    });
    if (!server.isListening()) {
        std::cerr << "local-archive: " << server.errorString().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    // Flushed at once, so a caller that reads the output through a pipe can wait for this line.
    std::cout << server.serverPort() << std::endl;
    return QCoreApplication::exec();
}
