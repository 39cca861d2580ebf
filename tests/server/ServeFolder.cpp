// Serves a folder of category files on 127.0.0.1 until killed, for programs in other
// processes. Prints the server's address as its first line.
#include "LocalHttpServer.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: serve_folder FOLDER\n");
        return 2;
    }
    LocalHttpServer server(QString::fromLocal8Bit(argv[1]));
    if (!server.listen())
        return 1;
    std::printf("%s\n", qPrintable(server.address()));
    std::fflush(stdout);
    return app.exec();
}
