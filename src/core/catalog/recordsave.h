#pragma once

// Saving a record as the editor holds it: every field turned into its stored form, the
// product row inserted or updated, and its side rows (categories, fixed prices, currency,
// marker, stock, the companion rows of a clone) brought in line.

#include "core/catalog/record.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class AppContext;
class Prompter;
class Query;

enum class SaveMode { Add, Edit };

// Add when the caption contains "add", Edit when it contains "edit" (any letter case);
// nullopt for neither.
std::optional<SaveMode> saveModeOfCaption(const QString& caption);

// The three category levels chosen in the editor and the sale choice. A level that is
// empty or "Select" is not chosen.
struct CategoryChoice {
    QString first;
    QString second;
    QString third;
    bool sale = false; // "VAN akció" enabled and ticked
    bool complete() const;
};

// The sale category of a first-level choice: "Laptop AKCIÓ", "AIO PC AKCIÓ", "Tablet AKCIÓ",
// any other "nem akcio".
QString saleCategoryName(const QString& firstLevel);

// The product's category levels as the editor presets them (its main category, then its
// level-1 and level-2 categories under the chosen ones, and whether it is in a sale category).
// A failing statement is reported and ends the lookup with what was found so far.
CategoryChoice LoadCategoryChoice(Query& query, Prompter& prompter, const QString& productId);

// "FIX Category Associations" for the product: only with all three levels chosen; replaces
// the product's category rows with the chosen ones (and the sale category), runs the automatic
// assignment rules for it and shows "Association FIX Completed". False when it did nothing.
bool FixCategoryAssociations(AppContext& ctx, Query& query, const QString& productId, const CategoryChoice& choice);

// The 42 values of laptop_adatbazis in column order, as the save writes them (the key empty).
// `form` holds the texts of the editor's fields: readable component texts, the money fields
// joined by "|" (hu, sk, cz), "1"/"0" for the tick boxes and the chosen status.
// An Add draws a new serial number unless the typed one is a sale number ("akc").
// Throws SpecFormatError or SqlError when no serial number can be drawn.
QStringList recordValues(AppContext& ctx, const Record& form, SaveMode mode);

struct SaveOutcome {
    enum class Status {
        Saved,   // the product row was written (side statements may have failed and were reported)
        Refused, // nothing was written: not connected, no status, a value that does not fit
        Failed,  // the product row's statement failed (reported); nothing was written
    };
    Status status = Status::Refused;
    QString id; // the saved product's id
    bool saved() const { return status == Status::Saved; }
};

// "Save and Close": writes the record on `query` (the editor's connection). For an Add the
// side rows kept under the clone key move to the new product; for an Edit `form.id` names the
// product. On Refused and Failed the caller keeps the window open with its values.
SaveOutcome SaveRecord(AppContext& ctx, Query& query, const Record& form, const CategoryChoice& categories,
                       SaveMode mode);

} // namespace vornelda
