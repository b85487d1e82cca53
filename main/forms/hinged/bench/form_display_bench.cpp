// One Display of the door-and-inline form after the dealer typed the door
// width: stock check, glass sizes, findings and the plan sketch. Its floor,
// measured in the same iterations, is the plan sketch alone (the last step
// of every Display); "ratio" is Display time over floor time.
// The plan sketch itself against a raw Cairo replay of the primitives it
// draws (its polygons, pixels and lines, read once from its drawing log):
// "ratio" is the sketch's time over the replay's, "draw_ratio" the drawing
// passes alone (without rebuilding the model and copying the picture).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/door_inline/fhd035f.h"
#include "main/forms/names.h"
#include "main/library/plan_sketch.h"
#include "main/pricing/stock_status.h"
#include "main/state/shared_variables.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Types `text` into `box` as a dealer does: focus in, text, focus out.
void Type(forms::Form& form, forms::Control& box, forms::Control& next, const std::string& text) {
    form.MoveFocus(&box);
    if (auto* t = dynamic_cast<forms::TextBox*>(&box)) t->UserText(text);
    if (auto* c = dynamic_cast<forms::ComboBox*>(&box)) c->UserText(text);
    form.MoveFocus(&next);
}

// The door-and-inline form opened on a test host, the door typed in, framed.
class Opened {
  public:
    Opened() {
        hubara::Unit() = hubara::UnitState{};
        hubara::StockSizes::InstallStockRules();
        hubara::RegisterDoorInlineForms(registry_);
        forms::SetRegistry(&registry_);
        host_.Answer("Total Opening", "50");
        host_.AnswerOthers(forms::vbOK);
        forms::OpenForm("Fhd035f");
        form = &dynamic_cast<hubara::Fhd035f&>(*host_.ActiveForm());
        auto& door = form->unit.door;
        Type(*form, door.cmbUnitHeight, door.txtDoorWidth, "70.9375");
        Type(*form, door.txtDoorWidth, door.cmbUnitHeight, "30");
        form->unit.style.optFramed.UserClick();
    }
    ~Opened() {
        form->Unload();
        forms::SetRegistry(nullptr);
    }
    hubara::Fhd035f* form = nullptr;

  private:
    forms::FormRegistry registry_;
    forms::testing::TestHost host_;
    forms::ScopedHost scope_{host_};
};

// A pixel set on the sketch, outside the timing: a sketch drawn on since
// its last drawing is drawn again in full, as after a changed entry.
void TouchSketch(forms::Form& form) {
    form.Find<forms::PictureBox>(hubara::names::pic1s)->Canvas().SetPixel(0, 0, draw::vbWhite);
}

void BM_Fhd035fDisplayAfterWidth(benchmark::State& state) {
    Opened opened;
    hubara::Fhd035f& form = *opened.form;
    double displayTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        TouchSketch(form);
        const auto t0 = std::chrono::steady_clock::now();
        form.Display();
        const auto t1 = std::chrono::steady_clock::now();
        TouchSketch(form);
        const auto t2 = std::chrono::steady_clock::now();
        hubara::SharedControls::DrawPlan();
        const auto t3 = std::chrono::steady_clock::now();
        displayTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["floor_us"] =
        benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = displayTotal / floorTotal;
}
BENCHMARK(BM_Fhd035fDisplayAfterWidth)->Unit(benchmark::kMicrosecond)->UseManualTime();

// One primitive of the sketch's log, as raw Cairo draws it.
struct Primitive {
    enum Kind { Clear, Polygon, Pixel, Line } kind;
    std::vector<double> xy;
    unsigned color = 0;
    int width = 1;
};

std::vector<double> Points(std::string text) {
    for (char& c : text)
        if (c == ',' || c == '-') c = ' ';
    std::istringstream in(text);
    std::vector<double> xy;
    for (double v; in >> v;) xy.push_back(v);
    return xy;
}

// "Cls", "FillPolygonRegion x,y ... color=C alternate", "SetPixel x,y
// color=C", "LineTo x,y-x,y color=C [width=W]"; nothing else is drawn on
// the small sketch.
std::vector<Primitive> Parse(const std::vector<std::string>& log) {
    std::vector<Primitive> out;
    for (const std::string& line : log) {
        const size_t space = line.find(' '), color = line.find(" color=");
        const std::string word = line.substr(0, space);
        Primitive p{Primitive::Clear, {}, 0, 1};
        if (word == "Cls") {
            out.push_back(p);
            continue;
        }
        if (color == std::string::npos) continue;
        p.xy = Points(line.substr(space + 1, color - space - 1));
        p.color = static_cast<unsigned>(std::stoul(line.substr(color + 7)));
        if (const size_t w = line.find(" width="); w != std::string::npos)
            p.width = std::stoi(line.substr(w + 7));
        if (word == "FillPolygonRegion") p.kind = Primitive::Polygon;
        if (word == "SetPixel") p.kind = Primitive::Pixel;
        if (word == "LineTo") p.kind = Primitive::Line;
        if (p.kind != Primitive::Clear) out.push_back(p);
    }
    return out;
}

void Source(cairo_t* cr, unsigned bgr) {
    cairo_set_source_rgb(cr, (bgr & 0xFF) / 255.0, ((bgr >> 8) & 0xFF) / 255.0,
                         ((bgr >> 16) & 0xFF) / 255.0);
}

void Replay(cairo_t* cr, const std::vector<Primitive>& primitives) {
    for (const Primitive& p : primitives) {
        switch (p.kind) {
            case Primitive::Clear:
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
                break;
            case Primitive::Polygon:
                cairo_move_to(cr, p.xy[0], p.xy[1]);
                for (size_t i = 2; i + 1 < p.xy.size(); i += 2)
                    cairo_line_to(cr, p.xy[i], p.xy[i + 1]);
                cairo_close_path(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                Source(cr, p.color);
                cairo_fill(cr);
                break;
            case Primitive::Pixel:
                cairo_rectangle(cr, p.xy[0], p.xy[1], 1, 1);
                Source(cr, p.color);
                cairo_fill(cr);
                break;
            case Primitive::Line:
                // The pen a device context draws: square ends one pixel
                // wide, round ends and joins wider.
                cairo_move_to(cr, p.xy[0] + 0.5, p.xy[1] + 0.5);
                cairo_line_to(cr, p.xy[2] + 0.5, p.xy[3] + 0.5);
                cairo_set_line_width(cr, p.width);
                cairo_set_line_cap(cr, p.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
                cairo_set_line_join(cr,
                                    p.width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
                Source(cr, p.color);
                cairo_stroke(cr);
                break;
        }
    }
}

void BM_PlanSketchAgainstCairoReplay(benchmark::State& state) {
    Opened opened;
    draw::Picture& plan = opened.form->Find<forms::PictureBox>(hubara::names::pic1s)->Canvas();
    TouchSketch(*opened.form);
    plan.EnableLog(true);
    hubara::SharedControls::DrawPlan();
    plan.EnableLog(false);
    const std::vector<Primitive> primitives = Parse(plan.Log());
    plan.ClearLog();
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, plan.PixelWidth(), plan.PixelHeight());
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    double sketchTotal = 0, drawTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        TouchSketch(*opened.form);
        const auto t0 = std::chrono::steady_clock::now();
        hubara::SharedControls::DrawPlan();
        const auto t1 = std::chrono::steady_clock::now();
        plan.Cls();
        hubara::mShower::DrawPlan(hubara::mShower::Plan());
        const auto t2 = std::chrono::steady_clock::now();
        Replay(cr, primitives);
        cairo_surface_flush(surface);
        const auto t3 = std::chrono::steady_clock::now();
        sketchTotal += Seconds(t1 - t0);
        drawTotal += Seconds(t2 - t1);
        floorTotal += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    // The replay is the same work only if it gives the same picture.
    int differing = 0;
    const unsigned char* replayed = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < plan.PixelHeight(); ++y)
        for (int x = 0; x < plan.PixelWidth(); ++x) {
            const auto* a = reinterpret_cast<const uint32_t*>(replayed + y * stride) + x;
            const auto* b = reinterpret_cast<const uint32_t*>(plan.Data() + y * plan.Stride()) + x;
            differing += (*a & 0xFFFFFF) != (*b & 0xFFFFFF);
        }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.counters["pixels_differing"] = differing;
    state.counters["primitives"] = static_cast<double>(primitives.size());
    state.counters["floor_us"] =
        benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = sketchTotal / floorTotal;
    state.counters["draw_ratio"] = drawTotal / floorTotal;
}
BENCHMARK(BM_PlanSketchAgainstCairoReplay)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
