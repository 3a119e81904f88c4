/*
 * Fills a tree list with difference rows, making one top node per page name the first time that
 * page appears, so pages keep the order of their first row. Each row item stores its index in
 * `rows`, and an empty `rows` leaves only the single `none` line.
 */
#include "core/ui/DifferenceList.h"

#include <QTreeWidget>
#include <map>
#include <string>

#include "core/DifferenceText.h"
#include "platform/ui/Cp1252.h"

static_assert(DifferenceRowRole == Qt::UserRole);

void FillDifferenceList(QTreeWidget& list, const std::vector<DifferenceRow>& rows, const QString& none)
{
    list.clear();
    std::map<std::string, QTreeWidgetItem*> pages;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const DifferenceRow& row = rows[n];
        // A page name not yet in the map inserts a null pointer, which the branch below replaces
        // in place with the new node.
        QTreeWidgetItem*& page = pages[row.page];
        if (!page) {
            page = new QTreeWidgetItem(&list, {FromCp1252(row.page)});
            page->setFirstColumnSpanned(true);
            page->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(page, {FromCp1252(DifferenceSetting(row)), QString::fromStdString(DifferenceBefore(row)),
                                                QString::fromStdString(DifferenceAfter(row))});
        item->setData(0, DifferenceRowRole, static_cast<qulonglong>(n));
    }
    if (rows.empty())
        new QTreeWidgetItem(&list, {none});
    if (QTreeWidgetItem* first = list.topLevelItem(0))
        list.setCurrentItem(first->childCount() > 0 ? first->child(0) : first);
}
