// The column routines of the product filter export and the value rules they share.
#include "core/shopexport/filters.h"

#include "core/db/conventions.h"
#include "core/seams/prompter.h"
#include "core/shopexport/exportrun.h"
#include "core/shopexport/productfields.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"
#include "core/text/textcase.h"

#include <utility>

namespace vornelda {

namespace {

bool has(const QString& text, const QString& part)
{
    return containsIgnoreCaseAscii(text, part);
}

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
    return flag ? QStringLiteral("Igen") : QStringLiteral("Nem");
}

// Runs a column rule on the column `column` of the product. The rule sets `value` as it
// goes; a spec text it cannot take apart is reported with the column's statement and the
// value set so far is the result.
template <typename Rule>
QString filterColumn(ExportRun& run, const QString& id, const QString& column, Rule rule)
{
    const QString sql = productFieldSql(column, id);
    QString value;
    const auto row = readProductFields(run, id, sql);
    if (!row)
        return value;
    try {
        rule(row->value(column), value);
    } catch (const SpecFormatError&) {
        reportFieldError(run.prompter(), sql);
    }
    return value;
}

// The "+" and ";" cuts of the graphics rules: the text before the first of each.
QString cutPlusAndSemicolon(QString t, bool plus)
{
    if (plus && t.contains(QLatin1Char('+')))
        t = RemoveAfter(t, QStringLiteral("+"));
    if (t.contains(QLatin1Char(';')))
        t = RemoveAfter(t, QStringLiteral(";"));
    return t;
}

// The memory cuts of the graphics rules: a "ddr" type and then a size lose their last word.
QString cutMemoryWords(QString t)
{
    if (has(t, QStringLiteral("ddr")))
        t = RemoveAfterLast(t, QStringLiteral(" "));
    if (has(t, QStringLiteral("mb")) || has(t, QStringLiteral("gb")))
        t = RemoveAfterLast(t, QStringLiteral(" "));
    return t;
}

// The text after `word` and the character that follows it (the text before the word goes too).
QString afterWordAndOne(const QString& t, const QString& word)
{
    return t.mid(indexOfIgnoreCaseAscii(t, word) + word.size() + 1);
}

} // namespace

// ---- Value rules ---------------------------------------------------------------------------

QString GetFokozas(const QString& digit)
{
    if (digit == QLatin1String("1"))
        return QStringLiteral("st");
    if (digit == QLatin1String("2"))
        return QStringLiteral("nd");
    if (digit == QLatin1String("3"))
        return QStringLiteral("rd");
    if (digit.size() == 1 && digit[0] >= QLatin1Char('4') && digit[0] <= QLatin1Char('9'))
        return QStringLiteral("th");
    return QString();
}

int LastPos(const QString& part, const QString& text)
{
    if (part.isEmpty())
        return 0;
    return static_cast<int>(lastIndexOfIgnoreCaseAscii(text, part)) + 1;
}

QString MakeValid(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('"'));
    return trimBlanks(t);
}

QString CollapseSpaces(const QString& text)
{
    QString t = text;
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

QString GetTipus(const QString& manufacturer, const QString& type)
{
    if (has(manufacturer, QStringLiteral("intel"))) {
        QString value = QStringLiteral("Intel");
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
        if (!appended && (has(type, QStringLiteral("i3")) || has(type, QStringLiteral("i5")) || has(type, QStringLiteral("i7")))) {
            for (const char* s : series) {
                if (has(type, QLatin1String(s))) {
                    value += QLatin1Char(' ') + QLatin1String(s);
                    appended = true;
                }
            }
            // Models of the first generation have no generation digit after the "-".
            static const QStringList firstGeneration = {
                QStringLiteral("i3-370"), QStringLiteral("i3-330"), QStringLiteral("i3-350"), QStringLiteral("i3-380"),
                QStringLiteral("i3-540"), QStringLiteral("i3-550"), QStringLiteral("i5-430"), QStringLiteral("i5-450"),
                QStringLiteral("i5-460"), QStringLiteral("i5-470"), QStringLiteral("i5-480"), QStringLiteral("i5-520"),
                QStringLiteral("i5-540"), QStringLiteral("i5-560"), QStringLiteral("i5-650"), QStringLiteral("i5-660"),
                QStringLiteral("i7-620"), QStringLiteral("i7-640"), QStringLiteral("i7-680"), QStringLiteral("i7-720"),
                QStringLiteral("i7-740"), QStringLiteral("i7-980")};
            bool inList = false;
            for (const QString& model : firstGeneration)
                inList = inList || type.contains(model);
            if (inList) {
                value += QStringLiteral(" (1st Generation)");
            } else if (type.contains(QLatin1Char('-'))) {
                // Only a generation digit makes a generation (no "M Generation" for an i5-M450).
                const QString digit = type.mid(type.indexOf(QLatin1Char('-')) + 1, 1);
                const QString suffix = GetFokozas(digit);
                if (!suffix.isEmpty())
                    value += QStringLiteral(" (") + digit + suffix + QStringLiteral(" Generation)");
            }
        }
        if (!appended)
            value += QStringLiteral(" Egyéb");
        return value;
    }
    if (has(manufacturer, QStringLiteral("amd"))) {
        static const std::pair<QStringList, const char*> models[] = {
            {{QStringLiteral("a4")}, " A4"},
            {{QStringLiteral("a6")}, " A6"},
            {{QStringLiteral("a8")}, " A8"},
            {{QStringLiteral("turion")}, " Turion"},
            {{QStringLiteral("athlon")}, " Athlon"},
            {{QStringLiteral("c50"), QStringLiteral("c-50")}, " C50"},
            {{QStringLiteral("c60"), QStringLiteral("c-60")}, " C60"},
            {{QStringLiteral("e-350")}, " E-350"},
            {{QStringLiteral("e-450")}, " E-450"},
            {{QStringLiteral("phenom")}, " Phenom"},
            {{QStringLiteral("brazos")}, " Brazos"},
            {{QStringLiteral("e1")}, " E1"},
            {{QStringLiteral("e2")}, " E2"},
            {{QStringLiteral("e3")}, " E3"},
            {{QStringLiteral("fusion")}, " Fusion"},
            {{QStringLiteral("e-300")}, " E-300"},
            {{QStringLiteral("sempron")}, " Sempron"},
            {{QStringLiteral("a10")}, " A10"}};
        for (const auto& [words, label] : models)
            for (const QString& word : words)
                if (has(type, word))
                    return QStringLiteral("AMD") + QLatin1String(label);
        return QStringLiteral("AMD Egyéb");
    }
    if (has(type, QStringLiteral("nvidia")))
        return QStringLiteral("nVidia");
    if (has(type, QStringLiteral("cortex")))
        return QStringLiteral("Cortex");
    if (has(type, QStringLiteral("qualcomm")))
        return QStringLiteral("Qualcomm");
    if (has(type, QStringLiteral("n/a")))
        return QString();
    return QStringLiteral("Egyéb");
}

QString NvidiaFilterValue(const QString& type)
{
    QString t = type;
    if (has(t, QStringLiteral("geforce"))) {
        const bool dual = has(t, QStringLiteral("dual"));
        t = afterWordAndOne(t, QStringLiteral("geforce"));
        t = IfExistsRemove(t, QStringLiteral("directx 11"));
        t = cutMemoryWords(cutPlusAndSemicolon(t, true));
        if (has(t, QStringLiteral("cuda")))
            t = RemoveBefore(t, QStringLiteral("cuda"));
        if (dual)
            t = RemoveAfterLast(t, QStringLiteral("2 x"));
        return QStringLiteral("Geforce ") + trimBlanks(CollapseSpaces(t));
    }
    if (has(t, QStringLiteral("quadro"))) {
        t = afterWordAndOne(t, QStringLiteral("quadro"));
        t = IfExistsRemove(t, QStringLiteral("directx 11"));
        t = cutMemoryWords(cutPlusAndSemicolon(t, true));
        return QStringLiteral("Quadro ") + trimBlanks(CollapseSpaces(t));
    }
    if (has(t, QStringLiteral("ion"))) {
        t = afterWordAndOne(t, QStringLiteral("ion"));
        t = cutMemoryWords(cutPlusAndSemicolon(t, false));
        return QStringLiteral("ION ") + trimBlanks(CollapseSpaces(t));
    }
    return QStringLiteral("Egyéb");
}

QString AmdFilterValue(const QString& type)
{
    QString t = type;
    t = IfExistsRemove(t, QStringLiteral("directx11"));
    t = IfExistsRemove(t, QStringLiteral("directx 11"));
    t = IfExistsRemove(t, QStringLiteral("directx"));
    t = trimBlanks(t);
    t = cutMemoryWords(cutPlusAndSemicolon(t, true));
    if (has(t, QStringLiteral("dual")))
        t = RemoveAfterLast(t, QStringLiteral("dual"));
    if (has(t, QStringLiteral("cross")))
        t = RemoveAfter(t, QStringLiteral("cross"));
    t = CollapseSpaces(t);
    if (has(t, QStringLiteral("robson")))
        return QStringLiteral("Robson");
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
    if (has(name, QStringLiteral("microsoft")) || has(name, QStringLiteral("windows"))) {
        QString value = QStringLiteral("Microsoft");
        if (has(name, QStringLiteral("windows 8"))) {
            value += QStringLiteral(" Windows 8");
            if (has(name, QStringLiteral("professional")))
                value += QStringLiteral(" Professional");
            else if (has(name, QStringLiteral("rt")))
                value += QStringLiteral(" RT");
        }
        if (has(name, QStringLiteral("windows 7"))) {
            value += QStringLiteral(" Windows 7");
            static const std::pair<const char*, const char*> editions[] = {
                {"starter", " Starter"}, {"home premium", " Home Premium"},
                {"professional", " Professional"}, {"ultimate", " Ultimate"}};
            for (const auto& [word, label] : editions) {
                if (has(name, QLatin1String(word))) {
                    value += QLatin1String(label);
                    break;
                }
            }
        }
        if (has(name, QStringLiteral("windows vista")))
            value += has(name, QStringLiteral("business")) ? QStringLiteral(" Windows Vista Business")
                                                             : QStringLiteral(" Windows Vista Home Premium");
        if (has(name, QStringLiteral("windows xp")))
            value += has(name, QStringLiteral("professional")) ? QStringLiteral(" Windows XP Professional")
                                                                 : QStringLiteral(" Windows XP Home");
        return value;
    }
    if (has(name, QStringLiteral("linux"))) {
        if (has(name, QStringLiteral("suse")))
            return QStringLiteral("Suse Linux");
        if (has(name, QStringLiteral("ubuntu")))
            return QStringLiteral("Ubuntu Linux");
        return QStringLiteral("Linux");
    }
    if (has(name, QStringLiteral("android")))
        return QStringLiteral("Android");
    if (has(name, QStringLiteral("meego")))
        return QStringLiteral("Intel Meego");
    if (has(name, QStringLiteral("mac")))
        return QStringLiteral("Mac OS X");
    return QStringLiteral("Operációs rendszer nélkül");
}

// ---- Column routines -------------------------------------------------------------------------

QString Generate_Filter_gyarto(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("gyarto"), [](const QString& text, QString& value) { value = text; });
}

QString Generate_Filter_processzorgyarto(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("processzor"), [](const QString& text, QString& value) {
        value = trimBlanks(specItem(itemsOf(text), 0));
    });
}

QString Generate_Filter_processzortipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("processzor"), [](const QString& text, QString& value) {
        const QStringList items = itemsOf(text);
        value = GetTipus(specItem(items, 0), specItem(items, 1));
    });
}

QString Generate_Filter_kijelzomeret(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kijelzo"), [](const QString& text, QString& value) {
        value = MakeValid(specItem(itemsOf(text), 0));
    });
}

QString Generate_Filter_kijelzofelbontas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kijelzo"), [](const QString& text, QString& value) {
        value = trimBlanks(specItem(itemsOf(text), 2));
    });
}

QString Generate_Filter_kijelzotipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kijelzo"), [](const QString& text, QString& value) {
        value = specItem(itemsOf(text), 4) == QLatin1String("1") ? QStringLiteral("Matt") : QStringLiteral("Fényes");
    });
}

QString Genreate_Filter_touchscreen(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kijelzo"), [](const QString& text, QString& value) {
        value = yesNo(specItem(itemsOf(text), 5) == QLatin1String("1"));
    });
}

QString Generate_Fitler_3dkijelzo(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kijelzo"), [](const QString& text, QString& value) {
        value = yesNo(has(specItem(itemsOf(text), 6), QStringLiteral("3d")));
    });
}

QString Generate_Filter_grafikuskartya_nvidia(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("grafikus_kartya"), [](const QString& text, QString& value) {
        // Every NVIDIA entry sets the value, so the last one counts.
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            if (has(specItem(items, 1), QStringLiteral("nvidia")))
                value = NvidiaFilterValue(specItem(items, 2));
        }
    });
}

QString Generate_Filter_grafikuskartya_amd(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("grafikus_kartya"), [](const QString& text, QString& value) {
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            const QString maker = specItem(items, 1);
            if (has(maker, QStringLiteral("amd")) || has(maker, QStringLiteral("ati")))
                value = AmdFilterValue(specItem(items, 2));
        }
    });
}

QString Generate_Filter_grafikuskartya_intel(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("grafikus_kartya"), [](const QString& text, QString& value) {
        // Every entry sets the value, so the last entry decides.
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            const QString maker = specItem(items, 1);
            const QString type = specItem(items, 2);
            if (has(maker, QStringLiteral("intel")))
                value = trimBlanks(CollapseSpaces(cutPlusAndSemicolon(type, true)));
            else
                value = has(type, QStringLiteral("integ")) ? QStringLiteral("Integrált") : QString();
        }
    });
}

QString Generate_Filter_merevlemeztipus(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("merevlemez"), [](const QString& text, QString& value) {
        bool ssd = false;
        bool flash = false;
        for (const QString& entry : entriesOf(text)) {
            const QString type = specItem(itemsOf(entry), 2);
            ssd = ssd || has(type, QStringLiteral("ssd"));
            flash = flash || has(type, QStringLiteral("flash"));
        }
        value = ssd ? QStringLiteral("SSD") : flash ? QStringLiteral("Flash") : QStringLiteral("HDD");
    });
}

QString Generate_Filter_merevlemezkapacitas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("merevlemez"), [](const QString& text, QString& value) {
        QString capacity = specItem(itemsOf(specItem(entriesOf(text), 0)), 1);
        capacity = IfExistsRemove(capacity, QStringLiteral("gb"));
        capacity = IfExistsRemove(capacity, QStringLiteral("mb"));
        value = trimBlanks(capacity);
    });
}

QString Generate_Filter_merevlemezsebesseg(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("merevlemez"), [](const QString& text, QString& value) {
        bool fast = false;
        bool slow = false;
        for (const QString& entry : entriesOf(text)) {
            const QString speed = specItem(itemsOf(entry), 3);
            if (!has(speed, QStringLiteral("rpm")))
                continue;
            fast = fast || speed.contains(QLatin1String("7200"));
            slow = slow || speed.contains(QLatin1String("5400"));
        }
        value = fast ? QStringLiteral("7200 RPM") : slow ? QStringLiteral("5400 RPM") : QString();
    });
}

QString Generate_Filter_memoria(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("memoria"), [](const QString& text, QString& value) {
        const QString size = specItem(itemsOf(text), 0);
        if (has(size, QStringLiteral("mb")) || has(size, QStringLiteral("gb")))
            value = trimBlanks(IfExistsRemove(IfExistsRemove(size, QStringLiteral("mb")), QStringLiteral("gb")));
        else
            value = QString();
    });
}

QString Generate_Filter_optikaimeghajto(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("optikai_meghajto"), [](const QString& text, QString& value) {
        const QStringList items = itemsOf(text);
        if (specItem(items, 0) != QLatin1String("1")) {
            value = QStringLiteral("Optikai meghajtó nélkül");
            return;
        }
        const QString drive = specItem(items, 1);
        if (has(drive, QStringLiteral("dvd")))
            value = QStringLiteral("DVD");
        else if (has(drive, QStringLiteral("blu")))
            value = QStringLiteral("Blu-Ray");
        else if (has(drive, QStringLiteral("mac")))
            value = QStringLiteral("Mac");
        else
            value = QString();
    });
}

QString Generate_Filter_operaciosrendszer(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("operacios_rendszer"), [](const QString& text, QString& value) {
        const QStringList items = itemsOf(specItem(entriesOf(text), 0));
        if (specItem(items, 1) != QLatin1String("1")) {
            value = QStringLiteral("Operációs rendszer nélkül");
            return;
        }
        value = OperatingSystemFilterValue(specItem(items, 2));
    });
}

QString Generate_Filter_usb(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("usb"), [](const QString& text, QString& value) {
        // A flagged port whose text names 3.0 makes the product a USB 3.0 one.
        bool present = false;
        bool usb3 = false;
        for (const QString& entry : entriesOf(text)) {
            const QStringList items = itemsOf(entry);
            if (specItem(items, 1) != QLatin1String("1"))
                continue;
            present = true;
            usb3 = usb3 || specItem(items, 2).contains(QLatin1String("3.0"));
        }
        value = usb3 ? QStringLiteral("USB 3.0") : present ? QStringLiteral("USB 2.0") : QStringLiteral("USB nélkül");
    });
}

namespace {
QString featureColumn(ExportRun& run, const QString& id, const QString& column)
{
    return filterColumn(run, id, column, [](const QString& text, QString& value) {
        value = yesNo(specItem(itemsOf(text), 0) == QLatin1String("1"));
    });
}
} // namespace

QString Generate_Filter_bluetooth(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, QStringLiteral("bluetooth"));
}

QString Generate_Filter_expresscard(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, QStringLiteral("express_card"));
}

QString Generate_Filter_3g(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, QStringLiteral("3g"));
}

QString Generate_Filter_ujjlenyomatolvaso(ExportRun& run, const QString& id, const QString&)
{
    return featureColumn(run, id, QStringLiteral("ujjlenyomat_olvaso"));
}

QString Generate_Filter_billentyuzetvilagitas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("kulonlegessegek"), [](const QString& text, QString& value) {
        value = yesNo(has(text, QStringLiteral("világítás")));
    });
}

QString Generate_Filter_szin(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("tipus"),
                        [](const QString& text, QString& value) { value = ColourOfType(text); });
}

QString Generate_Filter_uzemido(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("akkumulator"), [](const QString& text, QString& value) {
        value = trimBlanks(RemoveAfter(specItem(itemsOf(text), 1), QStringLiteral("-")));
    });
}

QString Generate_Filter_jotallas(ExportRun& run, const QString& id, const QString&)
{
    return filterColumn(run, id, QStringLiteral("garancia"), [](const QString& text, QString& value) {
        const QString warranty = trimBlanks(text);
        value = warranty.isEmpty() ? QString()
                                   : trimBlanks(RemoveAfter(warranty, QStringLiteral(" "))) + QStringLiteral(" hónap");
    });
}

} // namespace vornelda
