/*
 * Fills a factory information record from one date and this model's code.
 */
#include "model/factory_info.h"

#include "model/radio_model.h"

#include <QLocale>

namespace radio {

EMGData InitEMGData(QDate today)
{
    const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
    EMGData info;
    // Eight date digits and eight fixed ones make up the 16 characters of SerialNumber, as in
    // 2024030500000001.
    info.SerialNumber = today.toString("yyyyMMdd") + "00000001";
    info.MaintainedDate = date;
    info.ProductedDate = date;
    info.StockDate = date;
    info.SellDate = date;
    info.RadioType = OwnModelCode.toString();
    info.ManufactureCode = today.toString("MM") + "-1-E-1";
    return info;
}

} // namespace radio
