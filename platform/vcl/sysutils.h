#pragma once
// Run-time library: number and date texts, rounding, random numbers, text
// helpers, file names and file queries.
//
// Sections: 1. format settings  2. integers  3. reals  4. arithmetic and
// random  5. texts  6. file names  7. files and folders  8. dates and times.
//
// Text positions (Copy, Pos) are 1-based byte positions, as the program
// counts them. Number texts use the separators of section 1.

#include <atomic>   // RandSeed, shared by the workers that draw random numbers
#include <cstdint>  // int64_t
#include <string>   // texts

#include "platform/base/types.h"
#include "platform/vcl/exceptions.h"

// ---- 1. format settings -----------------------------------------------------
// The program sets DecimalSeparator to '.' around its exports and restores
// it; a worker that must not see such a change passes its own settings.
extern char DecimalSeparator;   // '.' at start
extern char ThousandSeparator;  // ' ' at start

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ' ';
};
// The current global separators as a settings record.
TFormatSettings CurrentFormatSettings();

// ---- 2. integers ------------------------------------------------------------
std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal, at least `digits` digits, negatives in two's
// complement of their width: IntToHex(-1, 2) = "FFFFFFFF" for an int,
// sixteen digits for a 64-bit value.
std::string IntToHex(int value, int digits);
std::string IntToHex(std::int64_t value, int digits);
// Decimal with optional sign, or hexadecimal written "$FF" / "0xFF";
// blanks around are allowed. A text that is no 32-bit number raises
// EConvertError ("'x' is not a valid integer value").
int StrToInt(const std::string& s);
std::int64_t StrToInt64(const std::string& s);
int StrToIntDef(const std::string& s, int default_value);
std::int64_t StrToInt64Def(const std::string& s, std::int64_t default_value);
bool TryStrToInt(const std::string& s, int& value);
bool TryStrToInt64(const std::string& s, std::int64_t& value);

// ---- 3. reals ---------------------------------------------------------------
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format, 15 significant digits, no trailing zeros: 0.1 -> "0.1",
// 1e20 -> "1E20", 1.5e-7 -> "1.5E-7"; fixed notation while the integer part
// has at most 15 digits and the value is at least 0.0001 in size.
// NaN -> "NAN", infinities -> "INF" / "-INF".
std::string FloatToStr(long double value);
std::string FloatToStr(long double value, const TFormatSettings& fs);
// ffGeneral: as FloatToStr with `precision` digits (digits = minimum exponent
// digits); ffExponent: "d.dddE+ddd" with `precision` significant digits and at
// least `digits` exponent digits; ffFixed: `digits` decimals (scientific when
// the integer part has more than `precision` digits); ffNumber: ffFixed with
// thousand separators. ffCurrency is written as ffNumber.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& fs);
// Picture formats: '0' digit or zero, '#' digit or nothing, '.' decimal point,
// ',' anywhere before the point turns digit grouping on, "E+00" / "E-00" /
// "e+0" scientific, '...' and "..." literal texts, up to three sections
// "positive;negative;zero". Halves round away from zero after the value is
// taken to 15 significant digits: FormatFloat("0.0", 0.15) = "0.2".
// An empty format gives the general format.
std::string FormatFloat(const std::string& format, long double value);
std::string FormatFloat(const std::string& format, long double value, const TFormatSettings& fs);
// Reads a real written with the decimal separator (the point is not accepted
// unless it is the separator), optional sign and exponent, blanks around.
// StrToFloat raises EConvertError ("'x' is not a valid floating point value").
long double StrToFloat(const std::string& s);
long double StrToFloat(const std::string& s, const TFormatSettings& fs);
long double StrToFloatDef(const std::string& s, long double default_value);
bool TryStrToFloat(const std::string& s, long double& value);
bool TryStrToFloat(const std::string& s, double& value);
bool TryStrToFloat(const std::string& s, long double& value, const TFormatSettings& fs);

// ---- 4. arithmetic and random -----------------------------------------------
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). NaN, infinities and values outside the 64-bit range give
// the lowest 64-bit integer, the processor's "integer indefinite".
std::int64_t Round(long double x);
// Toward zero; the same indefinite value for NaN, infinities, overflow.
std::int64_t Trunc(long double x);

// Seed of the generator: 32-bit linear congruential, shared by all threads.
extern std::atomic<std::int32_t> RandSeed;
// Seeds from the clock.
void Randomize();
// Uniform integer 0 <= r < range (0 when range <= 0).
int Random(int range);
// Uniform real 0 <= r < 1.
double Random();

// ---- 5. texts ---------------------------------------------------------------
// ASCII letters only.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Every letter of the Windows-1252 repertoire (é -> É, œ -> Œ, ÿ -> Ÿ);
// other characters unchanged.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
// Byte order; CompareText folds ASCII case. Results < 0, 0, > 0.
int CompareStr(const std::string& a, const std::string& b);
int CompareText(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);
// Dictionary order: letters compare without accents and case first, then
// accents, then case (lower before upper), as the user's sort order does.
int AnsiCompareStr(const std::string& a, const std::string& b);
// The same ignoring case.
int AnsiCompareText(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
// Removes characters <= ' ' at both ends / the start / the end.
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// `count` bytes from 1-based `index`; an index below 1 counts as 1, past
// the end gives "", a count beyond the end stops at the end.
std::string Copy(const std::string& s, int index, int count);
// 1-based position of the first `sub` in `s`; 0 when absent or `sub` empty.
int Pos(const std::string& sub, const std::string& s);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
std::string StringReplace(const std::string& s, const std::string& old_pattern,
                          const std::string& new_pattern, TReplaceFlags flags);

// ---- 6. file names ----------------------------------------------------------
// Both '\' and '/' separate folders; "c:" is a drive.
std::string ExtractFileName(const std::string& path);  // after the last separator
std::string ExtractFilePath(const std::string& path);  // up to and with the last separator
std::string ExtractFileDir(const std::string& path);   // the same without the separator
std::string ExtractFileExt(const std::string& path);   // from the last '.' of the name, with it
// Replaces (or adds) the name's extension; `ext` includes its dot or is "".
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// Adds the separator the path already uses ('\' when it has only those,
// else '/') unless it ends with one.
std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

// ---- 7. files and folders ---------------------------------------------------
// Attribute bits of FileGetAttr and TSearchRec.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;   // a name starting with '.'
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;  // every regular file
constexpr int faAnyFile = 0x3F;

// Windows-style names ("c:\ProgramData\...") are accepted wherever the
// platform maps them to the local file system.
bool FileExists(const std::string& name);       // an existing file, not a folder
bool DirectoryExists(const std::string& name);
// Creates the folder and its missing parents; false when it cannot.
bool ForceDirectories(const std::string& dir);
// Last-write time as a file date (DOS packed local date and time), -1 when
// the file does not exist.
int FileAge(const std::string& name);
// Attribute bits, -1 when the file does not exist.
int FileGetAttr(const std::string& name);
// Only faReadOnly can be changed here (the other bits describe the name or
// the kind of entry); 0 on success, else a Win32 error code.
int FileSetAttr(const std::string& name, int attr);

// A folder listing in progress. Time is a file date, Size in bytes.
struct TSearchRec {
  int Time = 0;
  std::int64_t Size = 0;
  int Attr = 0;
  std::string Name;
  int ExcludeAttr = 0;
  void* FindHandle = nullptr;  // the listing's state, freed by FindClose
};
// Lists the entries of the pattern's folder whose names match its last part
// ('*' and '?', case-insensitive), in the order the system's folder search
// gives them ("." and ".." included). Plain files are always listed;
// hidden, system and folder entries only when `attr` has their bit.
// Returns 0 and fills `f` with the first entry, else a Win32 error code
// (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_NO_MORE_FILES).
// FindClose after a 0 result.
int FindFirst(const std::string& path, int attr, TSearchRec& f);
int FindNext(TSearchRec& f);
void FindClose(TSearchRec& f);

// ---- 8. dates and times -----------------------------------------------------
// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

TDateTime Now();
TDateTime Date();
TDateTime Time();
bool IsLeapYear(int year);
// EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
void DecodeDate(TDateTime value, WORD& year, WORD& month, WORD& day);
void DecodeTime(TDateTime value, WORD& hour, WORD& minute, WORD& second, WORD& millisecond);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// French short forms: "dd/mm/yyyy", "hh:nn:ss", and both separated by a
// blank; the time is left out when it is exactly midnight.
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);
// File dates: DOS packed local time (bits 25-31 year - 1980, 21-24 month,
// 16-20 day, 11-15 hour, 5-10 minute, 0-4 second / 2).
TDateTime FileDateToDateTime(int file_date);
int DateTimeToFileDate(TDateTime value);
