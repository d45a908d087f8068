#include "core/export/exportoutput.h"

namespace vornelda {

void OutputRegistry::add(const QString& key, Factory factory)
{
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

void OutputRegistry::wrapEach(Wrapper wrap)
{
    for (auto& entry : m_factories)
        entry.second = [inner = std::move(entry.second), wrap] { return wrap(inner()); };
}

} // namespace vornelda
