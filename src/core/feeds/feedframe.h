#pragma once

// What the seven comparison-site feeds share: how a feed run goes (progress window, list
// rules, one line or row per product, the file at the end), the product tests of the
// list rules, reading a product row for a column generator, and the feeds' settings.

#include "core/db/productsource.h"
#include "core/export/leftout.h"
#include "core/feeds/feedxml.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vornelda {

class ExportProgress;
class ExportRun;
struct OutputRules;

// How one feed runs on the frame.
struct FeedFrame {
    // The type of the long caption (":: EXPORT :: Progress windows (Type: " + type + " :: Site: "
    // + SITE + ")"), rewritten per product with the counts and times. Empty for the feeds
    // with a fixed caption.
    QString type;
    // The caption of the feeds without a type; it is not rewritten.
    QString fixedCaption;
    // "Export starting..." or "Export starting..".
    QString startLine;
    // The log line of a product is this text followed by its id.
    QString productLine;
    // How the feed's columns price a product: one that any of them cannot price is left out
    // (LeftOutProducts).
    QList<PriceUse> prices{PriceUse{}};
};

// What a feed writes. The frame calls header() once, product() for every product that is
// written, and save() at the end; a run that ends early never calls save(), so the
// previous file stays.
class FeedSink {
public:
    virtual ~FeedSink() = default;
    // Opens the output and writes its header line or row. Throws ExportWriteError.
    virtual void header() = 0;
    // Writes the product's line or row.
    virtual void product(const QString& id) = 0;
    // Completes the file (logging its saving line when it has one) and replaces the
    // previous one. Throws ExportWriteError.
    virtual void save(ExportProgress& progress) = 0;
    // The file it writes.
    virtual QString path() const = 0;
};

class ExportFile;

// The sink of the CSV feeds: a header line (none when empty), then the product lines that
// `line` builds, CR LF after each, into `path` (the file replaces the previous one on save).
class CsvFeedSink : public FeedSink {
public:
    CsvFeedSink(ExportRun& run, QString path, QString headerLine, std::function<QString(const QString& id)> line);
    ~CsvFeedSink() override;
    void header() override;
    void product(const QString& id) override;
    void save(ExportProgress& progress) override;
    QString path() const override { return m_path; }

private:
    ExportRun& m_run;
    QString m_path;
    QString m_headerLine;
    std::function<QString(const QString&)> m_line;
    std::unique_ptr<ExportFile> m_file;
};

// The sink of the XML feeds: the declaration and "<root>" first, the products as the feed
// writes them into m_xml, and at the end the saving line, "</root>" and the file (with a log
// line counting the characters XML does not allow, when there were any).
class XmlFeedSink : public FeedSink {
public:
    XmlFeedSink(ExportRun& run, QString site, QString path, QString root, QString savingLine);
    void header() override;
    void save(ExportProgress& progress) override;
    QString path() const override { return m_xml.path(); }

protected:
    ExportRun& m_run;
    QString m_site;
    FeedXmlFile m_xml;

private:
    QString m_root;
    QString m_savingLine;
};

// The feed file `fileName` in the export folder of `shop` (made when missing).
QString feedFilePath(ExportRun& run, const QString& shop, const QString& fileName);

// Runs a feed over `ids` for `site` by its `rules`: nothing for an empty list; otherwise the
// progress window, the header, the publishing filter (publishedOnly), a line per product
// (minus the products reserved for Grando where the feed leaves them out, and the products it
// cannot price, which are named in the log and in a message at the end) and the file.
// Which list a feed gets within an export command (after the hand-over of the feeds before
// it) is the command's business.
void runFeed(ExportRun& run, const QStringList& ids, const QString& site, const OutputRules& rules,
             const FeedFrame& frame, FeedSink& sink);

// The long caption of a feed before its first product.
QString feedCaption(const QString& type, const QString& site);

// The statement a feed column stands for: "SELECT <columns> FROM laptop_adatbazis WHERE id='<id>';".
QString feedFieldSql(const QString& columns, const QString& id);

// The product's row for the column generator whose statement is `sql`. std::nullopt when
// the product does not exist, or when the statement failed: the failure is shown as
// "Error in Query: " with the statement (with the server's message as well when
// `withServerMessage` is set).
std::optional<ProductRecord> feedProduct(ExportRun& run, const QString& id, const QString& sql,
                                         bool withServerMessage = false);

// "\"" + text with every "\"" doubled + "\"" for each value, joined with ",": a line of
// the CSV feeds.
QString csvFeedLine(const QStringList& values);

// The deployment's feed settings, read from "feeds.conf" beside "server.conf" (lines
// "key=value"; "#" starts a comment line). Keys missing from the file keep their defaults.
struct FeedSettings {
    // The program that turns the Olcsóbbat workbook into the site's file; empty: none.
    // A relative path is taken from the program directory.
    QString olcsobbatConverter;
    // The seller's Vatera identifier and shipping-template identifier.
    QString vateraSellerId;
    QString vateraShippingTemplateId;

    static FeedSettings read(const QString& applicationpath);
    // "feeds.conf".
    static QString fileName();
};

// The text with the characters that XML 1.0 does not allow removed (control characters
// other than tab, line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF).
// `removed`, when given, is increased by the number of characters removed.
QString xmlAllowedText(const QString& text, qsizetype* removed = nullptr);

} // namespace vornelda
