#pragma once

// The shop files as outputs of the export commands.

#include "core/export/exportoutput.h"

#include <QHash>
#include <memory>

namespace vornelda {

class ShopExportFiles;

// "products.csv" and the four picture files of a site, keyed by the site ("hu"). Every
// write() adds its products (the chunks of one command all reach the files); finish()
// completes the files of the site. Nothing is written when no call had products.
class ShopFilesOutput : public ExportOutput {
public:
    explicit ShopFilesOutput(QString site);
    ~ShopFilesOutput() override;
    QString key() const override { return m_key; }
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
    void finish(ExportRun& run, const QString& site) override;

private:
    QString m_key;
    QHash<QString, std::shared_ptr<ShopExportFiles>> m_files;
};

// "custom_fields.csv" of a site ("Add Custom Fields").
class CustomFieldsOutput : public ExportOutput {
public:
    QString key() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

// The product filter files of a site ("Export Filters").
class FiltersOutput : public ExportOutput {
public:
    QString key() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
