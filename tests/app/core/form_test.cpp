/*
 * Follows forms through load, show, hide and unload inside the fake shell's workspace, and a modal
 * dialog through its answer. Child records what happens to it, so that the tests can look at it
 * after the unload: an unloaded form stays in memory until delete_unloaded_forms runs.
 */
#include "app/core/device_busy.h"
#include "app/core/windows/form.h"
#include "tests/support/core/fake_shell.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zento::test {
namespace {

// A form whose behaviour each test sets: loading runs inside on_load, may_close decides whether an
// unload is allowed, and commands counts the menu commands that reached it.
class Child : public ChildForm {
public:
    explicit Child(std::function<void(Child&)> loading = {}) : ChildForm("frmChild"), loading_(std::move(loading))
    {
        (new QVBoxLayout(this))->addWidget(new QLabel("Some text that gives the window a size"));
        on_command(MenuItem::mnuEditComment, [this] { ++commands; });
    }

    bool may_close = true;
    bool loaded_while_unloading = false;
    int commands = 0;

private:
    void on_load() override
    {
        // Calling an empty std::function throws, so a Child made without a loading step must skip
        // it.
        if (loading_)
            loading_(*this);
    }
    bool can_unload() override { return may_close; }
    void on_unload() override { loaded_while_unloading = Is_Form_Loaded("frmChild"); }

    std::function<void(Child&)> loading_;
};

class Question : public DialogForm {
public:
    Question() : DialogForm("frmQuestion") {}
};

TEST(Form, IsLoadedFromItsLoadToTheEndOfItsUnload)
{
    FakeShell main;
    Child* child = load_form<Child>([](Child&) { EXPECT_TRUE(Is_Form_Loaded("frmChild")); });
    EXPECT_FALSE(child->frame().isVisible());
    EXPECT_FALSE(Is_Form_Loaded("FRMCHILD"));
    EXPECT_EQ(show_form<Child>(), child);
    EXPECT_TRUE(child->isVisible());
    // The centre is compared within two pixels, since halving whole-pixel sizes rounds.
    EXPECT_NEAR(child->frame().geometry().center().x(), main.workspace().width() / 2.0, 2);

    // Hiding the form takes its frame along but is no unload: it remains in the list of loaded
    // forms.
    child->hide();
    EXPECT_FALSE(child->frame().isVisible());
    EXPECT_TRUE(Is_Form_Loaded("frmChild"));

    EXPECT_TRUE(unload_form("frmChild"));
    // Reading the child here is valid only because its deletion waits for delete_unloaded_forms.
    EXPECT_TRUE(child->loaded_while_unloading);
    EXPECT_FALSE(Is_Form_Loaded("frmChild"));
    delete_unloaded_forms();
    EXPECT_TRUE(main.workspace().subWindowList().isEmpty());
}

TEST(Form, StaysWhenItRefusesOrADeviceIsBusy)
{
    FakeShell main;
    Child* child = show_form<Child>();
    child->may_close = false;
    child->frame().close();
    EXPECT_TRUE(child->isVisible());

    child->may_close = true;
    {
        // The device counts as busy for the life of this object, so the same close succeeds once
        // the block has ended.
        const DeviceBusy busy;
        child->frame().close();
        EXPECT_TRUE(child->isVisible());
    }
    child->frame().close();
    EXPECT_FALSE(Is_Form_Loaded("frmChild"));
    EXPECT_FALSE(child->frame().isVisible());
}

TEST(Form, ThatUnloadsOrFailsInItsLoadIsNotShown)
{
    FakeShell main;
    EXPECT_EQ(show_form<Child>([](Child& child) { child.unload(); }), nullptr);
    // The exception has to reach the caller, and the half-loaded form must not stay listed.
    EXPECT_THROW(show_form<Child>([](Child&) { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_TRUE(loaded_forms().isEmpty());
}

TEST(Form, TakesCommandsOnlyWhileLoaded)
{
    FakeShell main;
    Child* child = show_form<Child>();
    main.action(MenuItem::mnuEditComment).trigger();
    child->unload();
    main.action(MenuItem::mnuEditComment).trigger();
    EXPECT_EQ(child->commands, 1);
}

TEST(Form, ModalDialogWaitsForItsAnswer)
{
    for (const bool accepted : {true, false}) {
        Question question;
        // The timer fires only once show_modal runs its event loop. The cast to void gives both
        // branches one type, as close returns a bool and accept nothing.
        QTimer::singleShot(0, &question, [&] { accepted ? question.accept() : void(question.close()); });
        EXPECT_EQ(question.show_modal(), accepted);
        EXPECT_FALSE(Is_Form_Loaded("frmQuestion"));
    }
}

} // namespace
} // namespace zento::test
