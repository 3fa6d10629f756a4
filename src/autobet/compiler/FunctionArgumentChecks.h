// The argument checks of every function, called by the expression check once a
// function's bracket group has been reduced (the brackets still stand at open, close).
#pragma once

#include "autobet/compiler/StatementBuffer.h"

// Throws StatementError (a line span) when the arguments do not fit the function.
void CheckFunctionArguments(const CheckedStatement& statement, int open, int close);
