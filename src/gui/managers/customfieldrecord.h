#pragma once

#include "core/content/customfields.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// "Record detail [item] (site)": one custom field definition of a shop, its name (with the
// mark that tells whether it is still free), title, cart-attribute flag and the ITEMS and
// VALUES lists, edited as one list of pairs. The caption tells the mode ("add" or "edit") and
// the site (between the brackets).
class CustomFieldRecordWindow : public QDialog {
    Q_OBJECT
public:
    // `caption` is the window's caption with "item" and "site" already replaced.
    CustomFieldRecordWindow(AppContext& ctx, const QString& caption, const CustomFieldRecord& record,
                            QWidget* parent = nullptr);

    // "Record detail [item] (site)" with "site" and "item" replaced, ignoring letter case, in
    // the order the manager replaces them for NEW ("site" first) and EDIT ("item" first).
    static QString addCaption(const QString& site);
    static QString editCaption(const QString& site);

    bool addMode() const { return m_addMode; }
    const QString& site() const { return m_site; }
    // The mark beside NAME: true for the green tick.
    bool nameAvailable() const { return m_available; }
    const CustomFieldPairs& pairs() const { return m_pairs; }

    QLabel* idLabel() const { return m_id; }
    QLabel* mark() const { return m_mark; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* titleEdit() const { return m_title; }
    QLineEdit* itemEdit() const { return m_item; }
    QLineEdit* valueEdit() const { return m_value; }
    QCheckBox* cartCheck() const { return m_cart; }
    QListWidget* itemsList() const { return m_items; }
    QListWidget* valuesList() const { return m_values; }
    // A button by its caption ("ADD", "MOVE UP", "SAVE", ...).
    QPushButton* button(const QString& caption) const { return m_buttons.value(caption); }

public slots:
    void addPair();
    void editPair();
    void deletePair();
    void deleteAllPairs();
    void movePair(PairMove move);
    void save();
    // What leaving each edit does.
    void leaveName();
    void leaveTitle();
    void leaveItem();
    void leaveValue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, const QString& objectName);
    void setAvailable(bool available);
    void showPairs();
    void selectRow(int row, QListWidget* from);

    AppContext& m_ctx;
    bool m_addMode = false;
    QString m_site;
    CustomFieldPairs m_pairs;
    bool m_available = false;
    QLabel* m_id;
    QLabel* m_mark;
    QLineEdit* m_name;
    QLineEdit* m_title;
    QLineEdit* m_item;
    QLineEdit* m_value;
    QCheckBox* m_cart;
    QLabel* m_itemsLabel;
    QLabel* m_valuesLabel;
    QListWidget* m_items;
    QListWidget* m_values;
    QMap<QString, QPushButton*> m_buttons;
};

} // namespace vornelda::gui
