// The window system's plain input box (a prompt, a title, a default answer; OK and Cancel),
// which the Find commands of the log windows use. Tests replace it.
#pragma once

#include <functional>
#include <string>

class QWidget;

// Returns the typed answer; empty after Cancel.
using PlainInputBox = std::function<std::string(const std::string& prompt, const std::string& title,
                                                const std::string& defaultAnswer)>;
void InstallPlainInputBox(PlainInputBox box);
std::string AskPlainInputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                             const std::string& defaultAnswer);
