// Behaviour shared by the numeric text boxes of every window: the key filter (digits, one
// point with a set number of decimals, an optional leading minus, at most 14 whole digits)
// and the text colour by the sign of the box's number.
#pragma once

class QLineEdit;

// Filters every key typed into the box through FilterNumericKey; pasting and the context
// menu are refused (the filter refuses the clipboard keys). Calling it again changes the
// decimals and the minus; decimals < 0 removes the filter.
void SetNumericKeyFilter(QLineEdit* box, int decimals, bool allowMinus);

// Red below 0, blue above, black at 0, by the box's leading number.
void ColorTextBoxBySign(QLineEdit* box);
