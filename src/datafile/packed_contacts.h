#pragma once

#include "model/list_records.h"

#include <QByteArray>

// A packed contact is a head of six bytes, then its six texts as 7-bit codes. A block is any number of them
// and one filler byte.

namespace radio::datafile {

/// The numbers of contacts that the packed form could not hold as they are.
struct ContactLosses {
    int characters = 0; // stored as "?"
    int codes = 0; // stored modulo 2^24
};

/// Appends a contact under the 1-based number of its row.
void packContact(const ContactData& contact, int number, QByteArray& block, ContactLosses& losses);

class ContactUnpacker {
public:
    /// `block` must outlive the unpacker.
    explicit ContactUnpacker(QByteArrayView block);

    /// Unpacks the next contact, as a used one; false when no whole one lies before the filler.
    bool next(ContactData& contact);

    /// Whether the contact that `next` unpacked last packs into the same bytes again.
    bool lastFits() const { return m_lastFits; }

    /// Whether the block held nothing but its contacts and a filler byte, 00h after any contact.
    bool endsCleanly() const;

private:
    QByteArrayView m_rest;
    QByteArrayView m_last;
    bool m_hasFiller = false;
    bool m_lastFits = true;
    char m_filler = 0;
};

} // namespace radio::datafile
