#pragma once

#include "controls/wininfo/windows_version.h"

#include <QLabel>

#include <optional>

namespace zento::wininfo {

/// Answers questions about the operating system and its folders. When shown, it names the system.
///
/// No system that Zento is built for redirects writes or has user account control or WinHelp, so a folder is always
/// where it says it is and those tests are false.
class VelWinInfo : public QLabel {
public:
    /// `windows` is the version that Windows reports; other systems have none.
    explicit VelWinInfo(std::optional<VersionRecord> windows = {}, QWidget* parent = nullptr);

    static QString GetocxVersion();

    /// The name of the operating system.
    QString GetWindowsVersion() const;
    bool IsWin95() const;
    bool IsWin98() const;
    bool IsWinNT3() const;
    bool IsWinNT4() const;
    bool IsWin2k() const;
    bool IsWinXP() const;
    bool IsWinVista() const;
    bool IsWin7() const;
    bool IsWin8() const;
    bool IsWin8_1() const;
    bool IsWin10() const;
    static bool Is64bit();
    static QString GetWindows_32or64_bit_String();
    static bool VistaUserAccountControlEnabled() { return false; }
    static bool IsWindowsHelp32available(QString& HelpPath);

    /// Folders have no trailing slash.
    static QString Get_CommonDocs_Folder();
    static QString Get_MyDocs_Folder();
    static QString Get_Desktop_Folder();
    static QString Get_Local_AppData();
    /// The root of the system's own files, and the folder of its libraries.
    static QString Get_Windows_Folder();
    static QString Get_System32_Folder();

    /// Where the files that are written to `nAppPath` really are.
    static QString Get_Visualised_Path_for_Application(const QString& nAppPath) { return nAppPath; }
    /// The real path of a file in `nAppPath`, which is left with a trailing slash.
    static QString Translate_Path_with_Visualisation_inc_Filename(QString& nAppPath, const QString& nFilename);

    void SetOCXbgColor(const QColor& nCol);
    void SetBorderStyle(bool bEnabled);

private:
    std::optional<VersionRecord> windows_;
};

} // namespace zento::wininfo
