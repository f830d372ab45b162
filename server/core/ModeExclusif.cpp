#include "server/core/ModeExclusif.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/ServicesInvocables.h"
#include "server/core/VqServeur.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/invocation/Interlocuteurs.h"
#include "users/AccesBaseUtilisateurs.h"

TLX_CLASS_IMPL(TAbonneChangementModeExclusif)
TLX_CLASS_IMPL(TGestionEtatModeExclusif)
TLX_CLASS_IMPL(TGestionEtatModeExclusifServeur)
TLX_CLASS_IMPL(TGestionModeExclusifServeur)
TLX_CLASS_IMPL(TDemanderModeExclusif)
TLX_CLASS_IMPL(TLibererModeExclusif)
TLX_CLASS_IMPL(TNotifierChangementModeExclusif)
TLX_CLASS_IMPL(TNotifierChangementVerrouModeExclusif)

namespace {

struct TDeclarationOrdresModeExclusif {
    TDeclarationOrdresModeExclusif() {
        TDemanderModeExclusif::ClassInfo.DeclarerMetaInfoClasse();
        TLibererModeExclusif::ClassInfo.DeclarerMetaInfoClasse();
        TNotifierChangementModeExclusif::ClassInfo.DeclarerMetaInfoClasse();
        TNotifierChangementVerrouModeExclusif::ClassInfo.DeclarerMetaInfoClasse();
        DeclarerOrdreReserveAuServeur(&TNotifierChangementModeExclusif::ClassInfo);
        DeclarerOrdreReserveAuServeur(&TNotifierChangementVerrouModeExclusif::ClassInfo);
    }
} g_declarationOrdresModeExclusif;

// The interlocutor of the server's notifications to all its clients.
inline constexpr int32_t InterlocuteurDiffusionModeExclusif = 1;

ComPtr<IManipulationEtatModeExclusif> ManipulationModeExclusif() {
    ComPtr<IManipulationEtatModeExclusif> etat = ExtensionDe<IManipulationEtatModeExclusif>();
    if (!etat) throw Exception(SPasDeGestionnaireModeExclusif);
    return etat;
}

void EcrireGenre(IFormatter* AFormateur, uint8_t AValeur) {
    AFormateur->WriteLongWord(AValeur);
}
uint8_t LireGenre(IFormatter* AFormateur) {
    uint32_t valeur = 0;
    AFormateur->ReadLongWord(valeur);
    return uint8_t(valeur);
}

} // namespace

// Subscribers ---------------------------------------------------------------------------------------

TAbonneChangementModeExclusif::TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire,
                                                             TypeAbonnementsChangementModeExclusif AAbonnement)
    : FGestionnaire(AGestionnaire), FAbonnement(AAbonnement) {
    if (FAbonnement.Contains(ACME_ModeExclusif))
        FGestionnaire->Creer<TEvenementChangementModeExclusif>().Ajouter(
            Methode<&TAbonneChangementModeExclusif::SurChangementModeExclusif>(this));
    if (FAbonnement.Contains(ACME_Verrou))
        FGestionnaire->Creer<TEvenementChangementVerrouModeExclusif>().Ajouter(
            Methode<&TAbonneChangementModeExclusif::SurChangementVerrou>(this));
}

TAbonneChangementModeExclusif::~TAbonneChangementModeExclusif() {
    FGestionnaire->Creer<TEvenementChangementModeExclusif>().Enlever(
        Methode<&TAbonneChangementModeExclusif::SurChangementModeExclusif>(this));
    FGestionnaire->Creer<TEvenementChangementVerrouModeExclusif>().Enlever(
        Methode<&TAbonneChangementModeExclusif::SurChangementVerrou>(this));
}

// The state ------------------------------------------------------------------------------------------

TGestionEtatModeExclusif::TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire) {}

TGestionEtatModeExclusif::~TGestionEtatModeExclusif() = default;

void TGestionEtatModeExclusif::SetEvenementsLocauxInactifs(bool AValeur) {
    FEvenementsLocauxInactifs = AValeur;
    if (!AValeur) ApresReactivationEvenements();
}

void TGestionEtatModeExclusif::AjouterAbonne(std::unique_ptr<TAbonneChangementModeExclusif> AAbonne) {
    AAbonne->Etat = this;
    FAbonnes.push_back(std::move(AAbonne));
}

bool TGestionEtatModeExclusif::EstDetenteurModeExclusif() {
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    return contexte && EstDetenteur(contexte->GetIdentConnexion());
}

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) {
    bool change = false;
    if (AGenre == GCME_Serveur) {
        change = FModeExclusif != AValeur && !FVerrou;
        if (change) FModeExclusif = AValeur;
    } else if (AGenre == GCME_Connexion) {
        change = AccepterModeExclusif(AValeur, AIdentConnexion);
    }
    if (change) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteur(AGenre == GCME_Serveur, AIdentConnexion, interlocuteur);
        NotifierModeExclusif(interlocuteur.get(), AValeur, AIdentConnexion, AGenre);
    }
    return change;
}

bool TGestionEtatModeExclusif::ChangerVerrou(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) {
    bool change = false;
    if (AGenre == GCME_Serveur) {
        change = FVerrou != AValeur;
        if (change) FVerrou = AValeur;
    } else if (AGenre == GCME_Connexion) {
        change = AccepterVerrou(AValeur, AIdentConnexion);
    }
    if (change) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteur(AGenre == GCME_Serveur, AIdentConnexion, interlocuteur);
        NotifierVerrou(interlocuteur.get(), AValeur, AIdentConnexion, AGenre);
    }
    return change;
}

void TGestionEtatModeExclusif::NotifierModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur,
                                                    int32_t AIdentConnexion, uint8_t AGenre) {
    if (!FEvenementsLocauxInactifs)
        FGestionnaire->Creer<TEvenementChangementModeExclusif>().Invoquer(AValeur, AGenre, FDetenteur, FGenreBase,
                                                                          FMaintenirVerrou, AIdentConnexion);
    if (ComPtr<IGestionModeExclusifServeur> gestion = ExtensionDe<IGestionModeExclusifServeur>())
        gestion->NotifierChangementModeExclusif(AInterlocuteur, AValeur, AIdentConnexion, AGenre, FDetenteur,
                                                FGenreBase, FMaintenirVerrou);
}

void TGestionEtatModeExclusif::NotifierVerrou(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                              uint8_t AGenre) {
    if (!FEvenementsLocauxInactifs)
        FGestionnaire->Creer<TEvenementChangementVerrouModeExclusif>().Invoquer(AValeur, AGenre, AIdentConnexion);
    if (ComPtr<IGestionModeExclusifServeur> gestion = ExtensionDe<IGestionModeExclusifServeur>())
        gestion->NotifierChangementVerrou(AInterlocuteur, AValeur, AIdentConnexion, AGenre);
}

// The server's state -----------------------------------------------------------------------------------

TGestionEtatModeExclusifServeur::TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples* AGestionnaire,
                                                                 TVqServeur* AServeur)
    : TGestionEtatModeExclusif(AGestionnaire), FServeur(AServeur) {
    TGestionnaireInvocateursMultiples* serveur = FServeur->GetGestionnaireInvocateursMultiples();
    serveur->Creer<TEvenementChangementActivationTcp>().Ajouter(
        Methode<&TGestionEtatModeExclusifServeur::SurChangementActivationTcp>(this));
    serveur->Creer<TEvenementChangementClientsConnectes>().Ajouter(
        Methode<&TGestionEtatModeExclusifServeur::SurChangementClientsConnectes>(this));
}

TGestionEtatModeExclusifServeur::~TGestionEtatModeExclusifServeur() {
    TGestionnaireInvocateursMultiples* serveur = FServeur->GetGestionnaireInvocateursMultiples();
    serveur->Creer<TEvenementChangementActivationTcp>().Enlever(
        Methode<&TGestionEtatModeExclusifServeur::SurChangementActivationTcp>(this));
    serveur->Creer<TEvenementChangementClientsConnectes>().Enlever(
        Methode<&TGestionEtatModeExclusifServeur::SurChangementClientsConnectes>(this));
}

void TGestionEtatModeExclusifServeur::Compter(const TypeEtatModeExclusif& AEtat, int32_t ASens) {
    if (!EstLogue(AEtat.Statut)) return;
    if (AEtat.ModeExclusif) FNbDetenteurs += ASens;
    if (AEtat.VerrouModeExclusif) FNbVerrouilles += ASens;
}

bool TGestionEtatModeExclusifServeur::AccepterModeExclusif(bool AValeur, int32_t AIdentConnexion) {
    if (AValeur && (FModeExclusif || FVerrou)) return false;
    const auto it = FEtats.find(AIdentConnexion);
    if (it == FEtats.end()) return false;
    TypeEtatModeExclusif& etat = it->second;
    if ((etat.Statut != AutoriseModif && etat.Statut != AutoriseModifRestreinte) || etat.ModeExclusif == AValeur)
        return false;
    Compter(etat, -1);
    etat.ModeExclusif = AValeur;
    Compter(etat, 1);
    if (AValeur) FDetenteur = AIdentConnexion;
    return true;
}

bool TGestionEtatModeExclusifServeur::AccepterVerrou(bool AValeur, int32_t AIdentConnexion) {
    if (AIdentConnexion != 0) {
        const auto it = FEtats.find(AIdentConnexion);
        if (it == FEtats.end() || it->second.VerrouModeExclusif == AValeur) return false;
        Compter(it->second, -1);
        it->second.VerrouModeExclusif = AValeur;
        Compter(it->second, 1);
        return true;
    }
    for (auto& [ident, etat] : FEtats)
        if (EstLogue(etat.Statut) &&
            (etat.GenreProcess == GP_Client || etat.GenreProcess == GP_ServeurHttp ||
             etat.GenreProcess == GP_ServiceWeb) &&
            etat.GenreBaseDemandee == GBD_BasePubliee) {
            Compter(etat, -1);
            etat.VerrouModeExclusif = AValeur;
            Compter(etat, 1);
        }
    return true;
}

void TGestionEtatModeExclusifServeur::CreerInterlocuteur(bool ADiffusion, int32_t AIdentConnexion,
                                                         ComPtr<IInterlocuteur>& AInterlocuteur) {
    AInterlocuteur = nullptr;
    if (ADiffusion) {
        ComPtr<IGestionnaireInterlocuteurs> gestionnaire = FServeur->GestionnaireInterlocuteurs
                                                               ? FServeur->GestionnaireInterlocuteurs
                                                               : GetGestionnaireInterlocuteurs();
        if (gestionnaire) AInterlocuteur = gestionnaire->GetInterlocuteur(InterlocuteurDiffusionModeExclusif);
    } else {
        CreerInterlocuteurClientUnique(InterlocuteurDiffusionModeExclusif, FServeur, GenreCommunicationTcp,
                                       AIdentConnexion, AInterlocuteur);
    }
}

void TGestionEtatModeExclusifServeur::NotifierModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur,
                                                           int32_t AIdentConnexion, uint8_t AGenre) {
    TGestionEtatModeExclusif::NotifierModeExclusif(AInterlocuteur, AValeur, AIdentConnexion, AGenre);
    if (AGenre == GCME_Connexion) Recalculer(true, false);
}

void TGestionEtatModeExclusifServeur::NotifierVerrou(IInterlocuteur* AInterlocuteur, bool AValeur,
                                                     int32_t AIdentConnexion, uint8_t AGenre) {
    TGestionEtatModeExclusif::NotifierVerrou(AInterlocuteur, AValeur, AIdentConnexion, AGenre);
    if (AGenre == GCME_Connexion) Recalculer(false, true);
}

bool TGestionEtatModeExclusifServeur::EstDetenteur(int32_t AIdentConnexion) {
    const auto it = FEtats.find(AIdentConnexion);
    return it != FEtats.end() && it->second.ModeExclusif;
}

bool TGestionEtatModeExclusifServeur::EstVerrouilleConnexion(int32_t AIdentConnexion) {
    const auto it = FEtats.find(AIdentConnexion);
    return it != FEtats.end() && it->second.VerrouModeExclusif;
}

void TGestionEtatModeExclusifServeur::SurChangementActivationTcp(bool) {
    FEtats.clear();
    FNbDetenteurs = FNbVerrouilles = 0;
}

void TGestionEtatModeExclusifServeur::SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement,
                                                                    int32_t AIdentConnexion) {
    switch (AChangement) {
    case GCCC_Creation:
        if (const TypeClientIP* client = FServeur->ClientConnecte(AIdentConnexion)) {
            if (const auto it = FEtats.find(AIdentConnexion); it != FEtats.end()) Compter(it->second, -1);
            FEtats[AIdentConnexion] = {client->Statut, client->GenreClient, client->GenreBaseDemandee, false, false};
        }
        break;
    case GCCC_Modification: {
        const auto it = FEtats.find(AIdentConnexion);
        const TypeClientIP* client = it == FEtats.end() ? nullptr : FServeur->ClientConnecte(AIdentConnexion);
        if (!client) break;
        const bool vientDeSeLoguer = !EstLogue(it->second.Statut) && EstLogue(client->Statut);
        Compter(it->second, -1);
        it->second.Statut = client->Statut;
        it->second.GenreProcess = client->GenreClient;
        it->second.GenreBaseDemandee = client->GenreBaseDemandee;
        // A holder whose rights were lowered or withdrawn (its account's group, its assignment,
        // the account itself) may no longer work alone, and could not release the mode either:
        // a release asks for a modifying status. The mode ends here, as if it had left; so does
        // the lock of a connection no longer logged in. (A log-in again under way, which passes
        // through the status asked for, changes nothing until it is answered.)
        const bool perdu =
            it->second.ModeExclusif && (it->second.Statut == AutoriseConsult || it->second.Statut == NonAutorise);
        if (perdu) it->second.ModeExclusif = false;
        Compter(it->second, 1);
        if (perdu || it->second.Statut == NonAutorise) {
            Recalculer(true, true);
            break;
        }
        // A connection that logs in during exclusive mode is told so.
        if (FModeExclusif && vientDeSeLoguer)
            if (ComPtr<IGestionModeExclusifServeur> gestion = ExtensionDe<IGestionModeExclusifServeur>()) {
                ComPtr<IInterlocuteur> interlocuteur;
                CreerInterlocuteur(false, AIdentConnexion, interlocuteur);
                gestion->NotifierChangementModeExclusif(interlocuteur.get(), true, 0, GCME_Serveur, FDetenteur,
                                                        FGenreBase, FMaintenirVerrou);
            }
        break;
    }
    case GCCC_Suppression:
        if (const auto it = FEtats.find(AIdentConnexion); it != FEtats.end()) {
            // The connections a relay carried go with it, without notifications of their own.
            const bool relais = it->second.GenreProcess == GP_Relais;
            Compter(it->second, -1);
            FEtats.erase(it);
            if (relais) OublierConnexionsDisparues();
        }
        Recalculer(true, true);
        break;
    default: break;
    }
}

void TGestionEtatModeExclusifServeur::OublierConnexionsDisparues() {
    for (auto it = FEtats.begin(); it != FEtats.end();) {
        if (FServeur->ClientConnecte(it->first)) {
            ++it;
            continue;
        }
        Compter(it->second, -1);
        it = FEtats.erase(it);
    }
}

void TGestionEtatModeExclusifServeur::Recalculer(bool AMode, bool AVerrou) {
    // Counted as the states change: a connection's leaving costs no walk over the others.
    if (AMode) ChangerModeExclusif(FNbDetenteurs > 0, GCME_Serveur, 0);
    if (AVerrou) ChangerVerrou(FNbVerrouilles > 0, GCME_Serveur, 0);
}

bool TGestionEtatModeExclusifServeur::OrdreAutorise(int32_t AIdentConnexion, const String&, int32_t AAutorisations,
                                                    int32_t) {
    if (!(AAutorisations & AS_SoumisModeExclusif) || !FModeExclusif) return true;
    if (EstDetenteur(AIdentConnexion)) return TServicesBaseTransactionnel::EstAutoriseDetenteur(AAutorisations);
    return TServicesBaseTransactionnel::EstAutoriseAutresConnexions(AAutorisations);
}

// Notifications to the clients ---------------------------------------------------------------------

void TGestionModeExclusifServeur::NotifierChangementModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur,
                                                                 int32_t AIdentConnexion, uint8_t AGenre,
                                                                 int32_t ADetenteur, uint8_t AGenreBase,
                                                                 bool AMaintenirVerrou) {
    if (!AInterlocuteur) return;
    TNotifierChangementModeExclusif ordre(AInterlocuteur);
    ordre.GenreChangement = AGenre;
    ordre.IdentConnexion = AIdentConnexion;
    ordre.ModeExclusif = AValeur;
    ordre.MaintenirVerrou = AMaintenirVerrou;
    ordre.GenreBase = AGenreBase;
    ordre.Detenteur = ADetenteur;
    ComPtr<IResultat> resultat;
    ordre.Envoyer(&TComportementAsynchrone::ClassInfo, 0x40, resultat);
}

void TGestionModeExclusifServeur::NotifierChangementVerrou(IInterlocuteur* AInterlocuteur, bool AValeur,
                                                           int32_t AIdentConnexion, uint8_t AGenre) {
    if (!AInterlocuteur) return;
    TNotifierChangementVerrouModeExclusif ordre(AInterlocuteur);
    ordre.GenreChangement = AGenre;
    ordre.IdentConnexion = AIdentConnexion;
    ordre.Verrou = AValeur;
    ComPtr<IResultat> resultat;
    ordre.Envoyer(&TComportementAsynchrone::ClassInfo, 0x40, resultat);
}

// Orders -----------------------------------------------------------------------------------------------

void TDemanderModeExclusif::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IManipulationEtatModeExclusif> etat = ManipulationModeExclusif();
    Accepte = etat->ChangerModeExclusif(true, GCME_Connexion, int32_t(DonneesConnexion));
    if (Accepte) {
        etat->SetGenreBase(GenreBase);
        etat->SetMaintenirVerrou(false);
    }
}

void TDemanderModeExclusif::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    EcrireGenre(AFormateur, GenreBase);
}

void TDemanderModeExclusif::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    GenreBase = LireGenre(AFormateur);
}

void TDemanderModeExclusif::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteBool(Accepte);
}

void TDemanderModeExclusif::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    AFormateur->ReadBool(Accepte);
}

void TLibererModeExclusif::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IManipulationEtatModeExclusif> etat = ManipulationModeExclusif();
    ComPtr<IConsultationEtatModeExclusif> consultation = Supports<IConsultationEtatModeExclusif>(etat);
    auto* etatComplet = dynamic_cast<TGestionEtatModeExclusif*>(etat.get());
    if (!consultation || !etatComplet) throw Exception(SPasDeGestionnaireModeExclusif);
    if (!etatComplet->GetMaintenirVerrou()) etat->SetMaintenirVerrou(MaintenirVerrou);
    etat->SetGenreBase(GenreBase);
    const int32_t connexion = int32_t(DonneesConnexion);
    Libere = etat->ChangerModeExclusif(false, GCME_Connexion, connexion);
    if (!Libere) return;
    if (MaintenirVerrou) {
        etat->ChangerVerrou(true, GCME_Connexion, 0);
        etat->ChangerVerrou(false, GCME_Connexion, etatComplet->GetDetenteur());
    } else {
        // Released without keeping the locks: nobody stays locked, so that the mode can be
        // taken again (a lock left on the former holder would forbid it until he leaves).
        etat->ChangerVerrou(false, GCME_Connexion, 0);
    }
}

void TLibererModeExclusif::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteBool(MaintenirVerrou);
    EcrireGenre(AFormateur, GenreBase);
}

void TLibererModeExclusif::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadBool(MaintenirVerrou);
    GenreBase = LireGenre(AFormateur);
}

void TLibererModeExclusif::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteBool(Libere);
}

void TLibererModeExclusif::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    AFormateur->ReadBool(Libere);
}

void TNotifierChangementModeExclusif::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IManipulationEtatModeExclusif> etat = ManipulationModeExclusif();
    etat->SetMaintenirVerrou(MaintenirVerrou);
    etat->SetGenreBase(GenreBase);
    etat->SetDetenteur(Detenteur);
    etat->ChangerModeExclusif(ModeExclusif, GenreChangement, IdentConnexion);
}

void TNotifierChangementModeExclusif::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    EcrireGenre(AFormateur, GenreChangement);
    AFormateur->WriteInteger(IdentConnexion);
    AFormateur->WriteBool(ModeExclusif);
    AFormateur->WriteBool(MaintenirVerrou);
    EcrireGenre(AFormateur, GenreBase);
    AFormateur->WriteInteger(Detenteur);
}

void TNotifierChangementModeExclusif::DeserialiserRequete(IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    GenreChangement = LireGenre(AFormateur);
    AFormateur->ReadInteger(IdentConnexion);
    AFormateur->ReadBool(ModeExclusif);
    AFormateur->ReadBool(MaintenirVerrou);
    GenreBase = LireGenre(AFormateur);
    AFormateur->ReadInteger(Detenteur);
}

void TNotifierChangementVerrouModeExclusif::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ManipulationModeExclusif()->ChangerVerrou(Verrou, GenreChangement, IdentConnexion);
}

void TNotifierChangementVerrouModeExclusif::SerialiserRequete(IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    EcrireGenre(AFormateur, GenreChangement);
    AFormateur->WriteInteger(IdentConnexion);
    AFormateur->WriteBool(Verrou);
}

void TNotifierChangementVerrouModeExclusif::DeserialiserRequete(IFormatter* AFormateur,
                                                                TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    GenreChangement = LireGenre(AFormateur);
    AFormateur->ReadInteger(IdentConnexion);
    AFormateur->ReadBool(Verrou);
}

// Installation ------------------------------------------------------------------------------------------

ComPtr<TGestionEtatModeExclusifServeur> InstallerModeExclusifServeur(TVqServeur* AServeur,
                                                                     TGestionnaireInvocateursMultiples* AGestionnaire) {
    ComPtr<TGestionEtatModeExclusifServeur> etat(new TGestionEtatModeExclusifServeur(AGestionnaire, AServeur));
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IConsultationEtatModeExclusif::IID, IManipulationEtatModeExclusif::IID},
        static_cast<IManipulationEtatModeExclusif*>(etat.get()));
    ComPtr<IGestionModeExclusifServeur> notifications(new TGestionModeExclusifServeur);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionModeExclusifServeur::IID, notifications.get());
    AServeur->SurOrdreAutorise = Methode<&TGestionEtatModeExclusifServeur::OrdreAutorise>(etat.get());
    return etat;
}

void RetirerModeExclusifServeur(TVqServeur* AServeur) {
    AServeur->SurOrdreAutorise = {};
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionModeExclusifServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IManipulationEtatModeExclusif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}
