#pragma once
// Whether the native text reader also tells the status line of its
// progress ("Lecture " and the file, every 9,999 lines, beside the progress
// line): the opening command sets it for its reading.

extern bool suivi_de_lecture_au_status;
