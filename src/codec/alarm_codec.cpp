/*
 * Moves the alarm data between the data set and two regions of the image, the settings and the
 * target contact. The same templates write and read, with `io` deciding the direction, so each
 * offset is stated once. Reading takes the regions in separate steps, so that the failure text can
 * show the bytes of the region at fault.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

void alarmSettings(auto& io, auto& alert)
{
    io.record(memory::AlarmSettings, alert, [](auto& slot, auto& a) {
        slot.bytes(0, a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time);
        // The groups adjoin: six bytes from 0, a word at 6, six bytes from 8, a word at 14, then
        // the rest from 16.
        slot.word(6, a.AnaChan);
        slot.bytes(8, a.Set, a.Cycle, a.DigiKind, a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time);
        slot.word(14, a.DigiChan);
        slot.bytes(16, a.Digi_Set, a.Digi_Cycle, a.AloneTime, a.AloneProTime, a.AloneAck, a.DigiAlarmRevEn);
    });
}

void alarmTarget(auto& io, auto& alert)
{
    io.record(memory::AlarmTarget, alert, [](auto& slot, auto& a) {
        auto& target = a.AlarmContact;
        slot.byte(0, target.Call_Type);
        slot.text(1, {18}, target.Name);
        slot.text(19, {16}, target.City);
        slot.bcd(35, 4, target.Code);
        slot.masked(39, 4, target.Ring);
    });
}

void alarm(auto& io, auto& alert)
{
    alarmSettings(io, alert);
    alarmTarget(io, alert);
}

} // namespace

void SetCommDataByAlarm(Encoder& out, const DataSet& data)
{
    out.section(node::AlarmSettings);
    alarm(out, data.Head.AlertData);
}

void GetAlarmFromCommData(Decoder& in, DataSet& data)
{
    // Resets the fields first, so that nothing from an earlier read remains.
    data.Head.AlertData = {};
    const auto failure = [&] {
        return "GetAlarmFromCommData_Error:---\r\n" + in.dump(memory::AlarmSettings);
    };
    try {
        alarmSettings(in, data.Head.AlertData);
    } catch (const BadValue&) {
        throw DecodeFailure{failure()};
    }
    // The settings' bytes come first; the target's own bytes follow when it holds the fault.
    try {
        alarmTarget(in, data.Head.AlertData);
    } catch (const BadValue&) {
        throw DecodeFailure{failure() + "\r\n" + in.dump(memory::AlarmTarget)};
    }
}

} // namespace radio::codec
