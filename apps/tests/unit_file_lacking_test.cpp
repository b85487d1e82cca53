// Each heavy-glass program's own saved unit file, opened again with one of
// its elements left out in turn, on the program as it is built: a unit that
// opens with other glass, prices or parts than the whole file's names the
// element it lacks, and the whole file opens without a word. The order
// header is left out: the dealer checks it on the header form, and its lack
// changes no glass, part or price.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/tests/program_runs.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/roller/glidara_program.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"
#include "quorvex_build_paths.h"

namespace {

struct Product {
    const char* name;
    forms::ProgramSpec (*spec)();
    const char* scenario;  // configures a unit with panels and saves it as quote 10000
};

const Product kProducts[] = {
    {"glidara", heavyglass::GlidaraProgram, "apps/glidara/tests/roller_door.txt"},
    {"swingara", heavyglass::SwingaraProgram, "apps/swingara/tests/dealer_path.txt"},
    {"axlara", heavyglass::AxlaraProgram, "apps/axlara/tests/transom_french.txt"},
    {"turnara", heavyglass::TurnaraProgram, "apps/turnara/tests/french_header.txt"},
    {"fixara", heavyglass::FixaraProgram, "apps/fixara/tests/reopen.txt"},
};

void PrintTo(const Product& p, std::ostream* os) { *os << p.name; }

forms::testing::ScenarioRun RunProgram(const Product& p, const std::string& scenario) {
    forms::testing::ScenarioRun r =
        forms::testing::RunScenario("lenient\n" + scenario, p.spec(), nullptr, {"SA"});
    apps_testing::EndHeavyGlass();
    return r;
}

std::string Read(const std::string& path) {
    std::string text;
    sys::ReadWholeFile(path, &text);
    return text;
}

class UnitFileLacking : public ::testing::TestWithParam<Product> {};

TEST_P(UnitFileLacking, AnElementWhoseLackChangesTheUnitIsNamed) {
    const Product& p = GetParam();
    sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
    // The product's own scenario up to its save; what it opens after is
    // another folder's.
    std::string make = Read(quorvex_build::SourcePath(p.scenario));
    make = make.substr(0, make.find("\nfile ../"));
    const forms::testing::ScenarioRun made = RunProgram(p, make + "\n");
    const std::string sample = Read(home / "Quotes/10000.xml");
    ASSERT_FALSE(sample.empty()) << made.err << made.out;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(sample.c_str()));
    const std::set<std::string> header = {
        "FileType",     "Allocations", "customername", "customernumb", "customercity",
        "customerstat", "Comments",    "Complaint",    "ReturnEmail",  "ordpart",
        "ordnumber",    "BuildDate",   "ShipDate",     "ordship",      "ordfactor",
        "User",         "Contact",     "Entered",      "CoverText"};
    std::vector<std::string> names;
    for (pugi::xml_node e : doc.document_element().children())
        if (!header.count(e.name())) names.push_back(e.name());
    auto fileOf = [&](const std::string& name) { return home / ("without_" + name + ".xml"); };
    std::string scenario;
    // The whole file first, then each lacking one element.
    std::vector<std::string> files{home / "whole.xml"};
    ASSERT_TRUE(sys::WriteFileAtomic(files[0], sample));
    for (const std::string& name : names) {
        pugi::xml_document without;
        without.reset(doc);
        without.document_element().remove_child(name.c_str());
        std::ostringstream text;
        without.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        files.push_back(fileOf(name));
        ASSERT_TRUE(sys::WriteFileAtomic(files.back(), text.str()));
    }
    // A whole place left out, its kind and its panel's values, or two in a
    // row, while the place beyond them stands: each kind left out is named.
    std::vector<std::vector<std::string>> places;
    for (pugi::xml_node e : doc.document_element().children()) {
        const std::string name = e.name();
        std::smatch m;
        if (!std::regex_match(name, m, std::regex("var(Left|Right)OfDoor([0-9])"))) continue;
        const int j = std::stoi(m[2]);
        auto kindAt = [&](int k) { return "var" + m[1].str() + "OfDoor" + std::to_string(k); };
        for (int run : {1, 2}) {
            if (!doc.document_element().child(kindAt(j + run).c_str())) continue;
            pugi::xml_document without;
            without.reset(doc);
            std::vector<std::string> kinds;
            std::string file = "without_place";
            for (int k = j; k < j + run; ++k) {
                kinds.push_back(kindAt(k));
                file += "_" + kinds.back();
                const std::regex value("(str|dbl|int|bool|boo)" + m[1].str() + "[A-Za-z0-9]*" +
                                       std::to_string(k));
                for (pugi::xml_node v = without.document_element().first_child(); v;) {
                    const pugi::xml_node following = v.next_sibling();
                    if (v.name() == kinds.back() || std::regex_match(std::string(v.name()), value))
                        without.document_element().remove_child(v);
                    v = following;
                }
            }
            std::ostringstream text;
            without.save(text, "", pugi::format_raw | pugi::format_no_declaration);
            places.push_back(kinds);
            files.push_back(home / (file + ".xml"));
            ASSERT_TRUE(sys::WriteFileAtomic(files.back(), text.str()));
        }
    }
    ASSERT_FALSE(places.empty());
    for (const std::string& f : files)
        scenario += "file " + f +
                    "\nclick mnuOpen\nprint-state GlassPieces\nprint-state Prices\nprint-state "
                    "Parts\nclick cmdStartOver\n";
    const forms::testing::ScenarioRun opened = RunProgram(p, scenario);
    // What each file opened as: its glass, prices and parts, in file order
    // (the messages, printed as they were answered, left out).
    std::string printed;
    std::istringstream lines(opened.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("MsgBox ")) printed += line + "\n";
    std::vector<std::string> seen;
    for (size_t at = printed.find("GlassPieces="); at != std::string::npos;) {
        const size_t next = printed.find("GlassPieces=", at + 1);
        seen.push_back(printed.substr(at, next - at));
        at = next;
    }
    ASSERT_EQ(seen.size(), files.size()) << opened.err << opened.out;
    for (const std::string& m : opened.messages)
        EXPECT_EQ(m.find(files[0] + " lacks"), std::string::npos) << m;
    std::string unnamed;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (seen[i + 1] == seen[0]) continue;
        bool named = false;
        for (const std::string& m : opened.messages)
            if (m.find(fileOf(name) + " lacks ") != std::string::npos) {
                for (const char* after : {" ", ",", "."})
                    named = named || m.find(" " + name + after) != std::string::npos;
            }
        if (!named) unnamed += name + " ";
    }
    EXPECT_EQ(unnamed, "");
    size_t at = files.size() - places.size();
    for (const std::vector<std::string>& kinds : places) {
        const std::string& file = files[at++];
        for (const std::string& kind : kinds) {
            bool named = false;
            for (const std::string& m : opened.messages)
                named = named || (m.find(file + " lacks ") != std::string::npos &&
                                  m.find(kind + " (what stands in place") != std::string::npos);
            EXPECT_TRUE(named) << file << " does not name " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FiveProducts, UnitFileLacking, ::testing::ValuesIn(kProducts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
