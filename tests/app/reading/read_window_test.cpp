#include "app/reading/windows/read_window.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

class ReadWindow : public SandboxTest {
protected:
    /// Another window, that tells the menus of itself by the name of the real one.
    class Announced : public ChildForm {
    public:
        explicit Announced(const QString& name) : ChildForm(name) { zento::shell().Set_Main_Menu_State(name, false); }
    };

    FakeShell shell;
};

TEST_F(ReadWindow, StepsAsideForTheGraphThatShowsWhatWasRead)
{
    for (const auto& [other, steps_aside] :
         {std::pair{"frmNewGraph", true}, {"frmOverlayGraph", true}, {"frmGraphRpt", false}, {"frmConfig", false}}) {
        SCOPED_TRACE(other);
        frmRead_Tag& read = show_read_window();
        Announced window(other);
        EXPECT_EQ(read.isHidden(), steps_aside);
        window.unload();
        read.unload();
    }
}

} // namespace
} // namespace zento::test
