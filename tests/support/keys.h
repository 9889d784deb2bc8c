// The keys that tests press, with their PC codes written out.
#pragma once

#include "textscreen/key_press.h"

namespace deskbase {

// Takes the letter as a capital, such as 'C'. A control character counts among the ordinary keys,
// not the extended ones.
constexpr KeyPress CtrlKey(char capital) { return KeyPress::Ordinary(Ctrl(capital)); }

// These are ASCII control codes, so some are also Ctrl with a letter: H is the eighth letter,
// which makes 8 both Backspace and Ctrl+H.
inline constexpr KeyPress kBackspace = KeyPress::Ordinary(8);
inline constexpr KeyPress kTab = KeyPress::Ordinary(9);
inline constexpr KeyPress kEnter = KeyPress::Ordinary(13);
inline constexpr KeyPress kEsc = KeyPress::Ordinary(27);
inline constexpr KeyPress kQuit = KeyPress::Ordinary(28);

// Extended codes are numbered apart from characters. Down has 80, which is also the character P,
// and End has 79, which is O, so a code means nothing without its kind.
inline constexpr KeyPress kAltR = KeyPress::Extended(19);
inline constexpr KeyPress kAltO = KeyPress::Extended(24);
inline constexpr KeyPress kF1 = KeyPress::Extended(59);
inline constexpr KeyPress kF12 = KeyPress::Extended(134);
inline constexpr KeyPress kHome = KeyPress::Extended(71);
inline constexpr KeyPress kUp = KeyPress::Extended(72);
inline constexpr KeyPress kPageUp = KeyPress::Extended(73);
inline constexpr KeyPress kLeft = KeyPress::Extended(75);
inline constexpr KeyPress kRight = KeyPress::Extended(77);
inline constexpr KeyPress kEnd = KeyPress::Extended(79);
inline constexpr KeyPress kDown = KeyPress::Extended(80);
inline constexpr KeyPress kPageDown = KeyPress::Extended(81);
inline constexpr KeyPress kIns = KeyPress::Extended(82);
inline constexpr KeyPress kDel = KeyPress::Extended(83);
// Ctrl with F1 to F10 runs from 94 to 103, so Ctrl+F3 is 93 + 3 = 96.
inline constexpr KeyPress kCtrlF3 = KeyPress::Extended(96);
inline constexpr KeyPress kCtrlF4 = KeyPress::Extended(97);
inline constexpr KeyPress kCtrlF5 = KeyPress::Extended(98);
inline constexpr KeyPress kCtrlF6 = KeyPress::Extended(99);
inline constexpr KeyPress kCtrlF10 = KeyPress::Extended(103);
// Ctrl changes a cursor key's code by no fixed amount: Left goes from 75 to 115, but Right from 77
// to 116.
inline constexpr KeyPress kCtrlLeft = KeyPress::Extended(115);
inline constexpr KeyPress kCtrlRight = KeyPress::Extended(116);
inline constexpr KeyPress kCtrlEnd = KeyPress::Extended(117);
inline constexpr KeyPress kCtrlPageDown = KeyPress::Extended(118);
inline constexpr KeyPress kCtrlHome = KeyPress::Extended(119);

}  // namespace deskbase
