#pragma once

#include "core/export/exportcommands.h"

#include <QHash>
#include <memory>

namespace vornelda {

class ShopExportFiles;

// The generators of the export commands: the shop files of subsystem 8. A comparison-site
// feed has no generator here yet, so feed() says it is not available.
class ShopGenerators : public ExportGenerators {
public:
    ShopGenerators();
    ~ShopGenerators() override;
    void shopExport(ExportRun& run, const QStringList& ids, const QString& site) override;
    void finishShopExport(ExportRun& run, const QString& site) override;
    void customFields(ExportRun& run, const QStringList& ids, const QString& site) override;
    void filters(ExportRun& run, const QStringList& ids, const QString& site) override;
    bool feed(ExportRun& run, const QString& name, const QStringList& ids, const QString& site) override;

private:
    QHash<QString, std::shared_ptr<ShopExportFiles>> m_files;
};

} // namespace vornelda
