// The dealer's glass-price files and the dialog that edits them, driven as a
// person would: opening without a list file, saving under a new name, the
// chooser that keeps the window open until a row is ticked, deleting, and
// files written by hand or damaged.
#include "suite/glass_price.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace suite {
namespace {

// Each test gets its own temporary folder and a test host that answers message boxes and records
// them. Answers are queued and price files written first. Run then lets GlassPrice::Init show the
// dialog, hands it to the test's lambda and returns the record Init gives back. The messages and
// the files left in the folder are checked afterwards. Messages pile up in the host across runs
// until TakeMessages empties it, so a test that opens the dialog several times takes them in
// between.
class GlassPriceTest : public ::testing::Test {
  protected:
    // Message boxes with only OK need no queued reply.
    void SetUp() override { host_.AnswerOthers(std::string("OK")); }

    // Shows the dialog through GlassPrice::Init; `drive` works it while it
    // is shown (it ends by closing it).
    GlassPrice Run(std::function<void(frmGlassPrice&)> drive, bool chooser = false) {
        // Has to be set before Init, which shows the dialog and returns only once the dialog is
        // done. The cast to a reference throws if some other form is shown.
        host_.onModal = [&](forms::Form& f) {
            auto& dialog = dynamic_cast<frmGlassPrice&>(f);
            dialog_ = &dialog;
            drive(dialog);
            // FAIL returns from the function it stands in, which must return void. Here it ends
            // only this lambda, so Init still returns and the test goes on, marked as failed.
            if (dialog.IsLoaded()) FAIL() << "the dialog stayed open";
        };
        GlassPrice g;
        // The editor and the chooser are the same dialog. ShowAll gives the editor, while ShowOne
        // and ShowTwo together give the chooser with both cost frames.
        g.ShowAll = !chooser;
        g.ShowOne = chooser;
        g.ShowTwo = chooser;
        return g.Init(folder_.path());
    }
    // The focus moves first, as it does for a person. In the chooser that ticks the row, which
    // setting the text alone would not stand for.
    static void Type(forms::TextBox& box, const std::string& text) {
        box.SetFocus();
        box.SetText(text);
    }
    // Rows count from 0, so Desc 1 is the second glass row of the file.
    static forms::TextBox& Desc(frmGlassPrice& d, int i) {
        return d.Get<forms::TextBox>("Desc", i);
    }
    static forms::TextBox& Price(frmGlassPrice& d, int i) {
        return d.Get<forms::TextBox>("Price", i);
    }
    // The raw list file. Its first line names the file in use and the lines after it are the names
    // offered, so the file in use normally appears twice.
    std::string List() const { return folder_.Read(kGlassListFile); }

    sys::testing::TempFolder folder_;
    forms::testing::TestHost host_;
    // Declared after host_, so it is built once the host exists and is gone before the host is
    // destroyed.
    forms::ScopedHost scoped_{host_};
    frmGlassPrice* dialog_ = nullptr;
};

TEST_F(GlassPriceTest, WithoutListFileOnlyGlassIsOffered) {
    Run([](frmGlassPrice& d) {
        EXPECT_EQ(d.FileName.ListCount(), 1);
        EXPECT_EQ(d.FileName.Text(), "glass");
        EXPECT_FALSE(d.bDelete.Enabled());
        EXPECT_FALSE(d.Continue.Visible());
        // Rows can be ticked only in the chooser. The editor shows the option buttons disabled.
        EXPECT_FALSE(d.Get<forms::OptionButton>("opt", 0).Enabled());
        d.UserClose();
    });
    // Nothing was loaded or created: the file in use is empty.
    EXPECT_EQ(List(), "\r\nglass\r\n");

    // The second opening starts from the list the first one left, whose first line is empty. Now
    // that glass.dat exists it is loaded, and the empty line becomes "glass".
    folder_.Write("glass.dat", "Clear=4.5\r\n");
    Run([](frmGlassPrice& d) {
        EXPECT_EQ(d.lblFileName.Caption(), "glass");
        EXPECT_EQ(Desc(d, 0).Text(), "Clear");
        d.UserClose();
    });
    EXPECT_EQ(List(), "glass\r\nglass\r\n");
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(GlassPriceTest, SavingUnderANewNameAsksAndMakesItTheFileInUse) {
    folder_.Write("glass.dat", "Clear=4.5\r\n");
    // Part of the message is enough to match a queued answer. The full text goes on with "Save It
    // Now?".
    host_.Answer("Glass File 'dealer' does not exist", "Yes");
    Run([](frmGlassPrice& d) {
        // The comma is deliberate: the first save must be refused because of it.
        Type(Desc(d, 1), "Low iron, tempered");
        Type(Price(d, 1), "9.25");
        Type(d.Get<forms::TextBox>("vTvnClip"), "3");
        d.FileName.UserText("dealer");
        // A comma would split the row when the file is read.
        d.Save.UserClick();
        // The refused save puts the focus on the offending box, and the name stays marked "(temp)"
        // because dealer.dat has not been written.
        EXPECT_EQ(d.ActiveControl(), &Desc(d, 1));
        Type(Desc(d, 1), "Low iron tempered");
        EXPECT_EQ(d.lblFileName.Caption(), "dealer (temp)");
        EXPECT_TRUE(d.bDelete.Enabled());
        d.Save.UserClick();
        EXPECT_EQ(d.lblFileName.Caption(), "dealer");
        EXPECT_EQ(d.FileInUse(), "dealer");
        d.UserClose();  // saved: no question
    });
    // The comma is reported before the question about the missing file, so the queued "Yes" is
    // used only by the second save. Saving through that question shows no further message.
    EXPECT_EQ(host_.TakeMessages(),
              (std::vector<std::string>{"Quorvex: Remove comma from description",
                                        "File error: Glass File 'dealer' does not exist. Save It "
                                        "Now? "}));
    EXPECT_EQ(List(), "dealer\r\nglass\r\ndealer\r\n");
    const std::string file = folder_.Read("dealer.dat");
    // Position 0 means the file starts with these rows. The third row was never filled in and is
    // written as its placeholder, "Desc=0".
    EXPECT_EQ(file.find("Clear=4.5\r\nLow iron tempered=9.25\r\nDesc=0\r\n"), 0u);
    // The line breaks on both sides pin down a whole line, including the space that stands before
    // the equals sign.
    EXPECT_NE(file.find("\r\nHoles =0\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nvCLIP=3\r\n"), std::string::npos);

    // It reads back as saved, and a second save says so.
    Run([](frmGlassPrice& d) {
        EXPECT_EQ(Desc(d, 1).Text(), "Low iron tempered");
        EXPECT_EQ(Price(d, 1).Text(), "9.25");
        EXPECT_EQ(Desc(d, 2).Text(), "Desc");
        d.Save.UserClick();
        d.UserClose();
    });
    // dealer.dat exists by now, so the save overwrites it without asking and reports success
    // instead.
    EXPECT_EQ(host_.TakeMessages(), std::vector<std::string>{"Saved: Glass Costs Have Been Saved"});

    // No to the question writes nothing.
    host_.Answer("Glass File 'other'", "No");
    Run([](frmGlassPrice& d) {
        d.FileName.UserText("other");
        d.Save.UserClick();
        d.FileName.UserText("dealer");
        d.UserClose();
    });
    EXPECT_FALSE(std::filesystem::exists(folder_ / "other.dat"));
}

TEST_F(GlassPriceTest, ChooserCannotCloseUntilARowIsTicked) {
    // Only Clear and Rain are glass rows. Holes to OutSq are the costs of the first frame, and the
    // keys starting with "v" those of the second.
    folder_.Write("glass.dat",
                  "Clear=4.5\r\nRain=6\r\nHoles=2\r\nEdge=0.25\r\nNotch=7\r\nOutSq=9\r\n"
                  "vMITER=1.5\r\nvHOLES=3\r\nvCLIP=11\r\nvHINGE=12\r\n");
    GlassPrice picked = Run(
        [this](frmGlassPrice& d) {
            EXPECT_TRUE(d.LmoFrame.Visible());
            EXPECT_TRUE(d.TvnFrame.Visible());
            EXPECT_FALSE(d.TvnFrame2.Visible());
            // No row is ticked yet, so Unload reports false, the window stays loaded and the
            // "Select a glass option" message appears.
            EXPECT_FALSE(d.Unload());
            EXPECT_TRUE(d.IsLoaded());
            // Typing here ticks row 12 and leaves an unsaved change, which is why closing asks
            // about saving. The focus on row 1 then takes the tick over.
            Type(Desc(d, 12), "Clear 3/8");
            Type(Price(d, 12), "11");
            Price(d, 1).SetFocus();  // ticks row 1
            host_.Answer("Do you want to save", "No");
            d.Continue.UserClick();
        },
        true);
    EXPECT_EQ(host_.TakeMessages(), (std::vector<std::string>{"Quorvex: Select a glass option",
                                                              "Save?: Do you want to save "
                                                              "glass price changes?"}));
    // Row 1 takes the first frame's costs: Hole is 2 from Holes, not 3 from vHOLES. Miter and
    // hinge stay "0" although the file has 1.5 and 12, and the clip cost stays empty.
    EXPECT_EQ(picked.Description, "Rain");
    EXPECT_EQ(picked.Price, "6");
    EXPECT_EQ(picked.Hole, "2");
    EXPECT_EQ(picked.Polish, "0.25");
    EXPECT_EQ(picked.Notch, "7");
    EXPECT_EQ(picked.OutOfSquare, "9");
    EXPECT_EQ(picked.Miter, "0");
    EXPECT_EQ(picked.HingeCutOut, "0");
    EXPECT_EQ(picked.ClipCutOut, "");

    // A 3/8 row takes its frame's costs.
    picked = Run(
        [](frmGlassPrice& d) {
            // Row 11 has no glass in this file but can still be ticked. Nothing is edited this
            // time, so closing raises no question about saving.
            d.Get<forms::OptionButton>("opt", 11).UserClick();
            d.Continue.UserClick();
        },
        true);
    EXPECT_EQ(picked.Hole, "3");
    EXPECT_EQ(picked.Miter, "1.5");
    EXPECT_EQ(picked.HingeCutOut, "12");
    EXPECT_EQ(picked.ClipCutOut, "11");
}

// The record holds the row as the dealer leaves it, not as it stood when
// his first click ticked it.
TEST_F(GlassPriceTest, ARowEditedAfterItWasTickedIsPickedAsEdited) {
    folder_.Write("glass.dat", "Clear=4.5\r\nRain=6\r\nHoles=2\r\n");
    // Answering "No" keeps the edits out of the file only; the picked record must still carry
    // them.
    host_.Answer("Do you want to save", "No");
    const GlassPrice picked = Run(
        [](frmGlassPrice& d) {
            // The focus ticks the row while it still reads "Rain" at 6 with Holes at 2. A record
            // filled at that moment alone would return those old values.
            Type(Desc(d, 1), "Rain tempered");  // ticks row 1
            Type(Price(d, 1), "6.75");
            Type(d.Get<forms::TextBox>("vHoles"), "2.5");
            d.Continue.UserClick();
        },
        true);
    EXPECT_EQ(picked.Description, "Rain tempered");
    EXPECT_EQ(picked.Price, "6.75");
    EXPECT_EQ(picked.Hole, "2.5");
}

TEST_F(GlassPriceTest, HandWrittenFileWithCostsFirstLoadsTheSame) {
    // Cost lines may stand anywhere and do not use up a row, so Clear is row 0 although it is on
    // the third line. Spaces around names and values are dropped, and vHOLES must not be mistaken
    // for Holes.
    folder_.Write("dealer.dat", " vHOLES = 3 \r\nHoles=2\r\nClear = 4.5\r\nvEDGE2=1\r\nRain=6\r\n");
    folder_.Write(kGlassListFile, "dealer\r\nglass\r\ndealer\r\n");
    Run([](frmGlassPrice& d) {
        EXPECT_EQ(d.FileName.Text(), "dealer");
        EXPECT_EQ(Desc(d, 0).Text(), "Clear");
        EXPECT_EQ(Price(d, 0).Text(), "4.5");
        EXPECT_EQ(Desc(d, 1).Text(), "Rain");
        EXPECT_EQ(d.Get<forms::TextBox>("vHoles").Text(), "2");
        EXPECT_EQ(d.Get<forms::TextBox>("vTvnHoles").Text(), "3");
        EXPECT_EQ(d.Get<forms::TextBox>("vTvnEdge2").Text(), "1");
        // A cost the file does not mention shows as "0".
        EXPECT_EQ(d.Get<forms::TextBox>("vTvnGlass").Text(), "0");
        d.UserClose();
    });
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(GlassPriceTest, DeleteRemovesFileAndListEntry) {
    folder_.Write("glass.dat", "Clear=1\r\n");
    folder_.Write("dealer.dat", "Clear=2\r\n");
    folder_.Write(kGlassListFile, "dealer\r\nglass\r\ndealer\r\n");
    host_.Answer("Are you sure that you want to delete the glass data file 'dealer'?", "Yes");
    host_.Answer("Are you sure that you want to delete the glass data file 'typed'?", "Yes");
    Run([](frmGlassPrice& d) {
        EXPECT_TRUE(d.bDelete.Enabled());
        d.bDelete.UserClick();
        // Deleting the file in use falls back to "glass" and loads it: the price shown is 1 from
        // glass.dat, no longer 2 from dealer.dat.
        EXPECT_EQ(d.FileName.Text(), "glass");
        EXPECT_EQ(Price(d, 0).Text(), "1");
        EXPECT_FALSE(d.bDelete.Enabled());
        // A typed name with no file and no entry removes nothing.
        d.FileName.UserText("typed");
        d.bDelete.UserClick();
        EXPECT_EQ(d.FileName.ListCount(), 1);
        d.UserClose();
    });
    EXPECT_FALSE(std::filesystem::exists(folder_ / "dealer.dat"));
    // Both places that named dealer change: the first line now says glass and the entry is gone.
    EXPECT_EQ(List(), "glass\r\nglass\r\n");
}

TEST_F(GlassPriceTest, RefusedEntriesSaveNothing) {
    folder_.Write("glass.dat", "Clear=4.5\r\n");
    const std::string before = folder_.Read("glass.dat");
    Run([this](frmGlassPrice& d) {
        // One name climbs out of the folder, the other two hold a character the message lists.
        // Each must be refused before a file is touched.
        for (const char* name : {"../glass", "a:b", "x|y"}) {
            d.FileName.UserText(name);
            d.Save.UserClick();
        }
        d.FileName.UserText("glass");
        Type(Price(d, 0), "four");
        d.Save.UserClick();
        // A price that is not a number is reset to "0" and its box gets the focus, with nothing
        // saved.
        EXPECT_EQ(Price(d, 0).Text(), "0");
        EXPECT_EQ(d.ActiveControl(), &Price(d, 0));
        // Typing the old price back does not undo the change mark, so closing still asks and needs
        // the answer queued next.
        Price(d, 0).SetText("4.5");
        host_.Answer("Do you want to save", "No");
        d.UserClose();
    });
    const std::string refusal =
        "Quorvex: Invalid characters used in file name\r\n\r\nDisallowed characters   \\ / : * ? "
        "\" < > |";
    EXPECT_EQ(host_.TakeMessages(),
              (std::vector<std::string>{refusal, refusal, refusal, "Quorvex: Price not accepted",
                                        "Save?: Do you want to save glass price changes?"}));
    EXPECT_EQ(folder_.Read("glass.dat"), before);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() + "../glass.dat"));
}

TEST_F(GlassPriceTest, TooManyRowsAreReportedAndTheFileKept) {
    std::string rows;
    // 28 rows, one more than the dialog can show.
    for (int i = 0; i < 28; ++i)
        rows += "Glass" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    folder_.Write("glass.dat", "Clear=4.5\r\n");
    folder_.Write("big.dat", rows);
    folder_.Write(kGlassListFile, "glass\r\nglass\r\nbig\r\n");
    Run([](frmGlassPrice& d) {
        // Setting the text and firing Click stands for picking the name from the list.
        d.FileName.SetText("big");
        d.FileName.Fire(d.FileName.Click);
        // The refused load puts the former name and rows back. Were the name still "big", the save
        // below would write the rows of glass over big.dat.
        EXPECT_EQ(d.FileName.Text(), "glass");
        EXPECT_EQ(Desc(d, 0).Text(), "Clear");
        d.Save.UserClick();
        d.UserClose();
    });
    EXPECT_EQ(host_.TakeMessages(),
              (std::vector<std::string>{
                  "File error: The glass price file 'big' holds 28 glass rows; at most 27 can be "
                  "shown. It was not loaded.",
                  "Saved: Glass Costs Have Been Saved"}));
    EXPECT_EQ(folder_.Read("big.dat"), rows);
}

TEST_F(GlassPriceTest, EditorsByteOrderMarksAreDroppedAndAnEmptyOrForeignFileNamed) {
    using namespace std::string_literals;
    std::string utf16, bigEndian;
    // Each plain character becomes two bytes, with the zero byte after it in utf16 and before it
    // in bigEndian. The zero is added as a char, since a "\0" literal would append nothing.
    for (char c : "Clear 1/4=4.5\r\nHoles=2\r\n"s) {
        utf16 += std::string(1, c) + '\0';
        bigEndian += '\0' + std::string(1, c);
    }
    const std::string empty = "is empty: it holds no glass prices.",
                      foreign = "is written in another encoding (UTF-16), not in UTF-8.";
    struct Case {
        std::string text;
        const char* firstRow;  // what the first description box shows
        std::string told;      // after the file's path
    };
    // Leading UTF-8 marks are dropped whether there is one or three, and a file of nothing but
    // marks or blanks counts as empty. The literals are split after the mark because a hex escape
    // would otherwise swallow the "C" of "Clear" as another digit.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "Clear 1/4=4.5\r\nHoles=2\r\n",
         "Clear 1/4", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
         "Clear 1/4=4.5\r\n",
         "Clear 1/4", ""},
        {"", "Desc", empty},
        {"\r\n  \r\n", "Desc", empty},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "Desc", empty},
        {"\xFF\xFE" + utf16, "Desc", foreign},
        {utf16, "Desc", foreign},
        {bigEndian, "Desc", foreign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        folder_.Write("glass.dat", c.text);
        Run([&](frmGlassPrice& d) {
            EXPECT_EQ(Desc(d, 0).Text(), c.firstRow);
            d.UserClose();
        });
        const std::vector<std::string> told = host_.TakeMessages();
        if (!c.told.empty()) {
            // Stops the test here if the count is wrong, since the next check reads the first
            // message.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], "File error: The glass price file " + folder_.path() + "glass.dat " +
                                   c.told + " It was not loaded.");
        } else {
            EXPECT_TRUE(told.empty()) << told.front();
        }
        EXPECT_EQ(folder_.Read("glass.dat"), c.text) << "a file not loaded stays as it is";
    }
}

// The delivered sample is a file the dialog itself would write: saved
// unchanged, it stays byte for byte the same.
TEST_F(GlassPriceTest, TheDeliveredSampleLoadsAndSavesUnchanged) {
    std::string sample;
    ASSERT_TRUE(
        sys::ReadWholeFile(std::string(QUORVEX_SOURCE_DIR) + "/data/files/glass.dat", &sample));
    // The sample has to fill every row. An unused one would be saved as a "Desc=0" placeholder
    // line and the bytes would differ.
    ASSERT_EQ(ParseGlassPriceFile(sample).Rows.size(), static_cast<size_t>(kGlassRows));
    // Every cost key must be present too, because saving writes out costs that were never entered,
    // as zero.
    EXPECT_EQ(ParseGlassPriceFile(sample).Costs.size(), kGlassCostKeys.size());
    folder_.Write("glass.dat", sample);
    Run([](frmGlassPrice& d) {
        EXPECT_EQ(Desc(d, 0).Text(), "Clear 1/4");
        EXPECT_EQ(Desc(d, 11).Text(), "Clear 3/8");
        EXPECT_EQ(Desc(d, 19).Text(), "Clear 1/2");
        d.Save.UserClick();
        d.UserClose();
    });
    EXPECT_EQ(folder_.Read("glass.dat"), sample);
}

TEST(GlassPriceItems, CommaSeparatedReading) {
    // Commas and line ends both separate items, and a bare line feed is enough. Quotes keep a
    // comma inside an item and a doubled quote gives one. Blanks around an item go while those
    // inside "f = 5" stay, and empty lines yield nothing.
    EXPECT_EQ(ReadItems("a=1, b=2\r\n\r\n\"c, d=3\"\r\n\"e \"\"x\"\"=4\"\n\t f = 5 \t\r\n  "),
              (std::vector<std::string>{"a=1", "b=2", "c, d=3", "e \"x\"=4", "f = 5"}));
}

// What the writer writes, the reader gives back: one item or many, on lines
// of their own as the files hold them.
TEST(GlassPriceItems, EveryItemWrittenReadsBackUnchanged) {
    // These are the items that plain text would lose or split: outer blanks, commas, quotes, line
    // breaks, the empty item that would read as a blank line, and byte order marks.
    const std::vector<std::string> items = {"plain=1",
                                            "with, comma=2",
                                            "quote \"q\"=3",
                                            " padded=4",
                                            "\tleading tab",
                                            "trailing tab\t",
                                            "",
                                            "two\r\nlines",
                                            "lone\rreturn",
                                            "\"",
                                            ",",
                                            "  ",
                                            "\xEF\xBB\xBF",
                                            "\xEF\xBB\xBF"
                                            "marked=5"};
    std::string all;
    for (const std::string& item : items) {
        // Read alone, each item stands at the very start of the text, where a byte order mark
        // would be dropped if it were not protected. The joined text then checks that neighbours
        // do not run together.
        EXPECT_EQ(ReadItems(WriteItem(item) + "\r\n"), std::vector<std::string>{item}) << item;
        all += WriteItem(item) + "\r\n";
    }
    EXPECT_EQ(ReadItems(all), items);
}

}  // namespace
}  // namespace suite
