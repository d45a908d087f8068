#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vornelda {

class ExportRun;

// One kind of file the export commands write for a site: the shop files, or one
// comparison-site feed. The export commands call every ticked output through this
// interface; each output is one small class.
class ExportOutput {
public:
    virtual ~ExportOutput() = default;
    // The key of the output's check mark in exportOptionTable() ("hu" for the shop files of
    // a site are keyed by the site; a feed by its name, "arukereso").
    virtual QString key() const = 0;
    // Writes the output of `ids` for `site` through the run. May be called several times in
    // one command (chunks of ids); every call's lines are kept until finish().
    // Throws ExportWriteError when a file cannot be written.
    virtual void write(ExportRun& run, const QStringList& ids, const QString& site) = 0;
    // Completes the files of `site` (replaces the previous files). The default does nothing,
    // for outputs that write their file whole in write().
    virtual void finish(ExportRun& run, const QString& site) { (void)run; (void)site; }
};

// The outputs of the export commands, by key. The program and the command line tool fill
// one with every output they offer.
class OutputRegistry {
public:
    using Factory = std::function<std::unique_ptr<ExportOutput>()>;
    void add(const QString& key, Factory factory);
    // A new output for the key; nullptr when none is registered.
    std::unique_ptr<ExportOutput> create(const QString& key) const;
    bool has(const QString& key) const;
    QStringList keys() const;
    // Puts every output made from now on inside a wrapper made by `wrap` (for example one
    // that times each call), keeping the keys.
    using Wrapper = std::function<std::unique_ptr<ExportOutput>(std::unique_ptr<ExportOutput>)>;
    void wrapEach(Wrapper wrap);

private:
    QList<std::pair<QString, Factory>> m_factories;
};

} // namespace vornelda
