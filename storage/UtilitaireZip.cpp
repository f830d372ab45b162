#include "storage/UtilitaireZip.h"

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/Patience.h"
#include "platform/ConfinedFiles.h"
#include "storage/FichierNetBase.h"
#include "storage/LecteurZipBorne.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

TLX_CLASS_IMPL(TUtilitaireZip)

using namespace utilitaire_zip_messages;

namespace {

// The names of a relative path, "/" between them.
std::vector<String> PartiesChemin(const String& AChemin) {
    std::vector<String> parties;
    size_t debut = 0;
    for (;;) {
        const size_t fin = AChemin.find(u'/', debut);
        parties.push_back(AChemin.substr(debut, fin == String::npos ? String::npos : fin - debut));
        if (fin == String::npos) return parties;
        debut = fin + 1;
    }
}

String DossierDe(const String& AFichier) {
    return ExtractFilePath(ExpandFileName(AFichier));
}

bool PeutDecompacter(const std::vector<String>& ANoms, const std::vector<TypeEntreeZip>& AEntrees,
                     const String& ADossier) {
    std::set<String> vus;
    const std::string racine = CheminSysteme(ADossier);
    for (size_t i = 0; i < ANoms.size(); ++i) {
        if (AEntrees[i].EstDossier) continue;
        if (!vus.insert(LowerCase(ANoms[i])).second) return false;
        if (!platform::CanCreateConfinedFile(racine, ToUtf8(ANoms[i]))) return false;
    }
    return true;
}

int32_t Message(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    TypeBoutonsMessageSimple boutons;
    if (AGenre == GMS_Question) {
        boutons.Include(BMS_Oui);
        boutons.Include(BMS_Non);
    } else {
        boutons.Include(BMS_OK);
    }
    return MessageSimple(true, AMessage, ATitre, AGenre, boutons, nullptr, false, true);
}

bool Oui(const String& AQuestion) {
    return Message(AQuestion, {}, GMS_Question) == cReponseMessageSimpleOui;
}

} // namespace

TUtilitaireZip::TUtilitaireZip(IProgression* AProgression) : FProgression(AProgression) {
    if (FProgression) FProgression->Demarrer();
}

TUtilitaireZip::~TUtilitaireZip() {
    if (FProgression) FProgression->Arreter();
}

void TUtilitaireZip::SetTitreProgression(const String& ATitre) {
    if (FProgression) FProgression->SetTitre(ATitre);
}

std::vector<String> TUtilitaireZip::NomsDestination(const TLecteurZipBorne& ALecteur,
                                                    const String& ABaseDestination) {
    const String nouveau = ChangeFileExt(ExtractFileName(ABaseDestination), u"");
    const int32_t base = ALecteur.ChercherExtension(TFichierNetBaseBrv::SExtension);
    const String archive =
        base >= 0 ? ChangeFileExt(PartiesChemin(ALecteur.Entree(base).Nom).back(), u"") : String();
    std::vector<String> noms;
    for (const TypeEntreeZip& entree : ALecteur.Entrees()) {
        std::vector<String> parties = PartiesChemin(entree.Nom);
        for (size_t i = 0; i < parties.size(); ++i) {
            const bool fichier = i + 1 == parties.size() && !entree.EstDossier;
            String& partie = parties[i];
            if (fichier) {
                // The base itself takes the destination's very name (extension as written).
                if (base >= 0 && &entree == &ALecteur.Entree(base))
                    partie = ExtractFileName(ABaseDestination);
                else if (base < 0 || AnsiSameText(ChangeFileExt(partie, u""), archive))
                    partie = nouveau + ExtractFileExt(partie);
            } else if (base >= 0 && AnsiSameText(partie, archive)) {
                partie = nouveau;
            }
        }
        String nom;
        for (const String& partie : parties) nom += (nom.empty() ? u"" : u"/") + partie;
        noms.push_back(nom);
    }
    return noms;
}

bool TUtilitaireZip::TousLesFichiersPeuventEtreDecompactes(const TLecteurZipBorne& ALecteur,
                                                           const String& ABaseDestination) {
    const String dossier = DossierDe(ABaseDestination);
    if (PeutDecompacter(NomsDestination(ALecteur, ABaseDestination), ALecteur.Entrees(), dossier))
        return true;
    Message(Format(SNonDecompactable, dossier), STitreNonDecompactable, GMS_Erreur);
    return false;
}

String TUtilitaireZip::RecupererBase(const String& AArchive, const String& ABaseDestination) {
    SetTitreProgression(SDecompactageEnCours);
    TLecteurZipBorne lecteur(AArchive);
    if (FProgression) FProgression->SetMaximum(lecteur.NombreEntrees());
    const String dossier = DossierDe(ABaseDestination);
    const std::vector<String> noms = NomsDestination(lecteur, ABaseDestination);
    if (!PeutDecompacter(noms, lecteur.Entrees(), dossier))
        throw EFCreateError(Format(SNonDecompactable, dossier));
    std::vector<String> ecrits;
    try {
        for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i) {
            lecteur.Extraire(i, dossier, noms[size_t(i)]);
            if (!lecteur.Entree(i).EstDossier)
                ecrits.push_back(IncludeTrailingPathDelimiter(dossier) + noms[size_t(i)]);
            if (FProgression) FProgression->Avancer(1);
        }
    } catch (...) {
        // No half-restored base is left behind.
        for (const String& fichier : ecrits) {
            std::error_code erreur;
            std::filesystem::remove(CheminSysteme(fichier), erreur);
        }
        throw;
    }
    return ABaseDestination;
}

bool TUtilitaireZip::ArchiverBase(TNetBase* ABaseOuverte, const String& ABase, const String& AZip) {
    TCompresseurZipStandard zip(AZip, false);
    SetTitreProgression(utilitaire_zip_messages::SCompactageEnCours);
    const String base = ABaseOuverte ? ABaseOuverte->NomFichier() : ABase;
    zip.SetRepertoireBase(DossierDe(base));
    bool tout = false;
    try {
        tout = ABaseOuverte
                   ? ABaseOuverte->AjouterAuZip(&zip, ExtensionsFichiersAnnexes(), true, true)
                   : TNetBase::AjouterFichierBaseAuZip(base, &zip, ExtensionsFichiersAnnexes(), true, true);
    } catch (const Exception&) {
        tout = false;
    }
    // What was added is kept all the same.
    if (!tout) Message(SCompactageInterrompu, {}, GMS_Erreur);
    return zip.Fermer() && tout;
}

// The workflow ------------------------------------------------------------------------------------

bool ArchiverOuRecupererBase(int32_t AGenre, String& ANomBaseRestauree) {
    ANomBaseRestauree.clear();
    TNetBase* ouverte = GetNetBase(0);
    const String courante = ouverte ? ouverte->NomFichier() : String();
    const String filtreBases =
        Format(SFiltreBases, TFichierNetBaseBrv::SExtension, TFichierNetBaseBrv::SExtension);
    try {
        if (AGenre == 0) {
            String archive = ExtractFilePath(courante);
            if (!DialogueOuvrirFichier(STitreChoixArchive, SFiltreArchives, archive)) return false;
            String destination =
                ExtractFilePath(archive) +
                ExtractFileName(archive).substr(0, std::max<size_t>(ExtractFileName(archive).size(), 4) - 4) +
                u"_Archive.TLX";
            if (!DialogueEnregistrerFichier(STitreChoixDecompactage, filtreBases, destination)) return false;
            {
                TLecteurZipBorne lecteur(archive);
                if (!TUtilitaireZip::TousLesFichiersPeuventEtreDecompactes(lecteur, destination))
                    return false;
            }
            TUtilitaireZip utilitaire(CreerPatienceSkinnee(SDecompactageEnCours).get());
            ANomBaseRestauree = utilitaire.RecupererBase(archive, destination);
            return true;
        }
        String base = courante;
        if (!DialogueOuvrirFichier(STitreChoixBase, filtreBases, base)) return false;
        const bool baseOuverte =
            ouverte && ouverte->EstChargee() && AnsiSameText(ExpandFileName(base), ExpandFileName(courante));
        if (baseOuverte) {
            if (ouverte->ControleurModifications() && ouverte->ControleurModifications()->GetModifiee() &&
                Oui(SEnregistrerAvantArchivage)) {
                ComPtr<IResultat> resultat;
                ouverte->Enregistrer(nullptr, resultat);
            }
        } else {
            bool lisible = false;
            try {
                TFileStream(base, fmOpenRead | fmShareDenyNone, TDroitsFichier{0666, true});
                lisible = true;
            } catch (const Exception&) {
            }
            if (!lisible) {
                Message(Format(SFichierIndisponible, base), {}, GMS_Erreur);
                return false;
            }
        }
        String zip = base.size() >= 3 ? base.substr(0, base.size() - 3) + u"ZIP" : base + u".ZIP";
        if (!DialogueEnregistrerFichier(STitreChoixArchivage, SFiltreArchives, zip)) return false;
        if (TFile::Exists(zip)) {
            if (!Oui(Format(u"%s %s %s %s", u"Le fichier", zip, u"est présent",
                            u"sur le disque, désirez-vous le remplacer ?")))
                return false;
            std::error_code erreur;
            std::filesystem::remove(CheminSysteme(zip), erreur);
        }
        TUtilitaireZip utilitaire(CreerPatienceSkinnee(utilitaire_zip_messages::SCompactageEnCours).get());
        utilitaire.ArchiverBase(baseOuverte ? ouverte : nullptr, base, zip);
        return true;
    } catch (const EExceptionZipInvalide&) {
        Message(utilitaire_zip_messages::SArchiveInvalide, {}, GMS_Erreur);
        return false;
    }
}
