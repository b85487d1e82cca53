/*
 * Shows one lite's drawing at a time and prints it with its cut-outs. Form_Load numbers the labels
 * and opens the first lite; hovering over another number leads through Label2_MouseMove to
 * ShowLite. ShowLite sets the shown index, the drawing and the cut-out pictures together, and the
 * click and print handlers work from these, so they concern the lite last shown.
 */
#include "heavyglass/common/documents/glass_show.h"

#include "heavyglass/common/documents/cutout_pictures.h"
#include "heavyglass/common/documents/print_job.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/print/printer.h"

namespace heavyglass {

namespace {

constexpr int kShownNumber = 255;
constexpr int kOtherNumber = 0;

std::string TrueOrFalse(bool v) { return v ? "True" : "False"; }

}  // namespace

frmGlassShow::frmGlassShow() : Form("frmGlassShow", "Glass Detail") {
    Document.SetBackColor(0xFFFFFF);
    Document.SetAutoRedraw(true);
    // Hidden as a menu of the window; a right click on the drawing opens it as a pop-up instead.
    mnuMenu.SetVisible(false);
    Label2.OnMouseMove([this](int index, int, int, double, double) { Label2_MouseMove(index); });
    Label2.OnClick([this](int index) { Label2_Click(index); });
    Document.MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(mnuMenu);
    };
    mnuPrint.Click = [this] { mnuPrint_Click(); };
}

// Runs while the members are being initialised, before the constructor body attaches the handlers
// to the array. Label indexes start at 1 to match the lite numbers, and only the first label
// starts a new row.
forms::ControlArray<forms::Label>& frmGlassShow::AddNumberLabels() {
    for (int i = 1; i <= kNumberLabels; ++i) {
        forms::Label& l = Add<forms::Label>("Label2", {.index = i, .sameRow = i > 1, .width = 450});
        l.SetFontBold(true);
    }
    return ArrayOf<forms::Label>("Label2");
}

// Null for an index outside 1 to the number of lites, which callers use as the test for whether a
// lite exists. The pointer is borrowed: the unit's list keeps ownership, so it must not be stored.
const GlassPiece* frmGlassShow::Lite(int index) const {
    const auto& pieces = mGlass::GlassPieces().Pieces;
    if (index < 1 || index > static_cast<int>(pieces.size())) return nullptr;
    return pieces[static_cast<size_t>(index - 1)].get();
}

void frmGlassShow::Form_Load() {
    // Labels past the last lite get an empty caption, which the hover handler takes as a sign to
    // ignore them. With 3 lites, labels 1 to 3 are numbered and the rest stay blank.
    for (int i = 1; i <= kNumberLabels; ++i) Label2(i).SetCaption(Lite(i) ? std::to_string(i) : "");
    shown_ = 0;
    if (Lite(1)) ShowLite(1);
}

void frmGlassShow::ShowLite(int index) {
    const GlassPiece* lite = Lite(index);
    // An index without a lite leaves the previous view as it was.
    if (!lite) return;
    shown_ = index;
    auto drawing = std::make_shared<draw::Picture>();
    lite->DrawPanel(*drawing);
    // The box takes the size of the drawing, which differs from lite to lite.
    Document.SetWidth(drawing->TwipsWidth());
    Document.SetHeight(drawing->TwipsHeight());
    Document.SetPicture(drawing);
    // Kept for mnuPrint_Click, which prints these pictures without building them again.
    cutouts_ = CutoutPictures(*lite);
    Document.Refresh();
}

void frmGlassShow::Label2_MouseMove(int index) {
    for (int i = 1; i <= kNumberLabels; ++i)
        if (!Label2(i).Caption().empty())
            Label2(i).SetForeColor(i == shown_ ? kShownNumber : kOtherNumber);
    // Mouse moves arrive repeatedly over one label, so the lite already shown is not drawn again.
    if (index >= 1 && index <= kNumberLabels && !Label2(index).Caption().empty() && index != shown_)
        ShowLite(index);
}

// The label's index is not used: the figures are those of the lite in view, whichever number is
// clicked.
void frmGlassShow::Label2_Click(int /*index*/) {
    const GlassPiece* lite = Lite(shown_);
    if (!lite) return;
    const auto weight = lite->Weight();
    // A lite without a known weight gets the heading with nothing after it.
    const std::string text = "Weight: " + (weight ? basic::StrSingle(*weight) : std::string()) +
                             "\r\nIs Monolithic: " + TrueOrFalse(lite->Monolithic()) +
                             "\r\nSquare Area: " + basic::StrSingle(lite->prcSqArea()) +
                             "\r\nMitered inch: " + basic::StrSingle(lite->prcMiteredInches()) +
                             "\r\nPolished inch: " + basic::StrSingle(lite->prcPolishedInches()) +
                             "\r\nOut of Square: " + std::to_string(lite->prcOutOfSqPanel()) +
                             "\r\nHoles: " + std::to_string(lite->prcFabHoles()) +
                             "\r\nHinge Cutouts: " + std::to_string(lite->prcHingeCutouts()) +
                             "\r\nClamp Cutouts: " + std::to_string(lite->prcClampCutouts()) +
                             "\r\nNotches: " + std::to_string(lite->prcNotches());
    forms::MsgBox(text, forms::vbInformation, "Glass Pricing Details");
}

void frmGlassShow::mnuPrint_Click() {
    const auto drawing = Document.Picture();
    // Without a drawing, as when the unit has no lites, it returns before the printer is touched.
    if (!drawing) return;
    ConfigureDocumentPrinter();
    print::Printer& printer = print::CurrentPrinter();
    printer.SetDocumentName(RunningProgram().Word);
    printer.PaintPicture(*drawing, 250, 250);
    // Places are computed from the same list printed below, so both have equal length and share
    // the index.
    const auto places = CutoutPlaces(cutouts_, RunningProgram().GlassDetailCutouts);
    for (size_t i = 0; i < cutouts_.size(); ++i)
        printer.PaintPicture(*cutouts_[i], places[i].first, places[i].second);
    if (RunningDialogs().RailCutInstructions) {
        const UnitState& u = SharedVariables::Unit();
        // The print position goes back to the top left corner, so the three instruction lines
        // start there whatever was painted before. An empty instruction is still passed to Print.
        printer.SetCurrentX(0);
        printer.SetCurrentY(0);
        for (const std::string* line : {&u.cutInst1, &u.cutInst2, &u.cutInst3})
            printer.Print(*line);
    }
    // Comes last, after everything has been put on the page.
    EndPrintJob("The glass detail");
}

}  // namespace heavyglass
