/*
 * Declares the functions that move a DataSet into a radio's memory image and back, one kind of
 * record at a time. What they share is the Encoder or Decoder and the DataSet that the caller
 * hands to each. They return nothing, so failure leaves as an exception. A decoder fills the
 * DataSet in place, and one that throws may leave it partly changed.
 */
#pragma once

#include "codec/coders.h"

// One encoder and one decoder for each kind of record. An encoder throws BadValue, a decoder DecodeFailure;
// most decoders make sense of any bytes.

namespace radio::codec {

// A forward declaration is enough for a by-value parameter here; whoever calls or defines
// SetCommDataByContact needs the full type.
struct ContactKeys;

void SetCommDataByChannel(Encoder& out, const DataSet& data);
void SetCommDataByPerson(Encoder& out, const DataSet& data);
void SetCommDataByZone(Encoder& out, const DataSet& data);
void SetCommDataByCB(Encoder& out, const DataSet& data);
void SetCommDataByPreSMS(Encoder& out, const DataSet& data);
void SetCommDataByFM(Encoder& out, const DataSet& data);
// Also writes the APRS and roaming sections, through the encoders at the end of this header.
void SetCommDataByOption(Encoder& out, const DataSet& data);
void SetCommDataBy5Tone(Encoder& out, const DataSet& data);
void SetCommDataBy2Tone(Encoder& out, const DataSet& data);
void SetCommDataByDTMF(Encoder& out, const DataSet& data);
void SetCommDataByScan(Encoder& out, const DataSet& data);
void SetCommDataByAlarm(Encoder& out, const DataSet& data);
// Keys that name an unused message or state text go out with number 0; the data set keeps the old
// number.
void SetCommDataByOneKey(Encoder& out, const DataSet& data);
void SetCommDataByGCall(Encoder& out, DataSet& data); // ends each list at its first hole
void SetCommDataByEMG_Code(Encoder& out, const DataSet& data);
void SetCommDataByEMG_Code1(Encoder& out, const DataSet& data);
void SetCommDataByAutoRepFreqs(Encoder& out, const DataSet& data);
void SetCommDataByZoneBars(Encoder& out, const DataSet& data);
void SetCommDataByARC4(Encoder& out, const DataSet& data);
void SetCommDataByContact(Encoder& out, const DataSet& data, ContactKeys keys);

void GetFreFromCommData(Decoder& in, DataSet& data);
void GetPersonFromCommData(Decoder& in, DataSet& data);
void GetZoneFromCommData(Decoder& in, DataSet& data);
void GetCBFromCommData(Decoder& in, DataSet& data);
void GetOneKeyFromCommData(Decoder& in, DataSet& data);
void GetGCallFromCommData(Decoder& in, DataSet& data);
void GetContactFromCommData(Decoder& in, DataSet& data);
// Runs once for each read of the hot keys: it takes their numbers as slots of the image, and a
// second run would take rows for slots.
void GetPreSMSFromCommData(Decoder& in, DataSet& data); // renumbers the hot keys, so it runs after theirs
void GetFMFromCommData(Decoder& in, DataSet& data);
void GetOptionFromCommData(Decoder& in, DataSet& data);
void Get5ToneFromCommData(Decoder& in, DataSet& data);
void Get2ToneFromCommData(Decoder& in, DataSet& data);
void GetDTMFFromCommData(Decoder& in, DataSet& data);
void GetScanFromCommData(Decoder& in, DataSet& data);
void GetAlarmFromCommData(Decoder& in, DataSet& data);
void GetEMG_CodeFromCommData(Decoder& in, DataSet& data);
void GetEMG_Code1FromCommData(Decoder& in, DataSet& data);
void GetAutoRepFreqsFromCommData(Decoder& in, DataSet& data);
void GetZoneBarsFromCommData(Decoder& in, DataSet& data);
void GetARC4FromCommData(Decoder& in, DataSet& data);

// These travel with the optional settings.
void encodeAprs(Encoder& out, const APRSData& aprs);
void decodeAprs(Decoder& in, APRSData& aprs);
void encodeRoaming(Encoder& out, const DataSet& data);
void decodeRoaming(Decoder& in, DataSet& data);

} // namespace radio::codec
