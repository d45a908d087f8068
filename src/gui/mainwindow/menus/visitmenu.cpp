// VISIT, SHOW and PICTURES: the selected product's pages and pictures.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildVisitMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* visit = options->addMenu(u"VISIT"_s);
    visit->addAction(c.addCommand(VisitPurchaseLink, u"Beszerzési link"_s));
    QMenu* ownSite = visit->addMenu(u"Saját weboldalon"_s);
    ownSite->addAction(c.addCommand(VisitOwnSiteHu, u"HU"_s));
    ownSite->addAction(c.addCommand(VisitOwnSiteSk, u"SK"_s));
    ownSite->addAction(c.addCommand(VisitOwnSiteCz, u"CZ"_s));
}

void buildShowMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* show = options->addMenu(u"SHOW"_s);
    QMenu* detailPage = show->addMenu(u"Selected Items Detail Page"_s);
    detailPage->addAction(c.addCommand(DetailPageHu, u"HU"_s));
    detailPage->addAction(c.addCommand(DetailPageSk, u"SK"_s));
    detailPage->addAction(c.addCommand(DetailPageCz, u"CZ"_s));
}

void buildPicturesMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* pictures = options->addMenu(u"PICTURES"_s);
    pictures->addAction(c.addCommand(PictureFilename, u"What is the Pictures Filename?"_s));
    pictures->addAction(c.addCommand(PicturesAvailable, u"Pictures Available on Sites?"_s));
    pictures->addAction(c.addCommand(CheckListedPictures, u"Check Listed Items For Picture Availability"_s));
}

} // namespace vornelda::gui
