// Usage: simulated-radio PROGRAM [ARGUMENT...]
// Runs the program with a simulated radio, holding a small sample configuration, as a port of its folder.

#include "support/cables.h"
#include "support/sample_radio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

using namespace radio;
using namespace radio::test;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        qCritical("Usage: simulated-radio PROGRAM [ARGUMENT...]");
        return 2;
    }

    SimulatedRadio radio;
    fillWithSamples(radio);

    const PtyCable cable(radio, ProgramFolder(QFileInfo(arguments[1]).path()));
    qInfo("A simulated radio is connected as COM%d (%s).", PtyCable::PortNumber, qPrintable(cable.device()));
    return QProcess::execute(arguments[1], arguments.sliced(2));
}
