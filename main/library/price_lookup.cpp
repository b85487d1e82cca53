// Price lookup: see price_lookup.h.
#include "main/library/price_lookup.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

// Price-table fields by position.
enum PriceField : long {
    // The price table is loaded with "Select *", so these numbers are the column positions of the
    // database table itself. Inserting or moving a column there shifts the prices read here.
    kModel = 0,
    kDoorGlass = 1,
    kPanelGlass = 2,
    kHeightLow = 3,
    kHeightHigh = 4,
    kWidthLow = 5,
    kWidthHigh = 6,
    kPanelLow = 7,
    kPanelHigh = 8,
    kSilverColumn = 9,
    kGoldColumn = 10,
    kBaseA = 11,
    kBaseB = 12,
    kBrushedNickelColumn = 13,
    kSatinSilverColumn = 16,
    kORBronzeColumn = 17,
    kBrushedBronzeColumn = 18,
    kMatteBlackColumn = 19,
};

double Field(long field, long row) { return Unit().PriceRows.Number(field, row); }
// A text field equals the text; an empty (NULL) field equals nothing, as
// the comparison of the catalogue's rows has it.
bool TextIs(long field, long row, const std::string& text) {
    return Unit().PriceRows.TextEquals(field, row, text);
}

// The size and glass tests of one price row.
bool FitsDoor(long row, int model, const std::string& glass, double height, double width) {
    // The low bounds are exclusive and the high bounds inclusive, so neighbouring rows do not
    // overlap: with height rows 70 to 76 and 76 to 80, a height of 76 fits only the first.
    return Field(kModel, row) == model && TextIs(kDoorGlass, row, glass) &&
           Field(kHeightLow, row) < height && height <= Field(kHeightHigh, row) &&
           Field(kWidthLow, row) < width && width <= Field(kWidthHigh, row);
}

bool FitsUnit(long row, int model, const std::string& doorGlass, const std::string& panelGlass,
              double height, double width, double panelSize) {
    // Unlike height and width, the panel range includes both ends. A size on the shared bound of
    // two rows fits both, and the callers' scan takes the earlier one.
    return FitsDoor(row, model, doorGlass, height, width) && TextIs(kPanelGlass, row, panelGlass) &&
           Field(kPanelLow, row) <= panelSize && panelSize <= Field(kPanelHigh, row);
}

// The ShowModel trace of the door lookups.
void TraceLookup(int model, const std::string& doorGlass) {
    // The glass shown is the one chosen on the form, which can differ from the glass the row was
    // matched on.
    const UnitState& u = Unit();
    if (!u.ShowModel) return;
    forms::MsgBox("Model: " + std::to_string(model) + " Height: " + basic::Str(u.UnitHeight) +
                  " Width: " + basic::Str(u.DoorWidth) + " Glass: " + doorGlass);
}

// Both ends count: InRange(m, 30, 32) accepts 30, 31 and 32.
bool InRange(int m, int lo, int hi) { return m >= lo && m <= hi; }

// These models may have separate letters for door style 1 and for the other styles; PriceModelCode
// looks up a style for them alone.
bool IsTwoCodeModel(int m) { return m == 6 || m == 8 || m == 10 || m == 12 || m == 16; }

}  // namespace

PriceCodeTables& PriceCodes() {
    static PriceCodeTables tables;
    return tables;
}

void LoadPriceCodes(db::Connection& stock) {
    // The letters are gathered in a local copy and moved into PriceCodes() at the end, so a query
    // that throws leaves the earlier tables whole.
    PriceCodeTables tables;
    db::RowSet models = stock.Query(
        "SELECT ModelIndex, DoorStyle, Letters FROM PriceModelCodes ORDER BY ModelIndex, "
        "DoorStyle");
    for (const auto& r : models.Rows())
        tables.Models.push_back(
            {static_cast<int>(r[0].ToLong()), static_cast<int>(r[1].ToLong()), r[2].ToString()});
    db::RowSet letters = stock.Query("SELECT Kind, KeyValue, Letter FROM PriceCodeLetters");
    for (const auto& r : letters.Rows()) {
        std::string kind = r[0].ToString();
        if (kind == "Finish")
            tables.FinishLetters[r[1].ToString()] = r[2].ToString();
        else if (kind == "Layout")
            tables.LayoutLetter = r[2].ToString();
        else if (kind == "Transom")
            tables.TransomLetter = r[2].ToString();
    }
    PriceCodes() = std::move(tables);
}

// A zero in a finish column means no price of its own, and some finishes then derive one from
// another column, rounded to a whole amount. A zero that is left after the fallbacks is returned
// as the price.
double GetFinishPrice(long row, double& price) {
    auto fallback = [](double amount) { return basic::Round(amount, 0); };
    double result = 0;
    switch (Unit().FinishIndex) {
        case 0:
            result = Field(kSilverColumn, row);
            break;
        case 1:
            result = Field(kSatinSilverColumn, row);
            break;
        case 2:
            result = Field(kGoldColumn, row);
            break;
        case 3:
            result = Field(kBrushedBronzeColumn, row);
            break;
        case 6:
            result = Field(kSilverColumn, row);
            // Twice base A: a base of 210 gives 420.
            if (result == 0) result = fallback(2 * Field(kBaseA, row));
            break;
        case 7:
            result = Field(kMatteBlackColumn, row);
            // The markup is on the brushed nickel column, so 250 there gives 300. If that column
            // is zero too the price stays 0, as base A is not tried for this finish.
            if (result == 0) result = fallback(1.2 * Field(kBrushedNickelColumn, row));
            break;
        case 8:
            result = Field(kORBronzeColumn, row);
            // Base A with its markup comes first, so 333 gives 399.6, rounded to 400. Base B is
            // the last resort and is taken as it stands, with neither markup nor rounding.
            if (result == 0) result = fallback(1.2 * Field(kBaseA, row));
            if (result == 0) result = Field(kBaseB, row);
            break;
        case 9:
            result = Field(kBrushedNickelColumn, row);
            if (result == 0) result = fallback(1.2 * Field(kBaseA, row));
            break;
        default:
            result = 0;
            break;
    }
    price = result;
    return result;
}

void LookupDoorBasePrice(int model, const std::string& glassOverride) {
    UnitState& u = Unit();
    const std::string d = ControlText(names::DrGlass1);
    const int m = model;

    // Models in neither list keep an empty default glass unless the caller passes an override.
    std::string p;
    if (m < 5 || m == 18 || m == 38 || m == 43 || m == 47)
        p = "Aquatex";
    else if (IsClearDefaultModel(m) || m == 19 || m == 20)
        p = "Clear";
    // The override replaces only the default. It has no effect where the form's own glass is used
    // for the match, as with "KD" or a stock door.
    if (!glassOverride.empty()) p = glassOverride;

    // Factory glass of a made-to-measure door (or a unit without a door) is
    // priced in the model's own glass; customer glass and stock doors in
    // their glass.
    const std::string glass = (d != "KD" && (u.IsStockSize == 0 || u.NoDoor)) ? p : d;

    const long rows = u.PriceRows.RecordCount();
    // The first fitting row ends the scan, so the order in which the table was loaded decides
    // between rows that both fit. A model 18 door in "Rain" that is not a stock size is matched as
    // "Aquatex".
    for (long r = 0; r < rows; ++r) {
        if (!FitsDoor(r, m, glass, u.UnitHeight, u.DoorWidth)) continue;
        TraceLookup(m, d);
        GetFinishPrice(r, u.BasePrice);
        // Only this lookup records the row's upper width; the unit and Tvb lookups leave the field
        // alone.
        u.PriceRowMaxWidth = Field(kWidthHigh, r);
        break;
    }
    // The model code is set whether or not a row fitted, so the part number follows the model even
    // when BasePrice is unchanged.
    PriceModelCode(m, d);
    u.GlassMarkup = 0;
}

void LookupUnitBasePrice(int& model, double width, double height, double panelSize) {
    UnitState& u = Unit();
    std::string d = ControlText(names::DrGlass1);
    std::string e = ControlText(names::PnGlass1);
    // This must stay ahead of the glass choice below, which turns model 46 into 30: the part
    // number is to carry the letters of 46 while the price comes from the rows of 30.
    PriceModelCode(model, d);

    // This is an alias of the caller's variable, so assigning to it changes the caller's model.
    int& m = model;
    std::string p;
    if (m == 6 || m == 8 || m == 10 || m == 12 || m == 16 || m == 22 || m == 23 ||
        InRange(m, 30, 32) || m == 35 || m == 36 || m == 61 || m == 62) {
        p = "Clear";
    } else if (m == 14 || m == 15) {
        p = "Pattern 62";
    } else if (InRange(m, 24, 27) || m == 44 || m == 45) {
        p = "Aquatex";
    } else if (m == 46) {
        p = "Clear";
        m = 30;
    }

    std::string doorGlass, panelGlass;
    // Stock units and customer glass are matched on the glasses named on the form, after patterned
    // ones are swapped for the glass the model group is priced in. Other units start from the
    // model's default.
    if (u.IsStockSize != 0 || d == "KD") {
        // The model is captured by value after 46 has become 30, so such a unit falls in the 24 to
        // 34 group: "Rain" becomes "Aquatex". For model 8 "Rain" becomes "Clear", and for model 14
        // "Pattern 62".
        auto substitute = [m](std::string& g) {
            const bool patterned = g == "Pattern 62" || g == "Rain";
            if (m < 14 || m == 16 || m == 17) {
                if (patterned) g = "Clear";
            } else if (m == 14 || m == 15) {
                if (g == "Rain") g = "Pattern 62";
            } else if (InRange(m, 24, 34) || m == 44 || m == 45) {
                if (patterned) g = "Aquatex";
            }
        };
        substitute(d);
        substitute(e);
        doorGlass = d;
        panelGlass = e;
    } else {
        // Only "Clear" and "Aquatex" survive as chosen; a patterned door on model 24 is therefore
        // priced as "Aquatex". The door cannot be "KD" in this branch, but the panel can, and
        // keeps it.
        doorGlass = (d == "Clear" || d == "Aquatex") ? d : p;
        panelGlass = (e == "Clear" || e == "Aquatex" || e == "KD") ? e : p;
        // Models 22 and 23 are not matched on "Aquatex" here, so it falls back to their default,
        // "Clear".
        if (m == 22 || m == 23) {
            if (doorGlass == "Aquatex") doorGlass = p;
            if (panelGlass == "Aquatex") panelGlass = p;
        }
        if (m == 14 || m == 15) {
            if (doorGlass == "Aquatex") doorGlass = "Pattern 62";
            if (panelGlass == "Aquatex") panelGlass = "Pattern 62";
        }
    }

    const long rows = u.PriceRows.RecordCount();
    for (long r = 0; r < rows; ++r) {
        if (!FitsUnit(r, m, doorGlass, panelGlass, height, width, panelSize)) continue;
        GetFinishPrice(r, u.BasePrice);
        break;
    }
}

void LookupTvbBasePrice(int& model) {
    UnitState& u = Unit();
    const std::string d = ControlText(names::DrGlass1);
    int& m = model;
    // With factory glass the bead decides the model, and a bead other than these two leaves it as
    // passed. With "KD" the bead is not read; several models are folded into one instead, so 55,
    // 57 and 58 are all priced as 54.
    if (d != "KD") {
        const std::string bead = ControlText(names::DrBead);
        if (bead == "1/4")
            m = 21;
        else if (bead == "3/8")
            m = 37;
    } else {
        if (m == 55 || m == 57 || m == 58)
            m = 54;
        else if (m == 59)
            m = 56;
        else if (m == 37)
            m = 21;
    }

    // Model 5 with factory glass has no Tvb row.
    const bool factoryGlass = d != "KD";
    // Model 5 can reach this test with factory glass only when the bead was neither "1/4" nor
    // "3/8", since either would have changed the model.
    if (!(factoryGlass && m == 5)) {
        const std::string glass = !factoryGlass ? "KD" : (u.IsStockSize == 0 ? "Clear" : d);
        const long rows = u.PriceRows.RecordCount();
        for (long r = 0; r < rows; ++r) {
            if (!FitsDoor(r, m, glass, u.UnitHeight, u.DoorWidth)) continue;
            TraceLookup(m, d);
            GetFinishPrice(r, u.BasePrice);
            break;
        }
    }
    PriceModelCode(m, d);
    u.GlassMarkup = 0;
}

void PriceModelCode(int model, const std::string& doorGlass) {
    UnitState& u = Unit();
    const PriceCodeTables& codes = PriceCodes();

    // The style-specific entry of a two-code model, else the model's one.
    const int style = IsTwoCodeModel(model) ? (u.DoorStyle == 1 ? 1 : 2) : 0;
    // A two-code model takes its style 1 entry for DoorStyle 1 and its style 2 entry otherwise.
    // The entries were loaded in order of model and style, so an any-style entry (0) is met first
    // and wins.
    for (const auto& entry : codes.Models) {
        if (entry.Model == model && (entry.DoorStyle == 0 || entry.DoorStyle == style)) {
            u.PriceModelLetters = entry.Letters;
            break;
        }
    }

    // Only the first character of the letter is used, and codes shorter than two letters are left
    // alone: "ABC" with "T" becomes "ATC".
    auto replaceSecond = [&u](const std::string& letter) {
        if (u.PriceModelLetters.size() >= 2 && !letter.empty())
            u.PriceModelLetters.replace(1, 1, letter, 0, 1);
    };
    if (IsBypassLayout060(ActiveFormName())) replaceSecond(codes.LayoutLetter);
    // This runs after the layout letter, so a transom overrides it when both apply.
    if (u.TransomOption != 0) replaceSecond(codes.TransomLetter);

    auto finish = codes.FinishLetters.find(std::to_string(u.FinishIndex));
    switch (u.FinishIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
        case 9:
            break;
        default:
            // A finish outside the list takes the "*" letter even if the table holds a row under
            // its own number.
            finish = codes.FinishLetters.end();
            break;
    }
    if (finish == codes.FinishLetters.end()) finish = codes.FinishLetters.find("*");
    u.PriceModelFinish = finish != codes.FinishLetters.end() ? finish->second : std::string();
    u.PriceModelGlass = doorGlass == "KD" ? "0" : "1";
    // The part number is the three parts joined without a separator, so they must all be set by
    // now: "AB", "S" and "1" give "ABS1".
    u.PartNumber = u.PriceModelLetters + u.PriceModelFinish + u.PriceModelGlass;
}

int TvbModelNumber() {
    // Any bead other than "1/4", an empty one included, selects the second number of each pair.
    const bool quarter = ControlText(names::DrBead) == "1/4";
    switch (Unit().HandleStyle) {
        case 2:
        case 10:
        case 13:
        case 16:
        case 17:
            return quarter ? 21 : 37;
        case 3:
        case 11:
        case 12:
            return quarter ? 55 : 58;
        case 1:
        case 9:
        case 14:
        case 15:
            return quarter ? 54 : 57;
        case 4:
            return quarter ? 56 : 59;
        default:
            return 0;
    }
}

bool IsClearDefaultModel(int m) { return m == 5 || InRange(m, 48, 53); }
bool IsModelGroup1(int m) { return m == 1 || m == 24 || m == 25; }
bool IsModelGroup2(int m) { return m == 4 || m == 26 || m == 27; }
bool IsTvbModel(int m) { return InRange(m, 21, 23) || InRange(m, 35, 37) || InRange(m, 54, 59); }
bool IsModelGroup4(int m) {
    return m == 5 || m == 14 || m == 15 || InRange(m, 43, 45) || InRange(m, 48, 53) || m == 80;
}

}  // namespace hubara::SharedControls
