#include <gtest/gtest.h>

#include <filesystem>

#include "core/Cp932.h"
#include "core/DataFile.h"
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

}  // namespace
}  // namespace zazeri
