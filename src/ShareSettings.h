#pragma once
// The game's web page address that ends the share message, one per language.
// The build sets QUIBBO_SHARE_URL (the folder of the game's pages); each
// language's page can be set on its own with QUIBBO_SHARE_URL_<CODE>.
// English points to the folder itself, every other language to its own page.
//
// The language tables write the address into shareMessage when they are
// compiled ("I play Quibbo: " QUIBBO_SHARE_URL_EN), so the catalogue takes
// the message as it stands: it neither appends nor replaces the address.
// shareUrlFor() gives the same address at run time.
#include <string>
#ifndef QUIBBO_SHARE_URL
#define QUIBBO_SHARE_URL "https://quibbo.example.org/"
#endif

#ifndef QUIBBO_SHARE_URL_EN
#define QUIBBO_SHARE_URL_EN QUIBBO_SHARE_URL
#endif
#ifndef QUIBBO_SHARE_URL_DE
#define QUIBBO_SHARE_URL_DE QUIBBO_SHARE_URL "de.html"
#endif
#ifndef QUIBBO_SHARE_URL_ES
#define QUIBBO_SHARE_URL_ES QUIBBO_SHARE_URL "es.html"
#endif
#ifndef QUIBBO_SHARE_URL_FR
#define QUIBBO_SHARE_URL_FR QUIBBO_SHARE_URL "fr.html"
#endif
#ifndef QUIBBO_SHARE_URL_IT
#define QUIBBO_SHARE_URL_IT QUIBBO_SHARE_URL "it.html"
#endif
#ifndef QUIBBO_SHARE_URL_JA
#define QUIBBO_SHARE_URL_JA QUIBBO_SHARE_URL "ja.html"
#endif
#ifndef QUIBBO_SHARE_URL_KO
#define QUIBBO_SHARE_URL_KO QUIBBO_SHARE_URL "ko.html"
#endif
#ifndef QUIBBO_SHARE_URL_NL
#define QUIBBO_SHARE_URL_NL QUIBBO_SHARE_URL "nl.html"
#endif
#ifndef QUIBBO_SHARE_URL_PT
#define QUIBBO_SHARE_URL_PT QUIBBO_SHARE_URL "pt.html"
#endif
#ifndef QUIBBO_SHARE_URL_RU
#define QUIBBO_SHARE_URL_RU QUIBBO_SHARE_URL "ru.html"
#endif
#ifndef QUIBBO_SHARE_URL_TR
#define QUIBBO_SHARE_URL_TR QUIBBO_SHARE_URL "tr.html"
#endif
#ifndef QUIBBO_SHARE_URL_ZH
#define QUIBBO_SHARE_URL_ZH QUIBBO_SHARE_URL "zh.html"
#endif

// The share page address of a language code; the English one for a code
// without a page of its own.
std::string shareUrlFor(const std::string& country);
