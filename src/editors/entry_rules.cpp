/*
 * Turns typed text into values for the records: offsets, privacy codes and padded keys. The
 * functions keep no state between calls.
 */
#include "editors/entry_rules.h"

#include "platform/language.h"
#include "platform/numbers.h"

namespace radio {

namespace {

constexpr TextId OffsetTooSmall = T(99023, "An offset must be at least 0.001 MHz. The entry…");
constexpr TextId OffsetTooLarge = T(99024, "An offset can be at most 90 MHz. It is set to…");

// In MHz.
constexpr double NegligibleOffset = 0.00001;
constexpr double MaxAutoRepOffset = 90;

constexpr std::uint32_t MaxPrivacyCode = 0xFFFF;

template <int N>
void putPadded(FixedText<N>& key, QStringView typed)
{
    key = TrimToNull(typed).toString().rightJustified(N, u'0');
}

} // namespace

bool isBlankMessage(QString text)
{
    return TrimToNull(text.remove(QStringLiteral("\r\n"))).isEmpty();
}

double correctedOffset(QStringView typed, Messenger& messenger)
{
    // The sign is dropped and unreadable text counts as 0, so "-5" gives 5. Values below
    // NegligibleOffset become 0 without a warning.
    const double offset = std::abs(toNumber(typed).value_or(0));
    if (offset < NegligibleOffset)
        return 0;
    if (offset < MinAutoRepOffset) {
        messenger.tell(GetLangText(OffsetTooSmall), Messenger::Severity::Warning);
        return 0;
    }
    if (offset > MaxAutoRepOffset) {
        messenger.tell(GetLangText(OffsetTooLarge), Messenger::Severity::Warning);
        return MaxAutoRepOffset;
    }
    return offset;
}

QString Check_Encrypt(const QString& typed)
{
    bool isNumber = false;
    // "0" is raised to 0001 and "12345" is held to FFFF. Text that fails to parse, which includes
    // a number too large for 32 bits, is also clamped to 1, so the next line has to ask isNumber.
    const std::uint32_t code = std::clamp<std::uint32_t>(typed.toUInt(&isNumber, 16), 1, MaxPrivacyCode);
    return LongToHexStr(isNumber ? static_cast<std::int32_t>(code) : 0, PrivacyCodeDigits);
}

bool isAesKeyIdTaken(const DataSet& data, int id, int exceptRow)
{
    // The row being edited is left out, so that a key can keep its own ID.
    return data.AESKeys.findUsed(
               [&](int row, const AESKeyData& key) { return row != exceptRow && key.id == id; }) >= 0;
}

void putKey(AESKeyData& record, std::uint8_t id, QStringView typed)
{
    record.id = id;
    // The length is taken before the padding, which hides it: "1A2B" gives 4, whatever the width
    // of the stored key.
    record.num = static_cast<std::uint8_t>(TrimToNull(typed).size());
    putPadded(record.aeskey, typed);
}

void putKey(ARC4KeyData& record, std::uint8_t id, QStringView typed)
{
    record.id = id;
    putPadded(record.arc4key, typed);
}

} // namespace radio
