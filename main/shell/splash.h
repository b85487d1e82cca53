// frmSplash1: Hubara's start form. Its load does everything the program
// needs before the main menu: program folder and settings path, the switches
// of section "general", the single running copy, the working folders, the
// stock database and its tables, the update comparison and the price-table
// date check. "&Continue" opens the main menu Config; a click on the frame
// around it ends the program. Opened first by Hubara's runner.
#pragma once

#include <functional>
#include <string>

#include "main/shell/config_pictures.h"
#include "main/state/settings.h"
#include "platform/basic/dates.h"
#include "platform/forms/form.h"

namespace hubara {

// Update files below the program folder.
inline constexpr const char* kUpdateTextFile = "update/update.txt";
inline constexpr const char* kInstalledDateFile = "Update/Current.xvx";

// Release dates of the downloadable update and of the installed version.
struct UpdateDates {
    basic::Date Remote = 0;  // 0 when the update text could not be downloaded
    basic::Date Installed = 0;
};

// The first eight characters of a text as a date; RuntimeError 13 when they
// are no date.
basic::Date ReleaseDate(const std::string& text);

// Deletes the local update text, downloads it afresh and reads both release
// dates (a start with an event loop fetches it on the helper instead and
// takes the answer when it comes). A failed download is no error (Remote stays 0); a missing or
// unreadable installed-date file and a text that is no date raise
// RuntimeError.
UpdateDates ReadUpdateDates();

// Gives up the running-copy lock the start took (at the end of the run, and
// between runs of one test process).
void ReleaseRunningCopy();

class frmSplash1 : public forms::Form {
  public:
    frmSplash1();

    // Stores "True" under AutoUpdate of section "GENERAL" when it reads empty.
    static void DefaultAutoUpdate();
    // The automatic update check of a start with AutoUpdate set, on the
    // dates `read` gives (by default fetched afresh).
    static void AutoUpdateCheck(const std::function<UpdateDates()>& read = ReadUpdateDates);

    void Form_Load() override;

    // Heights for their large fonts, given here so the rows below start under them.
    forms::Label& lblTitle =
        Add<forms::Label>("lblTitle", {.caption = "Quorvex", .width = 5400, .height = 570});
    forms::Label& lblProgram = Add<forms::Label>(
        "lblProgram", {.caption = "Cut Sheet and Pricing Program", .width = 5400, .height = 330});
    forms::PictureBox& Picture1 =
        Add<forms::PictureBox>("Picture1", {.width = ConfigPictures::kStartPictureWidth,
                                            .height = ConfigPictures::kStartPictureHeight});
    forms::PictureBox& Picture2 =
        Add<forms::PictureBox>("Picture2", {.sameRow = true,
                                            .width = ConfigPictures::kStartPictureWidth,
                                            .height = ConfigPictures::kStartPictureHeight});
    forms::Label& lblNews1 = Add<forms::Label>("lblNews1", {.width = 5400, .height = 480});
    forms::Label& lblNews2 = Add<forms::Label>("lblNews2", {.width = 5400, .height = 480});
    forms::Label& lblLegal = Add<forms::Label>("lblLegal", {.width = 5400, .height = 480});
    forms::Frame& Frame1 = Add<forms::Frame>("Frame1", {.width = 5400, .height = 840});
    forms::CommandButton& Command1 = Add<forms::CommandButton>(
        "Command1", {.in = &Frame1, .caption = "&Continue", .width = 1800});

  private:
    void Command1_Click();
    void Frame1_Click();
};

}  // namespace hubara
