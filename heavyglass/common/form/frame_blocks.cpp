/*
 * Builds the shared frames by adding controls to the form one after another and handing back
 * references to those a form works with directly. Placement follows the order of the calls:
 * `sameRow` sets a control beside what came before, so moving a call moves the control. Control
 * names act as keys too, because arrays are fetched by name once their elements exist. Row structs
 * supply the captions, widths, names and optional controls that differ between products.
 */
#include "heavyglass/common/form/frame_blocks.h"

#include <string>

namespace heavyglass {

namespace {

// `i` is a `ChannelChoice` code and must be 0 to 7, since it indexes the captions directly. Code 0
// reads "Open Top" for `optTop` and "None" for the other arrays.
const char* EdgeCaption(const std::string& name, int i) {
    static const char* const captions[] = {"Open Top",    "Low Profile", "Hi Profile",
                                           "Panel Clips", "Panel Clamp", "Header",
                                           "Sleeve Over", "X-Hi Profile"};
    return i == 0 && name != "optTop" ? "None" : captions[i];
}

}  // namespace

forms::ControlArray<forms::OptionButton>& AddEdgeButtons(forms::Form& form, forms::Frame& frame,
                                                         const char* name, std::vector<int> order) {
    // `order` sets only the placing; each button's index is its choice code. With the order 0, 1,
    // 2, 7, 3, 4 the X-Hi Profile button stands fourth but is still element 7, so the array may
    // have gaps and must not be read by position.
    for (int i : order)
        form.Add<forms::OptionButton>(
            name, {.in = &frame, .caption = EdgeCaption(name, i), .index = i, .width = 1500});
    return form.ArrayOf<forms::OptionButton>(name);
}

forms::ControlArray<forms::ComboBox>& AddSlotRows(forms::Form& form, forms::Frame& frame,
                                                  int lastSlot) {
    // One pass makes one row of four controls: left list, left post, right list, right post. The
    // slot number is the index in all four arrays, so a list and its post label are matched by
    // index.
    for (int i = 0; i <= lastSlot; ++i)
        for (const char* side : {"Left", "Right"}) {
            // The left list opens a new row; everything after it in the pass joins that row.
            const bool first = std::string(side) == "Left";
            form.Add<forms::ComboBox>(std::string("cmb") + side + "OfDoor",
                                      {.in = &frame, .index = i, .sameRow = !first, .width = 1800});
            form.Add<forms::Label>(std::string("Post") + side + "OfDoor",
                                   {.in = &frame, .index = i, .sameRow = true, .width = 1400});
        }
    // The last slot can only be a wall: it has no post.
    form.FindArray("PostLeftOfDoor")->Element(lastSlot)->SetVisible(false);
    return form.ArrayOf<forms::ComboBox>("cmbLeftOfDoor");
}

// Members are initialized in the order the class declares them, whatever the order written here,
// and each initializer adds a control. The declaration order in the header therefore decides the
// layout, and a frame must be declared before the controls placed in it. Optional controls are
// pointers that stay null when the row leaves them out, so test them before use.
// `SoffitAndTransom` makes its two boxes together, as the transom box stands on the row the soffit
// box opens.
DoorFrames::DoorFrames(forms::Form& f, const DoorFramesRow& row)
    : fraDoor(f.Add<forms::Frame>("fraDoor", {.caption = "Door"})),
      lblDoorWidth(f.Add<forms::Label>("lblDoorWidth", {.in = &fraDoor, .caption = "Door Width"})),
      txtDoorWidth(f.Add<forms::TextBox>("txtDoorWidth", {.in = &fraDoor, .sameRow = true})),
      lblTotal(f.Add<forms::Label>("lblTotal",
                                   {.in = &fraDoor, .caption = "Total Opening", .sameRow = true})),
      txtTotal(f.Add<forms::TextBox>("txtTotal", {.in = &fraDoor, .sameRow = true})),
      lblDrHeight(f.Add<forms::Label>("lblDrHeight", {.in = &fraDoor, .caption = "Door Height"})),
      txtDrHeight(f.Add<forms::TextBox>("txtDrHeight", {.in = &fraDoor, .sameRow = true})),
      txtDrHeight2(f.Add<forms::TextBox>("txtDrHeight2", {.in = &fraDoor, .sameRow = true})),
      lblUnitHeight(
          f.Add<forms::Label>("lblUnitHeight", {.in = &fraDoor, .caption = "Unit Height"})),
      txtUnitHeight(f.Add<forms::TextBox>("txtUnitHeight", {.in = &fraDoor, .sameRow = true})),
      txtUnitHeight2(f.Add<forms::TextBox>("txtUnitHeight2", {.in = &fraDoor, .sameRow = true})),
      cmdLevel(f.Add<forms::CommandButton>(
          "cmdLevel", {.in = &fraDoor, .caption = "Adjust level detail", .width = 1800})),
      styleList(row.StyleList ? &f.Add<forms::ComboBox>(
                                    "DoorStyle", {.in = &fraDoor, .sameRow = true, .width = 2200})
                              : nullptr),
      optNoDoor(f.Add<forms::CheckBox>("optNoDoor", {.in = &fraDoor, .caption = "No Door"})),
      ckGlassKD(f.Add<forms::CheckBox>("ckGlassKD",
                                       {.in = &fraDoor, .caption = "KD Door", .sameRow = true})),
      toSoffit(row.SoffitAndTransom
                   ? &f.Add<forms::CheckBox>("ckToSoffit", {.in = &fraDoor, .caption = "To soffit"})
                   : nullptr),
      transom(row.SoffitAndTransom
                  ? &f.Add<forms::CheckBox>("ckTransom",
                                            {.in = &fraDoor, .caption = "Transom", .sameRow = true})
                  : nullptr),
      ckDeductInline(f.Add<forms::CheckBox>(
          "ckDeductInline",
          {.in = &fraDoor, .caption = "Apply Door deduct to Inline panels", .width = 3600})),
      FrameHingeOpt(
          f.Add<forms::Frame>("FrameHingeOpt", {.caption = row.HingesCaption, .sameRow = true})),
      lblHngType(f.Add<forms::Label>(
          "lblHngType", {.in = &FrameHingeOpt, .caption = row.HingeTypeCaption, .width = 4200})),
      cmbHingeType(f.Add<forms::ComboBox>("cmbHingeType",
                                          {.in = &FrameHingeOpt, .width = row.HingeTypeWidth})),
      threeHinges(row.ForceThreeHinges
                      ? &f.Add<forms::CheckBox>("ck3Hinges", {.in = &FrameHingeOpt,
                                                              .caption = "Force 3 hinges",
                                                              .sameRow = true,
                                                              .width = 1800})
                      : nullptr),
      OptHngLeft(f.Add<forms::OptionButton>("OptHngLeft",
                                            {.in = &FrameHingeOpt, .caption = "Hinge Left"})),
      OptHngRight(f.Add<forms::OptionButton>(
          "OptHngRight", {.in = &FrameHingeOpt, .caption = "Hinge Right", .sameRow = true})),
      optFrench(f.Add<forms::OptionButton>(
          "optFrench", {.in = &FrameHingeOpt, .caption = "French Door", .sameRow = true})),
      cmdFrench(f.Add<forms::CommandButton>(
          "cmdFrench", {.in = &FrameHingeOpt, .caption = "...", .sameRow = true, .width = 360})) {}

// Adds the glass frame first and the install frame second, which is what puts the latter beside
// it. The finish, stock lite and install style lists are left empty here for the form to fill.
GlassBlock AddGlassBlock(forms::Form& form, const GlassBlockRow& row) {
    auto& fra = form.Add<forms::Frame>("fraGlass", {.caption = "Glass and Finish"});
    form.Add<forms::Label>("lblDrGlass", {.in = &fra, .caption = "Door Glass"});
    auto& glass = form.Add<forms::ComboBox>("cmbDrGlass", {.in = &fra, .sameRow = true});
    form.Add<forms::Label>("lblColor", {.in = &fra, .caption = "Finish", .sameRow = true});
    auto& finish = form.Add<forms::ComboBox>(
        "cmbColor", {.in = &fra, .sameRow = true, .width = row.FinishWidth});
    auto& stockLabel = form.Add<forms::Label>("lblSG", {.in = &fra, .caption = "Stock Lite"});
    auto& stock = form.Add<forms::ComboBox>("cmbSG", {.in = &fra, .sameRow = true, .width = 4400});
    auto& kov = form.Add<forms::CheckBox>(
        "ckKOVglass", {.in = &fra, .caption = "Calculate Price Using KOV Glass", .width = 3600});
    auto& stockPricing = form.Add<forms::CheckBox>(
        "ckVGuseSD",
        {.in = &fra, .caption = "Use StockLite with CustomerGlass pricing option", .width = 4800});
    auto& install =
        form.Add<forms::Frame>(row.InstallFrame, {.caption = row.InstallCaption, .sameRow = true});
    auto& style =
        form.Add<forms::ComboBox>("cmbPanelInstallStyle", {.in = &install, .width = 4200});
    auto& note = form.Add<forms::Label>("lblNote", {.in = &install, .width = 4200, .height = 900});
    // As dropdown lists these four take a choice from their items instead of typed text, so an
    // item has to be added before it can be chosen.
    for (forms::ComboBox* c : {&glass, &finish, &style, &stock})
        c->SetStyle(forms::ComboStyle::DropdownList);
    glass.AddItem("KD");
    glass.AddItem("Clear");
    note.SetForeColor(0x0000C0);
    note.SetWordWrap(true);
    // The references are bound by position to the members of `GlassBlock`. Several share a type,
    // so swapping two lists or two check boxes would still compile and cross their meanings.
    return {glass, finish, stock, stockLabel, kov, stockPricing, install, style, note};
}

EdgeBlock AddEdgeBlock(forms::Form& form, bool headerButton) {
    auto& top = form.Add<forms::Frame>("fraTop", {.caption = "Top"});
    // Listed in display order, with X-Hi Profile (7) straight after Hi Profile (2).
    std::vector<int> topChoices = {0, 1, 2, 7, 3, 4, 5, 6};
    // This removes the value 5, the header's code, and not the fifth entry. The sleeve over button
    // keeps index 6, so the codes hold with or without the header.
    if (!headerButton) std::erase(topChoices, 5);
    auto& optTop = AddEdgeButtons(form, top, "optTop", std::move(topChoices));
    auto& bottom = form.Add<forms::Frame>("fraBottom", {.caption = "Bottom", .sameRow = true});
    // Header and sleeve over are top choices, so the bottom and wall arrays have no elements 5 and
    // 6.
    auto& optBtm = AddEdgeButtons(form, bottom, "optBtm", {0, 1, 2, 7, 3, 4});
    auto& wall = form.Add<forms::Frame>("fraWallChoice", {.caption = "Walls", .sameRow = true});
    auto& optWall = AddEdgeButtons(form, wall, "optWall", {0, 1, 2, 7, 3, 4});
    // The button has no parent frame: it stands on the form itself, after the walls frame on the
    // same row. It is not part of the returned block and is reached by name.
    form.Add<forms::CommandButton>(
        "cmdClamps",
        {.caption = "Clamps / Clips / T-Bars / Hardware", .sameRow = true, .width = 3000});
    return {top, bottom, wall, optTop, optBtm, optWall};
}

WallsBlock AddWallsBlock(forms::Form& form, const WallsBlockRow& row) {
    // The frame and label names come from the row, but the two lists have fixed names, so code
    // that looks the lists up works for each product. Both start without items.
    auto& fra =
        form.Add<forms::Frame>(row.Frame, {.caption = "Wall Conditions", .sameRow = row.SameRow});
    form.Add<forms::Label>(row.LeftLabel, {.in = &fra, .caption = " Left Wall"});
    auto& left = form.Add<forms::ComboBox>("cmbLeftWallPlumb", {.in = &fra, .sameRow = true});
    form.Add<forms::Label>(row.RightLabel, {.in = &fra, .caption = "Right Wall"});
    auto& right = form.Add<forms::ComboBox>("cmbRightWallPlumb", {.in = &fra, .sameRow = true});
    left.SetStyle(forms::ComboStyle::DropdownList);
    right.SetStyle(forms::ComboStyle::DropdownList);
    return {left, right};
}

PanelsBlock AddPanelsBlock(forms::Form& form, const PanelsBlockRow& row) {
    auto& fra = form.Add<forms::Frame>(row.Frame,
                                       {.caption = "Add or Change Panels", .sameRow = row.SameRow});
    // Headings and captions are ordered differently: headings run left, left angle, right, right
    // angle, while captions run left, right, angle. That is why the caption indexes below go 0, 2,
    // 1, 2, with the angle caption serving both sides.
    const auto& [left, leftAngle, right, rightAngle] = row.Headings;
    form.Add<forms::Label>(left, {.in = &fra, .caption = row.Captions[0], .width = 1800});
    form.Add<forms::Label>(
        leftAngle, {.in = &fra, .caption = row.Captions[2], .sameRow = true, .width = 1400});
    form.Add<forms::Label>(
        right, {.in = &fra, .caption = row.Captions[1], .sameRow = true, .width = 1800});
    form.Add<forms::Label>(
        rightAngle, {.in = &fra, .caption = row.Captions[2], .sameRow = true, .width = 1400});
    // The slot rows must be added before the return, which fetches the right lists and both post
    // arrays by name. The call itself gives back the left lists.
    auto& lists = AddSlotRows(form, fra);
    form.Add<forms::Label>(row.Note, {.in = &fra, .caption = row.NoteText, .width = 6400});
    return {lists, form.ArrayOf<forms::ComboBox>("cmbRightOfDoor"),
            form.ArrayOf<forms::Label>("PostLeftOfDoor"),
            form.ArrayOf<forms::Label>("PostRightOfDoor")};
}

ViewerBlock AddViewerBlock(forms::Form& form, bool copyImage) {
    auto& fra = form.Add<forms::Frame>("Frame2", {.caption = "3D Viewer"});
    // The viewer, the notes and the findings are narrow enough to stand
    // beside each other and the form's frames on a laptop's screen.
    auto& pic = form.Add<forms::PictureBox>("pic1s", {.in = &fra, .width = 3300, .height = 1900});
    auto& label = form.Add<forms::Label>("lbl1", {.in = &fra, .width = 3300, .height = 900});
    form.Add<forms::CommandButton>("cmdLargeView",
                                   {.in = &fra, .caption = "Larger View", .width = 1000});
    // Copy Image is element 0 and Reset element 1 of the same array. Reset keeps index 1 when Copy
    // Image is left out, so a handler that goes by index needs no special case.
    if (copyImage)
        form.Add<forms::CommandButton>(
            "Command1",
            {.in = &fra, .caption = "Copy Image", .index = 0, .sameRow = true, .width = 1000});
    form.Add<forms::CommandButton>(
        "Command1", {.in = &fra, .caption = "Reset", .index = 1, .sameRow = true, .width = 1000});
    return {fra, pic, label};
}

NotesBlock AddNotesBlock(forms::Form& form) {
    // The frame joins the row of whatever was added last, so this has to follow the viewer block
    // for the notes to stand beside it.
    auto& fra = form.Add<forms::Frame>("frameNotes", {.caption = "Notes", .sameRow = true});
    return {form.Add<forms::TextBox>("CoverText", {.in = &fra, .width = 3000, .height = 2000})};
}

LimitsBlock AddLimitsBlock(forms::Form& form, bool framed) {
    // Without a frame the warning box opens a new row and the error box joins it, each 1200 high.
    // Framed, the two are stacked at 750 each, and it is the frame that joins the row before it.
    // The control names are the same either way.
    if (!framed) {
        auto& warn = form.Add<forms::TextBox>("txtWarn", {.width = 3500, .height = 1200});
        return {warn, form.Add<forms::TextBox>("txtError",
                                               {.sameRow = true, .width = 3500, .height = 1200})};
    }
    auto& fra =
        form.Add<forms::Frame>("FrameLimits", {.caption = "Warnings && Errors", .sameRow = true});
    auto& warn = form.Add<forms::TextBox>("txtWarn", {.in = &fra, .width = 3500, .height = 750});
    return {warn, form.Add<forms::TextBox>("txtError", {.in = &fra, .width = 3500, .height = 750})};
}

CommandsBlock AddCommandsBlock(forms::Form& form, const CommandsBlockRow& row) {
    // `row.SameRow` places only this first button; the others always follow it on its row, so the
    // whole strip moves with it.
    auto& price = form.Add<forms::CommandButton>(
        "Command2", {.caption = "View Price", .sameRow = row.SameRow, .width = 1600});
    auto& cutSheet = form.Add<forms::CommandButton>(
        "cmdViewCutSheet", {.caption = "View Cut Sheet", .sameRow = true, .width = 1600});
    // Date Stamp is not in the returned block, because it may not exist; code that wants it has to
    // look it up by name and allow for its absence.
    if (row.DateStamp)
        form.Add<forms::CommandButton>("cmdDateStamp",
                                       {.caption = "Date Stamp", .sameRow = true, .width = 1600});
    auto& startOver = form.Add<forms::CommandButton>(
        "cmdStartOver", {.caption = row.StartOver, .sameRow = true, .width = 1600});
    return {price, cutSheet, startOver};
}

}  // namespace heavyglass
