// What the log windows share: the message box in one call, colours from the engine's
// 0xRRGGBB numbers, and keeping a window's place in its four settings.
#pragma once

#include <QColor>
#include <cstdint>
#include <string>

class QWidget;

// Shows the program's message box; returns Messages.MessageAnswer.
std::int32_t TellUser(const std::string& text, const std::string& title, std::int32_t helpId, std::int32_t flags);

inline QColor ColorOfRgb(std::int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Stores the window's outer rectangle (window units) unless it is minimised; true when its
// left or top changed.
bool StoreWindowPlace(const QWidget* window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                      std::int32_t& height);
