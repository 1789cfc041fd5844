/*
 * Sets up the Qt application, opens a workspace on the program's own folder and runs the event
 * loop. The locals die in reverse order: window, workspace, application.
 */
#include "shell/icons.h"
#include "shell/program_name.h"
#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName(radio::ProgramTitle);
    QApplication::setApplicationVersion(RADIO_VERSION);
    QApplication::setWindowIcon(radio::drawnIcon(radio::Icon::Radio));

    radio::Workspace workspace{radio::ProgramFolder(QApplication::applicationDirPath())};
    const auto window = radio::startUp(workspace);
    return QApplication::exec();
}
