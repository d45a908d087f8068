#include "gui/managers/translationwindow.h"

#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/text/dictionary.h"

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

namespace vornelda::gui {

TranslationWindow::TranslationWindow(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_prompter(ctx.prompter())
{
    setWindowTitle(QStringLiteral("Fordítás (item)"));
    setObjectName(QStringLiteral("TranslationWindow"));

    auto* sourceBox = new QGroupBox(QStringLiteral(" Szócikk: "), this);
    m_source = new QLabel(sourceBox);
    m_source->setObjectName(QStringLiteral("sourceLabel"));
    m_source->setAlignment(Qt::AlignCenter);
    m_source->setWordWrap(true);
    m_source->setTextFormat(Qt::PlainText);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* sourceLayout = new QVBoxLayout(sourceBox);
    sourceLayout->addWidget(m_source);

    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("languageBox"));
    m_translation = new QPlainTextEdit(this);
    m_translation->setObjectName(QStringLiteral("translationMemo"));
    m_save = new QPushButton(QStringLiteral("Save"), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_save->setAutoDefault(false);
    m_ok->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Language:"), this), 0, 0);
    fields->addWidget(m_languages, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Fordítás:"), this), 1, 0, Qt::AlignTop);
    fields->addWidget(m_translation, 1, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceBox);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(460, 300);

    connect(m_languages, &QComboBox::currentIndexChanged, this, &TranslationWindow::loadSelectedTranslation);
    connect(m_save, &QPushButton::clicked, this, &TranslationWindow::saveTranslation);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_conn = ctx.openConnection();
    if (m_conn)
        m_query = std::make_unique<Query>(*m_conn);
    else
        m_prompter.message(QStringLiteral("Can't establish connection with DB server. Try again later."));
    m_translation->clear();
    m_source->clear();
}

TranslationWindow::~TranslationWindow()
{
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

void TranslationWindow::setFieldName(const QString& name)
{
    setWindowTitle(windowTitle().replace(QStringLiteral("item"), name));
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
    if (m_query)
        languages = TranslationWindowLanguages(*m_query, m_prompter);
    else
        languages = {QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")};
    {
        const QSignalBlocker blocker(m_languages);
        m_languages->clear();
        m_languages->addItems(languages);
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
    if (!m_query || !m_conn->isConnected())
        return;
    SaveTranslation(*m_query, m_prompter, sourceText(), m_languages->currentText(), m_translation->toPlainText());
}

void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QString& text)
{
    if (!text.isEmpty()) {
        button->setText(QStringLiteral("Fordítás (0)"));
        QApplication::processEvents();
    }
    button->setText(CheckTranslation(query, prompter, text));
}

void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QComboBox* comboBox)
{
    CheckTranslation(query, prompter, button, comboBox->currentText());
}

} // namespace vornelda::gui
