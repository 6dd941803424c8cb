#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

std::vector<std::string> KeptAside(const testing::TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(entry.path().string());
    return names;
}

// What a parse counts as not written by any writer, and what it does not: comments, blank lines and the
// blanks around names are a file's own.
TEST(DataFile, FaultsAreWhatNoWriterWrites) {
    struct Case {
        std::string bytes;
        std::size_t strayLines;
        bool nul;
        const char* lastDay;  // what is left of it once the faults are dropped
    };
    const Case cases[] = {
        {"[System]\r\nLastDay=30\r\n", 0, false, "30"},
        {"; a note\r\n\r\n  [ System ]  \r\n LastDay = 30 \r\n\t\r\n;\r\n", 0, false, "30"},
        {"LastDay=30\r\n[System]\r\n", 1, false, ""},
        {"[System]\r\nno equals sign here\r\nLastDay=30\r\n", 1, false, "30"},
        {std::string("[System]\r\nLast\0Day=30\r\n", 23), 0, true, ""},
        // Its section line gone with the NUL, an entry is left before any section: it goes too.
        {std::string("[Sys\0tem]\r\nLastDay=30\r\n", 23), 0, true, ""},
        {"garbage\ngarbage\n", 2, false, ""},
    };
    for (const Case& c : cases) {
        const SectionedFile file = SectionedFile::FromBytes(c.bytes);
        EXPECT_EQ(file.faults().strayLines, c.strayLines) << c.bytes;
        EXPECT_EQ(file.faults().nulBytes, c.nul) << c.bytes;
        SectionedFile copy = file;
        copy.DropFaults();
        EXPECT_FALSE(SectionedFile::FromBytes(copy.Serialise()).faults().Any()) << c.bytes;
        EXPECT_EQ(copy.Read("System", "LastDay", ""), c.lastDay) << c.bytes;
    }
}

// A save that fails leaves the damaged file where it was and keeps no copy of it: the next save tries again.
TEST(DataFile, AFailedSaveOfADamagedFileKeepsNothingAside) {
    TakeDataFileNotices();  // what earlier tests left untold
    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
    const std::string damaged = "[Data]\r\n\x01\x02 junk\r\n";
    std::ofstream(path, std::ios::binary) << damaged;
    SectionedFile file;
    bool present = false;
    std::string error;
    ASSERT_TRUE(LoadDataFile(path, file, &present, &error)) << error;
    ASSERT_TRUE(file.faults().Any());
    file.Write("Data", "Count", "1");
    {
        const testing::NoRoomToWrite full;
        EXPECT_FALSE(SaveDataFile(file, path, &error));
    }
    EXPECT_TRUE(KeptAside(folder).empty());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

    ASSERT_TRUE(SaveDataFile(file, path, &error)) << error;
    ASSERT_EQ(KeptAside(folder).size(), 1u);
    std::ifstream kept(KeptAside(folder)[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    const std::vector<std::string> notices = TakeDataFileNotices();
    ASSERT_EQ(notices.size(), 2u);  // the read, then the save
    EXPECT_NE(notices[1].find("the old file was kept as Vacation.dat.damaged-"), std::string::npos)
        << notices[1];
    EXPECT_TRUE(TakeDataFileNotices().empty());
}

}  // namespace
}  // namespace zazeri
