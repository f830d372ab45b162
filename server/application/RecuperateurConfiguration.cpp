#include "server/application/RecuperateurConfiguration.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/Format.h"
#include "server/application/PersistanceParametresApplicatif.h"

#include <algorithm>
#include <filesystem>
#include <vector>

TLX_CLASS_IMPL(TRecuperateurConfiguration)

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* ExtensionCopie = u".mxcfg";

// The version a copy's name stands for; False for a name of another form.
bool VersionDuNom(const String& ANom, TypeVersion& AVersion) {
    const size_t tiret = ANom.find(u'-');
    int32_t majeure, mineure;
    if (tiret == String::npos || !TryStrToInt(StringView(ANom).substr(0, tiret), majeure) ||
        !TryStrToInt(StringView(ANom).substr(tiret + 1), mineure))
        return false;
    AVersion = TypeVersion({uint8_t(majeure), uint8_t(mineure)});
    return true;
}

// The copies' names in the folder, in name order so that the choice does not depend on the
// order the file system lists them in.
std::vector<String> Copies(const String& ARepertoire) {
    std::vector<String> noms;
    std::error_code erreur;
    for (fs::directory_iterator i(CheminSysteme(ARepertoire), erreur), fin; !erreur && i != fin;
         i.increment(erreur)) {
        std::error_code e;
        if (!fs::is_regular_file(i->symlink_status(e))) continue;
        const String nom = CheminDeSysteme(i->path().filename().string());
        if (SameText(ExtractFileExt(nom), ExtensionCopie)) noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

void TRecuperateurConfiguration::RepertoireConfiguration(String& ARepertoire) {
    ARepertoire.clear();
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return;
    try {
        information->GetRepertoire(GR_Configuration, 2, ARepertoire, false);
    } catch (const Exception&) {
        ARepertoire.clear();
    }
}

void TRecuperateurConfiguration::NomFichierConfiguration(String& ANomFichier) {
    RepertoireConfiguration(ANomFichier);
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information || ANomFichier.empty()) return;
    const TypeVersion version(information->GetVersion(), 2);
    ANomFichier = TPath::Make(ANomFichier, Format(u"%d-%2d%s", int32_t(version.Numeros[0]),
                                                  int32_t(version.Numeros[1]), ExtensionCopie));
}

void TRecuperateurConfiguration::EnregistrerConfiguration(const TDocumentXML& ADocument) {
    String nom;
    NomFichierConfiguration(nom);
    if (nom.empty() || !GetInformationApplication()) return;
    EcrireDocumentParametres(ADocument, nom);
}

bool TRecuperateurConfiguration::TrouverConfigurationPrecedente(String& AFichier) {
    String repertoire;
    RepertoireConfiguration(repertoire);
    if (repertoire.empty()) return false;
    ComPtr<IInformationApplication> information = GetInformationApplication();
    const TypeVersion courante(information ? information->GetVersion() : TypeVersion(), 2);
    TypeVersion meilleure({0, 0});
    bool trouve = false;
    for (const String& nom : Copies(repertoire)) {
        TypeVersion version;
        if (!VersionDuNom(ChangeFileExt(nom, u""), version)) continue;
        if (version > meilleure && version < courante) {
            meilleure = version;
            AFichier = TPath::Make(repertoire, nom);
            trouve = true;
        }
    }
    return trouve;
}

void TRecuperateurConfiguration::RecupererConfiguration(TDocumentXML& ADocument) {
    ADocument = {};
    try {
        String fichier;
        if (TrouverConfigurationPrecedente(fichier)) ADocument = ChargerDocumentParametres(fichier);
    } catch (const Exception&) {
        ADocument = {};
    }
}
