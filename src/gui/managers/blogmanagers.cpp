/*
 * Describes the blog windows as data for the shared table, pick and record-form kit. It builds a
 * ManagerDescription for all blogs and one for a product's assigned blogs, plus a PickDescription
 * for the blogs that can be assigned. In the blog manager, prepareDetails fills or normalises the
 * site field before the form opens, and storedValues turns the typed fields into the values to
 * save. AssignedBlogsManager replaces NEW: it opens the pick window, reads the chosen blog,
 * assigns it, then lists the records again; its EDIT does nothing.
 */
#include "gui/managers/blogmanagers.h"

#include "core/base/textcase.h"
#include "core/content/blogs.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Every field built here carries a message for the case where it is left empty.
RecordField requiredField(const QString& label, RecordField::Kind kind, const QString& emptyMessage)
{
    RecordField field = RecordField::of(label, kind);
    field.emptyMessage = emptyMessage;
    return field;
}

} // namespace

ManagerDescription blogManagerDescription()
{
    ManagerDescription d;
    d.caption = u"Blogs"_s;
    d.objectName = u"BlogManager"_s;
    d.table = blogsTable();
    // The second list is a subset of the first; here ID and SITE are not in it.
    d.columns = columnsShowing({u"ID"_s, u"TITLE"_s, u"URL"_s, u"TEXT"_s, u"SITE"_s},
                               {u"TITLE"_s, u"URL"_s, u"TEXT"_s});
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No records selected"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database?"_s;
    // ALL is the filter that prepareDetails maps to HU for a new blog.
    d.siteItems = {u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s};
    d.searchField = true;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Can't connect to mysql server"_s;
    d.saveNotConnectedMessage = u"Can't connect to server, please try again"_s;
    d.size = {800, 460};

    // The site field comes first in the field list, so prepareDetails reaches it as
    // record.values[0]. It is chosen from fixed items, takes no typed text and cannot be changed
    // on an existing record.
    RecordField site = requiredField(QString(), RecordField::Kind::Choice, u"You have to select a site first"_s);
    site.items = {u"HU"_s, u"SK"_s, u"CZ"_s};
    site.typedText = false;
    site.editableWhenEditing = false;
    RecordField text = requiredField(u"TEXT:"_s, RecordField::Kind::Memo, u"Blog entry needs to have content"_s);
    text.counterSuffix = u" Characters entered"_s;
    d.details.caption = u"Blogs [item]"_s;
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    // The order is site, title, URL, text; the site's position must stay at index 0 for
    // prepareDetails.
    d.details.fields = {site, requiredField(u"TITLE"_s, RecordField::Kind::Line, u"Blog need to have a title"_s),
                        requiredField(u"URL:"_s, RecordField::Kind::Line, u"Blog need to have an url"_s), text};
    d.details.saveCaption = u"SAVE"_s;
    d.details.cancelCaption = u"CLOSE"_s;
    d.details.size = {560, 440};
    // A new blog belongs to the manager's site (HU when it lists every site); an existing
    // one keeps its own.
    d.prepareDetails = [](Query&, const TableFilter& filter, RecordFormDescription&, RecordData& record,
                          RecordForm::Mode mode) {
        // Adding with an empty site and the filter ALL gives HU; with the filter SK it gives SK.
        // Every other case upper-cases the site through upperAscii, so a stored "sk" is shown as
        // "SK".
        if (mode == RecordForm::Mode::Add && record.values.value(0).isEmpty())
            record.values[0] = filter.site == QLatin1String("ALL") ? u"HU"_s : filter.site;
        else
            record.values[0] = upperAscii(record.values.value(0));
    };
    // The context and the flag are ignored; only the typed texts decide the stored values.
    d.storedValues = [](const AppContext&, const QStringList& typed, bool) { return blogStoredValues(typed); };
    return d;
}

PickDescription availableBlogsDescription(const QString& productId)
{
    PickDescription d;
    // The product id sits between brackets in the caption, where newRecord reads it back.
    d.caption = u"Available Blogs ["_s + productId + u"] (site)"_s;
    d.objectName = u"AvailableBlogs"_s;
    d.columns = columnsShowing({u"ID"_s, u"Title"_s, u"Url"_s, u"Text"_s, u"Site"_s},
                               {u"Title"_s, u"Url"_s, u"Text"_s, u"Site"_s});
    d.siteItems = {u"HU"_s, u"SK"_s, u"CZ"_s};
    d.searchField = true;
    d.noRecords = u"No records in database"_s;
    d.noSelection = u"No record is selected"_s;
    d.notConnectedMessage = u"Can't connect to database. Try again later."_s;
    // The pick list is filtered by the chosen site and the search text.
    d.list = [](Query& q, const TableFilter& f) { ListAvailableBlogs(q, f.site, f.search); };
    d.size = {760, 440};
    return d;
}

namespace {

ManagerDescription assignedBlogsDescription(const QString& productId)
{
    ManagerDescription d;
    d.caption = u"Assigned Blogs|"_s + productId;
    d.objectName = u"AssignedBlogs"_s;
    d.table = assignedBlogsTable(productId);
    // Of the five columns only Title is in the shown list.
    d.columns = columnsShowing({u"ID"_s, u"BLOG ID"_s, u"Product Type ID"_s, u"Product ID"_s, u"Title"_s},
                               {u"Title"_s});
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No records selected"_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected record?"_s;
    d.messages.deleteAllQuestion = u"Do you really want to delete all entries?"_s;
    // EDIT is hidden, which matches the empty editRecord override.
    d.hiddenCommands = {GridCommand::Edit};
    d.searchField = true;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Can't connect to database"_s;
    d.size = {520, 380};
    return d;
}

} // namespace

AssignedBlogsManager::AssignedBlogsManager(AppContext& ctx, const QString& productId, QWidget* parent)
    : TableManager(ctx, assignedBlogsDescription(productId), parent), m_productId(productId)
{
}

void AssignedBlogsManager::newRecord()
{
    // Nothing happens while the manager is not connected.
    if (!isConnected())
        return;
    PickWindow available(context(), availableBlogsDescription(m_productId), this);
    // exec blocks until the pick window closes; closing it without a pick leaves picked() false
    // and returns here.
    available.exec();
    if (!available.picked())
        return;
    // The product is the one the window's caption names.
    const QString product = GetBetWeen(available.windowTitle(), u"[]"_s);
    const QString blogId = available.pickedValue(u"blog_id"_s);
    const QString title = available.pickedValue(u"blog_title"_s);
    // run reports whether the assignment succeeded; only then are the records listed again, so a
    // failed assignment leaves the grid as it was.
    if (run([&](Query& q) { AssignBlog(q, blogId, product, title); }))
        listRecords();
}

void openBlogManager(AppContext& ctx, QWidget* parent)
{
    // The manager lives on the stack only for the duration of its modal exec.
    TableManager manager(ctx, blogManagerDescription(), parent);
    manager.exec();
}

void openAssignedBlogs(AppContext& ctx, QWidget* parent, const QString& productId)
{
    AssignedBlogsManager manager(ctx, productId, parent);
    manager.exec();
}

} // namespace vornelda::gui
