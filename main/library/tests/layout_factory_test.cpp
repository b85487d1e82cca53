// Tests of the layout sketches of Drawing.dat and of the in-house factory
// files: the allocation number, the allocation and glass files and their
// retention.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "main/library/factory_files.h"
#include "main/library/layout_drawings.h"
#include "main/library/tests/cut_sheet_fixture.h"
#include "platform/db/file_stamp.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

class LayoutDrawing : public CutSheetTest {};

// The dimension is centred in eight characters, with an odd space going to the left, as in " 72
// 7/16". Text of nine characters keeps its last eight, so "100 15/16" becomes "00 15/16". Zero
// gives eight blanks.
TEST_F(LayoutDrawing, FieldsCentreTheDimensionInEight) {
    const std::pair<double, const char*> cases[] = {
        {36, "   36   "},       {72.5, " 72 1/2 "},     {72.4375, " 72 7/16"},
        {100.4375, "100 7/16"}, {100.9375, "00 15/16"}, {0, "        "},
    };
    for (auto [value, field] : cases) EXPECT_EQ(LayoutField(value), field) << value;
}

TEST_F(LayoutDrawing, SketchOfTheKeyWithItsMarkersFilled) {
    // D010LX comes first to show that a key must match its whole line and not just the beginning.
    // Quotes protect the comma and the inner spaces, while an unquoted comma starts a new printed
    // line, as for "ignored". Text after END must not appear.
    folder_.Write("Drawing.dat",
                  "D010LX\n\"not this\"\nEND\n"
                  "D010L\n"
                  "\"|***DR***|***DR***|\"\n"
                  "  \"   +--, +\", ignored\r\n"
                  "\"***Z1***|\"\n"
                  "END\n"
                  "after end\n");
    Unit().DoorWidth = 30;
    // Has to run before the sketch is added, as it turns DoorWidth into the text that replaces the
    // marker. A marker is eight characters long, just like a field, so the columns stay in line;
    // one without a value becomes eight blanks.
    FormatLayoutDimensions();
    AddLayoutDrawing("D010L");
    const std::string pad(18, ' ');
    EXPECT_EQ(Text(), pad + "|   30   |   30   |\r\n" + pad + "   +--, +\r\n" + pad +
                          "ignored\r\n" + pad + "        |\r\n");

    SharedControls::CutSheetText().clear();
    AddLayoutDrawing("D999");
    EXPECT_EQ(Text(), "") << "a key the file lacks appends nothing";
}

TEST_F(LayoutDrawing, SketchWithoutEndRunsToTheEndOfTheFile) {
    folder_.Write("Drawing.dat", "K\nline one\nline two");
    AddLayoutDrawing("K");
    // Two sketch lines, and the empty piece after the last line break.
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[1], std::string(18, ' ') + "line two");
}

// An editor's byte-order marks, however many, are no part of the file: a
// sketch keyed first is found, and marks alone are an empty file.
TEST_F(LayoutDrawing, ByteOrderMarksBeforeTheFirstKeyAreDropped) {
    // Two marks stand before the key; if one were left over, "K" would no longer match its line.
    folder_.Write("Drawing.dat", "\xEF\xBB\xBF\xEF\xBB\xBFK\nline\nEND\n");
    AddLayoutDrawing("K");
    EXPECT_EQ(Text(), std::string(18, ' ') + "line\r\n");
    EXPECT_TRUE(host_.TakeMessages().empty());
}

// A file another program rewrote between two sheets is read again, though
// it kept its size and its modification time.
TEST_F(LayoutDrawing, ASketchChangedBetweenTwoSheetsIsSeen) {
    // A sheet may reuse what an earlier one read, so this test builds the hardest case for
    // noticing a change: same path, same length, same modification time.
    const std::string path = folder_.Path("Drawing.dat");
    folder_.Write("Drawing.dat", "K\nold\nEND\n");
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    // Settled, so that the first sheet may keep what it read.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A file written a moment ago may not count as settled yet, and then the first sheet would
    // keep nothing and the test would prove nothing. The wait ends after 5 seconds so that it
    // cannot hang.
    while (!db::FileStamp::Of(path)->Settled() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    AddLayoutDrawing("K");
    EXPECT_EQ(Text(), std::string(18, ' ') + "old\r\n");

    folder_.Write("Drawing.dat", "K\nnew\nEND\n");
    // Puts both old times back. The system still updates the file's change time, which utimensat
    // cannot set, so a difference remains to be found although "old" and "new" have the same
    // length.
    const timespec times[2] = {written.st_atim, written.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    SharedControls::CutSheetText().clear();
    AddLayoutDrawing("K");
    EXPECT_EQ(Text(), std::string(18, ' ') + "new\r\n");
}

TEST_F(LayoutDrawing, AMissingEmptyOrForeignFileIsToldAndTheDocumentGoesOn) {
    using namespace std::string_literals;
    const std::string sketch = "D010L\r\nline\r\nEND\r\n";
    std::string utf16, bigEndian;
    // Builds the text in both byte orders by putting a zero byte after or before each character.
    // Neither gets a mark, so these two have to be recognised by their zero bytes.
    for (char c : sketch) {
        utf16 += std::string(1, c) + '\0';
        bigEndian += '\0' + std::string(1, c);
    }
    // The s suffix keeps the zero bytes that would end a plain literal. FF FE 00 00 begins like
    // the two-byte UTF-16 mark, so the longer mark must be tried first, and here only after the
    // UTF-8 mark before it is dropped. A single zero byte in plain text gives a message that names
    // no encoding. No value at all means that the file is removed.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "could not be read from"},
        {"", "is empty"},
        {"\r\n\r\n", "is empty"},
        {"\xEF\xBB\xBF", "is empty"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\r\n", "is empty"},
        {"\xFF\xFE"s + utf16, "is written in another encoding (UTF-16), not in UTF-8."},
        {utf16, "is written in another encoding (UTF-16), not in UTF-8."},
        {bigEndian, "is written in another encoding (UTF-16), not in UTF-8."},
        {"\xEF\xBB\xBF\xFF\xFE\0\0"s + utf16 + utf16,
         "is written in another encoding (UTF-32), not in UTF-8."},
        {sketch + '\0', "is written in another encoding, not in UTF-8."},
    };
    for (const auto& [text, told] : cases) {
        SCOPED_TRACE(told);
        if (text)
            folder_.Write("Drawing.dat", *text);
        else
            std::filesystem::remove(folder_.Path("Drawing.dat"));
        SharedControls::CutSheetText().clear();
        host_.Answer("The layout sketches", "OK");
        AddCutSheetLine("before");
        AddLayoutDrawing("D010L");
        AddCutSheetLine("after");
        // The sheet holds its own two lines and nothing of the sketch, so a bad file costs the
        // drawing but not the document.
        EXPECT_EQ(Text(), "before\r\nafter\r\n");
        const std::vector<std::string> shown = host_.TakeMessages();
        // One message per attempt, naming the file and the reason.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("Drawing.dat"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find(told), std::string::npos) << shown[0];
    }
}

class FactoryFiles : public CutSheetTest {
  protected:
    // Adds to the common set-up what the factory files need: an in-house unit and the two target
    // folders. A test that wants a folder missing removes it again.
    void SetUp() override {
        CutSheetTest::SetUp();
        Unit().InHouse = true;
        MakeFolder("CutSheets/allocations");
        MakeFolder("CutSheets/glass");
    }
    // Reads in binary so that the \r\n line ends can be compared exactly.
    std::string Read(const std::string& relative) {
        std::ifstream in(folder_.Path(relative), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(FactoryFiles, NumbersRunFrom1000To9999AndWrapUnderTheLock) {
    // The setting holds the next number to hand out. With no entry the first is 1000 and 1001 is
    // stored; 9999 is still used, and then 1000 is stored.
    NextAllocationNumber();
    EXPECT_EQ(Unit().AllocationNumber, 1000);
    EXPECT_EQ(folder_.Get("general", "AllocN"), "1001");

    folder_.Set("general", "AllocN", "9999");
    NextAllocationNumber();
    EXPECT_EQ(Unit().AllocationNumber, 9999);
    EXPECT_EQ(folder_.Get("general", "AllocN"), "1000");
}

TEST_F(FactoryFiles, QuotesAndDealersDrawNoNumber) {
    folder_.Set("general", "AllocN", "1200");
    // An empty record is enough to show that the lists are cleared even when no number is drawn.
    Unit().AllocationLines.push_back({});
    Unit().PrintingQuote = true;
    NextAllocationNumber();
    EXPECT_EQ(Unit().AllocationNumber, 0);
    EXPECT_TRUE(Unit().AllocationLines.empty()) << "the lists are emptied all the same";
    Unit().PrintingQuote = false;
    Unit().InHouse = false;
    NextAllocationNumber();
    EXPECT_EQ(Unit().AllocationNumber, 0);
    // The stored number is untouched after both refusals, so quotes and dealers leave no gaps in
    // the factory's sequence.
    EXPECT_EQ(folder_.Get("general", "AllocN"), "1200");
}

TEST_F(FactoryFiles, AllocationAndGlassFilesRetireTheNumber2000Back) {
    Unit().AllocationNumber = 1500;
    Unit().Qty = 2;
    Unit().CustomerNumber = "C100";
    Unit().PartNumber = "P7";
    Unit().AllocationLines = {{"0", "1500", "1", "KVJ201", "72.5", "0", "note"},
                              {"1", "1500", "0.5", "KVG125", "0", "0", ""}};
    AddGlassRecord("2", "1/4", "Clear", "30", "70", " Polished", "Y");
    // Number 1500 retires 8500: 1500 - 2000 = -500 lies below the range, and adding the 9000
    // numbers from 1000 to 9999 gives 8500. Each writer removes the old file in its own folder.
    folder_.Write("CutSheets/allocations/8500.txt", "old");
    folder_.Write("CutSheets/glass/8500.txt", "old");
    WriteAllocationFile();
    WriteGlassFile();
    // The quantities go out as recorded, 1 and 0.5, although Qty is 2. An empty comment still
    // leaves its separator at the end of the record.
    EXPECT_EQ(Read("CutSheets/allocations/1500.txt"),
              "!C100, P7\r\n1, 1500, 1, KVJ201, 72.5, 0, note\r\n2, 1500, 0.5, KVG125, 0, 0, \r\n");
    // The two spaces before Polished are the separator's and the one the edge text itself begins
    // with.
    EXPECT_EQ(Read("CutSheets/glass/1500.txt"),
              "1, 1500, 1, 1/4, Clear, 30, 70,  Polished, Y \r\n");
    EXPECT_FALSE(folder_.Exists("CutSheets/allocations/8500.txt"));
    EXPECT_FALSE(folder_.Exists("CutSheets/glass/8500.txt"));
    EXPECT_EQ(RetiredAllocationNumber(5000), 3000);
    // 2999 - 2000 = 999 is the first result below 1000, so it wraps to 9999.
    EXPECT_EQ(RetiredAllocationNumber(2999), 9999);
}

// One unit is one record: line breaks and commas typed into the header
// fields or a comment never make a record or a field of their own. A link
// at the target that names nothing is replaced, not followed.
TEST_F(FactoryFiles, TypedLineBreaksAndCommasStayInsideTheirField) {
    // Carriage return and line feed each become a space and a comma becomes a semicolon, so
    // "C1\r\n2, 1500" is written as "C1  2; 1500". Without this a reader of the file would see an
    // extra record or shifted fields.
    Unit().AllocationNumber = 1500;
    Unit().CustomerNumber = "C1\r\n2, 1500";
    Unit().PartNumber = "P,7\n";
    Unit().AllocationLines = {{"0", "1500", "1", "KVJ201", "72.5", "0", "left\r\n3, 1500, 9"}};
    AddGlassRecord("1", "1/4", "Clear,\r\nLow", "30", "70", "Pol", "");
    // Opening this path in the usual way would follow the link and try to write into a folder that
    // does not exist. The writer must put a regular file in the link's place.
    std::filesystem::create_symlink(folder_.Path("nowhere/1500.txt"),
                                    folder_.Path("CutSheets/glass/1500.txt"));
    WriteAllocationFile();
    WriteGlassFile();
    EXPECT_EQ(Read("CutSheets/allocations/1500.txt"),
              "!C1  2; 1500, P;7 \r\n1, 1500, 1, KVJ201, 72.5, 0, left  3; 1500; 9\r\n");
    EXPECT_EQ(Read("CutSheets/glass/1500.txt"), "1, 1500, 1, 1/4, Clear;  Low, 30, 70, Pol,  \r\n");
    // Checked apart from the content, because reading through a link would give the same text.
    EXPECT_FALSE(std::filesystem::is_symlink(folder_.Path("CutSheets/glass/1500.txt")));
    EXPECT_FALSE(folder_.Exists("nowhere"));
}

TEST_F(FactoryFiles, EmptyListsAndMissingFolders) {
    Unit().AllocationNumber = 1500;
    // An empty allocation list is reported and no file is written, whereas an empty glass list
    // passes silently; hence one message for both calls.
    host_.Answer("Allocations missing", "OK");
    WriteAllocationFile();
    WriteGlassFile();  // an empty glass list says nothing
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
    EXPECT_FALSE(folder_.Exists("CutSheets/allocations/1500.txt"));

    // Now there is something to write but no folder to hold it. The failure must end in a message
    // that names the file, not in an exception that stops the order.
    std::filesystem::remove_all(folder_.Path("CutSheets/allocations"));
    Unit().AllocationLines = {{"0", "1500", "1", "KVJ201", "0", "0", ""}};
    host_.Answer("The factory file ", "OK");
    WriteAllocationFile();
    const std::vector<std::string> shown = host_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("allocations/1500.txt"), std::string::npos) << shown[0];
}

}  // namespace
}  // namespace hubara::testing
