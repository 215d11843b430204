// Stand-ins for the language tables that are still being written, so that the
// game and the tests link meanwhile. Each one is compiled only while its
// table's file does not exist; an empty table makes the table tests skip it.
// This file goes once all twelve tables exist.
#include "texte_languages/LanguageTable.h"

#define QUIBBO_PENDING_TABLE(code)                                  \
    __attribute__((weak)) const LanguageTable& Language_##code() { \
        static const LanguageTable t;                               \
        return t;                                                   \
    }

#if !__has_include("Language_de.cpp")
QUIBBO_PENDING_TABLE(de)
#endif
#if !__has_include("Language_en.cpp")
QUIBBO_PENDING_TABLE(en)
#endif
#if !__has_include("Language_es.cpp")
QUIBBO_PENDING_TABLE(es)
#endif
#if !__has_include("Language_fr.cpp")
QUIBBO_PENDING_TABLE(fr)
#endif
#if !__has_include("Language_it.cpp")
QUIBBO_PENDING_TABLE(it)
#endif
#if !__has_include("Language_ja.cpp")
QUIBBO_PENDING_TABLE(ja)
#endif
#if !__has_include("Language_ko.cpp")
QUIBBO_PENDING_TABLE(ko)
#endif
#if !__has_include("Language_nl.cpp")
QUIBBO_PENDING_TABLE(nl)
#endif
#if !__has_include("Language_pt.cpp")
QUIBBO_PENDING_TABLE(pt)
#endif
#if !__has_include("Language_ru.cpp")
QUIBBO_PENDING_TABLE(ru)
#endif
#if !__has_include("Language_tr.cpp")
QUIBBO_PENDING_TABLE(tr)
#endif
#if !__has_include("Language_zh.cpp")
QUIBBO_PENDING_TABLE(zh)
#endif
