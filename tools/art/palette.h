#pragma once

// The program's colours, for everything the generators draw.

#include <QColor>

namespace art::palette {

inline const QColor text{51, 51, 51};            // body text
inline const QColor secondary{102, 102, 102};    // secondary text, grey marks
inline const QColor background{240, 240, 240};  // window background
inline const QColor option{226, 226, 226};       // option areas
inline const QColor greyed{180, 180, 180};       // greyed labels, disabled drawings
inline const QColor orange{255, 102, 0};         // highlight, selection frame
inline const QColor band{103, 103, 103};         // header bands behind white text
inline const QColor reportText{80, 80, 80};
inline const QColor reportMark{248, 102, 17};
inline const QColor reportField{229, 229, 229};
inline const QColor white{255, 255, 255};
inline const QColor line{160, 160, 160};         // thin rules and frames
inline const QColor orangeTint{255, 232, 214};   // ground of a selected face

} // namespace art::palette
