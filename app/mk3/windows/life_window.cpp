/*
 * Shows a tag's dates and the months of operational life it has left, with a warning once less
 * than one month remains. The constructor works out the life as of today, fills the sheet and
 * decides whether the window is needed; on_load acts on that decision.
 */
#include "app/mk3/windows/life_window.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/output/text_ids.h"
#include "app/reading/service_dates.h"
#include "app/reading/windows/fact_sheet.h"
#include "platform/clock.h"

namespace zento {
namespace {

constexpr int notice_months = 2;

QString life_text(const char* key)
{
    return language_text("LOGGER_LIFE", key);
}

} // namespace

frmVT451T_Life::frmVT451T_Life(const VT45xMk3TagClass& tag, bool Life_Window_Auto_Close) : DialogForm("frmVT451T_Life")
{
    const OperationalLife life = operational_life(tag, date_of(the_clock().now()));
    // Exactly two months left still shows the window, and three closes it. Without automatic
    // closing it stays, however much life is left.
    needless_ = Life_Window_Auto_Close && life.months_remaining > notice_months;

    const QString first_use =
        has_been_used(tag) ? Format_Local_Date(tag.Date_of_first_use, false) : language_text("VT410_ISSUE_FORM", "NA");
    setWindowTitle(life_text("TITLE"));
    // The warning text is empty while at least one month remains. A life that ended earlier gives
    // a negative count, which the last row shows as 0.
    lay_out_fact_sheet(*this, "warning", life.months_remaining < 1 ? life_text("REACHED") : QString(),
                       {
                           {resource_text(text_id::serial_number), tag.Serial_No},
                           {life_text("MANUFACTURED"), Format_Local_Date(tag.Date_Of_Manufacture, false)},
                           {life_text("FIRST_USE"), first_use},
                           {life_text("START"), Format_Local_Date(day_number(life.start), false)},
                           {life_text("EXPIRY"), Format_Local_Date(day_number(life.expiry), false)},
                           {life_text("REMAINING"), QString::number(std::max(life.months_remaining, 0))},
                       });
}

// The constructor has only noted that the window is needless, and it is unloaded here, once
// loading has begun.
void frmVT451T_Life::on_load()
{
    if (needless_)
        unload();
}

} // namespace zento
