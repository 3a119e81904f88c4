#pragma once
// What a recovery file holds: the image of a document with unsaved changes, its model type, the
// file it belongs to (empty for an untitled document) and when it was kept. The file is a few
// header lines and the image's bytes as they are, so that restoring gives exactly those bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RecoveryRecord {
    std::string documentFile;
    int64_t keptAt = 0; // seconds since the epoch
    int modelType = 0;
    std::string image;  // cmcEeprom::ImageSize bytes
};

std::string EncodeRecovery(const RecoveryRecord& record);
// Empty for anything that is not a whole recovery file of this program: a cut-off or foreign
// file restores nothing.
std::optional<RecoveryRecord> DecodeRecovery(std::string_view text);

// The question asked once at the start when a run left unsaved changes: lines 0 and 1 of
// "GI_Mess_Confirm_Recover" with the document's name (without its folder; "Untitled" for an
// untitled document) and the local time the changes were kept.
std::string RecoveryQuestion(const RecoveryRecord& record);
