#include "server/miseenservice/PilotageServeur.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/core/AuteurRequete.h"
#include "server/donnees/ParametrageCreationBase.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/CopieBase.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/TacheSauvegarde.h"
#include "server/taches/TachesAuto.h"
#include "transport/Serveur.h"

#include <filesystem>

TLX_CLASS_IMPL(TPilotageServeurSansFenetre)

using namespace pilotage_messages;

namespace {

void JournaliserPilotage(const String& APriorite, const String& AInfos, const String& ADetail) {
    JournaliserEvenement(u"Application", APriorite, AInfos, ADetail, 1);
}

// Every message of a step is answered at once, without being shown: OK for errors, Yes
// otherwise.
class TReponsesAutomatiques : public TObjetInterfacable, public virtual IGestionMessageSimple {
    TLX_CLASS(TReponsesAutomatiques, TObjetInterfacable)
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TReponsesAutomatiques() : TObjetInterfacable(true) {}
    int32_t MessageSimple(bool, const String& AMessage, const String&, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        JournaliserPilotage(u"Informations", u"Pilotage du serveur", AMessage);
        return AGenre == GMS_Erreur || AGenre == GMS_Assistant ? 1 : cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String&, const String&, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {}
    bool GetIndicateur() override { return false; }
};
TLX_CLASS_IMPL(TReponsesAutomatiques)

// The automatic answers for the life of the scope.
class TPorteeReponsesAutomatiques {
public:
    TPorteeReponsesAutomatiques() : FPile(GetPileGestionMessageSimple()) {
        if (FPile) FPile->Empiler(ComPtr<IGestionMessageSimple>(new TReponsesAutomatiques).get());
    }
    ~TPorteeReponsesAutomatiques() {
        if (FPile) FPile->Depiler();
    }

private:
    ComPtr<IPileGestionMessageSimple> FPile;
};

TNetBase* BaseEnService() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    TNetBase* base = liste ? liste->GetNetBase(0) : nullptr;
    return base && base->EstChargee() ? base : nullptr;
}

// The path examined as the file-information service would, raising with the first reason.
void VerifierCheminServeur(const String& AChemin, TypesExisteAVerifier AVerifier) {
    const TypesExisteCptr reponse = ExaminerRepertoireOuFichier(AVerifier, AChemin);
    if (reponse.Empty()) return;
    String message;
    if (reponse.Contains(eTEC_NotLocal))
        message = Format(AVerifier.Contains(eTAV_ExisteFichier) ? SFichierNonLocal : SRepertoireNonLocal, AChemin);
    else if (reponse.Contains(eTEC_FichierNotExiste))
        message = Format(SFichierAbsent, AChemin);
    else if (reponse.Contains(eTEC_RepertoireNotExiste))
        message = Format(SRepertoireAbsent, AChemin);
    else
        message = Format(SInutilisable, AChemin);
    throw Exception(message);
}

// The backup or the archive asked for before a replacement: a safety copy, which takes no name
// already in its folder, made whether or not the periodic copies are on (the task's own cycle
// skips a task switched off, or held, and says nothing of it). False when the copy failed (the
// task journalled why) or when the task is held: the base must not be written out meanwhile.
bool LancerTacheMaintenant(bool ASauvegarde) {
    TNetBase* base = BaseEnService();
    TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
    if (!taches) return true;
    auto* tache = dynamic_cast<TTacheSauvegarde*>(ASauvegarde ? taches->GetTacheSauvegarde() : taches->GetTacheArchivage());
    if (!tache) return true;
    if (tache->EstBloquee()) return false;
    TPorteeReponsesAutomatiques reponses;
    TPorteeCopiesDeSurete surete;
    return taches->SauvegarderMaintenant(ASauvegarde ? 1 : 2);
}

void ArreterServeurPourRestauration() {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    if (!serveur) return;
    // What the connections sent already is read and handled first: a request that came with the
    // one being carried out is answered (refused while it runs) before its connection closes,
    // instead of being dropped unread with it.
    if (TApplicationQt* application = TApplicationQt::Instance()) application->TraiterMessagesEnAttente();
    ArreterServeur(serveur.get(), MDA_DeconnexionParAdministrateurAvantRedemarrage, true);
}

// The backup counter of the base in service; -1 when it has no task settings.
int32_t CompteurSauvegardes(TNetBase* ABase) {
    TParametresTachesAuto* parametres = ABase ? ParametresTachesAutoDe(ABase->BaseXi()) : nullptr;
    return parametres ? parametres->Valeurs().SauvegardeTlx[1].CompteurDerniereSauvegarde : -1;
}

// The base read under the name of the one it replaces carries on that one's backup counter:
// with the counter it was saved with, its next backups would be written over those just made
// before it was read (the safety copy of the base replaced first of all).
void ReprendreCompteurSauvegardes(int32_t ACompteur) {
    TNetBase* base = BaseEnService();
    if (ACompteur < 0 || !base || CompteurSauvegardes(base) == ACompteur) return;
    try {
        ServiceParametresTachesAutoRequis(base->BaseXi())->ModifierSauvegardeCompteur(true, ACompteur);
    } catch (const Exception& e) {
        JournaliserPilotage(priorites_journal::Anomalie, u"Compteur des sauvegardes non repris", e.Message());
    }
}

// What the journal says of a replacement of the base in service, once it is done or refused.
struct TRecitRemplacement {
    String Auteur;
    String Demande; // the base read, or the base created
    String Cible;
};

// Replaces the base in service by AOuverture's; the previous one comes back when it fails. Either
// way the journal says who asked for what, and how it ended.
void RemplacerBase(const String& APrecedente, const std::function<bool()>& AOuverture, const TRecitRemplacement& ARecit) {
    TPorteeReponsesAutomatiques reponses;
    // The bases opened here are archived as they open (when their settings say so), in the minute
    // the safety copies were made: their archives take names of their own, never those copies'.
    TPorteeCopiesDeSurete surete;
    bool ouverte = false;
    String cause = SCauseOuverture;
    try {
        ouverte = AOuverture();
    } catch (const Exception& e) {
        cause = e.Message();
    }
    if (ouverte) {
        JournaliserPilotage(priorites_journal::Informations, SBaseRemplacee,
                            Format(SRecitRemplacement, {ARecit.Auteur, ARecit.Demande, ARecit.Cible}));
        return;
    }
    JournaliserPilotage(priorites_journal::Anomalie, SRemplacementImpossible,
                        Format(SRecitRefus, {ARecit.Auteur, ARecit.Demande, ARecit.Cible, cause, APrecedente}));
    FermerBaseServeur();
    if (!APrecedente.empty()) OuvrirBaseServeur(APrecedente);
}

void RemettreEnService() {
    if (!BaseEnService()) return;
    PublierBaseEnService();
    TNetBase* base = BaseEnService();
    if (ComPtr<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur())
        demarrage->SetNomBase(base->NomFichier());
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    if (!serveur || !PeutMettreEnService(base->NomFichier(), false, true)) return;
    try {
        serveur->Activer();
    } catch (const Exception& e) {
        JournaliserPilotage(u"Anomalie", u"Remise en service impossible", e.Message());
    }
}

} // namespace

ComPtr<IPilotageServeur> GetPilotageServeur() {
    return ExtensionDe<IPilotageServeur>();
}

String TPilotageServeurSansFenetre::NomCible(const String& ANom) {
    String cible = ANom;
    if (ExtractFilePath(ANom).empty()) {
        TNetBase* base = BaseEnService();
        cible = IncludeTrailingPathDelimiter(ExtractFilePath(base ? base->NomFichier() : String())) + ANom;
    }
    VerifierCheminServeur(ExtractFilePath(cible), TypesExisteAVerifier{eTAV_ExisteRepertoire});
    return cible;
}

bool TPilotageServeurSansFenetre::RestaurerBase(const String& AFichierACharger, const String& AFichierEnregistrerSous,
                                                TypesActionAFaireAvant AFaireAvant) {
    const String auteur = AuteurRequete();
    const String demande = AFichierACharger.empty() ? AFichierEnregistrerSous : AFichierACharger;
    VerifierAucunRemplacement(auteur, demande);
    TNetBase* base = BaseEnService();
    if (!base || (AFichierACharger.empty() && AFichierEnregistrerSous.empty())) return false;
    String cible;
    try {
        if (!AFichierACharger.empty())
            VerifierCheminServeur(AFichierACharger, TypesExisteAVerifier{eTAV_NomFichierComplet, eTAV_ExisteFichier});
        cible = NomCible(AFichierEnregistrerSous.empty() ? ExtractFileName(base->NomFichier()) : AFichierEnregistrerSous);
    } catch (const Exception& e) {
        JournaliserPilotage(priorites_journal::Avertissement, SRemplacementRefuse,
                            Format(SRecitDemandeRefusee, {auteur, demande, e.Message()}));
        throw;
    }
    const String precedente = base->NomFichier();
    const String aCharger = AFichierACharger;
    const TRecitRemplacement recit{auteur, aCharger.empty() ? precedente : aCharger, cible};
    std::vector<TEtape> etapes;
    // A safety copy asked for that fails ends the replacement before the server stops: the base it
    // was to keep stays in service, as it is, and the journal says why.
    const auto copieDeSurete = [this, recit](bool ASauvegarde) -> TEtape {
        return [this, recit, ASauvegarde] {
            if (LancerTacheMaintenant(ASauvegarde)) return;
            FEtapes.clear();
            JournaliserPilotage(priorites_journal::Anomalie, SRemplacementRefuse,
                                Format(SRecitDemandeRefusee,
                                       {recit.Auteur, recit.Demande,
                                        String(ASauvegarde ? SSauvegardeDeSureteImpossible : SArchiveDeSureteImpossible)}));
        };
    };
    if (AFaireAvant.Contains(eAAFA_Sauvegarde)) etapes.push_back(copieDeSurete(true));
    if (AFaireAvant.Contains(eAAFA_Archivage)) etapes.push_back(copieDeSurete(false));
    etapes.push_back(&ArreterServeurPourRestauration);
    etapes.push_back([aCharger, cible, precedente, recit] {
        // The counter as the safety backup left it, for a base read under the same name.
        const int32_t compteur = SameText(ExtractFileName(cible), ExtractFileName(precedente))
                                     ? CompteurSauvegardes(BaseEnService())
                                     : -1;
        RemplacerBase(precedente, [&] {
            if (!aCharger.empty()) {
                FermerBaseServeur();
                if (!OuvrirBaseServeur(aCharger)) return false;
            }
            // The base read (or the one in service) is written whole under the target name, in
            // the program's layout, then served from there; the file read stays as it was.
            bool ouverte = BaseEnService() != nullptr;
            if (TNetBase* lue = BaseEnService(); lue && lue->NomFichier() != cible) {
                if (ComPtr<IErreur> erreur = EnregistrerUneCopieSous(lue, cible)) throw EResultat(erreur.get());
                FermerBaseServeur();
                ouverte = OuvrirBaseServeur(cible);
            }
            if (ouverte) ReprendreCompteurSauvegardes(compteur);
            return ouverte;
        }, recit);
    });
    etapes.push_back(&RemettreEnService);
    Programmer(std::move(etapes), auteur, recit.Demande);
    return true;
}

bool TPilotageServeurSansFenetre::CreerNouvelleBase(const String& AFichierEnregistrerSous,
                                                    const TypeParametresGrilleNouvelleBase& AGrille) {
    const String auteur = AuteurRequete();
    VerifierAucunRemplacement(auteur, SBaseVide);
    TNetBase* base = BaseEnService();
    if (!base || AFichierEnregistrerSous.empty()) return false;
    String cible;
    try {
        cible = NomCible(AFichierEnregistrerSous);
    } catch (const Exception& e) {
        JournaliserPilotage(priorites_journal::Avertissement, SRemplacementRefuse,
                            Format(SRecitDemandeRefusee, {auteur, String(SBaseVide), e.Message()}));
        throw;
    }
    const String precedente = base->NomFichier();
    const TRecitRemplacement recit{auteur, SBaseVide, cible};
    // The new base under the name of the base in service writes over its file: the base as it
    // was is backed up first, a safety copy as before a restoration, and a backup that cannot be
    // made ends the request before the server stops, the base kept in service. Another file at
    // that name is copied beside it by the creation.
    std::error_code erreur;
    const bool surLaBaseEnService =
        std::filesystem::equivalent(CheminSysteme(cible), CheminSysteme(precedente), erreur);
    std::vector<TEtape> etapes;
    if (surLaBaseEnService)
        etapes.push_back([this, recit] {
            if (LancerTacheMaintenant(true)) return;
            FEtapes.clear();
            JournaliserPilotage(priorites_journal::Anomalie, SRemplacementRefuse,
                                Format(SRecitDemandeRefusee,
                                       {recit.Auteur, recit.Demande, String(SSauvegardeDeSureteImpossible)}));
        });
    etapes.push_back(&ArreterServeurPourRestauration);
    etapes.push_back([cible, precedente, AGrille, recit, surLaBaseEnService] {
        // Its backups carry on after the safety copy instead of writing over it.
        const int32_t compteur = surLaBaseEnService ? CompteurSauvegardes(BaseEnService()) : -1;
        RemplacerBase(precedente, [&] {
            FermerBaseServeur();
            TParametrageCreationBaseTlx parametres(false);
            parametres.Parametres = AGrille;
            const bool creee =
                CreerBaseServeur(cible, Methode<&TParametrageCreationBaseTlx::AppliquerParametres>(&parametres),
                                 !surLaBaseEnService);
            if (creee) ReprendreCompteurSauvegardes(compteur);
            return creee;
        }, recit);
    });
    etapes.push_back(&RemettreEnService);
    Programmer(std::move(etapes), auteur, SBaseVide);
    return true;
}

void TPilotageServeurSansFenetre::VerifierAucunRemplacement(const String& AAuteur, const String& ADemande) const {
    if (FAuteurEnCours.empty()) return;
    const String raison = Format(SRemplacementEnCours, {FAuteurEnCours, FDemandeEnCours});
    JournaliserPilotage(priorites_journal::Avertissement, SRemplacementRefuse,
                        Format(SRecitDemandeRefusee, {AAuteur, ADemande, raison}));
    throw Exception(raison);
}

void TPilotageServeurSansFenetre::GetNomBase(String& ANom) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    TNetBase* base = liste ? liste->GetNetBase(0) : nullptr;
    ANom = base ? base->NomFichier() : String();
}

void TPilotageServeurSansFenetre::Programmer(std::vector<TEtape> AEtapes, const String& AAuteur,
                                            const String& ADemande) {
    for (TEtape& etape : AEtapes) FEtapes.push_back(std::move(etape));
    if (FEtapes.empty()) return;
    FAuteurEnCours = AAuteur.empty() ? String(auteur_requete_messages::SAuteurServeur) : AAuteur;
    FDemandeEnCours = ADemande;
    if (FPostee) return;
    FPostee = true;
    ComPtr<IPilotageServeur> garde(this);
    TApplicationQt::Poster([garde, this] { ExecuterSuivante(); });
}

void TPilotageServeurSansFenetre::ExecuterSuivante() {
    FPostee = false;
    if (FEtapes.empty()) return;
    TEtape etape = std::move(FEtapes.front());
    FEtapes.pop_front();
    try {
        etape();
    } catch (const Exception& e) {
        // The client got its answer already: the failure goes to the journal.
        JournaliserPilotage(u"Anomalie", u"Pilotage du serveur", e.Message());
    }
    if (FEtapes.empty()) {
        FAuteurEnCours.clear();
        FDemandeEnCours.clear();
        return;
    }
    FPostee = true;
    ComPtr<IPilotageServeur> garde(this);
    TApplicationQt::Poster([garde, this] { ExecuterSuivante(); });
}
