#pragma once

#include "gui/managers/kit/pickwindow.h"
#include "gui/managers/kit/tablemanager.h"

class QWidget;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// The windows of the shops' custom fields:
//   openCustomFieldsManager      "Custom Fields": one shop's definitions (MODIFY › Custom Fields ›
//                                "CREATE Custom Fields")
//   openAssignedCustomFields     "Assigned Custom Fields|<id>": the fields assigned to a product (the
//                                record editor's "Custom Fields (N)" button)
//   openCategoryCustomFields     "Assign Custom Fields to categories" (MODIFY › Custom Fields ›
//                                "Custom Fields For Categories")
// Each opens modally and is freed when it closes.
void openCustomFieldsManager(AppContext& ctx, QWidget* parent);
void openAssignedCustomFields(AppContext& ctx, QWidget* parent, const QString& productId);
void openCategoryCustomFields(AppContext& ctx, QWidget* parent);

// "Custom Fields": lists a shop's definitions; NEW and EDIT open the record window.
ManagerDescription customFieldsManagerDescription();
class CustomFieldManager : public TableManager {
    Q_OBJECT
public:
    explicit CustomFieldManager(AppContext& ctx, QWidget* parent = nullptr);
    // The site the record window gets: the site choice in lower case.
    QString site() const;

protected:
    void newRecord() override;
    void editRecord(int row) override;
};

// "Assign Custom Field [site]": picks one definition of the shop.
PickDescription customFieldPickDescription(const QString& site);

// "Assigned Custom Fields|<product id>": the product's assignments of every shop; NEW assigns a
// definition of the chosen shop picked in "Assign Custom Field [site]".
ManagerDescription assignedCustomFieldsDescription(const QString& productId);
class AssignedCustomFieldsManager : public TableManager {
    Q_OBJECT
public:
    AssignedCustomFieldsManager(AppContext& ctx, const QString& productId, QWidget* parent = nullptr);
    const QString& productId() const { return m_productId; }

protected:
    void newRecord() override;
    // Assignments are not edited: a double click on a row does nothing.
    void editRecord(int) override {}

private:
    QString m_productId;
};

} // namespace vornelda::gui
