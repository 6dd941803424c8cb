#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/KeyStore.h"
#include "core/NoRoomToWrite.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

// The message names the file once and keeps the system's reason, which tells the user what to do.
TEST(DataFile, AFailedSaveSaysWhy) {
    testing::TempFolder folder;
    SectionedFile file;
    file.Write("System", "LastDay", "30");
    struct Case {
        std::string path;
        const char* reason;
    };
    std::filesystem::create_directories(folder.File("202406.dat/inside"));
    const Case cases[] = {
        {folder.File("202406.dat"), " (Is a directory)"},  // a folder where the file should be
        {folder.File("gone/202406.dat"), " (No such file or directory)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveDataFile(file, c.path, &error)) << c.path;
        EXPECT_EQ(Cp932ToUtf8(error), c.path + " に書き込めません" + c.reason);
    }
    // A full disk; the old file stays.
    const std::string path = folder.File("Holiday.dat");
    std::string error;
    ASSERT_TRUE(SaveDataFile(file, path, &error)) << error;
    file.Write("System", "LastDay", "31");
    {
        const testing::NoRoomToWrite full;
        EXPECT_FALSE(SaveDataFile(file, path, &error));
    }
    EXPECT_EQ(Cp932ToUtf8(error), path + " に書き込めません (File too large)");
    SectionedFile old;
    ASSERT_TRUE(old.Load(path, &error)) << error;
    EXPECT_EQ(old.Read("System", "LastDay", ""), "30");
}

// The data and settings folders are the program's own: their saves remove what killed saves of the program
// left there, and nothing else.
TEST(DataFile, SavesInOurFoldersRemoveOurAbandonedTemporariesOnly) {
    struct Case {
        const char* file;
        std::function<bool(const std::string& path, std::string* error)> save;
    };
    const Case cases[] = {
        {"202406.dat", [](const std::string& path,
                          std::string* error) { return SaveDataFile(SectionedFile(), path, error); }},
        {"Zazeri.conf",
         [](const std::string& path, std::string* error) {
             SettingsKey key;
             if (!key.Open(path, error)) return false;
             key.Set("System", "SimeDay", "31");
             return key.Save(error);
         }},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        const std::string ours = folder.File(std::string(".zazeri-") + c.file + ".Ab12yZ");
        const std::string theirs[] = {folder.File("thesis.odt.tmp-a1B2c3"), folder.File("backup.tmp-202412"),
                                      folder.File(std::string(c.file) + ".tmp-Ab12yZ")};
        std::ofstream(ours) << "left by a killed save";
        for (const std::string& name : theirs) std::ofstream(name) << "theirs";
        std::string error;
        ASSERT_TRUE(c.save(folder.File(c.file), &error)) << error;
        EXPECT_FALSE(std::filesystem::exists(ours)) << c.file;
        for (const std::string& name : theirs) EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

}  // namespace
}  // namespace zazeri
