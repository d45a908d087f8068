/*
 * Two read-only dialogs for a product's pictures, plus the two functions that open them. Each
 * function first gets its own connection through pictureConnection and returns after a message
 * when there is none. It then builds an ExportRun limited to the one id, asks the core for the
 * file names or their availability, and shows the dialog modally. Both dialogs keep their widgets
 * in fixed arrays, which the header's accessors index.
 */
#include "gui/intake/picturewindows.h"

#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/intake/picturecheck.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

const QStringList& AvailabilityTabCaptions()
{
    // Index order hu, sk, cz matches the site index s used for the tabs in
    // ImageAvailabilityWindow.
    static const QStringList captions = {u"(HU) SOLVENTRA"_s, u"(SK) BRENOVIA"_s, u"(CZ) CALVETKA"_s};
    return captions;
}

PictureNameWindow::PictureNameWindow(const QStringList& names, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"::// Picture filename \\\\::"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    // There are always four fields: names.value gives an empty text for a missing name, and names
    // beyond the fourth are not shown.
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLineEdit(names.value(i), this);
        field->setReadOnly(true);
        field->setMinimumWidth(420);
        field->installEventFilter(this);
        form->addRow(u"Picture "_s + QString::number(i + 1) + u":"_s, field);
        m_fields[i] = field;
    }
    layout->addLayout(form);
    auto* close = new QPushButton(u"Close"_s, this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

bool PictureNameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Each field's release copies that field; the event is still passed on to the base class, so
    // the field handles the click as usual.
    if (event->type() == QEvent::MouseButtonRelease)
        for (QLineEdit* f : m_fields)
            if (watched == f)
                copyField(f);
    return QDialog::eventFilter(watched, event);
}

void PictureNameWindow::copyField(QLineEdit* field)
{
    field->selectAll();
    // Always copies the whole text, even if the click changed the selection.
    QApplication::clipboard()->setText(field->text());
}

ImageAvailabilityWindow::ImageAvailabilityWindow(const QVector<SitePictures>& information, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"::// Images available on sites \\\\::"_s);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    const QIcon yes = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon no = style()->standardIcon(QStyle::SP_DialogCancelButton);
    for (int s = 0; s < 3; ++s) {
        auto* page = new QWidget(m_tabs);
        auto* grid = new QGridLayout(page);
        // value gives a default entry when fewer than three sites are supplied, and the inner
        // value calls do the same per picture, so absent data shows as missing with no name.
        const SitePictures info = information.value(s);
        for (int n = 0; n < 4; ++n) {
            const bool available = info.available.value(n);
            auto* marker = new QLabel(page);
            marker->setPixmap((available ? yes : no).pixmap(24, 24));
            marker->setToolTip(available ? u"available"_s : u"missing"_s);
            auto* name = new QLabel(info.fileNames.value(n), page);
            name->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(new QLabel(u"Picture "_s + QString::number(n + 1) + u":"_s, page), n, 0);
            grid->addWidget(marker, n, 1);
            grid->addWidget(name, n, 2);
            // The flat index is s * 4 + n, the same formula the accessors use; for example, site
            // 2, picture 3 is index 11.
            m_markers[s * 4 + n] = marker;
            m_names[s * 4 + n] = name;
        }
        grid->setColumnStretch(2, 1);
        // Stretching the empty row below the four pictures keeps them at the top of the tab.
        grid->setRowStretch(4, 1);
        m_tabs->addTab(page, AvailabilityTabCaptions()[s]);
    }
    m_tabs->setCurrentIndex(0);
    layout->addWidget(m_tabs);
    auto* close = new QPushButton(u"Close"_s, this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 260);
}

namespace {
std::unique_ptr<Connection> pictureConnection(AppContext& ctx)
{
    auto connection = ctx.openConnection();
    if (!connection)
        ctx.prompter().message(u"Could not connect to the database server."_s);
    return connection;
}
} // namespace

void ShowPictureNames(AppContext& ctx, QWidget* owner, const QString& id)
{
    auto connection = pictureConnection(ctx);
    if (!connection)
        return;
    // Default export options, and the id list holds only this product.
    ExportRun run(ctx, *connection, ExportOptions{}, {id});
    PictureNameWindow window(ProductPictureNames(run, id, u"hu"_s), owner);
    window.exec();
}

void ShowPictureAvailability(AppContext& ctx, QWidget* owner, const QString& id)
{
    auto connection = pictureConnection(ctx);
    if (!connection)
        return;
    ExportRun run(ctx, *connection, ExportOptions{}, {id});
    // The check blocks, so the wait cursor covers it; it is restored before exec so the dialog
    // does not show it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QVector<SitePictures> information = CheckImageAvailability(run, PictureAvailability(), id);
    QApplication::restoreOverrideCursor();
    ImageAvailabilityWindow window(information, owner);
    window.exec();
}

} // namespace vornelda::gui
