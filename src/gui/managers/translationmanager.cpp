#include "gui/managers/translationmanager.h"

#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/base/textcase.h"
#include "gui/managers/kit/tablemanager.h"
#include "gui/managers/translationwindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// ---- Record Details ----------------------------------------------------------------------

TranslationDetailsWindow::TranslationDetailsWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Record Details"_s);
    setObjectName(u"TranslationDetailsWindow"_s);

    auto* idPanel = new QFrame(this);
    idPanel->setFrameShape(QFrame::StyledPanel);
    idPanel->setFrameShadow(QFrame::Sunken);
    m_id = new QLabel(idPanel);
    m_id->setObjectName(u"idLabel"_s);
    m_id->setAlignment(Qt::AlignCenter);
    auto* idLayout = new QVBoxLayout(idPanel);
    idLayout->addWidget(m_id);

    auto* sourceBox = new QGroupBox(u" Fordítandó szócikk: "_s, this);
    m_source = new QPlainTextEdit(sourceBox);
    m_source->setObjectName(u"sourceMemo"_s);
    auto* sourceLayout = new QVBoxLayout(sourceBox);
    sourceLayout->addWidget(m_source);

    const TranslationFields fields = makeTranslationFields(this, Qt::AlignLeft);
    m_languages = fields.languages;
    m_translation = fields.translation;

    m_save = makeRowButton(u"Save"_s, u"saveButton"_s, this);
    m_cancel = makeRowButton(u"Cancel"_s, u"cancelButton"_s, this);
    QHBoxLayout* buttons = buttonRow({m_save, m_cancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(idPanel);
    layout->addWidget(sourceBox, 1);
    layout->addLayout(fields.layout, 1);
    layout->addLayout(buttons);
    resize(480, 380);

    connect(m_save, &QPushButton::clicked, this, &TranslationDetailsWindow::saveAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &TranslationDetailsWindow::cancelAndClose);
}

void TranslationDetailsWindow::setRecord(const TranslationRecord& record, const QStringList& languages,
                                         bool existingEntry)
{
    m_record = record;
    m_id->setText(record.id);
    m_source->setPlainText(record.szocikk);
    m_translation->setPlainText(record.forditas);
    m_languages->clear();
    m_languages->addItems(languages);
    m_languages->setCurrentIndex(std::max<int>(0, static_cast<int>(languages.indexOf(record.language))));
    m_source->setEnabled(!existingEntry);
    m_languages->setEnabled(!existingEntry);
}

void TranslationDetailsWindow::saveAndClose()
{
    m_record.id = m_id->text();
    m_record.szocikk = m_source->toPlainText();
    m_record.language = m_languages->currentText();
    m_record.forditas = m_translation->toPlainText();
    m_record.addable = true;
    accept();
}

void TranslationDetailsWindow::cancelAndClose()
{
    m_record.addable = false;
    reject();
}

// ---- Translation Manager -----------------------------------------------------------------

TranslationManager::TranslationManager(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx.prompter(), parent), m_ctx(ctx)
{
    setWindowTitle(u"Translation Manager"_s);
    setObjectName(u"TranslationManager"_s);
    setNoSelectionMessage(u"No record selected"_s);
    setDeleteQuestion(u"Delete selected record?"_s);
    setDeleteAllQuestion(u"Delete All records?"_s);

    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(u"languageBox"_s);
    m_languageBox->setMinimumContentsLength(4);
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(u"searchEdit"_s);
    m_searchEdit->setMinimumWidth(180);
    m_searchFieldBox = new QComboBox(this);
    m_searchFieldBox->setObjectName(u"searchFieldBox"_s);
    m_searchFieldBox->addItems(translationSearchFields());
    m_searchFieldBox->setCurrentIndex(m_searchFieldBox->findText(u"Szócikk"_s));
    addToolWidget(m_languageBox);
    addToolWidget(m_searchEdit);
    addToolWidget(m_searchFieldBox);

    const Qt::Alignment centred = Qt::AlignCenter;
    setColumns({{u"ID"_s, true, 50, centred, centred},
                {u"Szócikk"_s, true, 300, Qt::AlignLeft | Qt::AlignVCenter, centred},
                {u"Nyelv"_s, true, 50, centred, centred},
                {u"Fordítás"_s, true, -1, Qt::AlignLeft | Qt::AlignVCenter, centred}});
    resize(900, 560);

    m_conn = openWindowConnection(ctx);
    if (!m_conn)
        return; // the window stays empty
    m_query = std::make_unique<Query>(*m_conn);

    m_languages = ManagerLanguages(*m_query, prompter());
    if (!m_languages.isEmpty()) {
        m_languageBox->addItem(allLanguagesItem());
        m_languageBox->addItems(m_languages);
        m_languageBox->setCurrentIndex(0);
    }
    m_searchEdit->clear();

    connect(m_languageBox, &QComboBox::currentIndexChanged, this, &TranslationManager::listRecords);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &TranslationManager::listRecords);
    connect(m_searchFieldBox, &QComboBox::currentIndexChanged, this, &TranslationManager::listRecords);
    listRecords();
}

TranslationManager::~TranslationManager()
{
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

void TranslationManager::listRecords()
{
    if (!m_query)
        return;
    TranslationFilter filter;
    filter.languages = m_languages;
    filter.language = m_languageBox->currentIndex() > 0 ? m_languageBox->currentText() : QString();
    filter.searchField = m_searchFieldBox->currentText();
    filter.searchText = m_searchEdit->text();
    if (ListTranslations(*m_query, prompter(), filter))
        showRows(*m_query);
    else
        clearRows();
}

bool TranslationManager::runDetails(const QStringList& languages, bool existingEntry)
{
    TranslationDetailsWindow details(this);
    details.setRecord(m_rekord, languages, existingEntry);
    details.exec();
    m_rekord = details.record();
    return m_rekord.addable;
}

void TranslationManager::rememberLanguage(const QString& language)
{
    // A new entry in a language the list does not know yet must not vanish under "All".
    for (const QString& l : m_languages)
        if (equalsIgnoreCaseAscii(l, language))
            return;
    qsizetype pos = 0;
    while (pos < m_languages.size() && lowerAscii(m_languages[pos]) <= lowerAscii(language))
        ++pos;
    m_languages.insert(pos, language);
    const QSignalBlocker blocker(m_languageBox);
    if (m_languageBox->count() == 0) {
        m_languageBox->addItem(allLanguagesItem());
        m_languageBox->setCurrentIndex(0);
    }
    m_languageBox->insertItem(static_cast<int>(pos) + 1, language);
}

void TranslationManager::newRecord()
{
    if (!m_query)
        return;
    m_rekord = TranslationRecord{QString::number(m_ctx.unique_id), QString(), u"HU"_s, QString(), false};
    QStringList languages;
    {
        Query languageQuery(*m_conn);
        languages = NewEntryLanguages(languageQuery, prompter());
    }
    if (!runDetails(languages, false))
        return;
    const NewTranslationResult result = AddTranslationEntry(*m_query, prompter(), m_rekord);
    if (result == NewTranslationResult::Duplicate)
        return;
    if (result == NewTranslationResult::Added)
        rememberLanguage(m_rekord.language);
    listRecords();
}

void TranslationManager::editRecord(int row)
{
    if (!m_query)
        return;
    m_rekord = TranslationRecord{value(row, u"id"_s), value(row, u"szocikk"_s),
                                 value(row, u"language"_s), value(row, u"forditas"_s),
                                 false};
    if (!runDetails({m_rekord.language}, true))
        return;
    EditTranslationEntry(*m_query, prompter(), m_rekord);
    listRecords();
}

void TranslationManager::deleteRecord(int row)
{
    if (!m_query)
        return;
    DeleteTranslationEntry(*m_query, prompter(), value(row, u"id"_s));
    listRecords();
}

void TranslationManager::deleteAllRecords()
{
    if (!m_query)
        return;
    // The rows listed under the current filter go, nothing else.
    DeleteTranslationEntries(*m_query, prompter(), columnValues(u"id"_s));
    {
        const QSignalBlocker languageBlocker(m_languageBox);
        const QSignalBlocker searchBlocker(m_searchEdit);
        if (m_languageBox->count() > 0)
            m_languageBox->setCurrentIndex(0);
        if (m_languageBox->count() > 1)
            m_languageBox->setCurrentIndex(1);
        m_searchEdit->clear();
    }
    listRecords();
}

} // namespace vornelda::gui
