#pragma once

#include <QString>

#include <vector>

namespace zento {

/// What went wrong while a logger was being talked to. No box may open while the logger waits on the wire, so the
/// exchange gathers its problems here and a window tells the user once it is over. Each is logged as it comes.
class ExchangeReport {
public:
    struct Problem {
        QString text;   ///< What happened, in the user's words.
        int code = 0;   ///< The driver's code, shown in brackets.
        QString reason; ///< The driver's own account, for the log only.
    };

    void add(Problem problem);
    bool empty() const { return problems_.empty(); }
    const std::vector<Problem>& problems() const { return problems_; }

    /// One line for each different problem, in the order they first came, with how often when more than once.
    QString summary() const;

private:
    std::vector<Problem> problems_;
};

} // namespace zento
