/*
 * Turns the linked brand list into sorted combo entries and leads a shown text back to its node by
 * converting it to bytes and searching the list; a null list gives no entries.
 */
#include "catalogue/brandnames.h"

#include <QComboBox>
#include <algorithm>

QStringList sortedBrandNames(const _listBrand* list)
{
    QStringList names;
    for (const _listBrand* node = list; node; node = node->next)
        names << panelText(node->name);
    // Latin-1 texts: UTF-16 order is byte order.
    std::sort(names.begin(), names.end());
    return names;
}

void insertBrandNames(QComboBox* combo, const _listBrand* list)
{
    combo->clear();
    combo->addItems(sortedBrandNames(list));
    combo->setCurrentIndex(0);
}

_listBrand* brandOfText(_listBrand* list, const QString& shown)
{
    return findBrandPanel(list, panelBytes(shown).constData());
}
