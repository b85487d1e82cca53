// Where the program puts clamps and towel bars by itself, for the panels of
// one side of the door (the left side and the right side are mirrors: what
// faces the door on the left is the Right edge): top and bottom clamps from
// the edge choices, wall clamps, glass-to-glass clamps at the joints, the
// sleeve-over clip, and the dealer's manual clamps and towel bars turned into
// the automatic lists (auto_fittings.h). Also the manual clamp records'
// tests and deletions that the edge choices ask about. The product form's
// layout pass calls them; they read the unit state.
#pragma once

#include <string>

namespace heavyglass {

// The distance of the automatic wall and glass-to-glass clamps from a
// panel's top or bottom edge: ClampEdge where the program keeps it apart
// from the hinges' distance, else HngEdge.
double PanelClampEdge();

// Clamps stand 6 in from the ends of glass of the profile's long length
// (30 in) and more, 4 from 24 in, else 3.
double ClampEdgeDistance(double length);

// The glass-to-glass clamp types of the joint after panel i of a side (at
// the post of slot i + 1), for the panel next to the door side of the joint
// and for the one beyond it; 0 where none fits.
int JointNearClampType(bool left, int i);
int JointFarClampType(bool left, int i);
// The post of slot i + 1 is 90, 135 or 180 degrees either way.
bool JointNeedsGtg(bool left, int i);

// Slot i + 1 of a side begins with "Wall" (an angled wall: but is not "Wall").
bool IsWallBeyond(bool left, int i);
bool IsAngledWallBeyond(bool left, int i);

// The top clamps of slot i; the wall, glass-to-glass and sleeve-over clamps
// of panel i.
void AddTopClamps(bool left, int i);
void AddPanelClamps(bool left, int i, bool includeGtg);
// Empties the side's automatic list and fills it slot by slot: top, wall
// and joint, then bottom clamps.
void BuildAutoClamps(bool left, bool includeGtg);
// Appends the side's manual clamps that are not deleted; a glass-to-glass
// clamp becomes a pair on the two panels of its joint. A record that names
// no panel to join is left out with a warning line.
void CollectManualClamps(bool left);
// Empties the side's towel-bar list and fills it from the manual records.
void CollectManualTbars(bool left);

// The EdgeLocation digit before the closing parenthesis of a location or
// panel text ("Top(3)", "Left panel(2)"); -1 when there is none.
int ClampLocationCode(const std::string& text);
// The side letter of a manual record's panel text: true for "L".
bool IsLeftPanelText(const std::string& panelLoc);

// Manual clamps on top edges, on bottoms, seats and rises, or on the wall
// edge of a panel that meets a wall; deleting marks them and packs the list.
bool HasTopManualClamps();
bool HasBottomManualClamps();
bool HasWallManualClamps();
void DeleteTopManualClamps();
void DeleteBottomManualClamps();
void DeleteWallManualClamps();
void PackManualClamps();
bool HasGlassToGlassManualClamp();
// An automatic glass-to-glass clamp of 135 (90) degrees on the outer edge of
// a panel whose next post is 135 (90).
bool HasGlassToGlass135Clamp();
bool HasGlassToGlass90Clamp();

// Marks deleted the manual clamps, towel bars and robe hooks of the side's
// panels from slot i outward, and its clamps of panel i - 1 on the edge that
// faced slot i.
void MarkSlotFittingsDeleted(bool left, int i);

}  // namespace heavyglass
