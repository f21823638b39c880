; The setup program of the Windows screen saver: vantor3d.scr into the system folder, where Screen
; Saver Settings lists it, the tool and the authoring guide into the install folder, an uninstaller in
; the list of installed programs, and, when the user wants it, Vantor 3D as the current screen saver.
; makensis -DVERSION=... -DFILES=DIR -DICON=vantor3d.ico -DSIDE_PICTURE=side.bmp -DOUTFILE=Vantor3D-Setup.exe
;   vantor3d.nsi   (DIR holds vantor3d.scr, vantor3d-tool.exe, AUTHORING.txt, authoring\, LICENSE.txt)
; Silent use: Setup.exe /S [/CURRENT] installs (/CURRENT also makes it the current screen saver);
; uninstall.exe /S removes everything, the settings too.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define PRODUCT "Vantor 3D"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor3D"
!define SETTINGS_KEY "Software\Vantor 3D Screensaver"
!define DESKTOP_KEY "Control Panel\Desktop"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The tool, the guide and the uninstaller: the screen saver itself goes where the system looks for it.
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright the Vantor 3D developers, MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The first choice is ticked, the second is not; both are carried out as the page is left.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(FinishCurrent)"
!define MUI_FINISHPAGE_RUN_FUNCTION makeCurrent
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(FinishSettings)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION openSettings
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The user's interface language picks one; English otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString SaverSection ${LANG_ENGLISH} "${PRODUCT} screen saver"
LangString SaverSection ${LANG_GERMAN} "${PRODUCT}-Bildschirmschoner"
LangString SaverText ${LANG_ENGLISH} "vantor3d.scr in the system folder, where Screen Saver Settings lists it."
LangString SaverText ${LANG_GERMAN} "vantor3d.scr in den Systemordner, wo die Bildschirmschonereinstellungen es aufführen."
LangString ToolSection ${LANG_ENGLISH} "Tool and authoring guide"
LangString ToolSection ${LANG_GERMAN} "Werkzeug und Anleitung für Autoren"
LangString ToolText ${LANG_ENGLISH} "vantor3d-tool.exe and AUTHORING.txt in the install folder, for making your own worlds and flights."
LangString ToolText ${LANG_GERMAN} "vantor3d-tool.exe und AUTHORING.txt in den Installationsordner, um eigene Welten und Flüge zu bauen."
LangString FinishCurrent ${LANG_ENGLISH} "Set ${PRODUCT} as the screen saver"
LangString FinishCurrent ${LANG_GERMAN} "${PRODUCT} als Bildschirmschoner festlegen"
LangString FinishSettings ${LANG_ENGLISH} "Open the screen saver's settings"
LangString FinishSettings ${LANG_GERMAN} "Die Einstellungen des Bildschirmschoners öffnen"
LangString RemoveSettings ${LANG_ENGLISH} "Remove your ${PRODUCT} settings as well?"
LangString RemoveSettings ${LANG_GERMAN} "Ihre ${PRODUCT}-Einstellungen ebenfalls entfernen?"

Section "!$(SaverSection)" SecSaver
    SectionIn RO
    SetRegView 64
    ; A 64-bit setup program sees the 64-bit system folder as it is.
    SetOutPath "$SYSDIR"
    File "${FILES}\vantor3d.scr"
    SetOutPath "$INSTDIR"
    File "${FILES}\LICENSE.txt"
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
SectionEnd

Section "$(ToolSection)" SecTool
    SetOutPath "$INSTDIR"
    File "${FILES}\vantor3d-tool.exe"
    File "${FILES}\AUTHORING.txt"
    SetOutPath "$INSTDIR\authoring"
    File "${FILES}\authoring\*.png"
SectionEnd

; Last, so that the size counts every file.
Section "-Size"
    SetRegView 64
    ; The list of programs shows the size in KiB: the screen saver and the install folder.
    ${GetSize} "$SYSDIR" "/M=vantor3d.scr /S=0K /G=0" $0 $1 $2
    ${GetSize} "$INSTDIR" "/S=0K" $3 $1 $2
    IntOp $0 $0 + $3
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecSaver} "$(SaverText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecTool} "$(ToolText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Makes ours the current screen saver and notes in the uninstall key what it replaced, so that the
; uninstaller can put back exactly that. A setup run again over ours keeps the first note.
Function makeCurrent
    SetRegView 64
    ClearErrors
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${IfNot} ${Errors}
    ${AndIf} $0 != "$SYSDIR\vantor3d.scr"
        WriteRegStr HKLM "${UNINSTALL_KEY}" "PreviousScreenSaver" $0
    ${EndIf}
    ${If} $0 != "$SYSDIR\vantor3d.scr"
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "ScreenSaverSet" 1
    ${EndIf}
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\vantor3d.scr"

    ClearErrors
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
    ${If} ${Errors}
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "ScreenSaveActiveSet" 1
        WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
    ${ElseIf} $0 != "1"
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "ScreenSaveActiveSet" 1
        WriteRegStr HKLM "${UNINSTALL_KEY}" "PreviousScreenSaveActive" $0
        WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
    ${EndIf}
FunctionEnd

Function openSettings
    Exec '"$SYSDIR\vantor3d.scr" /c'
FunctionEnd

; The finish page does not show in a silent install: there /CURRENT asks for the current screen saver.
Function .onInstSuccess
    ${If} ${Silent}
        ${GetParameters} $0
        ClearErrors
        ${GetOptions} $0 "/CURRENT" $1
        ${IfNot} ${Errors}
            Call makeCurrent
        ${EndIf}
    ${EndIf}
FunctionEnd

; un.restoreDesktopValue NAME NOTED_FLAG PREVIOUS: the desktop's value NAME as it was before the setup
; program set it (removed when there was none), where the note says the setup program set it.
!macro restoreDesktopValue name flag previous
    ClearErrors
    ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "${flag}"
    ${If} $1 == 1
        ClearErrors
        ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "${previous}"
        ${If} ${Errors}
            DeleteRegValue HKCU "${DESKTOP_KEY}" "${name}"
        ${Else}
            WriteRegStr HKCU "${DESKTOP_KEY}" "${name}" $2
        ${EndIf}
    ${EndIf}
!macroend

Section "Uninstall"
    SetRegView 64
    Delete "$SYSDIR\vantor3d.scr"
    ; While ours is still the current screen saver, the desktop gets back what the setup program
    ; replaced; a screen saver that is gone is named no longer. A choice the user made since stays.
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${If} $0 == "$SYSDIR\vantor3d.scr"
        DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
        !insertmacro restoreDesktopValue "SCRNSAVE.EXE" "ScreenSaverSet" "PreviousScreenSaver"
        !insertmacro restoreDesktopValue "ScreenSaveActive" "ScreenSaveActiveSet" "PreviousScreenSaveActive"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; Only the files the setup program put there: the folder may have been one the user keeps.
    Delete "$INSTDIR\authoring\*.png"
    RMDir "$INSTDIR\authoring"
    Delete "$INSTDIR\vantor3d-tool.exe"
    Delete "$INSTDIR\AUTHORING.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    MessageBox MB_YESNO|MB_ICONQUESTION "$(RemoveSettings)" /SD IDYES IDNO keep
        DeleteRegKey HKCU "${SETTINGS_KEY}"
    keep:
SectionEnd
