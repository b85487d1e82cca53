// The quote store as the tests of saving and reopening a unit see it.
#pragma once

#include <string>

#include "platform/db/connection.h"
#include "platform/db/rowset.h"
#include "platform/sys/paths.h"

namespace heavyglass::testing {

// The SavedUnits rows of quote `id` in the program folder's customer database.
inline int SavedQuoteRows(const std::string& id) {
    db::Connection c;
    c.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadWrite, "vusk");
    int n = 0;
    for (db::RowSet r = c.Query("SELECT ID FROM SavedUnits WHERE ID = ?", {id}); !r.Eof();
         r.MoveNext())
        ++n;
    return n;
}

}  // namespace heavyglass::testing
