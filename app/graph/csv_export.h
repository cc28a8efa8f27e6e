#pragma once

#include "app/loggers/logger.h"
#include "app/output/text_table.h"

#include <QList>
#include <QStringList>

namespace zento {

/// Writes the readings under a block that names the logger and its channels. `channels` is a heading row and one row
/// for each channel. A failure is raised and leaves an older file intact.
void write_readings_csv(const QString& path, const Logger& logger, const QList<QStringList>& channels,
                        const TextTable& readings);

} // namespace zento
