/*
 * Tests the helpers behind the user-switching menu. They cover the main window caption for the
 * shown user, the accelerator prefixes of the menu items, a case-insensitive sort of user names,
 * and the listing of users found under a pair of store folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Cp932.h"
#include "core/KeyStore.h"
#include "core/TempFolder.h"
#include "mainwindow/UserMenu.h"

namespace zazeri {
namespace {

// A private name replaces the user only when its display flag is on and the name is not all
// blanks. An empty user gets the marker only in multi-user mode, and otherwise the caption is the
// bare title.
TEST(UserMenuTest, CaptionSaysWhoseRegisterIsShown) {
    const struct {
        const char* user;
        bool multiUser;
        bool privateNameDisp;
        const char* privateName;
        const char* caption;
    } cases[] = {
        {"", false, false, "", "ネビラ"},
        {"", true, false, "", "ネビラ - (ｶﾚﾝﾄ)"},
        {"night", false, false, "", "ネビラ - night"},
        {"night", true, false, "", "ネビラ - night"},
        {"night", true, true, "山田 太郎", "ネビラ - 山田 太郎"},
        {"", true, true, " 山田 ", "ネビラ -  山田 "},
        {"night", false, true, "   ", "ネビラ - night"},
        {"", true, true, "", "ネビラ - (ｶﾚﾝﾄ)"},
        {"night", false, false, "山田", "ネビラ - night"},
        {"", false, true, "山田", "ネビラ - 山田"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            MainCaption(Cp932Literal(c.user), c.multiUser, c.privateNameDisp, Cp932Literal(c.privateName)),
            Cp932Literal(c.caption))
            << c.user << " " << c.multiUser << " " << c.privateNameDisp << " '" << c.privateName << "'";
    }
}

TEST(UserMenuTest, PrefixesAreDigitsThenLettersThenNone) {
    const struct {
        int item;
        const char* prefix;
    } cases[] = {{0, "&0 "}, {1, "&1 "}, {9, "&9 "}, {10, "&A "}, {35, "&Z "}, {36, ""}, {100, ""}};
    for (const auto& c : cases) EXPECT_EQ(UserMenuPrefix(c.item), c.prefix) << c.item;
    // An empty user name is shown as the marker.
    EXPECT_EQ(UserMenuCaption(0, ""), Cp932Literal("&0 (ｶﾚﾝﾄ)"));
    EXPECT_EQ(UserMenuCaption(2, "night"), "&2 night");
    EXPECT_EQ(UserMenuCaption(40, "night"), "night");
}

TEST(UserMenuTest, NamesSortIgnoringCase) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"b", "A", "c"}, {"A", "b", "c"}},
        {{"Night", "day", "DAWN"}, {"DAWN", "day", "Night"}},
        {{"a", "A"}, {"A", "a"}},
        // The first and last letters fold; "@" and "[" around the capitals are no letters.
        {{"Zb", "za", "[", "Ab", "aa", "@"}, {"@", "[", "aa", "Ab", "za", "Zb"}},
        // "ソ" (0x83 0x5C) and "ア" (0x83 0x41): a trail byte in the letter range is not folded.
        {{Cp932Literal("ソ"), Cp932Literal("ア"), "z"}, {"z", Cp932Literal("ア"), Cp932Literal("ソ")}},
    };
    for (auto c : cases) {
        SortUserNames(c.names);
        EXPECT_EQ(c.names, c.sorted);
    }
}

TEST(UserMenuTest, ListsDataFoldersThatHaveAKey) {
    testing::TempFolder folder;
    const StorePaths paths{folder.File("c"), folder.File("d"), "/"};
    // Each of these users gets a saved key file.
    for (const char* user : {"b", "A", "c", "keyOnly", "fileNotFolder"}) {
        SettingsKey key;
        ASSERT_TRUE(key.Open(UserKeyFile(paths, user), nullptr));
        ASSERT_TRUE(key.Save(nullptr));
    }
    for (const char* folderOnly : {"b", "A", "c", "noKey"})
        std::filesystem::create_directories(folder.File("d/") + folderOnly);
    std::ofstream(folder.File("d/fileNotFolder")) << "x";
    // Only names with both a key and a data folder are listed, sorted ignoring case. keyOnly has
    // no folder, noKey has no key, and fileNotFolder has a plain file.
    EXPECT_EQ(UserMenuNames(paths), (std::vector<std::string>{"A", "b", "c"}));
}

}  // namespace
}  // namespace zazeri
