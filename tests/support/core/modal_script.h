#pragma once

#include "app/core/windows/form.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace zento::test {

/// Plays the user in modal dialogs. A dialog that was not expected, or an expected one that never comes, fails the
/// test.
class ModalScript {
public:
    Q_DISABLE_COPY_MOVE(ModalScript)

    ModalScript()
    {
        DialogForm::set_modal_driver([this](DialogForm& dialog) { drive(dialog); });
    }

    ~ModalScript()
    {
        DialogForm::set_modal_driver({});
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected dialog(s) never opened";
    }

    /// A dialog that `user` leaves open counts as cancelled.
    template <class Dialog>
    void expect(std::function<void(Dialog&)> user = {})
    {
        steps_.push_back([user = std::move(user)](DialogForm& shown) {
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            ASSERT_TRUE(dialog) << "Another dialog was expected than " << shown.name().toStdString();
            if (user)
                user(*dialog);
        });
    }

private:
    void drive(DialogForm& dialog)
    {
        ASSERT_FALSE(steps_.empty()) << "Unexpected dialog " << dialog.name().toStdString();
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    }

    std::deque<std::function<void(DialogForm&)>> steps_;
};

} // namespace zento::test
