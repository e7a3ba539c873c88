; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, for one user (the default, no administrator needed)
; or for all users (/AllUsers, or the choice on its first page). It puts the
; portable folder's files, a Start menu entry and the uninstaller's key; the
; uninstaller removes exactly those and leaves the user's own settings
; (HKEY_CURRENT_USER\EquazioneTempo.ini) alone.
;   makensis -DVERSIONE=1.0 -DCARTELLA=<portable folder> -DELENCHI=<folder of
;            the generated file lists> -DUSCITA=<setup.exe> installatore.nsi
; A 64-bit installer for a 64-bit program: it runs where the program does.
Target amd64-unicode
SetCompressor /SOLID lzma

!define NOME "Equazione del Tempo"
!define CHIAVE_DISINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\EquazioneTempo"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOME}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHIAVE_DISINSTALLA}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHIAVE_DISINSTALLA}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${NOME} ${VERSIONE}"
OutFile "${USCITA}"
BrandingText "${NOME} ${VERSIONE}"
!define MUI_ICON "${CARTELLA}\equazione-tempo.ico"
!define MUI_UNICON "${CARTELLA}\equazione-tempo.ico"

!insertmacro MUI_PAGE_LICENSE "${CARTELLA}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\equazione-tempo.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Installa"
  !include "${ELENCHI}\file-installati.nsh"
  WriteUninstaller "$INSTDIR\disinstalla.exe"
  CreateShortcut "$SMPROGRAMS\${NOME}.lnk" "$INSTDIR\equazione-tempo.exe" "" "$INSTDIR\equazione-tempo.exe" 0
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayName" "${NOME}"
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayIcon" "$INSTDIR\equazione-tempo.exe"
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "Publisher" "${NOME}"
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "UninstallString" '"$INSTDIR\disinstalla.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "QuietUninstallString" '"$INSTDIR\disinstalla.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHIAVE_DISINSTALLA}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHIAVE_DISINSTALLA}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NOME}.lnk"
  !include "${ELENCHI}\file-disinstallati.nsh"
  Delete "$INSTDIR\disinstalla.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CHIAVE_DISINSTALLA}"
SectionEnd
