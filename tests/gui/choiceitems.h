#pragma once

#include <QComboBox>
#include <QStringList>

namespace vornelda::test {

// The items a choice offers, in order; none when the widget is not a choice.
inline QStringList choiceItems(const QWidget* widget)
{
    QStringList texts;
    const auto* box = qobject_cast<const QComboBox*>(widget);
    for (int i = 0; box && i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace vornelda::test
