#pragma once

#include "model/list_records.h"
#include "platform/language.h"

#include <QByteArray>

#include <optional>
#include <vector>

// A packed contact is a head of six bytes, then its six texts as 7-bit codes. A block is any number of them
// and one filler byte.

namespace radio::datafile {

/// What the packed form could not hold as it is.
struct ContactLosses {
    int characters = 0; // texts with characters above code 126, stored as "?"
    int codes = 0; // contacts whose ID is stored modulo 2^24
};

/// Appends a contact under the 1-based number of its row.
void packContact(const ContactData& contact, int number, QByteArray& block, ContactLosses& losses);

/// A text as a packed block holds it: each character above code 126 as "?".
QString packedText(QStringView text);

/// Where a contact would not come back from its packed form as it stands, so that a reader of the blocks of a
/// data file refuses it.
struct ContactMisfit {
    std::optional<TextId> field; // the caption of the text; nothing for the bits that pad the contact
    QString value; // that text as it is stored
    QString kept; // that text as the contact holds it
};

/// Leaves out the blanks at the end of the contact's texts, which a packed block does not give back, and
/// returns each text that lost them. Characters above the range are the packer's to store as "?" and count.
std::vector<ContactMisfit> leaveOutEndBlanks(ContactData& contact);

class ContactUnpacker {
public:
    /// `block` must outlive the unpacker.
    explicit ContactUnpacker(QByteArrayView block);

    /// Unpacks the next contact, as a used one; false when no whole one lies before the filler.
    bool next(ContactData& contact);

    /// Where the contact that `next` unpacked last would not pack into the same bytes again, in packed order;
    /// nothing when it would.
    const std::vector<ContactMisfit>& misfits() const { return m_misfits; }

    /// Whether the block held nothing but its contacts and a filler byte, 00h after any contact.
    bool endsCleanly() const;

    /// Where the next contact begins in the block.
    qsizetype offset() const { return m_size - m_rest.size(); }

private:
    QByteArrayView m_rest;
    qsizetype m_size;
    QByteArrayView m_last;
    bool m_hasFiller = false;
    std::vector<ContactMisfit> m_misfits;
    char m_filler = 0;
};

} // namespace radio::datafile
