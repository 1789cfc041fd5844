#pragma once

#include "model/fixed_text.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace radio {

/// The radio's factory information, from its information block.
struct EMGData {
    std::int16_t Frequency = 0; // band index
    FixedText<16> SerialNumber; // serial number
    FixedText<16> MaintainedDate; // date of the last repair
    FixedText<16> ProductedDate; // production date
    FixedText<80> Maintained; // repair reason
    QString RadioType; // model text
    QString AreaCode; // area code
    FixedText<8> ManufactureCode; // batch number
    std::int32_t UserCodeNum = 0; // a further code, four hexadecimal digits of the block
    FixedText<16> DealerCode; // dealer code
    FixedText<16> StockDate; // stock date
    FixedText<16> SellDate; // sale date
    FixedText<16> Seller; // seller

    bool operator==(const EMGData&) const = default;
};

/// What is shown until a radio's information block has been read.
EMGData InitEMGData(QDate today);

} // namespace radio
