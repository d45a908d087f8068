// Vornelda: the desktop program.
#include "core/seams/context.h"
#include "gui/dialogs/hoverhighlight.h"
#include "gui/dialogs/widgetprompter.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/progress/progresswindow.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// The prompter and progress factory are declared before ctx, which is built over them, so both
// outlive it; the window is declared last and is destroyed first.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Vornelda"_s);
    vornelda::gui::HoverHighlight::install();

    vornelda::gui::WidgetPrompter prompter;
    vornelda::gui::WidgetProgressFactory progress;
    vornelda::AppContext ctx(prompter, progress);
    // Switches, decimal separator, program directory, clone key and the main connection.
    ctx.start(app.arguments().mid(1), QApplication::applicationDirPath());

    vornelda::gui::MainWindow window(ctx);
    // The prompter and progress factory get the window only once it exists.
    prompter.setParent(&window);
    progress.setOwner(&window);
    // Commands are installed before startUp and show.
    vornelda::gui::installCommands(window);
    window.startUp();
    window.show();
    return app.exec();
}
