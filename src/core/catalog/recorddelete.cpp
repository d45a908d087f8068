#include "core/catalog/recorddelete.h"

#include "core/base/sqlquote.h"
#include "core/db/connection.h"
#include "core/db/versioning.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

using Step = std::pair<QString, QString>; // statement, words shown when it fails

// Runs the steps in order until one fails; the failure is shown with the server's message,
// two line breaks and the step's words.
bool runChain(Query& query, Prompter& prompter, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        try {
            query.exec(step.first);
        } catch (const SqlError& e) {
            Exception_Found(prompter, e.sql(), e.message() + u"\r\r"_s + step.second);
            return false;
        }
    }
    return true;
}

// Starts the transaction that the deletes of one command share; a failure is shown.
bool beginDeletes(Query& query, Prompter& prompter)
{
    try {
        query.connection().beginTransaction();
        return true;
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return false;
    }
}

// Commits when every delete succeeded, else takes them all back; true when committed.
bool endDeletes(Query& query, Prompter& prompter, bool succeeded)
{
    try {
        if (succeeded)
            query.connection().commit();
        else
            query.connection().rollback();
        return succeeded;
    } catch (const SqlError& e) {
        if (succeeded)
            Exception_Found(prompter, e);
        return false;
    }
}

} // namespace

bool DeleteRecord(Query& query, Prompter& prompter, const QString& id)
{
    const QString qid = sqlQuote(id);
    const ChangeInstant instant(query); // the product and its side rows go in one version
    if (!beginDeletes(query, prompter))
        return false;
    try {
        query.exec(u"DELETE FROM laptop_adatbazis WHERE id="_s + qid + u";"_s);
    } catch (const SqlError&) {
        endDeletes(query, prompter, false);
        prompter.message(u"Couldn't delete record with id: "_s + id + u"\r\r"_s + u"Try again later..."_s);
        return false;
    }
    const bool deleted = runChain(query, prompter,
             {
                 {u"DELETE FROM product_categories WHERE prod_cat_product_id="_s + qid + u" "_s + u"AND prod_cat_type_id='0';"_s,
                  u"Couldn't delete assigned categories!"_s},
                 {u"DELETE FROM fix_arak WHERE fix_product_id="_s + qid + u" "_s + u"AND fix_product_type_id='0';"_s,
                  u"Couldn't delete assigned fix arak!"_s},
                 {u"DELETE FROM product_valuta WHERE prod_val_product_id="_s + qid + u" "_s
                      + u"AND prod_val_product_type_id='0';"_s,
                  u"Couldn't delete assigned valuta"_s},
                 {u"DELETE FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id="_s + qid + u";"_s,
                  u"Couldn't delete assigned raktaron"_s},
                 {u"DELETE FROM extra_jellemzok WHERE ex_product_type_id='0' AND ex_product_id="_s + qid + u";"_s,
                  u"Couldn't delete extra jellemzok"_s},
                 {u"DELETE FROM modules WHERE mod_product_type_id='0' AND mod_product_id="_s + qid + u";"_s,
                  u"Couldn't delete modules"_s},
             });
    return endDeletes(query, prompter, deleted);
}

bool DeleteAllRecords(Query& query, Prompter& prompter)
{
    // DELETE keeps the key counter where it was (TRUNCATE would start it again at 1, and the
    // side rows of old products that no command removes would belong to new ones).
    if (!beginDeletes(query, prompter))
        return false;
    try {
        query.exec(u"DELETE FROM laptop_adatbazis;"_s);
    } catch (const SqlError& e) {
        endDeletes(query, prompter, false);
        Exception_Found(prompter, e.sql(),
                        e.message() + u"\r\r"_s + u"Couldn't truncate database: laptop_adatbazis"_s + u"\r\r"_s
                            + u"Try again later..."_s);
        return false;
    }
    const bool deleted = runChain(query, prompter,
                    {
                        {u"DELETE FROM product_categories WHERE prod_cat_type_id='0';"_s,
                         u"Couldn't delete assigned categories!"_s},
                        {u"DELETE FROM fix_arak WHERE fix_product_type_id='0';"_s, u"Couldn't delete assigned fix_arak!"_s},
                        {u"DELETE FROM product_raktaron WHERE prod_rak_product_type_id='0';"_s,
                         u"Couldn't delete assigned raktaron!"_s},
                        {u"DELETE FROM extra_jellemzok WHERE ex_product_type_id='0';"_s,
                         u"Couldn't delete assigned extra jellemzok!"_s},
                        {u"DELETE FROM modules WHERE mod_product_type_id='0';"_s, u"Couldn't delete assigned modules!"_s},
                    });
    return endDeletes(query, prompter, deleted);
}

} // namespace vornelda
