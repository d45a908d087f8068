#pragma once

#include <QString>
#include <functional>

namespace vornelda {

class AppContext;
class FieldLists;

// The periodic value-list update: on a connection of its own, pages through the products
// 100 at a time, newest first, adding every column's value (all but published and special)
// to that column's list, and tops up the A-marker and in-stock lists after every page.
// `panel` gets "Currently updating items: a - b" per page; `keepAlive` runs between rows.
// Values are only ever added. A page whose statement fails ends the run (it is not
// retried forever). Returns the number of pages that held rows.
int FilterUpdate(AppContext& ctx, FieldLists& lists, const std::function<void(const QString&)>& panel = {},
                 const std::function<void()>& keepAlive = {});

} // namespace vornelda
