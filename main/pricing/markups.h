// Markups and price adders of module GetMarkUp: the glass markups of hinged
// and bypass doors (table Markups of the stock database), and the dollar
// adders and credits the unit price procedures share: handles, C-pull kits,
// towel bars, extra hardware, steam and transom options, heavy headers,
// step boxes, notches, out-of-square glass, missing doors and panel
// credits. Called by the hinged, hybrid and bypass price procedures; reads
// the unit state, the open form's controls and the loaded price table.
#pragma once

#include <string>

#include "platform/basic/error.h"

namespace hubara::GetMarkUp {

// A markup that could not be read from the stock database: the price run
// stops and no price is shown.
class PriceDataError : public basic::RuntimeError {
  public:
    using basic::RuntimeError::RuntimeError;
};

// The hinged markup reader: GlassMarkup for the glass, by the form's line
// and the key (1 -> model 6, 4 -> 10, 3 -> 12, 0 -> 18, -1 -> 19, -2 -> 20).
// "KD" glass is set without the table; no row keeps the markup. Clears
// PanelGlassAdder, EdgeAdder and HoleAdder. A database error raises
// PriceDataError.
void ReadHingeMarkup(const std::string& glass, int key);
// The bypass reader: the model by the form's line, the door bead as read;
// a missing row is told, the door glass over 33 wide adds 0.1.
void ReadBypassMarkup(const std::string& glass);

// Handle dollars of a hinged or hybrid door: a C-pull or combo door
// compared with the plain door in the same width class; holes for a strike
// plate. Door sizes, UnitHeight and IsStockSize are put back afterwards.
double HingeHandleAdder();
// Handle-style dollars of a bypass door.
double BypassHandleAdder();
// Corrects OptionAdder by the handle style of a heavy-glass bypass door.
void TvbHandleAdjust();

double CPullKitAdder();
double CpTbComboAdder();
double TowelBarPrice(int length);
double TowelBarAdder();
double ExtraHardwareAdder();
// Finish price of the model's last price-table row; 0 when none.
double ModelPrice(int model);

double SteamOptionAdder();
double HeavyHeaderAdder();
double StepBoxPrice();
double NotchAdder();
double PanelOutOfSquareAdder();
double DoorOutOfPlumbAdder();
double TallDoorMarkup();

// A unit without a door: not stock, framed, and the finish's credit in
// NoDoorCredit (negative; 0 with a door).
void NoDoorCredit();
void FramelessDoorGlassAdder();
void HingePanelCredit();
void HybridPanelCredit();

}  // namespace hubara::GetMarkUp
