#pragma once

#include "gui/managers/kit/pickwindow.h"
#include "gui/managers/kit/tablemanager.h"

#include <QString>

class QWidget;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// "Blogs": the blog entries of every shop or of one, with the blog window "Blogs [item]".
ManagerDescription blogManagerDescription();
// "Available Blogs [id] (site)": the blogs of one shop, to pick one for the product.
PickDescription availableBlogsDescription(const QString& productId);

// "Assigned Blogs|id": the blogs assigned to one product. NEW picks a blog in the
// available-blogs window and assigns it; there is no EDIT.
class AssignedBlogsManager : public TableManager {
    Q_OBJECT
public:
    AssignedBlogsManager(AppContext& ctx, const QString& productId, QWidget* parent = nullptr);
    const QString& productId() const { return m_productId; }

protected:
    void newRecord() override;
    void editRecord(int) override {}

private:
    QString m_productId;
};

// Opens the blog manager modally (MODIFY > Blogs > CREATE Blogs).
void openBlogManager(AppContext& ctx, QWidget* parent);
// Opens the assigned blogs of a product modally (the record editor's blog button).
void openAssignedBlogs(AppContext& ctx, QWidget* parent, const QString& productId);

} // namespace vornelda::gui
