#pragma once

#include "model/list_records.h"

#include <QByteArray>

#include <optional>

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

    /// Where the contact that `next` unpacked last would not pack into the same bytes again; nothing when it
    /// would.
    struct Misfit {
        int text = -1; // 0 to 5: name, city, call sign, state, country, remarks; -1: the bits that pad it
        QString value; // that text as it is stored
    };
    const std::optional<Misfit>& misfit() const { return m_misfit; }

    /// Whether the block held nothing but its contacts and a filler byte, 00h after any contact.
    bool endsCleanly() const;

private:
    QByteArrayView m_rest;
    QByteArrayView m_last;
    bool m_hasFiller = false;
    std::optional<Misfit> m_misfit;
    char m_filler = 0;
};

} // namespace radio::datafile
