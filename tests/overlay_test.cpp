/*
 * Checks the overlay text store: keyed bodies come from a CR LF file, an LF file or a null-ended
 * array and are read by key and line number. A parameterised suite runs the same lookups over all
 * three sources. Single tests count source reads, index entries and cached lines to show that the
 * index grows only as far as a lookup needs and that a found entry moves to its head. Missing
 * keys, missing files and reads past the end stop with a fatal message that MessageCapture
 * records.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "overlay/TextFields.h"
#include "overlay/cmcGTex.h"
#include "support/MessageCapture.h"

namespace {

// Writes an overlay file with the given line end and removes it at the end of the test.
class OverlayFile {
public:
    // The temp-file name embeds this object's address, so objects alive at the same time write
    // different files.
    OverlayFile(const std::vector<std::string>& lines, const std::string& eol)
        : path_(std::filesystem::temp_directory_path() /
                ("ovl_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".OVL"))
    {
        // Binary mode writes each line end exactly as given, so the CR LF and LF variants really
        // differ on disk.
        std::ofstream out(path_, std::ios::binary);
        for (const auto& line : lines)
            out << line << eol;
    }
    ~OverlayFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The sample covers comment text before the first key, a lone "#" that ends a body, an empty body,
// a key of one space, a repeated key, and a key after the end marker that must stay unfound.
const std::vector<std::string> Sample = {
    "; comment lines before the first key are never bodies",
    "#GI_AppInd_Button_OkCancel",
    "OK",
    "Cancel",
    "#GI_PMenu_Edit_BasicCell",
    "{($Basic)}",
    "#GI_Mess_Multi",
    "first",
    "",
    "third",
    "#",
    "#GI_Empty",
    "#",
    "# ",
    "blank key",
    "#Dup",
    "one",
    "#Dup",
    "two",
    "#End_Of_Ovl",
    "#After_End",
    "never",
};

// The array points into `lines`, which must outlive it.
std::vector<const char*> AsArray(const std::vector<std::string>& lines)
{
    std::vector<const char*> array;
    for (const auto& line : lines)
        array.push_back(line.c_str());
    array.push_back(nullptr);
    return array;
}

} // namespace

// The same lookups must hold for a CR LF file, an LF file and a built-in array.
class OverlaySources : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Both file variants write the same Sample lines as the array, so every expectation must
        // hold for each parameter.
        std::string kind = GetParam();
        if (kind == "array") {
            array_ = AsArray(Sample);
            store_.SetLines(array_.data());
        } else {
            file_ = std::make_unique<OverlayFile>(Sample, kind == "crlf" ? "\r\n" : "\n");
            store_.Open(file_->path());
        }
    }

    // Declared before store_, so the capture exists before any fatal message the store raises.
    MessageCapture messages_;
    cmcGTex store_;
    // Holding the file here keeps it on disk for the whole test and removes it at teardown.
    std::unique_ptr<OverlayFile> file_;
    std::vector<const char*> array_;
};

TEST_P(OverlaySources, LinesBodiesAndKeys)
{
    EXPECT_EQ(store_.Line("GI_AppInd_Button_OkCancel", 0), "OK");
    EXPECT_EQ(store_.Line("GI_AppInd_Button_OkCancel", 1), "Cancel");
    EXPECT_EQ(store_.Line("GI_AppInd_Button_OkCancel", 0), "OK");
    // Past the body come the following source lines, the next key line included.
    EXPECT_EQ(store_.Line("GI_AppInd_Button_OkCancel", 2), "#GI_PMenu_Edit_BasicCell");
    // A lone "#" ends the body, and the empty line inside it stays as an empty line between two
    // newlines.
    EXPECT_EQ(store_.Body("GI_Mess_Multi"), "first\n\nthird");
    EXPECT_EQ(store_.Body("GI_Empty"), "");
    // The key line "# " yields a key of one space.
    EXPECT_EQ(store_.Line(" ", 0), "blank key");
    EXPECT_EQ(store_.Line("Dup", 0), "one");
    EXPECT_TRUE(messages_.fatals.empty());
}

TEST_P(OverlaySources, MissingKeysAreFatalAndNamed)
{
    // After_End lies past the end marker, so it counts as missing, like an unknown key or an empty
    // one.
    for (const char* key : {"After_End", "Nowhere", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(store_.Line(key), FatalStopped);
        EXPECT_EQ(messages_.fatals.back(), std::string("GTEX Error !\nThe index '") + key + "' was not found.");
    }
}

INSTANTIATE_TEST_SUITE_P(Overlay, OverlaySources, ::testing::Values("crlf", "lf", "array"));

TEST(Overlay, WalkingABodyReadsEachLineOnce)
{
    std::vector<std::string> lines = {"#K"};
    for (int i = 0; i < 20; ++i)
        lines.push_back("line " + std::to_string(i));
    lines.push_back("#End_Of_Ovl");
    OverlayFile file(lines, "\r\n");
    cmcGTex store;
    store.Open(file.path());

    store.Line("K", 0);
    long afterFirst = store.SourceReads();
    for (int n = 1; n < 20; ++n)
        EXPECT_EQ(store.Line("K", n), "line " + std::to_string(n));
    EXPECT_EQ(store.SourceReads() - afterFirst, 19);
    // Going back comes from the cache.
    long before = store.SourceReads();
    EXPECT_EQ(store.Line("K", 3), "line 3");
    EXPECT_EQ(store.SourceReads(), before);
}

TEST(Overlay, IndexGrowsOnlyAsFarAsNeeded)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        lines.push_back("#Key" + std::to_string(i));
        lines.push_back("body " + std::to_string(i));
    }
    lines.push_back("#End_Of_Ovl");
    OverlayFile file(lines, "\n");
    cmcGTex store;
    store.Open(file.path());

    // Finding Key4 indexes Key0 to Key4, which is five entries, and Key20 extends the index to 21.
    EXPECT_EQ(store.Line("Key4"), "body 4");
    EXPECT_EQ(store.IndexCount(), 5);
    EXPECT_EQ(store.Line("Key20"), "body 20");
    EXPECT_EQ(store.IndexCount(), 21);
    // Found deep in the index, the entry moves to its head; other entries stay findable.
    EXPECT_EQ(store.Line("Key20"), "body 20");
    EXPECT_EQ(store.Line("Key0"), "body 0");
    EXPECT_EQ(store.Line("Key19"), "body 19");
}

TEST(Overlay, FirstOfTwoEqualKeysWinsAlsoAfterMovingToTheFront)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) {
        lines.push_back("#Key" + std::to_string(i));
        lines.push_back("body " + std::to_string(i));
    }
    for (const char* tail : {"#Dup", "first", "#Middle", "middle", "#Dup", "second", "#Last", "last", "#End_Of_Ovl"})
        lines.push_back(tail);
    OverlayFile file(lines, "\n");
    cmcGTex store;
    store.Open(file.path());

    EXPECT_EQ(store.Line("Dup"), "first");
    EXPECT_EQ(store.Line("Dup"), "first"); // found at position 12: moves to the head
    EXPECT_EQ(store.Line("Last"), "last"); // the scan passes the second "Dup"
    EXPECT_EQ(store.IndexCount(), 16);
    EXPECT_EQ(store.Line("Dup"), "first");
    EXPECT_EQ(store.Line("Middle"), "middle");
    EXPECT_EQ(store.Line("Key11"), "body 11");
    EXPECT_EQ(store.Line("Dup", 1), "#Middle");
}

TEST(Overlay, CacheHoldsAtMost64Lines)
{
    std::vector<std::string> lines = {"#K"};
    for (int i = 0; i < 100; ++i)
        lines.push_back(std::to_string(i));
    lines.push_back("#End_Of_Ovl");
    OverlayFile file(lines, "\n");
    cmcGTex store;
    store.Open(file.path());
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(store.Line("K", n), std::to_string(n));
    // 100 lines were read, but the cache stops at its capacity.
    EXPECT_EQ(store.CacheCount(), cmcGTex::CacheCapacity);
    // Going back restarts at the body: the first lines were evicted and are read again.
    long before = store.SourceReads();
    EXPECT_EQ(store.Line("K", 0), "0");
    EXPECT_EQ(store.SourceReads(), before + 1);
    EXPECT_EQ(store.CacheCount(), cmcGTex::CacheCapacity);
}

TEST(Overlay, LongLinesAreSplit)
{
    // A line of exactly MaxLine characters stays whole. A longer line is cut after MaxLine
    // characters, and the rest comes back as the next line, with either line end.
    const std::string exact(cmcGTex::MaxLine, 'a');
    const std::string longer = std::string(cmcGTex::MaxLine, 'b') + "tail";
    for (const char* eol : {"\n", "\r\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        OverlayFile file({"#K", exact, longer, "after", "#End_Of_Ovl"}, eol);
        cmcGTex store;
        store.Open(file.path());
        EXPECT_EQ(store.Line("K", 0), exact);
        EXPECT_EQ(store.Line("K", 1), std::string(cmcGTex::MaxLine, 'b'));
        EXPECT_EQ(store.Line("K", 2), "tail");
        EXPECT_EQ(store.Line("K", 3), "after");
    }
}

TEST(Overlay, ReopeningSearchesTheNewFile)
{
    MessageCapture messages;
    OverlayFile first({"#A", "from first", "#End_Of_Ovl"}, "\n");
    OverlayFile second({"#B", "from second", "#A", "again", "#End_Of_Ovl"}, "\n");
    cmcGTex store;
    store.Open(first.path());
    EXPECT_EQ(store.Line("A"), "from first");
    store.Open(second.path());
    EXPECT_EQ(store.Line("A"), "again");
    const std::vector<std::string> other = {"#C", "#End_Of_Ovl"};
    // The temporary array from AsArray lives until the end of this full expression, which covers
    // the call.
    EXPECT_FALSE(store.SetLines(AsArray(other).data())); // already has a source
}

TEST(Overlay, FailuresAreFatal)
{
    MessageCapture messages;
    cmcGTex missing;
    // Opening a missing file does not throw; the failure appears at the first lookup and is
    // reported as a key that was not found.
    missing.Open("/nonexistent/RT5064N.OVL");
    EXPECT_THROW(missing.Line("GI_Sys_Language"), FatalStopped);
    EXPECT_EQ(messages.fatals.back(), "GTEX Error !\nThe index 'GI_Sys_Language' was not found.");

    // A file without the end marker: reading past its last line fails too.
    OverlayFile truncated({"#K", "only"}, "\n");
    cmcGTex store;
    store.Open(truncated.path());
    EXPECT_EQ(store.Line("K", 0), "only");
    EXPECT_THROW(store.Line("K", 1), FatalStopped);

    // A built-in array ends at its marker.
    const std::vector<std::string> lines = {"#K", "x", "#End_Of_Ovl"};
    auto array = AsArray(lines);
    cmcGTex builtIn;
    builtIn.SetLines(array.data());
    // In an array, the end marker itself is still readable as a line; only the line after it
    // fails.
    EXPECT_EQ(builtIn.Line("K", 1), "#End_Of_Ovl");
    EXPECT_THROW(builtIn.Line("K", 2), FatalStopped);
}

TEST(Overlay, HelpStoreReadsIndexedLines)
{
    OverlayFile file({"#Topic", "Channels\tchannels.html", "#", "#End_Of_Ovl"}, "\r\n");
    cmcHelpGTex help;
    help.Open(file.path());
    // The help store uses the same lookups, and a lone "#" comes back through Line as an ordinary
    // line.
    EXPECT_EQ(help.Line("Topic", 0), "Channels\tchannels.html");
    EXPECT_EQ(help.Line("Topic", 1), "#");
}

TEST(Overlay, TabSeparatedFields)
{
    // Fields count from 0. An empty field, a trailing tab or empty text gives "", and an index
    // past the last field or below 0 gives nullopt.
    EXPECT_EQ(TextField("English\tRT5064N_EN.OVL", 0), "English");
    EXPECT_EQ(TextField("English\tRT5064N_EN.OVL", 1), "RT5064N_EN.OVL");
    EXPECT_EQ(TextField("English\tRT5064N_EN.OVL", 2), std::nullopt);
    EXPECT_EQ(TextField("a\t\tc", 1), "");
    EXPECT_EQ(TextField("a\t", 1), "");
    EXPECT_EQ(TextField("", 0), "");
    EXPECT_EQ(TextField("a", -1), std::nullopt);
}
