/*
 * Test fixture that builds product rows and the inputs a description needs. SetUp wires the
 * product source, the product content and the dictionary to the one test connection, and inputs()
 * hands them out together with the prompter. addProduct inserts a row whose columns start from the
 * template values and returns the new id, so tests set only the columns they care about. SetUp
 * must run before either helper, since both dereference the members it creates.
 */
#pragma once

#include "core/db/productsource.h"
#include "core/text/productcontent.h"
#include "core/db/connection.h"
#include "core/text/description.h"
#include "core/text/dictionary.h"
#include "support/testdb.h"

#include <QHash>
#include <memory>

using namespace Qt::StringLiterals;

namespace vornelda::test {

// Products written for one test, read statement by statement, with a dictionary that gives
// a text's own wording when it has none (so T(x) is x unless a test stores a translation).
class DescriptionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_products = std::make_unique<DirectProductSource>(*ctx->connection());
        m_content = std::make_unique<DirectProductContent>(*ctx->connection());
        // Dictionary lookups go through the test connection and any messages go to the shared
        // prompter.
        m_dictionary = std::make_unique<Dictionary>(*ctx->connection(), prompter, UntranslatedPolicy::UseSource);
    }

    // The lambda captures this, so the returned inputs must not outlive the fixture.
    DescriptionInputs inputs(DescriptionOptions options = {})
    {
        return DescriptionInputs{*m_products, *m_content, prompter,
                                 [this](const QString& text, const QString& site) {
                                     return m_dictionary->GetTranslation(text, site);
                                 },
                                 options, {}};
    }

    // A product with the empty values the templates write, changed by `columns`; its id.
    QString addProduct(const QHash<QString, QString>& columns = {})
    {
        // Defaults per column; the number of fields separated by | differs from column to column.
        QHash<QString, QString> values = {
            {u"processzor"_s, u"||||0|"_s},
            {u"kijelzo"_s, u"|||0|0|0|"_s},
            {u"memoria"_s, u"||"_s},
            {u"merevlemez"_s, u"||||0|"_s},
            {u"grafikus_kartya"_s, u"0||||||0"_s},
            {u"akkumulator"_s, u"|"_s},
            {u"operacios_rendszer"_s, u"0|0||0"_s},
            {u"billentyuzet"_s, u"0||0"_s},
            {u"usb"_s, u"0|0||0"_s},
            {u"webkamera"_s, u"0|0||0"_s},
        };
        // Each yes/no feature gets the same empty value.
        for (const char* feature : {"optikai_meghajto", "wifi", "kartyaolvaso", "hdmi", "vga", "esata", "express_card",
                                    "bluetooth", "lan", "tv", "3g", "ujjlenyomat_olvaso"})
            values.insert(QString::fromLatin1(feature), u"0||0"_s);
        // Given columns replace a default or add a column not listed above.
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            values.insert(it.key(), it.value());
        QStringList names;
        QStringList quoted;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            names.append(QLatin1Char('`') + it.key() + QLatin1Char('`'));
            quoted.append(sqlQuote(it.value()));
        }
        // Column names are back-quoted and each value goes through sqlQuote before being joined
        // into one INSERT.
        db->exec(u"INSERT INTO laptop_adatbazis ("_s + names.join(u", "_s)
                 + u") VALUES ("_s + quoted.join(u", "_s) + u");"_s);
        // MAX(id) is the new row's id only as long as no row with a larger id is written in
        // between.
        return db->scalar(u"SELECT MAX(id) FROM laptop_adatbazis;"_s);
    }

    std::unique_ptr<DirectProductSource> m_products;
    std::unique_ptr<DirectProductContent> m_content;
    std::unique_ptr<Dictionary> m_dictionary;
};

} // namespace vornelda::test
