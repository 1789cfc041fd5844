#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(RADIO_VERSION);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
