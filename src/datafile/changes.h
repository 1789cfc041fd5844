#pragma once

#include "model/data_set.h"

namespace radio::datafile {

/// Whether two data sets are alike for the user: they may differ in reserved fields, in what emptied rows
/// left behind and in working values that no file stores.
bool isSameData(const DataSet& one, const DataSet& other);

/// Calls `visit(name, record...)` for each settings record that isSameData() compares, named as the data set
/// names it ("APRSData" for data.APRSData), with that record of each of `data`. A record that is not listed
/// here is not compared.
void forEachComparedSettings(auto visit, auto&... data)
{
    visit("Tone5Data", data.Head.Tone5Data...);
    visit("DTMFData", data.Head.DTMFData...);
    visit("Tone2Data", data.Head.Tone2Data...);
    visit("OptionData", data.Head.OptionData...);
    visit("AlertData", data.Head.AlertData...);
    visit("OneKeyData", data.Head.OneKeyData...);
    visit("OptionExData", data.OptionExData...);
    visit("OptToneTipData", data.OptToneTipData...);
    visit("APRSData", data.APRSData...);
    visit("M71APRSData", data.M71APRSData...);
    visit("GpsExampleText", data.GpsExampleText...);
    visit("AutoRepFreq", data.AutoRepFreq...);
    visit("AutoRepFreqs", data.AutoRepFreqs...);
}

} // namespace radio::datafile
