#include "core/db/conventions.h"
#include "core/db/connectionsettings.h"
#include "support/qtprinters.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vornelda;

namespace {
std::string s(const QString& q) { return q.toStdString(); }
}

TEST(Conventions, MakeValidNumericValue)
{
    const struct { const char* in; const char* save; const char* comma; } cases[] = {
        {"1 234,56", "1234.56", "1234,56"},
        {"1.234,56", "1234.56", "1234,56"},
        {"1,234.5", "1234.5", "1234,5"},
        {"Kalkulált ár", "0", "0"},
        {"KALKUL", "0", "0"},
        {"", "0", "0"},
        {"12", "12", "12"},
        {"12,5", "12.5", "12,5"},
        {"1.234.567,8", "1234567.8", "1234567,8"},
        {" 99 ", "99", "99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s(MakeValidNumericValue_save(QString::fromUtf8(c.in))), c.save) << c.in;
        EXPECT_EQ(s(MakeValidNumericValue(QString::fromUtf8(c.in), QLatin1Char(','))), c.comma) << c.in;
        EXPECT_EQ(s(MakeValidNumericValue(QString::fromUtf8(c.in), QLatin1Char('.'))), c.save) << c.in;
    }
}

TEST(Conventions, StringExtractTrimsOnlyTheLastPiece)
{
    const struct { const char* in; QStringList out; } cases[] = {
        {"a|b", {"a", "b"}},
        {"a", {"a"}},
        {"|a", {"", "a"}},
        {"a|", {"a", ""}},
        {" a | b ", {" a ", "b"}},
        {"", {""}},
        {"||", {"", "", ""}},
        {"x||y", {"x", "", "y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtract(QString::fromUtf8(c.in), QLatin1Char('|')), c.out) << c.in;
    QStringList list{"old"};
    StringExtract(QStringLiteral("k=v"), list, QLatin1Char('='));
    EXPECT_EQ(list, (QStringList{"k", "v"}));
}

TEST(Conventions, SmallTextRoutines)
{
    EXPECT_EQ(s(MagicQuotes(QStringLiteral("  it's here  "))), "it\"s here");
    EXPECT_EQ(s(TrueOrFalse(QStringLiteral("yes"))), "1");
    EXPECT_EQ(s(TrueOrFalse(QStringLiteral("Y"))), "1");
    EXPECT_EQ(s(TrueOrFalse(QStringLiteral("no"))), "0");
    EXPECT_EQ(s(TrueOrFalse(QString())), "0");
    EXPECT_TRUE(StrToBool(QStringLiteral("1")));
    EXPECT_FALSE(StrToBool(QStringLiteral("True")));
    EXPECT_FALSE(StrToBool(QStringLiteral("0")));
    EXPECT_EQ(s(BoolToStr(true)), "1");
    EXPECT_EQ(s(BoolToStr(false)), "0");
    EXPECT_EQ(s(GetOperandus(1)), "OR");
    EXPECT_EQ(s(GetOperandus(0)), "AND");
    EXPECT_EQ(s(GetOperandus(7)), "AND");
    EXPECT_EQ(CountOccurences(QStringLiteral("ab"), QStringLiteral("abcabab")), 3);
    EXPECT_EQ(CountOccurences(QStringLiteral("aa"), QStringLiteral("aaaa")), 2);
    EXPECT_EQ(CountOccurences(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(CountOccurences(QStringLiteral("a"), QString()), 0);
    EXPECT_EQ(ValidNumericChar(QLatin1Char('7')), QLatin1Char('7'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char('.')), QLatin1Char('.'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char(',')), QLatin1Char('.'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char('x')), QChar(0));
    EXPECT_EQ(GetValidDecimalSeparator(QLatin1Char('.')), QLatin1Char('.'));
    EXPECT_EQ(GetValidDecimalSeparator(QLatin1Char(',')), QLatin1Char(','));
}

TEST(Conventions, SiteNamesAndAddresses)
{
    EXPECT_EQ(s(GetSiteName(QStringLiteral("hu"))), "solventra.hu");
    EXPECT_EQ(s(GetSiteName(QStringLiteral("SK"))), "brenovia.sk");
    EXPECT_EQ(s(GetSiteName(QStringLiteral("Cz"))), "calvetka.cz");
    EXPECT_EQ(s(GetSiteName(QStringLiteral("de"))), "");
    EXPECT_EQ(s(GetSiteURL(QStringLiteral("sk"))), "http://www.brenovia.sk");
    EXPECT_EQ(GetSiteURL(QStringLiteral("SK")), GetSiteURL(QStringLiteral("sk")));
}

TEST(Conventions, FileVersionReadsTheEmbeddedResource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, '\x7f') + QByteArray("\x01VNLD-VERSION-RESOURCE:1.2.3.45;") + QByteArray(50, 'z'));
    f.close();
    EXPECT_EQ(s(FileVersion(path)), "v1.2.3 build 45");

    const QString none = dir.filePath(QStringLiteral("plain"));
    QFile g(none);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("no resource here");
    g.close();
    EXPECT_EQ(s(FileVersion(none)), "");
    EXPECT_EQ(s(FileVersion(dir.filePath(QStringLiteral("missing")))), "");
}

TEST(Conventions, Caption)
{
    EXPECT_EQ(s(MainCaption(QStringLiteral("db.example"), QStringLiteral("shop"), QStringLiteral("v1.2.3 build 4"))),
              "Vornelda - Connected: (Server: db.example | DB: shop) - Software Version: v1.2.3 build 4");
}

TEST(Switches, AnyLetterCaseAndSign)
{
    Switches a = parseSwitches({QStringLiteral("-override_db=test")});
    EXPECT_TRUE(a.override_db);
    EXPECT_EQ(s(a.override_db_name), "test");
    EXPECT_FALSE(a.disable_filterupdate);

    Switches b = parseSwitches({QStringLiteral("/DISABLE=FILTERUPDATE"), QStringLiteral("-OVERRIDE_DB=Other")});
    EXPECT_TRUE(b.disable_filterupdate);
    EXPECT_TRUE(b.override_db);
    EXPECT_EQ(s(b.override_db_name), "Other");

    Switches c = parseSwitches({QStringLiteral("-disable=somethingelse"), QStringLiteral("-override_db"),
                                QStringLiteral("plain")});
    EXPECT_FALSE(c.disable_filterupdate);
    EXPECT_FALSE(c.override_db);
}

TEST(ServerConf, ExactlyFiveLines)
{
    QTemporaryDir dir;
    auto write = [&](const QByteArray& text) {
        QFile f(dir.filePath(QStringLiteral("server.conf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "no file";

    write("host\n3306\nuser\npw\n");
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "four lines";
    write("host\n3306\nuser\npw\ndb\nextra\n");
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "six lines";

    write("host\r\n3307\r\nuser\r\npw\r\ndb\r\n");
    auto five = readServerConf(dir.path(), {});
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(s(five->server), "host");
    EXPECT_EQ(five->port, 3307);
    EXPECT_EQ(s(five->user), "user");
    EXPECT_EQ(s(five->password), "pw");
    EXPECT_EQ(s(five->database), "db");

    auto overridden = readServerConf(dir.path(), parseSwitches({QStringLiteral("-override_db=test")}));
    ASSERT_TRUE(overridden.has_value());
    EXPECT_EQ(s(overridden->database), "test");
}

#include "core/text/textcase.h"

TEST(LetterCase, TestsFoldOnlyAsciiReplacementsFoldEverything)
{
    EXPECT_TRUE(containsIgnoreCaseAscii(QStringLiteral("Windows 8"), QStringLiteral("WINDOWS")));
    EXPECT_FALSE(containsIgnoreCaseAscii(QStringLiteral("ÁRVÍZ"), QStringLiteral("árvíz")));
    EXPECT_TRUE(equalsIgnoreCaseAscii(QStringLiteral("Core i5"), QStringLiteral("CORE I5")));
    EXPECT_FALSE(equalsIgnoreCaseAscii(QStringLiteral("É"), QStringLiteral("é")));
    const struct { const char* text; const char* before; const char* after; const char* result; } cases[] = {
        {"Core i5 CORE i7 core", "core ", "", "i5 i7 core"},
        {"ÁRVÍZ árvíz", "árvíz", "x", "x x"},
        {"aaa", "aa", "b", "ba"},
        {"<P STYLE=\"A\">t</p>", "<p style=\"a\">", "<p id=\"x\">", "<p id=\"x\">t</p>"},
        {"nothing here", "zz", "y", "nothing here"},
        {"short", "longer text", "y", "short"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        EXPECT_EQ(replaceIgnoreCase(text, before, after).toStdString(), c.result) << c.text;
        EXPECT_EQ(replaceIgnoreCase(text, before, after), QString(text).replace(before, after, Qt::CaseInsensitive));
    }
}

TEST(LetterCase, ReplacingSeveralPatternsInOnePass)
{
    const QList<std::pair<QString, QString>> tags = {{QStringLiteral("<p style=\"a\">"), QStringLiteral("<p id=\"x\">")},
                                                     {QStringLiteral("<TD>"), QStringLiteral("<td class=\"c\">")},
                                                     {QStringLiteral("<script>s</script>"), QString()}};
    const QString text = QStringLiteral("<P STYLE=\"A\">one<td>two<Script>S</SCRIPT><b><p style=\"a\"");
    QString oneByOne = text;
    for (const auto& [before, after] : tags)
        oneByOne = replaceIgnoreCase(oneByOne, before, after);
    EXPECT_EQ(replaceEachIgnoreCase(text, tags), oneByOne);
    EXPECT_EQ(oneByOne.toStdString(), "<p id=\"x\">one<td class=\"c\">two<b><p style=\"a\"");
    // Long patterns that share a beginning and differ late, met in other letter cases and
    // with a character that folds to an ASCII letter (U+017F folds to "s").
    const QList<std::pair<QString, QString>> cells = {
        {QStringLiteral("<td style=\"border-left-width: 0px; border-bottom-width: 1px;\">"), QStringLiteral("<td id=\"a\">")},
        {QStringLiteral("<td style=\"border-left-width: 1px; border-bottom-width: 1px;\">"), QStringLiteral("<td id=\"b\">")},
        {QStringLiteral("<script>x</script>"), QString()}};
    const QString cellsText = QStringLiteral(
        "<td style=\"border-left-width: 1px; border-bottom-width: 1px;\">1</td>"
        "<TD STYLE=\"BORDER-LEFT-WIDTH: 0PX; BORDER-BOTTOM-WIDTH: 1PX;\">2</td>"
        "<td style=\"border-left-width: 1px; border-bottom-width: 2px;\">3</td>"
        "<td \u017Ftyle=\"border-left-width: 0px; border-bottom-width: 1px;\">4</td>"
        "<\u017Fcript>x</script><td style=\"border-left-width: 0px;");
    QString cellsOneByOne = cellsText;
    for (const auto& [before, after] : cells)
        cellsOneByOne = replaceIgnoreCase(cellsOneByOne, before, after);
    EXPECT_EQ(replaceEachIgnoreCase(cellsText, cells), cellsOneByOne);
    EXPECT_EQ(cellsOneByOne.count(QStringLiteral("<td id=")), 3) << cellsOneByOne.toStdString();
    EXPECT_FALSE(cellsOneByOne.contains(QStringLiteral("cript"))) << cellsOneByOne.toStdString();
    // Patterns without a common caseless first character are replaced one after the other.
    EXPECT_EQ(replaceEachIgnoreCase(QStringLiteral("abcABC"), {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("XB"), QStringLiteral("y")}}).toStdString(),
              "ycyC");
}
