// VISIT, SHOW and PICTURES: the selected product's pages and pictures.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// VISIT holds the purchase-link command directly and a nested own-site submenu with one command
// per shop; the visible titles only label the entries, while the cmd ids identify them.
void buildVisitMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* visit = options->addMenu(u"VISIT"_s);
    // addCommand registers the id in the command set and returns its action, which is then placed
    // in this menu.
    visit->addAction(c.addCommand(VisitPurchaseLink, u"Beszerzési link"_s));
    addCommandMenu(c, visit, u"Saját weboldalon"_s,
                   {{VisitOwnSiteHu, u"HU"_s}, {VisitOwnSiteSk, u"SK"_s}, {VisitOwnSiteCz, u"CZ"_s}});
}

// SHOW holds a single nested submenu: the selected item's detail page, one command per shop.
void buildShowMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* show = options->addMenu(u"SHOW"_s);
    addCommandMenu(c, show, u"Selected Items Detail Page"_s,
                   {{DetailPageHu, u"HU"_s}, {DetailPageSk, u"SK"_s}, {DetailPageCz, u"CZ"_s}});
}

// PICTURES sits directly under options, with one command for each of the three picture checks.
void buildPicturesMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    addCommandMenu(c, options, u"PICTURES"_s,
                   {{PictureFilename, u"What is the Pictures Filename?"_s},
                    {PicturesAvailable, u"Pictures Available on Sites?"_s},
                    {CheckListedPictures, u"Check Listed Items For Picture Availability"_s}});
}

} // namespace vornelda::gui
