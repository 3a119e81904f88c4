/*
 * Keeps a copy of the radio's image as a clone file before a write. The model and serial from the
 * info record lose their trailing spaces, are made file-safe and are joined with the local time.
 * SaveBackup reserves a name no other file has and removes it again if writing fails.
 */
#include "core/RadioBackups.h"

#include "core/FileCommands.h"
#include "model/CloneInfoRecord.h"
#include "platform/NewFile.h"
#include "platform/UserFolders.h"

namespace {

constexpr char BackupsBelowData[] = "/rt5064n/backups";

std::string Trimmed(std::string text)
{
    // With no non-space character, find_last_not_of gives npos and npos + 1 wraps to 0, so an
    // all-space text becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string TimeText(const std::tm& taken)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &taken);
    return text;
}

std::string NamePrefix(const std::string& model, const std::string& serial)
{
    return SafeFileName(model) + "_" + SafeFileName(serial) + "_";
}

std::string RecordModel(const InfoRecordBytes& record) { return Trimmed(InfoModelText(record.data())); }

} // namespace

std::string BackupFolder()
{
    const std::string data = UserFolders::FromEnvironment().data;
    // An unknown data folder stays empty rather than becoming a path under the root, and
    // SaveBackup refuses an empty folder.
    return data.empty() ? data : data + BackupsBelowData;
}

std::string BackupFileName(const std::string& model, const std::string& serial, const std::tm& taken, int copy)
{
    std::string name = NamePrefix(model, serial) + TimeText(taken);
    // Copy 1 has no suffix; copy 3 adds "-3" before ".icf".
    if (copy > 1)
        name += "-" + std::to_string(copy);
    return name + ".icf";
}

std::string RecordSerial(const InfoRecordBytes& record)
{
    return Trimmed(InfoSerialText(record.data()));
}

std::string BackupNamePrefix(const InfoRecordBytes& record)
{
    return NamePrefix(RecordModel(record), RecordSerial(record));
}

std::optional<std::string> SaveBackup(const std::string& folder, const InfoRecordBytes& record, const cmcEeprom& image)
{
    if (folder.empty() || !MakePrivateFolders(folder))
        return std::nullopt;
    const std::time_t now = std::time(nullptr);
    std::tm taken{};
    localtime_r(&now, &taken);
    const std::string model = RecordModel(record);
    const std::string serial = RecordSerial(record);
    const std::optional<std::string> path =
        ReserveNewFile(folder, [&](int copy) { return BackupFileName(model, serial, taken, copy); });
    if (!path)
        return std::nullopt;
    if (!SaveImageFile(image, *path).Ok()) {
        DropReservedFile(*path);
        return std::nullopt;
    }
    return path;
}
