#pragma once
// The radio's memory kept before a write: an ordinary clone file in the user's backups folder,
// named by the radio's model, its serial number and the time it was taken, never overwritten.
#include <ctime>
#include <optional>
#include <string>

#include "core/CloneCommands.h"

class cmcEeprom;

// <data>/rt5064n/backups, where <data> is $XDG_DATA_HOME or ~/.local/share; empty when neither
// is known.
std::string BackupFolder();

// "<model>_<serial>_<YYYYMMDD-HHMMSS>.icf", with "-2", "-3" and on before ".icf" for later
// copies of the same second; characters that do not belong in a file name become "_".
std::string BackupFileName(const std::string& model, const std::string& serial, const std::tm& taken, int copy);

// The serial number of the radio named by `record`, without the spaces that pad it.
std::string RecordSerial(const InfoRecordBytes& record);

// How the names of the backups of the radio named by `record` begin: "<model>_<serial>_".
std::string BackupNamePrefix(const InfoRecordBytes& record);

// Saves `image` as it is to a new file in `folder`, which is made readable by the user only when
// it is missing; named by the model and serial number of `record`, taken now. The path, or
// nothing when the folder or the file could not be made (nothing is left behind then).
std::optional<std::string> SaveBackup(const std::string& folder, const InfoRecordBytes& record, const cmcEeprom& image);
