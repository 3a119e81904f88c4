#pragma once
// The codecs behind datCh: each decodes the entry (kind, index) of the record's bound image
// into the record or encodes the record into it. The record's index is one its kind's table
// holds.
class datCh;

// Memory channels (kinds 1 to 4): main record, extension, scan-list membership and the channel
// marks kept outside the records.
void DecodeChannel(datCh& record);
void EncodeChannel(const datCh& record);

// Every other kind with record data.
void DecodeListEntry(datCh& record);
void EncodeListEntry(const datCh& record);
