#pragma once

#include "model/data_set.h"
#include "platform/language.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ranges>

// The names that messages give the fields of the records, for the data file's and the radio's alike: the
// captions that the user sees for them in the grids and dialogs, and where a field has none, the nearest one
// that the user knows it by. The captions of a record's fields are listed once, by `captions()`, and found by
// the field's address, so that the sections of the stream and the layouts of the radio stay plain lists of
// fields.

namespace radio {

/// How a message names a field.
struct FieldCaption {
    TextId text;
    std::optional<TextId> group; // the part of the dialog that holds it, where its caption alone is unclear
    int element = -1; // 0-based, of a field that is one of several alike
};

// The captions that more than one record or message uses.
namespace field {
inline constexpr TextId RxFrequency = T(10001, "RX Frequency"), TxFrequency = T(10002, "TX Frequency"),
                        Offset = T(11801, "Offset"), RadioId = T(10010, "Radio ID"),
                        ContactId = T(10501, "DMR ID"), Member = T(11515, "Member"),
                        FmFrequency = T(11301, "Frequency (MHz)"), Key = T(10702, "Key");
/// The three prompts of OptToneTipData, and the first of the tones of each.
inline constexpr std::array<TextId, 3> PromptToneSets{
    T(39300, "Talk-Permit Tones"), T(39301, "Idle-Channel Tones"), T(39302, "Call-Reset Tones")};
inline constexpr TextId FirstTone = T(39312, "Tone 1");
/// The frequencies of the user's own tone set of 5-tone, which its panel shows.
inline constexpr TextId UserTones = T(3102, "User Defined"),
                        UserToneFrequency = T(60085, "Frequency", TextId::Option);
} // namespace field

/// Calls `visit(text, caption)` for each text of a contact, in the order in which a packed block holds them.
void forEachContactText(auto& contact, auto visit)
{
    visit(contact.Name, T(10503, "Name"));
    visit(contact.City, T(10504, "City"));
    visit(contact.CallSign, T(10502, "Call Sign"));
    visit(contact.Prov, T(10505, "State"));
    visit(contact.Country, T(10506, "Country"));
    visit(contact.Remarks, T(10507, "Remarks"));
}

/// Tells the caption of the field at one address: `captions(record, name)` calls `name` for each field of
/// the record that can hold a value that the stream of a data file does not store as it is, or that a write
/// to the radio refuses. A field that neither can refuse (a one-byte field whose record holds one byte and
/// that the radio keeps in a whole byte) has none.
class CaptionFinder {
public:
    CaptionFinder(const void* field, std::optional<FieldCaption>& found)
        : m_field(address(field)), m_found(&found)
    {
    }

    /// The same, for fields that stand in that part of their dialog.
    CaptionFinder in(TextId group) const
    {
        CaptionFinder inGroup = *this;
        inGroup.m_group = group;
        return inGroup;
    }

    /// `element`: the number of a field that is one of several alike; of an array, the number of its first
    /// element, 0 unless given.
    template <typename Field>
    void operator()(const Field& field, TextId caption, int element = -1) const
    {
        const std::uintptr_t begin = address(&field);
        if (m_found->has_value() || m_field < begin || m_field >= begin + sizeof field)
            return;
        if constexpr (std::ranges::range<Field>)
            element = std::max(element, 0) + int((m_field - begin) / sizeof *std::ranges::begin(field));
        *m_found = FieldCaption{caption, m_group, element};
    }

private:
    static std::uintptr_t address(const void* field) { return reinterpret_cast<std::uintptr_t>(field); }

    std::uintptr_t m_field;
    std::optional<FieldCaption>* m_found;
    std::optional<TextId> m_group;
};

// Settings records.
void captions(const FileHead& r, const CaptionFinder& name);
void captions(const Tone5Data& r, const CaptionFinder& name);
void captions(const Tone5InfoCodeData& r, const CaptionFinder& name);
void captions(const Tone5InfoData& r, const CaptionFinder& name); // an entry of the encode list
void captions(const DTMFData& r, const CaptionFinder& name);
void captions(const DTMFEncInfoData& r, const CaptionFinder& name); // an entry of the code list
void captions(const Tone2InfData& r, const CaptionFinder& name);
void captions(const OptionData& r, const CaptionFinder& name);
void captions(const AlertData& r, const CaptionFinder& name);
void captions(const OneKeyData& r, const CaptionFinder& name);
void captions(const SContentData& r, const CaptionFinder& name);
void captions(const OneKeysData& r, const CaptionFinder& name);
void captions(const OptToneTipData& r, const CaptionFinder& name);
void captions(const M71APRSData& r, const CaptionFinder& name);
void captions(const APRSData& r, const CaptionFinder& name);
/// The settings that stand in the data set itself, and those of each settings record.
void captions(const DataSet& r, const CaptionFinder& name);

// List records.
void captions(const CHData& r, const CaptionFinder& name);
void captions(const PCData& r, const CaptionFinder& name);
void captions(const ContactData& r, const CaptionFinder& name); // of the digital contacts and the database
void captions(const ZoneData& r, const CaptionFinder& name);
void captions(const ScanData& r, const CaptionFinder& name);
void captions(const CBData& r, const CaptionFinder& name);
void captions(const PreSMSData& r, const CaptionFinder& name);
void captions(const FMData& r, const CaptionFinder& name);
void captions(const GCallData& r, const CaptionFinder& name);
void captions(const EMGCodeData& r, const CaptionFinder& name);
void captions(const Tone2DecodeData& r, const CaptionFinder& name);
void captions(const DTMFDecodeData& r, const CaptionFinder& name);
void captions(const Tone5DecodeData& r, const CaptionFinder& name);
void captions(const WanderCHData& r, const CaptionFinder& name);
void captions(const RomaZoneData& r, const CaptionFinder& name);
void captions(const AESKeyData& r, const CaptionFinder& name);
void captions(const ZoneBarsData& r, const CaptionFinder& name);
void captions(const ARC4KeyData& r, const CaptionFinder& name);

/// Whether the records of that type have captions.
template <typename Record>
concept Captioned = requires(const Record& record, const CaptionFinder& name)
{
    captions(record, name);
};

/// The caption of a field of `record`, found by its address; nothing for a field that has none.
template <Captioned Record>
std::optional<FieldCaption> captionIn(const Record& record, const void* field)
{
    std::optional<FieldCaption> found;
    captions(record, CaptionFinder(field, found));
    return found;
}

} // namespace radio
