#pragma once
// Everything platform/system offers, for callers that want it all.

#include "platform/system/clock.h"           // FILETIME, SYSTEMTIME, GetTickCount
#include "platform/system/command_mapper.h"  // how Windows program starts become Linux ones
#include "platform/system/errors.h"          // error codes, GetLastError
#include "platform/system/files.h"           // find, attributes, drives, copy/move, open files
#include "platform/system/handles.h"         // CloseHandle, WaitForSingleObject
#include "platform/system/paths.h"           // path translation, special folders
#include "platform/system/process.h"         // ShellExecute, WinExec, affinity
#include "platform/system/profile.h"         // WIN.INI and private profiles
#include "platform/system/registry.h"        // the settings store
#include "platform/system/sysinfo.h"         // memory and processors
