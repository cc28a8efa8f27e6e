#pragma once

#include <QList>
#include <QString>

class QDialog;

namespace zento {

struct Fact {
    QString title;
    QString value;
};

/// Fills a window with a headline beside an icon (both left out when it is empty), the facts and a Close button.
void lay_out_fact_sheet(QDialog& window, const QString& icon_name, const QString& headline, const QList<Fact>& facts);

} // namespace zento
