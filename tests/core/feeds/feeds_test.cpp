// Each feed's values on the fixture catalogue, a table of cases per feed, read back from the
// file the feed wrote.
#include "core/base/conventions.h"
#include "core/export/exportcommands.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/grando.h"
#include "core/feeds/heureka.h"
#include "core/feeds/vatera.h"
#include "core/outputs/standardoutputs.h"
#include "core/pricing/price.h"
#include "core/text/descriptionstyle.h"
#include "feedfixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::test;

namespace {

// How a Case compares its expected text with the value read from the file.
enum class Match { Is, Starts, Ends, Has };

// One expected value: which product, which column, and how its text must match.
struct Case {
    int product; // index into the products the file holds, in file order
    // A header name in the CSV and sheet tests, or the path below the item element in the XML
    // tests.
    const char* column;
    Match match;
    const char* text;
};

// The failure message names the product, the column and the whole actual value, so a failing row
// can be found in the output.
void expectCase(const Case& c, const QString& actual)
{
    const QString text = QString::fromUtf8(c.text);
    const std::string where = "product " + std::to_string(c.product) + ", " + c.column + ": " + actual.toStdString();
    switch (c.match) {
    case Match::Is: EXPECT_EQ(actual, text) << where; break;
    case Match::Starts: EXPECT_TRUE(actual.startsWith(text)) << where; break;
    case Match::Ends: EXPECT_TRUE(actual.endsWith(text)) << where; break;
    case Match::Has: EXPECT_TRUE(actual.contains(text)) << where; break;
    }
}

// The leaf values of one item element per product: column -> value (the first of repeated
// children). An item starts where its first column comes again.
QList<QMap<QString, QString>> items(const QList<XmlElement>& elements, const QString& itemPath)
{
    // The first child name seen under itemPath marks where every item begins, so each item must
    // write that child first. Nested children keep their relative path, such as
    // "DELIVERY/DELIVERY_ID". Elements outside the item, the root among them, are skipped.
    QList<QMap<QString, QString>> result;
    QString first;
    for (const XmlElement& e : elements) {
        if (!e.path.startsWith(itemPath + QLatin1Char('/')))
            continue;
        const QString name = e.path.mid(itemPath.size() + 1);
        if (first.isEmpty())
            first = name;
        if (name == first)
            result.append(QMap<QString, QString>());
        // Only the first of repeated children is kept, so a SHOPITEM's PARAM/VAL holds its first
        // parameter's value.
        if (!result.last().contains(name))
            result.last().insert(name, e.text);
    }
    return result;
}

// XML readers see a carriage return of the file's texts as a line feed.
QString asXmlReads(QString text)
{
    // Pairs are replaced before lone CRs, so a CR LF does not turn into two line feeds.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The fields of a ";"-separated line as a CSV reader splits it: a field in double quotes may
// hold ";" and doubled quotes.
QStringList splitSemicolonLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, a doubled quote yields one quote and a lone quote closes the quoting; a
        // ";" there is kept as text.
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so an empty line gives one empty field and a
    // trailing ";" gives a final empty one.
    fields.append(field);
    return fields;
}

// Every test starts from a freshly loaded feed catalogue.
class FeedFilesTest : public FeedTest {
protected:
    void SetUp() override
    {
        FeedTest::SetUp();
        loadFeedCatalogue();
    }
    // The Árukereső price of a product: the shop's gross price for hu.
    QString shopPrice(const QString& id, const QString& site = u"hu"_s)
    {
        // An ExportRun over this one product yields the gross price that the feeds are expected to
        // write for it.
        ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, {id}, false);
        return run.prices().Generate_price_with_tax(id, site, false, true);
    }
    // The style block and toggle script that begin every rewritten description.
    QString desc0Start() const { return feedDescriptionStyle() + toggleScript(); }
};

} // namespace

TEST_F(FeedFilesTest, Arukereso)
{
    // `all` includes the unpublished and the reserved product; the row count below shows which of
    // them this feed drops.
    runFeed(u"arukereso"_s, all, u"hu"_s);
    const QByteArray bytes = readAll(file(u"hu"_s, u"arukereso.csv"_s));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // Row 0 is the header, so product n is records[n + 1].
    const QList<QStringList> records = parseCsv(bytes);
    ASSERT_EQ(records.size(), 4) << "header + three products: the unpublished and the reserved one are left out";
    EXPECT_EQ(records[0], arukeresoHeaderNames());
    for (const QStringList& r : records)
        EXPECT_EQ(r.size(), 10);
    // A quote inside a value is doubled and the value stays one field.
    EXPECT_TRUE(bytes.contains("\"Pad \"\"10\"\" PD10 - ")) << bytes.left(400).toStdString();

    // price0 must not be "0", so that the comparison with field 4 cannot pass for an unpriced
    // product.
    const QString price0 = shopPrice(ids[0]);
    ASSERT_NE(price0, u"0"_s);
    const Case cases[] = {
        {0, "manufacturer", Match::Is, "Norvik"},
        {0, "name", Match::Starts, "Arvel 15 AR15-3210 - "},
        {0, "name", Match::Ends, ", tok, egér"},
        {1, "name", Match::Starts, "Pad \"10\" PD10 - "},
        {0, "category", Match::Is, "Fõoldal>Számítógép>Notebook"},
        {0, "product_url", Match::Is,
         "http://www.solventra.hu/laptop/norvik-arvel-15-11200-elado/"
         "?utm_source=arukereso&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {1, "product_url", Match::Starts, "http://www.solventra.hu/tablet/talvia-"},
        {1, "product_url", Match::Ends, "-elado/?utm_source=arukereso&utm_medium=11201-talvia&utm_campaign=konverzio"},
        {2, "product_url", Match::Has, "&utm_medium=11202-quenar, ltd.&"},
        {0, "image_url", Match::Is,
         "http://www.solventra.hu/images/stories/virtuemart/product/NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg"},
        {0, "description", Match::Has, "</script>"},
        {0, "delivery_time", Match::Is, "1"},
        {0, "delivery_cost", Match::Is, "890"},
        {0, "product_number", Match::Is, "P-1"},
        {2, "product_number", Match::Is, ""},
    };
    for (const Case& c : cases)
        expectCase(c, records[c.product + 1][int(arukeresoHeaderNames().indexOf(QString::fromUtf8(c.column)))]);
    // Field 4 of the first product's row holds its shop price and field 6 its description.
    EXPECT_EQ(records[1][4], price0);
    EXPECT_TRUE(records[1][6].startsWith(desc0Start()));
    // Only the part after the prefix, the rewritten body, is checked for double spaces.
    EXPECT_FALSE(records[1][6].mid(desc0Start().size()).contains(u"  "_s)) << "double spaces are collapsed";
    // The run must not have shown the prompter any message.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(FeedFilesTest, Argep)
{
    // A product with an empty maker shows how the article number and the name are built without
    // one.
    const QString noMaker = addProduct({{"sorszam", "11205"}, {"gyarto", ""}, {"tipusmegnevezes", "X1"}});
    runFeed(u"argep"_s, all + QStringList{noMaker}, u"hu"_s);
    const QList<XmlElement> elements = parseXml(file(u"hu"_s, u"argep.xml"_s));
    const auto products = items(elements, u"termeklista/termek"_s);
    ASSERT_EQ(products.size(), 5) << "Árgép alone keeps the unpublished product; the reserved one is left out";
    // QMap keys come out sorted, so this checks the set of child names per product, not their
    // order in the file.
    for (const auto& p : products)
        EXPECT_EQ(p.keys(), (QStringList{u"ar"_s, u"cikkszam"_s, u"fotolink"_s, u"ido"_s, u"leiras"_s, u"nev"_s,
                                         u"szallitas"_s, u"termeklink"_s}));
    // Every product, the one without a maker included, carries the same shipping cost.
    EXPECT_EQ(values(elements, u"termeklista/termek/szallitas"_s), QStringList(5, u"890"_s));

    const Case cases[] = {
        {0, "cikkszam", Match::Is, "Norvik Arvel 15 AR15-3210"},
        {0, "nev", Match::Starts, "Norvik Arvel 15 AR15-3210 - "},
        {0, "nev", Match::Ends, ", tok, egér"},
        {0, "leiras", Match::Starts, "Intel Core i5-3210M"},
        {0, "fotolink", Match::Ends, "/NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg"},
        {0, "termeklink", Match::Ends, "-elado/?utm_source=argep&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {0, "ido", Match::Is, "1 munkanap"},
        {3, "cikkszam", Match::Is, "Norvik Arvel 17"},
        {4, "cikkszam", Match::Is, " X1"}, // an empty manufacturer: a leading space
        {4, "nev", Match::Starts, "X1 - "},
    };
    for (const Case& c : cases)
        expectCase(c, products[c.product].value(QString::fromUtf8(c.column)));
    EXPECT_EQ(products[0].value(u"ar"_s), shopPrice(ids[0]));

    // In an export command Árukereső hands Árgép the list without the unpublished product.
    db->exec(u"INSERT INTO a_betu (a_product_id) VALUES ("_s + sqlQuote(ids[0]) + u");"_s);
    // Ticking hu with both feeds runs them through one export command, the path where Árukereső
    // hands its list on to Árgép.
    ExportOptions arukeresoThenArgep;
    arukeresoThenArgep.ticked = {u"hu"_s, u"arukereso"_s, u"argep"_s};
    arukeresoThenArgep.exportFilters = false;
    ExportCommandHooks hooks;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    // Any question the command asks is answered yes in advance, so the run does not stop.
    prompter.answerYes();
    const ExportCommandResult result =
        RunExportCommand(*ctx, ExportCommand::AllItems, arukeresoThenArgep, {}, standardOutputs(), hooks);
    // The command must have run and written every file before argep.xml is read again.
    ASSERT_TRUE(result.ran && result.writeFailures.isEmpty());
    EXPECT_EQ(items(parseXml(file(u"hu"_s, u"argep.xml"_s)), u"termeklista/termek"_s).size(), 4)
        << "the published products but the reserved one, the one without a maker included";
}

TEST_F(FeedFilesTest, ShopMania)
{
    // The same maker-less product as in the Árgép test, here seen in the id and category columns.
    const QString noMaker = addProduct({{"sorszam", "11205"}, {"gyarto", ""}, {"tipusmegnevezes", "X1"}});
    runFeed(u"shopmania"_s, all + QStringList{noMaker}, u"hu"_s);
    const QList<QStringList> records = parseCsv(readAll(file(u"hu"_s, u"shopmania.csv"_s)));
    // Five rows: the header and four of the five products passed in.
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0],
              (QStringList{u"id"_s, u"name"_s, u"desc"_s, u"price"_s, u"status"_s, u"category"_s, u"urlpicture"_s,
                           u"urlsite"_s}));
    const Case cases[] = {
        {0, "id", Match::Is, "11200/Norvik"},
        {0, "name", Match::Starts, "Arvel 15 AR15-3210 - "},
        {0, "status", Match::Is, "elérhetõ"},
        {0, "category", Match::Is, "Fõoldal/Számítástechnika/Laptopok/Norvik"},
        {3, "category", Match::Is, "Fõoldal/Számítástechnika/Laptopok"},
        {0, "urlpicture", Match::Ends, "/NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg"},
        {0, "urlsite", Match::Ends, "-elado/?utm_source=shopmania&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {2, "id", Match::Is, "11202/Quenar, Ltd."},
    };
    for (const Case& c : cases)
        expectCase(c, records[c.product + 1][int(records[0].indexOf(QString::fromUtf8(c.column)))]);
    // Field 2 of the first product's row is its description and field 3 its price.
    EXPECT_TRUE(records[1][2].startsWith(desc0Start()));
    EXPECT_EQ(records[1][3], shopPrice(ids[0]));
}

TEST_F(FeedFilesTest, Olcsobbat)
{
    runFeed(u"olcsobbat"_s, all, u"hu"_s);
    QString dimension;
    // readSheet also reports the sheet's dimension reference, the used range of cells.
    const QList<QStringList> rows = readSheet(file(u"hu"_s, u"olcsobbat.xlsx"_s), &dimension);
    EXPECT_EQ(dimension, u"A1:J5"_s) << "ten columns; the header and four products (the unpublished one is kept)";
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0],
              (QStringList{u"category"_s, u"manufacturer"_s, u"name"_s, u"id"_s, u"describe"_s, u"properties"_s,
                           u"urlsite"_s, u"urlpicture"_s, u"grossprice"_s, u"warranty"_s}));
    const Case cases[] = {
        {0, "category", Match::Is, "Számítógép/Komplett Számítógépek/Notebook"},
        {0, "manufacturer", Match::Is, "Norvik"},
        {0, "name", Match::Is, "Arvel 15 AR15-3210"},
        {0, "id", Match::Is, "11200/Norvik"},
        {0, "describe", Match::Ends, ", tok, egér"},
        {0, "urlsite", Match::Ends, "-elado/?utm_source=olcsobbat&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {0, "warranty", Match::Is, "24"},
        {1, "warranty", Match::Is, "12"},
        {3, "warranty", Match::Is, "6"},
        {2, "warranty", Match::Is, ""},
    };
    for (const Case& c : cases)
        expectCase(c, rows[c.product + 1].value(int(rows[0].indexOf(QString::fromUtf8(c.column)))));
    // Column index 8 is grossprice in the header above.
    EXPECT_EQ(rows[1].value(8), shopPrice(ids[0]));
    // Without a converter the step is skipped and says so; the workbook stays.
    ASSERT_FALSE(progress.windows.empty());
    // The last progress window belongs to this feed run; it must announce the conversion and
    // report the missing converter exactly once.
    const QStringList logs = progress.windows.back()->logs;
    EXPECT_TRUE(logs.contains(u"Converting..."_s));
    EXPECT_TRUE(logs.filter(u"No converter is configured"_s).size() == 1) << logs.join('\n').toStdString();
}

TEST_F(FeedFilesTest, OlcsobbatConverterGetsTheWorkbook)
{
    // applicationpath is joined without a separator, so it must already end with one.
    const QString script = ctx->applicationpath + u"converter.sh"_s;
    const QString argsFile = ctx->applicationpath + u"converter-args.txt"_s;
    {
        // The block closes both files before the feed runs, so the script and the setting are on
        // disk when the feed reads them.
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // The script writes each argument it receives on its own line into argsFile, which records
        // exactly how the feed called it.
        s.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argsFile + "'\n").toUtf8());
        // Without the owner's execute bit the feed could not start the script.
        s.setPermissions(s.permissions() | QFileDevice::ExeOwner);
        // The converter is named by the olcsobbat_converter key of feeds.conf in the application
        // directory; the "#" line is a comment the reader must skip.
        QFile conf(ctx->applicationpath + u"feeds.conf"_s);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(("# feed settings\nolcsobbat_converter=" + script + "\n").toUtf8());
    }
    runFeed(u"olcsobbat"_s, ids, u"hu"_s);
    // Three arguments are expected in order: the workbook path, the application directory and the
    // feed name.
    EXPECT_EQ(QString::fromUtf8(readAll(argsFile)),
              file(u"hu"_s, u"olcsobbat.xlsx"_s) + u"\n"_s + ctx->applicationpath + u"\nolcsobbat\n"_s);
}

TEST_F(FeedFilesTest, Grando)
{
    // Putting the first product in an Ultrabook category makes its Grando name end with the
    // ultrabook tag. Its product_id keeps the notebook tag, as the cases show.
    const QString ultrabook = addCategory(u"Ultrabook"_s, u"0"_s, u"-1"_s);
    assignCategory(ids[0], ultrabook);
    // Only the first product gets this stored net price, which lets its price and its discount
    // price differ below.
    db->exec(u"UPDATE laptop_adatbazis SET netto_darabar='500' WHERE id="_s + sqlQuote(ids[0]) + u";"_s);
    runFeed(u"grando"_s, all, u"hu"_s);
    const QList<XmlElement> elements = parseXml(file(u"hu"_s, u"grando.xml"_s));
    const auto products = items(elements, u"products/product"_s);
    ASSERT_EQ(products.size(), 4) << "published products, the reserved one included";
    QStringList order;
    // The first 11 elements are the first product's children in file order. section(2) strips
    // "products/product" and leaves the child name, which checks the order that the sorted keys of
    // items() cannot.
    for (const XmlElement& e : elements.mid(0, 11))
        order.append(e.path.section(QLatin1Char('/'), 2));
    EXPECT_EQ(order, grandoHeaderNames() + QStringList{u"status"_s});

    const Case cases[] = {
        {0, "name", Match::Starts, "Norvik Arvel 15 - "},
        {0, "name", Match::Ends, " LAPTOP, ULTRABOOK"},
        {1, "name", Match::Ends, " Tablet"},
        {2, "name", Match::Ends, " LAPTOP, NOTEBOOK"},
        {0, "product_id", Match::Is, "11200/Norvik LAPTOP, NOTEBOOK"},
        {3, "product_id", Match::Is, "akc-11204"},
        {3, "page_link", Match::Is, "http://www.solventra.hu"},
        {0, "page_link", Match::Ends, "-elado/?utm_source=grando&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {0, "warrantyf", Match::Is, "8"},
        {1, "warrantyf", Match::Is, "7"},
        {2, "warrantyf", Match::Is, "9"},
        {3, "warrantyf", Match::Is, "8"},
        {0, "manufacturer", Match::Is, "Norvik"},
        {0, "image_url", Match::Is,
         "http://www.solventra.hu/images/stories/virtuemart/product/NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg"},
        {0, "category", Match::Is, ""}, // a manufacturer Grando has no codes for
        {0, "status", Match::Is, "1"},
    };
    for (const Case& c : cases)
        expectCase(c, products[c.product].value(QString::fromUtf8(c.column)));
    // The fourth item is the reserved product, which is kept outside ids. Each discount price is
    // the shop price raised 4 % with the 90 ending.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(products[p].value(u"discount_price"_s),
                  Generate_Grando_AddPercent(4, shopPrice(p < 3 ? ids[p] : reserved)));
    // A higher price from the previous net price stays; a lower one is raised to the discount price.
    EXPECT_GT(products[0].value(u"price"_s).toLongLong(), products[0].value(u"discount_price"_s).toLongLong());
    EXPECT_EQ(products[3].value(u"price"_s), products[3].value(u"discount_price"_s));
    // The prefix is compared as an XML reader returns it, with carriage returns read as line
    // feeds.
    EXPECT_TRUE(products[0].value(u"description"_s).startsWith(asXmlReads(desc0Start())));
}

TEST_F(FeedFilesTest, Vatera)
{
    // The seller id and the shipping template id come from feeds.conf and reappear in the listing
    // fields.
    QFile conf(ctx->applicationpath + u"feeds.conf"_s);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("vatera_seller_id=SELLER42\nvatera_shipping_template_id=TPL7\n");
    conf.close();
    runFeed(u"vatera"_s, all, u"hu"_s);
    const QString text = QString::fromUtf8(readAll(file(u"hu"_s, u"vatera.csv"_s)));
    ASSERT_TRUE(text.startsWith(u"SELLER42;"_s));
    ASSERT_TRUE(text.endsWith(u"\r\n"_s));
    // No header; one listing per published product not reserved for Grando, each on one line
    // of 31 fields: the values holding ";", quotes or line breaks (the names, the HTML
    // description) are in double quotes, their line breaks written as blanks.
    const QStringList lines = text.left(text.size() - 2).split(u"\r\n"_s);
    // The trailing CR LF is cut before splitting, so the last listing leaves no empty line behind.
    ASSERT_EQ(lines.size(), 3);
    QList<QStringList> listings;
    for (const QString& line : lines) {
        listings.append(splitSemicolonLine(line));
        EXPECT_EQ(listings.last().size(), 31) << line.left(200).toStdString();
    }
    // The second listing belongs to the second product, the tablet.
    const QStringList& fields = listings[1];
    // Vatera prices build on Grando's discount price, the shop price raised 4 % with the 90
    // ending, which is raised a further 2 % the same way for columns 5 to 7.
    const QString discount = Generate_Grando_AddPercent(4, shopPrice(ids[1]));
    const QString picture = u"http://www.solventra.hu/images/stories/virtuemart/product/TALVIA-PD10-A6-WHITE-0%1-solventra.hu.jpg"_s;
    // Column numbers here start at 1; the loop turns them into list indexes.
    const std::pair<int, QString> cases[] = {
        {1, u"SELLER42"_s},
        {3, QString()},
        {4, u"5"_s},
        {5, Generate_Grando_AddPercent(2, discount)},
        {6, Generate_Grando_AddPercent(2, discount)},
        {7, Generate_Grando_AddPercent(2, discount)},
        {8, u"0"_s},
        {9, u"0"_s},
        {10, u"1"_s},
        {11, QString()}, // no Grando code for this manufacturer
        {12, u"1"_s},
        {13, u"506"_s},
        {14, u"TPL7"_s},
        {15, u"1"_s},
        {16, u"0"_s},
        {17, u"664"_s},
        {18, u"7"_s},
        {19, QString()},
        {20, picture.arg(1)},
        {21, picture.arg(2)},
        {22, picture.arg(3)},
        {23, picture.arg(4)},
        {24, u"0"_s},
        {25, u"11201/Talvia"_s},
        {26, QString()},
        {27, QString()},
        {30, QString()},
    };
    for (const auto& [column, value] : cases)
        EXPECT_EQ(fields.value(column - 1), value) << "column " << column;
    EXPECT_TRUE(fields[1].startsWith(u"Talvia Pad 10 - "_s)) << fields[1].toStdString();
    QString description = desc0Start();
    // vateraField writes line breaks as spaces, so the expected prefix goes through the same
    // rewrite: pairs first, then lone line feeds, then lone carriage returns.
    description.replace(u"\r\n"_s, u" "_s).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    EXPECT_TRUE(fields[30].startsWith(description)) << fields[30].left(200).toStdString();
    EXPECT_TRUE(fields[30].contains(QLatin1Char(';')));
    // The description is the last field, so its closing quote ends the line.
    EXPECT_TRUE(lines[1].endsWith(QLatin1Char('"'))) << "the description is enclosed";
    EXPECT_EQ(Generate_Grando_AddPercent(2, u"104090"_s), u"106190"_s);
    // A ";" inside the first product's name stays inside its field.
    EXPECT_TRUE(listings[0][1].contains(u"DirectX 11; shared"_s)) << listings[0][1].toStdString();
    // Index 17 is column 18, which holds 8, 7 and 9 for the three listings, the codes the Grando
    // test expects as warrantyf for the first three products.
    EXPECT_EQ(listings[0][17], u"8"_s);
    EXPECT_EQ(listings[0][19], u"http://www.solventra.hu/images/stories/virtuemart/product/"
                               "NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg"_s);
    EXPECT_EQ(listings[2][17], u"9"_s);
    // A value without ";", quotes or line breaks is written as it is.
    EXPECT_EQ(vateraField(u"Talvia Pad 10"_s), u"Talvia Pad 10"_s);
    EXPECT_EQ(vateraField(u"a;\"b\"\r\nc\nd"_s), u"\"a;\"\"b\"\" c d\""_s);
}

TEST_F(FeedFilesTest, HeurekaSk)
{
    // The sk run reads that site's addresses, images and prices, as the cases show.
    runFeed(u"heureka"_s, all, u"sk"_s);
    const QList<XmlElement> elements = parseXml(file(u"sk"_s, u"heureka.xml"_s));
    const auto products = items(elements, u"SHOP/SHOPITEM"_s);
    ASSERT_EQ(products.size(), 4) << "published products, the reserved one included";
    const Case cases[] = {
        {0, "ITEM_ID", Match::Is, "11200-Norvik"},
        {0, "PRODUCTNAME", Match::Is, "Norvik Arvel 15 AR15-3210"},
        {0, "PRODUCT", Match::Starts, "Norvik Arvel 15 AR15-3210 - "},
        {0, "PRODUCT", Match::Ends, " tok, egér"},
        {0, "DESCRIPTION", Match::Starts, "Intel Core i5-3210M"},
        {0, "URL", Match::Is,
         "http://www.brenovia.sk/notebooky/norvik-arvel-15-11200-cena/"
         "?utm_source=heureka&utm_medium=11200-norvik&utm_campaign=konverzio"},
        {3, "URL", Match::Is, "http://www.brenovia.sk"},
        {0, "IMGURL", Match::Is,
         "http://www.brenovia.sk/images/stories/virtuemart/product/NORVIK-AR15-3210-HOT_PINK-01-brenovia.sk.jpg"},
        {0, "IMGURL_ALTERNATIVE", Match::Is,
         "http://www.brenovia.sk/images/stories/virtuemart/product/NORVIK-AR15-3210-HOT_PINK-02-brenovia.sk.jpg"},
        {0, "MANUFACTURER", Match::Is, "Norvik"},
        {0, "CATEGORYTEXT", Match::Is, "Heureka.sk | Elektronika | Počítače a kancelária | Notebooky | Norvik"},
        {1, "CATEGORYTEXT", Match::Is, "Heureka.sk | Elektronika | Počítače a kancelária | Tablet | Talvia"},
        {0, "DELIVERY_DATE", Match::Is, "3"},
        {0, "DELIVERY/DELIVERY_ID", Match::Is, "UPS"},
        {0, "DELIVERY/DELIVERY_PRICE", Match::Is, "4,40"},
        {0, "DELIVERY/DELIVERY_COD", Match::Is, "4,40"},
        {0, "EAN", Match::Is, ""},
    };
    for (const Case& c : cases)
        expectCase(c, products[c.product].value(QString::fromUtf8(c.column)));
    // The price goes through heurekaPriceText, so it has a comma and either no decimals or two, as
    // the pattern below requires.
    EXPECT_EQ(products[0].value(u"PRICE_VAT"_s), heurekaPriceText(shopPrice(ids[0], u"sk"_s)));
    EXPECT_TRUE(QRegularExpression(u"^\\d+(,\\d\\d)?$"_s).match(products[0].value(u"PRICE_VAT"_s)).hasMatch());

    // Sixteen parameters per product, in their order, each a name and a value.
    const QStringList names = values(elements, u"SHOP/SHOPITEM/PARAM/PARAM_NAME"_s);
    // Four products with sixteen parameters each; the first sixteen names belong to the first
    // product.
    ASSERT_EQ(names.size(), 4 * 16);
    EXPECT_EQ(names.mid(0, 16),
              (QStringList{u"Procesor"_s, u"Displej"_s, u"Pamäť"_s, u"HDD"_s, u"Grafická karta"_s,
                           u"Optická mechanika"_s, u"Wifi"_s, u"USB"_s, u"Čítačka pamäťových kariet"_s, u"HDMI"_s,
                           u"VGA - D-SUB"_s, u"Webkamera"_s, u"Bluetooth"_s, u"Lan"_s, u"Operačný systém"_s,
                           u"Záruka"_s}));
    const QStringList vals = values(elements, u"SHOP/SHOPITEM/PARAM/VAL"_s);
    ASSERT_EQ(vals.size(), 4 * 16);
    EXPECT_TRUE(vals[0].startsWith(u"Intel Core i5-3210M"_s)) << vals[0].toStdString();
    // The sixteenth value is the first product's warranty, written in the catalogue's own
    // Hungarian wording even in the sk feed.
    EXPECT_EQ(vals[15], u"24 hónap garancia"_s);
}
