/*
 * Tests the base text and configuration helpers. These cover normalising numeric text, splitting
 * on a separator with only the last piece trimmed, small flag and text routines, per-country site
 * names, reading a version from a marker embedded in a file, the window caption, command-line
 * switches and the five-line server.conf reader. The letter-case tests check that the containment
 * and equality tests fold ASCII letters only. They also check that replaceIgnoreCase matches
 * QString::replace with Qt::CaseInsensitive, and that replaceEachIgnoreCase, which handles several
 * patterns in one pass, matches applying replaceIgnoreCase once per pattern in list order.
 */
#include "core/base/conventions.h"
#include "core/db/connectionsettings.h"
#include "support/qtprinters.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vornelda;
using namespace Qt::StringLiterals;

namespace {
// Converts to std::string so that mismatches print as plain text.
std::string s(const QString& q) { return q.toStdString(); }
}

TEST(Conventions, MakeValidNumericValue)
{
    // Each case gives the input, the result with a '.' decimal mark and the result with ','. In
    // these cases the rightmost of '.' and ',' is the decimal mark, and the other mark and spaces
    // are dropped: "1.234,56" becomes "1234.56". Input without digits gives "0".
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
        // The save form always uses '.' as the decimal mark.
        EXPECT_EQ(s(MakeValidNumericValue_save(QString::fromUtf8(c.in))), c.save) << c.in;
        EXPECT_EQ(s(MakeValidNumericValue(QString::fromUtf8(c.in), QLatin1Char(','))), c.comma) << c.in;
        // Passing '.' must give the same result as the save form.
        EXPECT_EQ(s(MakeValidNumericValue(QString::fromUtf8(c.in), QLatin1Char('.'))), c.save) << c.in;
    }
}

TEST(Conventions, StringExtractTrimsOnlyTheLastPiece)
{
    // Pieces are kept as they are except the last, which is trimmed: " a | b " gives " a " and
    // "b". Empty input gives one empty piece, and "||" gives three.
    const struct { const char* in; QStringList out; } cases[] = {
        {"a|b", {"a", "b"}},
        {"a", {"a"}},
        {"|a", {"", "a"}},
        {"a|", {"a", ""}},
        {" a | b ", {" a ", "b"}},
        {"", {""}},
        {"||", {"", "", ""}},
        {"x||y", {"x", "", "y"}},
        {"a|b \t\r\n", {"a", "b"}},
        {"a| \t", {"a", ""}},
        {" | ", {" ", ""}},
        {"\xc3\xa1 |\xc2\xa0\xc3\xa9\xc2\xa0 ", {"\xc3\xa1 ", "\xc2\xa0\xc3\xa9\xc2\xa0"}},
        {"\tonly\t", {"only"}},
        {"a|b|c|d|e|f|g|h|i", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
    };
    // The reused list starts with three stale items, so the output overload must replace its
    // contents, not append to them.
    QStringList reused{"old", "older", "oldest"};
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(StringExtract(in, QLatin1Char('|')), c.out) << c.in;
        StringExtract(in, reused, QLatin1Char('|'));
        EXPECT_EQ(reused, c.out) << c.in;
    }
    QStringList list{"old"};
    StringExtract(u"k=v"_s, list, QLatin1Char('='));
    // The single stale "old" item is replaced by the two pieces split on '='.
    EXPECT_EQ(list, (QStringList{"k", "v"}));
}

TEST(Conventions, SmallTextRoutines)
{
    // MagicQuotes trims the text and turns the apostrophe into a double quote.
    EXPECT_EQ(s(MagicQuotes(u"  it's here  "_s)), "it\"s here");
    // TrueOrFalse gives "1" for "yes" and "Y", and "0" for "no" and for a null string.
    EXPECT_EQ(s(TrueOrFalse(u"yes"_s)), "1");
    EXPECT_EQ(s(TrueOrFalse(u"Y"_s)), "1");
    EXPECT_EQ(s(TrueOrFalse(u"no"_s)), "0");
    EXPECT_EQ(s(TrueOrFalse(QString())), "0");
    EXPECT_TRUE(StrToBool(u"1"_s));
    // StrToBool accepts only "1" as true; "True" is false.
    EXPECT_FALSE(StrToBool(u"True"_s));
    EXPECT_FALSE(StrToBool(u"0"_s));
    EXPECT_EQ(s(BoolToStr(true)), "1");
    EXPECT_EQ(s(BoolToStr(false)), "0");
    EXPECT_EQ(s(GetOperandus(1)), "OR");
    // GetOperandus gives "OR" only for 1; both 0 and 7 give "AND".
    EXPECT_EQ(s(GetOperandus(0)), "AND");
    EXPECT_EQ(s(GetOperandus(7)), "AND");
    // The pattern comes first and the text second. Matches do not overlap: "aa" is found twice in
    // "aaaa", not three times. An empty pattern or empty text gives 0.
    EXPECT_EQ(CountOccurences(u"ab"_s, u"abcabab"_s), 3);
    EXPECT_EQ(CountOccurences(u"aa"_s, u"aaaa"_s), 2);
    EXPECT_EQ(CountOccurences(QString(), u"abc"_s), 0);
    EXPECT_EQ(CountOccurences(u"a"_s, QString()), 0);
    // ValidNumericChar keeps digits and '.', maps ',' to '.', and maps any other character to
    // QChar(0).
    EXPECT_EQ(ValidNumericChar(QLatin1Char('7')), QLatin1Char('7'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char('.')), QLatin1Char('.'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char(',')), QLatin1Char('.'));
    EXPECT_EQ(ValidNumericChar(QLatin1Char('x')), QChar(0));
    // GetValidDecimalSeparator returns '.' and ',' unchanged.
    EXPECT_EQ(GetValidDecimalSeparator(QLatin1Char('.')), QLatin1Char('.'));
    EXPECT_EQ(GetValidDecimalSeparator(QLatin1Char(',')), QLatin1Char(','));
}

TEST(Conventions, SiteNamesAndAddresses)
{
    // The country code is matched in any letter case, and an unknown code gives an empty name.
    EXPECT_EQ(s(GetSiteName(u"hu"_s)), "solventra.hu");
    EXPECT_EQ(s(GetSiteName(u"SK"_s)), "brenovia.sk");
    EXPECT_EQ(s(GetSiteName(u"Cz"_s)), "calvetka.cz");
    EXPECT_EQ(s(GetSiteName(u"de"_s)), "");
    EXPECT_EQ(s(GetSiteURL(u"sk"_s)), "http://www.brenovia.sk");
    // GetSiteURL goes through the same lookup, so letter case does not change the address.
    EXPECT_EQ(GetSiteURL(u"SK"_s), GetSiteURL(u"sk"_s));
}

TEST(Conventions, FileVersionReadsTheEmbeddedResource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"program"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The version marker sits after 1000 filler bytes and before trailing bytes, so FileVersion
    // must search the whole file. The four fields up to ';' are formatted with the fourth as the
    // build number.
    f.write(QByteArray(1000, '\x7f') + QByteArray("\x01VNLD-VERSION-RESOURCE:1.2.3.45;") + QByteArray(50, 'z'));
    f.close();
    EXPECT_EQ(s(FileVersion(path)), "v1.2.3 build 45");

    const QString none = dir.filePath(u"plain"_s);
    QFile g(none);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("no resource here");
    g.close();
    // A file without the marker and a file that does not exist both give an empty string instead
    // of an error.
    EXPECT_EQ(s(FileVersion(none)), "");
    EXPECT_EQ(s(FileVersion(dir.filePath(u"missing"_s))), "");
}

TEST(Conventions, Caption)
{
    // The caption puts the server, the database and the version into one fixed sentence.
    EXPECT_EQ(s(MainCaption(u"db.example"_s, u"shop"_s, u"v1.2.3 build 4"_s)),
              "Vornelda - Connected: (Server: db.example | DB: shop) - Software Version: v1.2.3 build 4");
}

TEST(Switches, AnyLetterCaseAndSign)
{
    // A switch may start with '-' or '/', and its name and value are matched in any letter case;
    // the database name keeps the case it was given.
    Switches a = parseSwitches({u"-override_db=test"_s});
    EXPECT_TRUE(a.override_db);
    EXPECT_EQ(s(a.override_db_name), "test");
    EXPECT_FALSE(a.disable_filterupdate);

    Switches b = parseSwitches({u"/DISABLE=FILTERUPDATE"_s, u"-OVERRIDE_DB=Other"_s});
    EXPECT_TRUE(b.disable_filterupdate);
    EXPECT_TRUE(b.override_db);
    EXPECT_EQ(s(b.override_db_name), "Other");

    // Another value after "-disable" does not set the flag, "-override_db" without "=name" does
    // not set override, and plain words are ignored.
    Switches c = parseSwitches({u"-disable=somethingelse"_s, u"-override_db"_s,
                                u"plain"_s});
    EXPECT_FALSE(c.disable_filterupdate);
    EXPECT_FALSE(c.override_db);
}

TEST(ServerConf, ExactlyFiveLines)
{
    QTemporaryDir dir;
    // Truncate makes each case see only its own text.
    auto write = [&](const QByteArray& text) {
        QFile f(dir.filePath(u"server.conf"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "no file";

    // Four or six lines are both rejected: exactly five are needed.
    write("host\n3306\nuser\npw\n");
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "four lines";
    write("host\n3306\nuser\npw\ndb\nextra\n");
    EXPECT_FALSE(readServerConf(dir.path(), {}).has_value()) << "six lines";

    // CRLF line ends are accepted, and the lines are read as server, port, user, password and
    // database, in that order.
    write("host\r\n3307\r\nuser\r\npw\r\ndb\r\n");
    auto five = readServerConf(dir.path(), {});
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(s(five->server), "host");
    EXPECT_EQ(five->port, 3307);
    EXPECT_EQ(s(five->user), "user");
    EXPECT_EQ(s(five->password), "pw");
    EXPECT_EQ(s(five->database), "db");

    // The override_db switch replaces the database name read from the file.
    auto overridden = readServerConf(dir.path(), parseSwitches({u"-override_db=test"_s}));
    ASSERT_TRUE(overridden.has_value());
    EXPECT_EQ(s(overridden->database), "test");
}

#include "core/base/textcase.h"

TEST(LetterCase, TestsFoldOnlyAsciiReplacementsFoldEverything)
{
    // Only ASCII letters fold, so Latin words match across case while accented capitals do not
    // match their lowercase forms.
    EXPECT_TRUE(containsIgnoreCaseAscii(u"Windows 8"_s, u"WINDOWS"_s));
    EXPECT_FALSE(containsIgnoreCaseAscii(u"ÁRVÍZ"_s, u"árvíz"_s));
    EXPECT_TRUE(equalsIgnoreCaseAscii(u"Core i5"_s, u"CORE I5"_s));
    EXPECT_FALSE(equalsIgnoreCaseAscii(u"É"_s, u"é"_s));
    // Matches go left to right without overlapping, and replaced text is not scanned again: "aaa"
    // with "aa" replaced by "b" gives "ba". A pattern longer than the text leaves the text
    // unchanged.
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
        // Every result must also equal QString::replace with Qt::CaseInsensitive.
        EXPECT_EQ(replaceIgnoreCase(text, before, after), QString(text).replace(before, after, Qt::CaseInsensitive));
    }
}

TEST(LetterCase, ReplacingSeveralPatternsInOnePass)
{
    const QList<std::pair<QString, QString>> tags = {{u"<p style=\"a\">"_s, u"<p id=\"x\">"_s},
                                                     {u"<TD>"_s, u"<td class=\"c\">"_s},
                                                     {u"<script>s</script>"_s, QString()}};
    const QString text = u"<P STYLE=\"A\">one<td>two<Script>S</SCRIPT><b><p style=\"a\""_s;
    QString oneByOne = text;
    for (const auto& [before, after] : tags)
        oneByOne = replaceIgnoreCase(oneByOne, before, after);
    // The one-pass replacement must give the same text as applying the patterns one by one.
    EXPECT_EQ(replaceEachIgnoreCase(text, tags), oneByOne);
    // The uppercase tag and the lowercase <td> are both replaced, the script is removed, and the
    // final tag, which lacks its closing '>', is left as it is.
    EXPECT_EQ(oneByOne.toStdString(), "<p id=\"x\">one<td class=\"c\">two<b><p style=\"a\"");
    // Long patterns that share a beginning and differ late, met in other letter cases and
    // with a character that folds to an ASCII letter (U+017F folds to "s").
    const QList<std::pair<QString, QString>> cells = {
        {u"<td style=\"border-left-width: 0px; border-bottom-width: 1px;\">"_s, u"<td id=\"a\">"_s},
        {u"<td style=\"border-left-width: 1px; border-bottom-width: 1px;\">"_s, u"<td id=\"b\">"_s},
        {u"<script>x</script>"_s, QString()}};
    const QString cellsText = u"<td style=\"border-left-width: 1px; border-bottom-width: 1px;\">1</td>"
        "<TD STYLE=\"BORDER-LEFT-WIDTH: 0PX; BORDER-BOTTOM-WIDTH: 1PX;\">2</td>"
        "<td style=\"border-left-width: 1px; border-bottom-width: 2px;\">3</td>"
        "<td \u017Ftyle=\"border-left-width: 0px; border-bottom-width: 1px;\">4</td>"
        "<\u017Fcript>x</script><td style=\"border-left-width: 0px;"_s;
    QString cellsOneByOne = cellsText;
    for (const auto& [before, after] : cells)
        cellsOneByOne = replaceIgnoreCase(cellsOneByOne, before, after);
    EXPECT_EQ(replaceEachIgnoreCase(cellsText, cells), cellsOneByOne);
    // Three of the four cells are replaced: the third cell's widths match neither pattern.
    EXPECT_EQ(cellsOneByOne.count(u"<td id="_s), 3) << cellsOneByOne.toStdString();
    EXPECT_FALSE(cellsOneByOne.contains(u"cript"_s)) << cellsOneByOne.toStdString();
    // Where patterns meet the ends of the text, each other and letters of other scripts.
    const struct {
        // Each case gives the input text, the patterns in order and the expected result.
        const char* text;
        QList<std::pair<QString, QString>> patterns;
        const char* result;
    } cases[] = {
        {"", {{u"<b>"_s, u"[b]"_s}}, ""},
        {"<B>x<b>", {{u"<b>"_s, u"[b]"_s}}, "[b]x[b]"},
        {"<b><B><b>", {{u"<b>"_s, u"[b]"_s}}, "[b][b][b]"},
        {"x<b", {{u"<b>"_s, u"[b]"_s}}, "x<b"},
        {"<", {{u"<b>"_s, u"[b]"_s}}, "<"},
        {"<<b>", {{u"<<"_s, u"X"_s}, {u"<b>"_s, u"Y"_s}}, "Xb>"},
        {"<ab<a", {{u"<ab"_s, u"2"_s}, {u"<a"_s, u"1"_s}}, "21"},
        {"<b>", {{u"<b>"_s, u"<b><b>"_s}}, "<b><b>"},
        {"<b>", {{u"<b>"_s, QString()}}, ""},
        {"<\xc3\x81RV\xc3\x8dZ>", {{u"<\u00e1rv\u00edz>"_s, u"f"_s}}, "f"},
        {"<\xc3\x89 <\xc3\xa9", {{u"<\u00e9"_s, u"e"_s}}, "e e"},
        {"<\xe2\x84\xaa> <\xc5\xbf>", {{u"<k>"_s, u"K"_s}, {u"<s>"_s, u"S"_s}}, "K S"},
        {"<\xe1\xba\x9e> <\xc3\x9f>", {{u"<\u00df>"_s, u"ss"_s}}, "ss ss"},
        {"<\xc3\xa1> <\xc3\xa4>", {{u"<\u00e1>"_s, u"a"_s}}, "a <\xc3\xa4>"},
        {"<td>\xc3\xa1rv\xc3\xadz<TD>", {{u"<td>"_s, u"|"_s}, {u"<p>"_s, u"/"_s}}, "|\xc3\xa1rv\xc3\xadz|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceEachIgnoreCase(QString::fromUtf8(c.text), c.patterns).toStdString(), c.result) << c.text;
    // A tag at every place of a longer text, and one cut short at its end.
    const QString filler = u"\u00e1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p <i>x</i>"_s;
    // Inserts "<B>" at every position from 0 to the end of the filler and adds an unfinished "<b".
    // The expected text is built by plain replacement on the filler, so a tag must be found
    // wherever it starts.
    for (int at = 0; at <= filler.size(); ++at) {
        const QString text = QString(filler).insert(at, u"<B>"_s) + u"<b"_s;
        EXPECT_EQ(replaceEachIgnoreCase(text, {{u"<i>"_s, u"("_s}, {u"<b>"_s, u"[b]"_s}}),
                  QString(filler).insert(at, u"[b]"_s).replace(u"<i>"_s, u"("_s) + u"<b"_s)
            << at;
    }
    // Patterns without a common caseless first character are replaced one after the other.
    EXPECT_EQ(replaceEachIgnoreCase(u"abcABC"_s, {{u"a"_s, u"x"_s}, {u"XB"_s, u"y"_s}}).toStdString(),
              "ycyC");
}
