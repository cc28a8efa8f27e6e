/*
 * Builds a window out of title and value pairs, with an optional headline row above and a Close
 * button below. The widgets are created without a parent; the window's layout takes them in, so
 * the window owns and deletes them.
 */
#include "app/reading/windows/fact_sheet.h"

#include "app/core/common_texts.h"
#include "app/core/texts.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zento {
namespace {

constexpr int icon_size = 32;
constexpr int column_gap = 16;

QLayout* headline_row(const QString& icon_name, const QString& text)
{
    auto* picture = new QLabel;
    picture->setPixmap(QIcon(":/icons/" + icon_name + ".svg").pixmap(icon_size));
    auto* headline = new QLabel(text);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);

    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(headline, 1);
    return row;
}

} // namespace

void lay_out_fact_sheet(QDialog& window, const QString& icon_name, const QString& headline, const QList<Fact>& facts)
{
    auto* layout = new QVBoxLayout(&window);
    // The window keeps to the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!headline.isEmpty())
        layout->addLayout(headline_row(icon_name, headline));

    auto* rows = new QFormLayout;
    rows->setHorizontalSpacing(column_gap);
    for (const Fact& fact : facts) {
        auto* value = new QLabel(fact.value);
        // Without this, QLabel guesses the format, and a value that looks like markup would be
        // rendered instead of shown as it is.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addRow(fact.title, value);
    }
    layout->addLayout(rows);

    auto* close = new QPushButton(resource_text(common_text::close));
    close->setDefault(true);
    // Closing by this button ends the dialog with the result Accepted.
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace zento
