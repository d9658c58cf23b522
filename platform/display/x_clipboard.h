#pragma once
// The desktop clipboard for what SDL2 does not carry (images, file lists):
// the xclip tool run as a child process, on X11 only.

#include <string>
#include <vector>

namespace platform::display {

// xclip is on the PATH, DISPLAY is set and the back end is not headless.
bool x_clipboard_available();
// Offers `bytes` as `mime` on the desktop clipboard. xclip stays in the
// background serving the selection; this returns once the bytes are written.
// The servers still running when the program ends are ended with it (an
// exit handler): nothing it started outlives it.
bool x_clipboard_put(const std::string& mime, const std::string& bytes);
// True while an xclip started by x_clipboard_put still serves the selection
// (it ends when another program copies something).
bool x_clipboard_serving();
// The process ids of those xclip servers still running.
std::vector<int> x_clipboard_server_pids();
// The desktop clipboard's content as `mime`; false when it has none, or
// xclip failed or took more than 2 s.
bool x_clipboard_get(const std::string& mime, std::string& bytes);
// The mime types the desktop clipboard offers now (empty when none or on failure).
std::vector<std::string> x_clipboard_targets();

// A list of paths (UTF-8, absolute) as "text/uri-list": one percent-encoded
// file:// URI per line, CRLF-terminated.
std::string uri_list_from_files(const std::vector<std::string>& files);
// The local paths of a "text/uri-list" (comments, empty lines and
// non-file URIs skipped).
std::vector<std::string> files_from_uri_list(const std::string& list);

}  // namespace platform::display
