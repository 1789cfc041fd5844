#pragma once

#include "forms/section.h"

#include <vector>

class QAbstractButton;
class QPushButton;

namespace radio {

/// Two lists of records, between which the user moves those that are to be members of something. They work on
/// two vectors of the dialog's working copy, which hold table rows in the order shown.
///
/// The buttons are named "CommandIn", "CommandOut", "AvailableByID", "AvailableByName", "MembersByID",
/// "MembersByName", "MoveUp" and "MoveDown".
class MemberPicker : public FieldOf<MemberPicker> {
public:
    enum class Order { AsAdded, ByNumber, ByName };

    struct Side {
        std::vector<int>& rows;
        Caption title;
        QString key; // object name and help key
        /// The order that the list keeps by itself, until the user sorts it with a button.
        Order order = Order::AsAdded;
    };

    struct Description {
        Side available;
        Side members;
        int capacity;
        std::function<QString(int row)> name;
        std::function<int(int row)> number = [](int row) { return row + 1; };
        int numberDigits = 0; // zeros are put in front up to this
        Caption numberTitle = NumberTitle;
        Caption nameTitle = NameTitle;
        bool nameFirst = false;
        bool orderButtons = true;

        // The messages for a button that is pressed with nothing selected.
        TextId nothingToAdd = T(99002, "Select an entry first.");
        TextId nothingToRemove = T(99003, "Select the member to remove first.");
        TextId nothingToMove = T(99002, "Select an entry first.");
    };

    /// Adds a picker to a section. Its onChange runs after records moved between the lists.
    static MemberPicker& add(Section& section, Description description);

    MemberPicker(Form& form, QWidget* frame, Description description);

private:
    static constexpr TextId NumberTitle = T(100020, "No.");
    static constexpr TextId NameTitle = T(100021, "Name");

    class List;

    void load() override;
    void settleNameKey();

    QWidget* makeSide(List& list, bool isMembers);
    QPushButton* makeButton(const Caption& caption, const QString& name, const Action& action);
    void transfer(List& from, List& to, qsizetype room, TextId nothingSelected);
    void moveMembers(int step);
    void warn(TextId message);

    Description m_description;
    List* m_available;
    List* m_members;
    QList<QAbstractButton*> m_nameButtons;
    bool m_keysSettled = false;
};

} // namespace radio
