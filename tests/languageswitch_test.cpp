// A language is vetted in scratch before the stores switch to it: its overlay and its help
// overlay must be readable and hold every key of the ones in use; otherwise the refusal is shown
// and the stores keep the language they had.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramIdentity.h"
#include "core/TextStores.h"
#include "overlay/OverlayKeys.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace {

// Binary mode writes CR and Windows-1252 bytes exactly as given.
void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Builds a minimal overlay with a title, the name of its help overlay and the two refusal
// messages, each of which takes a file name for %s.
std::string Overlay(const std::string& help, const std::string& title)
{
    return "#GI_Sys_AppTitle\n" + title + "\n#GI_Sys_MyHelpOvl\n" + help +
           "\n#GI_Mess_Language_Unreadable\nCannot read '%s'.\n#GI_Mess_Language_KeyMissing\n'%s' lacks an entry:\n"
           "#\n#End_Of_Ovl\n";
}

// A program folder with five languages: the one in use, a complete one, and three broken ones.
class LanguageSwitch : public ::testing::Test {
protected:
    // The index numbers its lines from 0: English 0, Deutsch 1, Missing 2 with no file, Short 3
    // lacking keys, and No help 4 whose help overlay is absent; language 5 has no line.
    LanguageSwitch()
    {
        Write(folder / "RT5064N.OVL", "#GI_Sys_Language\nEnglish\tEN.OVL\nDeutsch\tDE.OVL\nMissing\tNONE.OVL\n"
                                      "Short\tSHORT.OVL\nNo help\tNOHELP.OVL\n#\n#End_Of_Ovl\n");
        Write(folder / "EN.OVL", Overlay("EN_HELP.OVL", "Radio"));
        Write(folder / "DE.OVL", Overlay("DE_HELP.OVL", "Funkger\xE4t"));
        Write(folder / "SHORT.OVL", "#GI_Sys_AppTitle\nKurz\n#GI_Sys_MyHelpOvl\nDE_HELP.OVL\n#End_Of_Ovl\n");
        Write(folder / "NOHELP.OVL", Overlay("NONE_HELP.OVL", "Ohne Hilfe"));
        Write(folder / "EN_HELP.OVL", "#Contents\nContents\tindex.htm\n#\n#End_Of_Ovl\n");
        Write(folder / "DE_HELP.OVL", "#Contents\nInhalt\tindex.htm\n#\n#End_Of_Ovl\n");
        // The objects in place are kept in previous_ for the destructor to restore; this fixture's
        // lang is swapped in so global lookups read the test overlay.
        Globals::Objects objects = Globals::Install({});
        previous_ = objects;
        objects.lang = &lang;
        Globals::Install(objects);
        // The stores open on language 0, so EN.OVL and EN_HELP.OVL are the ones in use that the
        // other languages are vetted against.
        OpenTextStores(index, lang, help, 0, dir);
    }
    ~LanguageSwitch() override { Globals::Install(previous_); }

    std::optional<LanguageRefusal> Check(int language) { return CheckLanguage(index, lang, 0, language, dir); }

    MessageCapture messages;
    TempFolder folder;
    // The trailing slash matters because refusals name their files as dir plus file name.
    std::string dir = folder.Path() + "/";
    cmcGTex lang;
    cmcGTex index;
    cmcHelpGTex help;

private:
    Globals::Objects previous_;
};

} // namespace

TEST(OverlayKeys, KeysInOrderUpToTheEndMarker)
{
    TempFolder folder;
    // The CR after First is dropped. A lone "#" adds no key but "# " adds " ", and reading stops
    // at End_Of_Ovl, so After is not listed.
    Write(folder / "a.OVL", "#First\r\nbody\n#\n# \nx\n#Second\n#End_Of_Ovl\n#After\n");
    EXPECT_EQ(ReadOverlayKeys(folder / "a.OVL"), (std::vector<std::string>{"First", " ", "Second", "End_Of_Ovl"}));
    EXPECT_FALSE(ReadOverlayKeys(folder / "missing.OVL").has_value());
    // Gives the first key of the first list that the second lacks, here b; extra keys in the
    // second list do not count.
    EXPECT_EQ(FirstMissingKey({"a", "b", "c"}, {"c", "a"}), "b");
    EXPECT_FALSE(FirstMissingKey({"a"}, {"a", "b"}).has_value());
}

TEST_F(LanguageSwitch, RefusesUnreadableAndIncompleteLanguages)
{
    // Language 3 names the first key of the overlay in use that SHORT.OVL lacks. Language 5, which
    // has no line in the index, reports the number itself where the file would be.
    struct Case {
        int language;
        bool refused;
        std::string file;
        std::optional<std::string> missingKey;
    } cases[] = {
        {1, false, "", std::nullopt},
        {2, true, dir + "NONE.OVL", std::nullopt},
        {3, true, dir + "SHORT.OVL", "GI_Mess_Language_Unreadable"},
        {4, true, dir + "NONE_HELP.OVL", std::nullopt},
        {5, true, "5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::optional<LanguageRefusal> refusal = Check(c.language);
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(refusal->file, c.file);
            EXPECT_EQ(refusal->missingKey, c.missingKey);
        }
    }
    // Refusals come back as values and raise no fatal message.
    EXPECT_TRUE(messages.fatals.empty());
}

TEST_F(LanguageSwitch, RefusalIsShownAndKeepsTheStoresASwitchReopensThem)
{
    // The shown text fills the KeyMissing template with the file path and puts the missing key on
    // the next line, under the current title as caption; both stores still answer in English.
    EXPECT_FALSE(SwitchLanguage(index, lang, help, 0, 3, dir));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "'" + dir + "SHORT.OVL' lacks an entry:\nGI_Mess_Language_Unreadable");
    EXPECT_EQ(messages.shown[0].caption, "Radio");
    EXPECT_EQ(lang.Line("GI_Sys_AppTitle"), "Radio");
    EXPECT_EQ(help.Line("Contents"), "Contents\tindex.htm");

    // A vetted switch shows no message and reopens both the overlay and the help overlay in
    // German.
    EXPECT_TRUE(SwitchLanguage(index, lang, help, 0, 1, dir));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lang.Line("GI_Sys_AppTitle"), "Funkger\xE4t");
    EXPECT_EQ(help.Line("Contents"), "Inhalt\tindex.htm");
    EXPECT_EQ(LanguageName(index, 1), "Deutsch");
}

TEST(StoredLanguage, TheCommandLineToolSpeaksItInUtf8)
{
    TempFolder home;
    const UserFolders folders{home / ".config", "", ""};
    // Without a settings file the stored language is 0.
    EXPECT_EQ(StoredLanguage(SettingsRoot, folders), 0) << "no settings yet";
    SettingsTree settings;
    settings.Set("Setup", "Language", SettingsValue::MakeInteger(1));
    ASSERT_TRUE(SettingsFile(RootFolder(folders.config, SettingsRoot)).Save(settings));
    EXPECT_EQ(StoredLanguage(SettingsRoot, folders), 1);

    // A password longer than 16 characters is refused with the overlay's message.
    const ToolResult run = RunTool("rt5064n-clone", {"read", "--port", "1", "-o", home / "x.icf", "--password",
                                                     std::string(17, 'a')}, home.Path());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("Das Passwort muss 1 bis 16 Zeichen haben"), std::string::npos) << run.err;
    // The tool prints the overlay's Windows-1252 umlaut as its two UTF-8 bytes.
    EXPECT_NE(run.err.find("m\xC3\xBCssen"), std::string::npos) << "an umlaut in UTF-8";
}

TEST(Cp1252ToUtf8, EveryByteBecomesItsCharacter)
{
    const struct {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"Kanal 1", "Kanal 1"},
        {"Ger\xE4t \xFC\xDF", "Ger\xC3\xA4t \xC3\xBC\xC3\x9F"},
        {"\x80 \x84", "\xE2\x82\xAC \xE2\x80\x9E"},   // euro sign, low double quote
        {"\x81\xFF", "\xC2\x81\xC3\xBF"},               // an undefined byte stays its control
    };
    // Each byte maps to one character: 0x80 becomes the three-byte euro sign, and 0x81, undefined
    // in the code page, becomes the two-byte control U+0081.
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

TEST(Utf8ToCp1252, FileNamesBecomeOverlayTextWhereTheCodePageHasTheirCharacters)
{
    const struct {
        const char* name;
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"plain", "unit7.icf", "unit7.icf"},
        {"umlauts", "\xC3\x9C" "bung \xC3\xA4.icf", "\xDC" "bung \xE4.icf"},
        {"euro sign", "\xE2\x82\xAC", "\x80"},
        {"outside the code page", "\xD0\x96.icf", "?.icf"},                // Cyrillic Zhe
        {"four-byte character", "a\xF0\x9F\x93\xBB", "a?"},                // a radio emoji
        {"stray continuation byte", "a\x80" "b", "a?b"},
        {"cut-off sequence", "a\xC3", "a?"},
    };
    // A character that the code page lacks becomes one "?", and so does a stray byte or a cut-off
    // sequence; a four-byte character also yields a single "?".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}
