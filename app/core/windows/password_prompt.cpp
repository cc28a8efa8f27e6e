#include "app/core/windows/password_prompt.h"

#include "app/core/common_texts.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/password_window.h"

namespace zento {

bool ask_software_password()
{
    return frmSoftware_Password(frmSoftware_Password::EnterPassword).show_modal();
}

bool pass_security(SecurityLevel guarded_from)
{

    if (Get_Security_Level() < guarded_from || ask_software_password())
        return true;
    show_information(resource_text(common_text::operation_cancelled));
    return false;
}

bool ask_new_software_password()
{
    return frmSoftware_Password(frmSoftware_Password::SetPassword).show_modal();
}

void set_up_software_password()
{
    if (Is_Software_Password_Set())
        return;
    // The password goes to the same file, and the user hears of a failure then.
    if (!Save_Security_Level(SECURITY_OFF))
        Append_Log_Line("Could not store the security level");
    ask_new_software_password();
}

} // namespace zento
