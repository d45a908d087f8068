/*
 * Derives the file names and addresses of a product's four pictures for a site and checks them
 * through a PictureAvailability checker for hu, sk and cz. CheckImageAvailability checks one
 * product's twelve addresses in one call and splits the flags back per site. CheckListedPictures
 * checks each product and site in turn and collects a line for each missing picture.
 * CheckImageAvailability_ListedItems reports those lines through the prompter and can save them to
 * a text file.
 */
#include "core/shopexport/picturenames.h"

#include "core/base/conventions.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/intake/download.h"
#include "core/intake/picturecheck.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/shopexport/productexport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
const QStringList& checkedSites()
{
    // The fixed order and the four pictures per site give the s*4+n indexes used below.
    static const QStringList sites = {u"hu"_s, u"sk"_s, u"cz"_s};
    return sites;
}
} // namespace

QStringList ProductPictureNames(ExportRun& run, const QString& id, const QString& site)
{
    const QString full = Generate_product_full_image(run, id, site);
    QStringList names;
    // Pictures are numbered 1 to 4 from the product's full image name.
    for (int n = 1; n <= 4; ++n)
        names.append(PictureFileName(full, n));
    return names;
}

QStringList ProductPictureAddresses(ExportRun& run, const QString& id, const QString& site, const QString& baseUrl)
{
    const QString full = Generate_product_full_image(run, id, site);
    // An empty baseUrl falls back to the site's own URL.
    const QString url = baseUrl.isEmpty() ? GetSiteURL(site) : baseUrl;
    QStringList addresses;
    for (int n = 1; n <= 4; ++n)
        addresses.append(PictureAddress(url, full, n));
    return addresses;
}

QVector<SitePictures> CheckImageAvailability(ExportRun& run, const PictureAvailability& checker, const QString& id,
                                             const QString& baseUrl)
{
    QStringList all;
    for (const QString& site : checkedSites())
        all += ProductPictureAddresses(run, id, site, baseUrl);
    // One checker call covers 3 sites × 4 pictures = 12 addresses.
    const QVector<bool> flags = checker.check(all);
    QVector<SitePictures> result;
    for (int s = 0; s < checkedSites().size(); ++s) {
        SitePictures p;
        p.site = checkedSites()[s];
        for (int n = 0; n < 4; ++n) {
            // Site sk (s=1), picture 3 (n=2) reads all[6].
            p.fileNames.append(ExtractUrlFileName(all[s * 4 + n]));
            // value() gives false past the end, so a flag the checker did not return counts as
            // unavailable.
            p.available.append(flags.value(s * 4 + n));
        }
        result.append(p);
    }
    return result;
}

QStringList CheckListedPictures(ExportRun& run, const PictureAvailability& checker, const QStringList& ids,
                                const QString& baseUrl)
{
    QStringList errors;
    const auto progress = run.context().progress().open(u"pictures"_s, u"Progress Window"_s);
    const qsizetype n = ids.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& p = ids[i];
        progress->addLog(u"Checking produt with id: "_s + p);
        for (int k = 0; k < checkedSites().size(); ++k) {
            const QString& site = checkedSites()[k];
            progress->keepAlive();
            // Each product takes three steps: with 2 products, i=1 and k=0 give (3+0+1)/6, so 67%.
            progress->setPercent(static_cast<int>(std::lround(double(i * 3 + k + 1) / double(n * 3) * 100.0)));
            const QVector<bool> flags = checker.check(ProductPictureAddresses(run, p, site, baseUrl));
            // A missing flag also counts as not found. The message uses the site's SKU and a
            // two-digit number, "Picture 01" to "Picture 04".
            for (int pic = 0; pic < 4; ++pic)
                if (!flags.value(pic))
                    errors.append(u"Not Found: "_s + Generate_product_sku(run, p, site) + u" - Picture 0"_s +
                                  QString::number(pic + 1));
        }
    }
    return errors;
}

void CheckImageAvailability_ListedItems(AppContext& ctx, ExportRun& run, const PictureAvailability& checker,
                                        const QStringList& ids, const QString& baseUrl)
{
    Prompter& prompter = ctx.prompter();
    // An empty list only shows a message and makes no checker calls.
    if (ids.isEmpty()) {
        prompter.message(u"No items listed"_s);
        return;
    }
    const QStringList errors = CheckListedPictures(run, checker, ids, baseUrl);
    // This message is shown before the result whether or not errors were found.
    prompter.message(u"Process finished Successfully...\r\rClick OK to see result!"_s);
    if (errors.isEmpty())
        prompter.message(u"No errors found! Every picture is available on site!"_s);
    else
        prompter.message(u"Errors Found: "_s + QString::number(errors.size()) + u"\rResults: \r\r"_s +
                         GenerateOutputMessageFromList(errors));
    if (!prompter.askYesNo(u"Do you want to save the list?"_s))
        return;
    const std::optional<QString> chosen = prompter.chooseFile(QString(), u"*.txt (*.txt)"_s, true);
    // Cancelling or choosing a blank name saves nothing.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    QString name = *chosen;
    // A relative name is taken under applicationpath: "errors" becomes
    // "<applicationpath>/errors.txt".
    if (QFileInfo(name).isRelative())
        name = QDir(ctx.applicationpath).filePath(name);
    // ".txt" is added only when there is no suffix; "list.csv" stays as chosen.
    if (QFileInfo(name).suffix().isEmpty())
        name += u".txt"_s;
    // QSaveFile replaces the target only on commit, so a failed save leaves any existing file as
    // it was.
    QSaveFile file(name);
    QByteArray text;
    for (const QString& e : errors)
        text += e.toUtf8() + '\n';
    // A short write counts as a failure, as does a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        prompter.message(u"Could not save the list to "_s + name + u": "_s + file.errorString());
}

} // namespace vornelda
