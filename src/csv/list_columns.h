/*
 * Declares the functions that fill a ListLayout for one list kind, all with the signature
 * DescribeList. The table Descriptions in list_layout.cpp ties each to its kind, and the
 * constructor of ListLayout calls the one for its kind before a row is loaded.
 */
#pragma once

#include "csv/list_layout.h"

// One function for each list kind, which gives a layout its working records and its columns.

namespace radio::csv {

using DescribeList = void(ListLayout& list, ListData& lists, const LayoutOptions& options);

// DescribeList is a function type, so these lines declare functions, not variables.
DescribeList describeChannels;
DescribeList describeRadioIDs;
DescribeList describeZones;
DescribeList describeScanLists;
DescribeList describeAddressBook;
DescribeList describeContacts;
DescribeList describeMessages;
DescribeList describeFMChannels;
DescribeList describeGroupLists;
DescribeList describeFiveToneCodes;
DescribeList describeTwoToneCodes;
DescribeList describeDtmfCodes;
DescribeList describeQuickCalls;
DescribeList describeStatusTexts;
DescribeList describeHotKeys;
DescribeList describeContactDatabase;
DescribeList describeFiveToneDecodes;
DescribeList describeTwoToneDecodes;
DescribeList describeDtmfDecodes;
DescribeList describeAprs;
DescribeList describeRoamingZones;
DescribeList describeRoamingChannels;
DescribeList describePositionZones;
DescribeList describeAESKeys;
DescribeList describeARC4Keys;
DescribeList describeOptionalSettings;

} // namespace radio::csv
