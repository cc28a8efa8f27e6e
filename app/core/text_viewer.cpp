/*
 * Hands the path to the platform's `open_file` and, when that reports failure, shows a message
 * that ends with `detail`.
 */
#include "app/core/text_viewer.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/desktop.h"

namespace zento {

bool show_text_file(const QString& path, const QString& detail)
{
    constexpr int no_viewer_text = 348;

    if (open_file(path))
        return true;
    show_message(resource_text(no_viewer_text) + detail);
    return false;
}

} // namespace zento
