/*
 * A dialog for translating one source text: it shows the text, a list of languages and a memo
 * holding the translation stored for the selected language. The constructor opens the dialog's own
 * connection and builds a Query over it only when the connection succeeds. Without a Query,
 * loading clears the memo and saving does nothing. The caller sets the field name and source text
 * and then calls AddLanguagesThenClick, which fills the list and loads the first language once.
 * After that, each language change reloads the memo. The free CheckTranslation functions set a
 * button's text from a lookup on a text.
 */
#include "gui/managers/translationwindow.h"

#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/text/dictionary.h"
#include "gui/managers/kit/recordform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

TranslationWindow::TranslationWindow(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_prompter(ctx.prompter())
{
    // The "item" placeholder is replaced by setFieldName; for example, with the name "Price" the
    // caption becomes "Fordítás (Price)".
    setWindowTitle(u"Fordítás (item)"_s);
    setObjectName(u"TranslationWindow"_s);

    auto* sourceBox = new QGroupBox(u" Szócikk: "_s, this);
    m_source = new QLabel(sourceBox);
    m_source->setObjectName(u"sourceLabel"_s);
    m_source->setAlignment(Qt::AlignCenter);
    m_source->setWordWrap(true);
    m_source->setTextFormat(Qt::PlainText);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* sourceLayout = new QVBoxLayout(sourceBox);
    sourceLayout->addWidget(m_source);

    m_languages = new QComboBox(this);
    m_languages->setObjectName(u"languageBox"_s);
    m_translation = new QPlainTextEdit(this);
    m_translation->setObjectName(u"translationMemo"_s);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(u"Language:"_s, this), 0, 0);
    fields->addWidget(m_languages, 0, 1);
    fields->addWidget(new QLabel(u"Fordítás:"_s, this), 1, 0, Qt::AlignTop);
    fields->addWidget(m_translation, 1, 1);
    fields->setColumnStretch(1, 1);
    m_save = makeRowButton(u"Save"_s, u"saveButton"_s, this);
    m_ok = makeRowButton(u"OK"_s, u"okButton"_s, this);
    QHBoxLayout* buttons = buttonRow({m_save, m_ok});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceBox);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(460, 300);

    // This is connected before the list is filled, so AddLanguagesThenClick blocks the signal
    // while it fills the list and then loads once itself.
    connect(m_languages, &QComboBox::currentIndexChanged, this, &TranslationWindow::loadSelectedTranslation);
    connect(m_save, &QPushButton::clicked, this, &TranslationWindow::saveTranslation);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // On failure m_query stays null, so isConnected() reports false and the dialog still opens
    // with the message shown.
    m_conn = ctx.openConnection();
    if (m_conn)
        m_query = std::make_unique<Query>(*m_conn);
    else
        m_prompter.message(u"Can't establish connection with DB server. Try again later."_s);
    m_translation->clear();
    m_source->clear();
}

TranslationWindow::~TranslationWindow()
{
    // The query was built over *m_conn, so it is dropped before that connection is disconnected.
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

void TranslationWindow::setFieldName(const QString& name)
{
    setWindowTitle(windowTitle().replace(u"item"_s, name));
}

void TranslationWindow::setSourceText(const QString& text)
{
    m_source->setText(text);
}

QString TranslationWindow::sourceText() const
{
    return m_source->text();
}

void TranslationWindow::AddLanguagesThenClick()
{
    QStringList languages;
    // Without a query the list falls back to three fixed codes, so the dialog still offers
    // languages.
    if (m_query)
        languages = TranslationWindowLanguages(*m_query, m_prompter);
    else
        languages = {u"HU"_s, u"SK"_s, u"CZ"_s};
    {
        // Clearing, adding and selecting would each emit currentIndexChanged and reload the memo;
        // blocked, the memo loads exactly once below.
        const QSignalBlocker blocker(m_languages);
        m_languages->clear();
        m_languages->addItems(languages);
        // An index of -1 on an empty list is what loadSelectedTranslation treats as no selection,
        // so it clears the memo.
        m_languages->setCurrentIndex(languages.isEmpty() ? -1 : 0);
    }
    loadSelectedTranslation();
}

void TranslationWindow::loadSelectedTranslation()
{
    if (!m_query || m_languages->currentIndex() < 0) {
        m_translation->clear();
        return;
    }
    m_translation->setPlainText(LoadTranslation(*m_query, m_prompter, sourceText(), m_languages->currentText()));
}

void TranslationWindow::saveTranslation()
{
    // m_query is only created when m_conn exists, so m_conn is only tested here for a live link.
    if (!m_query || !m_conn->isConnected())
        return;
    SaveTranslation(*m_query, m_prompter, sourceText(), m_languages->currentText(), m_translation->toPlainText());
}

void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QString& text)
{
    if (!text.isEmpty()) {
        // The placeholder is painted through processEvents before the lookup runs; an empty text
        // skips it and goes straight to the result.
        button->setText(u"Fordítás (0)"_s);
        QApplication::processEvents();
    }
    button->setText(CheckTranslation(query, prompter, text));
}

// This uses the combo box's current text as the text to check.
void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QComboBox* comboBox)
{
    CheckTranslation(query, prompter, button, comboBox->currentText());
}

} // namespace vornelda::gui
