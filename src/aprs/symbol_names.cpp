/*
 * Finds the name of an APRS symbol by position: the code character minus FirstCode is the index
 * into one of two arrays. The table character picks the array, "/" the primary one and any other
 * non-zero value the alternate one. Both arrays therefore need one name for every character from
 * '!' to '~', in character order, with "No Symbol" holding the place of a code without a name.
 */
#include "aprs/symbol_names.h"

#include "platform/code_page.h"

#include <array>

namespace radio {
namespace {

// '!' is 33 and '~' is 126, which makes 94 names. An array with fewer would still compile and end
// in null pointers, so an entry may be replaced but not left out.
constexpr int FirstCode = '!';
constexpr int LastCode = '~';

using SymbolNames = std::array<const char*, LastCode - FirstCode + 1>;

// Exported files carry these names, so their spelling stays as it is.
// clang-format off
constexpr SymbolNames PrimaryNames{
    "Police Stn", "No Symbol", "Digi", "Phone",
    "DX Cluster", "HF Gateway", "Small Aircraft", "Mobile State",
    "WheelChair", "Snowmobile", "Red Cross", "Boy Scouts",
    "Home", "X", "Red Dot", "Circle (0)",
    "Circle (1)", "Circle (2)", "Circle (3)", "Circle (4)",
    "Circle (5)", "Circle (6)", "Circle (7)", "Circle (8)",
    "Circle (9)", "Fire", "Campgroud", "Motorcycle NT",
    "Railroad Engine", "Car", "File Server", "HC Future",
    "Aid Station", "BBS", "Canoe", "No Symbol",
    "Eyeball", "No Symbol", "Grid Square", "Hotel",
    "TCP/IP", "No Symbol", "School", "Usr Log-ON",
    "MacAPRS", "NTS Station", "Balloon", "Police",
    "TBD", "Recrea-Vehicle", "Space Shuttle", "SSTV",
    "Bus", "ATV", "WX Service", "Helicopter",
    "Yacht", "WinAPRS", "Jogger", "Triangle",
    "PBBS", "Large Aircraft", "WX Station", "Dish Antenna",
    "Ambulance", "Bicycle", "ICP", "Fire Station",
    "Horse", "Fire Truck", "Glider", "Hospital",
    "IOTA", "Jeep", "Truck", "Laptop",
    "Mic-E Repeater", "Node", "EMG Op-Center", "Rover",
    "Grid Square", "Antenna", "Power Boat", "Truck Stop",
    "Truck 18wh", "Van", "Water Station", "X-APRS",
    "Yagi at QTH", "Shelter", "No Symbol", "TNC Stream Sw",
    "No Symbol", "TNC Stream Sw",
};

// The positions are those of the primary names. The code '>' is 62 and has index 62 - 33 = 29,
// which is "Car" above and "NO. Car" here.
constexpr SymbolNames AlternateNames{
    "Emergency", "No Symbol", "No. Digi", "Bank",
    "No Symbol", "No. Diam'd", "Crash Site", "Cloudy",
    "MEO", "Snow", "Church", "Girl Scouts",
    "Home(HF)", "UnknownPos", "Destination", "No Circle",
    "No Symbol", "No Symbol", "No Symbol", "No Symbol",
    "No Symbol", "No Symbol", "No Symbol", "No Symbol",
    "Gas Station", "Hail", "Park", "Gale Fl",
    "No Symbol", "NO. Car", "Inform Kiosk", "Hurricane",
    "No. Box", "Blowing Snow", "Coastguard", "Drizzle",
    " Smoke", "Freezing Rain", "Snow Shower", "Haze",
    "Rain Shower", "Lightning", "Kenwood", "Lighthouse",
    "No Symbol", "Nave-Buoy", "Rocket", "Parking",
    "Earthquake", "Restaurant", "Satellite/PACsat", "Thunderstorm",
    "Sunny", "VORTAC Nav Aid", "No. WXS", "Pharmacy",
    "No Symbol", "No Symbol", "Wall Cloud", "No Symbol",
    "No Symbol", "No. Plane", "No. WX Stn", "Rain",
    "No. Diamond", "Blowing Dust", "No. Civdef", "Dx Spot",
    "Sleet", "Funnel Cloud", "Gale Flags", "Ham Store",
    "No. Blk Box", "Work Zone", "SUV", "Area Symbol",
    "Milepost", "No. Triang", "Small Circle", "Partly Cloudy",
    "No Symbol", "Restrooms", "No. Boat", "Tornado",
    "Truck", "Van", "Flooding", "No Symbol",
    "Sky Warn", "No. Shelter", "Fog", "TNC Stream Sw",
    "No Symbol", "TNC Stream Sw",
};
// clang-format on

} // namespace

QString aprsSymbolName(std::uint8_t table, std::uint8_t code)
{
    // Keeps the index within 0 to 93 for both arrays: codes up to 32 and from 127 give an empty
    // name.
    if (table == 0 || code < FirstCode || code > LastCode)
        return {};
    if (table == '/')
        return PrimaryNames[code - FirstCode];
    const QString name = AlternateNames[code - FirstCode];
    // Table '1' with code '>' gives "NO. Car-1", and a backslash gives "NO. Car". The overlay byte
    // goes through the code page because a single byte above 127 is not valid UTF-8.
    return table == '\\' ? name : name + u'-' + ansiCodePage().decode(QByteArrayView(&table, 1));
}

} // namespace radio
