// The whole-base operations of the net base: reading a file or a stream, creating a base,
// writing it. Each runs its steps in a fixed order and gathers their results in one report.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichierReseau.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/Rapport.h"
#include "data/verification/VerificateurBase.h"
#include "data/xi/Publisher.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "platform/FileSystem.h"
#include "platform/Memoire.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <unordered_set>

using namespace netbase_messages;

namespace {

// The exception's own result, else an error of its message. A failure of the standard library
// (memory, lengths) counts as any other.
ComPtr<IResultat> ResultatDe(const std::exception& AException) {
    if (const auto* e = dynamic_cast<const EResultat*>(&AException); e && e->Resultat()) return e->Resultat();
    if (const auto* e = dynamic_cast<const Exception*>(&AException)) return NouvelleErreur(e->Message());
    return NouvelleErreur(FromUtf8(AException.what()));
}

// The file already under a base's name, kept reachable under a name of its own in its folder
// while a base is created in its place (a second link to it, or a copy where links cannot be
// made): empty when there was none, or it could not be kept.
String GarderFichierRemplace(const String& ANom) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path chemin(CheminSysteme(ANom));
    if (!fs::is_regular_file(fs::symlink_status(chemin, erreur))) return String();
    const String garde = ExtractFilePath(ANom) + TVqFactoryGUID::CreateGUID() + ExtractFileExt(ANom);
    fs::create_hard_link(chemin, CheminSysteme(garde), erreur);
    if (erreur) {
        erreur.clear();
        fs::copy_file(chemin, CheminSysteme(garde), erreur);
        if (erreur) {
            fs::remove(CheminSysteme(garde), erreur);
            return String();
        }
    }
    return garde;
}

// The file kept comes back under its name, over what the failed creation left there.
void RemettreFichierRemplace(const String& AGarde, const String& ANom) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    // The name still holds the very file (the creation failed before it was emptied): a rename
    // between two links of one file would leave both.
    if (fs::equivalent(CheminSysteme(AGarde), CheminSysteme(ANom), erreur)) {
        fs::remove(CheminSysteme(AGarde), erreur);
        return;
    }
    fs::rename(CheminSysteme(AGarde), CheminSysteme(ANom), erreur);
    if (!erreur) platform::SyncFolder(CheminSysteme(ExtractFilePath(ANom)));
}

// Whether a result or one of its descendants is an error.
bool ContientErreur(IResultat* AResultat) {
    if (!AResultat) return false;
    if (AResultat->EstErreur()) return true;
    IResultats tous;
    AResultat->GetTousResultats(tous);
    return std::any_of(tous.begin(), tous.end(), [](const ComPtr<IResultat>& r) { return r->EstErreur(); });
}

String VersionTexte(const TypeVersion& AVersion) {
    return TypeVersion(AVersion, 4).EnChaine(u".");
}

} // namespace

// Helpers -----------------------------------------------------------------------------------------

void TNetBase::SuspendrePublisher(bool ASuspendre) {
    if (!FBaseXi || FPublisherSuspendu == ASuspendre) return;
    FPublisherSuspendu = ASuspendre;
    if (ASuspendre)
        FBaseXi->Publisher()->InhiberEvenementsBase();
    else
        FBaseXi->Publisher()->DesinhiberEvenementsBase();
}

void TNetBase::VerifierFichierLu(const String& ANom, TypeProduitVeltrane& AProduit, TypeVersion& AVersion) {
    AProduit = PVQ_NONASSIGNE;
    AVersion = {};
    TClasseNetFormatter classe = nullptr;
    const int32_t code = FListeFormatterClass
                             ? FListeFormatterClass->LireVersionFichier(ANom, classe, AProduit, AVersion)
                             : -1;
    ComPtr<IResultat> resultat;
    if (VerifierVersionLue(FListeFormatterClass.get(), code, resultat, AProduit, AVersion, classe) == 0) {
        switch (code) {
        case -3:
            resultat = NouvelleErreur(SFichierInexistant);
            break;
        case -2:
            resultat = NouvelleErreur(SFichierUtilise);
            break;
        case -1:
        case 1:
            resultat = NouvelleErreur(SFichierInvalide);
            break;
        default:
            break;
        }
    }
    if (resultat) throw EExceptionNet(resultat.get());
}

void TNetBase::DemarrerProgressionLecture(IProgression* AProgression) {
    if (!AProgression) return;
    const TypeVersion programme = GetVersionProgramme();
    if (FVersionEcriture < TypeVersion(programme, 3) || EtatInclus(etats_netbase::Conversion))
        AProgression->SetTitre(
            Format(SConversionBase, VersionTexte(FVersionEcriture), VersionTexte(programme)));
    else
        AProgression->SetTitre(Format(SLectureBase, FNomFichier));
    AProgression->SetMaximum(NombreNetTables() + 1);
    AProgression->Demarrer();
}

void TNetBase::ControlerPostLecture(IResultat* ARapport) {
    for (auto& controleur : FControleursPostLecture) {
        try {
            controleur->Controler();
        } catch (EExceptionAbandonLecture& e) {
            if (ARapport) e.AjouterResultatParent(ARapport);
            e.DeterminerMessageEtTitreSelonCause();
            throw;
        }
    }
}

TModesOuvertureFichier TNetBase::ModesOuParDefaut(const TModesOuvertureFichier& AModes) {
    TModesOuvertureFichier modes = AModes;
    if (modes.empty() && FPersonnalisationCreation) FPersonnalisationCreation->GetModesOuverture(this, modes);
    return modes;
}

void TNetBase::OuvrirOuEchouer(TNetBase* ABase, const TModesOuvertureFichier& AModes,
                               IEcouteurModeOuverture* AEcouteur) {
    const ComPtr<TCustomGestionnaireResultatVerrouillageFichier> gestionnaire = ABase->FGestionnaireVerrouillage;
    if (ABase->OuvrirFichier(AModes, AEcouteur)) {
        if (gestionnaire) gestionnaire->ApresVerrouillage(ABase, ABase->FModeOuverture);
        return;
    }
    ComPtr<IResultat> resultat = ABase->FResultatOuverture;
    if (!resultat) resultat = NouvelleErreur(Format(SFichierUtilise));
    if (gestionnaire && !AModes.empty()) {
        const String fichier = ABase->FFichier ? ABase->FFichier->GetNom() : ABase->FNomFichier;
        try {
            gestionnaire->GererEchecVerrouillage(ABase, AModes.back(), fichier, false);
        } catch (const EExceptionVerrouillageFichier& e) {
            if (e.Resultat()) throw;
        }
    }
    throw EExceptionVerrouillageFichier(resultat.get());
}

// Reading -----------------------------------------------------------------------------------------

void TNetBase::LireBase(const String& ANom, const TModesOuvertureFichier& AModes, IProgression* AProgression,
                        ComPtr<IResultat>& AResultat) {
    // Only the first read may have the file compacted: a file that still carries a journal of
    // an older version after its compaction is refused, not compacted again and again.
    bool compacte = false;
    if (const String motif = MotifNomBaseRefuse(ANom); !motif.empty()) throw EExceptionNet(NouvelleErreur(motif).get());
    for (;;) {
        AResultat = nullptr;
        FEnregistrementEntierDemande = false;
        FIdentifiantBase.clear();
        FModeOuverture = 0;
        TypeProduitVeltrane produit;
        TypeVersion version;
        VerifierFichierLu(ANom, produit, version);
        FProduitEcriture = produit;
        SetVersion(version, true);

        ComPtr<IResultat> rapport;
        bool aCompacter = false;
        std::exception_ptr echec;
        try {
            SetNomFichier(ANom, false);
            OuvrirOuEchouer(this, ModesOuParDefaut(AModes), FEcouteurModeOuverture.get());
            PreparerBaseXi();
            AvantLectureDonnees();
            DemarrerProgressionLecture(AProgression);
            ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
            LireDonnees(fournisseur.get(), AProgression, rapport);
            if (AvecParametresUtilisateurs(false)) {
                LireParametresUtilisateurs(nullptr, AProgression);
            } else if (AvecControleFinLecture()) {
                ComPtr<IResultat> resultat;
                ApresLectureParametres(resultat);
                AjouterResultatSous(rapport, resultat.get(), SErreurLectureBase);
            }
            // The blocks of the current layouts; the data stays in the base of tables.
            SetVersion(GetVersionProgramme(), false);
            ControlerPostLecture(rapport.get());
            ApresLectureVersion(FVersionEcriture, AProgression);
            ApresChargement();
            Declencher(evt_FinLectureBase);
            // A file older than the program was converted in memory: it may carry no journal of
            // today's commands, which its next read would refuse.
            if (FVersionEcriture < TypeVersion(GetVersionProgramme(), 3)) FEnregistrementEntierDemande = true;
            if (AProgression) AProgression->Arreter();
            AResultat = rapport;
            return;
        } catch (const EExceptionLectureCommandesSurConversion& e) {
            aCompacter = true;
            AjouterResultatSous(rapport, ResultatDe(e).get(), SErreurLectureBase);
        } catch (const EExceptionAbandonLecture&) {
            echec = std::current_exception();
        } catch (const std::exception& e) {
            AjouterResultatSous(rapport, ResultatDe(e).get(), SErreurLectureBase);
        }
        if (AProgression) AProgression->Arreter();
        // A read that failed before its data still took a dictionary for the version read.
        OublierConvertisseurs();
        if (FFichier) FFichier->FermerFichier();
        ViderBase();
        ApresEchecLecture();
        if (echec) std::rethrow_exception(echec);
        if (aCompacter && !compacte && FCompactage &&
            FCompactage->Compacter(ANom, FProduitEcriture, AProgression, FVersionEcriture)) {
            compacte = true;
            continue;
        }
        throw EExceptionAbandonLecture(ErreurInconnue, rapport.get());
    }
}

void TNetBase::LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                           ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IResultat> rapport;
    auto ajouter = [&](IResultat* AEtape) { AjouterResultatSous(rapport, AEtape, SErreurLectureBase); };
    auto terminer = [&] {
        ExclureEtat(etats_netbase::LectureDonnees);
        SuspendrePublisher(false);
        OublierConvertisseurs();
    };
    try {
        // A base whose customisation gave it no file has nothing to read from.
        if (!FFichier) throw EExceptionLectureFichier(NouvelleErreur(SErreurLectureBase).get());
        NotifierBaseXi(cNotifAvantOuverture);
        Declencher(evt_AvantLectureDonnees);
        ComPtr<IResultat> resultat;
        AvantLecture(resultat);
        ajouter(resultat.get());

        ExclureEtat(etats_netbase::Chargee);
        SuspendrePublisher(true);
        InclureEtat(etats_netbase::LectureDonnees);

        std::vector<String> tablesLues;
        AFournisseur->Preparer(FFichier.get());
        // The tables about to be filled grow the heap by about a quarter more than the file's
        // size (the rows of a base of a million take 1.18 times their file, their growing arrays
        // a little more meanwhile): the heap grows by that much in one go, on huge pages, until
        // its free memory is given back. Faulted in beyond that, the pages were zeroed for
        // nothing and added to the read's peak.
        struct TCroissanceTas {
            bool Active = false;
            void Terminer() {
                if (Active) platform::RendreMemoireLibre();
                Active = false;
            }
            ~TCroissanceTas() { Terminer(); }
        } croissance;
        if (TFichierReseau* reseau = FFichier->GetFichierReseau(); reseau && reseau->Stream()) {
            const size_t taille = size_t(std::max<int64_t>(0, reseau->Stream()->Size()));
            platform::PreparerCroissanceTas(taille + taille / 4);
            croissance.Active = true;
        }
        try {
            FFichier->LireTout(tablesLues, AProgression, resultat);
            ajouter(resultat.get());
        } catch (const EExceptionFormatFichierInconnu& e) {
            AFournisseur->Restaurer(FFichier.get());
            throw EExceptionAbandonLecture(ErreurInconnue, ResultatDe(e).get());
        } catch (const EExceptionLectureFichier& e) {
            AFournisseur->Restaurer(FFichier.get());
            throw EExceptionAbandonLecture(ErreurInconnue, ResultatDe(e).get());
        } catch (...) {
            AFournisseur->Restaurer(FFichier.get());
            throw;
        }
        AFournisseur->Restaurer(FFichier.get());
        // The copy of the file and the arrays that grew while the tables filled are free now:
        // their pages go back to the system rather than staying with the process's heap.
        croissance.Active = true;
        croissance.Terminer();

        if (FBaseXi) {
            const std::unordered_set<String> lues(tablesLues.begin(), tablesLues.end());
            for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
                TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
                if (!lues.contains(table->ClassName()))
                    FBaseXi->CreerArticlesInitiaux(table->ClassType(), GetCreerArticlesInitiaux());
            }
            FBaseXi->DeclarerValeursInterditesTables();
        }
        if (auto preparation = Supports<IPreparationCorrectionsLecture>(FPersonnalisation.get()))
            preparation->AvantCorrections(this);
        if (FConvertisseurs) {
            FConvertisseurs->TraiterPostLecture(resultat);
            ajouter(resultat.get());
        }

        ExclureEtat(etats_netbase::LectureDonnees);
        if (GetCreerArticlesInitiaux() && FPersonnalisation) FPersonnalisation->ApresLecture(this);
        Declencher(evt_FinLectureDonnees);

        if (!EtatInclus(etats_netbase::SansArticlesInitiaux) && FPersonnalisation && FBaseXi)
            InstallerVerificateur(FPersonnalisation->CreerVerificateur(FBaseXi));

        TraiterEtape(evt_FinLectureBase, resultat);
        ajouter(resultat.get());
        if (FPersonnalisation) {
            std::vector<ComPtr<IListePatcheursNetBase>> patcheurs;
            FPersonnalisation->GetPatcheurs(this, patcheurs);
            ComPtr<IResultat> corrections;
            for (auto& patcheur : patcheurs) {
                ComPtr<IErreur> erreur;
                patcheur->Appliquer(FVersionEcriture, EtatInclus(etats_netbase::Conversion), erreur);
                AjouterResultatSous(corrections, erreur.get(), SPatchsCorrectifs);
            }
            ajouter(corrections.get());
            FPersonnalisation->ApresCorrections(this, resultat);
            ajouter(resultat.get());
        }
        if (FBaseXi) FBaseXi->ApresLecture();
        ApresLecture(AProgression, resultat);
        ajouter(resultat.get());

        if (FVerificateur) {
            ComPtr<IErreur> erreur;
            VerificationFinLecture(FVerificateur.get(), erreur);
            ajouter(erreur.get());
        }

        InclureEtat(etats_netbase::Chargee);
        SuspendrePublisher(false);
        Declencher(evt_ChargementBaseChange);
        NotifierBaseXi(cNotifApresOuverture);
        if (FPersonnalisation) FPersonnalisation->ApresOuverture(this);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        terminer();
        throw;
    } catch (EExceptionAbandonLecture& e) {
        terminer();
        if (!rapport) rapport = NouvelleErreur(SErreurLectureBase);
        e.AjouterResultatParent(rapport.get());
        throw;
    } catch (const std::exception& e) {
        terminer();
        ajouter(ResultatDe(e).get());
        throw EExceptionAbandonLecture(ErreurInconnue, rapport.get());
    }
    terminer();
    AResultat = rapport;
}

void TNetBase::LireBaseDepuisStream(TBinaryFormatterWithSize* AFormateur, IFormatter* AFormateurParametres,
                                    IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    const bool inclus = EtatInclus(etats_netbase::LectureFlux);
    InclureEtat(etats_netbase::LectureFlux);
    try {
        ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFluxAgglomere(AFormateur));
        ComPtr<IResultat> resultat;
        LireDonnees(fournisseur.get(), AProgression, resultat);
        AjouterResultatSous(AResultat, resultat.get(), SErreursLireBaseDepuisStream);
        if (AFormateurParametres) LireParametresUtilisateurs(AFormateurParametres, AProgression);
        ApresChargement();
        Declencher(evt_FinLectureBase);
    } catch (...) {
        if (!inclus) ExclureEtat(etats_netbase::LectureFlux);
        throw;
    }
    if (!inclus) ExclureEtat(etats_netbase::LectureFlux);
}

bool TNetBase::LireParametresFichier(const String& ANom) {
    try {
        if (!TFile::Exists(ANom) || !FFichier || !FListeFormatterClass) return false;
        TypeProduitVeltrane produit;
        TypeVersion version;
        VerifierFichierLu(ANom, produit, version);
        SetVersion(version, true);
        SetNomFichier(ANom, false);
        OuvrirOuEchouer(this, {1}, nullptr);
        PreparerBaseXi();
        auto fichier = Supports<IFichierNetBaseFormatter>(FFichier.get());
        TClasseNetFormatter classe =
            fichier ? FListeFormatterClass->ChoisirClassePourFichier(fichier.get()) : nullptr;
        if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(SFichierInvalide).get());
        auto formateur = TNetFormatter::CreerSurFichier(classe, fichier.get());
        ComPtr<IResultat> resultat;
        SuspendrePublisher(true);
        try {
            formateur->LireEnteteFichier(resultat);
        } catch (...) {
            SuspendrePublisher(false);
            throw;
        }
        SuspendrePublisher(false);
        if (resultat) throw EExceptionLectureFichier(resultat.get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Creating ----------------------------------------------------------------------------------------

void TNetBase::InitialiserBaseVide(TInitialiseurBase AInitialiseur, bool ACharge) {
    try {
        if (FListeFormatterClass)
            if (TClasseNetFormatter classe = FListeFormatterClass->GetClasseCourante())
                FProduitEcriture = classe->GetProduitEcriture();
        SetVersion(GetVersionProgramme(), false);
        SuspendrePublisher(true);
        PreparerBaseXi();
        if (AInitialiseur) AInitialiseur(this);
        RenouvelerIdentifiantBase();
        for (TNetXi* table : FTables) table->InitialiserNouvelleBase();
        if (FBaseXi) {
            if (!EtatInclus(etats_netbase::SansArticlesInitiaux))
                FBaseXi->CreerArticlesInitiaux(nullptr, false);
            FBaseXi->ApresLecture();
        }
        SuspendrePublisher(false);
        if (ACharge) {
            InclureEtat(etats_netbase::Chargee);
            Declencher(evt_ChargementBaseChange);
            ApresChargement();
            Declencher(evt_FinLectureBase);
            Declencher(evt_FinLectureParametresUtilisateurs);
        }
    } catch (...) {
        SuspendrePublisher(false);
        ViderBase();
        throw;
    }
}

void TNetBase::CreerFichier(const String& ANom, const TModesOuvertureFichier& AModes,
                            IProgression* AProgression) {
    if (const String motif = MotifNomBaseRefuse(ANom); !motif.empty()) throw EExceptionNet(NouvelleErreur(motif).get());
    const bool inclus = EtatInclus(etats_netbase::CreationFichier);
    // A file that was there before is not this creation's: one that fails puts it back as it
    // was, and never takes it away (opening for a creation empties the file of that name).
    std::error_code erreurExistence;
    const bool existait = std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(ANom), erreurExistence));
    const String garde = existait ? GarderFichierRemplace(ANom) : String();
    InclureEtat(etats_netbase::CreationFichier);
    // The file this creation made: a creation that fails takes it away rather than leave a file
    // that looks like a base.
    String cree;
    try {
        SetNomFichier(ANom, false);
        OuvrirOuEchouer(this, ModesOuParDefaut(AModes), FEcouteurModeOuverture.get());
        if (FFichier) cree = FFichier->GetNom();
        if (AProgression) AProgression->SetTitre(Format(SCreationBase, FNomFichier));
        ComPtr<IResultat> resultat;
        Ecrire(nullptr, AProgression, resultat);
        DemarrerProgressionLecture(AProgression);
        if (FPersonnalisation) FPersonnalisation->ApresCreation(this);
        PreparerBaseXi();
        ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
        LireDonnees(fournisseur.get(), AProgression, resultat);
        ControlerPostLecture(resultat.get());
        ApresLectureVersion(FVersionEcriture, AProgression);
        ApresChargement();
        Declencher(evt_FinLectureBase);
        Declencher(evt_FinLectureParametresUtilisateurs);
        Ecrire(nullptr, AProgression, resultat);
        if (AProgression) AProgression->Arreter();
    } catch (...) {
        if (AProgression) AProgression->Arreter();
        if (!inclus) ExclureEtat(etats_netbase::CreationFichier);
        Fermer(false);
        if (!garde.empty())
            RemettreFichierRemplace(garde, ANom);
        else if (!cree.empty() && !existait)
            TFile::Delete(cree);
        ApresEchecLecture();
        throw;
    }
    if (!garde.empty()) TFile::Delete(garde);
    if (!inclus) ExclureEtat(etats_netbase::CreationFichier);
}

// Writing -----------------------------------------------------------------------------------------

void TNetBase::Ecrire(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    for (auto& controleur : FControleursPreEcriture) controleur->Controler();
    const bool propre = !ASource;
    if (propre) {
        ExclureEtat(etats_netbase::Conversion);
        InclureEtat(etats_netbase::Ecriture);
    }
    ComPtr<IResultat> rapport;
    try {
        if (AProgression) AProgression->SetMaximum(NombreNetTables() + 1);
        ComPtr<IResultat> resultat;
        TraiterEtape(evt_AvantEcritureBase, resultat);
        AjouterResultatSous(rapport, resultat.get(), SErreurEcritureBase);
        if (!FFichier) throw EExceptionEcritureFichier(NouvelleErreur(SErreurEcritureBase).get());
        FFichier->EcrireTout(ASource, AProgression, resultat, false);
        // A file write that reports an error may have written nothing: the changes stay
        // pending, so that they are not taken for saved.
        const bool ecrit = !ContientErreur(resultat.get());
        AjouterResultatSous(rapport, resultat.get(), SErreurEcritureBase);
        if (AProgression) AProgression->Avancer(1);
        if (ecrit && !EtatInclus(etats_netbase::SansReinitialisationControleur) && FControleurModifications)
            FControleurModifications->Reinitialiser();
        if (propre && FCommandesActives && FEcouteurCommandes) FEcouteurCommandes->TraiterCommandes(this);
    } catch (const std::exception& e) {
        if (propre) ExclureEtat(etats_netbase::Ecriture);
        AjouterResultatSous(rapport, ResultatDe(e).get(), SErreurEcritureBase);
        throw EExceptionEcritureFichier(rapport.get());
    }
    if (propre) ExclureEtat(etats_netbase::Ecriture);
    AResultat = rapport;
}

void TNetBase::Enregistrer(IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    if (AProgression) {
        AProgression->SetTitre(SEnregistrementBase);
        AProgression->Demarrer();
    }
    try {
        Ecrire(nullptr, AProgression, AResultat);
    } catch (...) {
        if (AProgression) AProgression->Arreter();
        throw;
    }
    FEnregistrementEntierDemande = false;
    if (AProgression) AProgression->Arreter();
    if (AvecParametresUtilisateurs(true)) {
        ComPtr<IResultat> resultat;
        EcrireParametresUtilisateurs(nullptr, resultat);
        AjouterResultatSous(AResultat, resultat.get(), SErreurEcritureBase);
    }
}

// Current articles --------------------------------------------------------------------------------

void TNetBase::SauverCourants() {
    if (!FBaseXi) return;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i)
        if (TGestionCourant_* courant = FBaseXi->GetTableFromIndex(i)->GestionCourant()) courant->Sauver();
}

void TNetBase::RestaurerCourants(int32_t AProfondeur) {
    if (!FBaseXi) return;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i)
        if (TGestionCourant_* courant = FBaseXi->GetTableFromIndex(i)->GestionCourant())
            for (int32_t n = 0; n < std::max(AProfondeur, 1); ++n) courant->Restaurer();
}
