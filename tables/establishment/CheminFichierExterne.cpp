#include "tables/establishment/CheminFichierExterne.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/text/Comparaisons.h"

#include <filesystem>

String NomRelatifFichierExterneNormalise(const String& ANom) {
    String nom = ANom;
    for (char16_t& c : nom)
        if (c == u'\\') c = u'/';
    if (nom.empty() || nom[0] == u'/' || nom.find(u':') != String::npos || nom.find(u'\0') != String::npos)
        return String();
    // "." parts name the folder they stand in: dropped, so that "./a" and "a" are one file's
    // one name (the file table's key and the purge compare names, the disk does not).
    String normalise;
    size_t debut = 0;
    for (;;) {
        const size_t fin = std::min(nom.find(u'/', debut), nom.size());
        if (fin == debut || nom.compare(debut, fin - debut, u"..") == 0) return String();
        if (nom.compare(debut, fin - debut, u".") != 0) {
            if (!normalise.empty()) normalise += u'/';
            normalise.append(nom, debut, fin - debut);
        }
        if (fin == nom.size()) break;
        debut = fin + 1;
    }
    return normalise;
}

bool NomsRelatifsFichierExterneIdentiques(const String& A, const String& B) {
    const String a = NomRelatifFichierExterneNormalise(A), b = NomRelatifFichierExterneNormalise(B);
    if (a.empty() || b.empty()) return false;
    int32_t r = 0;
    ComparerChaines(a, b, r);
    return r == 0;
}

bool NomRelatifFichierExterneSur(const String& ANom) {
    return !NomRelatifFichierExterneNormalise(ANom).empty();
}

String NomRelatifDepuisLibelle(const String& ALibelle, const String& AExtension) {
    if (ALibelle.empty() || ALibelle == u"." || ALibelle == u".." ||
        ALibelle.find_first_of(String(u"/\\:\0", 4)) != String::npos)
        return String();
    return ALibelle + AExtension;
}

String CheminFichierExterneDansRacine(const String& ARacine, const String& ANom) {
    const String nom = NomRelatifFichierExterneNormalise(ANom);
    if (ARacine.empty() || nom.empty()) return String();
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path racine = fs::weakly_canonical(fs::absolute(fs::path(CheminSysteme(ARacine)), erreur), erreur);
    if (erreur) return String();
    const fs::path chemin = fs::weakly_canonical(racine / fs::path(ToUtf8(nom)), erreur);
    if (erreur) return String();
    // Inside: the root's parts are the first parts of the path, and the path is longer.
    auto r = racine.begin();
    auto c = chemin.begin();
    for (; r != racine.end(); ++r, ++c) {
        if (r->empty() && std::next(r) == racine.end()) break; // a trailing separator
        if (c == chemin.end() || *r != *c) return String();
    }
    if (c == chemin.end()) return String();
    return FromUtf8(chemin.string());
}
