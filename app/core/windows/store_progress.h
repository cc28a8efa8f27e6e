#pragma once

#include "app/core/store_busy.h"
#include "app/core/windows/form.h"

#include <QPointer>

#include <chrono>
#include <optional>

class QPushButton;

namespace zento {

/// Says what the store is doing, with a Cancel. It is modal, so nothing else can be started meanwhile.
class frmStoreProgress : public DialogForm {
    Q_OBJECT

public:
    explicit frmStoreProgress(const QString& what);

    QPushButton* cmdCancel;
};

/// Stands by for as long as a piece of store work runs. Once the work has taken about a second, it shows
/// `frmStoreProgress`; its Cancel, or closing it, makes `store_may_go_on` false, and the work ends with nothing
/// changed. A piece of work inside another one shows no window of its own.
class StoreProgress {
public:
    Q_DISABLE_COPY_MOVE(StoreProgress)
    explicit StoreProgress(QString what);
    ~StoreProgress();

    bool cancelled() const { return cancelled_; }

private:
    bool go_on();

    /// Work that is over sooner is not worth a window.
    static constexpr std::chrono::milliseconds shown_after{1000};

    QString what_;
    std::chrono::microseconds started_;
    QPointer<frmStoreProgress> window_;
    bool cancelled_ = false;
    bool inner_;
    std::optional<StoreWaitingHook> hook_;
};

} // namespace zento
