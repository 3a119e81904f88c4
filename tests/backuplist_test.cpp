// The backups a restore offers: the clone files of the backups folder, newest first by the time
// their names carry, those of the connected radio marked by the model and serial number that
// begin their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/BackupList.h"
#include "core/RadioBackups.h"
#include "model/CloneInfoRecord.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/TestRadio.h"

namespace {

InfoRecordBytes RadioRecord()
{
    const std::vector<uint8_t> info = TestRadio().InfoRecord();
    InfoRecordBytes record{};
    std::copy(info.begin(), info.end(), record.begin());
    return record;
}

std::vector<std::string> Names(const std::vector<BackupEntry>& entries)
{
    std::vector<std::string> names;
    for (const BackupEntry& entry : entries)
        names.push_back(entry.name + (entry.ofRadio ? " *" : ""));
    return names;
}

class BackupListTest : public ::testing::Test {
protected:
    void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }

    ScopedLanguage language; // the record's model text comes from the language store
    TempFolder folder;
    InfoRecordBytes record = RadioRecord();
    std::string radio = BackupNamePrefix(record);
};

TEST_F(BackupListTest, NewestFirstWithTheRadiosOwnMarked)
{
    ASSERT_FALSE(radio.empty());
    Touch(radio + "20261213-101500.icf");
    Touch(radio + "20261213-101500-2.icf"); // a second one of the same second is the newer
    Touch(radio + "20251231-235959.icf");
    Touch("OTHER_99999_20270101-000000.icf");
    Touch("my radio.icf");                    // no time in its name: after the others
    Touch(radio + "20261213-101500.txt");     // no clone file
    std::filesystem::create_directory(folder / (radio + "20281213-101500.icf"));

    const std::vector<BackupEntry> all = ListBackups(folder.Path(), record);
    EXPECT_EQ(Names(all), (std::vector<std::string>{
                              "OTHER_99999_20270101-000000.icf",
                              radio + "20261213-101500-2.icf *",
                              radio + "20261213-101500.icf *",
                              radio + "20251231-235959.icf *",
                              "my radio.icf",
                          }));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].taken, "2026-12-13 10:15:00");
    EXPECT_EQ(all[1].path, folder / (radio + "20261213-101500-2.icf"));
    EXPECT_EQ(all[4].taken, "");

    EXPECT_EQ(Names(ShownBackups(all, false)), (std::vector<std::string>{
                                                   radio + "20261213-101500-2.icf *",
                                                   radio + "20261213-101500.icf *",
                                                   radio + "20251231-235959.icf *",
                                               }));
    EXPECT_EQ(ShownBackups(all, true), all);
}

// A backup of another radio whose serial number begins like this one's is not this radio's.
TEST_F(BackupListTest, OnlyTheWholeModelAndSerialNumberMarkTheRadio)
{
    const std::string longer = radio.substr(0, radio.size() - 1) + "7_";
    Touch(longer + "20261213-101500.icf");
    Touch(radio + "20261213-101500-1234567.icf"); // a copy number no backup gets
    const std::vector<BackupEntry> all = ListBackups(folder.Path(), record);
    EXPECT_EQ(Names(all), (std::vector<std::string>{longer + "20261213-101500.icf", radio + "20261213-101500-1234567.icf"}));
}

TEST_F(BackupListTest, AMissingFolderListsNothing)
{
    EXPECT_TRUE(ListBackups(folder / "missing", record).empty());
    EXPECT_TRUE(ListBackups("", record).empty());
}

} // namespace
