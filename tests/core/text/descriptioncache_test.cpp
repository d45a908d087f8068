// The cached export run and statement-per-call reading give the same descriptions.
#include "core/export/exportrun.h"
#include "core/text/description.h"
#include "core/text/dictionary.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Outcome of one pass over all ids: the descriptions in the order of the ids, the prompter's
// messages, and the statements sent meanwhile.
struct RunResult {
    QStringList descriptions;
    QStringList messages;
    // Filled from the connection's counter after the run is gone.
    qint64 statements = 0;
};

} // namespace

class DescriptionCacheTest : public DbTest {
protected:
    // Describes every id for one site, either with the per-statement reader (cached false) or
    // through the run's caches (cached true). Both modes start from cleared messages and a zeroed
    // counter, so their results can be compared.
    RunResult describeAll(const QStringList& ids, const QString& site, bool cached)
    {
        ExportOptions options;
        options.appendToggleScript = true;
        options.addModules = true;
        options.addBlogs = true;
        RunResult result;
        prompter.messages.clear();
        // Reset before the run is built, so its setup statements count too.
        ctx->counter()->reset();
        {
            ExportRun run(*ctx, *ctx->connection(), options, ids, cached);
            // An untranslated text throws instead of prompting, so both passes read the same
            // dictionary and need no answers.
            run.dictionary().setPolicy(UntranslatedPolicy::Fail);
            for (const QString& id : ids)
                result.descriptions.append(GenerateLeiras(run, id, site));
        }
        // Read after the inner scope, so statements made while the run is destroyed are included.
        result.statements = ctx->counter()->count();
        result.messages = prompter.messages;
        return result;
    }
};

TEST_F(DescriptionCacheTest, CachedRunGivesTheSameDescriptions)
{
    db->loadDemo();
    // Side rows beyond the demo: a module at both positions, an extra property of an id that is
    // also asked for out of order, and a product that does not exist.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'bottom', 'Alsó', '1', 'b', '0', '1'); "
                            "INSERT INTO modules_sk VALUES ('', 'top', 'Horný', '0', 't', '0', '7'); "
                            "INSERT INTO extra_jellemzo VALUES ('', 'sk', 'Druhá', '0', '1'), ('', 'cz', 'Druhá', '0', '40');"_s);
    QStringList ids;
    for (int i = 1; i <= 58; ++i)
        ids.append(QString::number(i));
    // Adds a repeated id and an id with no product, 60 ids in all.
    ids << u"7"_s << u"999"_s;
    for (const char* site : {"hu", "sk", "cz"}) {
        const RunResult direct = describeAll(ids, QString::fromLatin1(site), false);
        const RunResult cached = describeAll(ids, QString::fromLatin1(site), true);
        ASSERT_EQ(cached.descriptions.size(), direct.descriptions.size());
        for (qsizetype i = 0; i < ids.size(); ++i)
            EXPECT_EQ(cached.descriptions[i], direct.descriptions[i]) << site << " product " << ids[i].toStdString();
        EXPECT_EQ(cached.messages, direct.messages) << site;
        // Only the unknown product's sections complain.
        EXPECT_EQ(direct.messages.size(), 6) << direct.messages.join('\n').toStdString();
        // The cache must save more than four fifths of the statements: with 1000 direct
        // statements, the cached pass must stay under 200.
        EXPECT_LT(cached.statements * 5, direct.statements) << site << ": " << cached.statements << " vs " << direct.statements;
        std::cout << site << ": " << ids.size() << " descriptions, " << direct.statements
                  << " statements read one by one, " << cached.statements << " through the run's caches\n";
    }
}
