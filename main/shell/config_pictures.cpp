/*
 * Turns a product's resource name into a small plan view of its layout, seen from above, with a
 * label below. A slot on a menu page gives the resource, the resource finds a plan string, and
 * each character of that string is one element drawn from left to right. DrawLayoutPicture does
 * the drawing. PrepareStartPictures runs it ahead of time for the start form and the first menu
 * page, and ShowLayoutPicture copies such a result when resource, label and pixel size agree, else
 * draws afresh. A copied picture must end in the same drawing state as a drawn one.
 */
#include "main/shell/config_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/picture.h"

namespace hubara::ConfigPictures {

namespace {

// clang-format off
const std::array<std::array<Slot, kSlotsPerPage>, kPageCount> kPages{{
    {{{"S", "D010L", "Stand Alone Options"}, {"F", "D009", "Fixed Panel Option"},
      {"Fhd035f", "D035LL", nullptr}, {"Fhd044f", "D044LL", nullptr},
      {"Fhd046f", "D046LWL", nullptr}, {"Fhd035gf", "D35RLg", nullptr, true},
      {"Fhd036f", "D036L", nullptr}, {"Fhd048f", "D048L", nullptr},
      {"Fhd047f", "D047LL", nullptr}, {"Fhd060f", "D060LL", nullptr},
      {"Fhd058f", "D058L", nullptr}, {"Fhd224f", "D224LL", nullptr},
      {"Fhd225f", "D225LL", nullptr}, {"Fhd056f", "D056LL", nullptr},
      {"Fhd042f", "D042LCL", nullptr}, {"Fhd037f", "D037LCL", nullptr},
      {"Fhd055f", "D055LCL", nullptr}, {"Fhd249f", "D249LL", nullptr}}},
    {{{"Fhd049f", "D049LL", nullptr}, {"Fhd039f", "D039LL", nullptr},
      {"Fhd057f", "D057LWL", nullptr}, {"Fhd244f", "D244LL", nullptr},
      {"Fhd243f", "D243LL", nullptr}, {"Fhd257f", "D257LL", nullptr},
      {"Fhd146f", "D146LLL", nullptr}, {"Fhd149f", "D149LLL", nullptr},
      {"Fhd050f", "D050LL", nullptr}, {"Fhd142f", "D142LRL", nullptr},
      {"Fhd144f", "D144LCL", nullptr}, {"Fhd150f", "D150LCL", nullptr},
      {"Fhd217f", "D217CL", nullptr}, {"Fhd241f", "D241LCL", nullptr},
      {"Fhd131f", "D131LCL", nullptr}, {"Fhd132f", "D132LL", nullptr},
      {"Fhd231f", "D231L", nullptr}, {"Fhd133f", "D133L", nullptr}}},
    {{{"Fhd043f", "D043LL", nullptr}, {"Fhd246f", "D246LLL", nullptr},
      {"Fhd135f", "D135LLL", nullptr}, {"Fhd248f", "D248LCL", nullptr},
      {"Fhd242f", "D242LL", nullptr}, {"Fhd240f", "D240LL", nullptr},
      {"Fhd239f", "D239L", nullptr}, {"Fhd238f", "D238LL", nullptr},
      {"Fhd222f", "D222LL", nullptr}, {"Fhd223f", "D223L", nullptr},
      {"Fhd145f", "D145LRL", nullptr}, {"Fhd221f", "D221L", nullptr},
      {"Fhd255f", "D255L", nullptr}, {"Fhd143f", "D143LLL", nullptr},
      {"Fhd247f", "D247LLL", nullptr}, {"Fhd254f", "D254LLL", nullptr},
      {"Fhd245f", "D245LL", nullptr}, {"Fhd051f", "D051LL", nullptr}}},
    {{{"Fhd250f", "D250LRL", nullptr}, {"Fhd253f", "D253LWL", nullptr},
      {"Fhd130f", "D130LL", nullptr}, {"Fhd251f", "D251LWL", nullptr},
      {"Fhd256f", "D256LL", nullptr}, {"Fhd252f", "D252LWL", nullptr},
      {"B1", "B010", nullptr}, {"B2", "B020L", nullptr},
      {"B3", "B030L", nullptr}, {"B7", "B070", nullptr},
      {"", "", nullptr}, {"", "", nullptr},
      {"B4", "B040L", nullptr}, {"B5", "B050L", nullptr},
      {"B6", "B060L", nullptr}, {"", "", nullptr},
      {"", "", nullptr}, {"", "", nullptr}}},
}};

// Plans by picture, from the layouts the forms configure.
const std::map<std::string_view, std::string_view> kLayouts{
    {"D010L", "D"},      {"D009", "P"},        {"D035LL", "DI"},     {"D044LL", "Di"},
    {"D046LWL", "DIi"},  {"D35RLg", "DI"},     {"D036L", "IDI"},     {"D048L", "iDi"},
    {"D047LL", "IDIi"},  {"D060LL", "iDIi"},   {"D058L", "iIDIi"},   {"D224LL", "D]"},
    {"D225LL", "D}"},    {"D056LL", "[Di"},    {"D042LCL", "DI]"},   {"D037LCL", "DI}"},
    {"D055LCL", "DIi}"}, {"D249LL", "]Di"},    {"D049LL", "iD}"},    {"D039LL", "Di}"},
    {"D057LWL", "DIi}"}, {"D244LL", "IDI]"},   {"D243LL", "IDI}"},   {"D257LL", "IDIn]"},
    {"D146LLL", "iDI]"}, {"D149LLL", "iDI}"},  {"D050LL", "iDi}"},   {"D142LRL", "iDIi}"},
    {"D144LCL", "DIIi}"}, {"D150LCL", "iIDIi}"}, {"D217CL", "[D]"},  {"D241LCL", "[D}"},
    {"D131LCL", "[Di]"}, {"D132LL", "[iD]"},   {"D231L", "{D}"},     {"D133L", "i[D]i"},
    {"D043LL", "[DI]"},  {"D246LLL", "[DI}"},  {"D135LLL", "[DI]i"}, {"D248LCL", "DIi}"},
    {"D242LL", "{DI}"},  {"D240LL", "{Di}"},   {"D239L", "[IDI]"},   {"D238LL", "IDI]]"},
    {"D222LL", "[IDI}"}, {"D223L", "{IDI}"},   {"D145LRL", "[IDi}"}, {"D221L", "{iDi}"},
    {"D255L", "{iIDIi}"}, {"D143LLL", "[ID]"}, {"D247LLL", "[ID}"},  {"D254LLL", "DI}}"},
    {"D245LL", "Di}}"},  {"D051LL", "iDi}}"},  {"D250LRL", "DIi}}"}, {"D253LWL", "DI]}"},
    {"D130LL", "Di]i"},  {"D251LWL", "DIi}"},  {"D256LL", "Dn}"},    {"D252LWL", "DIii}"},
    {"B010", "B"},       {"B020L", "BI"},      {"B030L", "Bi"},      {"B070", "iBi"},
    {"B040L", "B]"},     {"B050L", "B}"},      {"B060L", "Bi}"},
};
// clang-format on

constexpr draw::Color kWall = draw::RGB(110, 110, 110);
constexpr draw::Color kButtress = draw::RGB(205, 205, 205);
constexpr draw::Color kGlass = draw::RGB(40, 130, 210);
// The door colour serves the hinged leaf, its swing and both bypass panels; fixed panels and
// returns take the glass colour.
constexpr draw::Color kDoor = draw::RGB(0, 60, 150);
constexpr draw::Color kLabel = draw::RGB(0, 0, 0);

// Square brackets are returns of glass alone, curly braces are returns standing on a buttress.
// Both kinds count here, so the wall and corner rules treat them alike.
bool IsReturn(char c) { return c == '[' || c == ']' || c == '{' || c == '}'; }
// 'n' is left out on purpose: its buttress fills only the right half of the panel, so the drawing
// loop handles it separately.
bool OnButtress(char c) { return c == 'i' || c == '{' || c == '}'; }

// Width of an element along the front, in door widths.
double Advance(char c, char next) {
    // The next character matters only for a return. "DI]}" measures 1.2 + 1.0 + 0.5 + 0 = 2.7: the
    // first return takes a corner because another follows, the last runs straight back and takes
    // no width. A new plan character needs a case here, or it gets width 0.
    switch (c) {
        case 'D':
            return 1.2;
        case 'P':
        case 'n':
            return 1.5;
        case 'B':
            return 2.2;
        case 'I':
        case 'i':
            return 1.0;
        default:  // a return turning into a second one takes a short corner
            return IsReturn(c) && IsReturn(next) ? 0.5 : 0.0;
    }
}

}  // namespace

// Page and slot count from 1 and are clamped, so page 0 gives page 1 and page 9 gives the last
// page. The result refers to the constant table and stays valid. The last page has empty slots,
// which callers recognise by their empty resource.
const Slot& PageSlot(int page, int slot) {
    page = std::clamp(page, 1, kPageCount);
    slot = std::clamp(slot, 1, kSlotsPerPage);
    return kPages[page - 1][slot - 1];
}

// The match is exact, letter case included. An unknown or empty resource yields an empty plan,
// which DrawLayoutPicture takes as a picture with a label only.
std::string_view LayoutOf(std::string_view resource) {
    auto it = kLayouts.find(resource);
    return it == kLayouts.end() ? std::string_view{} : it->second;
}

// Tags of 'B' and one more character become bypass names, so "B7" reads "Bypass 070". Other tags
// are shown as they are, and an empty slot gets an empty label.
std::string LabelOf(const Slot& slot) {
    std::string tag = slot.tag;
    if (tag == "S") return "Stand Alone";
    if (tag == "F") return "Fixed Panel";
    if (tag.size() == 2 && tag[0] == 'B') return std::string("Bypass 0") + tag[1] + "0";
    return tag;
}

namespace {

// The state the label is drawn in, which a drawn picture is left in.
void LabelStyle(draw::Canvas& canvas) {
    canvas.SetDrawWidth(1);
    canvas.SetFontName("Arial");
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    canvas.SetForeColor(kLabel);
}

}  // namespace

void DrawLayoutPicture(draw::Canvas& canvas, std::string_view resource, const std::string& label) {
    canvas.SetScaleMode(draw::ScaleMode::Pixels);
    canvas.SetBackColor(draw::vbWhite);
    canvas.Cls();
    const double width = canvas.PixelWidth();
    const double height = canvas.PixelHeight();
    const double wallY = 8;
    // Y grows downward: the back wall lies at the top and the front at 42 percent of the height,
    // which leaves room below for the door swing and the label.
    const double frontY = height * 0.42;

    const std::string_view plan = LayoutOf(resource);
    if (!plan.empty()) {
        double units = 0;
        // This sum must use the same Advance calls as the drawing loop, since centring and the
        // right-hand wall rely on the total.
        for (size_t k = 0; k < plan.size(); ++k)
            units += Advance(plan[k], k + 1 < plan.size() ? plan[k + 1] : '\0');
        // The plan keeps 10 pixels free on either side, and a short one is not blown up beyond 28
        // pixels per door width. At 100 pixels wide, "DI}" has 2.2 units: 80 / 2.2 is about 36, so
        // 28 applies and the plan starts at (100 - 61.6) / 2 = 19.2. The lower bound of 1 keeps a
        // plan without width from dividing by zero.
        const double scale = std::min((width - 20) / std::max(units, 1.0), 28.0);
        const double left = (width - units * scale) / 2;

        canvas.SetDrawStyle(draw::DrawStyle::Solid);
        canvas.SetDrawWidth(4);
        canvas.Line(4, wallY - 2, width - 4, wallY - 2, kWall);
        // A side wall closes an end only where the plan has no return there: "DI]" gets a wall on
        // the left and none on the right.
        if (!IsReturn(plan.front())) canvas.Line(left - 2, wallY, left - 2, frontY + 12, kWall);
        if (!IsReturn(plan.back())) {
            const double right = left + units * scale;
            canvas.Line(right + 2, wallY, right + 2, frontY + 12, kWall);
        }

        double x = left, y = frontY;
        for (size_t k = 0; k < plan.size(); ++k) {
            const char c = plan[k];
            const char next = k + 1 < plan.size() ? plan[k + 1] : '\0';
            const double w = Advance(c, next) * scale;
            if (IsReturn(c)) {
                // A return runs back to the wall, or turns the corner into the next return.
                const double x2 = x + w, y2 = w > 0 ? y - w : wallY;
                // The buttress goes down before the glass so that the glass line stays visible on
                // top. The 5 pixels on both sides give a body even to a return of zero width.
                if (OnButtress(c))
                    canvas.Line(std::min(x, x2) - 5, y2, std::max(x, x2) + 5, y, kButtress,
                                draw::LineBox::BoxFill);
                canvas.SetDrawWidth(3);
                canvas.Line(x, y, x2, y2, kGlass);
                // A corner moves the pen diagonally, right and back by the same amount, and the
                // next return starts from there. A return without width leaves the pen alone, so
                // in "i[D]i" the door begins exactly where the bracket stands. The x step at the
                // end of the loop is skipped because the move is made here.
                if (w > 0) {
                    x = x2;
                    y = y2;
                }
                continue;
            }
            if (OnButtress(c))
                canvas.Line(x, y - 9, x + w, y + 5, kButtress, draw::LineBox::BoxFill);
            if (c == 'n')
                canvas.Line(x + w / 2, y - 9, x + w, y + 5, kButtress, draw::LineBox::BoxFill);
            switch (c) {
                case 'D': {
                    // The leaf swings out of the shower about its hinge.
                    canvas.SetDrawWidth(3);
                    canvas.Line(x + 1, y, x + w - 1, y, kDoor);
                    canvas.SetDrawWidth(1);
                    canvas.SetDrawStyle(draw::DrawStyle::Dot);
                    // The quarter circle joins the closed leaf's free end to the open leaf drawn
                    // below: its radius w - 2 is the length of both lines.
                    canvas.Circle(x + 1, y, w - 2, kDoor, 1.5 * std::numbers::pi,
                                  2 * std::numbers::pi);
                    // Back to solid before the open leaf, or it and the elements after the door
                    // would be dotted too.
                    canvas.SetDrawStyle(draw::DrawStyle::Solid);
                    canvas.Line(x + 1, y, x + 1, y + w - 2, kDoor);
                    break;
                }
                case 'B':
                    canvas.SetDrawWidth(3);
                    // The two panels cover 0 to 60 and 40 to 100 percent of the width, 4 pixels
                    // apart in depth, so they overlap in the middle fifth.
                    canvas.Line(x + 1, y - 2, x + w * 0.6, y - 2, kDoor);
                    canvas.Line(x + w * 0.4, y + 2, x + w - 1, y + 2, kDoor);
                    break;
                default:
                    canvas.SetDrawWidth(3);
                    canvas.Line(x + 1, y, x + w - 1, y, kGlass);
                    break;
            }
            x += w;
        }
    }

    // Done even without a plan, so the label appears and the canvas ends in the same font, width
    // and colour.
    LabelStyle(canvas);
    canvas.TextOut(width / 2, height - 18, label, draw::TextAlign::Center);
}

namespace {

struct Prepared {
    std::string resource, label;
    std::unique_ptr<draw::Picture> picture;
};

// Filled once before the forms are made, read only after.
std::vector<Prepared>& PreparedPictures() {
    static std::vector<Prepared> prepared;
    return prepared;
}

// Fifteen twips make a pixel, so 1215 twips give 81. The result must equal the pixel size of the
// picture on the form, or the prepared copy is passed over.
int Pixels(double twips) { return std::max(1, static_cast<int>(std::lround(twips / 15))); }

}  // namespace

void PrepareStartPictures() {
    std::vector<Prepared>& prepared = PreparedPictures();
    // A second call does nothing once pictures exist.
    if (!prepared.empty()) return;
    auto add = [&](const std::string& resource, const std::string& label, int w, int h) {
        auto picture = std::make_unique<draw::Picture>(w, h);
        DrawLayoutPicture(*picture, resource, label);
        prepared.push_back({resource, label, std::move(picture)});
    };
    for (const Shown& shown : kStartFormPictures)
        add(shown.resource, shown.label, Pixels(kStartPictureWidth), Pixels(kStartPictureHeight));
    for (int s = 1; s <= kSlotsPerPage; ++s) {
        const Slot& slot = PageSlot(1, s);
        if (*slot.resource)
            add(slot.resource, LabelOf(slot), Pixels(kPictureWidth), Pixels(kPictureHeight));
    }
}

void ShowLayoutPicture(draw::Picture& picture, std::string_view resource,
                       const std::string& label) {
    for (const Prepared& p : PreparedPictures()) {
        const draw::Picture& from = *p.picture;
        // Resource, label and both dimensions have to agree, since a copy is not scaled. A picture
        // that is logging never takes a copy and goes through the full drawing below.
        if (p.resource != resource || p.label != label || picture.Logging() ||
            from.PixelWidth() != picture.PixelWidth() ||
            from.PixelHeight() != picture.PixelHeight())
            continue;
        // Besides the image, the copy path sets scale mode, back colour, draw style, label font
        // and pen position, so later drawing on the picture behaves as it would after
        // DrawLayoutPicture. A state setting added there must be matched here.
        picture.SetScaleMode(draw::ScaleMode::Pixels);
        picture.SetBackColor(draw::vbWhite);
        picture.Assign(from);
        picture.SetDrawStyle(from.GetDrawStyle());
        LabelStyle(picture);
        picture.SetCurrentX(from.CurrentX());
        picture.SetCurrentY(from.CurrentY());
        return;
    }
    // Reached when no prepared picture fits, as for the later menu pages or when nothing was
    // prepared; the outcome is the same, only drawn on the spot.
    DrawLayoutPicture(picture, resource, label);
}

}  // namespace hubara::ConfigPictures
