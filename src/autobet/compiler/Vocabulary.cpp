// The auto-bet vocabulary: the ordered phrase table of the betting language.
//
// Each row pairs a lower-case phrase with the token text that replaces it. Row order is
// replacement order, so it is part of the language:
//   - a longer phrase always stands before every shorter phrase it contains;
//   - later rows are written in the output of earlier ones (" L062 " for a slash,
//     " L020 " for a bracket, " V980 " for " css ", " EX1 " for " from roll ");
//   - the first row to claim a word decides its meaning (" two " is the bet Two).
// Token words: L keyword/operator, V variable, F function, A action, X quantity,
// Y statistic, P player, H scope, S string, I list; plain numbers stay numbers.
// The players' own rows (930 on) are added by the tokeniser.
#include "autobet/compiler/Vocabulary.h"

#include <iterator>

namespace {

// Rows 1..929, in order; the comment is the row number.
constexpr VocabularyRow FixedRows[] = {
    {"(",                                                                " L020 "},                // 1
    {"[",                                                                " L020 "},                // 2
    {"{",                                                                " L020 "},                // 3
    {")",                                                                " L021 "},                // 4
    {"]",                                                                " L021 "},                // 5
    {"}",                                                                " L021 "},                // 6
    {"<>",                                                               " L051 "},                // 7
    {"<=",                                                               " L054 "},                // 8
    {"=<",                                                               " L054 "},                // 9
    {">=",                                                               " L055 "},                // 10
    {"=>",                                                               " L055 "},                // 11
    {"=",                                                                " L050 "},                // 12
    {"<",                                                                " L052 "},                // 13
    {">",                                                                " L053 "},                // 14
    {"^",                                                                " L060 "},                // 15
    {"*",                                                                " L061 "},                // 16
    {"/",                                                                " L062 "},                // 17
    {"\\",                                                               " L063 "},                // 18
    {" mod ",                                                            " L064 "},                // 19
    {"+",                                                                " L065 "},                // 20
    {"-",                                                                " L066 "},                // 21
    {"%",                                                                " L061 .01 "},            // 22
    {"&",                                                                " L074 "},                // 23
    {",",                                                                " L075 "},                // 24
    {";",                                                                " L075 "},                // 25
    {":",                                                                " L100 "},                // 26
    {" hour",                                                            " hr"},                   // 27
    {" average",                                                         " avg"},                  // 28
    {" number ",                                                         " # "},                   // 29
    {" autorolling ",                                                    " autoroll "},            // 30
    {" stop autoroll L062 hyperdrive ",                                  " A115 "},                // 31
    {" autohandle winning bets ",                                        " V670 "},                // 32
    {" autohandle losing bets ",                                         " V671 "},                // 33
    {" autotake full odds ",                                             " V700 "},                // 34
    {" autolay full odds ",                                              " V701 "},                // 35
    {" autodown place bets ",                                            " V702 "},                // 36
    {" autopass the dice ",                                              " V703 "},                // 37
    {" pass the dice ",                                                  " A118 "},                // 38
    {" open L062 append file for output ",                               " A220 "},                // 39
    {" open L062 clear file for output ",                                " A221 "},                // 40
    {" output to file ",                                                 " A223 "},                // 41
    {" atm deposit ",                                                    " A225 "},                // 42
    {" deposit atm ",                                                    " A225 "},                // 43
    {" atm withdraw ",                                                   " A226 "},                // 44
    {" withdraw atm ",                                                   " A226 "},                // 45
    {" show message ",                                                   " A210 "},                // 46
    {" ask yes L062 no question ",                                       " A211 "},                // 47
    {" yes L062 no question ",                                           " A211 "},                // 48
    {" answer ",                                                         " V3697 "},               // 49
    {" play sound ",                                                     " A212 "},                // 50
    {" playback dice roll file ",                                        " A310 "},                // 51
    {" deactivate dice roll file ",                                      " A119 "},                // 52
    {" from roll ",                                                      " EX1 "},                 // 53
    {" dice roll file end reached ",                                     " V3005 "},               // 54
    {" dice roll file next roll ",                                       " V3006 "},               // 55
    {" dice roll file length ",                                          " V3007 "},               // 56
    {" activate probability file ",                                      " A213 "},                // 57
    {" deactivate probability file ",                                    " A114 "},                // 58
    {" show steps ",                                                     " A116 "},                // 59
    {" seed rng with ",                                                  " V3655 L050 "},          // 60
    {" seed rng ",                                                       " V3655 L050 0 "},        // 61
    {" seed ",                                                           " V3655 "},               // 62
    {" select rng ",                                                     " V3672 L050 "},          // 63
    {" rng ",                                                            " V3672 "},               // 64
    {" # of ",                                                           " # "},                   // 65
    {" actual L061 .01 of rolls ",                                       " V2502 "},               // 66
    {" actual L061 .01 rolls ",                                          " V2502 "},               // 67
    {" # rolls since ",                                                  " V2501 "},               // 68
    {" # rolls ",                                                        " V2500 "},               // 69
    {" L061 .01 of rolls ",                                              " V2502 "},               // 70
    {" L061 .01 rolls ",                                                 " V2502 "},               // 71
    {" rolls per hr ",                                                   " V3603 "},               // 72
    {" next roll is a comeout roll ",                                    " V3704 "},               // 73
    {" next roll is not a comeout roll ",                                " V3705 "},               // 74
    {" last roll was a comeout roll ",                                   " V3706 "},               // 75
    {" last roll was not a comeout roll ",                               " V3707 "},               // 76
    {" minimum bet ",                                                    " V3610 "},               // 77
    {" maximum bet ",                                                    " V3611 "},               // 78
    {" # comeout rolls ",                                                " V2600 "},               // 79
    {" L061 .01 of comeout rolls ",                                      " V2601 "},               // 80
    {" L061 .01 comeout rolls ",                                         " V2601 "},               // 81
    {" # passes ",                                                       " V2602 "},               // 82
    {" L061 .01 of passes ",                                             " V2603 "},               // 83
    {" L061 .01 passes ",                                                " V2603 "},               // 84
    {" # misses ",                                                       " V2604 "},               // 85
    {" L061 .01 of misses ",                                             " V2605 "},               // 86
    {" L061 .01 misses ",                                                " V2605 "},               // 87
    {" shooter passes ",                                                 " V3300 "},               // 88
    {" shooter misses ",                                                 " V3301 "},               // 89
    {" comeout roll ",                                                   " V3704 "},               // 90
    {" point is decided against or for ",                                " V3500 L050 0 L071 V3502 L050 "}, // 91
    {" point is decided for or against ",                                " V3500 L050 0 L071 V3502 L050 "}, // 92
    {" point is decided against ",                                       " V3500 L050 0 L071 V3510 L050 7 L071 V3502 L050 "}, // 93
    {" point is decided for ",                                           " V3500 L050 0 L071 V3510 L051 7 L071 V3502 L050 "}, // 94
    {" point is decided ",                                               " V3709 "},               // 95
    {" point is not established on ",                                    " V3500 L051 "},          // 96
    {" point is established on ",                                        " V3500 L050 "},          // 97
    {" point is not established ",                                       " V3711 "},               // 98
    {" point is established ",                                           " V3710 "},               // 99
    {" # hands completed ",                                              " V2604 Y15 "},           // 100
    {" # seven outs ",                                                   " V2604 Y15 "},           // 101
    {" # points ",                                                       " V4606 "},               // 102
    {" L061 .01 of points ",                                             " V4607 "},               // 103
    {" L061 .01 points ",                                                " V4607 "},               // 104
    {" does not exist ",                                                 " L050 0 "},              // 105
    {" exists ",                                                         " L051 0 "},              // 106
    {" exist ",                                                          " L051 0 "},              // 107
    {" shooters last point ",                                            " V3501 "},               // 108
    {" last point ",                                                     " V3501 "},               // 109
    {" shooters point ",                                                 " V3500 "},               // 110
    {" point ",                                                          " V3500 "},               // 111
    {" seven out ",                                                      " V3708 "},               // 112
    {" sevenout ",                                                       " V3708 "},               // 113
    {" 7 out ",                                                          " V3708 "},               // 114
    {" 7out ",                                                           " V3708 "},               // 115
    {" dice faces ",                                                     " V3511 "},               // 116
    {" dice combination ",                                               " V3511 "},               // 117
    {" dice combo ",                                                     " V3511 "},               // 118
    {" dice total ",                                                     " V3510 "},               // 119
    {" avg bankroll ",                                                   " F110 "},                // 120
    {" last available bankroll ",                                        " V655 "},                // 121
    {" available bankroll ",                                             " V651 "},                // 122
    {" high bankroll ",                                                  " V1302 "},               // 123
    {" low bankroll ",                                                   " V1303 "},               // 124
    {" beginning bankroll ",                                             " V1300 "},               // 125
    {" bankroll ",                                                       " V1301 "},               // 126
    {" simulated hrs ",                                                  " V1200 "},               // 127
    {" hrs ",                                                            " V1200 "},               // 128
    {" comp rate ",                                                      " V3691 "},               // 129
    {" comps ",                                                          " V1100 "},               // 130
    {" player1 ",                                                        " P1 "},                  // 131
    {" player2 ",                                                        " P2 "},                  // 132
    {" player3 ",                                                        " P3 "},                  // 133
    {" player4 ",                                                        " P4 "},                  // 134
    {" player5 ",                                                        " P5 "},                  // 135
    {" player6 ",                                                        " P6 "},                  // 136
    {" player7 ",                                                        " P7 "},                  // 137
    {" player8 ",                                                        " P8 "},                  // 138
    {" player name ",                                                    " F850 "},                // 139
    {" player ",                                                         " F050 "},                // 140
    {" new shooter ",                                                    " V3002 "},               // 141
    {" original shooter ",                                               " P12 "},                 // 142
    {" last shooter ",                                                   " P11 "},                 // 143
    {" shooter ",                                                        " P10 "},                 // 144
    {" autobettor ",                                                     " P14 "},                 // 145
    {" bettor ",                                                         " P13 "},                 // 146
    {" all players ",                                                    " P15 "},                 // 147
    {" checkstack",                                                      " cs"},                   // 148
    {" cs name",                                                         " csn"},                  // 149
    {" csname",                                                          " csn"},                  // 150
    {" name cs",                                                         " csn"},                  // 151
    {" css ",                                                            " V980 "},                // 152
    {" csns ",                                                           " V990 "},                // 153
    {" cs#",                                                             " cs"},                   // 154
    {" csn#",                                                            " csn"},                  // 155
    {" cs99 ",                                                           " V199 "},                // 156
    {" cs98 ",                                                           " V198 "},                // 157
    {" cs97 ",                                                           " V197 "},                // 158
    {" cs96 ",                                                           " V196 "},                // 159
    {" cs95 ",                                                           " V195 "},                // 160
    {" cs94 ",                                                           " V194 "},                // 161
    {" cs93 ",                                                           " V193 "},                // 162
    {" cs92 ",                                                           " V192 "},                // 163
    {" cs91 ",                                                           " V191 "},                // 164
    {" cs90 ",                                                           " V190 "},                // 165
    {" cs89 ",                                                           " V189 "},                // 166
    {" cs88 ",                                                           " V188 "},                // 167
    {" cs87 ",                                                           " V187 "},                // 168
    {" cs86 ",                                                           " V186 "},                // 169
    {" cs85 ",                                                           " V185 "},                // 170
    {" cs84 ",                                                           " V184 "},                // 171
    {" cs83 ",                                                           " V183 "},                // 172
    {" cs82 ",                                                           " V182 "},                // 173
    {" cs81 ",                                                           " V181 "},                // 174
    {" cs80 ",                                                           " V180 "},                // 175
    {" cs79 ",                                                           " V179 "},                // 176
    {" cs78 ",                                                           " V178 "},                // 177
    {" cs77 ",                                                           " V177 "},                // 178
    {" cs76 ",                                                           " V176 "},                // 179
    {" cs75 ",                                                           " V175 "},                // 180
    {" cs74 ",                                                           " V174 "},                // 181
    {" cs73 ",                                                           " V173 "},                // 182
    {" cs72 ",                                                           " V172 "},                // 183
    {" cs71 ",                                                           " V171 "},                // 184
    {" cs70 ",                                                           " V170 "},                // 185
    {" cs69 ",                                                           " V169 "},                // 186
    {" cs68 ",                                                           " V168 "},                // 187
    {" cs67 ",                                                           " V167 "},                // 188
    {" cs66 ",                                                           " V166 "},                // 189
    {" cs65 ",                                                           " V165 "},                // 190
    {" cs64 ",                                                           " V164 "},                // 191
    {" cs63 ",                                                           " V163 "},                // 192
    {" cs62 ",                                                           " V162 "},                // 193
    {" cs61 ",                                                           " V161 "},                // 194
    {" cs60 ",                                                           " V160 "},                // 195
    {" cs59 ",                                                           " V159 "},                // 196
    {" cs58 ",                                                           " V158 "},                // 197
    {" cs57 ",                                                           " V157 "},                // 198
    {" cs56 ",                                                           " V156 "},                // 199
    {" cs55 ",                                                           " V155 "},                // 200
    {" cs54 ",                                                           " V154 "},                // 201
    {" cs53 ",                                                           " V153 "},                // 202
    {" cs52 ",                                                           " V152 "},                // 203
    {" cs51 ",                                                           " V151 "},                // 204
    {" cs50 ",                                                           " V150 "},                // 205
    {" cs49 ",                                                           " V149 "},                // 206
    {" cs48 ",                                                           " V148 "},                // 207
    {" cs47 ",                                                           " V147 "},                // 208
    {" cs46 ",                                                           " V146 "},                // 209
    {" cs45 ",                                                           " V145 "},                // 210
    {" cs44 ",                                                           " V144 "},                // 211
    {" cs43 ",                                                           " V143 "},                // 212
    {" cs42 ",                                                           " V142 "},                // 213
    {" cs41 ",                                                           " V141 "},                // 214
    {" cs40 ",                                                           " V140 "},                // 215
    {" cs39 ",                                                           " V139 "},                // 216
    {" cs38 ",                                                           " V138 "},                // 217
    {" cs37 ",                                                           " V137 "},                // 218
    {" cs36 ",                                                           " V136 "},                // 219
    {" cs35 ",                                                           " V135 "},                // 220
    {" cs34 ",                                                           " V134 "},                // 221
    {" cs33 ",                                                           " V133 "},                // 222
    {" cs32 ",                                                           " V132 "},                // 223
    {" cs31 ",                                                           " V131 "},                // 224
    {" cs30 ",                                                           " V130 "},                // 225
    {" cs29 ",                                                           " V129 "},                // 226
    {" cs28 ",                                                           " V128 "},                // 227
    {" cs27 ",                                                           " V127 "},                // 228
    {" cs26 ",                                                           " V126 "},                // 229
    {" cs25 ",                                                           " V125 "},                // 230
    {" cs24 ",                                                           " V124 "},                // 231
    {" cs23 ",                                                           " V123 "},                // 232
    {" cs22 ",                                                           " V122 "},                // 233
    {" cs21 ",                                                           " V121 "},                // 234
    {" cs20 ",                                                           " V120 "},                // 235
    {" cs19 ",                                                           " V119 "},                // 236
    {" cs18 ",                                                           " V118 "},                // 237
    {" cs17 ",                                                           " V117 "},                // 238
    {" cs16 ",                                                           " V116 "},                // 239
    {" cs15 ",                                                           " V115 "},                // 240
    {" cs14 ",                                                           " V114 "},                // 241
    {" cs13 ",                                                           " V113 "},                // 242
    {" cs12 ",                                                           " V112 "},                // 243
    {" cs11 ",                                                           " V111 "},                // 244
    {" cs10 ",                                                           " V110 "},                // 245
    {" cs9 ",                                                            " V109 "},                // 246
    {" cs8 ",                                                            " V108 "},                // 247
    {" cs7 ",                                                            " V107 "},                // 248
    {" cs6 ",                                                            " V106 "},                // 249
    {" cs5 ",                                                            " V105 "},                // 250
    {" cs4 ",                                                            " V104 "},                // 251
    {" cs3 ",                                                            " V103 "},                // 252
    {" cs2 ",                                                            " V102 "},                // 253
    {" cs1 ",                                                            " V101 "},                // 254
    {" cs0 ",                                                            " V100 "},                // 255
    {" csn99 ",                                                          " V899 "},                // 256
    {" csn98 ",                                                          " V898 "},                // 257
    {" csn97 ",                                                          " V897 "},                // 258
    {" csn96 ",                                                          " V896 "},                // 259
    {" csn95 ",                                                          " V895 "},                // 260
    {" csn94 ",                                                          " V894 "},                // 261
    {" csn93 ",                                                          " V893 "},                // 262
    {" csn92 ",                                                          " V892 "},                // 263
    {" csn91 ",                                                          " V891 "},                // 264
    {" csn90 ",                                                          " V890 "},                // 265
    {" csn89 ",                                                          " V889 "},                // 266
    {" csn88 ",                                                          " V888 "},                // 267
    {" csn87 ",                                                          " V887 "},                // 268
    {" csn86 ",                                                          " V886 "},                // 269
    {" csn85 ",                                                          " V885 "},                // 270
    {" csn84 ",                                                          " V884 "},                // 271
    {" csn83 ",                                                          " V883 "},                // 272
    {" csn82 ",                                                          " V882 "},                // 273
    {" csn81 ",                                                          " V881 "},                // 274
    {" csn80 ",                                                          " V880 "},                // 275
    {" csn79 ",                                                          " V879 "},                // 276
    {" csn78 ",                                                          " V878 "},                // 277
    {" csn77 ",                                                          " V877 "},                // 278
    {" csn76 ",                                                          " V876 "},                // 279
    {" csn75 ",                                                          " V875 "},                // 280
    {" csn74 ",                                                          " V874 "},                // 281
    {" csn73 ",                                                          " V873 "},                // 282
    {" csn72 ",                                                          " V872 "},                // 283
    {" csn71 ",                                                          " V871 "},                // 284
    {" csn70 ",                                                          " V870 "},                // 285
    {" csn69 ",                                                          " V869 "},                // 286
    {" csn68 ",                                                          " V868 "},                // 287
    {" csn67 ",                                                          " V867 "},                // 288
    {" csn66 ",                                                          " V866 "},                // 289
    {" csn65 ",                                                          " V865 "},                // 290
    {" csn64 ",                                                          " V864 "},                // 291
    {" csn63 ",                                                          " V863 "},                // 292
    {" csn62 ",                                                          " V862 "},                // 293
    {" csn61 ",                                                          " V861 "},                // 294
    {" csn60 ",                                                          " V860 "},                // 295
    {" csn59 ",                                                          " V859 "},                // 296
    {" csn58 ",                                                          " V858 "},                // 297
    {" csn57 ",                                                          " V857 "},                // 298
    {" csn56 ",                                                          " V856 "},                // 299
    {" csn55 ",                                                          " V855 "},                // 300
    {" csn54 ",                                                          " V854 "},                // 301
    {" csn53 ",                                                          " V853 "},                // 302
    {" csn52 ",                                                          " V852 "},                // 303
    {" csn51 ",                                                          " V851 "},                // 304
    {" csn50 ",                                                          " V850 "},                // 305
    {" csn49 ",                                                          " V849 "},                // 306
    {" csn48 ",                                                          " V848 "},                // 307
    {" csn47 ",                                                          " V847 "},                // 308
    {" csn46 ",                                                          " V846 "},                // 309
    {" csn45 ",                                                          " V845 "},                // 310
    {" csn44 ",                                                          " V844 "},                // 311
    {" csn43 ",                                                          " V843 "},                // 312
    {" csn42 ",                                                          " V842 "},                // 313
    {" csn41 ",                                                          " V841 "},                // 314
    {" csn40 ",                                                          " V840 "},                // 315
    {" csn39 ",                                                          " V839 "},                // 316
    {" csn38 ",                                                          " V838 "},                // 317
    {" csn37 ",                                                          " V837 "},                // 318
    {" csn36 ",                                                          " V836 "},                // 319
    {" csn35 ",                                                          " V835 "},                // 320
    {" csn34 ",                                                          " V834 "},                // 321
    {" csn33 ",                                                          " V833 "},                // 322
    {" csn32 ",                                                          " V832 "},                // 323
    {" csn31 ",                                                          " V831 "},                // 324
    {" csn30 ",                                                          " V830 "},                // 325
    {" csn29 ",                                                          " V829 "},                // 326
    {" csn28 ",                                                          " V828 "},                // 327
    {" csn27 ",                                                          " V827 "},                // 328
    {" csn26 ",                                                          " V826 "},                // 329
    {" csn25 ",                                                          " V825 "},                // 330
    {" csn24 ",                                                          " V824 "},                // 331
    {" csn23 ",                                                          " V823 "},                // 332
    {" csn22 ",                                                          " V822 "},                // 333
    {" csn21 ",                                                          " V821 "},                // 334
    {" csn20 ",                                                          " V820 "},                // 335
    {" csn19 ",                                                          " V819 "},                // 336
    {" csn18 ",                                                          " V818 "},                // 337
    {" csn17 ",                                                          " V817 "},                // 338
    {" csn16 ",                                                          " V816 "},                // 339
    {" csn15 ",                                                          " V815 "},                // 340
    {" csn14 ",                                                          " V814 "},                // 341
    {" csn13 ",                                                          " V813 "},                // 342
    {" csn12 ",                                                          " V812 "},                // 343
    {" csn11 ",                                                          " V811 "},                // 344
    {" csn10 ",                                                          " V810 "},                // 345
    {" csn9 ",                                                           " V809 "},                // 346
    {" csn8 ",                                                           " V808 "},                // 347
    {" csn7 ",                                                           " V807 "},                // 348
    {" csn6 ",                                                           " V806 "},                // 349
    {" csn5 ",                                                           " V805 "},                // 350
    {" csn4 ",                                                           " V804 "},                // 351
    {" csn3 ",                                                           " V803 "},                // 352
    {" csn2 ",                                                           " V802 "},                // 353
    {" csn1 ",                                                           " V801 "},                // 354
    {" csn0 ",                                                           " V800 "},                // 355
    {" csn ",                                                            " F800 "},                // 356
    {" csn.",                                                            " F800."},                // 357
    {" cs ",                                                             " F021 "},                // 358
    {" cs.",                                                             " F021."},                // 359
    {" cs99.",                                                           " V199."},                // 360
    {" cs98.",                                                           " V198."},                // 361
    {" cs97.",                                                           " V197."},                // 362
    {" cs96.",                                                           " V196."},                // 363
    {" cs95.",                                                           " V195."},                // 364
    {" cs94.",                                                           " V194."},                // 365
    {" cs93.",                                                           " V193."},                // 366
    {" cs92.",                                                           " V192."},                // 367
    {" cs91.",                                                           " V191."},                // 368
    {" cs90.",                                                           " V190."},                // 369
    {" cs89.",                                                           " V189."},                // 370
    {" cs88.",                                                           " V188."},                // 371
    {" cs87.",                                                           " V187."},                // 372
    {" cs86.",                                                           " V186."},                // 373
    {" cs85.",                                                           " V185."},                // 374
    {" cs84.",                                                           " V184."},                // 375
    {" cs83.",                                                           " V183."},                // 376
    {" cs82.",                                                           " V182."},                // 377
    {" cs81.",                                                           " V181."},                // 378
    {" cs80.",                                                           " V180."},                // 379
    {" cs79.",                                                           " V179."},                // 380
    {" cs78.",                                                           " V178."},                // 381
    {" cs77.",                                                           " V177."},                // 382
    {" cs76.",                                                           " V176."},                // 383
    {" cs75.",                                                           " V175."},                // 384
    {" cs74.",                                                           " V174."},                // 385
    {" cs73.",                                                           " V173."},                // 386
    {" cs72.",                                                           " V172."},                // 387
    {" cs71.",                                                           " V171."},                // 388
    {" cs70.",                                                           " V170."},                // 389
    {" cs69.",                                                           " V169."},                // 390
    {" cs68.",                                                           " V168."},                // 391
    {" cs67.",                                                           " V167."},                // 392
    {" cs66.",                                                           " V166."},                // 393
    {" cs65.",                                                           " V165."},                // 394
    {" cs64.",                                                           " V164."},                // 395
    {" cs63.",                                                           " V163."},                // 396
    {" cs62.",                                                           " V162."},                // 397
    {" cs61.",                                                           " V161."},                // 398
    {" cs60.",                                                           " V160."},                // 399
    {" cs59.",                                                           " V159."},                // 400
    {" cs58.",                                                           " V158."},                // 401
    {" cs57.",                                                           " V157."},                // 402
    {" cs56.",                                                           " V156."},                // 403
    {" cs55.",                                                           " V155."},                // 404
    {" cs54.",                                                           " V154."},                // 405
    {" cs53.",                                                           " V153."},                // 406
    {" cs52.",                                                           " V152."},                // 407
    {" cs51.",                                                           " V151."},                // 408
    {" cs50.",                                                           " V150."},                // 409
    {" cs49.",                                                           " V149."},                // 410
    {" cs48.",                                                           " V148."},                // 411
    {" cs47.",                                                           " V147."},                // 412
    {" cs46.",                                                           " V146."},                // 413
    {" cs45.",                                                           " V145."},                // 414
    {" cs44.",                                                           " V144."},                // 415
    {" cs43.",                                                           " V143."},                // 416
    {" cs42.",                                                           " V142."},                // 417
    {" cs41.",                                                           " V141."},                // 418
    {" cs40.",                                                           " V140."},                // 419
    {" cs39.",                                                           " V139."},                // 420
    {" cs38.",                                                           " V138."},                // 421
    {" cs37.",                                                           " V137."},                // 422
    {" cs36.",                                                           " V136."},                // 423
    {" cs35.",                                                           " V135."},                // 424
    {" cs34.",                                                           " V134."},                // 425
    {" cs33.",                                                           " V133."},                // 426
    {" cs32.",                                                           " V132."},                // 427
    {" cs31.",                                                           " V131."},                // 428
    {" cs30.",                                                           " V130."},                // 429
    {" cs29.",                                                           " V129."},                // 430
    {" cs28.",                                                           " V128."},                // 431
    {" cs27.",                                                           " V127."},                // 432
    {" cs26.",                                                           " V126."},                // 433
    {" cs25.",                                                           " V125."},                // 434
    {" cs24.",                                                           " V124."},                // 435
    {" cs23.",                                                           " V123."},                // 436
    {" cs22.",                                                           " V122."},                // 437
    {" cs21.",                                                           " V121."},                // 438
    {" cs20.",                                                           " V120."},                // 439
    {" cs19.",                                                           " V119."},                // 440
    {" cs18.",                                                           " V118."},                // 441
    {" cs17.",                                                           " V117."},                // 442
    {" cs16.",                                                           " V116."},                // 443
    {" cs15.",                                                           " V115."},                // 444
    {" cs14.",                                                           " V114."},                // 445
    {" cs13.",                                                           " V113."},                // 446
    {" cs12.",                                                           " V112."},                // 447
    {" cs11.",                                                           " V111."},                // 448
    {" cs10.",                                                           " V110."},                // 449
    {" cs9.",                                                            " V109."},                // 450
    {" cs8.",                                                            " V108."},                // 451
    {" cs7.",                                                            " V107."},                // 452
    {" cs6.",                                                            " V106."},                // 453
    {" cs5.",                                                            " V105."},                // 454
    {" cs4.",                                                            " V104."},                // 455
    {" cs3.",                                                            " V103."},                // 456
    {" cs2.",                                                            " V102."},                // 457
    {" cs1.",                                                            " V101."},                // 458
    {" cs0.",                                                            " V100."},                // 459
    {" csn99.",                                                          " V899."},                // 460
    {" csn98.",                                                          " V898."},                // 461
    {" csn97.",                                                          " V897."},                // 462
    {" csn96.",                                                          " V896."},                // 463
    {" csn95.",                                                          " V895."},                // 464
    {" csn94.",                                                          " V894."},                // 465
    {" csn93.",                                                          " V893."},                // 466
    {" csn92.",                                                          " V892."},                // 467
    {" csn91.",                                                          " V891."},                // 468
    {" csn90.",                                                          " V890."},                // 469
    {" csn89.",                                                          " V889."},                // 470
    {" csn88.",                                                          " V888."},                // 471
    {" csn87.",                                                          " V887."},                // 472
    {" csn86.",                                                          " V886."},                // 473
    {" csn85.",                                                          " V885."},                // 474
    {" csn84.",                                                          " V884."},                // 475
    {" csn83.",                                                          " V883."},                // 476
    {" csn82.",                                                          " V882."},                // 477
    {" csn81.",                                                          " V881."},                // 478
    {" csn80.",                                                          " V880."},                // 479
    {" csn79.",                                                          " V879."},                // 480
    {" csn78.",                                                          " V878."},                // 481
    {" csn77.",                                                          " V877."},                // 482
    {" csn76.",                                                          " V876."},                // 483
    {" csn75.",                                                          " V875."},                // 484
    {" csn74.",                                                          " V874."},                // 485
    {" csn73.",                                                          " V873."},                // 486
    {" csn72.",                                                          " V872."},                // 487
    {" csn71.",                                                          " V871."},                // 488
    {" csn70.",                                                          " V870."},                // 489
    {" csn69.",                                                          " V869."},                // 490
    {" csn68.",                                                          " V868."},                // 491
    {" csn67.",                                                          " V867."},                // 492
    {" csn66.",                                                          " V866."},                // 493
    {" csn65.",                                                          " V865."},                // 494
    {" csn64.",                                                          " V864."},                // 495
    {" csn63.",                                                          " V863."},                // 496
    {" csn62.",                                                          " V862."},                // 497
    {" csn61.",                                                          " V861."},                // 498
    {" csn60.",                                                          " V860."},                // 499
    {" csn59.",                                                          " V859."},                // 500
    {" csn58.",                                                          " V858."},                // 501
    {" csn57.",                                                          " V857."},                // 502
    {" csn56.",                                                          " V856."},                // 503
    {" csn55.",                                                          " V855."},                // 504
    {" csn54.",                                                          " V854."},                // 505
    {" csn53.",                                                          " V853."},                // 506
    {" csn52.",                                                          " V852."},                // 507
    {" csn51.",                                                          " V851."},                // 508
    {" csn50.",                                                          " V850."},                // 509
    {" csn49.",                                                          " V849."},                // 510
    {" csn48.",                                                          " V848."},                // 511
    {" csn47.",                                                          " V847."},                // 512
    {" csn46.",                                                          " V846."},                // 513
    {" csn45.",                                                          " V845."},                // 514
    {" csn44.",                                                          " V844."},                // 515
    {" csn43.",                                                          " V843."},                // 516
    {" csn42.",                                                          " V842."},                // 517
    {" csn41.",                                                          " V841."},                // 518
    {" csn40.",                                                          " V840."},                // 519
    {" csn39.",                                                          " V839."},                // 520
    {" csn38.",                                                          " V838."},                // 521
    {" csn37.",                                                          " V837."},                // 522
    {" csn36.",                                                          " V836."},                // 523
    {" csn35.",                                                          " V835."},                // 524
    {" csn34.",                                                          " V834."},                // 525
    {" csn33.",                                                          " V833."},                // 526
    {" csn32.",                                                          " V832."},                // 527
    {" csn31.",                                                          " V831."},                // 528
    {" csn30.",                                                          " V830."},                // 529
    {" csn29.",                                                          " V829."},                // 530
    {" csn28.",                                                          " V828."},                // 531
    {" csn27.",                                                          " V827."},                // 532
    {" csn26.",                                                          " V826."},                // 533
    {" csn25.",                                                          " V825."},                // 534
    {" csn24.",                                                          " V824."},                // 535
    {" csn23.",                                                          " V823."},                // 536
    {" csn22.",                                                          " V822."},                // 537
    {" csn21.",                                                          " V821."},                // 538
    {" csn20.",                                                          " V820."},                // 539
    {" csn19.",                                                          " V819."},                // 540
    {" csn18.",                                                          " V818."},                // 541
    {" csn17.",                                                          " V817."},                // 542
    {" csn16.",                                                          " V816."},                // 543
    {" csn15.",                                                          " V815."},                // 544
    {" csn14.",                                                          " V814."},                // 545
    {" csn13.",                                                          " V813."},                // 546
    {" csn12.",                                                          " V812."},                // 547
    {" csn11.",                                                          " V811."},                // 548
    {" csn10.",                                                          " V810."},                // 549
    {" csn9.",                                                           " V809."},                // 550
    {" csn8.",                                                           " V808."},                // 551
    {" csn7.",                                                           " V807."},                // 552
    {" csn6.",                                                           " V806."},                // 553
    {" csn5.",                                                           " V805."},                // 554
    {" csn4.",                                                           " V804."},                // 555
    {" csn3.",                                                           " V803."},                // 556
    {" csn2.",                                                           " V802."},                // 557
    {" csn1.",                                                           " V801."},                // 558
    {" csn0.",                                                           " V800."},                // 559
    {" initializing script ",                                            " V3000 "},               // 560
    {" beginning new session ",                                          " V3001 "},               // 561
    {" beginning new hand ",                                             " V3002 "},               // 562
    {" start new session L020 preserve V980 L021 ",                      " A101 "},                // 563
    {" start new session L020 preserve dice roll file L021 ",            " A102 "},                // 564
    {" start new session L020 preserve V980 L075 dice roll file L021 ",  " A103 "},                // 565
    {" start new session L020 preserve dice roll file L075 V980 L021 ",  " A103 "},                // 566
    {" start new session ",                                              " A100 "},                // 567
    {" buy the place bet on",                                            " A450 "},                // 568
    {" call off ",                                                       " A451 "},                // 569
    {" call on ",                                                        " A452 "},                // 570
    {" remove on L062 off button from ",                                 " A453 "},                // 571
    {" remove on L062 off button ",                                      " A453 "},                // 572
    {" swap ",                                                           " A300 "},                // 573
    {" outside lay bets ",                                               " V4002 "},               // 574
    {" inside lay bets ",                                                " V4001 "},               // 575
    {" lay bets ",                                                       " V4000 "},               // 576
    {" lay4 ",                                                           " V001 "},                // 577
    {" lay5 ",                                                           " V002 "},                // 578
    {" lay6 ",                                                           " V003 "},                // 579
    {" lay8 ",                                                           " V004 "},                // 580
    {" lay9 ",                                                           " V005 "},                // 581
    {" lay10 ",                                                          " V006 "},                // 582
    {" lay ",                                                            " F001 "},                // 583
    {" outside dontcomeodds bets ",                                      " V4022 "},               // 584
    {" inside dontcomeodds bets ",                                       " V4021 "},               // 585
    {" dontcomeodds bets ",                                              " V4020 "},               // 586
    {" dontcomeodds4 ",                                                  " V013 "},                // 587
    {" dontcomeodds5 ",                                                  " V014 "},                // 588
    {" dontcomeodds6 ",                                                  " V015 "},                // 589
    {" dontcomeodds8 ",                                                  " V016 "},                // 590
    {" dontcomeodds9 ",                                                  " V017 "},                // 591
    {" dontcomeodds10 ",                                                 " V018 "},                // 592
    {" dontcomeodds ",                                                   " F003 "},                // 593
    {" outside dontcome bets ",                                          " V4012 "},               // 594
    {" inside dontcome bets ",                                           " V4011 "},               // 595
    {" dontcome bets ",                                                  " V4010 "},               // 596
    {" dontcome4 ",                                                      " V007 "},                // 597
    {" dontcome5 ",                                                      " V008 "},                // 598
    {" dontcome6 ",                                                      " V009 "},                // 599
    {" dontcome8 ",                                                      " V010 "},                // 600
    {" dontcome9 ",                                                      " V011 "},                // 601
    {" dontcome10 ",                                                     " V012 "},                // 602
    {" dontcome L020 ",                                                  " F002 L020 "},           // 603
    {" dontcome ",                                                       " V048 "},                // 604
    {" outside comeodds bets ",                                          " V4042 "},               // 605
    {" inside comeodds bets ",                                           " V4041 "},               // 606
    {" comeodds bets ",                                                  " V4040 "},               // 607
    {" comeodds4 ",                                                      " V025 "},                // 608
    {" comeodds5 ",                                                      " V026 "},                // 609
    {" comeodds6 ",                                                      " V027 "},                // 610
    {" comeodds8 ",                                                      " V028 "},                // 611
    {" comeodds9 ",                                                      " V029 "},                // 612
    {" comeodds10 ",                                                     " V030 "},                // 613
    {" comeodds ",                                                       " F005 "},                // 614
    {" outside come bets ",                                              " V4032 "},               // 615
    {" inside come bets ",                                               " V4031 "},               // 616
    {" come bets ",                                                      " V4030 "},               // 617
    {" come4 ",                                                          " V019 "},                // 618
    {" come5 ",                                                          " V020 "},                // 619
    {" come6 ",                                                          " V021 "},                // 620
    {" come8 ",                                                          " V022 "},                // 621
    {" come9 ",                                                          " V023 "},                // 622
    {" come10 ",                                                         " V024 "},                // 623
    {" come L020 ",                                                      " F004 L020 "},           // 624
    {" come ",                                                           " V045 "},                // 625
    {" outside place bets ",                                             " V4052 "},               // 626
    {" inside place bets ",                                              " V4051 "},               // 627
    {" place bets ",                                                     " V4050 "},               // 628
    {" place4 ",                                                         " V031 "},                // 629
    {" place5 ",                                                         " V032 "},                // 630
    {" place6 ",                                                         " V033 "},                // 631
    {" place8 ",                                                         " V034 "},                // 632
    {" place9 ",                                                         " V035 "},                // 633
    {" place10 ",                                                        " V036 "},                // 634
    {" place ",                                                          " F006 "},                // 635
    {" outside buy bets ",                                               " V4062 "},               // 636
    {" inside buy bets ",                                                " V4061 "},               // 637
    {" buy bets ",                                                       " V4060 "},               // 638
    {" buy4 ",                                                           " V037 "},                // 639
    {" buy5 ",                                                           " V038 "},                // 640
    {" buy6 ",                                                           " V039 "},                // 641
    {" buy8 ",                                                           " V040 "},                // 642
    {" buy9 ",                                                           " V041 "},                // 643
    {" buy10 ",                                                          " V042 "},                // 644
    {" buy ",                                                            " F007 "},                // 645
    {" passlineodds ",                                                   " V044 "},                // 646
    {" passline ",                                                       " V043 "},                // 647
    {" dontpassodds ",                                                   " V047 "},                // 648
    {" dontpass ",                                                       " V046 "},                // 649
    {" field ",                                                          " V049 "},                // 650
    {" big bets ",                                                       " V4070 "},               // 651
    {" big6 ",                                                           " V050 "},                // 652
    {" big8 ",                                                           " V051 "},                // 653
    {" big ",                                                            " F008 "},                // 654
    {" hardway bets ",                                                   " V4071 "},               // 655
    {" hard bets ",                                                      " V4071 "},               // 656
    {" hard4 ",                                                          " V052 "},                // 657
    {" hard6 ",                                                          " V053 "},                // 658
    {" hard8 ",                                                          " V054 "},                // 659
    {" hard10 ",                                                         " V055 "},                // 660
    {" hard ",                                                           " F009 "},                // 661
    {" two ",                                                            " V056 "},                // 662
    {" three ",                                                          " V057 "},                // 663
    {" seven ",                                                          " V058 "},                // 664
    {" eleven ",                                                         " V059 "},                // 665
    {" twelve ",                                                         " V060 "},                // 666
    {" craps ",                                                          " V061 "},                // 667
    {" cande ",                                                          " V062 "},                // 668
    {" world ",                                                          " V064 "},                // 669
    {" whirl ",                                                          " V064 "},                // 670
    {" horn ",                                                           " V063 "},                // 671
    {" under7 ",                                                         " V066 "},                // 672
    {" over7 ",                                                          " V065 "},                // 673
    {" hop bets ",                                                       " V4072 "},               // 674
    {" hop13 ",                                                          " V067 "},                // 675
    {" hop31 ",                                                          " V067 "},                // 676
    {" hop14 ",                                                          " V068 "},                // 677
    {" hop41 ",                                                          " V068 "},                // 678
    {" hop15 ",                                                          " V069 "},                // 679
    {" hop51 ",                                                          " V069 "},                // 680
    {" hop16 ",                                                          " V070 "},                // 681
    {" hop61 ",                                                          " V070 "},                // 682
    {" hop22 ",                                                          " V071 "},                // 683
    {" hop23 ",                                                          " V072 "},                // 684
    {" hop32 ",                                                          " V072 "},                // 685
    {" hop24 ",                                                          " V073 "},                // 686
    {" hop42 ",                                                          " V073 "},                // 687
    {" hop25 ",                                                          " V074 "},                // 688
    {" hop52 ",                                                          " V074 "},                // 689
    {" hop26 ",                                                          " V075 "},                // 690
    {" hop62 ",                                                          " V075 "},                // 691
    {" hop33 ",                                                          " V076 "},                // 692
    {" hop34 ",                                                          " V077 "},                // 693
    {" hop43 ",                                                          " V077 "},                // 694
    {" hop35 ",                                                          " V078 "},                // 695
    {" hop53 ",                                                          " V078 "},                // 696
    {" hop36 ",                                                          " V079 "},                // 697
    {" hop63 ",                                                          " V079 "},                // 698
    {" hop44 ",                                                          " V080 "},                // 699
    {" hop45 ",                                                          " V081 "},                // 700
    {" hop54 ",                                                          " V081 "},                // 701
    {" hop46 ",                                                          " V082 "},                // 702
    {" hop64 ",                                                          " V082 "},                // 703
    {" hop55 ",                                                          " V083 "},                // 704
    {" hop ",                                                            " F010 "},                // 705
    {" allsmall ",                                                       " V084 "},                // 706
    {" makeall ",                                                        " V086 "},                // 707
    {" alltall ",                                                        " V085 "},                // 708
    {" 4rollsno7 ",                                                      " V087 "},                // 709
    {" point7 ",                                                         " V088 "},                // 710
    {" 7point7 ",                                                        " V089 "},                // 711
    {" midway ",                                                         " V090 "},                // 712
    {" fire ",                                                           " V091 "},                // 713
    {" bets ",                                                           " V4100 "},               // 714
    {" current hand ",                                                   " H1 "},                  // 715
    {" last hand ",                                                      " H2 "},                  // 716
    {" all hands ",                                                      " H3 "},                  // 717
    {" current session ",                                                " H3 "},                  // 718
    {" last session ",                                                   " H4 "},                  // 719
    {" all sessions ",                                                   " H5 "},                  // 720
    {" wagers ",                                                         " X1 "},                  // 721
    {" wagered ",                                                        " X1 "},                  // 722
    {" wager ",                                                          " X1 "},                  // 723
    {" wins ",                                                           " X2 "},                  // 724
    {" win ",                                                            " X2 "},                  // 725
    {" has won ",                                                        " X2 "},                  // 726
    {" won ",                                                            " X2 "},                  // 727
    {" losses ",                                                         " X3 "},                  // 728
    {" loss ",                                                           " X3 "},                  // 729
    {" loses ",                                                          " X3 "},                  // 730
    {" lose ",                                                           " X3 "},                  // 731
    {" has lost ",                                                       " X3 "},                  // 732
    {" lost ",                                                           " X3 "},                  // 733
    {" net L061 .01 ",                                                   " X5 "},                  // 734
    {" net ",                                                            " X4 "},                  // 735
    {" established ",                                                    " X6 "},                  // 736
    {" passed ",                                                         " X7 "},                  // 737
    {" missed ",                                                         " X8 "},                  // 738
    {" current # ",                                                      " Y32 "},                 // 739
    {" current# ",                                                       " Y32 "},                 // 740
    {" current $ ",                                                      " Y33 "},                 // 741
    {" current$ ",                                                       " Y33 "},                 // 742
    {" total # ",                                                        " Y21 "},                 // 743
    {" total# ",                                                         " Y21 "},                 // 744
    {" total $ ",                                                        " Y22 "},                 // 745
    {" total$ ",                                                         " Y22 "},                 // 746
    {" total ",                                                          " Y0 "},                  // 747
    {" naturals ",                                                       " Y14 "},                 // 748
    {" natural ",                                                        " Y14 "},                 // 749
    {" points ",                                                         " Y15 "},                 // 750
    {" high $ ",                                                         " Y23 "},                 // 751
    {" high$ ",                                                          " Y23 "},                 // 752
    {" low $ ",                                                          " Y24 "},                 // 753
    {" low$ ",                                                           " Y24 "},                 // 754
    {" avg # L062 hr ",                                                  " Y29 "},                 // 755
    {" avg# L062 hr ",                                                   " Y29 "},                 // 756
    {" avg $ L062 hr ",                                                  " Y30 "},                 // 757
    {" avg$ L062 hr ",                                                   " Y30 "},                 // 758
    {" avg $ ",                                                          " Y25 "},                 // 759
    {" avg$ ",                                                           " Y25 "},                 // 760
    {" last dec $ ",                                                     " Y26 "},                 // 761
    {" last dec$ ",                                                      " Y26 "},                 // 762
    {" last roll # ",                                                    " Y27 "},                 // 763
    {" last roll# ",                                                     " Y27 "},                 // 764
    {" last roll $ ",                                                    " Y28 "},                 // 765
    {" last roll$ ",                                                     " Y28 "},                 // 766
    {" last $ ",                                                         " Y26 "},                 // 767
    {" last$ ",                                                          " Y26 "},                 // 768
    {" last ",                                                           " Y26 "},                 // 769
    {" expctd value ",                                                   " Y31 "},                 // 770
    {" expected value ",                                                 " Y31 "},                 // 771
    {" working ",                                                        " Y34 "},                 // 772
    {" called off ",                                                     " Y36 "},                 // 773
    {" called on ",                                                      " Y35 "},                 // 774
    {" vig ",                                                            " Y37 "},                 // 775
    {" resolves ",                                                       " X1 Y27 L053 0 "},       // 776
    {" resolve ",                                                        " X1 Y27 L053 0 "},       // 777
    {" die1 face1 ",                                                     " Y78 "},                 // 778
    {" die1 face2 ",                                                     " Y79 "},                 // 779
    {" die1 face3 ",                                                     " Y80 "},                 // 780
    {" die1 face4 ",                                                     " Y81 "},                 // 781
    {" die1 face5 ",                                                     " Y82 "},                 // 782
    {" die1 face6 ",                                                     " Y83 "},                 // 783
    {" die2 face1 ",                                                     " Y84 "},                 // 784
    {" die2 face2 ",                                                     " Y85 "},                 // 785
    {" die2 face3 ",                                                     " Y86 "},                 // 786
    {" die2 face4 ",                                                     " Y87 "},                 // 787
    {" die2 face5 ",                                                     " Y88 "},                 // 788
    {" die2 face6 ",                                                     " Y89 "},                 // 789
    {" die1 ",                                                           " V3512 "},               // 790
    {" die2 ",                                                           " V3513 "},               // 791
    {" die ",                                                            " F190 "},                // 792
    {" all rolls ",                                                      " 0 "},                   // 793
    {" one ",                                                            " 1 "},                   // 794
    {" once ",                                                           " 1 "},                   // 795
    {" two ",                                                            " 2 "},                   // 796
    {" twice ",                                                          " 2 "},                   // 797
    {" date L062 time ",                                                 " V3693 "},               // 798
    {" date$ ",                                                          " S-01 "},                // 799
    {" time$ ",                                                          " S-02 "},                // 800
    {" timer ",                                                          " V3696 "},               // 801
    {" input$ ",                                                         " F825 "},                // 802
    {" input ",                                                          " F125 "},                // 803
    {" highest ",                                                        " F126 "},                // 804
    {" largest ",                                                        " F126 "},                // 805
    {" lowest ",                                                         " F127 "},                // 806
    {" smallest ",                                                       " F127 "},                // 807
    {" avg ",                                                            " F128 "},                // 808
    {" mean ",                                                           " F128 "},                // 809
    {" standard deviation ",                                             " F129 "},                // 810
    {" stddev ",                                                         " F129 "},                // 811
    {" sum ",                                                            " F130 "},                // 812
    {" count ",                                                          " F131 "},                // 813
    {" length ",                                                         " F118 "},                // 814
    {" len ",                                                            " F118 "},                // 815
    {" round up to the nearest ",                                        " A489 "},                // 816
    {" round down to the nearest ",                                      " A488 "},                // 817
    {" round to the nearest ",                                           " A487 "},                // 818
    {" are greater than or equal to ",                                   " L055 "},                // 819
    {" is greater than or equal to ",                                    " L055 "},                // 820
    {" greater than or equal to ",                                       " L055 "},                // 821
    {" are not less than ",                                              " L055 "},                // 822
    {" is not less than ",                                               " L055 "},                // 823
    {" not less than ",                                                  " L055 "},                // 824
    {" are less than or equal to ",                                      " L054 "},                // 825
    {" is less than or equal to ",                                       " L054 "},                // 826
    {" less than or equal to ",                                          " L054 "},                // 827
    {" are not greater than ",                                           " L054 "},                // 828
    {" is not greater than ",                                            " L054 "},                // 829
    {" not greater than ",                                               " L054 "},                // 830
    {" are greater than ",                                               " L053 "},                // 831
    {" is greater than ",                                                " L053 "},                // 832
    {" greater than ",                                                   " L053 "},                // 833
    {" are more than ",                                                  " L053 "},                // 834
    {" is more than ",                                                   " L053 "},                // 835
    {" more than ",                                                      " L053 "},                // 836
    {" are less than ",                                                  " L052 "},                // 837
    {" is less than ",                                                   " L052 "},                // 838
    {" less than ",                                                      " L052 "},                // 839
    {" are not equal to ",                                               " L051 "},                // 840
    {" is not equal to ",                                                " L051 "},                // 841
    {" not equal to ",                                                   " L051 "},                // 842
    {" does not equal ",                                                 " L051 "},                // 843
    {" doesnt equal ",                                                   " L051 "},                // 844
    {" are equal to ",                                                   " L050 "},                // 845
    {" is equal to ",                                                    " L050 "},                // 846
    {" equal to ",                                                       " L050 "},                // 847
    {" equals ",                                                         " L050 "},                // 848
    {" equal ",                                                          " L050 "},                // 849
    {" endif ",                                                          " L012 "},                // 850
    {" if ",                                                             " L001 "},                // 851
    {" then ",                                                           " L009 "},                // 852
    {" elseif ",                                                         " L011 "},                // 853
    {" else ",                                                           " L010 "},                // 854
    {" goto ",                                                           " L014 "},                // 855
    {" go to ",                                                          " L014 "},                // 856
    {" gosub ",                                                          " L015 "},                // 857
    {" return ",                                                         " L013 "},                // 858
    {" is not ",                                                         " L051 "},                // 859
    {" isnt ",                                                           " L051 "},                // 860
    {" are not ",                                                        " L051 "},                // 861
    {" arent ",                                                          " L051 "},                // 862
    {" was not ",                                                        " L051 "},                // 863
    {" wasnt ",                                                          " L051 "},                // 864
    {" were not ",                                                       " L051 "},                // 865
    {" werent ",                                                         " L051 "},                // 866
    {" have not ",                                                       " L051 "},                // 867
    {" havent ",                                                         " L051 "},                // 868
    {" has not ",                                                        " L051 "},                // 869
    {" hasnt ",                                                          " L051 "},                // 870
    {" from ",                                                           " L050 "},                // 871
    {" were ",                                                           " L050 "},                // 872
    {" was ",                                                            " L050 "},                // 873
    {" are ",                                                            " L050 "},                // 874
    {" have ",                                                           " L050 "},                // 875
    {" has ",                                                            " L050 "},                // 876
    {" is ",                                                             " L050 "},                // 877
    {" on ",                                                             " L050 "},                // 878
    {" to ",                                                             " L050 "},                // 879
    {" as ",                                                             " L050 "},                // 880
    {" sqr ",                                                            " F100 "},                // 881
    {" int ",                                                            " F101 "},                // 882
    {" abs ",                                                            " F102 "},                // 883
    {" asc ",                                                            " F104 "},                // 884
    {" rnd ",                                                            " V3698 "},               // 885
    {" right$ ",                                                         " F802 "},                // 886
    {" left$ ",                                                          " F801 "},                // 887
    {" mid$ ",                                                           " F805 "},                // 888
    {" removeleft$ ",                                                    " F803 "},                // 889
    {" removeright$ ",                                                   " F804 "},                // 890
    {" removemid$ ",                                                     " F806 "},                // 891
    {" insert$ ",                                                        " F809 "},                // 892
    {" instr ",                                                          " F203 "},                // 893
    {" val ",                                                            " F117 "},                // 894
    {" str$ ",                                                           " F810 "},                // 895
    {" chr$ ",                                                           " F811 "},                // 896
    {" space$ ",                                                         " F812 "},                // 897
    {" cr ",                                                             " F811 L020 13 L021 L074 F811 L020 10 L021 "}, // 898
    {" newline ",                                                        " F811 L020 13 L021 L074 F811 L020 10 L021 "}, // 899
    {" new line ",                                                       " F811 L020 13 L021 L074 F811 L020 10 L021 "}, // 900
    {" tab ",                                                            " F811 L020 9 L021 "},    // 901
    {" bet ",                                                            " A481 "},                // 902
    {" multiply by ",                                                    " A482 "},                // 903
    {" multiply ",                                                       " A482 "},                // 904
    {" divide by ",                                                      " A483 "},                // 905
    {" divide ",                                                         " A483 "},                // 906
    {" add ",                                                            " A484 "},                // 907
    {" subtract ",                                                       " A485 "},                // 908
    {" clear ",                                                          " A460 "},                // 909
    {" remove ",                                                         " A460 "},                // 910
    {" take down ",                                                      " A460 "},                // 911
    {" takedown ",                                                       " A460 "},                // 912
    {" not ",                                                            " L070 "},                // 913
    {" and ",                                                            " L071 "},                // 914
    {" xor ",                                                            " L073 "},                // 915
    {" or ",                                                             " L072 "},                // 916
    {" EX1 ",                                                            " S-15 "},                // 917
    {" true ",                                                           " -1 "},                  // 918
    {" false ",                                                          " 0 "},                   // 919
    {" yes ",                                                            " 6 "},                   // 920
    {" no ",                                                             " 7 "},                   // 921
    {" of ",                                                             " L061 "},                // 922
    {" exitdo ",                                                         " L018 "},                // 923
    {" do ",                                                             " L016 "},                // 924
    {" loop ",                                                           " L017 "},                // 925
    {" any ",                                                            " I002 "},                // 926
    {" all ",                                                            " I003 "},                // 927
    {" F125 L020 L021 ",                                                 " F125 L020 S000 L021 "}, // 928
    {" F825 L020 L021 ",                                                 " F825 L020 S000 L021 "}, // 929
};
// The array takes its length from its initialiser, so a row added or dropped without changing
// VocabularyFixedRowCount stops the build here. The tokeniser relies on the two agreeing:
// FixedPhraseRows loops k from 1 to that count through VocabularyFixedRow, and PhraseIndex sizes
// its bit set from it, (929 + 64) / 64 = 15 words, or 960 bits for 929 rows. Only the number of
// rows is checked; two rows swapped, or one replaced by another, still compile, although order
// decides what a script means. The row numbers in the trailing comments are not checked either and
// have to be renumbered by hand after an insertion.
static_assert(std::size(FixedRows) == VocabularyFixedRowCount, "the vocabulary has 929 fixed rows");

}  // namespace

// Rows are counted from 1 here, as in the table's trailing comments, while the array counts from
// 0: row 1 reads FixedRows[0] and row 929 reads FixedRows[928]. There is no range check, so the
// caller must keep row within 1..VocabularyFixedRowCount; 0 or 930 would read outside the array.
// The reference points into constant static storage and stays valid for the whole run. The
// tokeniser's own copy of the rows is 0-based again, so its candidate index 0 is row 1 of this
// table.
const VocabularyRow& VocabularyFixedRow(int row) { return FixedRows[row - 1]; }
