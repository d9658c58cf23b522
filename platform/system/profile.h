#pragma once
// Profile files: "[section]" headers and "key=value" lines.
//
// The ...Profile... functions work on win.ini in the emulated Windows folder
// (<config>/windows/win.ini); the ...PrivateProfile... ones on the file
// named (Windows or Linux spelling; a bare file name is looked for in the
// Windows folder). Section and key names are case-insensitive. Files are
// read as UTF-8 (a line that is not valid UTF-8 is taken as Windows-1252)
// and written as UTF-8, whole, through a temporary file and a rename, so a
// crash never leaves half a file.

#include "platform/system/sys_types.h"

// Copies the value, or the default (null = ""), into buf (size bytes with
// the terminator); the result is the length copied. With section null the
// buffer receives every section name, with key null every key of the
// section, each followed by a zero and the list by a second zero.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buf, DWORD size,
                               LPCSTR file);
// The decimal value of the key (leading blanks and a minus sign accepted,
// reading stops at the first other character), or the default when absent.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file);
// value null deletes the key; key null deletes the section.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
// "key=value" lines of a section, each followed by a zero, then a second zero.
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buf, DWORD size, LPCSTR file);

DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buf, DWORD size);
UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT default_value);
BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value);
DWORD GetProfileSectionA(LPCSTR section, LPSTR buf, DWORD size);

// The names the program writes without the A.
inline constexpr auto& GetPrivateProfileString = GetPrivateProfileStringA;
inline constexpr auto& GetPrivateProfileInt = GetPrivateProfileIntA;
inline constexpr auto& WritePrivateProfileString = WritePrivateProfileStringA;
inline constexpr auto& GetPrivateProfileSection = GetPrivateProfileSectionA;
inline constexpr auto& GetProfileString = GetProfileStringA;
inline constexpr auto& GetProfileInt = GetProfileIntA;
inline constexpr auto& WriteProfileString = WriteProfileStringA;
inline constexpr auto& GetProfileSection = GetProfileSectionA;
