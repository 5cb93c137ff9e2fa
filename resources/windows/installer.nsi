; SPDX-FileCopyrightText: 2026 The Brikko editor authors
; SPDX-License-Identifier: MIT
;
; The Windows installer of Brikko Editor, built on Linux with NSIS 3:
;   makensis -V2 -DVERSION=0.1.0 -DPROGRAM_DIR=<program folder> -DOUTFILE=<setup.exe>
;            -DLICENSE_FILE=<LICENSE> [-DICON=<file.ico>] resources/windows/installer.nsi
; PROGRAM_DIR is the finished, self-contained program folder; all of it is installed.
;
; Run without administrator rights it installs for the current user alone: no UAC prompt,
; %LOCALAPPDATA%\Programs\Brikko, HKCU. Run elevated, it installs for all users: Program Files,
; HKLM. /CurrentUser or /AllUsers on the command line choose explicitly; /S is silent and
; /D=<folder> (last, unquoted, as NSIS wants it) picks the folder.

Unicode true
; The program is 64-bit only; a 64-bit installer also sees the 64-bit registry and Program
; Files without redirection, and runs under a Wine that has no 32-bit half.
Target amd64-unicode

!ifndef VERSION | PROGRAM_DIR | OUTFILE | LICENSE_FILE
  !error "Define VERSION, PROGRAM_DIR, OUTFILE and LICENSE_FILE (-DNAME=value)."
!endif

!define PRODUCT_NAME "Brikko Editor"
!define PUBLISHER "Brikko developers"
!define EDITOR_EXE "brikko-editor.exe"
!define PROGID "Brikko.Package"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brikko"
!define CLASSES "Software\Classes"
; Tells Explorer that file associations changed (SHCNE_ASSOCCHANGED, SHCNF_IDLIST).
!define NOTIFY_ASSOCIATIONS "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "${PRODUCT_NAME} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

; Highest: a standard user runs it unprompted and gets a per-user install; an administrator
; is asked to elevate and installs for everyone.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Brikko"
!define MULTIUSER_USE_PROGRAMFILES64
; An administrator who installed only for themselves before gets the same mode again.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

LangString PackageTypeName ${LANG_ENGLISH} "Brikko package"
LangString PackageTypeName ${LANG_POLISH} "Zestaw Brikko"
LangString NeedsAdmin ${LANG_ENGLISH} "${PRODUCT_NAME} was installed for all users; removing it needs administrator rights."
LangString NeedsAdmin ${LANG_POLISH} "${PRODUCT_NAME} zainstalowano dla wszystkich użytkowników; do jego usunięcia potrzebne są uprawnienia administratora."

Var GivenDir

; Folders that other things live in. The uninstaller removes the install folder as a whole, so
; the installer never takes one of these as its folder, and the uninstaller never deletes one.
!macro UNSAFE_FOLDER_TEST un
Function ${un}IsUnsafeFolder ; $INSTDIR -> $R9: 1 when unsafe, else 0
  Push $0
  Push $1
  StrCpy $0 $INSTDIR
  StrCpy $1 $0 "" -1
  StrCmp $1 "\" 0 +2
    StrCpy $0 $0 -1
  StrLen $1 $0
  ${GetParent} $PROFILE $R9 ; the folder of all profiles
  ${If} $1 <= 3 ; a drive's root
  ${OrIf} $0 == $R9
  ${OrIf} $0 == $WINDIR
  ${OrIf} $0 == $SYSDIR
  ${OrIf} $0 == $PROGRAMFILES32
  ${OrIf} $0 == $PROGRAMFILES64
  ${OrIf} $0 == $COMMONFILES64
  ${OrIf} $0 == $PROFILE
  ${OrIf} $0 == $DESKTOP
  ${OrIf} $0 == $DOCUMENTS
  ${OrIf} $0 == $APPDATA
  ${OrIf} $0 == $LOCALAPPDATA
  ${OrIf} $0 == "$LOCALAPPDATA\Programs"
    StrCpy $R9 1
  ${Else}
    StrCpy $R9 0
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro UNSAFE_FOLDER_TEST ""
!insertmacro UNSAFE_FOLDER_TEST "un."

Function .onInit
  SetRegView 64
  ; NSIS has already put /D= into $INSTDIR; MultiUser sets its default over it.
  StrCpy $GivenDir $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $GivenDir != ""
    StrCpy $INSTDIR $GivenDir
  ${Else}
    ; An update goes where the previous install of the same mode is.
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" +2
      StrCpy $INSTDIR $0
  ${EndIf}
  ; The directory page checks interactive choices; a silent install has only this chance.
  ${If} ${Silent}
    Call IsUnsafeFolder
    ${If} $R9 = 1
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onVerifyInstDir
  Call IsUnsafeFolder
  StrCmp $R9 1 0 +2
    Abort
FunctionEnd

Section "-${PRODUCT_NAME}"
  SetOutPath "$INSTDIR"
  File /r "${PROGRAM_DIR}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${EDITOR_EXE}"

  ; Packages open in the editor. Under SHCTX: HKCU per user, HKLM for all users.
  WriteRegStr SHCTX "${CLASSES}\${PROGID}" "" "$(PackageTypeName)"
  WriteRegStr SHCTX "${CLASSES}\${PROGID}\DefaultIcon" "" '"$INSTDIR\${EDITOR_EXE}",0'
  WriteRegStr SHCTX "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${EDITOR_EXE}" "%1"'
  WriteRegNone SHCTX "${CLASSES}\.dat\OpenWithProgids" "${PROGID}"
  WriteRegStr SHCTX "${CLASSES}\Applications\${EDITOR_EXE}" "FriendlyAppName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${CLASSES}\Applications\${EDITOR_EXE}\SupportedTypes" ".dat" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\${EDITOR_EXE}\shell\open\command" "" '"$INSTDIR\${EDITOR_EXE}" "%1"'
  ; ".dat" is a common name for other programs' data: the editor becomes its default only
  ; where nobody else has it, and otherwise is just offered under "Open with". Both class roots
  ; are read: Windows merges them for HKCR, Wine does not.
  ReadRegStr $0 SHCTX "${CLASSES}\.dat" ""
  ReadRegStr $1 HKCU "${CLASSES}\.dat" ""
  ReadRegStr $2 HKLM "${CLASSES}\.dat" ""
  ${If} $0 == "${PROGID}" ; ours from an earlier install
  ${OrIf} "$1$2" == ""
    WriteRegStr SHCTX "${CLASSES}\.dat" "" "${PROGID}"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "OwnsDatDefault" 1
  ${EndIf}
  ${NOTIFY_ASSOCIATIONS}

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${EDITOR_EXE}",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; The mode travels with the command, so the uninstaller works on the same registry root.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  ; Started by hand rather than from the uninstall entry, the mode comes from which entry
  ; names this folder.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != $INSTDIR
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == $INSTDIR
      Call un.MultiUser.InstallMode.CurrentUser
    ${ElseIf} $2 == $INSTDIR
      ${If} $MultiUser.Privileges == "Admin"
      ${OrIf} $MultiUser.Privileges == "Power"
        Call un.MultiUser.InstallMode.AllUsers
      ${Else}
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
        SetErrorLevel 2
        Quit
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; .dat keeps another program's default, and ours only while we are still it.
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "OwnsDatDefault"
  ReadRegStr $1 SHCTX "${CLASSES}\.dat" ""
  ${If} $0 = 1
  ${AndIf} $1 == "${PROGID}"
    DeleteRegValue SHCTX "${CLASSES}\.dat" ""
  ${EndIf}
  DeleteRegValue SHCTX "${CLASSES}\.dat\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifnosubkeys /ifnovalues SHCTX "${CLASSES}\.dat\OpenWithProgids"
  DeleteRegKey /ifnosubkeys /ifnovalues SHCTX "${CLASSES}\.dat"
  DeleteRegKey SHCTX "${CLASSES}\${PROGID}"
  DeleteRegKey SHCTX "${CLASSES}\Applications\${EDITOR_EXE}"
  ${NOTIFY_ASSOCIATIONS}

  Delete "${SHORTCUT}"

  ; The folder goes as a whole only when it is the program's; otherwise only our own file.
  ; Settings (%APPDATA%\Korvel\BrikkoEd) and the user's packages live elsewhere and stay.
  Call un.IsUnsafeFolder
  ${If} $R9 = 0
  ${AndIf} ${FileExists} "$INSTDIR\${EDITOR_EXE}"
    RMDir /r "$INSTDIR"
  ${Else}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
  ${EndIf}

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
