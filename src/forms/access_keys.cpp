/*
 * Finds the Alt key marked in a caption and hands out keys to buttons that lack one. The keys in
 * use throughout the window are gathered first, and each new one is added before the next button
 * is handled.
 */
#include "forms/access_keys.h"

#include <QAbstractButton>
#include <QWidget>

namespace radio {

namespace {

const QString Keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isKey(QChar character)
{
    return Keys.contains(character.toUpper());
}

} // namespace

QChar accessKey(const QString& caption)
{
    // Stops one short, so a closing "&" marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toUpper();
            ++i; // "&&" shows one "&"
        }
    }
    return {};
}

void giveAccessKeys(const QWidget& window, const QList<QAbstractButton*>& buttons)
{
    QString taken;
    // A button without a key adds a null character, which matches none of Keys.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        taken += accessKey(button->text());
    for (QAbstractButton* button : buttons) {
        QString caption = button->text();
        if (!accessKey(caption).isNull())
            continue;
        // A Chinese caption takes its key in brackets after the text, whatever Latin letters it holds.
        const bool isChinese =
            std::ranges::any_of(caption, [](QChar c) { return c.script() == QChar::Script_Han; });
        const auto free =
            std::ranges::find_if(caption, [&](QChar c) { return isKey(c) && !taken.contains(c.toUpper()); });
        if (free != caption.end() && !isChinese) {
            const qsizetype at = free - caption.begin();
            // Read before the insertion, which puts the "&" at this index: "Zones" with Z in use
            // becomes "Z&ones".
            taken += caption[at].toUpper();
            caption.insert(at, u'&');
        } else if (const auto spare = std::ranges::find_if(Keys, [&](QChar c) { return !taken.contains(c); });
                   spare != Keys.end()) {
            taken += *spare;
            caption += QString("(&%1)").arg(*spare);
        }
        // With all 36 keys in use the caption goes back unchanged.
        button->setText(caption);
    }
}

} // namespace radio
