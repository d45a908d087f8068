#pragma once

#include "gui/managers/kit/tablemanager.h"

class QLabel;
class QWidget;

namespace vornelda::gui {

// "Jellemzők": the feature entries of one product, newest first, with the entry window
// "Record Details" (ADD for a new entry, SAVE for an edited one).
ManagerDescription featuresManager(const QString& productId);

class FeaturesManager : public TableManager {
    Q_OBJECT
public:
    FeaturesManager(AppContext& ctx, const QString& productId, QWidget* parent = nullptr);
    // The product's id, shown above the grid.
    QLabel* productLabel() const { return m_productLabel; }

private:
    QLabel* m_productLabel;
};

// Opens the window for a product modally (the record editor's "Extra Properties" button).
void openFeaturesManager(AppContext& ctx, QWidget* parent, const QString& productId);

} // namespace vornelda::gui
