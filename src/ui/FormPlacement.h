// Placing windows inside the screen's work area (PlaceForm) and the raised and sunken
// three-dimensional frames the windows draw around their lists, boxes and pictures.
#pragma once

#include <QWidget>

class QPainter;

// mode: FormPlacement (0 keep the given place, 1 centre on the screen, 2 centre over parent,
// 3 fill the work area); left, top, width, height in window units (1/1440 inch) of the
// window's outer rectangle, its frame included. The window is moved and sized in one step so
// that its outer rectangle is the placed one; a window not framed yet is placed with the frame
// last seen on a window of its kind and placed again when its own frame turns out different.
void PlaceForm(QWidget* form, int mode, QWidget* parent, double left, double top, double width, double height);

// The window's outer rectangle (frame included) in window units: what PlaceForm restores.
void FormRectInUnits(const QWidget* form, double& left, double& top, double& width, double& height);

// Forgets the frames seen so far, so that the next window placed before it is framed is placed
// as the program's first window is: with no frame known.
void ForgetSeenFrames();

// A one-pixel raised frame on the very edge of the client area.
void DrawFormFrame(QPainter& painter, int clientWidth, int clientHeight);
// A frame thickness rings wide just outside the pixel box (left, top, width, height): raised
// has white top and left edges and dark grey bottom and right edges, sunken the reverse.
void DrawFormBevel(QPainter& painter, bool raised, int thickness, int left, int width, int top, int height);
// The same on any widget's surface (painted from its paint event).
void DrawObjectBevel(QWidget* object, bool raised, int thickness, int left, int width, int top, int height);
