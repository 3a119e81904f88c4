#pragma once
// The codecs behind datCh: each decodes the entry (kind, index) of the record's bound image
// into the record or encodes the record into it. The record's index is one its kind's table
// holds.
class datCh;

// Memory channels (kinds 1 to 4): main record, extension, scan-list membership and the channel
// marks kept outside the records.
void DecodeChannel(datCh& record);
void EncodeChannel(const datCh& record);
// The channel's own bytes only, main record and extension: the fields a record of its kind
// holds there, without the membership and marks of the shared tables.
void DecodeChannelBytes(datCh& record);
void EncodeChannelBytes(const datCh& record);

// Every other kind with record data.
void DecodeListEntry(datCh& record);
void EncodeListEntry(const datCh& record);
