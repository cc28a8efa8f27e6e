/*
 * Builds a row of exclusive buttons whose ids in the group are their rates, so the group itself
 * holds the selection. A click or select() that changes it reaches show_pictures() through
 * idToggled, which redraws the buttons. blink() advances ticks_ and redraws in the same way, and
 * picture() lights the chosen LED at tick 0 only.
 */
#include "app/issuing/windows/rate_options.h"

#include "app/core/texts.h"
#include "app/issuing/windows/issue_captions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QToolButton>

#include <algorithm>

namespace zento {
namespace {

constexpr QColor chosen_colour(0xFF, 0xF0, 0x80);

} // namespace

RateOptions::RateOptions(Signal signal, std::initializer_list<int> rates)
    : QGroupBox(resource_text(signal == Signal::Led ? issue_caption::led_blink_rate : issue_caption::bleep_rate)),
      signal_(signal), buttons_(new QButtonGroup(this))
{
    setObjectName(signal == Signal::Led ? "fraLED_Flash" : "fraBleep_Rate");
    auto* row = new QHBoxLayout(this);
    for (const int rate : rates) {
        auto* button = new QToolButton;
        button->setText(rate == 0 ? language_text("VT410_ISSUE_FORM", "BLEEP_OFF")
                                  : QString::number(rate) + language_text("VT410_ISSUE_FORM", "SECONDS"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({24, 24});
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCheckable(true);
        // The rate serves as the id, so rates must differ from each other and must not be
        // negative: QButtonGroup uses -1 for no button.
        buttons_->addButton(button, rate);
        row->addWidget(button, 1);
    }
    connect(buttons_, &QButtonGroup::idToggled, this, &RateOptions::show_pictures);
    show_pictures();
}

int RateOptions::seconds() const
{
    // checkedId() is -1 while no button is checked, which becomes 0 here.
    return std::max(0, buttons_->checkedId());
}

void RateOptions::select(int seconds)
{
    // A rate without a button leaves the selection as it was; fix() then leaves only the earlier
    // choice enabled, if there was one.
    if (QAbstractButton* button = buttons_->button(seconds))
        button->setChecked(true);
}

void RateOptions::fix(int seconds)
{
    select(seconds);
    for (QAbstractButton* button : buttons_->buttons())
        button->setEnabled(button->isChecked());
}

void RateOptions::blink()
{
    // For a rate of 4, ticks_ climbs from 0 to 8 and then returns to 0. Testing with >= also
    // brings it back when a shorter rate is chosen halfway, and at rate 0 it returns to 0 at once.
    ticks_ = ticks_ >= 2 * seconds() ? 0 : ticks_ + 1;
    show_pictures();
}

void RateOptions::show_pictures()
{
    for (QAbstractButton* button : buttons_->buttons()) {
        button->setIcon(QIcon(QString(":/icons/%1.svg").arg(picture(buttons_->id(button), button->isChecked()))));
        // Starting from the group's own palette takes the highlight off a button that is no longer
        // chosen.
        QPalette colours = palette();
        if (button->isChecked())
            colours.setColor(QPalette::Button, chosen_colour);
        button->setPalette(colours);
    }
}

const char* RateOptions::picture(int rate, bool chosen) const
{
    if (signal_ == Signal::Bleep)
        return rate == 0 ? "no_sound" : "sound";
    if (!chosen)
        return "led_off";
    if (rate == 0)
        return "no_led";
    return ticks_ == 0 ? "led_on" : "led_dim";
}

} // namespace zento
