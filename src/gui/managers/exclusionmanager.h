#pragma once

#include "gui/managers/kit/tablemanager.h"

class QWidget;

namespace vornelda::gui {

// "Exclusion Manager : By Warehouse": the warehouse exclusion rules, filtered by site and
// manufacturer, with the rule window "Record Details [add]" / "Record Details [edit]".
ManagerDescription exclusionManager();

class ExclusionManager : public TableManager {
    Q_OBJECT
public:
    explicit ExclusionManager(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void newRecord() override;
};

// Opens the manager modally (MODIFY › Exclusions › "By Warehouse").
void openExclusionManager(AppContext& ctx, QWidget* parent);

} // namespace vornelda::gui
