#pragma once

#include "core/base/idtable.h"

#include <QHash>
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace vornelda {

class ExportRun;

// The Árukereső description, which four feeds write (Árukereső, ShopMania, Grando and
// Vatera), made once per product in a run: the first feed that needs a product's text
// generates it and keeps it in a temporary file; a later feed of the same run with the
// same description options reads it back. Memory holds only where each text is, so it
// does not grow with the texts. A run without its cache generates every time.
class FeedDescriptions {
public:
    FeedDescriptions();
    ~FeedDescriptions();
    QString description(ExportRun& run, const QString& id, const QString& site);

private:
    struct Place {
        qint64 offset = 0;
        qint64 size = 0;
    };
    QString read(qint64 offset, qint64 size);

    std::unique_ptr<QTemporaryFile> m_file;
    bool m_failed = false;
    qint64 m_end = 0;
    QHash<QString, IdTable<Place>> m_index; // kind (site and description options) -> where its texts are
};

} // namespace vornelda
