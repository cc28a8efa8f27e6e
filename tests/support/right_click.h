#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QTreeWidget>

namespace zento::test {

/// Asks for the context menu of a row as the mouse does, without selecting the row first.
inline void right_click_row(QTreeWidget& list, int row)
{
    const QPoint place = list.visualItemRect(list.topLevelItem(row)).topLeft() + QPoint(2, 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, place, list.viewport()->mapToGlobal(place));
    QApplication::sendEvent(list.viewport(), &request);
}

} // namespace zento::test
