/*
 * Defines the shared record; both pointers start null.
 */
#include "framework/dial_edit_forme.h"

TDial_edit_forme_ouvert dial_edit_forme;
