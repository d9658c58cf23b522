#pragma once
// The usage log: one line per event in a file of the day, in the data
// folder, while the user allows it.

#include <string>

// True when the usage log is on: section "Zizire N°15", key "Autoriser trace
// log" holds "Oui"; an absent key counts as on and gets "Oui".
bool Autoriser_trace_logique();
// The log folder (the data folder's "Tracelog") as this system's real path,
// without a trailing separator; created when missing.
std::string obtenir_le_dossier_des_traces_logiques();
// Appends "event - detail - hh:mm:ss" (for "Initialisation" the date
// "y/m/d - " comes before the detail) to today's file "yyyy_mm_dd.txt" of the
// log folder. Never reports a failure.
void Trace_log(const std::string& evenement, const std::string& detail);

// Run after each line written while the log is on: files/ installs the
// refresh of today's finder window when that window opens (it posts the
// window a message, so the list is rebuilt by the interface thread's loop)
// and takes it away when the window closes. Unset, nothing.
extern void (*apres_une_ligne_du_journal)();
