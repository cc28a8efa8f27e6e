#pragma once

#include <QString>

class QPicture;

/// A small card that identifies an issued tag, the legacy tag on show: its numbers, alarms, issue time and manifests.
namespace zento {

/// Also leaves the label in the program folder as Res/manifest.emf; raises a Failure when it cannot.
QPicture Draw_Manifest_Label();

/// What came of printing the label.
struct LabelPrintOutcome {
    bool cancelled = false; ///< The user chose no printer.
    QString failure;        ///< Why it was not printed; empty when it was, or was cancelled.
};

/// Asks for a printer and prints the label at the top left of the sheet. It tells nothing of how that ended:
/// Print_Manifest_Label() does.
LabelPrintOutcome print_manifest_label_silently();

} // namespace zento
