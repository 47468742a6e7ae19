/*
 * Checks how a translation table is parsed from a text file and how a lookup that finds nothing
 * hands back the text it was given. The fixture tests run against a temporary asset directory and
 * a LocaleManager created in SetUp: they write a table file, load it through the singleton and
 * query it with the free function getLocaleString. The parsing rules are rows of one data table,
 * so a new rule needs just a new row. The last test stays outside the fixture because it starts
 * before init() has run.
 */
#include <filesystem>
#include <fstream>

#include "engine/LocaleManager.h"
#include "tests/support/TestSupport.h"

namespace {

using Zem::getLocaleString;
using Zem::LocaleManager;

class LocaleManagerTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        pack = std::make_unique<ZemTest::TempDir>();
        // An ofstream does not create directories, so data/ must exist before writeTable() or
        // nothing would be written.
        std::filesystem::create_directories(pack->path() + "/data");
        useAssets(pack->path());
        LocaleManager::init();
    }
    void TearDown() override {
        LocaleManager::destroy();
        ServicesFixture::TearDown();
    }
    void writeTable(const std::string& body) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test calls load(). Binary mode keeps "\r\n" and "\n" exactly as a row spells
        // them, and opening truncates the previous table.
        std::ofstream(pack->file("data/chs.locale"), std::ios::binary) << body;
    }
    std::unique_ptr<ZemTest::TempDir> pack;
};

struct LookupCase {
    const char* what;
    const char* file;
    const char* text;
    const char* expected;
};

// A row whose expected equals its text stands for a miss. With the lines "A" "a", an empty one and
// "B" "b", parsing stops at the second line, so B comes back as B while A still gives a.
const LookupCase kLookups[] = {
    {"plain entry", "\"Notice\" \"tongzhi\"\n", "Notice", "tongzhi"},
    {"text outside the quotes is ignored", "key: \"OK\" = value: \"queding\" ;\n", "OK", "queding"},
    {"empty second line ends the file", "\"A\" \"a\"\n\n\"B\" \"b\"\n", "B", "B"},
    {"entry before the empty line stays", "\"A\" \"a\"\n\n\"B\" \"b\"\n", "A", "a"},
    {"first entry of a key wins", "\"Play\" \"first\"\n\"Play\" \"second\"\n", "Play", "first"},
    {"spaces inside the quotes are part of the key", "\" Play \" \"spaced\"\n", " Play ", "spaced"},
    {"a key with spaces does not match the bare text", "\" Play \" \"spaced\"\n", "Play", "Play"},
    {"End ends the file", "\"A\" \"a\"\nEnd\n\"B\" \"b\"\n", "B", "B"},
    {"a line without quotes ends the file", "\"A\" \"a\"\nnothing here\n\"B\" \"b\"\n", "B", "B"},
    {"a line with three quotes ends the file", "\"A\" \"a\n\"B\" \"b\"\n", "B", "B"},
    {"carriage returns outside the quotes are ignored", "\"A\" \"a\"\r\n\"B\" \"b\"\r\n", "B", "b"},
    {"End followed by a carriage return is an ordinary line", "\"A\" \"a\"\nEnd\r\n\"B\" \"b\"\n", "B", "B"},
    {"last line without a line feed", "\"A\" \"a\"\n\"B\" \"b\"", "B", "b"},
    {"format placeholders are part of the key", "\"Get %d coins\" \"huode %d jinbi\"\n", "Get %d coins",
     "huode %d jinbi"},
    {"bytes are copied as they stand", "\"Notice\" \"\xe6\x8f\x90\xe7\xa4\xba\"\n", "Notice",
     "\xe6\x8f\x90\xe7\xa4\xba"},
    {"empty translation", "\"Blank\" \"\"\n", "Blank", ""},
};

TEST_F(LocaleManagerTest, FileRules) {
    for (const LookupCase& c : kLookups) {
        writeTable(c.file);
        // The rows share one manager, so they rely on load() dropping the previous row's entries:
        // the End-with-carriage-return row expects B to be missing right after another row loaded
        // it.
        LocaleManager::getSingleton().load("data/chs.locale");
        EXPECT_EQ(getLocaleString(c.text), c.expected) << c.what;
    }
}

TEST_F(LocaleManagerTest, LoadReplacesTheTableAndNullEmptiesIt) {
    EXPECT_EQ(getLocaleString("Notice"), "Notice");  // nothing loaded yet
    writeTable("\"Notice\" \"one\"\n\"Exit\" \"tuichu\"\n");
    LocaleManager& table = LocaleManager::getSingleton();
    table.load("data/chs.locale");
    EXPECT_EQ(table.size(), 2u);
    writeTable("\"Notice\" \"two\"\n");
    table.load("data/chs.locale");
    EXPECT_EQ(getLocaleString("Notice"), "two");
    EXPECT_EQ(getLocaleString("Exit"), "Exit");
    table.load(nullptr);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(getLocaleString("Notice"), "Notice");
}

TEST_F(LocaleManagerTest, MissingOrEmptyFileLeavesTheTableEmpty) {
    // Starting from a filled table makes the first zero below meaningful: the failed load has to
    // clear the old entry.
    writeTable("\"Notice\" \"one\"\n");
    LocaleManager& table = LocaleManager::getSingleton();
    table.load("data/chs.locale");
    table.load("data/cht.locale");  // not in the pack
    EXPECT_EQ(table.size(), 0u);
    writeTable("");
    table.load("data/chs.locale");
    EXPECT_EQ(table.size(), 0u);
}

TEST(LocaleLookup, WithoutATableTheTextIsItsOwnTranslation) {
    ASSERT_EQ(LocaleManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(getLocaleString("Notice"), "Notice");
    LocaleManager::init();
    LocaleManager* first = LocaleManager::getSingletonPtr();
    // A second init() must keep the existing object, so pointers taken earlier stay usable.
    LocaleManager::init();
    EXPECT_EQ(LocaleManager::getSingletonPtr(), first);
    EXPECT_EQ(getLocaleString(std::string("Notice")), "Notice");
    LocaleManager::destroy();
}

}  // namespace
