/*
 * Two small widget helpers that the configuration pages share.
 */
#include "app/shell/windows/config/config_page.h"

#include <QComboBox>
#include <QLabel>

namespace zento {

void select_value_or_last(QComboBox& list, int value)
{
    // findData() gives -1 for a missing value. In an empty list the fallback is also -1, which
    // selects nothing.
    const int index = list.findData(value);
    list.setCurrentIndex(index < 0 ? list.count() - 1 : index);
}

QLabel* new_paragraph()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    return label;
}

} // namespace zento
