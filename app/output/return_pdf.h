#pragma once

#include <QString>

namespace zento {

struct ReturnCustomer {
    QString contact;
    QString address;
    QString email;
    QString telephone;
    QString country;
};

/// Writes the one-page return request beside the record. A failure is logged, keeps an older request and gives false.
bool Make_RMA_PDF(const QString& record_path, const ReturnCustomer& customer);

} // namespace zento
