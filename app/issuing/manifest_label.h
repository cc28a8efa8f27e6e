#pragma once

class QPicture;

/// A small card that identifies an issued tag, the legacy tag on show: its numbers, alarms, issue time and manifests.
namespace zento {

/// Also leaves the label in the program folder as Res/manifest.emf; raises a Failure when it cannot.
QPicture Draw_Manifest_Label();

/// Asks for a printer and prints the label at the top left of the sheet.
void Print_Manifest_Label();

} // namespace zento
