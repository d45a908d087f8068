/*
 * Builds two per-product pieces through the export run. One is the shop page address: the site's
 * base address, the main category's section, the slug and "-elado". The other is a bare HTML
 * preview around the product's Árgép short description.
 */
#include "core/feeds/productpages.h"

#include "core/base/conventions.h"
#include "core/categories/categories.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/hufeeds.h"
#include "core/shopexport/productexport.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString ProductPageAddress(ExportRun& run, const QString& id, const QString& site)
{
    QString base = GetSiteURL(site);
    // A base given with or without a closing slash both end up with exactly one before the
    // section.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString section = GetCategoryURL(QString(), GetMainCategory(run, id));
    return base + section + u"/"_s + Generate_slug(run, id, site) + u"-"_s + u"elado"_s;
}

QString DetailPageHtml(ExportRun& run, const QString& id, const QString& site)
{
    const QString description = Generate_Argep_termekleiras_short(run, id, site);
    if (description.isEmpty())
        return {};
    // The page lines are separated by bare carriage returns, with no line feed.
    const QString cr = u"\r"_s;
    return u"<HTML>"_s + cr + u"  <HEAD></HEAD>"_s + cr + u"  <BODY>"_s + cr + description + cr + u"  </BODY>"_s + cr +
           u"</HTML>"_s;
}

} // namespace vornelda
