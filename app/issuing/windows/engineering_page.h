#pragma once

#include "app/issuing/family.h"
#include "app/issuing/mission.h"

#include <QWidget>

class QLineEdit;

namespace zento {

class FieldChecks;

/// What the current or voltage at a process tag's input stands for.
class EngineeringPage : public QWidget {
    Q_OBJECT

public:
    EngineeringPage(const Mission& mission, FieldChecks& checks);

    QString units() const;
    EngineeringSetup setup() const;

    /// Whether the scaling may be issued; if not, says why.
    bool check();

signals:
    void units_changed();

private:
    struct Ends {
        QLineEdit* low;
        QLineEdit* high;
    };

    /// False when a range was too narrow and has been put back to its default.
    bool Calculate_Engineering_Scaling();

    const ElectricalInput& input_;
    Ends electrical_;
    Ends engineering_;
    QLineEdit* txtEng_Units;
    QLineEdit* txtEng_Descriptor;
    float zero_ = 0;
    float span_ = 1;
};

} // namespace zento
