#pragma once

#include <QGroupBox>

#include <initializer_list>

class QButtonGroup;

namespace zento {

/// A row of picture buttons that choose how often a tag blinks or bleeps. Rates are in seconds, and 0 is "OFF".
class RateOptions : public QGroupBox {
public:
    enum class Signal { Led, Bleep };

    RateOptions(Signal signal, std::initializer_list<int> rates);

    /// 0 also while none is chosen.
    int seconds() const;
    void select(int seconds);
    /// Selects a rate and disables the others.
    void fix(int seconds);

    /// Advances the chosen LED's blinking by half a second. An LED that is never advanced stays lit.
    void blink();

private:
    void show_pictures();
    const char* picture(int rate, bool chosen) const;

    Signal signal_;
    QButtonGroup* buttons_;
    int ticks_ = 0;
};

} // namespace zento
