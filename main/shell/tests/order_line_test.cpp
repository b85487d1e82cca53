// The order line for the order-import program and its answer file.
#include "main/shell/order_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/text.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::OrderLine {
namespace {

class OrderLineTest : public ::testing::Test {
  protected:
    OrderLineTest() {
        UnitState& u = Unit();
        u.ProgramFolder = home.Path("");
        u.SettingsPath = home.SettingsFile();
        u.NoDoor = false;
        u.DoorCount = 1;
        u.IsStockSize = 0;
        u.NotchCount = 0;
        u.PanelGlass1Width = u.PanelGlass2Width = u.PanelGlass3Width = 0;
    }
    void Answer(long number, const std::string& text) {
        std::ofstream(AnswerFilePath(number)) << text;
    }
    sys::testing::TempFolder runtime;
    sys::testing::ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
    testing::ProgramFolderFixture home;
};

TEST_F(OrderLineTest, SixteenFieldsEachEndedAndACommentCannotShiftThem) {
    Fields f{"D-17",  "UPS",      "12/20/26", "rush;; no, really;",
             "2",     "FHD035-1", "1,234.50", "1042",
             "QXT-1", "345678",   "123456",   "0",
             "3",     "",         "a@b.com",  "2"};
    const std::string line = Build(f);
    EXPECT_EQ(line,
              "D-17;;UPS;;12/20/26;;rush,, no, really,;;2;;FHD035-1;;1,234.50;;1042;;QXT-1;;"
              "345678;;123456;;0;;3;;;;a@b.com;;2;;");
    EXPECT_EQ(basic::Split(line, ";;").size(), 17u);  // sixteen fields and the empty tail
}

TEST_F(OrderLineTest, ImportProgramGetsTheLineAsOneArgument) {
    const std::string program = home.Path("QvxImport");
    std::ofstream(program) << "#!/bin/sh\necho \"$#:$1\" > \"$0.got\"\n";
    chmod(program.c_str(), 0700);
    home.Set("General", "OrderImportProgram", program);
    const std::string line = "1;;A B;;$(x);;";
    EXPECT_GT(StartImport(line), 0);
    for (int i = 0; i < 300 && !std::filesystem::exists(program + ".got"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string got;
    std::ifstream in(program + ".got");
    std::getline(in, got);
    EXPECT_EQ(got, "1:" + line);
}

TEST_F(OrderLineTest, AnswerIsReadOnceFromThePrivateFolder) {
    const long n = NewAnswerNumber();
    EXPECT_GE(n, 100000);
    EXPECT_LE(n, 1099999);
    const std::string folder = AnswerFolder();
    EXPECT_EQ(folder, runtime.path() + "quorvex-answers/");
    struct stat st;
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    Answer(n, "012345;;UPS;;12/22/26;;1\r\nignored\r\n");
    auto a = ReadAnswer(n);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->OrderNumber, "012345");
    EXPECT_EQ(a->ShipVia, "UPS");
    EXPECT_EQ(a->ShipDate, "12/22/26");
    EXPECT_EQ(a->Complaint, "1");
    EXPECT_FALSE(ReadAnswer(n)) << "read twice";

    Answer(n, "55");
    a = ReadAnswer(n);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ShipDate, "");

    // A link planted in the answer's place is not followed.
    sys::testing::TempFolder other;
    const std::string target = other.Write("secret", "stolen;;x");
    ASSERT_EQ(symlink(target.c_str(), AnswerFilePath(n).c_str()), 0);
    EXPECT_FALSE(ReadAnswer(n));

    home.Set("General", "AnswerFolder", "Answers");
    EXPECT_EQ(AnswerFolder(), home.Path("Answers/"));
}

TEST(OrderNumberTest, HyphenOneAddedWithoutLeadingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"012345", "12345-1"}, {"12345-2", "12345-2"}, {"", ""}, {"77", "77-1"}};
    for (const auto& [answered, shown] : cases) EXPECT_EQ(OrderNumberOf(answered), shown);
}

TEST_F(OrderLineTest, GlazedLitesByLineGlassAndKit) {
    UnitState& u = Unit();
    u.PanelGlass1Width = 20;
    u.PanelGlass2Width = 30;
    struct Case {
        LiteCountForm form;
        int door, panels, kit;
    };
    const std::vector<Case> cases{
        {{"Fhd035f", "Clear", "Clear", false}, 1, 2, 1},
        {{"Fhd010f", "KD", "KD", false}, 1, 0, 0},
        {{"Fhd035f", "KD", std::nullopt, false}, 0, 0, 1},
        {{"Lmb020f", "Clear", "Clear", false}, 2, 2, 1},
        {{"Hvp010f", "Clear", "Clear", false}, 1, 2, 1},
        {{"Fhd257f", std::nullopt, "Clear", false}, 0, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoorLiteCount(c.form), c.door) << c.form.Name;
        EXPECT_EQ(PanelLiteCount(c.form), c.panels) << c.form.Name;
        EXPECT_EQ(GlazedLiteCount(c.form), c.door + c.panels + c.kit) << c.form.Name;
    }
    u.NotchCount = 1;
    EXPECT_EQ(PanelLiteCount({"Fhd057af", "Clear", "Clear", true}), 1);
    u.NoDoor = true;
    EXPECT_EQ(DoorLiteCount({"Fhd035f", "Clear", "Clear", false}), 0);
}

}  // namespace
}  // namespace hubara::OrderLine
