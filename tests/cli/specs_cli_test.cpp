/*
 * Runs the command-line program as a child process and checks what it prints and its exit status.
 * Rendering turns a stored pipe-separated spec value into display text, and templating turns
 * display text back into the stored form; neither needs a database. The SpecsCliDb fixture writes
 * a server configuration into a temporary directory and passes that directory with "--app-dir".
 * This lets next-serial, the warehouse template and the field-list benchmark reach the test
 * database.
 */
#include "core/db/connectionsettings.h"
#include "support/testdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

// Exit code, standard output and standard error of one run, both streams decoded as UTF-8.
struct CliRun {
    int status;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments)
{
    QProcess p;
    p.setProgram(QString::fromUtf8(VORNELDA_CLI));
    p.setArguments(arguments);
    p.start();
    // Closing stdin makes any read from it see end of input, so the program cannot sit waiting for
    // input.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // A program that crashed has no meaningful exit code and is reported as -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(SpecsCli, RenderAndTemplateWithoutDatabase)
{
    const struct {
        QStringList args;
        const char* out;
    } cases[] = {
        {{"render", "processzor", "Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB"},
         "Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)\n"},
        {{"render", "usb", "1|1|USB 2.0|2^2|1|USB 3.0|1"}, "2 x USB 2.0 + USB 3.0\n"},
        {{"render", "gyarto", "a|b"}, "a|b\n"},
        {{"render", "kijelzo", "|||0|0|0|"}, "\n"},
        {{"template", "usb", "2 x USB 2.0 + USB 3.0"}, "1|1|USB 2.0|2^2|1|USB 3.0|1\n"},
        {{"template", "grafikus_kartya", "nVidia GeForce GT 540M 1GB DDR3"}, "1|nVidia|Geforce GT 540M|1GB|DDR3||1\n"},
        {{"template", "kijelzo", "-;"}, "|||0|0|0|\n"},
        {{"template", "operacios_rendszer", "Windows 7 'Pro'"}, "1|1|Windows 7 \"Pro\"|1\n"},
        {{"template", "nev", "Név 'X'"}, "Név 'X'\n"},
    };
    // Each case must exit 0 and print exactly the expected line. For example, "-;" for kijelzo
    // becomes the empty display template "|||0|0|0|", and rendering that template prints an empty
    // line.
    for (const auto& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }
}

TEST(SpecsCli, Failures)
{
    // A value that cannot be read gives status 1, an error message on stderr and nothing on
    // stdout.
    CliRun r = runCli({"render", "merevlemez", "500GB SATA"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(u"'500GB SATA' is not a valid integer value"_s)) << r.err.toStdString();

    r = runCli({"render", "merevlemez", "1|500 GB"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"List index out of bounds"_s)) << r.err.toStdString();

    // Status 2 covers usage errors: rendering nagyraktar, an unknown column, and a missing value
    // argument.
    EXPECT_EQ(runCli({"render", "nagyraktar", "ED System|2"}).status, 2);
    EXPECT_EQ(runCli({"template", "no_such_column", "x"}).status, 2);
    EXPECT_EQ(runCli({"render", "processzor"}).status, 2);
}

class SpecsCliDb : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(writeServerConf(m_dir.path(), db->settings()));
    }
    CliRun cli(QStringList args)
    {
        // Prepending in reverse order makes the arguments start with "--app-dir <dir>".
        args.prepend(m_dir.path());
        args.prepend(u"--app-dir"_s);
        return runCli(args);
    }
    QTemporaryDir m_dir;
};

TEST_F(SpecsCliDb, NextSerial)
{
    // An empty table yields "0000".
    EXPECT_EQ(cli({"next-serial"}).out, u"0000\n"_s);
    // The largest numeric serial is 1501, so 1502 is printed; the row 'AKC12' does not stop the
    // run.
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ('1499'), ('1500'), ('1501'), ('AKC12');"_s);
    const CliRun r = cli({"next-serial"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"1502\n"_s);

    // Once every serial has the form 'akc<id>', the command fails with status 1 and names the
    // first unreadable value.
    db->exec(u"UPDATE laptop_adatbazis SET sorszam=CONCAT('akc', id);"_s);
    const CliRun failed = cli({"next-serial"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains(u"'akc1' is not a valid integer value"_s)) << failed.err.toStdString();
}

TEST_F(SpecsCliDb, WarehouseTemplateReadsTheKeywordTable)
{
    db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_specs.sql"));
    // The keyword table comes from demo_specs.sql; a URL that matches no keyword gives an empty
    // name and -1.
    EXPECT_EQ(cli({"template", "nagyraktar", "https://www.alza.sk/x"}).out, u"Alza|15\n"_s);
    EXPECT_EQ(cli({"template", "nagyraktar", "unknown"}).out, u"|-1\n"_s);
}

TEST_F(SpecsCliDb, FieldListBenchmarkPrintsItsFigures)
{
    const CliRun r = cli({"bench-field-lists", "50", "120"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    // Each figure line begins with the product count, then 44.
    EXPECT_TRUE(lines[1].simplified().startsWith(u"50 44 "_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].simplified().startsWith(u"120 44 "_s)) << lines[2].toStdString();
    // 44 statements per loading, whatever the number of products
    EXPECT_EQ(lines[1].simplified().split(QLatin1Char(' '))[3], u"44"_s);
    EXPECT_EQ(lines[2].simplified().split(QLatin1Char(' '))[3], u"44"_s);
    // the scratch database is gone again
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name LIKE 'vornelda_bench_%';"_s),
              u"0"_s);
}
