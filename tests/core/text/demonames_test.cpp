/*
 * Checks that the demo catalogue yields a non-empty product name for every product id on each of
 * the hu, sk and cz sites. The dictionary throws rather than prompts when a translation is
 * missing, and each such throw becomes a failure naming the product, the text and the language.
 */
#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

// The demo catalogue carries every translation its product names need.
TEST(DemoNames, NeedNoPromptInAnyShop)
{
    ScriptedPrompter prompter;
    TestDatabase db;
    db.loadDemo();
    QStringList ids;
    Query q(db.connection());
    q.exec(u"SELECT id FROM laptop_adatbazis ORDER BY id;"_s);
    for (q.first(); !q.eof(); q.next())
        ids << q.value(0);
    // An empty or partly loaded demo would otherwise pass trivially, since the loops below would
    // check nothing.
    ASSERT_GE(ids.size(), 50);
    BatchedProductSource source(db.connection(), ids);
    Dictionary dictionary(db.connection(), prompter, UntranslatedPolicy::Fail);
    for (const char* site : {"hu", "sk", "cz"}) {
        for (const QString& id : ids) {
            try {
                const QString name = Generate_name(source, dictionary, prompter, id, QString::fromLatin1(site));
                EXPECT_FALSE(name.isEmpty()) << id.toStdString();
            } catch (const UntranslatedTextError& e) {
                ADD_FAILURE() << "product " << id.toStdString() << " needs \"" << e.text().toStdString() << "\" in "
                              << e.language().toStdString();
            }
        }
    }
    // Any message the prompter received during generation fails the test and is printed in full.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
}
