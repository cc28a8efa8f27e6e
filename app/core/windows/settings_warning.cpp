#include "app/core/windows/settings_warning.h"

#include "app/core/messages.h"
#include "app/core/texts.h"

namespace zento {

void warn_settings_not_saved(const QString& file)
{
    constexpr int not_saved_text = 1806;
    show_warning(resource_text(not_saved_text) + "\n\n" + file);
}

} // namespace zento
