#pragma once
// One entry of a record list of the memory image: the cells load the entry they show into a
// record object, change its fields and store it back. The object is plain data bound to an
// image's raw bytes (a whole image of cmcEeprom::ImageSize bytes); only the fields of its kind
// mean anything.
#include <cstdint>

#include "model/RecordFields.h"
#include "model/RecordKinds.h"

class datCh {
public:
    // Channel marks.
    enum Mark : uint8_t {
        PriorityA = 1,
        PriorityB = 2,
        Emergency = 4,
        EmergencyNotAssigned = 8,
        BankTrunking = 16,
    };
    // Inhibit flags.
    enum Inhibit : uint8_t { ChannelInhibit = 1, TransmitInhibit = 2 };

    explicit datCh(uint8_t* image = nullptr);

    // Clears the record, sets kind and index and decodes the entry from the bound image. Kinds
    // without record data, unknown kinds and indexes outside the kind's table decode nothing.
    void LoadRecord(uint32_t kind, int32_t index);
    // Encodes the fields of the record's kind into the entry (each into its own bits only),
    // then decodes it again so that the object shows what the image now holds. An entry that
    // does not exist is left alone, and so is the object.
    void StoreRecord();
    // Decodes the entry again without storing.
    void Reload();
    void Rebind(uint8_t* image) { image_ = image; }
    uint8_t* Image() const { return image_; }

    // Clears every field and sets "in use"; the image binding stays.
    void Clear();

    uint32_t kind = RecordKind::None;
    int32_t index = 0;
    bool inUse = true;      // channels: the receive frequency is not 0; other kinds: always
    uint8_t marks = 0;      // Mark bits
    uint8_t inhibit = 0;    // Inhibit bits
    int32_t rxFrequency = 0;  // Hz
    int32_t txFrequency = 0;
    datTone rxTone;
    datTone txTone;
    uint8_t name[8] = {};   // radio character codes, space-padded

    datChannelOptions channel;
    datUserChar userChar;
    datDtmf dtmf;
    datScanList scanList;
    datTonePair tonePair;
    datDecode decode;
    datTwoTone twoTone;
    datTxCode txCode;
    datUserTone userTone;
    datMskGroup mskGroup;
    datMskCall mskCall;
    datMskStatus mskStatus;
    datShortText shortText;
    datDigitalStatus digitalStatus;
    datAlias alias;

private:
    // The entry's index is one the kind's table holds.
    bool HasEntry() const;
    void Decode();

    uint8_t* image_;
};
