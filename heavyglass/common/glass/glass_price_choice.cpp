/*
 * Runs the glass-price chooser on the program folder and converts the row it returns into a
 * customer glass record; a row with an empty description counts as no choice and gives none.
 */
#include "heavyglass/common/glass/glass_price_choice.h"

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "suite/glass_price.h"

namespace heavyglass::glass {

std::optional<CustomerGlassRecord> ChooseCustomerGlass(const std::string& info) {
    suite::GlassPrice chooser;
    chooser.Info = info;
    chooser.ShowTwo = chooser.ShowThr = true;
    chooser.KeepMissingFiles = true;
    const suite::GlassPrice row = chooser.Init(Start().ProgramFolder);
    if (row.Description.empty()) return std::nullopt;
    CustomerGlassRecord r;
    SharedVariables::TakeGlass(row, r);
    return r;
}

}  // namespace heavyglass::glass
