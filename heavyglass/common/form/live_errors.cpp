#include "heavyglass/common/form/live_errors.h"

#include <algorithm>
#include <utility>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

LiveErrorRows::iterator Find(LiveErrorRows& rows, const std::string& key) {
    return std::find_if(rows.begin(), rows.end(),
                        [&key](const LiveErrorRow& r) { return r.Key == key; });
}

void Show(forms::Form& form, const char* name, const std::string& text) {
    forms::Control* box = form.Find(name);
    if (!box) return;
    box->Set(box->DefaultProperty(), text);
    box->SetVisible(basic::InStr(text, "!") > 0);
}

std::string BoxText(forms::Form& form, const char* name) {
    forms::Control* box = form.Find(name);
    return box ? box->Get(box->DefaultProperty()).value_or("") : "";
}

}  // namespace

bool ReplaceRow(LiveErrorRows& rows, const std::string& key, LiveErrorRow row) {
    auto at = Find(rows, key);
    if (at == rows.end()) return false;
    *at = std::move(row);
    return true;
}

bool RemoveRow(LiveErrorRows& rows, const std::string& key) {
    auto at = Find(rows, key);
    if (at == rows.end()) return false;
    rows.erase(at);
    return true;
}

bool InsertRowAfter(LiveErrorRows& rows, const std::string& key, LiveErrorRow row) {
    auto at = Find(rows, key);
    if (at == rows.end()) return false;
    rows.insert(at + 1, std::move(row));
    return true;
}

std::vector<std::string> MissingEntries(const forms::Form& form, const char* ending) {
    std::vector<std::string> lines;
    for (auto [box, entry] : {std::pair{"txtDoorWidth", "Door Width"},
                              {"txtDrHeight", "Door Height"},
                              {"txtUnitHeight", "Unit Height"}}) {
        const forms::Control* c = form.Find(box);
        const std::string text = c ? c->Get("Text").value_or("") : "";
        if (c && (text.empty() || text == "0"))
            lines.push_back(std::string("! Enter ") + entry + ending);
    }
    return lines;
}

void LiveErrors(forms::Form& form, const LiveErrorRows& rows, bool loading) {
    std::string warnings = std::string(kWarningHeading) + "\r\n";
    std::string errors = std::string(kErrorHeading) + "\r\n";
    if (!loading) {
        for (const LiveErrorRow& row : rows) {
            for (const std::string& line : row.Lines()) {
                if (line.empty() || row.Box == CheckBox::None) continue;
                std::string& box = row.Box == CheckBox::Warning ? warnings : errors;
                box += line;
                if (basic::Right(line, 2) != "\r\n") box += "\r\n";
            }
        }
    }
    Unit().HasWarnings = warnings.size() > 36;
    Show(form, names::txtWarn, warnings);
    Show(form, names::txtError, errors);
}

bool CheckErrors(forms::Form& form, const std::function<void()>& liveErrors) {
    UnitState& u = Unit();
    u.EntryErrorFlag = 0;
    liveErrors();
    const bool limitFailed = u.EntryErrorFlag > 0;
    const bool errorLines = basic::InStr(BoxText(form, names::txtError), "!") > 0;
    const std::string code = OverrideCode();
    const bool overridden = !code.empty() && u.OverrideAnswer == code;
    if (errorLines && !overridden) {
        u.EntryErrorFlag = 1;
        forms::MsgBox("Correct errors before continuing", forms::vbOKOnly);
        return true;
    }
    if (limitFailed) {
        forms::MsgBox(
            "Correct errors before continuing: the glass size and weight limits cannot "
            "be overridden.",
            forms::vbOKOnly);
        return true;
    }
    return false;
}

void PromptOverride() {
    if (!Start().InHouse) return;
    Unit().OverrideAnswer = forms::InputBox("Enter override code.", "Error Override", "");
}

std::string OverrideCode() { return Settings::Text(modINI::kGeneral, "OverrideCode", ""); }

std::vector<std::string> StockLengthLines(const std::string& family, bool described) {
    std::vector<std::string> errors;
    if (family.empty()) return errors;
    for (const mParts::PartsListRow& row : mParts::PartsList()) {
        if (row[0].rfind(family, 0) != 0) continue;
        const std::string& cuts = row[mParts::LengthText];
        const size_t last = cuts.rfind('~');
        if (last == std::string::npos) continue;
        const double max = SharedControls::PartMaxLength(row[0]);
        for (const std::string& piece : basic::Split(cuts.substr(0, last), "~")) {
            const double length = basic::Int(basic::Val(piece));
            if (length <= max) continue;
            std::string part = row[0];
            if (described)
                part += mParts::PartNumberForFinish(row[0]) + " " + mParts::PartDescription(row[0]);
            errors.push_back("! Part: " + part + " - Length required: " + basic::Str(length) +
                             " - Max is " + basic::Str(max) + "\"");
        }
    }
    return errors;
}

LiveErrorRow RainRow(const std::string& glass) {
    return {"Rain", CheckBox::Warning, [glass] {
                return LinesWhen(glass == "Rain",
                                 "! Please contact customer service for the price of Rain glass.");
            }};
}

LiveErrorRow PricesRow(CheckBox box) {
    return {"Prices", box, [] { return mParts::PriceWarnings(); }};
}

LiveErrorRow QuantityRow() {
    return {"Quantity", CheckBox::Error, [] {
                return LinesWhen(SharedVariables::Unit().Qty < 1,
                                 "! Unit quantity must be greater than zero.");
            }};
}

LiveErrorRow StockLengthsRow() {
    return {"StockLengths", CheckBox::Error,
            [] { return StockLengthLines(mParts::PartCode("Cut length family"), false); }};
}

LiveErrorRow SealLengthsRow(CheckBox sealBox) {
    return {"SealLengths", sealBox,
            [] { return StockLengthLines(mParts::PartCode("Cut length family seals"), true); }};
}

LiveErrorRow PanelHeightRow(std::function<std::string(const std::string& height)> check) {
    return {"PanelHeightLimits", CheckBox::Error, [check = std::move(check)] {
                std::vector<std::string> lines;
                const UnitState& u = SharedVariables::Unit();
                for (int j = 0; j <= kLastPanelSlot; ++j) {
                    if (!u.LeftSlots[j].GlassKD)
                        lines.push_back(check(basic::Str(u.LeftSlots[j].HeightR)));
                    if (!u.RightSlots[j].GlassKD)
                        lines.push_back(check(basic::Str(u.RightSlots[j].HeightL)));
                }
                return lines;
            }};
}

std::vector<std::string> NoPriceLines() {
    std::vector<std::string> errors;
    if (SharedControls::PricesWithheld()) return errors;
    for (const mParts::PartsListRow& row : mParts::PartsList())
        if (mParts::ToNumber(row[mParts::LinePrice]) == 0 &&
            mParts::ToNumber(row[mParts::PriceQuantity]) > 0)
            errors.push_back("! No price: " + basic::Replace(row[0], "*", "") +
                             mParts::PartNumberForFinish(row[0]) + " - " +
                             mParts::PartDescription(row[0]) + " -NOT AVAILABLE");
    return errors;
}

std::vector<std::string> LiteWeightAndPolishLines() {
    std::vector<std::string> lines;
    for (const auto& lite : mGlass::GlassPieces().Pieces) {
        if (!lite || lite->KdThisPanel) continue;
        lines.push_back(glass::CheckGlassWeight(lite->Weight().value_or(0)));
        lines.push_back(glass::CheckMinPolishWidth(basic::Str(lite->fullWidth()), lite->isMitered(),
                                                   lite->GlassDesc2));
    }
    return lines;
}

}  // namespace heavyglass
