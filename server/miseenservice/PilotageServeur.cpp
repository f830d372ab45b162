#include "server/miseenservice/PilotageServeur.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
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
#include "server/taches/CopieBase.h"
#include "server/taches/TacheSauvegarde.h"
#include "server/taches/TachesAuto.h"
#include "transport/ClientsIP.h"
#include "transport/IPAddress.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"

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

void LancerTacheMaintenant(bool ASauvegarde) {
    TNetBase* base = BaseEnService();
    TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
    if (!taches) return;
    auto* tache = dynamic_cast<TTacheSauvegarde*>(ASauvegarde ? taches->GetTacheSauvegarde() : taches->GetTacheArchivage());
    if (!tache) return;
    TPorteeReponsesAutomatiques reponses;
    ComPtr<IErreur> erreur;
    tache->Traiter(erreur);
}

void ArreterServeurPourRestauration() {
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>())
        ArreterServeur(serveur.get(), MDA_DeconnexionParAdministrateurAvantRedemarrage, true);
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
    TNetBase* base = BaseEnService();
    if (!base || (AFichierACharger.empty() && AFichierEnregistrerSous.empty())) return false;
    if (!AFichierACharger.empty())
        VerifierCheminServeur(AFichierACharger, TypesExisteAVerifier{eTAV_NomFichierComplet, eTAV_ExisteFichier});
    const String cible = NomCible(AFichierEnregistrerSous.empty() ? ExtractFileName(base->NomFichier())
                                                                  : AFichierEnregistrerSous);
    const String precedente = base->NomFichier();
    const String aCharger = AFichierACharger;
    const TRecitRemplacement recit{AuteurRequete(), aCharger.empty() ? precedente : aCharger, cible};
    std::vector<TEtape> etapes;
    if (AFaireAvant.Contains(eAAFA_Sauvegarde)) etapes.push_back([] { LancerTacheMaintenant(true); });
    if (AFaireAvant.Contains(eAAFA_Archivage)) etapes.push_back([] { LancerTacheMaintenant(false); });
    etapes.push_back(&ArreterServeurPourRestauration);
    etapes.push_back([aCharger, cible, precedente, recit] {
        RemplacerBase(precedente, [&] {
            if (!aCharger.empty()) {
                FermerBaseServeur();
                if (!OuvrirBaseServeur(aCharger)) return false;
            }
            // The base read (or the one in service) is written whole under the target name, in
            // the program's layout, then served from there.
            if (TNetBase* lue = BaseEnService(); lue && lue->NomFichier() != cible) {
                if (ComPtr<IErreur> erreur = EnregistrerUneCopieSous(lue, cible)) throw EResultat(erreur.get());
                FermerBaseServeur();
                return OuvrirBaseServeur(cible);
            }
            return BaseEnService() != nullptr;
        }, recit);
    });
    etapes.push_back(&RemettreEnService);
    Programmer(std::move(etapes));
    return true;
}

bool TPilotageServeurSansFenetre::CreerNouvelleBase(const String& AFichierEnregistrerSous,
                                                    const TypeParametresGrilleNouvelleBase& AGrille) {
    TNetBase* base = BaseEnService();
    if (!base || AFichierEnregistrerSous.empty()) return false;
    const String cible = NomCible(AFichierEnregistrerSous);
    const String precedente = base->NomFichier();
    const TRecitRemplacement recit{AuteurRequete(), SBaseVide, cible};
    std::vector<TEtape> etapes;
    etapes.push_back(&ArreterServeurPourRestauration);
    etapes.push_back([cible, precedente, AGrille, recit] {
        RemplacerBase(precedente, [&] {
            FermerBaseServeur();
            TParametrageCreationBaseTlx parametres(false);
            parametres.Parametres = AGrille;
            return CreerBaseServeur(cible, Methode<&TParametrageCreationBaseTlx::AppliquerParametres>(&parametres));
        }, recit);
    });
    etapes.push_back(&RemettreEnService);
    Programmer(std::move(etapes));
    return true;
}

void TPilotageServeurSansFenetre::GetNomBase(String& ANom) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    TNetBase* base = liste ? liste->GetNetBase(0) : nullptr;
    ANom = base ? base->NomFichier() : String();
}

void TPilotageServeurSansFenetre::Programmer(std::vector<TEtape> AEtapes) {
    for (TEtape& etape : AEtapes) FEtapes.push_back(std::move(etape));
    if (FPostee || FEtapes.empty()) return;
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
    if (!FEtapes.empty()) {
        FPostee = true;
        ComPtr<IPilotageServeur> garde(this);
        TApplicationQt::Poster([garde, this] { ExecuterSuivante(); });
    }
}
