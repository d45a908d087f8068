#pragma once

#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/text/dictionary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <stdexcept>

namespace vornelda {
class Query;
struct ExportOptions;
struct FolderLockPolicy;
struct OutputWriteResult;
}

namespace vornelda::cli {

// The exit statuses of the tool.
enum ExitStatus : int {
    ExitOk = 0,
    ExitFailed = 1,            // the command failed (a database or file error, a bad id ...)
    ExitUsage = 2,             // wrong arguments or options, no server.conf, no connection
    ExitUnanswered = 3,        // a question needed an answer and there was none
    ExitFailedStatements = 4,  // the run completed, but some statements failed on the way
};

// Ends a command with an exit status and a message on standard error.
struct CliExit : std::runtime_error {
    CliExit(int status, const QString& message) : std::runtime_error(message.toStdString()), status(status) {}
    int status;
};

// Questions on the terminal. Without a terminal a question fails the command (exit 3)
// naming what was asked, unless an option answers it (--yes for Yes/No questions).
class ConsolePrompter : public Prompter {
public:
    bool assumeYes = false;
    bool interactive = false;
    // Reports of failed statements shown ("Error in Query: ..."): the run went on with an
    // empty value, which the exit status tells (4).
    int failedStatements = 0;
    // Reports of products left out of an output because they cannot be priced: the run went
    // on without them, which the exit status tells (4).
    int leftOutReports = 0;

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    // "[y/N]": an empty answer to a question with No as its default is No.
    bool askYesNo(const QString& text, DefaultButton defaultButton) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& defaultValue) override;
    std::optional<QString> chooseFile(const QString& caption, const QString& filter, bool forSaving) override;
    int askChoice(const QString& text, const QStringList& choices) override;
};

// A progress line on standard error.
class ConsoleProgressFactory : public ProgressFactory {
public:
    bool quiet = false;
    std::unique_ptr<Progress> open(const QString& kind, const QString& title) override;
};

// What a command gets: its arguments, the context (not yet connected) and the output streams.
// A value on one line of tab-separated output: a backslash, tab, line feed and carriage
// return inside it are written \\, \t, \n and \r, so every row stays one line.
QString tsvValue(const QString& value);

struct Invocation {
    AppContext& ctx;
    ConsolePrompter& prompter;
    QStringList args;
    QTextStream& out;
    QTextStream& err;
    QStringList globalOptions; // options of the command line not consumed by the tool itself

    // Connects the main connection from "server.conf"; throws CliExit(2) when it can't.
    void requireConnection();
    // Connects and checks product ids given on the command line: each is written with
    // digits only and names a product. Throws CliExit(1) naming every bad id, before the
    // command writes anything; returns the ids as the table writes them.
    QStringList requireProductIds(const QStringList& ids);
    QString requireProductId(const QString& id);
    // Fails with the usage text of the command (exit 2).
    [[noreturn]] void usageError(const QString& why = {}) const;
    // Fails with the usage text unless the command got exactly `count` arguments.
    void requireArgumentCount(qsizetype count) const;
    // A SITE argument in any case, as "hu", "sk" or "cz"; anything else fails with the usage text.
    QString requireSite(const QString& text) const;
    // The arguments "ID SITE": exactly two (else the usage text), the site as requireSite
    // takes it, then the product id checked as requireProductId does.
    struct ProductAndSite {
        QString id;
        QString site;
    };
    ProductAndSite requireProductAndSite(const QStringList& arguments);
    // Prints rows as tab-separated lines: a header line (`header`, or the column names when
    // empty), then the query's `columns` (all of its columns when empty) of each row. Values
    // go through tsvValue.
    void printRows(const Query& query, QStringList columns = {}, const QStringList& header = {});
    // A benchmark's one argument N, how many `unit` ("products", "rows") it works on: a
    // positive whole number, or the usage text.
    int requireBenchCount(const QString& unit) const;
    QString usage;
    // What a missing translation does (--untranslated): ask on the terminal, use the
    // source text, or fail with exit status 3.
    UntranslatedPolicy untranslated = UntranslatedPolicy::Ask;
};

struct Command {
    QString name;
    QString usage;   // arguments, shown in the help text
    QString summary; // one line
    std::function<int(Invocation&)> run;
};

// Commands register themselves from their own source file:
//   static const bool registered = registerCommand({...});
bool registerCommand(Command command);
const std::vector<Command>& commands();

// Gives a context of a command's own (one with other answers) the command line's settings:
// program folder, unique id, decimal separator, switches and server settings.
void takeOverSettings(const AppContext& from, AppContext& to);

// "ID[,ID...]": the ids, trimmed (splitIdList: an empty part stays, for the id check to refuse).
QStringList idListArgument(const QString& text);

// The description options of the commands that write descriptions (--no-toggle-script,
// --modules, --blogs): sets the option and returns true; false for any other argument.
bool takeDescriptionOption(const QString& arg, ExportOptions& options);

// How long a command waits for another run writing the same export folder (--lock-timeout).
constexpr int defaultLockTimeoutSeconds = 30;
// "--lock-timeout SECONDS" at args[i]: sets the policy's time-out and returns true (a bad
// number is a usage error); false for any other argument.
bool applyLockTimeout(Invocation& inv, FolderLockPolicy& lock, const QStringList& args, int& i);
// The lock policy of the command line: wait defaultLockTimeoutSeconds, then fail.
FolderLockPolicy commandLineLock();
// Ends the command with status 1 and the failure's text unless every file was written.
void requireWritten(const OutputWriteResult& result);

// For a benchmark's `catch (...)`: ends the command with what was thrown, a failed statement
// with its text (the first 300 characters) and the server's message, another error with its
// text.
[[noreturn]] void rethrowBenchFailure();

} // namespace vornelda::cli
