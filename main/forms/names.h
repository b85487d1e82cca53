// Names of the controls that shared code (the product-form library, pricing,
// the unit data file) reads or writes on a configuration form, and the
// blocks of main/forms/blocks create. Both sides use these constants, so a
// renamed control cannot drift apart from the code that reaches it by name.
#pragma once

#include <string>
#include <string_view>

namespace hubara::names {

// Entries.
inline constexpr std::string_view txtDoorWidth = "txtDoorWidth";
// Each constant views a string literal that lasts for the whole run, so it can be stored or passed
// on without copying.
inline constexpr std::string_view cmbUnitHeight = "cmbUnitHeight";
// The first inline entry carries no number while the second is txtInline2, so a name built from a
// prefix and 1 matches no constant here. The returns below do start at 1.
inline constexpr std::string_view txtInline = "txtInline";
inline constexpr std::string_view txtInline2 = "txtInline2";
inline constexpr std::string_view txtInline3 = "txtInline3";
inline constexpr std::string_view txtInline4 = "txtInline4";
inline constexpr std::string_view txtReturn1 = "txtReturn1";
inline constexpr std::string_view txtReturn2 = "txtReturn2";
// Numbered like the inlines: the first rise has no digit, the second has 2.
inline constexpr std::string_view txtRise = "txtRise";
inline constexpr std::string_view txtRise2 = "txtRise2";
inline constexpr std::string_view txtShort = "txtShort";
inline constexpr std::string_view txtTop = "txtTop";
inline constexpr std::string_view txtOpen = "txtOpen";
inline constexpr std::string_view txtUp = "txtUp";
inline constexpr std::string_view cmbQty = "cmbQty";
inline constexpr std::string_view Check1 = "Check1";  // "Stea&m Unit"

// Glass and finish.
inline constexpr std::string_view DrGlass1 = "DrGlass1";
inline constexpr std::string_view DrBead = "DrBead";
// On the two-return forms, SqFtGlass() compares this control's caption with "KD" to decide whether
// the butt-glazed edge counts toward the door or the panel.
inline constexpr std::string_view PnGlass1 = "PnGlass1";
// WireButtGlazing() sets this list to "1/4" when the door glass selection is past index 5.
inline constexpr std::string_view PnBead = "PnBead";
inline constexpr std::string_view ckQXT = "ckQXT";
inline constexpr std::string_view cmbColors = "cmbColors";
inline constexpr std::string_view txtColor = "txtColor";
inline constexpr std::string_view cmbTjambs = "cmbTjambs";
inline constexpr std::string_view Label3 = "Label3";  // caption of cmbTjambs
// Code that changes the caption of cmbTjambs has to allow for both names, since Label3 alone does
// not cover those forms.
inline constexpr std::string_view Label4 = "Label4";  // its caption on the Lqb/Oxb 060 forms

// Door style, handle and threshold.
inline constexpr std::string_view optFramed = "optFramed";
inline constexpr std::string_view optFrameless = "optFrameless";
inline constexpr std::string_view optNoDoor = "optNoDoor";
inline constexpr std::string_view optStdHandle = "optStdHandle";
inline constexpr std::string_view optCPull = "optCPull";
inline constexpr std::string_view optStrPlate = "optStrPlate";
inline constexpr std::string_view optCpTb = "optCpTb";
inline constexpr std::string_view Tholds = "Tholds";      // frame of the threshold options
inline constexpr std::string_view optThold = "optThold";  // array 4..7
// These four values are indexes into the optThold array, and ThresholdKind is compared with them
// too. They start at 4, so they cannot serve as offsets into a table counted from 0.
inline constexpr int kThold116 = 4;
inline constexpr int kThold119 = 5;
// A ThresholdKind of 6 prints the 124 note in WriteTowelBarNotes().
inline constexpr int kThold124 = 6;
// No threshold is a real choice with the value 7; a ThresholdKind of 0 does not mean it.
inline constexpr int kTholdNone = 7;

// Sides, posts and other options.
inline constexpr std::string_view OptHeader = "OptHeader";  // array 1, 2, 4
// The side options are separately named left and right controls, not an array, so each side is
// looked up by its own constant.
inline constexpr std::string_view optHngLeft = "optHngLeft";
inline constexpr std::string_view optHngRight = "optHngRight";
inline constexpr std::string_view optPnlLeft = "optPnlLeft";
inline constexpr std::string_view optPnlRight = "optPnlRight";
inline constexpr std::string_view optRtnLeft = "optRtnLeft";
inline constexpr std::string_view optRtnRight = "optRtnRight";
inline constexpr std::string_view optDrLeft = "optDrLeft";
inline constexpr std::string_view optDrRight = "optDrRight";
inline constexpr std::string_view optDrCenter = "optDrCenter";
inline constexpr std::string_view optDrWall = "optDrWall";
// The two-return forms clear PostAngle at set-up, so code there must expect an empty post until
// one of these options is chosen.
inline constexpr std::string_view optPost90 = "optPost90";
inline constexpr std::string_view optPost135 = "optPost135";
inline constexpr std::string_view optPostAdj = "optPostAdj";
inline constexpr std::string_view ckAngButt = "ckAngButt";
inline constexpr std::string_view Stepbox = "Stepbox";
inline constexpr std::string_view cmbSlope1 = "cmbSlope1";
inline constexpr std::string_view cmbSlope2 = "cmbSlope2";
inline constexpr std::string_view cmbLeftWallPlumb = "cmbLeftWallPlumb";
inline constexpr std::string_view cmbRightWallPlumb = "cmbRightWallPlumb";
inline constexpr std::string_view lblLeftWallPlumb = "lblLeftWallPlumb";
inline constexpr std::string_view lblRightWallPlumb = "lblRightWallPlumb";
inline constexpr std::string_view ckNo116 = "ckNo116";
// LevelReturnsForm disables and unticks this box whenever the hinge side, door location or door
// style rules the strike out.
inline constexpr std::string_view ckPolyStrike = "ckPolyStrike";
// WireButtGlazing() copies this tick into ButtGlazed, and the size and area code reads that field
// rather than the box.
inline constexpr std::string_view ckButtGlz = "ckButtGlz";
inline constexpr std::string_view ck164 = "ck164";
inline constexpr std::string_view ckOnePanel = "ckOnePanel";
inline constexpr std::string_view ckCapEdge = "ckCapEdge";
// Read afresh through Notched() at each use. It switches the buttress between one notched lite and
// separate parts, and it governs whether lblPlm3 is enabled.
inline constexpr std::string_view NOTCHED = "NOTCHED";
inline constexpr std::string_view xHeader = "xHeader";
inline constexpr std::string_view BUTTRESS113 = "BUTTRESS113";
inline constexpr std::string_view ckSeal = "ckSeal";
// Read with Ticked() on the two-return forms, where it selects the header part, adds the inserts
// and heavy-header hardware, and changes the number of post kits.
inline constexpr std::string_view optHH = "optHH";
inline constexpr std::string_view ckStepover = "ckStepover";

// Bypass towel bars.
inline constexpr std::string_view TBoptions = "TBoptions";
inline constexpr std::string_view mTB_L = "mTB_L";
inline constexpr std::string_view mTB_R = "mTB_R";
inline constexpr std::string_view tbars = "tbars";
inline constexpr std::string_view t18 = "t18";
inline constexpr std::string_view t20 = "t20";
inline constexpr std::string_view t24 = "t24";
inline constexpr std::string_view t27 = "t27";
inline constexpr std::string_view mKnob = "mKnob";  // door of a single knob or pull

// Results: findings, glass sizes, opening, towel-bar labels.
inline constexpr std::string_view txtWarn = "txtWarn";
inline constexpr std::string_view txtError = "txtError";
inline constexpr std::string_view DGW = "DGW";
inline constexpr std::string_view DGH = "DGH";
inline constexpr std::string_view TGW = "TGW";
inline constexpr std::string_view TGH = "TGH";
inline constexpr std::string_view lblTransGlass = "lblTransGlass";
inline constexpr std::string_view StmOptions = "StmOptions";
// OPEN1 shows the opening's value and lblOpen is its companion label. CalcGlassSizes() rewrites
// OPEN1 on forms that set an opening and skips it where the control is absent; NotchedReturnsForm
// hides both.
inline constexpr std::string_view OPEN1 = "OPEN1";
inline constexpr std::string_view lblOpen = "lblOpen";
// The digit counts towel bars, not glass: on the level two-return forms, bar 1 hangs on glass 2
// and bar 2 on glass 3.
inline constexpr std::string_view lblTB1 = "lblTB1";
inline constexpr std::string_view lblTB2 = "lblTB2";
inline constexpr std::string_view lblPlm1 = "lblPlm1";
inline constexpr std::string_view lblPlm2 = "lblPlm2";
// On the notched-return forms this picker stands for Plumb3 and is shown only while the notched
// box is ticked.
inline constexpr std::string_view lblPlm3 = "lblPlm3";
inline constexpr std::string_view lblPlm4 = "lblPlm4";
inline constexpr std::string_view lblLev1 = "lblLev1";
inline constexpr std::string_view lblLev2 = "lblLev2";
inline constexpr std::string_view lblLev3 = "lblLev3";
inline constexpr std::string_view lblLev4 = "lblLev4";
// EnablePicker() can take a wall label like this one as its second name and shows or hides it
// together with the picker.
inline constexpr std::string_view lblWall1 = "lblWall1";
inline constexpr std::string_view lblWall2 = "lblWall2";

// Panel glass size labels 1..6: "PG1W", "PG1H".
inline constexpr int kPanelGlassLabels = 6;
// For n = 2 this gives "PG2W". n is not checked, so keep it within 1 to kPanelGlassLabels. The
// result is a temporary string: using it directly in a lookup works, but a string_view kept from
// it would dangle.
inline std::string PanelGlassWidth(int n) { return "PG" + std::to_string(n) + "W"; }
inline std::string PanelGlassHeight(int n) { return "PG" + std::to_string(n) + "H"; }
// The fixed names must match what the two functions build, so PanelGlassWidth(1) equals PG1W;
// change both together.
inline constexpr std::string_view PG1W = "PG1W";
inline constexpr std::string_view PG1H = "PG1H";
inline constexpr std::string_view PG2W = "PG2W";
inline constexpr std::string_view PG2H = "PG2H";
inline constexpr std::string_view PG3W = "PG3W";
inline constexpr std::string_view PG3H = "PG3H";
inline constexpr std::string_view PG4W = "PG4W";
inline constexpr std::string_view PG4H = "PG4H";
inline constexpr std::string_view PG5W = "PG5W";
// The fixed names stop at panel 5. The labels of panel 6 are reached through PanelGlassWidth(6)
// and PanelGlassHeight(6).
inline constexpr std::string_view PG5H = "PG5H";

// Prices.
inline constexpr std::string_view Frame8 = "Frame8";
inline constexpr std::string_view Factor = "Factor";
inline constexpr std::string_view lList = "lList";
inline constexpr std::string_view Dis = "Dis";
inline constexpr std::string_view Discounted = "Discounted";
inline constexpr std::string_view lBPrice = "lBPrice";
// A different control from Frame8 above, despite the similar name.
inline constexpr std::string_view frame = "frame";  // rich text breakdown, in-house only
inline constexpr std::string_view Price = "Price";

// Stock status, order header, plan.
inline constexpr std::string_view Label8 = "Label8";
inline constexpr std::string_view HTL = "HTL";          // the unit height as a dimension
inline constexpr std::string_view lblmsg = "lblmsg";    // notice line, in red
inline constexpr std::string_view Label21 = "Label21";  // customer name
inline constexpr std::string_view Label22 = "Label22";  // order number
inline constexpr std::string_view Label23 = "Label23";  // ship via
inline constexpr std::string_view Label24 = "Label24";  // build date
inline constexpr std::string_view pic1s = "pic1s";
inline constexpr std::string_view Image1 = "Image1";

// Buttons and menus.
inline constexpr std::string_view Command1 = "Command1";  // "Print &Cut Sheet"
inline constexpr std::string_view Command2 = "Command2";  // "Find a Stock Door"
inline constexpr std::string_view Command3 = "Command3";  // "&Discount"
inline constexpr std::string_view Command4 = "Command4";  // "Print &Quote"
// The numbers skip 5, so these buttons cannot be reached by counting from 1 to 6.
inline constexpr std::string_view Command6 = "Command6";  // "Change Configuration"
inline constexpr std::string_view mnuFile = "mnuFile";
inline constexpr std::string_view mnuSave = "mnuSave";
inline constexpr std::string_view mnuExit = "mnuExit";
inline constexpr std::string_view mnuHeader = "mnuHeader";
inline constexpr std::string_view reset = "reset";
inline constexpr std::string_view mnuHardware = "mnuHardware";

}  // namespace hubara::names
