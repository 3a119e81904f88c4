/*
 * Tests the text form of a SettingsTree: FormatSettings writes a tree and ParseSettings reads it
 * back, giving no tree at all when the text is damaged. The round-trip cases push edge values
 * through both functions and expect an equal tree, while the refused cases show the grammar: [key]
 * lines, name=type:value lines of type int, str or bin, % escapes, and a closing #end line after
 * which only blank lines may follow. The SettingsTree tests cover typed reads, deletion and names
 * that compare without case.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/SettingsFormat.h"

namespace {

// Builds a tree from (key, name, value) triples in the order given, so each case can be written as
// one literal.
SettingsTree Tree(std::initializer_list<std::tuple<std::string, std::string, SettingsValue>> values)
{
    SettingsTree tree;
    for (const auto& [key, name, value] : values)
        tree.Set(key, name, value);
    return tree;
}

SettingsValue Int(int32_t v) { return SettingsValue::MakeInteger(v); }
SettingsValue Str(std::string s) { return SettingsValue::MakeString(std::move(s)); }
SettingsValue Bin(std::string s) { return SettingsValue::MakeBinary(std::move(s)); }

} // namespace

TEST(SettingsFormat, EveryTreeComesBackUnchanged)
{
    // A key with no values can only be made with CreateKey, since Tree adds keys only through
    // values; the last case checks that such a key survives the round trip.
    SettingsTree withEmptyKey;
    withEmptyKey.CreateKey("Empty");
    struct Case {
        const char* name;
        SettingsTree tree;
    } cases[] = {
        {"nothing", {}},
        {"integer limits", Tree({{"Global", "Min", Int(INT32_MIN)}, {"Global", "Max", Int(INT32_MAX)},
                                 {"Global", "Minus one", Int(-1)}})},
        {"empty string and empty name", Tree({{"Global", "", Str("")}})},
        {"special characters in text", Tree({{"Global", "Path", Str("/a=b/[c]/#d/%e/f;g")}})},
        {"control bytes and high bytes", Tree({{"Global", "T", Str(std::string("a\nb\r\t\x7f\0c\xe9\xff", 11))}})},
        {"special characters in names", Tree({{"[K]=#%\n", "[v]=#%\n", Int(1)}})},
        {"binary with every kind of byte", Tree({{"Global", "Blob", Bin(std::string("\0\x01\x7f\x80\xff", 5))}})},
        {"empty binary", Tree({{"Global", "Blob", Bin("")}})},
        {"root key and nested key paths", Tree({{"", "AtRoot", Int(5)}, {"Serial Ports\\1", "Device", Str("/dev/ttyUSB0")}})},
        {"key without values", withEmptyKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text goes into each failure message, so a mismatch shows what was written.
        std::string text = FormatSettings(c.tree);
        std::optional<SettingsTree> back = ParseSettings(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, c.tree) << text;
    }
}

// Every case must yield no tree at all rather than the lines read before the fault, which is why a
// file cut short loads as empty. Integers must be plain decimal with an optional leading minus and
// must fit 32 bits, bin needs an even number of hex digits, and a % escape needs two hex digits.
TEST(SettingsFormat, DamagedOrCutTextIsRefusedWhole)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"no end line", "[Global]\nBBT=int:753951\n"},
        {"cut in the middle of the end line", "[Global]\nBBT=int:753951\n#en"},
        {"something after the end line", "[Global]\n#end\nBBT=int:1\n"},
        {"value before any key", "BBT=int:1\n#end\n"},
        {"line without '='", "[Global]\nBBT\n#end\n"},
        {"unknown type", "[Global]\nBBT=dword:1\n#end\n"},
        {"integer too large", "[Global]\nBBT=int:2147483648\n#end\n"},
        {"integer with junk", "[Global]\nBBT=int:12a\n#end\n"},
        {"integer with plus sign", "[Global]\nBBT=int:+1\n#end\n"},
        {"integer with space", "[Global]\nBBT=int: 1\n#end\n"},
        {"empty integer", "[Global]\nBBT=int:\n#end\n"},
        {"lone minus", "[Global]\nBBT=int:-\n#end\n"},
        {"odd hex digits", "[Global]\nB=bin:ABC\n#end\n"},
        {"non-hex digit", "[Global]\nB=bin:AG\n#end\n"},
        {"bad escape", "[Global]\nS=str:%G1\n#end\n"},
        {"escape cut short", "[Global]\nS=str:ab%4\n#end\n"},
        {"raw control byte", "[Global]\nS=str:a\tb\n#end\n"},
        {"raw '=' in a name", "[Global]\na=b=str:x\n#end\n"},
        {"unclosed key line", "[Global\n#end\n"},
        {"raw ']' inside a key", "[Glo]bal]\n#end\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseSettings(c.text).has_value());
    }
}

TEST(SettingsFormat, ReadsWhatEditorsLeaveBehind)
{
    // CRLF line ends, a leading # comment line, blank lines, lowercase hex and a blank line after
    // #end are all accepted.
    std::optional<SettingsTree> tree = ParseSettings("# comment\r\n\r\n[Global]\r\nBBT=int:1\r\n"
                                                     "bbt=int:2\r\nBlob=bin:0aff\r\n#end\r\n\r\n");
    ASSERT_TRUE(tree.has_value());
    // Names compare without case: the later line wins, the first spelling stays.
    EXPECT_EQ(tree->Integer("GLOBAL", "Bbt"), 2);
    // AllKeys maps each key to its values by name, so the first entry's name is the stored
    // spelling.
    EXPECT_EQ(tree->AllKeys().at("Global").begin()->first, "BBT");
    EXPECT_EQ(tree->Binary("Global", "Blob"), std::string("\x0a\xff"));
}

// A typed read gives an empty optional when the value is missing or has another type. DeleteValue
// matches without case and returns false when nothing was removed.
TEST(SettingsTree, TypedReadsOnlyFindTheirType)
{
    SettingsTree tree = Tree({{"K", "I", Int(7)}, {"K", "S", Str("7")}, {"K", "B", Bin("7")}});
    EXPECT_EQ(tree.Integer("K", "I"), 7);
    EXPECT_FALSE(tree.Integer("K", "S").has_value());
    EXPECT_FALSE(tree.String("K", "B").has_value());
    EXPECT_FALSE(tree.Binary("K", "I").has_value());
    EXPECT_FALSE(tree.Integer("Other", "I").has_value());
    EXPECT_TRUE(tree.DeleteValue("k", "i"));
    EXPECT_FALSE(tree.DeleteValue("K", "I"));
    EXPECT_EQ(tree.Find("K", "I"), nullptr);
}

// DeleteKey removes the key and the keys below it at a backslash, also without case. Serial1 and
// Serial Ports share the text but not the separator, so they stay. The empty key is the root and
// takes everything.
TEST(SettingsTree, DeletingAKeyTakesItsSubkeysOnly)
{
    SettingsTree tree = Tree({{"Serial", "a", Int(1)}, {"Serial\\1", "b", Int(2)}, {"serial\\1\\x", "c", Int(3)},
                              {"Serial1", "d", Int(4)}, {"Serial Ports", "e", Int(5)}});
    EXPECT_TRUE(tree.DeleteKey("SERIAL"));
    EXPECT_FALSE(tree.DeleteKey("Serial"));
    EXPECT_EQ(tree.AllKeys().size(), 2u);
    EXPECT_EQ(tree.Integer("Serial1", "d"), 4);
    EXPECT_EQ(tree.Integer("Serial Ports", "e"), 5);
    EXPECT_TRUE(tree.DeleteKey(""));
    EXPECT_TRUE(tree.AllKeys().empty());
}
