#pragma once
// The fixed facts of the 70 achievements that the grant procedure needs:
// the flag of each number, when its first notice comes, whether its first
// grant rebuilds an open gallery, and which numbers keep a best time.
#include <string>

namespace erfolgskatalog {

inline constexpr int kAnzahl = 70;       // numbers 0 to 69
inline constexpr int kSiegMeldung = 70;  // the victory notice: no flag, never recorded

// The name of the flag field in StatistikObject, or "" outside 0 to 69.
const char* flagName(int nummer);
// Seconds from the first grant to its full notice: 0, 0.5 or 1.
double meldungsVerzoegerung(int nummer);
// The first grant rebuilds an open gallery.
bool galerieAuffrischen(int nummer);
// ... after queueing its notice (2 and 17) instead of before.
bool galerieNachMeldung(int nummer);
// 7 to 12, 22, 32 and 59: the first grant stores the play time as best.
bool hatBestzeit(int nummer);
// "erfolg_<n>_bestzeit"
std::string bestzeitName(int nummer);
// 11, 12, 14, 22, 54, 55 and 70: the world keeps running behind the notice.
bool laesstWeltLaufen(int nummer);

}  // namespace erfolgskatalog
