// Stock kits of module SharedControls: ready-made door, panel and adaptor
// kits a dealer may stock. Decides, when a cut sheet is written, whether a
// stock door stays "Stock Door" (asking the dealer), turns an in-house door
// without glass into a door-kit code, and finds the panel-kit or adaptor-kit
// code of a layout (asking the dealer where his settings say so). Called by
// the cut-sheet writers and the forms' Cutsheet; the codes are catalogue
// texts (table StockKitCodes).
#pragma once

namespace hubara::SharedControls {

// May ask the dealer whether he stocks the door kit; may change SizeClass.
void AskStockDoorKit();
// In-house door kits: DoorKitCode set and true when the door is one.
bool DoorKitCode();
bool HybridDoorKitCode();

// Panel and adaptor kits of one layout each: PanelKitCode set and true when
// the layout's kit applies (and the dealer, when asked, stocks it).
bool AskStockPanelKit();        // door and inline (Fhd035f)
bool AskStockPanelKit044();     // its buttress variant (Fhd044f)
bool AskStockPanelKit042();     // door, inline and return (Fhd042f)
bool AskStockPanelKit037();     // its buttress variant (Fhd037f)
bool AskStockPanelKit217();     // two returns (Fhd217f)
bool AskStockHybridPanelKit();  // hybrid door and inline (Fhd035h)
bool AskStockAdaptorKit();      // door alone (Fhd011f)
// Empties PanelKitCode; false.
bool ClearStockKitCode();

}  // namespace hubara::SharedControls
