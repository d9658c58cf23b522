#pragma once
// The driving library of the companion program does not exist on this
// system: its 22 entry points are provided here and write every call they
// receive, one line each ("Zez_Start_path(1440, -720)"), to a text file the
// user can hand on to whoever runs the companion program.
//
// The file is <data folder>/Zez_Pilot.txt. Lance_Zez starts a new hand-over:
// the file is emptied and begins with the line "Lance_Zez()". Calls before
// the first Lance_Zez are appended. A file that cannot be written makes the
// calls do nothing, as the program expects no result from them.

#include <cstdint>  // int32_t arguments
#include <string>   // path

extern "C" {
void Lance_Zez();
void Zez_Light(std::int32_t binaire, std::int32_t paralelle, std::int32_t oblique, std::int32_t rectangulaire,
               std::int32_t circulaire, std::int32_t longeur, std::int32_t angle, std::int32_t color);
void Zez_Light_Off();
void Zez_Shadow(std::int32_t angle, std::int32_t longeur, std::int32_t decalage, std::int32_t color_devant,
                std::int32_t color_fond, std::int32_t sinus);
void Zez_Shadow_Off();
void Zez_Relief(std::int32_t angle, std::int32_t color, std::int32_t longeur, std::int32_t lumiere,
                std::int32_t minimum, std::int32_t zero1, std::int32_t zero2, std::int32_t color_again);
void Zez_Relief_Off();
void Zez_Laser_Color(std::int32_t color);  // 0x00BBGGRR
void Zez_unset_laser();
void Zez_Stroke_Color(std::int32_t color);
void Zez_Fill_Color(std::int32_t color);
void Zez_Start_path(std::int32_t x, std::int32_t y);  // twips
// Nodes, in twips relative to the path's origin.
void Zez_Add_point(std::int32_t x, std::int32_t y);
void Zez_Add_ligne(std::int32_t x, std::int32_t y);
void Zez_Add_Spline(std::int32_t x, std::int32_t y);
void Zez_Add_Quart(std::int32_t x, std::int32_t y);
void Zez_Add_IQuart(std::int32_t x, std::int32_t y);
void Zez_Add_Bezier(std::int32_t x, std::int32_t y);
void Zez_Add_Quadra(std::int32_t x, std::int32_t y);
void Zez_Add_Circle(std::int32_t radius);
void Zez_Close_path();
void Zez_Insert_pah();
}

namespace platform {
// The file the calls are written to.
std::string companion_record_path();
// Writes what is pending and closes the file (tests, program end).
void companion_record_flush();
}  // namespace platform
