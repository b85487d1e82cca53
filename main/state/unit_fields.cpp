/*
 * Builds, on first use, one constant table of rows that describe members of UnitState, then reads,
 * sets and resets a caller's state through those rows. Macros turn a member path into a row that
 * holds its name, value type, reset rule, accessor and measured place, and six functions append
 * the rows in turn. Reading goes from the row through Visit, which casts the accessor's untyped
 * pointer back to the recorded type, to a Text overload; setting takes the same path to Assign. A
 * reset is a set with the row's stored text, or a call of its clear function. The table keeps no
 * values of any state, so one table serves all of them.
 */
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

// Visit picks among these overloads by the member's exact type. A float has its own because it
// would otherwise widen to double and could show digits the float never held: 0.1f widens to about
// 0.10000000149.
std::string Text(const std::string& v) { return v; }
// Without this overload a bool would promote to int and print as a number. The word "True" is also
// the one Assign looks for, so a switch's text sets the same value again.
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(float v) { return basic::StrSingle(v); }
std::string Text(double v) { return basic::Str(v); }
std::string Text(int16_t v) { return basic::Str(v); }
std::string Text(int32_t v) { return basic::Str(v); }

// The reverse of Text. The branches are chosen at compile time because the numeric cast at the end
// would not compile for a string member.
template <class T>
void Assign(T& field, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Text other than "True", in whatever letter case, turns the switch off; that includes "1"
        // and empty text.
        field = basic::EqualsNoCase(text, "True");
    } else {
        // The cast brings the parsed number to the member's own type; for an integer member a
        // fraction is cut toward zero.
        field = static_cast<T>(basic::Val(text));
    }
}

// The match must be exact, since Visit later casts an untyped pointer to the type recorded here. A
// type not listed gives Other, and KindOf then makes the row one that assign skips.
template <class T>
constexpr FieldType TypeOf() {
    if constexpr (std::is_same_v<T, std::string>) return FieldType::String;
    if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
    if constexpr (std::is_same_v<T, float>) return FieldType::Single;
    if constexpr (std::is_same_v<T, double>) return FieldType::Double;
    if constexpr (std::is_same_v<T, int16_t>) return FieldType::Int16;
    if constexpr (std::is_same_v<T, int32_t>) return FieldType::Int32;
    return FieldType::Other;
}

constexpr FieldKind KindOf(FieldType t) {
    switch (t) {
        case FieldType::String:
            return FieldKind::Text;
        case FieldType::Bool:
            return FieldKind::Switch;
        case FieldType::Other:
            return FieldKind::Other;
        // Single, Double, Int16 and Int32 all arrive here. A value added to FieldType would count
        // as a number too unless it gets its own case.
        default:
            return FieldKind::Number;
    }
}

// The value a new configuration gets when the table names none.
const char* ZeroText(FieldType t) {
    // Each text is one that Assign turns into the type's empty value: "" leaves an empty string,
    // "False" is not "True", and "0" parses to zero.
    return t == FieldType::String ? "" : t == FieldType::Bool ? "False" : "0";
}

// Runs `fn` on the field's member as its own type.
template <class F>
decltype(auto) Visit(const UnitField& f, UnitState& u, F&& fn) {
    // The accessor drops the type, so the cast below must name the type the member really has. All
    // branches must also give `fn` the same return type, because decltype(auto) deduces a single
    // one: a string when reading, nothing when setting.
    void* at = f.at(u);
    switch (f.type) {
        case FieldType::String:
            // For a plain member `element` is 0 and this is the member itself. For the row
            // ExtraHardware(3) the accessor gives the array's first element and the index 3 steps
            // to the fourth.
            return fn(static_cast<std::string*>(at)[f.element]);
        case FieldType::Bool:
            return fn(static_cast<bool*>(at)[f.element]);
        case FieldType::Single:
            return fn(static_cast<float*>(at)[f.element]);
        case FieldType::Double:
            return fn(static_cast<double*>(at)[f.element]);
        case FieldType::Int16:
            return fn(static_cast<int16_t*>(at)[f.element]);
        // Both leave the switch for the int32_t return after it, which also gives the function a
        // value to return on its last path. Rows built by Other do not come this far: text uses
        // their `show`, and assign stops at CanAssign.
        case FieldType::Int32:
        case FieldType::Other:
            break;
    }
    return fn(static_cast<int32_t*>(at)[f.element]);
}

using At = void* (*)(UnitState&);

// Offset and size of the member `at` gives, measured on a probe state.
void Place(UnitField& f, std::size_t size) {
    // The accessor needs a real object to take an address in. One probe serves all rows, and as
    // just its addresses are used, the distance found holds for every UnitState.
    static UnitState probe;
    // The accessor gives an array's first element, so the index is added in bytes: element 3 of an
    // array of 4-byte values lies 12 bytes past the array's start.
    f.offset = static_cast<std::size_t>(static_cast<const char*>(f.at(probe)) -
                                        reinterpret_cast<const char*>(&probe)) +
               f.element * size;
    f.size = size;
}

// A field that reads and sets as text; `value` is its text after a reset
// (null: zero, empty or False).
UnitField Field(std::string name, FieldType type, std::size_t size, OnReset when, At at,
                const char* value = nullptr, std::size_t element = 0) {
    UnitField f;
    f.name = std::move(name);
    f.type = type;
    f.kind = KindOf(type);
    f.onReset = when;
    f.at = at;
    f.element = element;
    // A kept row leaves resetText empty, which is harmless because reset returns before reading
    // it. Otherwise a named value wins over the type's zero text, as "1" does for DoorCount.
    if (when != OnReset::Kept) f.resetText = value ? value : ZeroText(type);
    // Place reads f.at and f.element, so both must be set before this call.
    Place(f, size);
    return f;
}

// A field that only reads; `show` gives its text, `clear` (when set) puts
// a new configuration's value back.
UnitField Other(std::string name, std::size_t size, At at, std::string (*show)(const UnitState&),
                OnReset when = OnReset::Kept, void (*clear)(UnitState&) = nullptr) {
    // `kind` and `type` stay at their default, Other, which is what makes assign ignore the row. A
    // reset can therefore change the member through `clear` alone.
    UnitField f;
    f.name = std::move(name);
    f.onReset = when;
    f.at = at;
    f.show = show;
    f.clear = clear;
    Place(f, size);
    return f;
}

// Every element of an array member, named NAME(i).
template <class Array>
void Elements(std::vector<UnitField>& out, const std::string& name, At at, OnReset when) {
    using T = typename Array::value_type;
    // The count comes from the array's type, so a longer array gets more rows without a change
    // here. Each row shares the same accessor and differs by its index, counted from 0.
    for (std::size_t i = 0; i < std::tuple_size_v<Array>; ++i)
        out.push_back(Field(name + "(" + std::to_string(i) + ")", TypeOf<T>(), sizeof(T), when, at,
                            nullptr, i));
}

std::string Count(std::size_t n) { return std::to_string(n); }

// decltype does not evaluate the expression, so no UnitState is made. The path may lead through a
// part, as PlanView.PanX does.
#define TYPE(path) std::remove_cvref_t<decltype(std::declval<UnitState&>().path)>
// A lambda that captures nothing converts to the plain function pointer that `at` stores, so the
// path has to be fixed at compile time.
#define AT(path) [](UnitState& u) -> void* { return &u.path; }
// The name is the path as spelled, so renaming a member in the struct also changes the name
// FindUnitField answers to.
#define FIELD(path, when) Field(#path, TypeOf<TYPE(path)>(), sizeof(TYPE(path)), when, AT(path))
#define FIELD_IS(path, when, value) \
    Field(#path, TypeOf<TYPE(path)>(), sizeof(TYPE(path)), when, AT(path), value)
// A read-only field whose text is `expr` of `v`, the member.
#define OTHER(path, expr, ...)                                                         \
    Other(#path, sizeof(TYPE(path)), AT(path), [](const UnitState& u) -> std::string { \
        [[maybe_unused]] const auto& v = u.path;                                       \
        return expr;                                                                   \
    } __VA_OPT__(, ) __VA_ARGS__)
// Uses `f` by name, so it must stand in a function whose row vector is called `f`. The member
// needs data() and a size known at compile time.
#define ELEMENTS(path, when) \
    Elements<TYPE(path)>(    \
        f, #path, [](UnitState& u) -> void* { return u.path.data(); }, when)

// The tables measure each field's own size, pointers included.
// NOLINTBEGIN(bugprone-sizeof-expression)

using enum OnReset;

// Each row here is kept, so settings, connections and loaded tables pass through a reset
// untouched.
void ProgramRunFields(std::vector<UnitField>& f) {
    // Elements of a braced list are const and cannot be moved from. The loop copies each row into
    // `x` and moves that copy into the table.
    for (UnitField x :
         {FIELD(ProgramFolder, Kept), FIELD(SettingsPath, Kept), FIELD(UserName, Kept),
          FIELD(InHouse, Kept), FIELD(NetworkInstall, Kept), FIELD(ShowModel, Kept),
          FIELD(MetricOutput, Kept), FIELD(BothOutput, Kept), FIELD(OutOfSquareMode, Kept),
          FIELD(UseOutlook, Kept), FIELD(DefaultStdFactor, Kept), FIELD(DefaultLmoFactor, Kept),
          FIELD(DefaultTvnFactor, Kept)})
        f.push_back(std::move(x));
    f.push_back(OTHER(StockConnection, Text(v.IsOpen())));
    f.push_back(OTHER(CustomerConnection, Text(v.IsOpen())));
    // Reads as True while the member is set; the object behind it is not asked for anything.
    f.push_back(OTHER(StockCheckUnderWay, Text(v != nullptr)));
    // With no active form the member is null and the text is empty, so the name is asked for just
    // when there is a form.
    f.push_back(OTHER(ActiveForm, v ? v->Name() : std::string()));
    // A loaded table reads as its record count.
    f.push_back(OTHER(ControlRows, std::to_string(v.RecordCount())));
    f.push_back(OTHER(PriceRows, std::to_string(v.RecordCount())));
    f.push_back(OTHER(ContractPriceRows, std::to_string(v.RecordCount())));
    f.push_back(OTHER(StockSizeRows, std::to_string(v.RecordCount())));
    f.push_back(OTHER(GlassPriceRows, std::to_string(v.RecordCount())));
    f.push_back(OTHER(EmailRows, std::to_string(v.RecordCount())));
}

// The rows under the Customer rule are reset in a pass of their own, apart from those under First
// and Reset, which lets a caller leave that pass out and keep the customer. The two factors go
// back to "1" instead of the default zero.
void CustomerAndQuoteFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(CustomerName, Customer),
             FIELD(CustomerNumber, Customer),
             FIELD(City, Customer),
             FIELD(State, Customer),
             FIELD(Entered, Customer),
             FIELD(FactorCode, Customer),
             FIELD_IS(HvnFactor, Customer, "1"),
             FIELD_IS(LmFactor, Customer, "1"),
             FIELD(PartNumber, Reset),
             FIELD(OrderNumber, Reset),
             FIELD(BuildDate, Reset),
             FIELD(ShipDate, Reset),
             FIELD(ShipVia, Reset),
             FIELD(Comments, Reset),
             FIELD_IS(Complaint, Reset, "0"),
             FIELD(ReturnEmail, Reset),
             FIELD(ContactName, Kept),
             FIELD(QuoteNumber, Reset),
             FIELD(PendingImportPath, Kept),
             FIELD(ExportPath, Reset),
             FIELD(DeleteAfterLoad, Kept),
             FIELD(QuotePending, Kept),
             FIELD(LoadingUnit, Kept),
             FIELD(QuoteForm, First),
             FIELD(LastFilterField, Kept),
             FIELD(LastFilterValue, Kept),
             FIELD(AllocationNumber, Kept),
             FIELD(PrintingQuote, First),
             FIELD(PageNumber, Kept),
             FIELD(PartLineCount, Kept),
             FIELD(ConfirmationSent, Kept),
             FIELD(GlassCostOfferArmed, Kept),
             FIELD(UpdateAnswer, Kept),
         })
        f.push_back(std::move(x));
    // Lists read as their length.
    f.push_back(OTHER(AllocationLines, Count(v.size())));
    // The count is a member of its own and is read separately from the list's length in the row
    // before it, so the two texts can differ.
    f.push_back(FIELD(AllocationLineCount, Kept));
    f.push_back(OTHER(GlassLines, Count(v.size())));
    f.push_back(FIELD(GlassLineCount, Kept));
    ELEMENTS(LayoutMarkTexts, Kept);
    ELEMENTS(DrawingMarkTexts, Kept);
}

// LeftWallPlumb and RightWallPlumb name "0" outright. For a number that equals the default, but a
// string member would otherwise go back to empty text.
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
             FIELD_IS(LeftWallPlumb, Reset, "0"),
             FIELD_IS(RightWallPlumb, Reset, "0"),
             FIELD(TowelBarUp, Reset),
             FIELD(UnitHeightText, Reset),
             FIELD(ThresholdPanelAdjust, Reset),
             FIELD(ThresholdDoorAdjust, Reset),
             FIELD(ThresholdHeightAdjust, Reset),
             FIELD(FrontTholdExtra, Kept),
         })
        f.push_back(std::move(x));
}

// FinishIndex, Qty, ThresholdKind and DoorCount name their reset text because the type's default
// would give zero: a Qty of 4 goes back to 1, not 0.
void OptionFields(std::vector<UnitField>& f) {
    for (UnitField x : {
             FIELD(HingeSide, Reset),    FIELD(PanelSide, Reset),
             FIELD(ReturnSide, Reset),   FIELD(DoorLocation, Reset),
             FIELD(PostAngle, Reset),    FIELD(HandleKind, Reset),
             FIELD(KnobChoice, Kept),    FIELD_IS(FinishIndex, Reset, "-1"),
             FIELD(CustomColor, Reset),  FIELD_IS(Qty, Reset, "1"),
             FIELD(TJambs, Reset),       FIELD_IS(ThresholdKind, Reset, "5"),
             FIELD(HeaderPiece, Reset),  FIELD(TransomOption, Reset),
             FIELD(HandleStyle, Reset),  FIELD(TowelBarSize, Reset),
             FIELD(TowelBar1, Reset),    FIELD(TowelBar2, Reset),
             FIELD(TowelBarLeft, Reset), FIELD(TowelBarRight, Reset),
             FIELD(PullSpan, Reset),     FIELD(PullEdge, Reset),
             FIELD(No116, Reset),        FIELD(ButtGlazed, Reset),
             FIELD(PolyStrike, Reset),   FIELD(AngledButtress, Reset),
         })
        f.push_back(std::move(x));
    // ELEMENTS appends several rows and yields no value, so it cannot stand inside a braced list.
    // The list is split around it to keep the table's order.
    ELEMENTS(ExtraHardware, Reset);
    for (UnitField x : {
             FIELD(OnePanel, Reset),
             FIELD(NoDoor, Reset),
             FIELD(DoorStyle, Reset),
             FIELD(IsHybrid, Reset),
             FIELD_IS(DoorCount, Reset, "1"),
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
    // A list has no text to assign, so this row brings its own `clear`. GlassPieceCount follows
    // under the same rule, First, which puts list and count back in the same pass.
    f.push_back(
        OTHER(GlassPieces, Count(v.size()), First, [](UnitState& u) { u.GlassPieces.clear(); }));
    for (UnitField x : {
             FIELD(GlassPieceCount, First),
             FIELD(DoorBeadChosen, First),
             FIELD(IsStockSize, Reset),
             FIELD(SizeClass, Reset),
             FIELD(StockCode, Reset),
         })
        f.push_back(std::move(x));
    ELEMENTS(StockCodeParts, Reset);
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

// The adders and markups are kept while ListPrice and NetPrice are reset. After a reset the kept
// ones still hold the last configuration's amounts until something writes them.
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
             OTHER(PlanView.Target, Text(v != nullptr)),
         })
        f.push_back(std::move(x));
    ELEMENTS(PlanCoordinates, Kept);
    f.push_back(FIELD(DragStart.X, Kept));
    f.push_back(FIELD(DragStart.Y, Kept));
}

#undef ELEMENTS
#undef OTHER
#undef FIELD_IS
#undef FIELD
#undef AT
#undef TYPE

// The order of these calls is the order of the table, and with it the order in which
// ResetUnitFields works through the rows.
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
    // Built at the first call, once even when threads race for it. The vector does not change
    // afterwards, so pointers into it, such as those FindUnitField hands out, stay good while the
    // program runs.
    static const std::vector<UnitField> fields = MakeFields();
    return fields;
}

// Compares the whole name, index and dots included, so "extrahardware(3)" finds the row
// ExtraHardware(3) but "ExtraHardware" alone gives null. The first match in table order wins.
const UnitField* FindUnitField(std::string_view name) {
    for (const UnitField& f : UnitFields())
        if (basic::EqualsNoCase(f.name, name)) return &f;
    return nullptr;
}

std::string UnitField::text(const UnitState& u) const {
    if (show) return show(u);
    // The accessor takes a non-const state, hence the cast. The lambda sees the member as const,
    // so reading changes nothing.
    return Visit(*this, const_cast<UnitState&>(u), [](const auto& v) { return Text(v); });
}

void UnitField::assign(UnitState& u, const std::string& value) const {
    // Without the check, Visit would treat a read-only member, such as a connection or a list, as
    // an int32_t and write over it.
    if (CanAssign()) Visit(*this, u, [&](auto& v) { Assign(v, value); });
}

void UnitField::reset(UnitState& u) const {
    // Must come first: a kept row has empty resetText, and assigning that would wipe the member.
    if (onReset == OnReset::Kept) return;
    // A row with `clear` does not use its text. For the others a reset is a plain set: DoorCount
    // at 3 gets the text "1" and becomes 1.
    if (clear)
        clear(u);
    else
        assign(u, resetText);
}

// One call handles one rule, so a full reset takes a call for each of First, Customer and Reset.
// Passing Kept changes nothing, since reset returns at once for such rows.
void ResetUnitFields(UnitState& state, OnReset when) {
    for (const UnitField& f : UnitFields())
        if (f.onReset == when) f.reset(state);
}

// NOLINTEND(bugprone-sizeof-expression)

}  // namespace hubara
