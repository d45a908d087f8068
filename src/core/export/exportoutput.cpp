/*
 * Keeps output factories in registration order and derives from them which feeds each site has and
 * in what order. Rules are read by building a throwaway output through its factory, so rules() and
 * feedsOf() construct outputs, wrapped ones included. wrapEach rewrites the stored factories, so
 * it affects only outputs created after the call.
 */
#include "core/export/exportoutput.h"

#include <QHash>
#include <algorithm>

namespace vornelda {

void OutputRegistry::add(const QString& key, Factory factory)
{
    // Re-adding a key replaces its factory but keeps its first position in the order.
    for (auto& entry : m_factories)
        if (entry.first == key) {
            entry.second = std::move(factory);
            return;
        }
    m_factories.append({key, std::move(factory)});
}

std::unique_ptr<ExportOutput> OutputRegistry::create(const QString& key) const
{
    for (const auto& entry : m_factories)
        if (entry.first == key)
            return entry.second();
    return nullptr;
}

bool OutputRegistry::has(const QString& key) const
{
    for (const auto& entry : m_factories)
        if (entry.first == key)
            return true;
    return false;
}

QStringList OutputRegistry::keys() const
{
    QStringList r;
    for (const auto& entry : m_factories)
        r.append(entry.first);
    return r;
}

OutputRules OutputRegistry::rules(const QString& key) const
{
    const std::unique_ptr<ExportOutput> output = create(key);
    return output ? output->rules() : OutputRules{};
}

QStringList OutputRegistry::feedsOf(const QString& site) const
{
    QStringList feeds;
    QHash<QString, QStringList> after;
    for (const QString& key : keys()) {
        // Each key's rules come from a fresh output; shop outputs, whose sites list is empty,
        // never match.
        const OutputRules r = rules(key);
        if (r.sites.contains(site)) {
            feeds.append(key);
            after.insert(key, r.runsAfter);
        }
    }
    // A feed goes after every feed it names; the others keep the registry's order.
    QStringList ordered;
    // Each round takes the first remaining feed whose runsAfter names no feed still waiting,
    // ignoring a feed that names itself. Example: order a, b, c with a after c gives b, c, a. If
    // no feed is ready (a cycle), next stays 0 and the first one is taken, so the loop always
    // ends.
    while (!feeds.isEmpty()) {
        qsizetype next = 0;
        for (qsizetype i = 0; i < feeds.size(); ++i) {
            const QStringList& before = after.value(feeds[i]);
            const bool ready = std::none_of(before.cbegin(), before.cend(),
                                            [&](const QString& k) { return feeds.contains(k) && k != feeds[i]; });
            if (ready) {
                next = i;
                break;
            }
        }
        ordered.append(feeds.takeAt(next));
    }
    return ordered;
}

void OutputRegistry::wrapEach(Wrapper wrap)
{
    for (auto& entry : m_factories)
        entry.second = [inner = std::move(entry.second), wrap] { return wrap(inner()); };
}

} // namespace vornelda
