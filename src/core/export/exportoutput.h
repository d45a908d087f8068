#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vornelda {

class ExportRun;

// What the export commands need to know of an output to call it; the frame looks nothing up
// by an output's name.
struct OutputRules {
    // The sites a comparison-site feed writes for ("hu"; Heureka "sk"). Empty for the files
    // of the shops themselves (products, custom fields, filters), written for each ticked shop.
    QStringList sites;
    // Keeps only the published products. Within one command the feeds of a site share their
    // list: after such a feed the command hands the later feeds the list without the
    // unpublished products (the plan's hand-over step).
    bool publishedOnly = false;
    // Leaves out the products reserved for Grando (serial code containing "AKC").
    bool leavesOutOnlyForGrando = false;
    // What "Export Only Listed Items" does to "Append Toggle Script" before the feed: ticks
    // it (true), removes the tick (false), or leaves it (nullopt).
    std::optional<bool> toggleScriptWhenListed;
    // The outputs that must have run before this one in a command when both are ticked
    // (their list hand-over reaches it). The command calls a site's feeds in the order of
    // the registry, moving a feed after the ones it names.
    QStringList runsAfter;

    bool isFeed() const { return !sites.isEmpty(); }
};

// One kind of file the export commands write for a site: the shop files, or one
// comparison-site feed. The export commands call every ticked output through this
// interface; each output is one small class.
class ExportOutput {
public:
    virtual ~ExportOutput() = default;
    // The key of the output's check mark in exportOptionTable() ("hu" for the shop files of
    // a site are keyed by the site; a feed by its name, "arukereso").
    virtual QString key() const = 0;
    // The output's sites and list rules (none for the shop files).
    virtual OutputRules rules() const { return {}; }
    // Writes the output of `ids` for `site` through the run. May be called several times in
    // one command (chunks of ids); every call's lines are kept until finish().
    // Throws ExportWriteError when a file cannot be written.
    virtual void write(ExportRun& run, const QStringList& ids, const QString& site) = 0;
    // Completes the files of `site` (hands them to the run's staging, or replaces the previous
    // files outside a command). The default does nothing, for outputs that complete their file
    // in write().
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
    // Every key, in the order of registration: the one list of outputs. The export commands
    // call the feeds of a site in this order.
    QStringList keys() const;
    // The rules of the output of that key (none when it is not registered).
    OutputRules rules(const QString& key) const;
    // The keys of the comparison-site feeds that write for `site`, in the order a command
    // calls them (registry order, each after the feeds its rules say it runs after).
    QStringList feedsOf(const QString& site) const;
    // Puts every output made from now on inside a wrapper made by `wrap` (for example one
    // that times each call), keeping the keys.
    using Wrapper = std::function<std::unique_ptr<ExportOutput>(std::unique_ptr<ExportOutput>)>;
    void wrapEach(Wrapper wrap);

private:
    QList<std::pair<QString, Factory>> m_factories;
};

} // namespace vornelda
