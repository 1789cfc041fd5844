#include "model/list_rows.h"

#include "model/data_set.h"

namespace radio {

int listRowCount(ListKind kind)
{
    switch (kind) {
    case ListKind::Channels:
        return decltype(DataSet::ChannelDadas)::size();
    case ListKind::RadioIDs:
        return decltype(DataSet::Person)::size();
    case ListKind::Zones:
        return decltype(DataSet::Zones)::size();
    case ListKind::ScanLists:
        return decltype(DataSet::Scans)::size();
    case ListKind::AddressBook:
        return decltype(DataSet::CBs)::size();
    case ListKind::Contacts:
        return decltype(DataSet::Contacts)::size();
    case ListKind::RoamingZones:
        return decltype(DataSet::RomaZones)::size();
    case ListKind::AESKeys:
        return decltype(DataSet::AESKeys)::size();
    case ListKind::PositionZones:
        return decltype(DataSet::ZoneBars)::size();
    case ListKind::ARC4Keys:
        return decltype(DataSet::ARC4Keys)::size();
    case ListKind::Messages:
        return decltype(DataSet::PreSMSs)::size();
    case ListKind::FMChannels:
        return decltype(DataSet::FMDadas)::size();
    case ListKind::GroupLists:
        return decltype(DataSet::GCall_List)::size();
    case ListKind::EncryptionCodes:
        return decltype(DataSet::EMG_Codes)::size();
    case ListKind::ContactDatabase:
        return decltype(DataSet::RX_Contacts)::size();
    case ListKind::AutoRepeaterOffsets:
        return std::tuple_size_v<decltype(DataSet::AutoRepFreqs)>;
    case ListKind::RoamingChannels:
        break;
    }
    return decltype(DataSet::Wander_CHs)::size();
}

QString GetRowName(ListKind kind, int row)
{
    if (kind == ListKind::Channels && row >= VfoARow)
        return row == VfoARow ? "VFO A" : "VFO B";
    if (kind == ListKind::FMChannels && row == FMVfoRow)
        return "VFO1";
    return QString::number(row + 1);
}

} // namespace radio
