/*
 * Puts the shared part of a unit back to its starting values, in place, in three steps: the parts
 * lock, two glass descriptions, then the long list of choices. The listed fields are copied from
 * the default unit that ResetFields holds, so a changed default in UnitState changes the reset
 * too. A field newly added to UnitState survives a reset until it is named here or by a product.
 */
#include "heavyglass/common/state/reset.h"

namespace heavyglass {

void ResetSharedFields(UnitState& u) {
    ResetFields(u, &UnitState::partsLocked, &UnitState::LockReason);
    // Cleared directly because a pointer to member cannot name a member inside DoorGlass; the rest
    // of the glass record keeps its values.
    u.DoorGlass.Description.clear();
    u.PanelGlass.Description.clear();
    ResetFields(
        u, &UnitState::Qty, &UnitState::OptionsConfirmed, &UnitState::KOVGlassPricing,
        &UnitState::NoInstall, &UnitState::NoChannel, &UnitState::drDeductInline,
        &UnitState::Pellor, &UnitState::PellorWash, &UnitState::StockLiteIndex,
        &UnitState::strDoorLev, &UnitState::drLevVal, &UnitState::strHeadrLev,
        &UnitState::drHeadVal, &UnitState::noDoor, &UnitState::drLevSide, &UnitState::drLevMove,
        &UnitState::drHeadMove, &UnitState::EntryErrorFlag, &UnitState::OverrideAnswer,
        &UnitState::CurrentSlot, &UnitState::ColorCode, &UnitState::DoorGlassIndex,
        &UnitState::AcrylicDam, &UnitState::MetalDam, &UnitState::Threshold, &UnitState::DoorHandle,
        &UnitState::HingeSeal, &UnitState::DoorStrike, &UnitState::DoorSweep, &UnitState::clampFace,
        &UnitState::PanelInstall, &UnitState::WallGap, &UnitState::BtmGap, &UnitState::TopGap,
        &UnitState::AtWall, &UnitState::AtBtm, &UnitState::AtTop, &UnitState::ordpart,
        &UnitState::ordnumber, &UnitState::BuildDate, &UnitState::ShipDate, &UnitState::ordship,
        &UnitState::Comments, &UnitState::Complaint, &UnitState::ReturnEmail, &UnitState::LeftSlots,
        &UnitState::RightSlots, &UnitState::LeftWallPlumb, &UnitState::RightWallPlumb,
        &UnitState::LeftAngledWall, &UnitState::RightAngledWall, &UnitState::ManualClamps,
        &UnitState::ManualTbars, &UnitState::ManualHooks, &UnitState::xHardware);
}

}  // namespace heavyglass
