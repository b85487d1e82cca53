// The update dialog frmUpdate ("Quorvex Checkup") and the About dialog
// frmAbout. frmUpdate downloads the update text over HTTPS, shows the
// changes newer than the installed release, and fetches the update program,
// which it starts only when its SHA-256 equals the value the update text
// publishes beside File in [WebExe] and the maker's signature there holds
// (platform/db/update_signature.h); Hubara then ends. Opened by
// SharedControls::RunWebUpdate and the main menu's About item.
#pragma once

#include <string>

#include "main/state/settings.h"
#include "platform/forms/form.h"

namespace hubara {

// The keys of the update program's checksum and signature beside File in
// section WebExe of the update text.
inline constexpr const char* kWebExeSection = "WebExe";
inline constexpr const char* kWebExeSha256 = "Sha256";
inline constexpr const char* kWebExeSignature = "Signature";
// The install folder, stored for the update program before a download.
inline constexpr modINI::Setting kInstallDir{"General", "Install_Dir", ""};

class frmUpdate : public forms::Form {
  public:
    frmUpdate();

    void Form_Load() override;
    void Form_Activate() override;

    void ShowDownloadButton();
    void CompareVersions();
    // Disables the buttons; RuntimeError 500 while the stock database is in use.
    void RefuseWhileInUse();
    void download_Click();
    void Download1_Click();
    // Prints the change details on the current printer, a new page where
    // one is full; a job that cannot be delivered is told.
    void mnuPrint_Click();

    // Scheme and host of the update site: HTTPS, plain HTTP only for a site
    // on this machine.
    static std::string SiteAddress();

    forms::CheckBox& ckssl = Add<forms::CheckBox>("ckssl", {.caption = "Use SSL"});
    forms::CheckBox& ckftp = Add<forms::CheckBox>("ckftp", {.caption = "Use FTP", .sameRow = true});
    forms::ProgressBar& bar1 = Add<forms::ProgressBar>("bar1", {.sameRow = true, .width = 2400});
    forms::TextBox& txtMain = Add<forms::TextBox>("txtMain", {.width = 7200, .height = 3600});
    forms::Label& lblUpdate = Add<forms::Label>("lblUpdate", {.width = 3000});
    forms::Label& lblNote = Add<forms::Label>("lblNote", {.width = 7200, .height = 600});
    forms::Label& Label1 = Add<forms::Label>("Label1", {.width = 4000});
    forms::CommandButton& download =
        Add<forms::CommandButton>("download", {.caption = "&Download"});
    forms::CommandButton& Download1 =
        Add<forms::CommandButton>("Download1", {.caption = "&Download", .sameRow = true});
    forms::CommandButton& cmdCancel =
        Add<forms::CommandButton>("cmdCancel", {.caption = "&Close", .sameRow = true});
    forms::Menu& mnuPrint = AddMenu("mnuPrint", "&Print ");

  private:
    void SetDownloadsEnabled(bool on);
    // The error's description + " Update Failed, Shutting Down.", then the end.
    void Failed(const std::string& description);
    void GetUpdateProgram(const std::string& local);
    // Deletes a downloaded program that may not run and says why, naming it.
    void Refuse(const std::string& local, const std::string& why);

    std::string folder_, updateFolder_, installed_, remote_, updateText_, file_, sha256_,
        signature_;
    bool activating_ = false;
};

class frmAbout : public forms::Form {
  public:
    frmAbout();
    void Form_Load() override;
    void ShowProgramInfo();

    forms::Label& lblTitle = Add<forms::Label>("lblTitle", {.width = 4000});
    forms::Label& lblVersion = Add<forms::Label>("lblVersion", {.width = 4000});
    forms::Label& lblDescription = Add<forms::Label>("lblDescription", {.width = 4000});
    forms::Label& Info =
        Add<forms::Label>("Info", {.caption = "Program Info:", .width = 4000, .height = 1200});
    forms::Label& sb1 = Add<forms::Label>("sb1", {.width = 6000});
    forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK", {.caption = "OK"});
    forms::Menu& mnuChanges = AddMenu("mnuChanges", "View Program Changes");
};

}  // namespace hubara
