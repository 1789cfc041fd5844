#pragma once

#include "codec/memory_image.h"
#include "model/data_set.h"
#include "model/factory_info.h"
#include "model/field_place.h"
#include "model/messenger.h"

#include <optional>

// Between a data set and the radio's memory image.

namespace radio {

/// What a read or a write covers.
struct TransferObjects {
    bool contactList = false; // the digital contact database
    bool otherData = true; // everything else, the digital contacts included

    bool operator==(const TransferObjects&) const = default;
};

/// Follows the encoding of a contact database of more than 3000 records, through its two phases.
class EncodeProgress {
public:
    enum class Phase { ReadDataToWrite, OrderDataToWrite };

    virtual ~EncodeProgress() = default;

    virtual void phaseStarted(Phase phase) = 0;
    virtual void showPercent(int percent) = 0;
    virtual void phaseDone(Phase phase) = 0;
};

struct CodecContext {
    TransferObjects objects;
    std::uint16_t privacyValue = 0; // ProgramSettings::PrivacyValue()
    Messenger& messenger;
    EncodeProgress* progress = nullptr;
};

/// The image to write, with the blocks to send marked; nothing when a value does not fit its place, of which
/// the messenger has then been told in one message that names each such value with its list, row and field,
/// at the rows that `data` held before this call.
///
/// Either way `data` changes: the contacts, the database and the address book lose their gaps, and group
/// lists end at their first hole. So a write encodes a copy, which becomes the live data when it goes ahead.
std::optional<MemoryImage> SetCommDataByAll(DataSet& data, const CodecContext& context);

/// The values of `data` that the radio cannot store, each at its place, in the order of the encoders. The
/// rows are those of `data`, also in the lists that a write closes up.
std::vector<UnfitValue> radioRefusals(const DataSet& data);

/// For the notes of an open that named values at `places`: a paragraph that names those of them that the
/// radio cannot store either, or nothing.
QString radioRefusalNotice(const DataSet& data, const std::vector<FieldPlace>& places);

/// `data` with the radio's band and all that the image holds of the chosen objects; nothing when the band or
/// a record makes no sense, of which the messenger has then been told.
std::optional<DataSet> GetAllFromCommData(const MemoryImage& image, int radioBandIndex, DataSet data,
                                          const CodecContext& context);

/// Takes the texts of the information block; the other fields of `info` stay.
void GetEmbeddedInfo(const MemoryImage& image, EMGData& info);

} // namespace radio
