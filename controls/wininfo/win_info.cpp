/*
 * Shows the operating system's name in a label and answers questions about its version and
 * folders. The version tests compare the text from GetWindowsVersion, which comes from the record
 * given at construction or, without one, from Qt. Their literals must therefore match the table
 * behind windows_version_text letter for letter. The folder methods pass on the platform layer's
 * folders or the paths of the Qt installation.
 */
#include "controls/wininfo/win_info.h"

#include "platform/folders.h"
#include "platform/version.h"

#include <QLibraryInfo>
#include <QSysInfo>

namespace zento::wininfo {

VelWinInfo::VelWinInfo(std::optional<VersionRecord> windows, QWidget* parent) : QLabel(parent), windows_(windows)
{
    // Both marks take the one argument, so the name appears on two lines, the second indented by
    // one space more.
    setText(QString(" %1\n  %1").arg(GetWindowsVersion()));
}

QString VelWinInfo::GetocxVersion()
{
    return zento_version().toString();
}

QString VelWinInfo::GetWindowsVersion() const
{
    return windows_ ? windows_version_text(*windows_) : QSysInfo::prettyProductName();
}

bool VelWinInfo::IsWin95() const
{
    // A prefix test, so that the OSR2, OSR2.1 and OSR2.5 names count too.
    return GetWindowsVersion().startsWith("Windows 95");
}

bool VelWinInfo::IsWin98() const
{
    return GetWindowsVersion() == "Windows 98";
}

bool VelWinInfo::IsWinNT3() const
{
    // Covers NT 3.1, 3.5, 3.51 and the plain "Windows NT 3".
    return GetWindowsVersion().startsWith("Windows NT 3");
}

bool VelWinInfo::IsWinNT4() const
{
    return GetWindowsVersion() == "Windows NT 4";
}

bool VelWinInfo::IsWin2k() const
{
    return GetWindowsVersion() == "Windows 2000";
}

bool VelWinInfo::IsWinXP() const
{
    return GetWindowsVersion() == "Windows XP";
}

bool VelWinInfo::IsWinVista() const
{
    return GetWindowsVersion() == "Windows Vista/Server 2008";
}

bool VelWinInfo::IsWin7() const
{
    return GetWindowsVersion() == "Windows 7/Server 2008 R2";
}

bool VelWinInfo::IsWin8() const
{
    return GetWindowsVersion() == "Windows 8/Server 2012";
}

bool VelWinInfo::IsWin8_1() const
{
    return GetWindowsVersion() == "Windows 8/Server 2012 R2";
}

bool VelWinInfo::IsWin10() const
{
    return GetWindowsVersion() == "Windows 10";
}

bool VelWinInfo::Is64bit()
{
    return QSysInfo::WordSize == 64;
}

QString VelWinInfo::GetWindows_32or64_bit_String()
{
    return Is64bit() ? "64bit" : "32bit";
}

bool VelWinInfo::IsWindowsHelp32available(QString& HelpPath)
{
    // Leaves no earlier path in the caller's string.
    HelpPath.clear();
    return false;
}

QString VelWinInfo::Get_CommonDocs_Folder()
{
    return documents_folder();
}

QString VelWinInfo::Get_MyDocs_Folder()
{
    return documents_folder();
}

QString VelWinInfo::Get_Desktop_Folder()
{
    return desktop_folder();
}

QString VelWinInfo::Get_Local_AppData()
{
    return data_folder();
}

QString VelWinInfo::Get_Windows_Folder()
{
    return QLibraryInfo::path(QLibraryInfo::PrefixPath);
}

QString VelWinInfo::Get_System32_Folder()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}

QString VelWinInfo::Translate_Path_with_Visualisation_inc_Filename(QString& nAppPath, const QString& nFilename)
{
    // With "/data" and "a.txt" the caller's path becomes "/data/" and the result is "/data/a.txt".
    if (!nAppPath.endsWith('/'))
        nAppPath += '/';
    return nAppPath + nFilename;
}

void VelWinInfo::SetOCXbgColor(const QColor& nCol)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), nCol);
    setPalette(colours);
    // Without this the label would not paint the new colour behind its text.
    setAutoFillBackground(true);
}

void VelWinInfo::SetBorderStyle(bool bEnabled)
{
    setFrameShape(bEnabled ? Box : NoFrame);
}

} // namespace zento::wininfo
