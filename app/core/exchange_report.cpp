/*
 * Logs each problem as it is added, then folds equal ones into single lines for the user. Problems
 * are equal when text and code match; the reason is neither compared nor shown in the summary.
 */
#include "app/core/exchange_report.h"

#include "app/core/log.h"
#include "app/core/texts.h"

#include <QStringList>

#include <algorithm>

namespace zento {

void ExchangeReport::add(Problem problem)
{
    QString line = problem.text + QString(" (%1)").arg(problem.code);
    if (!problem.reason.isEmpty())
        line += ": " + problem.reason;
    Append_Log_Line(line);
    problems_.push_back(std::move(problem));
}

QString ExchangeReport::summary() const
{
    QStringList lines;
    for (auto problem = problems_.begin(); problem != problems_.end(); ++problem) {
        const auto same = [&](const Problem& other) {
            return other.text == problem->text && other.code == problem->code;
        };
        // Looks only at earlier entries, so a repeat is skipped and the count below can start at
        // the first occurrence: A, B, A gives A counted twice, then B.
        if (std::any_of(problems_.begin(), problem, same))
            continue;
        QString line = problem->text + QString(" (%1)").arg(problem->code);
        if (const auto times = std::count_if(problem, problems_.end(), same); times > 1)
            line += ' ' + language_text("EXCHANGE_PROBLEMS", "TIMES").arg(times);
        lines << line;
    }
    return lines.join('\n');
}

} // namespace zento
