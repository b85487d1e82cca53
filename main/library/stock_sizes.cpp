// Stock doors and stock glass of module SharedControls: see stock_sizes.h.
#include "main/library/stock_sizes.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/library/door_options.h"
#include "main/library/finishes.h"
#include "main/pricing/stock_status.h"
#include "main/pricing/tvx_bypass.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SharedControls {

namespace {

// Each call builds a fresh map of the default rules, which lets RestoreStockRules undo whatever
// was installed or removed.
std::map<std::string, StockRule> LineStockRules() {
    return {{"Fhd", StockSizes::CheckHingeStock}, {"Hyb", StockSizes::CheckHybridStock},
            {"Lmb", StockSizes::CheckLmbStock},   {"Lqb", StockSizes::CheckLqbStock},
            {"Oxb", StockSizes::CheckOxbStock},   {"Hvb", StockSizes::CheckHvbStock},
            {"Tvb", StockSizes::CheckTvbStock},   {"Hvh", StockSizes::CheckHvhStock},
            {"Hvp", StockSizes::CheckHvpStock}};
}

std::map<std::string, StockRule>& Rules() {
    // The map is created with the default rules on first use, so InstallStockRule adds to or
    // replaces entries of a filled map.
    static std::map<std::string, StockRule> rules = LineStockRules();
    return rules;
}

// The stock rule of the line; the Lmb rule serves only the forms whose name
// ends in "f".
void RunStockRule(const std::string& line) {
    // This comes before the lookup, so an Lmb form with another name returns quietly even when no
    // rule is installed, and the stock fields of the unit state stay as they were.
    if (line == "Lmb" && basic::Right(ActiveFormName(), 1) != "f") return;
    auto rule = Rules().find(line);
    // An entry holding an empty function counts as missing; otherwise calling it would raise a
    // different exception, one that does not name the line.
    if (rule == Rules().end() || !rule->second) {
        throw basic::RuntimeError(5, "No stock rule is installed for the line " + line);
    }
    rule->second();
}

// The bead a non-stock door takes with its glass; nothing keeps the bead.
std::optional<std::string> DefaultDoorBead(const std::string& line, const std::string& glass) {
    const UnitState& u = Unit();
    bool lmb = line == "Lmb";
    // Lmb is kept out of this group whatever its door style; its handle decides instead. Clear
    // glass thus gives "3/16" on an Fhd door of style 1, and "1/4" on one of style 2 or on a Tvb.
    bool groupB = !lmb && (u.DoorStyle == 2 || line == "Tvb");
    bool throughGlass = lmb && IsNonKnockOnHandle();
    if (glass == "Br Solar Cool" || glass == "Gr Solar Cool" || glass == "Reeded") return "1/4";
    if (glass == "KD" || glass == "Clear" || glass == "Rain" || glass == "Pattern 62") {
        return groupB || throughGlass ? "1/4" : "3/16";
    }
    if (glass == "Grey") {
        if (groupB) return "1/4";
        // Here the bead already on the form is kept, where the clear and patterned glasses above
        // would set "1/4".
        if (throughGlass) return std::nullopt;
        return "3/16";
    }
    // The door style is tested again because the group leaves out Lmb, which with this glass does
    // follow the style. The handle plays no part.
    if (glass == "Aquatex") return groupB || u.DoorStyle == 2 ? "1/4" : "3/16";
    return std::nullopt;
}

// A cell of a loaded table: its text (empty for NULL or a missing field)
// and its number (nothing unless it reads as one).
std::optional<db::GridValue> Cell(const db::LoadedTable& table, long field, long record) {
    // The field range is checked before the cell is touched, since a record may have fewer fields
    // than the caller asks for.
    if (field < 0 || field >= table.FieldCount(record) || table.IsNull(field, record))
        return std::nullopt;
    return table(field, record);
}
std::string CellText(const db::LoadedTable& table, long field, long record) {
    const auto v = Cell(table, field, record);
    return v ? v->Text() : std::string();
}
// The comparison is exact, with no tolerance, so 27.88 does not match a stored 27.875. A text cell
// that reads as a number is compared by its value, and NULL matches nothing, not even 0.
bool CellEquals(const db::LoadedTable& table, long field, long record, double value) {
    if (field < 0 || field >= table.FieldCount(record) || table.IsNull(field, record)) return false;
    if (table.IsNumber(field, record)) return table.Number(field, record) == value;
    const db::GridValue v = table(field, record);
    return basic::IsNumeric(v.Text()) && v.Number() == value;
}

// The first stock-size row of the model at this width and height, in the
// door glass and stocked in the finish, with the handle length when given.
void FindStockRow(int model, double height, std::optional<int> handleLength) {
    UnitState& u = Unit();
    // The bead is cleared before any exit, so a search without a result leaves it empty.
    // IsStockSize is only ever raised to 1 here; a failed search does not lower it.
    u.StockBead.clear();
    const db::LoadedTable& rows = u.StockSizeRows;
    std::string glass = ControlText(names::DrGlass1);
    int finish = FinishColumnIndex(u.FinishIndex);
    if (finish == 0) return;
    for (long r = 0; r < rows.RecordCount(); ++r) {
        // The table is loaded with "Select *", so these field numbers are column positions: model,
        // width, height and glass in 0 to 3, the handle length in 7 and the bead in 15. The finish
        // column must hold exactly "X".
        if (!CellEquals(rows, 0, r, model) || !CellEquals(rows, 1, r, u.DoorWidth) ||
            !CellEquals(rows, 2, r, height) || CellText(rows, 3, r) != glass ||
            CellText(rows, finish, r) != "X") {
            continue;
        }
        if (handleLength && !CellEquals(rows, 7, r, *handleLength)) continue;
        u.IsStockSize = 1;
        u.StockBead = CellText(rows, 15, r);
        return;
    }
}

// The stock model of the hinged door for the suggestion; 0 for none.
int StockModelForDoor() {
    const UnitState& u = Unit();
    if (u.NoDoor || u.DoorWidth == 0 || u.UnitHeight == 0) return 0;
    if (ControlText(names::DrGlass1).empty()) return 0;
    // A hybrid is settled before the door style is looked at, so it gives 60 for any style.
    if (u.IsHybrid) return 60;
    bool standard = u.HandleKind == "Standard";
    if (u.DoorStyle == 1) return standard ? 18 : 38;
    if (u.DoorStyle == 2) return standard ? 19 : 20;
    return 0;
}

// The first text of a catalogue query; empty when it returns no row.
std::string CatalogueText(const std::string& sql, const db::Params& params) {
    db::RowSet rs = Unit().StockConnection.Query(sql, params);
    // No row and a NULL both come back as empty text, so callers cannot tell them apart.
    if (rs.Eof() || rs.Fields(0L).IsNull()) return {};
    return rs.Fields(0L).Text();
}

std::string StockLine() { return Unit().IsHybrid ? "Hyb" : "Fhd"; }

// The catalogue's height class of a stock door height.
std::string StockHeightCode(double height) {
    // Frame style 1 is asked for only with a non-hybrid door of style 1; everything else uses 0.
    int frameStyle = Unit().DoorStyle == 1 && !Unit().IsHybrid ? 1 : 0;
    return CatalogueText(
        "SELECT Code FROM HeightClasses WHERE Line = ? AND FrameStyle = ? AND Compare = '=' "
        "AND Height = ?",
        {StockLine(), frameStyle, height});
}

bool IsNeverStockCPull(const std::string& kit) {
    // An empty caption is not looked up and counts as not listed.
    return !kit.empty() && !CatalogueText(
                                "SELECT Code FROM StockKitCodes WHERE Kit = "
                                "'CPullNeverStock' AND Code = ?",
                                {kit})
                                .empty();
}

// The suffix of the stock code; "X" when no stock door fits the handle.
std::string StockSuffix() {
    const UnitState& u = Unit();
    // "X" is a marker that SuggestStockDoor turns into no suggestion, while empty text means a
    // stock door without a suffix. Handle kinds not named here therefore still get a suggestion.
    if (u.HandleKind == "Strike Plate" || u.HandleKind == "Cp/Tb Combo") return "X";
    if (u.HandleKind != "C-Pull") return {};
    // A span of 8 settles the matter without a query.
    if (u.PullSpan == 8 || IsNeverStockCPull(ControlCaption(names::optCPull))) return "X";
    return CatalogueText(
        "SELECT Code FROM StockSuffixes WHERE Line = ? AND Kind = 'Suffix' AND KeyValue = ?",
        {StockLine(), "C-Pull"});
}

// Runs a stock-glass query over the customer database, opened for it when
// it is not open already.
std::optional<std::pair<double, std::string>> FirstStockLite(const std::string& sql,
                                                             const db::Params& params) {
    UnitState& u = Unit();
    // This remembers whether the connection was opened here, so that one the caller already had
    // open is not closed under it.
    bool opened = false;
    if (!u.CustomerConnection.IsOpen()) {
        UnitDBase::OpenCustomerDb(u, UnitDBase::DatabasePassword());
        opened = true;
    }
    std::optional<std::pair<double, std::string>> lite;
    {
        // The record set lives only in this block, so it is gone before the connection it reads
        // from is closed. The values are copied out first.
        db::RowSet rs = u.CustomerConnection.Query(sql, params);
        if (!rs.Eof()) lite.emplace(rs.Fields("width").ToDouble(), rs.Fields("StockCode").Text());
    }
    if (opened) UnitDBase::CloseCustomerDb(u);
    return lite;
}

bool StockGlassAllowed() { return Unit().InHouse && !Unit().PrintingQuote; }

std::string StockGlassCode(const std::string& width, const std::string& height,
                           const std::string& bead, const std::string& glass,
                           const std::string& span, const std::string& edge,
                           const std::string& towelBar, bool polished) {
    // When stock glass is not allowed the code held in the unit state is left as it is, though the
    // caller gets empty text.
    if (!StockGlassAllowed()) return {};
    // Clearing before the query means that one that throws leaves no code from an earlier search
    // behind.
    Unit().StockGlassCode.clear();
    std::string sql =
        "SELECT width, StockCode FROM StockGlass WHERE width = ? AND height = ? AND "
        "thickness = ? AND color = ? AND CP_Span = ? AND CP_Edge = ? AND TBW = ?";
    if (polished) sql += " AND polished = '1'";
    auto lite = FirstStockLite(sql, {ParseDimensionOrZero(width), ParseDimensionOrZero(height),
                                     bead, glass, span, edge, towelBar});
    Unit().StockGlassCode = lite ? lite->second : std::string();
    return Unit().StockGlassCode;
}

}  // namespace

// A rule installed for a line that has one replaces it.
void InstallStockRule(const std::string& line, StockRule rule) { Rules()[line] = std::move(rule); }

// After this RunStockRule throws for a line until a rule is installed or the defaults are
// restored.
void RemoveStockRules() { Rules().clear(); }

void RestoreStockRules() { Rules() = LineStockRules(); }

void CheckStockSize(const std::string& line, float widthDeduction, float heightDeduction) {
    UnitState& u = Unit();
    if (u.LoadingUnit) return;
    // Only a stock row found gives a stock bead; a door without its sizes
    // has none yet.
    const bool sized = u.DoorWidth > 1 && u.UnitHeight > 1;
    if (sized) {
        // The rules read the sizes from the unit state, so the deductions are taken off there for
        // the length of the call. With a width of 30 and a deduction of 0.5 the rule sees 29.5,
        // and the state holds 30 again afterwards.
        u.DoorWidth -= widthDeduction;
        u.UnitHeight -= heightDeduction;
        try {
            RunStockRule(line);
        } catch (...) {
            // The sizes must be put back on this path too, or the unit would stay smaller by the
            // deductions after a failed rule.
            u.DoorWidth += widthDeduction;
            u.UnitHeight += heightDeduction;
            throw;
        }
        u.DoorWidth += widthDeduction;
        u.UnitHeight += heightDeduction;
    }
    // A bead already chosen is kept, but only after the rule has run, so the stock status is still
    // brought up to date.
    if (u.DoorBeadChosen) return;
    // The size test is repeated because without sizes the rule did not run, and IsStockSize could
    // be left from an earlier check.
    if (sized && u.IsStockSize == 1) {
        SetControlText(names::DrBead, u.StockBead);
    } else if (auto bead = DefaultDoorBead(line, ControlText(names::DrGlass1))) {
        SetControlText(names::DrBead, *bead);
    }
}

void FindStockSizeForModel(int model) {
    const UnitState& u = Unit();
    bool transom = u.TransomOption == 2 || u.TransomOption == 3;
    // With transom option 2 or 3 the door is lower than the unit, so its own height is matched. A
    // door height of 76 with an adjustment of 0.5 looks for rows of exactly 76.5.
    double height = (transom ? u.DoorHeight : u.UnitHeight) + u.ThresholdHeightAdjust;
    FindStockRow(model, height, std::nullopt);
}

void FindStockSizeByHandles(int model) {
    UnitState& u = Unit();
    // Where the two doors' lengths differ the left door's counts.
    int left = TvxBypass::TowelBarLength(u.TowelBarLeft);
    int right = TvxBypass::TowelBarLength(u.TowelBarRight);
    std::optional<int> handle;
    // Without a towel bar on either side no handle length is asked for, and the first row that
    // fits in all else is taken.
    if (left > 0 || right > 0) handle = left;
    FindStockRow(model, u.UnitHeight, handle);
    // This corrects the bead of the row just found. A failed search cannot pass even if
    // IsStockSize is still 1, because FindStockRow has cleared the bead.
    if (u.IsStockSize == 1 && (model == 49 || model == 50) &&
        ControlText(names::DrGlass1) == "Clear" && u.StockBead == "3/16") {
        u.StockBead = "1/4";
    }
}

// Gives the field of the loaded stock-size table that marks a finish as stocked. Zero can stand
// for none because field 0 holds the model. Finish 6 shares field 8 here, whereas
// StockFinishColumn has no column for it.
int FinishColumnIndex(int finishIndex) {
    switch (finishIndex) {
        case 0:
        case 6:
        case 7:
            return 8;
        case 1:
            return 10;
        case 2:
            return 9;
        case 3:
            return 14;
        case 8:
            return 13;
        case 9:
            return 11;
        default:
            return 0;
    }
}

std::string StockFinishColumn(int finishIndex) {
    switch (finishIndex) {
        case 0:
        case 7:
            return "silver";
        case 1:
            return "satin";
        case 2:
            return "gold";
        case 3:
            return "bb";
        case 8:
            return "orb";
        case 9:
            return "nic";
        default:
            return {};
    }
}

std::string SuggestStockDoor() {
    UnitState& u = Unit();
    int model = StockModelForDoor();
    // These tests come before any query, so a door that cannot have a suggestion costs no database
    // access.
    if (u.PolyStrike || model == 0 || u.FinishIndex == 6) return {};
    std::string finish = StockFinishColumn(u.FinishIndex);
    if (finish.empty()) return {};
    db::Connection& stock = u.StockConnection;
    // A column name cannot be passed as a query parameter, so it is checked against the table and
    // quoted before it is joined into the statement.
    std::string column = db::QuoteName(stock.CheckedColumn("Stock_Sizes", finish));
    // The first row is the lowest door that is large enough, and the narrowest at that height. For
    // a 28 by 70 door, a stocked 30 by 72 is chosen over a 28 by 76.
    db::RowSet rs = stock.Query(
        "SELECT Width, Height FROM Stock_Sizes WHERE ModelDescription = ? AND Width >= ? AND "
        "Height >= ? AND GlassType = 'KD' AND bead = ? AND " +
            column + " = 'X' ORDER BY Height, Width",
        {model, u.DoorWidth, u.UnitHeight, ControlText(names::DrBead)});
    if (rs.Eof()) return {};
    double width = rs.Fields(0L).ToDouble();
    double height = rs.Fields(1L).ToDouble();
    // The record set is finished with before the suffix and height lookups query the same
    // connection.
    rs.Close();

    std::string suffix = StockSuffix();
    if (suffix == "X") return {};
    // The width is written in tenths without the point: 27.5 gives "275" and 28 gives "280". A
    // hybrid adds its hinge side, as in "280L".
    std::string digits = basic::Replace(basic::Format(width, "00.0"), ".", "");
    if (u.IsHybrid) digits += u.HingeSide == "Left" ? "L" : "R";
    // The suggested door's part has no code for Matte Black.
    const std::string finishCode =
        u.FinishIndex == kMatteBlack ? std::string() : StockFinishCode(u.FinishIndex);
    return StockHeightCode(height + u.ThresholdHeightAdjust) + digits + "-00" + finishCode + suffix;
}

std::string FindStockGlass(const std::string& width, const std::string& height,
                           const std::string& bead, const std::string& glass, bool polished) {
    // The handle values come from the unit state, so PullSpan, PullEdge and TowelBarSize must be
    // current before the call.
    const UnitState& u = Unit();
    return StockGlassCode(width, height, bead, glass, basic::Str(u.PullSpan),
                          basic::Str(u.PullEdge), basic::Str(u.TowelBarSize), polished);
}

std::string FindStockDoorGlass(const std::string& width, const std::string& height,
                               const std::string& bead, const std::string& glass) {
    // The handle values are fixed rather than read from the unit, and only polished glass is
    // accepted.
    return StockGlassCode(width, height, bead, glass, "0", "2", "0", true);
}

std::string FindStockPanelGlass(std::string& width, const std::string& height,
                                const std::string& bead, const std::string& glass,
                                const std::string& edgeWork) {
    if (!StockGlassAllowed()) return {};
    // A width of 20 accepts lites from 19.5 to 20.4375. The nearest wins, and of two equally near,
    // such as 19.75 and 20.25, the narrower.
    double w = ParseDimensionOrZero(width);
    // The closest width of the lites that fit.
    auto lite = FirstStockLite(
        "SELECT width, StockCode FROM StockGlass WHERE width BETWEEN ? AND ? AND height = ? "
        "AND thickness = ? AND color = ? AND CP_Span = '0' AND CP_Edge = '0' AND TBW = '0' "
        "ORDER BY ABS(width - ?), width",
        {w - 0.5, w + 0.4375, ParseDimensionOrZero(height), bead, glass, w});
    // Any edge work rules out a stock lite, and this return leaves the caller's width untouched.
    if (!lite || !edgeWork.empty()) return {};
    // The caller's width becomes that of the lite found, so later steps work with the real glass.
    // An equal width keeps the caller's own text. Unlike StockGlassCode, this search does not
    // store its code in the unit state.
    if (lite->first != w) width = FormatDimension(lite->first);
    return lite->second;
}

}  // namespace SharedControls
}  // namespace hubara
