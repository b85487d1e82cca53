#include "heavyglass/common/glass/glass_price_choice.h"

#include "heavyglass/common/start.h"
#include "platform/basic/numbers.h"
#include "suite/glass_price.h"

namespace heavyglass::glass {

namespace {
float Price(const std::string& text) {
    return basic::IsNumeric(text) ? static_cast<float>(basic::CDbl(text)) : 0;
}
}  // namespace

std::optional<CustomerGlassRecord> ChooseCustomerGlass(const std::string& info) {
    suite::GlassPrice chooser;
    chooser.Info = info;
    chooser.ShowTwo = chooser.ShowThr = true;
    chooser.KeepMissingFiles = true;
    const suite::GlassPrice row = chooser.Init(Start().ProgramFolder);
    if (row.Description.empty()) return std::nullopt;
    CustomerGlassRecord r;
    r.Description = row.Description;
    r.Price = Price(row.Price);
    r.Hole = Price(row.Hole);
    r.Polish = Price(row.Polish);
    r.Notch = Price(row.Notch);
    r.Miter = Price(row.Miter);
    r.OutOfSquare = Price(row.OutOfSquare);
    r.HingeCutOut = Price(row.HingeCutOut);
    r.ClipCutOut = Price(row.ClipCutOut);
    return r;
}

}  // namespace heavyglass::glass
