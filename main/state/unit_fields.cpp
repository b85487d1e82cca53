#include "main/state/unit_fields.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace hubara {

namespace {

std::string Text(const std::string& v) { return v; }
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(float v) { return basic::StrSingle(v); }
std::string Text(double v) { return basic::Str(v); }
std::string Text(int16_t v) { return basic::Str(v); }
std::string Text(int32_t v) { return basic::Str(v); }

template <class T>
void Assign(T& field, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = basic::EqualsNoCase(text, "True");
    } else {
        field = static_cast<T>(basic::Val(text));
    }
}

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, std::string>) return FieldKind::Text;
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Switch;
    return FieldKind::Number;
}

// Offset and size of the member `get` names, measured on a probe state.
template <class Get>
void Place(UnitField& f, Get get) {
    static const UnitState probe;
    const auto& member = get(probe);
    f.offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&member) -
                                        reinterpret_cast<const char*>(&probe));
    f.size = sizeof(member);
}

// A field that reads and sets as text; `get` takes the state (const or not)
// and returns the member.
template <class Get>
UnitField Field(std::string name, Get get, OnReset when,
                std::remove_cvref_t<decltype(get(std::declval<UnitState&>()))> value = {}) {
    using T = decltype(value);
    UnitField f;
    f.name = std::move(name);
    f.kind = KindOf<T>();
    f.onReset = when;
    f.text = [get](const UnitState& u) { return Text(get(u)); };
    f.assign = [get](UnitState& u, const std::string& text) { Assign(get(u), text); };
    if (when != OnReset::Kept) {
        f.reset = [get, value](UnitState& u) { get(u) = value; };
        f.resetText = Text(value);
    }
    Place(f, get);
    return f;
}

// A field that only reads; `text` gets the member.
template <class Get, class Show>
UnitField Other(std::string name, Get get, Show text, OnReset when = OnReset::Kept,
                std::function<void(UnitState&)> reset = {}) {
    UnitField f;
    f.name = std::move(name);
    f.onReset = when;
    f.text = [get, text](const UnitState& u) { return text(get(u)); };
    f.reset = std::move(reset);
    Place(f, get);
    return f;
}

// Every element of an array member, named NAME(i).
template <class Get>
void Elements(std::vector<UnitField>& out, const std::string& name, Get get, OnReset when) {
    const std::size_t n =
        std::tuple_size_v<std::remove_cvref_t<decltype(get(std::declval<UnitState&>()))>>;
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(Field(
            name + "(" + std::to_string(i) + ")",
            [ get, i ](auto& u) -> auto& { return get(u)[i]; }, when));
    }
}

std::string Count(std::size_t n) { return std::to_string(n); }

#define MEMBER(path) \
    [](auto& u) -> auto& { return u.path; }
#define FIELD(path, ...) Field(#path, MEMBER(path), __VA_ARGS__)

using enum OnReset;

void ProgramRunFields(std::vector<UnitField>& f) {
    for (UnitField x :
         {FIELD(ProgramFolder, Kept), FIELD(SettingsPath, Kept), FIELD(UserName, Kept),
          FIELD(InHouse, Kept), FIELD(NetworkInstall, Kept), FIELD(ShowModel, Kept),
          FIELD(MetricOutput, Kept), FIELD(BothOutput, Kept), FIELD(OutOfSquareMode, Kept),
          FIELD(UseOutlook, Kept), FIELD(DefaultStdFactor, Kept), FIELD(DefaultLmoFactor, Kept),
          FIELD(DefaultTvnFactor, Kept)})
        f.push_back(std::move(x));
    const auto open = [](const db::Connection& c) { return Text(c.IsOpen()); };
    f.push_back(Other("StockConnection", MEMBER(StockConnection), open));
    f.push_back(Other("CustomerConnection", MEMBER(CustomerConnection), open));
    f.push_back(Other("StockTables", MEMBER(StockTables),
                      [](const db::TableCache& c) { return Text(c.Trusted()); }));
    f.push_back(Other("ActiveForm", MEMBER(ActiveForm),
                      [](const forms::Form* form) { return form ? form->Name() : std::string(); }));
    // A loaded table reads as its record count.
    const auto records = [](const auto& g) { return std::to_string(g.RecordCount()); };
    f.push_back(Other("ControlRows", MEMBER(ControlRows), records));
    f.push_back(Other("PriceRows", MEMBER(PriceRows), records));
    f.push_back(Other("ContractPriceRows", MEMBER(ContractPriceRows), records));
    f.push_back(Other("StockSizeRows", MEMBER(StockSizeRows), records));
    f.push_back(Other("GlassPriceRows", MEMBER(GlassPriceRows), records));
    f.push_back(Other("EmailRows", MEMBER(EmailRows), records));
}

void CustomerAndQuoteFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(CustomerName, Customer),  FIELD(CustomerNumber, Customer),
             FIELD(City, Customer),          FIELD(State, Customer),
             FIELD(Entered, Customer),       FIELD(FactorCode, Customer),
             FIELD(HvnFactor, Customer, 1),  FIELD(LmFactor, Customer, 1),
             FIELD(PartNumber, Reset),       FIELD(OrderNumber, Reset),
             FIELD(BuildDate, Reset),        FIELD(ShipDate, Reset),
             FIELD(ShipVia, Reset),          FIELD(Comments, Reset),
             FIELD(Complaint, Reset, "0"),   FIELD(ReturnEmail, Reset),
             FIELD(ContactName, Kept),       FIELD(QuoteNumber, Reset),
             FIELD(PendingImportPath, Kept), FIELD(ExportPath, Reset),
             FIELD(DeleteAfterLoad, Kept),   FIELD(QuotePending, Kept),
             FIELD(LoadingUnit, Kept),       FIELD(QuoteForm, First),
             FIELD(LastFilterField, Kept),   FIELD(LastFilterValue, Kept),
             FIELD(AllocationNumber, Kept),  FIELD(PrintingQuote, First),
             FIELD(PageNumber, Kept),        FIELD(PartLineCount, Kept),
             FIELD(ConfirmationSent, Kept),  FIELD(GlassCostOfferArmed, Kept),
             FIELD(UpdateAnswer, Kept),
         })
        f.push_back(std::move(x));
    // Lists read as their length.
    const auto length = [](const auto& list) { return Count(list.size()); };
    f.push_back(Other("AllocationLines", MEMBER(AllocationLines), length));
    f.push_back(FIELD(AllocationLineCount, Kept));
    f.push_back(Other("GlassLines", MEMBER(GlassLines), length));
    f.push_back(FIELD(GlassLineCount, Kept));
    Elements(f, "LayoutMarkTexts", MEMBER(LayoutMarkTexts), Kept);
    Elements(f, "DrawingMarkTexts", MEMBER(DrawingMarkTexts), Kept);
}

void DimensionFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(DoorWidth, Reset),
             FIELD(UnitHeight, Reset),
             FIELD(DoorHeight, Reset),
             FIELD(Inline1, Reset),
             FIELD(Inline2, Reset),
             FIELD(Inline3, Reset),
             FIELD(Inline4, Reset),
             FIELD(Return1, Reset),
             FIELD(Return2, Reset),
             FIELD(Rise1, Reset),
             FIELD(Rise2, Reset),
             FIELD(Opening, Reset),
             FIELD(LevelOpening, Reset),
             FIELD(Slope1, Reset),
             FIELD(Slope2, Reset),
             FIELD(Slope3, Reset),
             FIELD(Slope4, Reset),
             FIELD(Plumb1, Reset),
             FIELD(Plumb2, Reset),
             FIELD(Plumb3, Kept),
             FIELD(Plumb4, Kept),
             FIELD(LeftWallPlumb, Reset, "0"),
             FIELD(RightWallPlumb, Reset, "0"),
             FIELD(TowelBarUp, Reset),
             FIELD(UnitHeightText, Reset),
             FIELD(ThresholdPanelAdjust, Reset),
             FIELD(ThresholdDoorAdjust, Reset),
             FIELD(ThresholdHeightAdjust, Reset),
             FIELD(FrontTholdExtra, Kept),
         })
        f.push_back(std::move(x));
}

void OptionFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(HingeSide, Reset),    FIELD(PanelSide, Reset),
             FIELD(ReturnSide, Reset),   FIELD(DoorLocation, Reset),
             FIELD(PostAngle, Reset),    FIELD(HandleKind, Reset),
             FIELD(KnobChoice, Kept),    FIELD(FinishIndex, Reset, -1),
             FIELD(CustomColor, Reset),  FIELD(Qty, Reset, 1),
             FIELD(TJambs, Reset),       FIELD(ThresholdKind, Reset, 5),
             FIELD(HeaderPiece, Reset),  FIELD(TransomOption, Reset),
             FIELD(HandleStyle, Reset),  FIELD(TowelBarSize, Reset),
             FIELD(TowelBar1, Reset),    FIELD(TowelBar2, Reset),
             FIELD(TowelBarLeft, Reset), FIELD(TowelBarRight, Reset),
             FIELD(PullSpan, Reset),     FIELD(PullEdge, Reset),
             FIELD(No116, Reset),        FIELD(ButtGlazed, Reset),
             FIELD(PolyStrike, Reset),   FIELD(AngledButtress, Reset),
         })
        f.push_back(std::move(x));
    Elements(f, "ExtraHardware", MEMBER(ExtraHardware), Reset);
    for (UnitField x : {
             FIELD(OnePanel, Reset),
             FIELD(NoDoor, Reset),
             FIELD(DoorStyle, Reset),
             FIELD(IsHybrid, Reset),
             FIELD(DoorCount, Reset, 1),
             FIELD(NotchCount, Reset),
             FIELD(ButtressCount, Reset),
             FIELD(PanelUnits, Reset),
             FIELD(CoatingPrice, Reset),
             FIELD(CoatingWashPrice, Reset),
             FIELD(CoatingWashChoice, Reset),
             FIELD(MiterSide, Kept),
         })
        f.push_back(std::move(x));
}

void GlassAndStockFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(DoorGlassWidth, Reset),
             FIELD(DoorGlassHeight, Reset),
             FIELD(TransomGlassWidth, Reset),
             FIELD(TransomGlassHeight, Reset),
             FIELD(PanelGlass1Width, Reset),
             FIELD(PanelGlass1Height, Reset),
             FIELD(PanelGlass2Width, Reset),
             FIELD(PanelGlass2Height, Reset),
             FIELD(PanelGlass3Width, Reset),
             FIELD(PanelGlass3Height, Reset),
             FIELD(PanelGlass4Width, Reset),
             FIELD(PanelGlass4Height, Reset),
             FIELD(PanelGlass5Width, Reset),
             FIELD(PanelGlass5Height, Reset),
             FIELD(PanelGlass6Width, Reset),
             FIELD(PanelGlass6Height, Reset),
             FIELD(DoorSqFt, Kept),
             FIELD(PanelSqFt, Kept),
             FIELD(KdSqFt, Kept),
             FIELD(DoorHoleCount, Kept),
             FIELD(DoorEdgeLength, Kept),
             FIELD(GlassNotchCount, Kept),
             FIELD(PanelPolishedEdge, Kept),
             FIELD(PanelMiterEdge, Kept),
         })
        f.push_back(std::move(x));
    f.push_back(Other(
        "GlassPieces", MEMBER(GlassPieces), [](const auto& list) { return Count(list.size()); },
        First, [](UnitState& u) { u.GlassPieces.clear(); }));
    for (UnitField x : {
             FIELD(GlassPieceCount, First),
             FIELD(DoorBeadChosen, First),
             FIELD(IsStockSize, Reset),
             FIELD(SizeClass, Reset),
             FIELD(StockCode, Reset),
         })
        f.push_back(std::move(x));
    Elements(f, "StockCodeParts", MEMBER(StockCodeParts), Reset);
    for (UnitField x : {
             FIELD(StockGlassCode, Kept),
             FIELD(StockBead, Reset),
             FIELD(DoorKitCode, Kept),
             FIELD(PanelKitCode, Kept),
             FIELD(StrikeNote, Reset),
             FIELD(SealPart, Kept),
         })
        f.push_back(std::move(x));
}

void PricingAndPlanFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(BasePrice, Kept),
             FIELD(BasePriceText, Kept),
             FIELD(NoDoorCredit, Kept),
             FIELD(AdaptorAdder, Kept),
             FIELD(StepboxAdder, Kept),
             FIELD(GlassMarkup, Kept),
             FIELD(SizeMarkup, Kept),
             FIELD(PanelMarkup, Kept),
             FIELD(OptionAdder, Kept),
             FIELD(FabAdder, Kept),
             FIELD(EdgeAdder, Kept),
             FIELD(PanelGlassAdder, Kept),
             FIELD(TransomAdder, Kept),
             FIELD(HeaderAdder, Kept),
             FIELD(QtAdder, Kept),
             FIELD(HoleAdder, Kept),
             FIELD(ListPrice, Reset),
             FIELD(NetPrice, Reset),
             FIELD(ContractPriceUsed, Kept),
             FIELD(PriceLookupFailures, Kept),
             FIELD(PriceRowMaxWidth, Kept),
             FIELD(PriceModelLetters, Kept),
             FIELD(PriceModelFinish, Kept),
             FIELD(PriceModelGlass, Kept),
             FIELD(PriceTraceA, Kept),
             FIELD(PriceTraceB, Kept),
             FIELD(HeightInvalid, Reset),
             // The next form starts with the straight view; the zoom stays.
             FIELD(PlanView.Width, Kept),
             FIELD(PlanView.Height, Kept),
             FIELD(PlanView.PanX, Reset),
             FIELD(PlanView.PanY, Reset),
             FIELD(PlanView.Distance, Kept),
             FIELD(PlanView.Pitch, Reset),
             FIELD(PlanView.Yaw, Reset),
             FIELD(PlanView.Roll, Reset),
             FIELD(PlanView.Scale, Kept),
             Other("PlanView.Target", MEMBER(PlanView.Target),
                   [](const forms::PictureBox* p) { return Text(p != nullptr); }),
         })
        f.push_back(std::move(x));
    Elements(f, "PlanCoordinates", MEMBER(PlanCoordinates), Kept);
    f.push_back(FIELD(DragStart.X, Kept));
    f.push_back(FIELD(DragStart.Y, Kept));
}

#undef FIELD
#undef MEMBER

std::vector<UnitField> MakeFields() {
    std::vector<UnitField> f;
    ProgramRunFields(f);
    CustomerAndQuoteFields(f);
    DimensionFields(f);
    OptionFields(f);
    GlassAndStockFields(f);
    PricingAndPlanFields(f);
    return f;
}

}  // namespace

const std::vector<UnitField>& UnitFields() {
    static const std::vector<UnitField> fields = MakeFields();
    return fields;
}

const UnitField* FindUnitField(std::string_view name) {
    for (const UnitField& f : UnitFields())
        if (basic::EqualsNoCase(f.name, name)) return &f;
    return nullptr;
}

void ResetUnitFields(UnitState& state, OnReset when) {
    for (const UnitField& f : UnitFields())
        if (f.onReset == when && f.reset) f.reset(state);
}

}  // namespace hubara
