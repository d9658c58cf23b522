#pragma once
// Inflating deflated data: a gzip member (a ".svgz" drawing) or a zlib
// stream (a Flate-encoded page of a PostScript file written by Ghostscript).
// The kind is told by the data's own header.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// True when the data starts with the gzip magic bytes 1F 8B.
bool Est_un_flux_gzip(std::string_view donnees);

// The inflated bytes of `donnees` (gzip or zlib, recognised by its header)
// into `sortie`. False, `sortie` emptied, when the data is damaged, ends
// before its stream does, or would inflate to more than `limite` bytes (the
// caller's budget: a small file may inflate a thousandfold).
bool Decompresser_un_flux(std::string_view donnees, std::string& sortie, std::size_t limite);

// The same inflation handed out piece by piece as it is made, keeping none:
// `recevoir` takes each piece (at most 64 KiB) and answers false to stop
// there. False when the data is damaged, ends before its stream does,
// would inflate to more than `limite` bytes in all, or `recevoir` stopped;
// the pieces before the fault have been handed out.
bool Decompresser_un_flux(std::string_view donnees, const std::function<bool(std::string_view)>& recevoir,
                          std::size_t limite);
