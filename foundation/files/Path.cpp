#include "foundation/files/Path.h"

#include "foundation/files/NomsFichiers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

bool Correspondent(char16_t A, char16_t B) {
    return A == B || A == u'?' || B == u'?';
}

} // namespace

String TPath::Make(const String& ARepertoire, const String& AFichier, bool AExpand) {
    String r = ARepertoire.empty() || EstCheminAbsolu(AFichier)
                   ? AFichier
                   : IncludeTrailingPathDelimiter(ARepertoire) + AFichier;
    return AExpand ? ExpandFileName(r) : r;
}

bool TPath::Exists(const String& AChemin) {
    std::error_code erreur;
    return !AChemin.empty() && std::filesystem::exists(CheminSysteme(AChemin), erreur);
}

bool TPath::Correspondent(const String& AChemin1, const String& AChemin2) {
    const bool avecDossiers = !ExtractFilePath(AChemin1).empty() && !ExtractFilePath(AChemin2).empty();
    const String a = LowerCase(avecDossiers ? ExpandFileName(AChemin1) : ExtractFileName(AChemin1));
    const String b = LowerCase(avecDossiers ? ExpandFileName(AChemin2) : ExtractFileName(AChemin2));
    const size_t plusCourt = std::min(a.size(), b.size());

    // The beginnings, up to a "*" in either text.
    size_t arret = plusCourt;
    bool etoile = false;
    for (size_t i = 0; i < plusCourt; ++i) {
        if (a[i] == u'*' || b[i] == u'*') {
            arret = i + 1;
            etoile = true;
            break;
        }
        if (!::Correspondent(a[i], b[i])) return false;
    }
    if (!etoile && a.size() == b.size()) return true;

    // The ends, backwards, down to where the beginnings stopped.
    for (size_t i = a.size(), j = b.size(); i > arret && j > arret; --i, --j) {
        if (a[i - 1] == u'*' || b[j - 1] == u'*') break;
        if (!::Correspondent(a[i - 1], b[j - 1])) return false;
    }
    return true;
}

String TPath::SubstituerVariablesDEnvironnement(const String& AChemin) {
    String r;
    size_t i = 0;
    while (i < AChemin.size()) {
        const size_t debut = AChemin.find(u'%', i);
        const size_t fin = debut == String::npos ? String::npos : AChemin.find(u'%', debut + 1);
        if (fin == String::npos) {
            r += AChemin.substr(i);
            break;
        }
        r += AChemin.substr(i, debut - i);
        const std::string nom = ToUtf8(StringView(AChemin).substr(debut + 1, fin - debut - 1));
        const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
        if (valeur) {
            r += FromUtf8(valeur);
            i = fin + 1;
        } else {
            // Left as it stands; the closing "%" may open the next name.
            r += AChemin.substr(debut, fin - debut);
            i = fin;
        }
    }
    return r;
}

String TPath::CheminTemporaire() {
    std::error_code erreur;
    const auto dossier = std::filesystem::temp_directory_path(erreur);
    return IncludeTrailingPathDelimiter(CheminDeSysteme(erreur ? std::string("/tmp") : dossier.string()));
}
