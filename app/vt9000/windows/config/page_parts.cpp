/*
 * Small helpers that give the configuration pages the same framed value labels and captioned form
 * lines.
 */
#include "app/vt9000/windows/config/page_parts.h"

#include "app/core/windows/named_widget.h"
#include "app/vt9000/config_texts.h"

#include <QFormLayout>
#include <QLabel>

namespace zento::vt9000_config {

QLabel* value_label(const QString& name)
{
    auto* label = named<QLabel>(name);
    label->setFrameShape(QFrame::StyledPanel);
    // Keeps Qt from reading markup into text that comes from a logger.
    label->setTextFormat(Qt::PlainText);
    label->setMargin(2);
    return label;
}

void add_field(QFormLayout& form, const QString& caption_key, QWidget* field)
{
    form.addRow(config_text(caption_key), field);
}

} // namespace zento::vt9000_config
