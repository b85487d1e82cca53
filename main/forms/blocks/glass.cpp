// The glass blocks: see glass.h.
#include "main/forms/blocks/glass.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/glass_choices.h"
#include "main/state/shared_variables.h"

namespace hubara::blocks {

using forms::ComboBox;
using forms::Label;
using std::string;

DoorGlassList::DoorGlassList(ProductForm& f, forms::Control* in)
    : DrGlass1(f.Add<ComboBox>(string(names::DrGlass1), {.in = in})),
      DrBead(f.Add<ComboBox>(string(names::DrBead), {.in = in, .sameRow = true})) {
    // The bead flag is cleared before Display, so the refresh already sees that the bead is no
    // longer the user's own choice. The handler holds the form by reference, so the form must
    // outlive it.
    DrGlass1.Click = [&f] {
        Unit().DoorBeadChosen = false;
        f.Display();
    };
    // Marks the bead as picked by hand; the mark lasts until a click on the door glass clears it.
    DrBead.Click = [] { Unit().DoorBeadChosen = true; };
}

PanelGlassList::PanelGlassList(ProductForm& f, forms::Control* in)
    : PnGlass1(f.Add<ComboBox>(string(names::PnGlass1), {.in = in})),
      PnBead(f.Add<ComboBox>(string(names::PnBead), {.in = in, .sameRow = true})) {
    // The matching runs when the list gets the focus, ahead of a choice made in it.
    PnGlass1.GotFocus = SharedControls::MatchPanelGlass;
    // The panel bead is set before Display, so the refresh works with the bead for the new glass.
    PnGlass1.Click = [&f] {
        SharedControls::SetPanelBead();
        f.Display();
    };
}

CoatingBox::CoatingBox(ProductForm& f, forms::Control* in)
    : ckQXT(f.Add<forms::CheckBox>(string(names::ckQXT), {.in = in, .caption = "QXT Coating"})) {
    ckQXT.Click = SharedControls::AskGlassCoating;
}

DoorGlassLabels::DoorGlassLabels(ProductForm& f, forms::Control* in)
    : DGW(f.Add<Label>(string(names::DGW), {.in = in, .caption = "0"})),
      DGH(f.Add<Label>(string(names::DGH), {.in = in, .caption = "0", .sameRow = true})) {}

TransomGlassLabels::TransomGlassLabels(ProductForm& f, forms::Control* in)
    : lblTransGlass(f.Add<Label>(string(names::lblTransGlass), {.in = in, .caption = "Transom"})),
      TGW(f.Add<Label>(string(names::TGW), {.in = in, .caption = "0", .sameRow = true})),
      TGH(f.Add<Label>(string(names::TGH), {.in = in, .caption = "0", .sameRow = true})) {
    // All three labels are created on every form that has this block and start hidden, so showing
    // a transom size means making each of them visible, caption included.
    lblTransGlass.SetVisible(false);
    TGW.SetVisible(false);
    TGH.SetVisible(false);
}

}  // namespace hubara::blocks
