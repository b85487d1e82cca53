// Questions about the configured unit (module SharedVariables): door leaves,
// panels, glazed lites, customer glass, the four-character order code, the
// threshold allowance, plumb texts, the return e-mail address, and the
// glass-to-glass hinge cut-out of Swingara. They read the unit state and,
// by control name, the open product form (a form that lacks a control
// reads as the control's empty state).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace suite {
class GlassPrice;
}
namespace heavyglass {
struct CustomerGlassRecord;
}

namespace heavyglass::SharedVariables {

// A slot holds a panel when its kind is not empty, does not begin with
// "Wall" and is no open end ("Open", which ends a side of fixed panels).
bool SlotPresent(const std::string& kind);

int DoorCount();
int CountPanels();
int CountInlinePanels();
int CountReturnPanels();
bool AllPanelsKD();
// The door's KD box is ticked: the hinged door's ckGlassKD or the roller
// door's ckDoorKD, whichever the form has.
bool DoorKD();
int CountGlazedLites();
int GlassSupplyCode();
// Product letter (the profile's), layout letter, finish letter (code 0 "B",
// 2 "C", 8 "I", 9 "E", 11 "F", 12 "J", and the profile's own), glass digit.
std::string OrderCode();
double ThresholdOffset();
// A unit of one glass thickness: its flag (TvnPnlHalf) and both sides'
// panels with it, which the lites, parts and prices read.
void SetUnitHalfInch(bool half);
double PlumbValue(const std::string& text);
// "Plumb", or the amount and " in" (negative) or " out"; "Level", or the
// amount and " rise" (negative) or " drop".
std::string PlumbText(double value);
std::string LevelText(double value);
bool UsesCustomerGlass();
// The towel bar a handle code comes with, in inches; 0 for a handle with none.
float StandardTowelBar(int handleCode);
// The door's towel-bar span in whole inches (a half to the even inch): the
// unit's own span, else the bar its handle comes with.
int DoorTowelBarSpan();
std::string DoorGlassName();
bool ItemizePrices();

// Priced with customer glass: asks for the door glass (the unit glass in
// 1/2-inch glass) and, when only the panels are 1/2 inch, for the panel glass;
// else the panel record is the door's. An error is shown; what was chosen
// until then stays.
void SelectCustomerGlass();

// The chosen glass-price row into `r`; a value that is no number reads as 0.
void TakeGlass(const suite::GlassPrice& g, CustomerGlassRecord& r);

// The element, or the empty text outside the list.
std::string ItemOrEmpty(const std::vector<std::string>& items, long index);
// The table grows by one empty row.
template <size_t N>
void AddTableRow(std::vector<std::array<std::string, N>>& table) {
    table.emplace_back();
}

// The glass-to-glass hinge cut-out between panels meeting at `angle`
// degrees: heavy duty (type 3) 8, 6 or 3, standard (type 1) 1, else 0.
int GtgHingeType(int angle);

// The save (or open) dialog starting in the program folder: the chosen
// path, trimmed; empty when the user cancels.
std::string AskFileName(bool save, const std::string& title, const std::string& filter,
                        const std::string& defaultExt);

// Key Email of the user's own section; may hold several addresses.
std::string ReturnEmail();
// Asks for the return address, preset with the current one, and stores
// it; a store that fails is told. An empty answer (Cancel gives one) keeps
// the address that was stored. The address now in force: the answer, else
// the stored one.
std::string AskReturnEmail();

}  // namespace heavyglass::SharedVariables
