; The setup program of the Windows screen saver: vantor3d.scr into the system folder, where Screen
; Saver Settings lists it, an uninstaller in the list of installed programs, and, when the user
; wants it, Vantor 3D as the current screen saver.
; makensis -DVERSION=... -DSAVER=vantor3d.scr -DICON=vantor3d.ico -DOUTFILE=Vantor3D-Setup.exe vantor3d.nsi
; Silent use: Setup.exe /S [/CURRENT] installs (/CURRENT also makes it the current screen saver);
; uninstall.exe /S removes everything, the settings too.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define PRODUCT "Vantor 3D"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor3D"
!define SETTINGS_KEY "Software\Vantor 3D Screensaver"
!define DESKTOP_KEY "Control Panel\Desktop"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; The uninstaller and nothing else: the screen saver itself goes where the system looks for it.
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright the Vantor 3D developers"

Page components
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "!${PRODUCT} screen saver" SecSaver
    SectionIn RO
    SetRegView 64
    ; A 64-bit setup program sees the 64-bit system folder as it is.
    SetOutPath "$SYSDIR"
    File "/oname=vantor3d.scr" "${SAVER}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} screen saver"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\vantor3d.scr,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vantor 3D developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; The list of programs shows the size in KiB: the screen saver and the uninstaller.
    ${GetSize} "$SYSDIR" "/M=vantor3d.scr /S=0K /G=0" $0 $1 $2
    ${GetSize} "$INSTDIR" "/S=0K" $3 $1 $2
    IntOp $0 $0 + $3
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Make it the current screen saver" SecCurrent
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\vantor3d.scr"
    WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
SectionEnd

; Offered on the components page; a silent install changes the user's screen saver only when asked.
Function .onInit
    ${If} ${Silent}
        ${GetParameters} $0
        ClearErrors
        ${GetOptions} $0 "/CURRENT" $1
        ${If} ${Errors}
            !insertmacro UnselectSection ${SecCurrent}
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetRegView 64
    Delete "$SYSDIR\vantor3d.scr"
    ; The desktop keeps no screen saver that is gone.
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${If} $0 == "$SYSDIR\vantor3d.scr"
        DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    MessageBox MB_YESNO|MB_ICONQUESTION "Remove your ${PRODUCT} settings as well?" /SD IDYES IDNO keep
        DeleteRegKey HKCU "${SETTINGS_KEY}"
    keep:
SectionEnd
