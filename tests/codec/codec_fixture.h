/*
 * Gives the codec tests a data set, a memory image and the helpers to go between them. The Codec
 * fixture holds both: a test fills data, encode() turns it into image, and decode() or
 * decodeFailure() reads image back, with poke() in between to spoil bytes. expectBytes() and
 * marks() look at the image itself. Errors arrive in messenger, which context hands to the codec.
 */
#pragma once

#include "codec/codec.h"
#include "model/defaults.h"
#include "support/data_builders.h"
#include "support/printers.h"
#include "support/scripted_messenger.h"

#include <gmock/gmock.h>

namespace radio::test {

/// "41 42 00*3" as bytes.
inline QByteArray hex(const QString& text)
{
    QByteArray bytes;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const int times = item.contains(u'*') ? item.section(u'*', 1).toInt() : 1;
        // The count applies to the whole item: 0102*2 gives 01 02 01 02.
        bytes += QByteArray::fromHex(item.section(u'*', 0, 0).toLatin1()).repeated(times);
    }
    return bytes;
}

/// Whether a write of one image sends what a write of the other sends.
inline bool sendsTheSame(const MemoryImage& image, const MemoryImage& other)
{
    std::optional<Address> block = image.marked().next(0);
    std::optional<Address> otherBlock = other.marked().next(0);
    // Both walks go in step, and bytes outside marked blocks play no part. The loop ends as soon
    // as one image marks a block that the other does not, and then a block is left over for the
    // last line to see.
    for (; block && block == otherBlock; block = image.marked().next(*block + BlockSize)) {
        if (image.block(*block) != other.block(*block))
            return false;
        otherBlock = other.marked().next(*block + BlockSize);
    }
    return !block && !otherBlock;
}

/// Gives the fields the values `first`, `first` + 1 and so on.
void countUp(int first, auto&... fields)
{
    ((fields = first++), ...);
}

/// Fills the lists that fullDataSet() leaves empty.
inline void fillTheRest(DataSet& data)
{
    const auto name = [](int row) { return QString("N%1").arg(row); };
    // Sevens fill the front: row 4 with width 3 gives 775. Rows end at 254, so the number itself
    // fits a width of 3.
    const auto digits = [](int row, int width) {
        return QString::number(row + 1).rightJustified(width, u'7');
    };
    for (int row = 0; row < 255; ++row) {
        // A shorter table is gone through several times, and the last pass over a row decides its
        // values.
        const auto at = [row](auto& table) { return &table.edit(row % table.size()); };
        at(data.CBs)->Valid = at(data.FMDadas)->Valid = at(data.DTMF_Decodes)->Valid = 1;
        at(data.Tone2_Decodes)->Valid = at(data.Tone5_Decodes)->Valid = 1;
        at(data.CBs)->CBName = name(row);
        // Lengths run from 3 to 14; the assignment in the argument keeps Num equal to the number
        // of digits.
        at(data.CBs)->CallID = digits(row, at(data.CBs)->Num = 3 + row % 12);
        at(data.FMDadas)->RxFre = (8750 + 5 * row) / 100.0;
        at(data.DTMF_Decodes)->ID = digits(row, 3);
        at(data.DTMF_Decodes)->Name = at(data.Tone2_Decodes)->ToneShow = at(data.Tone5_Decodes)->ToneShow =
            name(row);
        at(data.Tone2_Decodes)->FirstTone = (3000 + row) / 10.0;
        at(data.Tone5_Decodes)->UncodeTones = digits(row, 3 + row % 5);
        at(data.ZoneBars)->Radius = 250 * row;
        *at(data.EMG_Codes) = {row + 1, 0xFFFF - row};
        at(data.AESKeys)->id = at(data.ARC4Keys)->id = row + 1;
        at(data.AESKeys)->aeskey = digits(row, at(data.AESKeys)->num = 64);
        at(data.ARC4Keys)->arc4key = digits(row, 10);
        data.AutoRepFreqs[row % 250] = (row + 1) / 10.0;
    }
    fillContactDatabase(data, 2500);
}

/// A new data set, and the image that it was last encoded into.
class Codec : public testing::Test {
protected:
    // value() throws when the write is refused, which fails the test on the spot.
    void encode() { image = SetCommDataByAll(data, context).value(); }

    DataSet decode(const DataSet& before = newDataSet())
    {
        return GetAllFromCommData(image, 0, before, context).value();
    }

    /// The one message of a read that must fail.
    QString decodeFailure()
    {
        EXPECT_FALSE(GetAllFromCommData(image, 0, data, context));
        EXPECT_EQ(messenger.told.size(), 1);
        // Emptied, so that the next failure again counts one message.
        return std::exchange(messenger.told, {}).join(u'|');
    }

    QByteArray bytesAt(Address address, qsizetype count) const
    {
        QByteArray bytes;
        while (bytes.size() < count)
            bytes += static_cast<char>(image.byte(address++));
        return bytes;
    }

    void expectBytes(Address address, const QString& bytes) const
    {
        EXPECT_EQ(bytesAt(address, hex(bytes).size()), hex(bytes)) << "at " << std::hex << address;
    }

    /// A scan list without members, which channels can name.
    void useScanList(int row)
    {
        data.Scans.edit(row).Valid = 1;
        data.Scans.edit(row).Name = QString("Scan %1").arg(row + 1);
    }

    // Works on the image alone, so the next encode() undoes it.
    void poke(Address address, const QString& bytes)
    {
        const QByteArray raw = hex(bytes);
        image.write(address, std::vector<std::uint8_t>(raw.begin(), raw.end()));
    }

    /// The runs of marked blocks, each as "start+length" with the start in hexadecimal.
    QString marks(Address from = 0) const
    {
        QStringList runs;
        while (const std::optional<Address> start = image.marked().next(from)) {
            // Steps over neighbouring marked blocks: next() returns its own argument as long as
            // the block there is marked.
            for (from = *start; image.marked().next(from) == from;)
                from += BlockSize;
            runs << QString::number(*start, 16).toUpper() + u'+' + QString::number(from - *start);
        }
        return runs.join(u' ');
    }

    DataSet data = newDataSet();
    MemoryImage image;
    ScriptedMessenger messenger;
    // Built from messenger, so it has to be declared after it.
    CodecContext context{.messenger = messenger};
};

} // namespace radio::test
