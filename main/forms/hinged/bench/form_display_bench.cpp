// One Display of the door-and-inline form after the dealer typed the door
// width: stock check, glass sizes, findings and the plan sketch. Its floor,
// measured in the same iterations, is the plan sketch alone (the last step
// of every Display); "ratio" is Display time over floor time.
// The plan sketch itself against the least work that gives its pixels: the
// primitives it draws (its boxes, pixels and lines, read once from its
// drawing log) stored straight into a raster's rows. "ratio" is the
// sketch's time over the replay's, "draw_ratio" the drawing passes alone
// (without rebuilding the model and copying the picture), "cpu_ratio" the
// sketch's processor time over the replay's; "pixels_differing" must be 0.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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

// The least work that gives the sketch's pixels: each primitive stored
// straight into the pixel rows. The sketch draws only boxes, single pixels
// and pens one or two pixels wide along rows and columns, which cover whole
// pixels (the boxes the canvas fills for them, its round ends included).
class DirectReplay {
  public:
    DirectReplay(int w, int h) : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h) {}
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * w_; }

    void Replay(const std::vector<Primitive>& primitives) {
        for (const Primitive& p : primitives) {
            const std::uint32_t c = Pixel(p.color);
            switch (p.kind) {
                case Primitive::Clear:
                    std::fill(pixels_.begin(), pixels_.end(), 0xFFFFFFFFu);
                    break;
                case Primitive::Polygon: {
                    // A box: the pixels whose centres lie inside.
                    double l = p.xy[0], r = l, t = p.xy[1], b = t;
                    for (size_t i = 0; i + 1 < p.xy.size(); i += 2) {
                        l = std::min(l, p.xy[i]), r = std::max(r, p.xy[i]);
                        t = std::min(t, p.xy[i + 1]), b = std::max(b, p.xy[i + 1]);
                    }
                    Fill(l, t, r, b, c);
                    break;
                }
                case Primitive::Pixel:
                    Fill(p.xy[0], p.xy[1], p.xy[0] + 1, p.xy[1] + 1, c);
                    break;
                case Primitive::Line: {
                    const int l = static_cast<int>(std::min(p.xy[0], p.xy[2]));
                    const int r = static_cast<int>(std::max(p.xy[0], p.xy[2]));
                    const int t = static_cast<int>(std::min(p.xy[1], p.xy[3]));
                    const int b = static_cast<int>(std::max(p.xy[1], p.xy[3]));
                    if (p.width == 1) {
                        if (l != r || t != b) Fill(l, t, r + 1, b + 1, c);
                    } else if (t == b) {
                        Fill(l - 1, t, r + 1, t + 1, c);
                        Fill(l + 1, t - 1, r + 1, t, c);
                    } else {
                        Fill(l - 1, t, r + 1, b + 1, c);
                    }
                    break;
                }
            }
        }
    }

  private:
    static std::uint32_t Pixel(unsigned bgr) {
        return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    }
    void Fill(double l, double t, double r, double b, std::uint32_t c) {
        const int x0 = std::max(0, static_cast<int>(l)), x1 = std::min(w_, static_cast<int>(r));
        const int y0 = std::max(0, static_cast<int>(t)), y1 = std::min(h_, static_cast<int>(b));
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = pixels_.data() + static_cast<size_t>(y) * w_;
            std::fill(row + x0, row + x1, c);
        }
    }
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};

void BM_PlanSketchAgainstDirectReplay(benchmark::State& state) {
    Opened opened;
    draw::Picture& plan = opened.form->Find<forms::PictureBox>(hubara::names::pic1s)->Canvas();
    TouchSketch(*opened.form);
    plan.EnableLog(true);
    hubara::SharedControls::DrawPlan();
    plan.EnableLog(false);
    const std::vector<Primitive> primitives = Parse(plan.Log());
    plan.ClearLog();
    DirectReplay replay(plan.PixelWidth(), plan.PixelHeight());
    double sketchTotal = 0, drawTotal = 0, floorTotal = 0, sketchCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        TouchSketch(*opened.form);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        hubara::SharedControls::DrawPlan();
        const double c1 = CpuSeconds();
        const auto t1 = std::chrono::steady_clock::now();
        plan.Cls();
        hubara::mShower::DrawPlan(hubara::mShower::Plan());
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = CpuSeconds();
        replay.Replay(primitives);
        benchmark::DoNotOptimize(replay.Row(0));
        const double c3 = CpuSeconds();
        const auto t3 = std::chrono::steady_clock::now();
        sketchTotal += Seconds(t1 - t0);
        drawTotal += Seconds(t2 - t1);
        floorTotal += Seconds(t3 - t2);
        sketchCpu += c1 - c0;
        floorCpu += c3 - c2;
        state.SetIterationTime(Seconds(t1 - t0));
    }
    // The replay is the floor only if it gives the same picture.
    int differing = 0;
    for (int y = 0; y < plan.PixelHeight(); ++y)
        for (int x = 0; x < plan.PixelWidth(); ++x) {
            const auto* b = reinterpret_cast<const uint32_t*>(plan.Data() + y * plan.Stride()) + x;
            differing += (replay.Row(y)[x] & 0xFFFFFF) != (*b & 0xFFFFFF);
        }
    state.counters["pixels_differing"] = differing;
    state.counters["primitives"] = static_cast<double>(primitives.size());
    state.counters["floor_us"] =
        benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = sketchTotal / floorTotal;
    state.counters["draw_ratio"] = drawTotal / floorTotal;
    state.counters["cpu_us"] =
        benchmark::Counter(sketchCpu * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["floor_cpu_us"] =
        benchmark::Counter(floorCpu * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ratio"] = floorCpu > 0 ? sketchCpu / floorCpu : 0;
}
BENCHMARK(BM_PlanSketchAgainstDirectReplay)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
