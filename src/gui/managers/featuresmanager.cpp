/*
 * Describes one product's feature entries to TableManager: a seven-column grid, its messages, and
 * a six-field entry form. A stored row holds two image flags, while the form holds a need-image
 * tick and a single image choice. prepareDetails converts a stored row to the form's shape through
 * featureEntry, and storedValues converts back through entryOf and featureValues.
 * connectEntryWindow ties the image choice to the tick and trims the title and value.
 * FeaturesManager adds a label that shows the product id.
 */
#include "gui/managers/featuresmanager.h"

#include "core/content/features.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// These are the positions of the fields in d.details.fields and in the record's values, and must
// match the order of the fields list below.
enum Field { ProductField, SiteField, NeedImageField, ImageField, TitleField, ValueField };

FeatureEntry entryOf(const QStringList& typed)
{
    FeatureEntry entry;
    entry.site = typed.value(SiteField);
    // The check field's value is "1" when ticked; any other text counts as no image needed.
    entry.needImage = typed.value(NeedImageField) == QLatin1String("1");
    entry.image = typed.value(ImageField);
    entry.title = typed.value(TitleField);
    entry.value = typed.value(ValueField);
    return entry;
}

// "GREEN" and "RED" can be chosen only while an image is needed; the title and the value
// are trimmed when they are left.
void connectEntryWindow(RecordForm& form)
{
    // The casts rely on the form building a QCheckBox for the Check field and an editable
    // QComboBox for each Choice field.
    auto* needImage = qobject_cast<QCheckBox*>(form.fieldWidget(NeedImageField));
    QWidget* image = form.fieldWidget(ImageField);
    // The image choice is enabled once from the starting tick, and after that toggled keeps it in
    // step.
    image->setEnabled(needImage->isChecked());
    QObject::connect(needImage, &QCheckBox::toggled, image, &QWidget::setEnabled);
    for (int field : {TitleField, ValueField}) {
        auto* box = qobject_cast<QComboBox*>(form.fieldWidget(field));
        // The trimmed text is written back with setEditText, so the trimming shows in the box and
        // is what gets saved.
        QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                         [box] { box->setEditText(box->currentText().trimmed()); });
    }
}
} // namespace

ManagerDescription featuresManager(const QString& productId)
{
    ManagerDescription d;
    d.caption = u"Jellemzők"_s;
    d.objectName = u"FeaturesManager"_s;
    d.table = featuresTable(productId);
    d.columns = titledColumns({u"ID"_s, u"Gép ID"_s, u"Site"_s, u"Need Image (GREEN)"_s, u"Need Image (RED)"_s,
                               u"Title"_s, u"Value"_s});
    // The two image columns as wide as their titles, so that GREEN and RED can be told apart.
    const int widths[] = {10, 10, 50, -1, -1, 300, 300};
    // widths needs one entry per column, seven in all. Only the columns from Site on are visible,
    // so ID and the product id column are hidden.
    for (int i = 0; i < d.columns.size(); ++i) {
        d.columns[i].width = widths[i];
        d.columns[i].visible = i >= 2;
    }
    d.messages.noRecords = u"No records in the database"_s;
    d.messages.noRecordsToDelete = u"No records in the database"_s;
    d.messages.noSelection = u"No record is selected"_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected entry?"_s;
    // The question names the product whose entries DELETE ALL would remove.
    d.messages.deleteAllQuestion = u"Do you really want to delete all items associated with id: "_s + productId + u"?"_s;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Couldn't connect to mysql sever"_s;
    d.size = {800, 420};

    RecordField product = RecordField::of(u"Product ID:"_s, RecordField::Kind::Label);
    product.required = false;
    // prepareDetails overwrites this label field with productId every time, so it always shows the
    // manager's product.
    product.newValue = productId;
    RecordField site = RecordField::of(u"Select Site to apply this item to:"_s, RecordField::Kind::Choice);
    site.items = featureSites();
    site.typedText = false;
    // first() needs featureSites() to return at least one site.
    site.newValue = site.items.first();
    RecordField needImage = RecordField::of(u"Need GREEN or RED image"_s, RecordField::Kind::Check);
    needImage.newValue = u"0"_s;
    needImage.required = false;
    RecordField image = RecordField::of(QString(), RecordField::Kind::Choice);
    image.items = {QLatin1String(kFeatureGreen), QLatin1String(kFeatureRed)};
    image.typedText = false;
    // A new entry's image starts on the first item, the green one.
    image.newValue = image.items.first();
    RecordField title = RecordField::of(u"Title:"_s, RecordField::Kind::Choice);
    title.emptyMessage = u"The entry needs a title"_s;
    RecordField value = RecordField::of(u"Value:"_s, RecordField::Kind::Choice);
    value.required = false;
    d.details.caption = u"Record Details"_s;
    d.details.fields = {product, site, needImage, image, title, value};
    d.details.size = {420, 0};

    d.prepareDetails = [productId](Query& q, const TableFilter&, RecordFormDescription& form, RecordData& record,
                                   RecordForm::Mode mode) {
        // The titles and values offered in the two boxes are read from the database afresh each
        // time the form opens.
        const FeatureChoices choices = featureChoices(q);
        form.fields[TitleField].items = choices.titles;
        form.fields[ValueField].items = choices.values;
        form.saveCaption = mode == RecordForm::Mode::Add ? u"ADD"_s : u"SAVE"_s;
        if (mode == RecordForm::Mode::Add)
            record.id = u"NA"_s;
        // A stored row holds the two image flags; the window a tick and the image chosen.
        if (!form.fields[ImageField].items.contains(record.values[ImageField])) {
            // This test tells the two shapes apart. Once the values hold an item from the image
            // list, conversion is skipped, so a new entry or an already converted one is not
            // converted again.
            const FeatureEntry entry = featureEntry(record.values);
            record.values[NeedImageField] = entry.needImage ? u"1"_s : u"0"_s;
            record.values[ImageField] = entry.image;
        }
        // The product field is set last and always, whatever the stored row held.
        record.values[ProductField] = productId;
    };
    d.formCreated = connectEntryWindow;
    // The product id comes from the capture, not from the typed label; the bool argument is not
    // used.
    d.storedValues = [productId](const AppContext&, const QStringList& typed, bool) {
        return featureValues(productId, entryOf(typed));
    };
    return d;
}

// The label is created in the member initialiser, after TableManager's constructor has built the
// window from the description.
FeaturesManager::FeaturesManager(AppContext& ctx, const QString& productId, QWidget* parent)
    : TableManager(ctx, featuresManager(productId), parent), m_productLabel(addValueLabel(u"productLabel"_s, productId))
{
}

void openFeaturesManager(AppContext& ctx, QWidget* parent, const QString& productId)
{
    // The manager runs modally on the stack and is freed when exec returns.
    FeaturesManager manager(ctx, productId, parent);
    manager.exec();
}

} // namespace vornelda::gui
