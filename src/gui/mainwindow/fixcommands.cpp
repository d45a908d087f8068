/*
 * Registers the routines of the association-fix commands and the Implication Manager on the
 * window. The commands over every product ask a yes/no question first. The grid variants act only
 * when a product is selected and pass its id. Every rule index from 0 up to AssociationRuleCount
 * gets one command of each kind.
 */
#include "gui/mainwindow/fixcommands.h"

#include "core/catalog/associationrun.h"
#include "core/categories/associationrules.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/managers/implicationmanager.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void installFixCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::FixAll), [&ctx] {
        if (ctx.prompter().askYesNo(fixAllQuestion()))
            FixAllAssociations(ctx, false);
    });
    w.setCommandHandler(QString::fromLatin1(cmd::GridFixAll), [&w, &ctx] {
        // With no selected product the command returns before asking anything.
        if (w.selectedId().isEmpty())
            return;
        if (ctx.prompter().askYesNo(fixAllForProductQuestion()))
            FixAllAssociations(ctx, true, [&w] { return w.selectedId(); });
    });
    // Rule commands are looked up by cmd::fixRule / cmd::gridFixRule with the rule's index, one
    // pair per rule.
    for (int rule = 0; rule < AssociationRuleCount; ++rule) {
        w.setCommandHandler(cmd::fixRule(rule), [&ctx, rule] { FIXASSOC_Main(ctx, rule, true, false, QString()); });
        w.setCommandHandler(cmd::gridFixRule(rule), [&w, &ctx, rule] {
            const QString id = w.selectedId();
            if (!id.isEmpty())
                FIXASSOC_Main(ctx, rule, true, true, id);
        });
    }
    w.setCommandHandler(QString::fromLatin1(cmd::ImplicationManager), [&w, &ctx] {
        ImplicationManager manager(ctx, &w);
        manager.exec();
    });
}

} // namespace vornelda::gui
