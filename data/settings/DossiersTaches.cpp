#include "data/settings/DossiersTaches.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/ModeCommit.h"
#include "platform/KnownFolders.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& ExclusDossiersTaches() {
    static std::vector<fs::path> exclus;
    return exclus;
}

// The folders chosen on the machine while no settings file was registered.
std::vector<String>& LocauxDossiersTaches() {
    static std::vector<String> locaux;
    return locaux;
}

// The canonical form of an absolute name; empty for a relative or empty one.
fs::path CanoniqueDossiersTaches(const String& AChemin) {
    if (AChemin.empty() || CheminAvecNul(AChemin)) return {};
    const fs::path chemin(CheminSysteme(AChemin));
    if (!chemin.is_absolute()) return {};
    std::error_code erreur;
    fs::path canonique = fs::weakly_canonical(chemin, erreur);
    if (erreur) return {};
    // A folder named with its separator keeps none.
    if (!canonique.has_filename() && canonique.has_parent_path() && canonique != canonique.root_path())
        canonique = canonique.parent_path();
    return canonique;
}

bool SousDossierTaches(const fs::path& ARacine, const fs::path& AChemin) {
    if (ARacine.empty() || AChemin.empty()) return false;
    auto r = ARacine.begin(), c = AChemin.begin();
    for (; r != ARacine.end() && c != AChemin.end() && *r == *c; ++r, ++c) {
    }
    return r == ARacine.end();
}

String DossierDonneesTaches() {
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        String chemin;
        information->GetRepertoire(GR_DonneesCommunes, 2, chemin, false);
        if (!chemin.empty()) return chemin;
    }
    return CheminDeSysteme(platform::DataFolder());
}

// The folders the settings file allows.
std::vector<String> DossiersReglesTaches() {
    std::vector<String> dossiers;
    ComPtr<IPersistanceParametresApplicatif> parametres = GetPersistanceParametresApplicatif();
    TNoeudXML section;
    int32_t version = 0;
    if (!ChercherSectionApplicative(parametres.get(), TDossiersTaches::cSection, section, version)) return dossiers;
    for (const TNoeudXML& n : SelectionnerNoeuds(section, TDossiersTaches::cElement))
        if (const String dossier = Trim(TexteNoeud(n)); !dossier.empty()) dossiers.push_back(dossier);
    return dossiers;
}

} // namespace

std::vector<String> TDossiersTaches::Racines(const String& AFichierBase) {
    std::vector<String> sources{DossierDonneesTaches(), TParametresTachesAuto::RepertoireSauvegardesParDefaut(),
                                TParametresTachesAuto::RepertoireArchivesParDefaut()};
    if (!AFichierBase.empty()) sources.push_back(ExtractFilePath(AFichierBase));
    if (ComPtr<IRepertoiresParDefaut> application = ExtensionDe<IRepertoiresParDefaut>())
        for (const char16_t* genre : {u"SAUVEGARDE", u"ARCHIVAGE"}) sources.push_back(application->RepertoireDeCategorie(genre));
    for (String& dossier : DossiersReglesTaches()) sources.push_back(std::move(dossier));
    for (const String& dossier : LocauxDossiersTaches()) sources.push_back(dossier);
    std::vector<String> racines;
    for (const String& source : sources)
        if (const fs::path p = CanoniqueDossiersTaches(source); !p.empty()) racines.push_back(CheminDeSysteme(p.string()));
    return racines;
}

bool TDossiersTaches::Autorise(const String& ADossier, const String& AFichierBase) {
    if (ADossier.empty()) return true;
    const fs::path dossier = CanoniqueDossiersTaches(ADossier);
    if (dossier.empty()) return false;
    for (const fs::path& exclu : ExclusDossiersTaches())
        if (SousDossierTaches(exclu, dossier)) return false;
    for (const String& racine : Racines(AFichierBase))
        if (SousDossierTaches(fs::path(CheminSysteme(racine)), dossier)) return true;
    return false;
}

void TDossiersTaches::AutoriserLocalement(const String& ADossier) {
    const fs::path dossier = CanoniqueDossiersTaches(ADossier);
    if (dossier.empty()) return;
    const String texte = CheminDeSysteme(dossier.string());
    ComPtr<IPersistanceParametresApplicatif> parametres = GetPersistanceParametresApplicatif();
    if (!parametres) {
        LocauxDossiersTaches().push_back(texte);
        return;
    }
    const std::vector<String> regles = DossiersReglesTaches();
    if (std::find(regles.begin(), regles.end(), texte) != regles.end()) return;
    TNoeudXML section;
    parametres->DonnerNoeud(cSection, 1, section, false);
    if (!section) {
        LocauxDossiersTaches().push_back(texte);
        return;
    }
    AjouterElementDOM(section, cElement, texte);
    parametres->Enregistrer();
}

void TDossiersTaches::OublierLocaux() {
    LocauxDossiersTaches().clear();
}

void TDossiersTaches::Exclure(const String& ADossier) {
    if (const fs::path p = CanoniqueDossiersTaches(ADossier); !p.empty()) ExclusDossiersTaches().push_back(p);
}

void TDossiersTaches::OublierExclus() {
    ExclusDossiersTaches().clear();
}
