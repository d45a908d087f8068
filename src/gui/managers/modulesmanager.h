#pragma once

#include "gui/managers/kit/tablemanager.h"

#include <QString>

class QWidget;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// "Modules Manager [site]": the content modules of one shop, filtered by product, position
// and text, and the module window "Item Details [item] (site)" that adds and edits them.
ManagerDescription modulesManagerDescription();

class ModulesManager : public TableManager {
    Q_OBJECT
public:
    // With a product id (the record editor's) that product is chosen in the product choice,
    // added to it when it is not a listed product yet (a record not saved yet).
    ModulesManager(AppContext& ctx, const QString& productId = {}, QWidget* parent = nullptr);

protected:
    // A module belongs to a product: NEW needs one chosen.
    void newRecord() override;
};

// Opens the modules manager modally: from the main menu without a product (product "ALL"),
// from the record editor with the editor's id.
void openModulesManager(AppContext& ctx, QWidget* parent, const QString& productId = {});

} // namespace vornelda::gui
