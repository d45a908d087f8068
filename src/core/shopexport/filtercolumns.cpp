// The column routines of the product filter export and the value rules they share.
#include "core/shopexport/filters.h"

#include "core/base/conventions.h"
#include "core/seams/prompter.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"
#include "core/base/textcase.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Every test in the rules below uses this ASCII case-insensitive containment, so "GeForce" matches
// "geforce".
bool has(const QString& text, const QString& part)
{
    return containsIgnoreCaseAscii(text, part);
}

// A spec text is a list of entries, split by entriesOf, and each entry is a list of items split
// here.
QStringList itemsOf(const QString& text)
{
    return StringExtract(text, GetItemDelimiter());
}

QStringList entriesOf(const QString& text)
{
    return StringExtract(text, GetEntryDelimiter());
}

QString yesNo(bool flag)
{
    return flag ? u"Igen"_s : u"Nem"_s;
}

// Runs a column rule on the column `column` of the product. The rule sets `value` as it
// goes; a spec text it cannot take apart is reported with the column's statement and the
// value set so far is the result.
template <typename Rule>
QString filterColumn(ExportRun& run, const QString& id, const QString& column, Rule rule)
{
    // The statement is built first so that the same text can go into the error report.
    const QString sql = productFieldSql(column, id);
    QString value;
    const auto row = readProductFields(run, id, sql);
    // With no row the rule never runs and the column comes out empty.
    if (!row)
        return value;
    try {
        // The rule writes into value as it goes, so after a SpecFormatError the result is whatever
        // it had set before the throw.
        rule(row->value(column), value);
    } catch (const SpecFormatError&) {
        reportFieldError(run.prompter(), sql);
    }
    return value;
}

// The "+" and ";" cuts of the graphics rules: the text before the first of each.
QString cutPlusAndSemicolon(QString t, bool plus)
{
    // The "+" cut happens only when plus is set; the ";" cut always does. With plus set, "GT 540M
    // + 1GB; x" keeps "GT 540M ".
    if (plus && t.contains(QLatin1Char('+')))
        t = RemoveAfter(t, u"+"_s);
    if (t.contains(QLatin1Char(';')))
        t = RemoveAfter(t, u";"_s);
    return t;
}

// The memory cuts of the graphics rules: a "ddr" type and then a size lose their last word.
QString cutMemoryWords(QString t)
{
    // Each test removes one last word: "540M 1GB DDR3" loses "DDR3" for the ddr test and then
    // "1GB" for the size test, leaving "540M".
    if (has(t, u"ddr"_s))
        t = RemoveAfterLast(t, u" "_s);
    if (has(t, u"mb"_s) || has(t, u"gb"_s))
        t = RemoveAfterLast(t, u" "_s);
    return t;
}

// The text after `word` and the character that follows it (the text before the word goes too).
QString afterWordAndOne(const QString& t, const QString& word)
{
    // Example: "NVIDIA GeForce GT 540M" with "geforce" starts at 7 + 7 + 1 = 15, giving "GT 540M".
    return t.mid(indexOfIgnoreCaseAscii(t, word) + word.size() + 1);
}

} // namespace

// ---- Value rules ---------------------------------------------------------------------------

QString GetFokozas(const QString& digit)
{
    // Gives an English ordinal suffix for a single digit: "2" gives "nd". "0", letters and longer
    // texts give an empty string.
    if (digit == QLatin1String("1"))
        return u"st"_s;
    if (digit == QLatin1String("2"))
        return u"nd"_s;
    if (digit == QLatin1String("3"))
        return u"rd"_s;
    if (digit.size() == 1 && digit[0] >= QLatin1Char('4') && digit[0] <= QLatin1Char('9'))
        return u"th"_s;
    return QString();
}

int LastPos(const QString& part, const QString& text)
{
    // Otherwise returns the 1-based position of the last case-insensitive match: "a" in "a b a" is
    // at index 4 and gives 5.
    if (part.isEmpty())
        return 0;
    return static_cast<int>(lastIndexOfIgnoreCaseAscii(text, part)) + 1;
}

QString MakeValid(const QString& text)
{
    QString t = text;
    // Removes every double quote, so a size such as 15.6" becomes 15.6.
    t.remove(QLatin1Char('"'));
    return trimBlanks(t);
}

QString CollapseSpaces(const QString& text)
{
    QString t = text;
    // One replace pass leaves doubles behind, so the loop repeats: four spaces become two and then
    // one.
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

QString GetTipus(const QString& manufacturer, const QString& type)
{
    // Intel types try the families first, in table order, and the first match stops the search.
    // The i-series is tried only when no family matched. Example: "Core 2 Duo T6600" gives "Intel
    // Core 2 Duo".
    if (has(manufacturer, u"intel"_s)) {
        QString value = u"Intel"_s;
        bool appended = false;
        static const std::pair<const char*, const char*> families[] = {
            {"atom", " Atom"}, {"core 2 duo", " Core 2 Duo"}, {"pentium", " Pentium"},
            {"celeron", " Celeron"}, {"xeon", " Xeon"}};
        for (const auto& [word, label] : families) {
            if (has(type, QLatin1String(word))) {
                value += QLatin1String(label);
                appended = true;
                break;
            }
        }
        static const char* series[] = {"i3", "i5", "i7"};
        // Every series name found is appended, with no break.
        if (!appended && (has(type, u"i3"_s) || has(type, u"i5"_s) || has(type, u"i7"_s))) {
            for (const char* s : series) {
                if (has(type, QLatin1String(s))) {
                    value += QLatin1Char(' ') + QLatin1String(s);
                    appended = true;
                }
            }
            // Models of the first generation have no generation digit after the "-".
            static const QStringList firstGeneration = {
                u"i3-370"_s, u"i3-330"_s, u"i3-350"_s, u"i3-380"_s,
                u"i3-540"_s, u"i3-550"_s, u"i5-430"_s, u"i5-450"_s,
                u"i5-460"_s, u"i5-470"_s, u"i5-480"_s, u"i5-520"_s,
                u"i5-540"_s, u"i5-560"_s, u"i5-650"_s, u"i5-660"_s,
                u"i7-620"_s, u"i7-640"_s, u"i7-680"_s, u"i7-720"_s,
                u"i7-740"_s, u"i7-980"_s};
            bool inList = false;
            // Unlike has, contains here is case-sensitive, so only lower-case "i5-450" style
            // models match.
            for (const QString& model : firstGeneration)
                inList = inList || type.contains(model);
            if (inList) {
                value += u" (1st Generation)"_s;
            } else if (type.contains(QLatin1Char('-'))) {
                // Only a generation digit makes a generation (no "M Generation" for an i5-M450).
                const QString digit = type.mid(type.indexOf(QLatin1Char('-')) + 1, 1);
                const QString suffix = GetFokozas(digit);
                if (!suffix.isEmpty())
                    value += u" ("_s + digit + suffix + u" Generation)"_s;
            }
        }
        // Neither a family nor a series matched, so the value is "Intel Egyéb".
        if (!appended)
            value += u" Egyéb"_s;
        return value;
    }
    if (has(manufacturer, u"amd"_s)) {
        static const std::pair<QStringList, const char*> models[] = {
            {{u"a4"_s}, " A4"},
            {{u"a6"_s}, " A6"},
            {{u"a8"_s}, " A8"},
            {{u"turion"_s}, " Turion"},
            {{u"athlon"_s}, " Athlon"},
            {{u"c50"_s, u"c-50"_s}, " C50"},
            {{u"c60"_s, u"c-60"_s}, " C60"},
            {{u"e-350"_s}, " E-350"},
            {{u"e-450"_s}, " E-450"},
            {{u"phenom"_s}, " Phenom"},
            {{u"brazos"_s}, " Brazos"},
            {{u"e1"_s}, " E1"},
            {{u"e2"_s}, " E2"},
            {{u"e3"_s}, " E3"},
            {{u"fusion"_s}, " Fusion"},
            {{u"e-300"_s}, " E-300"},
            {{u"sempron"_s}, " Sempron"},
            {{u"a10"_s}, " A10"}};
        // The models are tried in table order and the first matching word returns. "c50" and
        // "c-50" both give " C50", and "Athlon II" gives "AMD Athlon".
        for (const auto& [words, label] : models)
            for (const QString& word : words)
                if (has(type, word))
                    return u"AMD"_s + QLatin1String(label);
        return u"AMD Egyéb"_s;
    }
    // For other makers the type text decides: nvidia, cortex and qualcomm are tried in that order,
    // "n/a" gives an empty value and anything else gives "Egyéb".
    if (has(type, u"nvidia"_s))
        return u"nVidia"_s;
    if (has(type, u"cortex"_s))
        return u"Cortex"_s;
    if (has(type, u"qualcomm"_s))
        return u"Qualcomm"_s;
    if (has(type, u"n/a"_s))
        return QString();
    return u"Egyéb"_s;
}

QString NvidiaFilterValue(const QString& type)
{
    QString t = type;
    if (has(t, u"geforce"_s)) {
        // Dual is tested before the cuts below, which may remove the word.
        const bool dual = has(t, u"dual"_s);
        t = afterWordAndOne(t, u"geforce"_s);
        t = IfExistsRemove(t, u"directx 11"_s);
        // Trace: "NVIDIA GeForce GT 540M 1GB DDR3" becomes "GT 540M 1GB DDR3" after the word, then
        // "GT 540M" after the memory cuts, and the result is "Geforce GT 540M".
        t = cutMemoryWords(cutPlusAndSemicolon(t, true));
        if (has(t, u"cuda"_s))
            t = RemoveBefore(t, u"cuda"_s);
        if (dual)
            t = RemoveAfterLast(t, u"2 x"_s);
        return u"Geforce "_s + trimBlanks(CollapseSpaces(t));
    }
    if (has(t, u"quadro"_s)) {
        t = afterWordAndOne(t, u"quadro"_s);
        t = IfExistsRemove(t, u"directx 11"_s);
        t = cutMemoryWords(cutPlusAndSemicolon(t, true));
        return u"Quadro "_s + trimBlanks(CollapseSpaces(t));
    }
    // ion is tried only after geforce and quadro, and its "+" part is kept because plus is false.
    if (has(t, u"ion"_s)) {
        t = afterWordAndOne(t, u"ion"_s);
        t = cutMemoryWords(cutPlusAndSemicolon(t, false));
        return u"ION "_s + trimBlanks(CollapseSpaces(t));
    }
    return u"Egyéb"_s;
}

QString AmdFilterValue(const QString& type)
{
    QString t = type;
    // The longer forms go first; removing "directx" first would leave a stray " 11" behind.
    t = IfExistsRemove(t, u"directx11"_s);
    t = IfExistsRemove(t, u"directx 11"_s);
    t = IfExistsRemove(t, u"directx"_s);
    t = trimBlanks(t);
    // Example: "Radeon HD 6470M 1GB DDR3" becomes "Radeon HD 6470M".
    t = cutMemoryWords(cutPlusAndSemicolon(t, true));
    if (has(t, u"dual"_s))
        t = RemoveAfterLast(t, u"dual"_s);
    if (has(t, u"cross"_s))
        t = RemoveAfter(t, u"cross"_s);
    t = CollapseSpaces(t);
    // Any mention of robson replaces the whole value.
    if (has(t, u"robson"_s))
        return u"Robson"_s;
    return trimBlanks(t);
}

QString ColourOfType(const QString& tipus)
{
    static const std::pair<const char*, const char*> colours[] = {
        {"WHITE", "Fehér"},          {"BLACK", "Fekete"},
        {"GRAY", "Szürke"},          {"SILVER", "Ezüst"},
        {"BLUE", "Kék"},             {"BROWN", "Barna"},
        {"RED", "Piros"},            {"ORANGE", "Narancs"},
        {"GREEN", "Zöld"},           {"PINK", "Rózsaszín"},
        {"BROWN_CLEMENTINE", "Clementine barna"},
        {"HOT_PINK", "Pink"},        {"PURPLE", "Bíbor"},
        {"BRONZ", "Bronz"},          {"BRONZE", "Bronz"},
        {"GOLD", "Arany"},           {"UMBER", "Umbra"},
        {"BANANA", "Banán"},         {"PAPAYA", "Papaya"},
        {"STRAWBERRY", "Eper"},      {"GOLDROSE", "Aranyrózsa"},
        {"FLOWER", "Virág"},         {"BALLOON", "Leggömb"},
        {"YELLOW", "Sárga"}};
    // The codes are matched case-sensitively against upper-case text, and each later match
    // overwrites the value. "BROWN_CLEMENTINE" first matches BROWN and ends as "Clementine barna",
    // "HOT_PINK" ends as "Pink", and a text naming both WHITE and BLACK gives "Fekete".
    const QString t = trimBlanks(tipus);
    QString value;
    if (t.isEmpty())
        return value;
    for (const auto& [code, name] : colours)
        if (t.contains(QLatin1String(code)))
            value = QString::fromUtf8(name);
    return value;
}

QString OperatingSystemFilterValue(const QString& name)
{
    // A name written without the maker ("Windows 7", as the templates write it) is a
    // Microsoft system too.
    if (has(name, u"microsoft"_s) || has(name, u"windows"_s)) {
        QString value = u"Microsoft"_s;
        // professional is checked before rt, and rt is a plain substring test.
        if (has(name, u"windows 8"_s)) {
            value += u" Windows 8"_s;
            if (has(name, u"professional"_s))
                value += u" Professional"_s;
            else if (has(name, u"rt"_s))
                value += u" RT"_s;
        }
        // The version tests are separate, so a name that mentions two versions gets both appended;
        // a name with no known version stays "Microsoft".
        if (has(name, u"windows 7"_s)) {
            value += u" Windows 7"_s;
            static const std::pair<const char*, const char*> editions[] = {
                {"starter", " Starter"}, {"home premium", " Home Premium"},
                {"professional", " Professional"}, {"ultimate", " Ultimate"}};
            // Only the first edition found in table order is added.
            for (const auto& [word, label] : editions) {
                if (has(name, QLatin1String(word))) {
                    value += QLatin1String(label);
                    break;
                }
            }
        }
        // Vista and XP default to Home Premium and Home when business or professional is missing.
        if (has(name, u"windows vista"_s))
            value += has(name, u"business"_s) ? u" Windows Vista Business"_s
                                                             : u" Windows Vista Home Premium"_s;
        if (has(name, u"windows xp"_s))
            value += has(name, u"professional"_s) ? u" Windows XP Professional"_s
                                                                 : u" Windows XP Home"_s;
        return value;
    }
    if (has(name, u"linux"_s)) {
        if (has(name, u"suse"_s))
            return u"Suse Linux"_s;
        if (has(name, u"ubuntu"_s))
            return u"Ubuntu Linux"_s;
        return u"Linux"_s;
    }
    if (has(name, u"android"_s))
        return u"Android"_s;
    if (has(name, u"meego"_s))
        return u"Intel Meego"_s;
    if (has(name, u"mac"_s))
        return u"Mac OS X"_s;
    return u"Operációs rendszer nélkül"_s;
}

// ---- Column routines -------------------------------------------------------------------------

QString Generate_Filter_gyarto(ExportRun& run, const QString& id, const QString&)
{
    // The gyarto text is passed on as it is.
    return filterColumn(run, id, u"gyarto"_s, [](const QString& text, QString& value) { value = text; });
}

QString Generate_Filter_processzorgyarto(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"processzor"_s, [](const QString& text, QString& value) {
        value = trimBlanks(specItem(itemsOf(text), 0));
    });
}

QString Generate_Filter_processzortipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"processzor"_s, [](const QString& text, QString& value) {
        const QStringList items = itemsOf(text);
        // Item 0 is the maker and item 1 the type for GetTipus.
        value = GetTipus(specItem(items, 0), specItem(items, 1));
    });
}

QString Generate_Filter_kijelzomeret(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kijelzo"_s, [](const QString& text, QString& value) {
        value = MakeValid(specItem(itemsOf(text), 0));
    });
}

QString Generate_Filter_kijelzofelbontas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kijelzo"_s, [](const QString& text, QString& value) {
        value = trimBlanks(specItem(itemsOf(text), 2));
    });
}

QString Generate_Filter_kijelzotipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kijelzo"_s, [](const QString& text, QString& value) {
        // Only item 4 equal to "1" gives "Matt"; any other value gives "Fényes".
        value = specItem(itemsOf(text), 4) == QLatin1String("1") ? u"Matt"_s : u"Fényes"_s;
    });
}

QString Genreate_Filter_touchscreen(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kijelzo"_s, [](const QString& text, QString& value) {
        // Item 5 equal to "1" marks a touchscreen.
        value = yesNo(specItem(itemsOf(text), 5) == QLatin1String("1"));
    });
}

QString Generate_Fitler_3dkijelzo(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kijelzo"_s, [](const QString& text, QString& value) {
        // Item 6 only needs to contain "3d".
        value = yesNo(has(specItem(itemsOf(text), 6), u"3d"_s));
    });
}

QString Generate_Filter_grafikuskartya_nvidia(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"grafikus_kartya"_s, [](const QString& text, QString& value) {
        // Every NVIDIA entry sets the value, so the last one counts.
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            if (has(specItem(items, 1), u"nvidia"_s))
                value = NvidiaFilterValue(specItem(items, 2));
        }
    });
}

QString Generate_Filter_grafikuskartya_amd(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"grafikus_kartya"_s, [](const QString& text, QString& value) {
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            const QString maker = specItem(items, 1);
            // Both amd and ati makers count, and the last such entry wins.
            if (has(maker, u"amd"_s) || has(maker, u"ati"_s))
                value = AmdFilterValue(specItem(items, 2));
        }
    });
}

QString Generate_Filter_grafikuskartya_intel(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"grafikus_kartya"_s, [](const QString& text, QString& value) {
        // Every entry sets the value, so the last entry decides.
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            const QString maker = specItem(items, 1);
            const QString type = specItem(items, 2);
            // A later non-Intel entry overwrites an earlier Intel value: "Intel HD 3000" followed
            // by an NVIDIA entry ends empty unless that type contains "integ".
            if (has(maker, u"intel"_s))
                value = trimBlanks(CollapseSpaces(cutPlusAndSemicolon(type, true)));
            else
                value = has(type, u"integ"_s) ? u"Integrált"_s : QString();
        }
    });
}

QString Generate_Filter_merevlemeztipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"merevlemez"_s, [](const QString& text, QString& value) {
        bool ssd = false;
        bool flash = false;
        for (const QString& entry : entriesOf(text)) {
            const QString type = specItem(itemsOf(entry), 2);
            ssd = ssd || has(type, u"ssd"_s);
            flash = flash || has(type, u"flash"_s);
        }
        // SSD outranks Flash, and HDD is the result when neither was seen, even with no entries at
        // all.
        value = ssd ? u"SSD"_s : flash ? u"Flash"_s : u"HDD"_s;
    });
}

QString Generate_Filter_merevlemezkapacitas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"merevlemez"_s, [](const QString& text, QString& value) {
        // Only item 1 of the first entry is read: "500GB" gives "500".
        QString capacity = specItem(itemsOf(specItem(entriesOf(text), 0)), 1);
        capacity = IfExistsRemove(capacity, u"gb"_s);
        capacity = IfExistsRemove(capacity, u"mb"_s);
        value = trimBlanks(capacity);
    });
}

QString Generate_Filter_merevlemezsebesseg(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"merevlemez"_s, [](const QString& text, QString& value) {
        bool fast = false;
        bool slow = false;
        for (const QString& entry : entriesOf(text)) {
            const QString speed = specItem(itemsOf(entry), 3);
            if (!has(speed, u"rpm"_s))
                continue;
            fast = fast || speed.contains(QLatin1String("7200"));
            slow = slow || speed.contains(QLatin1String("5400"));
        }
        // Only speeds that mention rpm count. 7200 outranks 5400, and neither gives an empty
        // value.
        value = fast ? u"7200 RPM"_s : slow ? u"5400 RPM"_s : QString();
    });
}

QString Generate_Filter_memoria(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"memoria"_s, [](const QString& text, QString& value) {
        const QString size = specItem(itemsOf(text), 0);
        // A size without a unit gives an empty value: "4 GB" gives "4", but "4096" gives nothing.
        if (has(size, u"mb"_s) || has(size, u"gb"_s))
            value = trimBlanks(IfExistsRemove(IfExistsRemove(size, u"mb"_s), u"gb"_s));
        else
            value = QString();
    });
}

QString Generate_Filter_optikaimeghajto(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"optikai_meghajto"_s, [](const QString& text, QString& value) {
        const QStringList items = itemsOf(text);
        // Item 0 is the flag for a drive being present; any value other than "1" means no drive.
        if (specItem(items, 0) != QLatin1String("1")) {
            value = u"Optikai meghajtó nélkül"_s;
            return;
        }
        const QString drive = specItem(items, 1);
        // dvd is tested first, so a text naming both Blu-ray and DVD gives "DVD".
        if (has(drive, u"dvd"_s))
            value = u"DVD"_s;
        else if (has(drive, u"blu"_s))
            value = u"Blu-Ray"_s;
        else if (has(drive, u"mac"_s))
            value = u"Mac"_s;
        else
            value = QString();
    });
}

QString Generate_Filter_operaciosrendszer(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"operacios_rendszer"_s, [](const QString& text, QString& value) {
        // Only the first entry is read: item 1 is the flag and item 2 the system's name.
        const QStringList items = itemsOf(specItem(entriesOf(text), 0));
        if (specItem(items, 1) != QLatin1String("1")) {
            value = u"Operációs rendszer nélkül"_s;
            return;
        }
        value = OperatingSystemFilterValue(specItem(items, 2));
    });
}

QString Generate_Filter_usb(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"usb"_s, [](const QString& text, QString& value) {
        // A flagged port whose text names 3.0 makes the product a USB 3.0 one.
        bool present = false;
        bool usb3 = false;
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            // Ports not flagged "1" are skipped and do not count as present.
            if (specItem(items, 1) != QLatin1String("1"))
                continue;
            present = true;
            usb3 = usb3 || specItem(items, 2).contains(QLatin1String("3.0"));
        }
        value = usb3 ? u"USB 3.0"_s : present ? u"USB 2.0"_s : u"USB nélkül"_s;
    });
}

namespace {
QString featureColumn(ExportRun& run, const QString& id, const QString& column)
{
    return filterColumn(run, id, column, [](const QString& text, QString& value) {
        // Item 0 equal to "1" gives "Igen" and anything else "Nem".
        value = yesNo(specItem(itemsOf(text), 0) == QLatin1String("1"));
    });
}
} // namespace

QString Generate_Filter_bluetooth(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, u"bluetooth"_s);
}

QString Generate_Filter_expresscard(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, u"express_card"_s);
}

QString Generate_Filter_3g(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, u"3g"_s);
}

QString Generate_Filter_ujjlenyomatolvaso(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, u"ujjlenyomat_olvaso"_s);
}

QString Generate_Filter_billentyuzetvilagitas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"kulonlegessegek"_s, [](const QString& text, QString& value) {
        // The whole column text is searched without being split.
        value = yesNo(has(text, u"világítás"_s));
    });
}

QString Generate_Filter_szin(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"tipus"_s,
                        [](const QString& text, QString& value) { value = ColourOfType(text); });
}

QString Generate_Filter_uzemido(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"akkumulator"_s, [](const QString& text, QString& value) {
        // The text of item 1 before the first "-" is kept: "4-5 óra" gives "4".
        value = trimBlanks(RemoveAfter(specItem(itemsOf(text), 1), u"-"_s));
    });
}

QString Generate_Filter_jotallas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, u"garancia"_s, [](const QString& text, QString& value) {
        const QString warranty = trimBlanks(text);
        // The first word gets " hónap": "24 hónap garancia" gives "24 hónap", and an empty text
        // gives an empty value.
        value = warranty.isEmpty() ? QString()
                                   : trimBlanks(RemoveAfter(warranty, u" "_s)) + u" hónap"_s;
    });
}

} // namespace vornelda
