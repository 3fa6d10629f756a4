// Behaviour shared by the filtered text boxes of every window: the rule every change of a
// box's text keeps, whatever its road; the numeric filter (digits, one point with a set
// number of decimals, an optional leading minus, at most 14 whole digits) over it; the text
// colour by the sign of the box's number; and the edit field of a combo box, which holds
// what the user typed.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;

// The one filter of a box, on every road into it: typing, Ctrl+V, Shift+Insert, the context
// menu's Paste, the middle-click paste of the selection and a drop all leave the box as it was
// when the text they would make breaks the rule (nothing of a refused paste goes in). A key
// typed with Alt or Ctrl held is a command of the box or the window, or nothing: never text.
// The program's own setText is not judged. Calling it again changes the rule; an empty rule
// removes the filter. A box that holds a number shows the program's decimal point: under the
// user's decimal comma each ',' that a road brings into it (a paste, a drop) becomes '.'
// before the rule judges the text, and the box then holds that.
using TextRule = std::function<bool(const QString& text)>;
enum class BoxHolds { Text, Number };
void SetTextRule(QLineEdit* box, TextRule rule, BoxHolds holds = BoxHolds::Text);

// The length limit of a box, 0 for none. A box with a rule holds its limit in the rule, and a
// text longer than it is refused whole on every road, as any text the rule refuses: the box
// itself cuts nothing (a line edit's own maximum length would cut a paste to fit before the
// rule sees it, so that "1.234" would go into a 4-character box as "1.23"). The rule counts
// characters: one outside the Basic Multilingual Plane is one, where the line edit's own
// maximum length counts its two UTF-16 units. The rule takes over the box's maximum length
// when it is set, and gives it back when it is removed; set the limit of a box that has a rule
// through SetTextLimit, never the box's own maximum length.
void SetTextLimit(QLineEdit* box, int limit);
int TextLimit(const QLineEdit* box);

// A box of free text that holds no more characters than the field it is kept in: the box's
// one filter, with no rule but the limit, on every road into it.
void SetCharacterLimit(QLineEdit* box, int characters);

// The numeric filter: each key typed passes FilterNumericKey and every whole text
// NumericTextPasses, with the box's length limit. Calling it again changes the decimals and
// the minus; decimals < 0 removes the filter. The keypad's decimal key and, under the user's
// decimal comma, the ',' key type the point.
void SetNumericKeyFilter(QLineEdit* box, int decimals, bool allowMinus);

// The character a key types into a number box, for FilterNumericKey: the keypad's decimal key
// is the point whatever character the keyboard layout gives it (KP_Decimal '.', KP_Separator
// ','); 0 when the key types no printable character.
int NumericKeyCharacter(const QKeyEvent* key);
// Types the character FilterNumericKey made of the key (a ',' or the keypad's key become '.')
// when it is not the key's own text, and says so: the caller then drops the key.
bool TypeFilteredCharacter(QLineEdit* box, const QKeyEvent* key, int filtered);

// The decimal mark of the user's locale (QLocale's, as the desktop session names it: LC_ALL,
// LC_NUMERIC, LANG), installed for the engine's typed amounts.
void InstallUserDecimalMarkOfLocale();

// Red below 0, blue above, black at 0, by the box's leading number.
void ColorTextBoxBySign(QLineEdit* box);

// Makes the combo box editable, its edit field holding exactly what the user types: the box
// completes nothing from its list (Qt's own completer would fill in an item that begins with
// the typed text, ignoring case, and put the item in place of a text that equals it but for
// case when the field loses the focus), and Enter adds nothing to the list (Qt's default would
// append what was typed). The list stays the drop-down the caller filled.
void MakeComboBoxEditable(QComboBox* box);
