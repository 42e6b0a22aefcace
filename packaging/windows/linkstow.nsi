; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/windows-installer.sh:
;   makensis -DVERSION=1.3 -DVERSION4=1.3.0.0 -DCOPYRIGHT=... -DSTAGE=FOLDER -DOUTFILE=FILE
;            [-DICON=FILE.ico] [-DQUICK] linkstow.nsi
; STAGE holds the files to install and files.nsh, the script's list of them (the macros
; InstallFiles and UninstallFiles), so that the uninstaller takes away exactly what was installed,
; and never anything else in the folder.
;
; Per machine (Program Files, HKLM) when it may, per user (%LOCALAPPDATA%\Programs, HKCU)
; when not elevated; /AllUsers or /CurrentUser on the command line choose, /S installs silently.
; The user's settings (the registry key the program writes), its history of database versions
; (%LOCALAPPDATA%\Linkstow) and the Favorites are the program's, never the installer's: neither an
; upgrade nor the uninstaller touches them.

Unicode true
Target amd64-unicode
!ifdef QUICK
  SetCompressor zlib ; a stand-in for the tests, made in a fifth of the time
!else
  SetCompressor /SOLID lzma
!endif
ManifestDPIAware true
RequestExecutionLevel user ; raised by MultiUser.nsh as far as the user may

!define NAME "Linkstow"
!define PUBLISHER "The Linkstow developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Linkstow"
; The program's own file type for "Open with": .pdb's default stays with whatever owns it (the
; HotSync install tool on most Palm users' PCs), which installs the file on the next HotSync.
!define PROGID "Linkstow.pdb"
!define CLASSES "Software\Classes"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}. License: GPL-3.0-or-later"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
; An upgrade installs where the older version is, and for whom it was installed; so does the
; uninstaller, started without /AllUsers or /CurrentUser, find the entries of its installation.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "${STAGE}\files.nsh"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
; The GPL asks nothing of someone who only runs the program: the page shows it, and Next goes on.
!define MUI_LICENSEPAGE_TEXT_TOP "Linkstow is free software under the GNU General Public License:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to use Linkstow. It says what you may do when you share or change it. NOTICES.txt in the installation folder names the licences of the libraries inside the programs."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\linkstow.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var ChosenFolder ; /D= from the command line, which MultiUser.nsh would replace by its default
Function .onInit
  StrCpy $ChosenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $ChosenFolder != ""
    StrCpy $INSTDIR $ChosenFolder
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Deletes KEY under SHCTX when it holds nothing: no subkey, no value, not even a default value.
; (DeleteRegKey /ifempty looks at subkeys only and would take a value of another program along.)
!macro DeleteKeyIfBare KEY
  ClearErrors
  EnumRegKey $R0 SHCTX "${KEY}" 0
  EnumRegValue $R1 SHCTX "${KEY}" 0
  ReadRegStr $R2 SHCTX "${KEY}" ""
  ${If} ${Errors}
  ${AndIf} $R0 == ""
  ${AndIf} $R1 == ""
    DeleteRegKey SHCTX "${KEY}"
  ${EndIf}
!macroend

Section "Linkstow"
  ; An older version here goes first, through its own uninstaller: it takes away its files and
  ; registry entries and nothing of the user's, and no file of it that this version lacks stays.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ExecWait '"$0\Uninstall.exe" /S /$MultiUser.InstallMode _?=$0'
    Delete "$0\Uninstall.exe"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\linkstow.exe" "" "$INSTDIR\linkstow.exe" 0 \
    SW_SHOWNORMAL "" "Move web bookmarks between Favorites and a Palm OS handheld"

  ; "Open with" for bookmark databases.
  WriteRegStr SHCTX "${CLASSES}\${PROGID}" "" "Bookmark Database"
  WriteRegStr SHCTX "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\linkstow.exe,0"
  WriteRegStr SHCTX "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\linkstow.exe" "%1"'
  WriteRegNone SHCTX "${CLASSES}\.pdb\OpenWithProgids" "${PROGID}"
  WriteRegStr SHCTX "${CLASSES}\Applications\linkstow.exe" "FriendlyAppName" "${NAME}"
  WriteRegNone SHCTX "${CLASSES}\Applications\linkstow.exe\SupportedTypes" ".pdb"
  WriteRegStr SHCTX "${CLASSES}\Applications\linkstow.exe\shell\open\command" "" '"$INSTDIR\linkstow.exe" "%1"'

  ; "Apps & features" and "Programs and Features".
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\linkstow.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
SectionEnd

Section "Uninstall"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR" ; only when empty: what the user put there stays
  Delete "$SMPROGRAMS\${NAME}.lnk"

  DeleteRegKey SHCTX "${CLASSES}\${PROGID}"
  DeleteRegKey SHCTX "${CLASSES}\Applications\linkstow.exe"
  DeleteRegValue SHCTX "${CLASSES}\.pdb\OpenWithProgids" "${PROGID}"
  !insertmacro DeleteKeyIfBare "${CLASSES}\.pdb\OpenWithProgids"
  !insertmacro DeleteKeyIfBare "${CLASSES}\.pdb"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
