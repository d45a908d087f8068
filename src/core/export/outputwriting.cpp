/*
 * Runs a command's file writing inside one ExportFolders, hands those folders to the run as its
 * staging for the length of the call, and turns lock and write failures into an OutputWriteResult.
 * writeOutput prepares the run for one output's ids, writes and finishes the output, then returns
 * freed heap memory to the system.
 */
#include "core/export/outputwriting.h"

#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/seams/context.h"

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace vornelda {

QString OutputWriteResult::failureText() const
{
    // A lock failure comes first, since nothing was written then.
    if (lockFailed)
        return lockMessage;
    if (!writeFailures.isEmpty())
        return u"Writing "_s + writeFailures.join(u"; "_s) + u" failed"_s;
    return QString();
}

OutputWriteResult writeOutputs(AppContext& ctx, ExportRun* run, const FolderLockPolicy& policy,
                               const std::function<void(ExportFolders& folders)>& write)
{
    OutputWriteResult result;
    ExportFolders folders(ctx.applicationpath, ctx.progress(), ctx.prompter(), policy);
    // The guard clears the run's staging however the call ends; being declared after `folders`, it
    // is destroyed first, so the run never points at destroyed folders.
    struct Staging {
        ExportRun* run;
        ~Staging()
        {
            if (run)
                run->setStaging(nullptr);
        }
    } staging{run};
    if (run)
        run->setStaging(&folders);
    try {
        write(folders);
        // Files are committed only after `write` has returned; an exception from it skips the
        // commit.
        result.writeFailures = folders.commitAll();
    } catch (const ExportLockError& e) {
        result.lockFailed = true;
        result.lockMessage = e.text();
    } catch (const ExportWriteError& e) {
        result.writeFailures.append(e.path() + u": "_s + e.message());
    }
    return result;
}

void writeOutput(ExportRun& run, ExportOutput& output, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    // prepare comes first because the run's batches follow the order of these ids.
    run.prepare(ids);
    output.write(run, ids, site);
    output.finish(run, site);
    releaseFreedMemory();
}

void releaseFreedMemory()
{
    // With an argument of 0, malloc_trim keeps no extra padding at the top of the heap.
    malloc_trim(0);
}

} // namespace vornelda
