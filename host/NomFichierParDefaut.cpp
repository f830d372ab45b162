#include "host/NomFichierParDefaut.h"

#include <filesystem>

// Named: the folder's files are compiled together.
namespace nom_fichier_defaut {

std::filesystem::path Chemin(const String& ANom) {
    return std::filesystem::path(ToUtf8(ANom));
}

String Dossier(const String& ANom) {
    const size_t barre = ANom.rfind(u'/');
    return barre == String::npos ? String() : ANom.substr(0, barre + 1);
}

String Extension(const String& ANom) {
    const size_t point = ANom.rfind(u'.');
    const size_t barre = ANom.rfind(u'/');
    return point == String::npos || (barre != String::npos && point < barre) ? String() : ANom.substr(point);
}

} // namespace nom_fichier_defaut

String NomFichierParDefaut(const String* ABaseRecente, const String& AExtension, const String& ASousRepertoire,
                           bool AFichierSeulement, const String& ADossierApplication) {
    std::error_code erreur;
    String nom;
    bool masque = false;
    if (ABaseRecente) {
        nom = *ABaseRecente;
        if (!SameText(nom_fichier_defaut::Extension(nom), AExtension) && !std::filesystem::exists(nom_fichier_defaut::Chemin(nom), erreur)) {
            nom = nom_fichier_defaut::Dossier(nom) + u"*" + AExtension;
            masque = true;
        }
    } else {
        nom = ADossierApplication + ASousRepertoire + u"*" + AExtension;
        masque = true;
    }
    const String dossier = nom_fichier_defaut::Dossier(nom);
    if (dossier.empty() || !std::filesystem::is_directory(nom_fichier_defaut::Chemin(dossier), erreur)) {
        nom = u"*" + AExtension;
        masque = true;
    }
    return AFichierSeulement && masque ? String() : nom;
}
