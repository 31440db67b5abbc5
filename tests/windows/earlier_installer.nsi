; SPDX-FileCopyrightText: 2026 The Kickora project
; SPDX-License-Identifier: GPL-3.0-or-later
;
; An installer of an earlier Kickora, 0.9.0, for the installer test to
; install over: it lays out an installation as CPack's own installer did,
; English Start-menu entry and registry key of its own included, with a file
; the current version no longer has. Its files are stand-ins.
;   makensis -DOUT=earlier.exe -DSTANDIN=any-file earlier_installer.nsi

Target amd64-unicode
Name "Kickora"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\Kickora"
RequestExecutionLevel admin
SilentInstall silent

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kickora"
!define OWN_KEY "Software\The Kickora project\Kickora"
!define START_MENU "$SMPROGRAMS\Kickora"

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /oname=kickora.exe "${STANDIN}"
  File /oname=Qt6Network.dll "${STANDIN}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${OWN_KEY}" "" "$INSTDIR"
  CreateDirectory "${START_MENU}"
  CreateShortCut "${START_MENU}\Kickora.lnk" "$INSTDIR\kickora.exe"
  CreateShortCut "${START_MENU}\Uninstall.lnk" "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kickora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "0.9.0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Kickora project"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "NoModify" "1"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "NoRepair" "1"
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$INSTDIR\kickora.exe"
  Delete "$INSTDIR\Qt6Network.dll"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${START_MENU}\Kickora.lnk"
  Delete "${START_MENU}\Uninstall.lnk"
  RMDir "${START_MENU}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${OWN_KEY}"
  DeleteRegKey /ifempty HKLM "Software\The Kickora project"
SectionEnd
