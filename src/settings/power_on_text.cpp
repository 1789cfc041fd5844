#include "settings/power_on_text.h"

#include "forms/text_box.h"

#include <QKeyEvent>

namespace radio {

namespace {

using Line = decltype(OptionData::Start_Char);

constexpr TextId Title = T(30101, "Power-On Text");
constexpr TextId PlaceName = T(105017, "Line %1, Character %2"); // takes the line and the place

/// Holds one character, and moves on when it gets one. The space bar moves on and leaves the box as it is.
class CharacterBox : public TextBox {
public:
    CharacterBox(Line& line, int place) : TextBox(TextRule::oneOf("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1))
    {
        setAlignment(Qt::AlignCenter);
        showText(line.raw().mid(place, 1).trimmed().toString());
        connect(this, &QLineEdit::textEdited, this, [this, &line, place](const QString& character) {
            line = line.raw().toString().replace(place, 1, character.leftJustified(1));
            if (!character.isEmpty())
                focusNextChild();
        });
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        selectAll(); // wherever the cursor was put, a key acts on the one character
        if (event->key() == Qt::Key_Space)
            focusNextChild();
        else
            TextBox::keyPressEvent(event);
    }
};

} // namespace

void addPowerOnText(Section& section, OptionData& option)
{
    if (option.Start_Char.isEmpty() && option.Start_Char2.isEmpty()) {
        option.Start_Char = u"WELCOME";
        option.Start_Char2 = u"DMR-K5T";
    }
    Section& boxes = section.group(Title, "Power-onDisplayChar").table(Line::capacity);
    for (int number = 1; Line * line : {&option.Start_Char, &option.Start_Char2}) {
        *line = line->raw().toString().replace(QChar::Null, u' ');
        for (int place = 0; place < Line::capacity; ++place) {
            boxes
                .custom(GetLangText(PlaceName).arg(number).arg(place + 1), {}, new CharacterBox(*line, place))
                .named(QString("Character%1.%2").arg(number).arg(place + 1));
        }
        ++number;
    }
}

} // namespace radio
