/*
 * Turns a line of older script wording into newer wording by running it through a fixed list of
 * search and replacement pairs. TranslateLegacyText takes the entries in table order, so an entry
 * can rely on what earlier ones have rewritten; ReplaceLegacyPhrase applies one entry alone. Both
 * hand the work to Replace, which searches a lower-cased copy but edits the line itself, so the
 * two must stay in step. A hash of adjacent character pairs skips entries that cannot match. Some
 * entries need a follow-up, which can fail with a reason.
 */
#include "autobet/scripts/LegacyPhrases.h"

#include <algorithm>

namespace {

// The order is part of the data. Several long phrases stand before a shorter one they contain, as
// "have won more than" before "have won". Some entries prepare others: "don't pass odds" becomes
// "dont pass odds", "DontPass odds" and then "DontPassOdds". A word that must survive a later
// entry is written in a masked form: "next roll" becomes "Next r*ll", so " roll " does not delete
// it, and the entry for "r*ll" restores it afterwards; " w**n " does the same for "when". Search
// texts are lower case because they are compared with the lower-cased copy.
constexpr std::array<LegacyPhrase, LegacyPhraseCount> Table{{
    {"~+", "~+"},                                                       // 1
    {":", ""},                                                          // 2
    {". . .", ""},                                                      // 3
    {"# ", "#"},                                                        // 4
    {"$ ", "$"},                                                        // 5
    {" %", "%"},                                                        // 6
    {" set ", " "},                                                     // 7
    {"value of", ""},                                                   // 8
    {" and when ", " and 'and w**n "},                                  // 9
    {" and while ", " and "},                                           // 10
    {" xor when ", " Xor 'xor w**n "},                                  // 11
    {" xor while ", " Xor "},                                           // 12
    {" or when ", " Or 'or w**n "},                                     // 13
    {" or while ", " Or "},                                             // 14
    {" while ", " If "},                                                // 15
    {" when ", " If 'When "},                                           // 16
    {" w**n ", " when "},                                               // 17
    {" ref #", "(CheckStack", LegacyFollowUp::CloseReference},          // 18
    {" ref#", "(CheckStack", LegacyFollowUp::CloseReference},           // 19
    {" ref ", "(CheckStack", LegacyFollowUp::CloseReference},           // 20
    {"stack #", "Stack"},                                               // 21
    {"stack#", "Stack"},                                                // 22
    {"stack01", "Stack1"},                                              // 23
    {"stack02", "Stack2"},                                              // 24
    {"stack03", "Stack3"},                                              // 25
    {"stack04", "Stack4"},                                              // 26
    {"stack05", "Stack5"},                                              // 27
    {"stack06", "Stack6"},                                              // 28
    {"stack07", "Stack7"},                                              // 29
    {"stack08", "Stack8"},                                              // 30
    {"stack09", "Stack9"},                                              // 31
    {"chip-stack", "CheckStack"},                                       // 32
    {"chip stack", "CheckStack"},                                       // 33
    {"pass-line", "PassLine"},                                          // 34
    {"pass line", "PassLine"},                                          // 35
    {"passline odds", "PassLineOdds"},                                  // 36
    {"is not named", "<>", LegacyFollowUp::CheckStackName},             // 37
    {"is named", "=", LegacyFollowUp::CheckStackName},                  // 38
    {"don't", "dont"},                                                  // 39
    {"dont pass", "DontPass"},                                          // 40
    {"dont come", "DontCome"},                                          // 41
    {"come odds", "ComeOdds"},                                          // 42
    {"dontpass odds", "DontPassOdds"},                                  // 43
    {"come 4", "Come4"},                                                // 44
    {"come 5", "Come5"},                                                // 45
    {"come 6", "Come6"},                                                // 46
    {"come 8", "Come8"},                                                // 47
    {"come 9", "Come9"},                                                // 48
    {"come 10", "Come10"},                                              // 49
    {"4 odds", "Odds4"},                                                // 50
    {"5 odds", "Odds5"},                                                // 51
    {"6 odds", "Odds6"},                                                // 52
    {"8 odds", "Odds8"},                                                // 53
    {"9 odds", "Odds9"},                                                // 54
    {"10 odds", "Odds10"},                                              // 55
    {"lay 4", "Lay4"},                                                  // 56
    {"lay 5", "Lay5"},                                                  // 57
    {"lay 6", "Lay6"},                                                  // 58
    {"lay 8", "Lay8"},                                                  // 59
    {"lay 9", "Lay9"},                                                  // 60
    {"lay 10", "Lay10"},                                                // 61
    {"place 4", "Place4"},                                              // 62
    {"place 5", "Place5"},                                              // 63
    {"place 6", "Place6"},                                              // 64
    {"place 8", "Place8"},                                              // 65
    {"place 9", "Place9"},                                              // 66
    {"place 10", "Place10"},                                            // 67
    {"buy 4", "Buy4"},                                                  // 68
    {"buy 5", "Buy5"},                                                  // 69
    {"buy 6", "Buy6"},                                                  // 70
    {"buy 8", "Buy8"},                                                  // 71
    {"buy 9", "Buy9"},                                                  // 72
    {"buy 10", "Buy10"},                                                // 73
    {"c and e", "CandE"},                                               // 74
    {"game rolls", "# of r*lls"},                                       // 75
    {"game passes", "# of passes"},                                     // 76
    {"shooter passes", "# of passes shooter"},                          // 77
    {"game misses", "# of misses"},                                     // 78
    {"shooter misses", "# of misses shooter"},                          // 79
    {"come-out", "comeout"},                                            // 80
    {"on each pass", "Shooter passes"},                                 // 81
    {"on each miss", "Shooter misses"},                                 // 82
    {"on each roll", "the dice r*ll"},                                  // 83
    {"next roll", "Next r*ll"},                                         // 84
    {"last roll", "Last r*ll"},                                         // 85
    {"out roll", "out r*ll"},                                           // 86
    {" over ", " more than "},                                          // 87
    {"have won each", "win"},                                           // 88
    {"have won more than", "wins >"},                                   // 89
    {"have won", "wins ="},                                             // 90
    {"has won less than", "wins <"},                                    // 91
    {"has won more than", "wins >"},                                    // 92
    {"has not won each", "wins"},                                       // 93
    {"has won each", "wins"},                                           // 94
    {"has not won", "wins <>"},                                         // 95
    {"has won", "wins ="},                                              // 96
    {"have lost each", "lose"},                                         // 97
    {"have lost more than", "lose >"},                                  // 98
    {"have lost", "lose ="},                                            // 99
    {"has lost less than", "loses <"},                                  // 100
    {"has lost more than", "loses >"},                                  // 101
    {"has not lost each", "loses"},                                     // 102
    {"has lost each", "loses"},                                         // 103
    {"has not lost", "losses <>"},                                      // 104
    {"has lost", "losses ="},                                           // 105
    {"auto-lay full odds", "AutoLay full odds"},                        // 106
    {"auto-take full odds", "AutoTake full odds"},                      // 107
    {"auto-handle", "AutoHandle"},                                      // 108
    {"auto-remove", "AutoDown"},                                        // 109
    {"autohandle winnings", "AutoHandle winning bets"},                 // 110
    {"same bet - take winnings", "same bet / take winnings"},           // 111
    {"auto-bet", "AutoBet"},                                            // 112
    {"initializing autobet", "Initializing script"},                    // 113
    {"auto-rolling", "AutoRolling"},                                    // 114
    {"hyper-drive", "HyperDrive"},                                      // 115
    {"bets to", "bets ="},                                              // 116
    {"display message", "Show Message"},                                // 117
    {"reset rolls", "reset r*lls"},                                     // 118
    {"reset table", "Start new session"},                               // 119
    {"get input and bet it", "Bet input()"},                            // 120
    {"highest of ", "Highest(", LegacyFollowUp::CloseArgument},         // 121
    {"lowest of ", "Lowest(", LegacyFollowUp::CloseArgument},           // 122
    {"average of ", "Average(", LegacyFollowUp::CloseArgument},         // 123
    {"last answer ", "Answer "},                                        // 124
    {"die ", "Die"},                                                    // 125
    {", face ", " Face"},                                               // 126
    {"output to file.", "Output to file"},                              // 127
    {"open file", "Open / clear file"},                                 // 128
    {"output to file message", "Output to file"},                       // 129
    {"new line.", "new line"},                                          // 130
    {"highest bankroll", "high bankroll"},                              // 131
    {"lowest bankroll", "low bankroll"},                                // 132
    {"bankroll (", "average bankroll("},                                // 133
    {"all roll average", "0"},                                          // 134
    {"roll average", ""},                                               // 135
    {"go to", "GoTo"},                                                  // 136
    {"\"for\"", "FOR"},                                                 // 137
    {"\"against\"", "AGAINST"},                                         // 138
    {"\"for' or 'against\"", "FOR or AGAINST"},                         // 139
    {"\"yes\"", "YES"},                                                 // 140
    {"\"no\"", "NO"},                                                   // 141
    {"invoke \"show steps\"", "Show steps"},                            // 142
    {"shooter's point", "point"},                                       // 143
    {"for this shooter ", "shooter "},                                  // 144
    {"for the last shooter ", "last shooter "},                         // 145
    {"the #of", "The # of"},                                            // 146
    {" in the atm ", " "},                                              // 147
    {" from the atm ", " "},                                            // 148
    {" deposit ", " ATM Deposit "},                                     // 149
    {" withdraw ", " ATM Withdraw "},                                   // 150
    {" to true ", " = true "},                                          // 151
    {" is true ", " = true "},                                          // 152
    {" to false ", " = false "},                                        // 153
    {" is false ", " = false "},                                        // 154
    {"1-1", "1.1"},                                                     // 155
    {"1-2", "1.2"},                                                     // 156
    {"1-3", "1.3"},                                                     // 157
    {"1-4", "1.4"},                                                     // 158
    {"1-5", "1.5"},                                                     // 159
    {"1-6", "1.6"},                                                     // 160
    {"2-1", "2.1"},                                                     // 161
    {"2-2", "2.2"},                                                     // 162
    {"2-3", "2.3"},                                                     // 163
    {"2-4", "2.4"},                                                     // 164
    {"2-5", "2.5"},                                                     // 165
    {"2-6", "2.6"},                                                     // 166
    {"3-1", "3.1"},                                                     // 167
    {"3-2", "3.2"},                                                     // 168
    {"3-3", "3.3"},                                                     // 169
    {"3-4", "3.4"},                                                     // 170
    {"3-5", "3.5"},                                                     // 171
    {"3-6", "3.6"},                                                     // 172
    {"4-1", "4.1"},                                                     // 173
    {"4-2", "4.2"},                                                     // 174
    {"4-3", "4.3"},                                                     // 175
    {"4-4", "4.4"},                                                     // 176
    {"4-5", "4.5"},                                                     // 177
    {"4-6", "4.6"},                                                     // 178
    {"5-1", "5.1"},                                                     // 179
    {"5-2", "5.2"},                                                     // 180
    {"5-3", "5.3"},                                                     // 181
    {"5-4", "5.4"},                                                     // 182
    {"5-5", "5.5"},                                                     // 183
    {"5-6", "5.6"},                                                     // 184
    {"6-1", "6.1"},                                                     // 185
    {"6-2", "6.2"},                                                     // 186
    {"6-3", "6.3"},                                                     // 187
    {"6-4", "6.4"},                                                     // 188
    {"6-5", "6.5"},                                                     // 189
    {"6-6", "6.6"},                                                     // 190
    {"any 3 ", "3 "},                                                   // 191
    {"any 4 ", "4 "},                                                   // 192
    {"any 5 ", "5 "},                                                   // 193
    {"any 6 ", "6 "},                                                   // 194
    {"any 7 ", "7 "},                                                   // 195
    {"any 8 ", "8 "},                                                   // 196
    {"any 9 ", "9 "},                                                   // 197
    {"any 10 ", "10 "},                                                 // 198
    {"any 11 ", "11 "},                                                 // 199
    {"a 2 ", "2 "},                                                     // 200
    {"a 3 ", "3 "},                                                     // 201
    {"a 4 ", "4 "},                                                     // 202
    {"a hard 4 ", "2.2 "},                                              // 203
    {"a 5 ", "5 "},                                                     // 204
    {"a 6 ", "6 "},                                                     // 205
    {"a hard 6 ", "3.3 "},                                              // 206
    {"a 7 ", "7 "},                                                     // 207
    {"a 8 ", "8 "},                                                     // 208
    {"a hard 8 ", "4.4 "},                                              // 209
    {"a 9 ", "9 "},                                                     // 210
    {"a 10 ", "10 "},                                                   // 211
    {"a hard 10 ", "5.5 "},                                             // 212
    {"a 11 ", "11 "},                                                   // 213
    {"a 12 ", "12 "},                                                   // 214
    {"a 2,3,or 12", "any(2, 3, 12)"},                                   // 215
    {"a 2,3,4,9,10,11,or 12", "any(2, 3, 4, 9, 10, 11, 12)"},           // 216
    {"a 4,5,6,8,9,or 10", "any(4, 5, 6, 8, 9, 10)"},                    // 217
    {"5, 6, 8, or 9", "5,6,8,or 9"},                                    // 218
    {"4, 5, 9, or 10", "4,5,9,or 10"},                                  // 219
    {"4, 6, 8, or 10", "4,6,8,or 10"},                                  // 220
    {"4, 5, or 6", "4,5,or 6"},                                         // 221
    {"8, 9, or 10", "8,9,or 10"},                                       // 222
    {"number group 4,10", "any(4, 10)"},                                // 223
    {"number group 5,9", "any(5, 9)"},                                  // 224
    {"number group 6,8", "any(6, 8)"},                                  // 225
    {"number 2,3,4,9,10,11,or 12", "any(2, 3, 4, 9, 10, 11, 12)"},      // 226
    {"number 4,5,6,8,9,or 10", "any(4, 5, 6, 8, 9, 10)"},               // 227
    {"number 2,3,7,11,or 12", "any(2, 3, 7, 11, 12)"},                  // 228
    {"number 2,3,11,or 12", "any(2, 3, 11, 12)"},                       // 229
    {"number 5,6,8,or 9", "any(5, 6, 8, 9)"},                           // 230
    {"number 4,5,9,or 10", "any(4, 5, 9, 10)"},                         // 231
    {"number 2,3,or 12", "any(2, 3, 12)"},                              // 232
    {"number 4,5,or 6", "any(4, 5, 6)"},                                // 233
    {"number 8,9,or 10", "any(8, 9, 10)"},                              // 234
    {"number 2 or 12", "any(2, 12)"},                                   // 235
    {"number 3 or 11", "any(3, 11)"},                                   // 236
    {"number 4 or 10", "any(4, 10)"},                                   // 237
    {"number 5 or 9", "any(5, 9)"},                                     // 238
    {"number 6 or 8", "any(6, 8)"},                                     // 239
    {"number 2 or 3", "any(2, 3)"},                                     // 240
    {"number 3 or 12", "any(3, 12)"},                                   // 241
    {"number 7 or 11", "any(7, 11)"},                                   // 242
    {"number 11 or 12", "any(11, 12)"},                                 // 243
    {"number 2 (1.1)", "2"},                                            // 244
    {"number 3 (1.2) or (2.1)", "3"},                                   // 245
    {"number 3 (1.2)", "1.2"},                                          // 246
    {"number 3 (2.1)", "2.1"},                                          // 247
    {"number 4 (1.3) or (3.1)", "any(1.3, 3.1)"},                       // 248
    {"number 4 (1.3)", "1.3"},                                          // 249
    {"number 4 (3.1)", "3.1"},                                          // 250
    {"hard 4 (2.2)", "2.2"},                                            // 251
    {"number 5 (1.4) or (4.1)", "any(1.4, 4.1)"},                       // 252
    {"number 5 (2.3) or (3.2)", "any(2.3, 3.2)"},                       // 253
    {"number 5 (1.4)", "1.4"},                                          // 254
    {"number 5 (4.1)", "4.1"},                                          // 255
    {"number 5 (2.3)", "2.3"},                                          // 256
    {"number 5 (3.2)", "3.2"},                                          // 257
    {"number 6 (1.5) or (5.1)", "any(1.5, 5.1)"},                       // 258
    {"number 6 (2.4) or (4.2)", "any(2.4, 4.2)"},                       // 259
    {"number 6 (1.5)", "1.5"},                                          // 260
    {"number 6 (5.1)", "5.1"},                                          // 261
    {"number 6 (2.4)", "2.4"},                                          // 262
    {"number 6 (4.2)", "4.2"},                                          // 263
    {"hard 6 (3.3)", "3.3"},                                            // 264
    {"number 7 (1.6) or (6.1)", "any(1.6, 6.1)"},                       // 265
    {"number 7 (2.5) or (5.2)", "any(2.5, 5.2)"},                       // 266
    {"number 7 (3.4) or (4.3)", "any(3.4, 4.3)"},                       // 267
    {"number 7 (1.6)", "1.6"},                                          // 268
    {"number 7 (6.1)", "6.1"},                                          // 269
    {"number 7 (2.5)", "2.5"},                                          // 270
    {"number 7 (5.2)", "5.2"},                                          // 271
    {"number 7 (3.4)", "3.4"},                                          // 272
    {"number 7 (4.3)", "4.3"},                                          // 273
    {"number 8 (2.6) or (6.2)", "any(2.6, 6.2)"},                       // 274
    {"number 8 (3.5) or (5.3)", "any(3.5, 5.3)"},                       // 275
    {"number 8 (2.6)", "2.6"},                                          // 276
    {"number 8 (6.2)", "6.2"},                                          // 277
    {"number 8 (3.5)", "3.5"},                                          // 278
    {"number 8 (5.3)", "5.3"},                                          // 279
    {"hard 8 (4.4)", "4.4"},                                            // 280
    {"number 9 (3.6) or (6.3)", "any(3.6, 6.3)"},                       // 281
    {"number 9 (4.5) or (5.4)", "any(4.5, 5.4)"},                       // 282
    {"number 9 (3.6)", "3.6"},                                          // 283
    {"number 9 (6.3)", "6.3"},                                          // 284
    {"number 9 (4.5)", "4.5"},                                          // 285
    {"number 9 (5.4)", "5.4"},                                          // 286
    {"number 10 (4.6) or (6.4)", "any(4.6, 6.4)"},                      // 287
    {"number 10 (4.6)", "4.6"},                                         // 288
    {"number 10 (6.4)", "6.4"},                                         // 289
    {"hard 10 (5.5)", "5.5"},                                           // 290
    {"number 11 (5.6) or (6.5)", "11"},                                 // 291
    {"number 11 (5.6)", "5.6"},                                         // 292
    {"number 11 (6.5)", "6.5"},                                         // 293
    {"number 12 (6.6)", "12"},                                          // 294
    {"any number", "any(4, 5, 6, 8, 9, 10)"},                           // 295
    {"hard 4", "Hard4"},                                                // 296
    {"hard 6", "Hard6"},                                                // 297
    {"hard 8", "Hard8"},                                                // 298
    {"hard 10", "Hard10"},                                              // 299
    {"the dice total =", ""},                                           // 300
    {"the number", ""},                                                 // 301
    {"has rolled in the last", "*1 "},                                  // 302
    {"has not rolled in the last", "*2 "},                              // 303
    {"has rolled each", "= dice total"},                                // 304
    {"has not rolled each", "<> dice total"},                           // 305
    {"has rolled more than each", "*3 0"},                              // 306
    {"has rolled more than", "*3 "},                                    // 307
    {"has rolled less than each", "*4 0"},                              // 308
    {"has rolled less than", "*4 "},                                    // 309
    {"has not rolled", "*5 "},                                          // 310
    {"has rolled", "*6 "},                                              // 311
    {"rolls in the game", "r*lls current session"},                     // 312
    {"rolls shooter", "r*lls shooter"},                                 // 313
    {"rolls last shooter", "r*lls last shooter"},                       // 314
    {" hop ", " Hop"},                                                  // 315
    {"all bets", "all(bets)"},                                          // 316
    {"all lay bets", "all(Lay bets)"},                                  // 317
    {"all dontcome bets", "all(DontCome bets)"},                        // 318
    {"all dontcomeodds bets", "all(DontComeOdds bets)"},                // 319
    {"all come bets", "all(Come bets)"},                                // 320
    {"all comeodds bets", "all(ComeOdds bets)"},                        // 321
    {"all inside place bets", "all(inside Place bets)"},                // 322
    {"all outside place bets", "all(outside Place bets)"},              // 323
    {"all place bets", "all(Place bets)"},                              // 324
    {"all buy bets", "all(Buy bets)"},                                  // 325
    {"all checkstacks", "all(CheckStacks)"},                            // 326
    {"all checkstack names", "all(CheckStackNames)"},                   // 327
    {"any bet", "any(bets)"},                                           // 328
    {"any lay bet", "any(Lay bets)"},                                   // 329
    {"any dontcome bet", "any(DontCome bets)"},                         // 330
    {"any dontcomeodds bet", "any(DontComeOdds bets)"},                 // 331
    {"any come bet", "any(Come bets)"},                                 // 332
    {"any comeodds bet", "any(ComeOdds bets)"},                         // 333
    {"any place bet", "any(Place bets)"},                               // 334
    {"any buy bet", "any(Buy bets)"},                                   // 335
    {"any checkstacks", "any(CheckStacks)"},                            // 336
    {"any checkstack names", "any(CheckStackNames)"},                   // 337
    {"total #of current wagers", "Sum(current # bets wagered)"},        // 338
    {"total $of current wagers", "Sum(current $ bets wagered)"},        // 339
    {"total #of decided wagers", "Sum(total # bets wagered)"},          // 340
    {"total $of decided wagers", "Sum(total $ bets wagered)"},          // 341
    {"total bets number more than", "Count(bets) is more than"},        // 342
    {"total bets number less than", "Count(bets) is less than"},        // 343
    {"total bets number", "Count(bets) ="},                             // 344
    {"total bets", "Sum(bets)"},                                        // 345
    {"total lay bets number more than", "Count(Lay bets) is more than"},// 346
    {"total lay bets number less than", "Count(Lay bets) is less than"},// 347
    {"total lay bets number", "Count(Lay bets) ="},                     // 348
    {"total lay bets", "Sum(Lay bets)"},                                // 349
    {"total dontcome bets number more than", "Count(DontCome bets) is more than"},// 350
    {"total dontcome bets number less than", "Count(DontCome bets) is less than"},// 351
    {"total dontcome bets number", "Count(DontCome bets) ="},           // 352
    {"total dontcome bets", "Sum(DontCome bets)"},                      // 353
    {"total dontcomeodds bets number more than", "Count(DontComeOdds bets) is more than"},// 354
    {"total dontcomeodds bets number less than", "Count(DontComeOdds bets) is less than"},// 355
    {"total dontcomeodds bets number", "Count(DontComeOdds bets) ="},   // 356
    {"total dontcomeodds bets", "Sum(DontComeOdds bets)"},              // 357
    {"total come bets number more than", "Count(Come bets) is more than"},// 358
    {"total come bets number less than", "Count(Come bets) is less than"},// 359
    {"total come bets number", "Count(Come bets) ="},                   // 360
    {"total come bets", "Sum(Come bets)"},                              // 361
    {"total comeodds bets number more than", "Count(ComeOdds bets) is more than"},// 362
    {"total comeodds bets number less than", "Count(ComeOdds bets) is less than"},// 363
    {"total comeodds bets number", "Count(ComeOdds bets) ="},           // 364
    {"total comeodds bets", "Sum(ComeOdds bets)"},                      // 365
    {"total inside place bets number more than", "Count(Inside Place bets) is more than"},// 366
    {"total inside place bets number less than", "Count(Inside Place bets) is less than"},// 367
    {"total inside place bets number", "Count(Inside Place bets) ="},   // 368
    {"total inside place bets", "Sum(Inside Place bets)"},              // 369
    {"total outside place bets number more than", "Count(Outside Place bets) is more than"},// 370
    {"total outside place bets number less than", "Count(Outside Place bets) is less than"},// 371
    {"total outside place bets number", "Count(Outside Place bets) ="}, // 372
    {"total outside place bets", "Sum(Outside Place bets)"},            // 373
    {"total place bets number more than", "Count(Place bets) is more than"},// 374
    {"total place bets number less than", "Count(Place bets) is less than"},// 375
    {"total place bets number", "Count(Place bets) ="},                 // 376
    {"total place bets", "Sum(Place bets)"},                            // 377
    {"total buy bets number more than", "Count(Buy bets) is more than"},// 378
    {"total buy bets number less than", "Count(Buy bets) is less than"},// 379
    {"total buy bets number", "Count(Buy bets) ="},                     // 380
    {"total buy bets", "Sum(Buy bets)"},                                // 381
    {"bets) loses", "bets lose)"},                                      // 382
    {"bets) wins", "bets win)"},                                        // 383
    {" rolls ", " "},                                                   // 384
    {" roll ", " "},                                                    // 385
    {"r*ll", "roll"},                                                   // 386
    {" times ", " "},                                                   // 387
    {" time ", " "},                                                    // 388
    {" each ", " "},                                                    // 389
    {"reset ", "'Reset "},                                              // 390
    {"close file", "'Close file"},                                      // 391
    {"all flags", "'all flags"},                                        // 392
    {"any flag", "'any flag"},                                          // 393
    {" flag ", "'flag "},                                               // 394
}};

// Maps only the ASCII letters A to Z and leaves other bytes as they are, so one character in gives
// one character out and the result does not depend on the locale.
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keeps the copy exactly as long as the text, so that a position found in the copy is valid in the
// text. The copy must be made again after an edit that moves characters.
void LowerInto(const std::string& text, std::string& lower)
{
    lower.resize(text.size());
    std::transform(text.begin(), text.end(), lower.begin(), LowerChar);
}

// Position of the first double quote, npos when there is none.
std::size_t FirstQuote(const std::string& text) { return text.find('"'); }

// Every double quote between the first and the last one becomes an apostrophe.
void RepairInnerQuotes(std::string& text, std::string& lower)
{
    const std::size_t first = FirstQuote(text);
    // Without a quote, or with the only one at the very end, there is no inner quote to repair.
    if (first == std::string::npos || first + 1 >= text.size()) return;
    // With a single quote in the line last equals first and the loop does nothing.
    const std::size_t last = text.rfind('"');
    // A line reading say "a "b" c" ends as say "a 'b' c": the outer pair stays and marks the
    // quoted text. Both copies are changed at the same place, so no new lower-casing is needed.
    // Two quoted words are affected as well: "for" or "against" becomes "for' or 'against", which
    // is exactly the spelling that table entry 139 searches for.
    for (std::size_t p = first + 1; p < last; ++p)
        if (text[p] == '"') text[p] = lower[p] = '\'';
}

// A position found before the first double quote (quote: npos when there is none).
bool BeforeQuote(std::size_t position, std::size_t quote)
{
    // The comparison is strict, so a position at the quote itself does not count. Without a quote
    // each position that was found counts; npos is refused first, since a missing quote would
    // otherwise let it through.
    return position != std::string::npos && (quote == std::string::npos || position < quote);
}

// Wraps the line in quotes so that a reason shows where it starts and ends, outer blanks included.
std::string Shown(const std::string& text) { return "\"" + text + "\""; }

// The closing parenthesis of a CheckStack reference: the first blank after the inserted
// word becomes ") "; a quoted text right after the reference gets ")" before it.
void CloseReferenceAfter(std::string& text, std::size_t after)
{
    // after is the position just behind the inserted "(CheckStack", so the blank sought from there
    // is the one that ends the reference.
    const std::size_t quote = FirstQuote(text);
    const std::size_t blank = text.find(' ', after);
    // "Bet ref #3 on 6" has become "Bet(CheckStack3 on 6" by now; the blank after the 3 is
    // replaced and the line reads "Bet(CheckStack3) on 6".
    if (BeforeQuote(blank, quote)) {
        text.replace(blank, 1, ") ");
    } else if (quote != std::string::npos && quote >= after) {
        // No blank stands between the inserted word and the quote, so the parenthesis goes
        // directly before the quote: x(CheckStack"Low" becomes x(CheckStack)"Low".
        text.insert(quote, ")");
    } else {
        // With neither a blank nor a quote to end it, the reference runs to the end of the line:
        // "Bet(CheckStack3" becomes "Bet(CheckStack3)".
        text += ')';
    }
}

// A CheckStack name test: everything before the CheckStack word is blanked (keeping the
// width), and the word becomes "CheckStackName".
bool NameCheckStack(std::string& text, const std::string& lower, std::string& reason)
{
    // Looks in lower, which Replace has made again just before the call; with the older copy the
    // position might not fit the text once the phrase has been replaced.
    const std::size_t at = lower.find("checkstack");
    // A CheckStack word inside the quoted text is part of that text and not a reference, so
    // finding it only there is a failure like finding none.
    if (!BeforeQuote(at, FirstQuote(text))) {
        reason = "A name test has no CheckStack to name: " + Shown(text);
        return false;
    }
    // The 10 is the length of "checkstack". Under entry 38 the line if CheckStack3 is named "Low"
    // arrives here as if CheckStack3 = "Low"; the word starts at position 3, so the result is
    // three blanks followed by CheckStackName3 = "Low". What follows the word is kept, which
    // carries the number over.
    text = std::string(at, ' ') + "CheckStackName" + text.substr(at + 10);
    return true;
}

// The argument list of Highest, Lowest or Average closes before " on ", else " to ", else
// " from ".
bool CloseArgumentList(std::string& text, std::string& reason)
{
    const std::size_t quote = FirstQuote(text);
    // The words are tried in order of preference, not of position: an " on " before the quote wins
    // over a " to " that stands earlier in the line.
    for (const char* word : {" on ", " to ", " from "}) {
        const std::size_t at = text.find(word);
        // find gives the first occurrence, so when that one lies behind the quote no other can lie
        // before it, and the next word is tried.
        if (BeforeQuote(at, quote)) {
            // Only the blank in front of the word is replaced, so the word itself stays:
            // "Lowest(a, b to c" becomes "Lowest(a, b) to c".
            text.replace(at, 1, ") ");
            return true;
        }
    }
    // None of the three words stands before the quote, so there is no place to close the list. The
    // reason shows the line with the phrase already replaced.
    reason = "Highest, Lowest or Average is not followed by \"on\", \"to\" or \"from\": " + Shown(text);
    return false;
}

// Which pairs of adjacent characters a lower-cased line holds, hashed into 1024 bits. A
// phrase one of whose pairs is missing cannot occur in the line, so most of the table is
// ruled out without a search.
constexpr std::size_t PairBits = 1024;
// PairBits must be a power of two, because the mask with PairBits - 1 takes the place of a
// remainder. The casts keep a character above 127 from becoming negative. For 'a' and 'b' the sum
// is 97 * 31 + 98 = 3105, and the mask leaves slot 33; the order counts, as 'b' and 'a' give 3135
// and slot 63.
constexpr std::size_t PairSlot(char a, char b)
{
    return (static_cast<unsigned char>(a) * 31u + static_cast<unsigned char>(b)) & (PairBits - 1);
}

// The slots a phrase needs, worked out in advance. At most 24 pairs are kept, so a phrase longer
// than 25 characters is judged by its beginning alone, which can let it through without a match
// but cannot rule it out wrongly.
struct PhraseFilter {
    // A slot is below 1024 and so fits in 16 bits.
    std::array<std::uint16_t, 24> Slots{};
    // Stays 0 for a phrase of one character such as ":", which has no pair and is therefore never
    // ruled out.
    std::uint8_t Count = 0;
};

// Built on the first call and kept until the program ends, so the table is hashed only once. The
// filter at position k belongs to Table[k], and the two must be indexed alike.
const std::array<PhraseFilter, LegacyPhraseCount>& PhraseFilters()
{
    static const auto filters = [] {
        // Value-initialized, so each Count starts at 0 and can serve as the next free place in
        // Slots.
        std::array<PhraseFilter, LegacyPhraseCount> all{};
        for (std::size_t k = 0; k < Table.size(); ++k) {
            const std::string_view phrase = Table[k].Search;
            PhraseFilter& f = all[k];
            // Comparing i + 1 with the size holds for an empty phrase too, where taking 1 from the
            // unsigned size would wrap round. The second test stops at a full Slots array.
            for (std::size_t i = 0; i + 1 < phrase.size() && f.Count < f.Slots.size(); ++i)
                f.Slots[f.Count++] = static_cast<std::uint16_t>(PairSlot(phrase[i], phrase[i + 1]));
        }
        return all;
    }();
    return filters;
}

// One bit for each slot, in 1024 / 64 = 16 words. It describes the lower-cased line as it was at
// the last Build, so it has to be built again when the line changes.
struct PairIndex {
    std::array<std::uint64_t, PairBits / 64> Bits{};

    void Build(const std::string& lower)
    {
        // The same index is built again after each change of the line, so the bits of pairs that
        // are gone must be cleared; left over, they would send phrases to a search that finds
        // nothing.
        Bits.fill(0);
        for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
            const std::size_t slot = PairSlot(lower[i], lower[i + 1]);
            // Slot 700 is bit 60 of word 10, since 700 = 10 * 64 + 60. The 1 that is shifted has
            // to be 64 bits wide to reach the upper half of a word.
            Bits[slot / 64] |= std::uint64_t{1} << (slot % 64);
        }
    }
    // A false is certain, a true is only a maybe: two different pairs can share a slot, and the
    // pairs of a phrase can stand apart in the line. Replace then searches for the whole phrase,
    // so a false alarm costs time but does not change the result.
    bool MayHold(const PhraseFilter& filter) const
    {
        for (std::uint8_t i = 0; i < filter.Count; ++i)
            if ((Bits[filter.Slots[i] / 64] & (std::uint64_t{1} << (filter.Slots[i] % 64))) == 0) return false;
        return true;
    }
};

// The replacement step over a line and its lower-cased copy, kept in step; changed tells
// whether a replacement was made.
bool Replace(std::string& text, std::string& lower, const LegacyPhrase& entry, std::string& reason, bool& changed)
{
    // Has work to do when ReplaceLegacyPhrase calls, as that does not repair the quotes itself. It
    // has to come before the first quote is taken and before the search, since an entry such as
    // "for' or 'against" is written for repaired quotes.
    RepairInnerQuotes(text, lower);
    std::size_t quote = FirstQuote(text);
    std::size_t start = 0;
    // Each round handles one occurrence, from left to right. The loop ends when there is no
    // further match or the next one lies beyond the quote; both count as success, even when
    // nothing was replaced.
    while (true) {
        // Searching the copy finds the phrase whatever its case, and because both strings have the
        // same length here, the position can be used in text.
        const std::size_t at = lower.find(entry.Search, start);
        if (at == std::string::npos) return true;
        // A match that begins inside the quoted text is never replaced (one that begins at
        // the quote is).
        if (quote != std::string::npos && quote < at) return true;
        // Set even when the replacement equals the phrase, as for "~+"; the cost of that is one
        // needless rebuild of the index.
        changed = true;
        // From here until the next lower-casing, lower may differ from text in both content and
        // length, so a follow-up that reads lower needs a fresh copy first.
        text.replace(at, entry.Search.size(), entry.Replacement);
        bool ok = true;
        // Some replacements leave something to finish elsewhere in the line: a parenthesis to
        // close or a word to rename. Closing a reference has no failure to report, so only the
        // other two follow-ups set ok.
        switch (entry.FollowUp) {
        case LegacyFollowUp::None: break;
        // The position passed is just behind the inserted text. The parenthesis goes there or
        // further on, so the same position is still right for start below.
        case LegacyFollowUp::CloseReference: CloseReferenceAfter(text, at + entry.Replacement.size()); break;
        case LegacyFollowUp::CheckStackName:
            // NameCheckStack searches lower for the word, so the copy has to include the
            // replacement just made.
            LowerInto(text, lower);
            ok = NameCheckStack(text, lower, reason);
            break;
        // Looks for its words in text alone and therefore needs no fresh copy.
        case LegacyFollowUp::CloseArgument: ok = CloseArgumentList(text, reason); break;
        }
        // Leaves at once, with text partly changed and lower possibly out of date; both callers
        // pass the failure on and do not use lower again.
        if (!ok) return false;
        // The follow-up may have changed text once more, so the copy is made after it and not
        // before.
        LowerInto(text, lower);
        // The search resumes behind the inserted text. " deposit " becomes " ATM Deposit ", which
        // in lower case holds the phrase again, so resuming at the match would replace it without
        // end.
        start = at + entry.Replacement.size();
        // The edit can move the quote or remove it: replacing "yes" by YES takes both quotes away,
        // and what follows them is then open to further matches.
        quote = FirstQuote(text);
    }
}

}  // namespace

// Gives out a reference to the one constant table, so nothing is copied and the entries stay valid
// for as long as the program runs.
const std::array<LegacyPhrase, LegacyPhraseCount>& LegacyPhraseTable() { return Table; }

const LegacyPhrase& LegacyPhraseEntry(int number)
{
    // Numbers count from 1, as in the table's margin, so number 38 is Table[37]. Number 0 turns
    // into a huge index in the conversion; at() answers that, and a number past the end, with
    // std::out_of_range.
    return Table.at(static_cast<std::size_t>(number - 1));
}

// Works on a line outside a full translation and so makes its own lower-cased copy. A line without
// the phrase is a success too, though its inner double quotes have become apostrophes. False means
// that the entry's follow-up failed, with the line already partly changed.
bool ReplaceLegacyPhrase(std::string& line, const LegacyPhrase& entry, std::string& reason)
{
    std::string lower;
    LowerInto(line, lower);
    // No pair index is kept here, so the flag only serves the call and is not looked at
    // afterwards.
    bool changed = false;
    return Replace(line, lower, entry, reason, changed);
}

// Runs the translation entries over the line in one pass. On failure it stops at the entry
// concerned: the line keeps the changes made so far, and reason shows it as it stood when the
// follow-up failed. A caller that still needs the original wording has to keep its own copy.
bool TranslateLegacyText(std::string& line, std::string& reason)
{
    // The quotes are repaired once here; no entry inserts a double quote, so the repair of
    // each later step finds nothing more to do, and an entry the index rules out is skipped
    // whole.
    std::string lower;
    LowerInto(line, lower);
    // Comes before the index is built, so that the index holds the pairs with apostrophes where
    // the repair put them.
    RepairInnerQuotes(line, lower);
    const auto& filters = PhraseFilters();
    PairIndex index;
    // The index covers the whole line, quoted text included, so a phrase that occurs only inside
    // the quotes passes the filter and is then left alone by the quote test in Replace.
    index.Build(lower);
    // The numbers run upwards and no entry is visited twice, so a replacement is seen by later
    // entries only. In table order "stack #05" becomes "Stack05" by entry 21 and "Stack5" by entry
    // 27; the other way round the leading zero would stay. Likewise the "1-3" of entry 157 becomes
    // the "1.3" that entry 249 searches for. Moving an entry can therefore change the result of
    // others.
    for (int n = FirstTranslationEntry; n <= LastTranslationEntry; ++n) {
        // Entry numbers count from 1, while Table and filters count from 0.
        const std::size_t k = static_cast<std::size_t>(n - 1);
        if (!index.MayHold(filters[k])) continue;
        // Fresh for each entry, so the index is rebuilt only after an entry that made a
        // replacement.
        bool changed = false;
        if (!Replace(line, lower, Table[k], reason, changed)) return false;
        // New text can bring pairs that later phrases need. "don't pass" does not hold the pair
        // "nt"; entry 39 makes it "dont pass", and with the old index entry 40 could be ruled out,
        // so that "DontPass" would not be made.
        if (changed) index.Build(lower);
    }
    return true;
}
