#pragma once

// The catalogue of the feed tests: the three products of the shop file tests with prices,
// type names, accessories and product numbers, plus an unpublished product and one reserved
// for Grando. Helpers run a feed as the export commands call it and read what it wrote as
// its consumer does: CSV with a CSV parser, XML with QXmlStreamReader (and xmllint when
// installed), the workbook's sheet through unzip.

#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/feeds/feedoutputs.h"
#include "core/shopexport/shopfixture.h"
#include "core/text/dictionary.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace vornelda::test {

// One element of an XML feed: its path of names from the root ("SHOP/SHOPITEM/URL") and its text.
struct XmlElement {
    QString path;
    QString text;
};

class FeedTest : public ShopFilesTest {
protected:
    void loadFeedCatalogue()
    {
        loadCatalogue();
        db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_descriptions.sql"));
        db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_export.sql"));
        db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20'), ('', 'cz', '21');"
                 "INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '300'), ('', 'EUR', 'EUR', '1');"
                 "UPDATE laptop_adatbazis SET nagyraktar='ATC|3', netto_darabar='400', uj_netto_darabar='400';"_s);
        db->exec(u"UPDATE laptop_adatbazis SET tipusmegnevezes='Arvel 15 AR15-3210', nev='Arvel 15', "
                 "kiegeszitok='tok; egér', product_number='P-1' WHERE id="_s
                 + sqlQuote(ids[0]) + u";"_s);
        db->exec(u"UPDATE laptop_adatbazis SET tipusmegnevezes='Pad \"10\" PD10', nev='Pad 10', "
                 "product_number='P-2' WHERE id="_s
                 + sqlQuote(ids[1]) + u";"_s);
        unpublished = addProduct({{"sorszam", "11203"}, {"gyarto", "Norvik"}, {"tipus", "AR17"},
                                  {"tipusmegnevezes", "Arvel 17"}, {"published", "0"}, {"garancia", "6 hónap"}});
        reserved = addProduct({{"sorszam", "akc-11204"}, {"gyarto", "Talvia"}, {"tipus", "PD8"},
                               {"tipusmegnevezes", "Pad 8"}, {"nev", "Pad 8"}, {"garancia", "24 hónap"},
                               {"nagyraktar", "ATC|3"}, {"netto_darabar", "300"}, {"uj_netto_darabar", "400"}});
        all = ids + QStringList{unpublished, reserved};
    }

    // Runs one feed as the export commands call it: the options of the command (with the
    // feed's own tick set), the run prepared for the list, write and finish.
    void runFeed(const QString& key, const QStringList& list, const QString& site, ExportOptions options = {},
                 bool useCache = true)
    {
        OutputRegistry registry;
        addFeedOutputs(registry);
        auto output = registry.create(key);
        ASSERT_TRUE(output) << key.toStdString();
        if (const ExportOptionSpec* spec = findExportOption(ExportOptionSpec::Group::Feed, key))
            spec->set(options, true);
        ExportRun run(*ctx, *ctx->connection(), options, list, useCache);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        ensureExportFolder(ctx->applicationpath, site);
        run.prepare(list);
        output->write(run, list, site);
        output->finish(run, site);
    }

    // Runs several feeds in one run, as one export command calls them.
    void runFeedsInOneRun(const QStringList& keys, const QStringList& list, const QString& site,
                          ExportOptions options = {})
    {
        OutputRegistry registry;
        addFeedOutputs(registry);
        ExportRun run(*ctx, *ctx->connection(), options, list, true);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        ensureExportFolder(ctx->applicationpath, site);
        for (const QString& key : keys) {
            auto output = registry.create(key);
            ASSERT_TRUE(output) << key.toStdString();
            run.prepare(list);
            output->write(run, list, site);
            output->finish(run, site);
        }
    }

    QString file(const QString& site, const QString& name) const { return siteFolder(site) + name; }

    // The records of a CSV file written with double-quoted fields, "," between them and CR LF
    // after every record; quotes inside a field are doubled and line breaks may occur inside.
    // A malformed file fails the test.
    static QList<QStringList> parseCsv(const QByteArray& bytes)
    {
        const QString text = QString::fromUtf8(bytes);
        QList<QStringList> records;
        QStringList record;
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            if (text[i] != QLatin1Char('"')) {
                ADD_FAILURE() << "a field does not start with a quote at " << i;
                return records;
            }
            ++i;
            QString field;
            for (;;) {
                if (i >= n) {
                    ADD_FAILURE() << "an unterminated field";
                    return records;
                }
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            record.append(field);
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
            } else if (text.mid(i, 2) == u"\r\n"_s) {
                i += 2;
                records.append(record);
                record.clear();
            } else {
                ADD_FAILURE() << "a field is followed by neither \",\" nor CR LF at " << i;
                return records;
            }
        }
        EXPECT_TRUE(record.isEmpty()) << "the last record has no CR LF";
        return records;
    }

    // Reads an XML file to the end with QXmlStreamReader (a parse error fails the test) and
    // gives its leaf elements in order; xmllint checks it as well when it is installed.
    static QList<XmlElement> parseXml(const QString& path)
    {
        QList<XmlElement> elements;
        const QByteArray bytes = readAll(path);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
        QXmlStreamReader reader(bytes);
        QStringList open;
        QString text;
        bool leaf = false;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                open.append(reader.name().toString());
                text.clear();
                leaf = true;
                break;
            case QXmlStreamReader::Characters:
                text += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                if (leaf)
                    elements.append({open.join(QLatin1Char('/')), text});
                leaf = false;
                open.removeLast();
                text.clear();
                break;
            default:
                break;
            }
        }
        EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString() << " at line "
                                        << reader.lineNumber();
        const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
        if (!xmllint.isEmpty()) {
            QProcess p;
            p.start(xmllint, {u"--noout"_s, path});
            EXPECT_TRUE(p.waitForFinished(60000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        return elements;
    }

    // The values of the elements with that path, in order.
    static QStringList values(const QList<XmlElement>& elements, const QString& path)
    {
        QStringList r;
        for (const XmlElement& e : elements)
            if (e.path == path)
                r.append(e.text);
        return r;
    }

    // The cells of the first sheet of a workbook, row by row and placed by their references
    // (an empty cell is ""): the text of string cells and the value of number cells. A cell
    // holding a formula fails the test. `dimension` gets the sheet's used range ("A1:J4").
    static QList<QStringList> readSheet(const QString& path, QString* dimension = nullptr)
    {
        QList<QStringList> rows;
        QProcess unzip;
        unzip.start(u"unzip"_s, {u"-p"_s, path, u"xl/worksheets/sheet1.xml"_s});
        if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0) {
            ADD_FAILURE() << "unzip could not read the sheet of " << path.toStdString();
            return rows;
        }
        QXmlStreamReader reader(unzip.readAllStandardOutput());
        QString cellText;
        int column = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (reader.name() == QLatin1String("dimension") && dimension) {
                    *dimension = reader.attributes().value(u"ref"_s).toString();
                } else if (reader.name() == QLatin1String("row")) {
                    rows.append(QStringList());
                } else if (reader.name() == QLatin1String("c")) {
                    cellText.clear();
                    column = 0;
                    for (const QChar ch : reader.attributes().value(u"r"_s))
                        if (ch.isLetter())
                            column = column * 26 + (ch.unicode() - 'A' + 1);
                } else if (reader.name() == QLatin1String("f")) {
                    ADD_FAILURE() << "a formula in row " << rows.size();
                } else if (reader.name() == QLatin1String("t") || reader.name() == QLatin1String("v")) {
                    cellText += reader.readElementText();
                }
            } else if (reader.isEndElement() && reader.name() == QLatin1String("c") && !rows.isEmpty()) {
                cellText.replace(u"_x000D_"_s, u"\r"_s); // the sheet's escape of a carriage return
                while (rows.last().size() < column - 1)
                    rows.last().append(QString());
                rows.last().append(cellText);
            }
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        return rows;
    }

    QString unpublished;
    QString reserved;
    QStringList all;
};

} // namespace vornelda::test
