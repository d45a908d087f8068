#pragma once

#include "gui/managers/kit/tablemanager.h"

class QLabel;
class QWidget;

namespace vornelda::gui {

// "Assign Extra SiteSpecific Property": the site-specific texts of one product, listed by
// site, with the text window "Record Details [add]" / "Record Details [edit]".
ManagerDescription sitePropertiesManager(const QString& productId);

class SitePropertiesManager : public TableManager {
    Q_OBJECT
public:
    SitePropertiesManager(AppContext& ctx, const QString& productId, QWidget* parent = nullptr);
    // The product's id, shown above the grid.
    QLabel* productLabel() const { return m_productLabel; }

private:
    QLabel* m_productLabel;
};

// Opens the window for a product modally (the record editor's "SiteSpecific Properties" button).
void openSitePropertiesManager(AppContext& ctx, QWidget* parent, const QString& productId);

} // namespace vornelda::gui
