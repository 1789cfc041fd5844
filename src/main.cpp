#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationVersion(RADIO_VERSION);
    radio::Workspace workspace{radio::ProgramFolder(QApplication::applicationDirPath())};
    const auto window = radio::startUp(workspace);
    return QApplication::exec();
}
