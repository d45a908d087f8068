#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vornelda {

class AppContext;
class Progress;
class Query;

// One list of known values. Values are unique ignoring the case of a-z (the spelling
// added first is kept); a sorted list is ordered ignoring that case and keeps its order
// when values are added later. Looking a value up takes constant time.
class FieldList {
public:
    const QStringList& items() const { return m_items; }
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString& at(qsizetype i) const { return m_items.at(i); }

    // True when the list holds the value, ignoring the case of a-z.
    bool contains(const QString& value) const;
    // Adds the value unless the list holds it (at its place when the list is sorted);
    // true when it was added.
    bool add(const QString& value);
    // Adds the value even when the list holds it already (an unsorted list only; the
    // warehouse list).
    void append(const QString& value);
    void clear();
    // Sorts the list and keeps it sorted from now on.
    void sort();
    bool isSorted() const { return m_sorted; }

private:
    QStringList m_items;
    QSet<QString> m_keys; // the values with a-z upper-cased
    bool m_sorted = false;
};

// The 44 lists of known values: one per column of laptop_adatbazis that the editor shows
// (published, special and 3g as "publ", "onspecial" and "haromg"), the warehouse list
// "nagyraktar", the A-marked product ids "a_betu" and the in-stock product ids "raktaron".
// The owner (the product list window) keeps one for the run.
class FieldLists {
public:
    struct Info {
        QString name;    // list name
        QString column;  // what GetFieldList reads ("published", "special", "3g", "a_betu", "raktaron")
        QString caption; // shown while loading
    };
    // The 44 lists in loading order.
    static const std::vector<Info>& infos();

    FieldLists();
    ~FieldLists();
    FieldLists(const FieldLists&) = delete;
    FieldLists& operator=(const FieldLists&) = delete;

    bool isInitialized() const { return !m_lists.empty(); }
    // The list of that name; nullptr for an unknown name or before InitializeLists.
    FieldList* list(const QString& name);
    const FieldList* list(const QString& name) const;
    // The list of a column of laptop_adatbazis ("published" gives "publ", ...).
    FieldList* listOfColumn(const QString& column);
    const FieldList* listOfColumn(const QString& column) const;
    // The list's values, empty for an unknown name.
    QStringList items(const QString& name) const;

    // The list name of a column (the column itself for all but published, special and 3g).
    static QString listNameOfColumn(const QString& column);

    // InitializeLists: creates the 44 empty lists. ClearLists: empties them.
    // UnInitializeLists: frees them.
    void initialize();
    void clear();
    void uninitialize();

private:
    std::vector<std::unique_ptr<FieldList>> m_lists; // in infos() order
};

void InitializeLists(FieldLists& lists);
void ClearLists(FieldLists& lists);
void UnInitializeLists(FieldLists& lists);

// Loads every list from the database on a connection of its own, showing the progress
// window "Initialize Progress..." (kind "lists"). Lists must have been initialised (they
// are, when they were not). Returns false when the connection could not be opened (the
// lists stay as they are) or a statement failed (reported with the standard query error
// message; the lists loaded so far stay).
bool GetFieldLists(AppContext& ctx, FieldLists& lists);

// Loads one list: every value of `column` over all products in id order (or the ids of
// a_betu / product_raktaron for "a_betu" / "raktaron"), adding those the list does not
// hold, then sorts it. The list is not cleared first. `gauge` (optional) shows 0..100 %
// and keeps the interface alive. Throws SqlError when the statement fails.
void GetFieldList(Query& query, const QString& column, FieldList& list, Progress* gauge = nullptr);

// The statement that loads a list (the warehouse list's for "nagyraktar", else GetFieldList's).
QString fieldListStatement(const FieldLists::Info& info);

// Loads the warehouse list: "megnevezes|id" per row of nagyraktarak, newest first, not
// sorted. Nothing happens when the query's connection is closed or the table is empty.
// Throws SqlError when the statement fails.
void GetNagyraktarList(Query& query, FieldList& list);

} // namespace vornelda
