#pragma once

// The record details window: one product's fields, its price preview, its three category
// levels and the buttons of its side windows. The window reads and writes through the core's
// record routines on a connection of its own.

#include "core/catalog/record.h"
#include "core/catalog/recordsave.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vornelda {
class AppContext;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

class GuiSession;

class RecordEditor : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit, Clone };

    // Builds the window, fills its drop-down lists from the session's value lists and loads
    // `record` (the record buffer the command filled).
    RecordEditor(AppContext& ctx, GuiSession& session, Mode mode, const Record& record, QWidget* parent = nullptr);
    ~RecordEditor() override;

    // What the save reads: the fields' texts, the money fields joined by "|".
    Record formRecord() const;
    CategoryChoice categoryChoice() const;
    bool modificationMade() const { return m_modified; }
    // The id of the product saved by the window ("" when nothing was saved).
    QString savedId() const { return m_savedId; }
    QString shownId() const;

    // What "kép neve?" checks first: the product list window the editor was opened from passes
    // its own row check (false stops the names; without a check the names are shown).
    void setPictureNameCheck(std::function<bool()> check) { m_pictureNameCheck = std::move(check); }

    // Controls by column of laptop_adatbazis (drop-downs) and by name (the rest), for tests.
    QComboBox* choice(const QString& column) const { return m_choices.value(column); }
    QLineEdit* moneyField(const QString& group, int site) const; // group: "tobbletnyeresegek", "kedvezmenyek", "fix_ar"
    QLineEdit* nettoField() const { return m_netto; }
    QLineEdit* newNettoField() const { return m_newNetto; }
    QLineEdit* sorszamField() const { return m_sorszam; }
    QLineEdit* linkField() const { return m_link; }
    QLineEdit* valutaField() const { return m_valuta; }
    QComboBox* statusChoice() const { return m_status; }
    QCheckBox* publishedBox() const { return m_published; }
    QCheckBox* specialBox() const { return m_special; }
    QCheckBox* stockBox() const { return m_stock; }
    QComboBox* levelChoice(int level) const { return m_levels[level]; }
    QRadioButton* noSaleButton() const { return m_noSale; }
    QRadioButton* saleButton() const { return m_sale; }
    QComboBox* siteChoice() const { return m_site; }
    QLabel* priceLabel() const { return m_price; }
    QLabel* idLabel() const { return m_id; }
    QPushButton* button(const QString& name) const;

public slots:
    void saveAndClose();
    void closeWithoutSaving();
    // The "Modify" button of a component column.
    void modifyComponentField(const QString& column);
    void addStatus();
    void fixCategoryAssociations();
    // "History": the product's versions; a version put back is loaded into the window.
    void openHistory();

private:
    // Building (recordeditor.cpp).
    void buildWindow();
    QWidget* buildFieldsPanel();
    QWidget* buildSidePanel();
    void fillChoices();
    void load(const Record& record);
    void refreshCounts();
    // Field rules (editorrules.cpp).
    void connectRules();
    void leaveChoice(QComboBox* box);
    void leavePriceField(QLineEdit* field, bool recompute);
    void leaveWarehouse();
    void leaveTranslatedField(const QString& column);
    void openTranslation(const QString& column);
    void stockToggled(bool checked);
    void siteChanged();
    void calculateNewItemsPrice();
    void firstLevelChanged();
    void secondLevelChanged();
    void thirdLevelChanged();
    void fillLevel(int level, const QString& parentName);
    // Side windows (editorsave.cpp).
    void openCategories();
    void showLinkInBrowser();
    // Side windows of the content and the pictures (editorsidewindows.cpp); each content
    // window refreshes its button's count when it closes.
    void openBlogs();
    void openSiteSpecificProperties();
    void openModules();
    void openCustomFields();
    void openExtraProperties();
    void showPictureNames();
    void checkPictureAvailability();
    // A side-window button's caption: its name and " (" + count + ")".
    void setCount(const QString& button, const QString& count);
    void reject() override;
    // History and someone else's changes (editorhistory.cpp).
    // Before an Edit is saved: true when the product is stored as the window loaded it, or when
    // the user chose to overwrite someone else's change (else the window stays open).
    bool mayOverwriteStored();
    // Loads the product as it is stored now.
    void reloadStored();

    AppContext& m_ctx;
    GuiSession& m_session;
    Mode m_mode;
    std::function<bool()> m_pictureNameCheck;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    bool m_modified = false;
    bool m_loading = false;
    QString m_savedId;
    // The stored product as the window loaded it (Edit).
    Record m_loaded;

    QLabel* m_id = nullptr;
    QComboBox* m_status = nullptr;
    QCheckBox* m_published = nullptr;
    QCheckBox* m_special = nullptr;
    QCheckBox* m_stock = nullptr;
    QLineEdit* m_valuta = nullptr;
    QLineEdit* m_netto = nullptr;
    QLineEdit* m_newNetto = nullptr;
    QLineEdit* m_sorszam = nullptr;
    QLineEdit* m_link = nullptr;
    QHash<QString, QComboBox*> m_choices;
    QHash<QString, QPushButton*> m_buttons;
    std::array<QLineEdit*, 3> m_margins{};
    std::array<QLineEdit*, 3> m_discounts{};
    std::array<QLineEdit*, 3> m_fixed{};
    std::array<QComboBox*, 3> m_levels{};
    QRadioButton* m_noSale = nullptr;
    QRadioButton* m_sale = nullptr;
    QComboBox* m_site = nullptr;
    QLabel* m_siteLabel = nullptr;
    QLabel* m_price = nullptr;
};

// The captions of the component and plain drop-down fields, by column, in the window's order.
const QList<std::pair<QString, QString>>& editorFieldCaptions();

} // namespace vornelda::gui
