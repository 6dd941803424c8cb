/*
 * Checks the per-user store layout, the command-line switches and the window placement rules
 * against fixed expectations. User names go in and come out as CP932 bytes, and paths built from
 * them are compared as UTF-8. The placement cases take screens and windows as plain numbers, so
 * the expected coordinates can be worked out by hand. The environment test changes the process's
 * XDG and HOME variables with setenv and does not restore them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CommandLine.h"
#include "core/Cp932.h"
#include "core/KeyStore.h"
#include "core/TempFolder.h"
#include "core/UserRoot.h"
#include "core/WindowPlacement.h"

namespace zazeri {
namespace {

TEST(UserRoot, KeysAndDataPaths) {
    const StorePaths paths{"/c", "/d", "/w"};
    // The empty name stands for the default user, whose key has no User part.
    EXPECT_EQ(UserRootKey(""), "Software\\Mirevo\\Zazeri");
    EXPECT_EQ(UserRootKey("night"), "Software\\Mirevo\\Zazeri\\User\\night");
    // The default user's data lies directly in the data root, and each named user gets a folder of
    // their own name.
    EXPECT_EQ(UserDataPath(paths, "", "Holiday.dat"), "/d/Holiday.dat");
    EXPECT_EQ(UserDataPath(paths, "night", "200203.dat"), "/d/night/200203.dat");
    // The name goes in as CP932 bytes but the expected path is the UTF-8 text, so the folder name
    // is converted on the way.
    EXPECT_EQ(UserDataPath(paths, Cp932Literal("山田"), "Vacation.dat"), "/d/山田/Vacation.dat");
    // The default user's settings file sits in the config folder, and named users' files go under
    // its User folder.
    EXPECT_EQ(UserKeyFile(paths, ""), "/c/Zazeri.conf");
    EXPECT_EQ(UserKeyFile(paths, "night"), "/c/User/night.conf");
}

TEST(UserRoot, RefusesNamesThatAreNotOneFolder) {
    // Blanks only, or too long for the settings file "<name>.conf" and its temporary to be one file name.
    const std::string refused[] = {"",     ".",         "..",          "a/b",  "/",
                                   "a\\b", "tab\there", "line\nbreak", "\x7f", "☃",
                                   " ",    "   ",       "　",          " 　 ", std::string(240, 'a')};
    // Each refused name must leave the output string as it was and give a non-empty message.
    for (const std::string& name : refused) {
        std::string cp932 = "unchanged", message;
        EXPECT_FALSE(CheckUserName(name, &cp932, &message)) << name;
        EXPECT_EQ(cp932, "unchanged");
        EXPECT_FALSE(message.empty());
    }
    std::string longest;
    // Each "山" is 3 bytes of UTF-8, so 79 of them make 237 bytes, still under the 239 ASCII bytes
    // that are accepted while 240 are refused.
    for (int i = 0; i < 79; ++i) longest += "山";  // 237 bytes of UTF-8
    const std::string accepted[] = {"night", "山田 太郎",           ".hidden", "a.b", "ソ", " a ",
                                    "　a",   std::string(239, 'a'), longest};
    for (const std::string& name : accepted) {
        std::string cp932;
        // A null message pointer is passed where no refusal is expected.
        EXPECT_TRUE(CheckUserName(name, &cp932, nullptr)) << name;
        // The CP932 output must convert back to exactly the name given.
        EXPECT_EQ(Cp932ToUtf8(cp932), name);
        EXPECT_TRUE(IsUsableUserName(cp932));
    }
    // "ソ" is 0x83 0x5C in CP932: its second byte is not a folder separator.
    EXPECT_EQ(Cp932Literal("ソ"), "\x83\x5C");
}

TEST(UserRoot, ListsTheUsersThatHaveAKey) {
    testing::TempFolder folder;
    const StorePaths paths{folder.File("c"), folder.File("d"), "/"};
    // Nothing is listed before any key file or folder exists.
    EXPECT_TRUE(UserKeyNames(paths).empty());
    for (const char* user : {"night", "day", "山田"}) {
        SettingsKey key;
        // Opening and saving a key writes its file, and that file makes the user listed.
        ASSERT_TRUE(key.Open(UserKeyFile(paths, Cp932Literal(user)), nullptr));
        ASSERT_TRUE(key.Save(nullptr));
    }
    // A folder whose name ends like a key file must not be listed as a user.
    std::filesystem::create_directories(folder.File("c/User/folder.conf.d"));
    // Names come back sorted, as "day" before "night" shows, and in their CP932 form.
    EXPECT_EQ(UserKeyNames(paths), (std::vector<std::string>{"day", "night", Cp932Literal("山田")}));
}

TEST(UserRoot, EnvironmentGivesTheXdgFolders) {
    ::setenv("XDG_CONFIG_HOME", "/x/config", 1);
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(StorePathsFromEnvironment("").configDir, "/x/config/Mirevo/Zazeri");
    EXPECT_EQ(StorePathsFromEnvironment("").dataRoot, "/x/data/Mirevo/Zazeri");
    // A non-empty argument replaces the data root but leaves the XDG config folder in use.
    EXPECT_EQ(StorePathsFromEnvironment("/elsewhere").dataRoot, "/elsewhere");
    ::setenv("HOME", "/home/me", 1);
    ::unsetenv("XDG_DATA_HOME");
    // XDG_CONFIG_HOME is still set here, and only the data root falls back to HOME's .local/share.
    EXPECT_EQ(StorePathsFromEnvironment("").dataRoot, "/home/me/.local/share/Mirevo/Zazeri");
}

TEST(CommandLine, Switches) {
    struct Case {
        std::vector<std::string> args;
        const char* user;
        bool multiUser, disp, down;
        // Most cases name no unknown option and end no session, so these two fields have defaults.
        const char* unknownOption = "";
        bool sessionEnd = false;
    };
    const Case cases[] = {
        {{"/u:night"}, "night", false, false, false},
        {{"/U:Night"}, "Night", false, false, false},
        {{"/U:"}, "", false, false, false},
        {{"/U:", "/U:late"}, "late", false, false, false},
        {{"/U:night", "/M"}, "", true, false, false},
        {{"/m", "/U:night"}, "", true, false, false},
        {{"/Disp", "3", "/U:night"}, "night", false, true, false},
        {{"/Down"}, "", false, false, true},
        {{"/down"}, "", false, false, false},
        {{"1", "/Disp"}, "", false, false, false},
        {{}, "", false, false, false},
        // Options of the "-" form, which the program has none of, are named, the first of them; a "/" word
        // that is no switch is passed over.
        {{"--verbose"}, "", false, false, false, "--verbose"},
        {{"/U:night", "-v", "--debug"}, "night", false, false, false, "-v"},
        {{"/X", "-"}, "", false, false, false, "-"},
        {{"/Mx"}, "", false, false, false},
        {{"/Disp", "0", "/M"}, "", true, true, false},
        // The session's end rides on "/Down" only, after the passed-on arguments or in their place.
        {{"/Down", "0", "/U:night", "/SessionEnd"}, "night", false, false, true, "", true},
        {{"/Down", "1", "/SessionEnd"}, "", false, false, true, "", true},
        {{"/Down", "/sessionend"}, "", false, false, true, "", false},
        {{"/Disp", "0", "/SessionEnd"}, "", false, true, false, "", false},
        {{"/SessionEnd", "/Down"}, "", false, false, false, "", false},
    };
    for (const auto& c : cases) {
        // The parsed switches and UnknownOption both read the same raw arguments independently.
        const auto line = ParseCommandLine(c.args);
        EXPECT_EQ(line.user, c.user);
        EXPECT_EQ(line.multiUser, c.multiUser);
        EXPECT_EQ(line.disp, c.disp);
        EXPECT_EQ(line.down, c.down);
        EXPECT_EQ(UnknownOption(c.args), c.unknownOption);
        // The last argument is printed because it is the one that decides the session-end cases.
        EXPECT_EQ(line.sessionEnd, c.sessionEnd) << (c.args.empty() ? "" : c.args.back());
    }
}

TEST(WindowPlacement, OffScreenPositionsAreCentred) {
    const ScreenExtent screen{1280, 1024};
    // WindowExtent is height then width, so with the screen's 1024 and 1280, centring gives top
    // (1024-600)/2 = 212 and left (1280-801)/2 = 239.5, cut to 239.
    const WindowExtent window{600, 801};
    struct Case {
        std::optional<int> top, left;
        WindowPosition expected;
    };
    // Each axis is judged on its own: top 974 = 1024-50 is kept and 975 is centred, and negative
    // positions are kept here.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {212, 239}},
        {2000, 100, {212, 100}},
        {974, 1230, {974, 1230}},
        {975, 1231, {212, 239}},
        {-30, -40, {-30, -40}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RestoredPosition(screen, window, {c.top, c.left, {}, {}}), c.expected);
    }
    // A window larger than the screen centres to a negative position, halved towards zero.
    EXPECT_EQ(RestoredPosition({100, 100}, {301, 301}, {}), (WindowPosition{-100, -100}));
    EXPECT_EQ(RestoredSize({500, 700}, {}), (WindowExtent{500, 700}));
    // The third stored field is the height, so 640 replaces 500 and the missing width leaves 700.
    EXPECT_EQ(RestoredSize({500, 700}, {{}, {}, 640, std::nullopt}), (WindowExtent{640, 700}));
}

TEST(WindowPlacement, RestoredWindowsComeWhollyOntoAScreen) {
    // ScreenArea is left, top, width, height, so the window fits at top up to 1024-600 = 424 and
    // left up to 1280-800 = 480.
    const std::vector<ScreenArea> one{{0, 0, 1280, 1024}};
    // Two screens side by side, the second one lower and smaller; and one left of and above the primary.
    const std::vector<ScreenArea> two{{0, 0, 1920, 1080}, {1920, 200, 1024, 768}};
    const std::vector<ScreenArea> leftAbove{{0, 0, 1920, 1080}, {-1280, -1024, 1280, 1024}};
    const std::vector<ScreenArea> none;
    const WindowExtent window{600, 800};
    struct Case {
        const char* what;
        const std::vector<ScreenArea>& screens;
        WindowExtent window;
        WindowPosition at, expected;
    };
    // A window touching no screen goes into the nearest one, and a window larger than a screen is
    // put at that screen's top or left edge.
    const Case cases[] = {
        {"inside stays", one, window, {100, 200}, {100, 200}},
        {"at the corner stays", one, window, {424, 480}, {424, 480}},
        {"negative top and left", one, window, {-30, -3}, {0, 0}},
        {"far negative", one, window, {-5000, -5000}, {0, 0}},
        {"off the right", one, window, {100, 1000}, {100, 480}},
        {"off the bottom", one, window, {900, 100}, {424, 100}},
        {"off both", one, window, {1000, 1200}, {424, 480}},
        {"taller than the screen", one, {1100, 800}, {50, 100}, {0, 100}},
        {"wider than the screen", one, {600, 1400}, {50, 100}, {50, 0}},
        {"larger both ways", one, {1100, 1400}, {-20, 300}, {0, 0}},
        {"on the second screen stays", two, window, {300, 2000}, {300, 2000}},
        {"mostly on the second", two, window, {100, 2100}, {200, 2100}},
        {"mostly on the first", two, window, {500, 1500}, {480, 1120}},
        {"beyond both: the nearest", two, window, {2000, 2500}, {368, 2144}},
        {"on a screen at negative coordinates stays", leftAbove, window, {-900, -1000}, {-900, -1000}},
        {"above that screen", leftAbove, window, {-1200, -1000}, {-1024, -1000}},
        {"no screens: unchanged", none, window, {-30, -3}, {-30, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OntoScreen(c.screens, c.window, c.at), c.expected) << c.what;
    }
}

TEST(WindowPlacement, AnUntoldPositionLeavesTheStoredOne) {
    const StoredPlacement stored{10, 20, 300, 400};
    struct Case {
        const char* what;
        std::optional<WindowPosition> position;
        std::optional<WindowExtent> size;
        StoredPlacement expected;
    };
    // A missing position keeps the stored top and left, and a missing size keeps the stored height
    // and width.
    const Case cases[] = {
        {"position and size", WindowPosition{-30, -3}, WindowExtent{500, 600}, {-30, -3, 500, 600}},
        {"position only", WindowPosition{40, 50}, std::nullopt, {40, 50, 300, 400}},
        {"not told where (Wayland)", std::nullopt, WindowExtent{500, 600}, {10, 20, 500, 600}},
        {"neither", std::nullopt, std::nullopt, {10, 20, 300, 400}},
    };
    for (const auto& c : cases) {
        const StoredPlacement result = PlacementToStore(stored, c.position, c.size);
        EXPECT_EQ(result.top, c.expected.top) << c.what;
        EXPECT_EQ(result.left, c.expected.left) << c.what;
        EXPECT_EQ(result.height, c.expected.height) << c.what;
        EXPECT_EQ(result.width, c.expected.width) << c.what;
    }
    // Nothing stored and nothing told: nothing to store, so the store keeps what it has.
    const StoredPlacement empty = PlacementToStore({}, std::nullopt, WindowExtent{1, 2});
    // A size was given, yet top and left stay empty rather than being filled with some made-up
    // position.
    EXPECT_FALSE(empty.top.has_value());
    EXPECT_FALSE(empty.left.has_value());
}

}  // namespace
}  // namespace zazeri
