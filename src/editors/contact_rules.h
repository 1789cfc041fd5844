#pragma once

#include "model/pick_lists.h"

#include <optional>

namespace radio {

/// A digital contact or an entry of the contact database while it is edited.
class ContactDraft {
public:
    enum class Fault {
        None,
        /// The number of a used contact is empty, and it was not the user who emptied it.
        NumberMissing,
        AllCallTaken,
        LastGroupCall,
        NumberRepeated,
        NameRepeated,
    };

    ContactDraft(DataSet& data, ListKind kind) : m_data(data), m_kind(kind) {}

    void load(int row);

    /// What a typed number becomes. That of the all call makes the contact one, or is refused.
    QString correctNumber(const QString& typed);

    /// The user has edited the number, so an empty one is meant.
    void numberEdited() { m_emptiedNumber = Fault::None; }

    /// Brings the number and the alert into line with a call type that was just chosen.
    void followCallType();

    /// Until this is called, going back from the all call brings back the number that it replaced.
    void settleCallType() { m_replacedNumber.reset(); }

    bool hasAllCallNumber() const;
    Choices alertChoices() const;

    Fault check(bool sameNameAllowed) const;
    void store() const;

    ContactData contact; // all but Code and Valid
    QString number;

private:
    const ContactData& stored() const;
    bool isDatabase() const { return m_kind == ListKind::ContactDatabase; }
    bool isEmpty() const { return number.isEmpty() || contact.Name.isEmpty(); }
    bool IsAllCallFree() const;
    void setCallType(CallType type);

    DataSet& m_data;
    ListKind m_kind;
    int m_row = 0;
    std::optional<QString> m_replacedNumber;
    Fault m_emptiedNumber = Fault::None; // why the editor emptied the number
};

} // namespace radio
