// A lite of the given size in clear glass, polished, nothing else: the
// starting point of the lite tests.
#pragma once

namespace heavyglass::testing {

template <class Lite>
Lite Plain(float w, float h, const char* thickness = "3/8") {
    Lite lite;
    lite.GlassDesc1 = thickness;
    lite.GlassDesc2 = "Clear";
    lite.SetEdgeWork("1");
    lite.PanelWidth = w;
    lite.PanelHeight = h;
    return lite;
}

}  // namespace heavyglass::testing
