/*
 * Saves and restores the window's bounds through QSettings. Both directions convert between pixels
 * and twips, so the two functions must use the same factor and keys.
 */
#include "shell/window_position.h"

#include "shell/program_name.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace radio {
namespace {

constexpr int TwipsPerPixel = 15;

constexpr auto Left = "Settings/MainLeft";
constexpr auto Top = "Settings/MainTop";
constexpr auto Width = "Settings/MainWidth";
constexpr auto Height = "Settings/MainHeight";

} // namespace

void restoreWindowPosition(QWidget& window)
{
    const QSettings settings(ProgramTitle);
    // A missing or unreadable value falls back by itself to that of the screen. A stored 3000
    // gives 200 pixels.
    const auto pixels = [&](const char* key, int fallback) {
        bool isNumber = false;
        const int twips = settings.value(key).toInt(&isNumber);
        return isNumber ? twips / TwipsPerPixel : fallback;
    };
    const QRect screen = window.screen()->availableGeometry();
    const QRect stored(pixels(Left, screen.x()), pixels(Top, screen.y()), pixels(Width, screen.width()),
                       pixels(Height, screen.height()));
    // The centre must lie on a connected screen, so a window last used on a monitor since removed
    // comes back into view. A width or height of zero also counts as not stored.
    const QRect bounds = stored.isValid() && QGuiApplication::screenAt(stored.center()) ? stored : screen;
    window.move(bounds.topLeft());
    window.resize(bounds.size());
    // The size leaves out the frame, which would push the status bar off the screen.
    if (bounds.contains(screen))
        window.setWindowState(Qt::WindowMaximized);
}

void storeWindowPosition(const QWidget& window)
{
    if (window.isMinimized())
        return;
    QSettings settings(ProgramTitle);
    settings.setValue(Left, window.x() * TwipsPerPixel);
    settings.setValue(Top, window.y() * TwipsPerPixel);
    settings.setValue(Width, window.width() * TwipsPerPixel);
    settings.setValue(Height, window.height() * TwipsPerPixel);
}

} // namespace radio
