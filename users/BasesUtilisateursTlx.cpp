#include "users/BasesUtilisateursTlx.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ApplicationVeltrane.h"
#include "host/ModeCommit.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BasesScolairesEnService.h"
#include "users/ConvertisseursDroits.h"
#include "users/DroitDeTlx.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TInfoUtilisateurLogueTlx)
TLX_CLASS_IMPL(TBaseUtilisateurDApplicationTlx)
TLX_CLASS_IMPL(TBaseUtilisateurDeBaseTlx)

namespace {

// The application's events; none before the application exists.
TGestionnaireInvocateursMultiples* InvocateursApplicationTlx() {
    try {
        return &GetApplicationVeltrane()->InvocateursMultiples();
    } catch (const Exception&) {
        return nullptr;
    }
}

// Exclusive mode is held by another connection than this one.
bool ModeExclusifDAutrui() {
    ComPtr<IConsultationEtatModeExclusif> etat;
    return TrouverConsultationEtatModeExclusif(etat) && etat->EstEnModeExclusif() && !etat->EstDetenteurModeExclusif();
}

template <class TTable>
bool TableNonVide(const TTable* ATable) {
    return ATable && ATable->begin() != ATable->end();
}

// What a consultation login of a group that is not a consultation group may see: without mode
// (0) all but the letters, the current week and the next; modes 1 and 2 as the school base's
// settings say (without mode when there is no school base); any other access everything. The
// meetings only where the base can hold them: managed per pupil, with pupils, guardians and
// courses.
TypeFonctionnalitesConsultTlx FonctionnalitesConsultDeLAcces(int32_t AAcces, TBaseXiTlx* ABase) {
    TypeFonctionnalitesConsultTlx f;
    const TParametresMonoposte* modes = ABase ? ABase->ParametresMonoposte() : nullptr;
    if ((AAcces == 1 || AAcces == 2) && modes)
        f = AAcces == 1 ? modes->Valeurs().FonctionnalitesConsultMode1 : modes->Valeurs().FonctionnalitesConsultMode2;
    else if (AAcces >= 0 && AAcces <= 2)
        InitialiserFonctionnalitesConsultStandard(f);
    else
        InitialiserFonctionnalitesConsultCompletes(f);
    if (f.FAvecRencontre && ABase) {
        const TParametresConfiguration* configuration = ABase->ParametresConfiguration();
        const bool rencontresPossibles = configuration && configuration->Valeurs().GestionParEleves &&
                                         TableNonVide(ABase->XiEleve()) && TableNonVide(ABase->XiResponsable()) &&
                                         TableNonVide(ABase->XiCours());
        if (!rencontresPossibles) f.FAvecRencontre = false;
    }
    return f;
}

TypeLoginChiffre LoginSPR() {
    TypeLoginChiffre login;
    login.DeChaine(u"SPR");
    return login;
}

// The teacher's rights from his authorisation profile in the school base; false when the
// teacher, his profile or its rights cannot be read.
bool DroitsDuProfilDuProfesseur(TBaseXiTlx* ABase, uint32_t AProfesseur, TypeDroitsFonctionnelsTlx& ADroits) {
    if (!ABase || !ABase->XiProfesseur() || !ABase->XiAutorisationProfesseur()) return false;
    try {
        TypeProfesseur professeur;
        TypeAutorisationProfesseur profil;
        return ABase->XiProfesseur()->TryLireArticle(AProfesseur, professeur) &&
               ABase->XiAutorisationProfesseur()->TryLireArticle(professeur.NumeroAutorisation, profil) &&
               ADroits.DepuisFormatMemoire(GA_Modif, profil.AutTlx);
    } catch (const Exception&) {
        return false;
    }
}

// Who the rights service's precisions name: a teacher's authorisation profile, or another
// user's copy in the school base and that copy's group copy; none when unread.
void PersonneEtAutorisation(TBaseXiTlx* ABase, const TInfoUtilisateurLogue& AInfo, uint32_t& APersonne,
                            uint32_t& AAutorisation) {
    APersonne = 0;
    AAutorisation = 0;
    if (!ABase) return;
    try {
        if (AInfo.EstProfesseur()) {
            TypeProfesseur professeur;
            if (ABase->XiProfesseur() && ABase->XiProfesseur()->TryLireArticle(AInfo.GetNumeroProfesseur(), professeur))
                AAutorisation = professeur.NumeroAutorisation;
            return;
        }
        TXiUtilisateur* utilisateurs = GetXiUtilisateur();
        TXiCopieUtilisateur* copies = ABase->XiCopieUtilisateur();
        if (!utilisateurs || !copies) return;
        TypeLoginChiffre login;
        AInfo.GetLogin(login);
        const uint32_t utilisateur = utilisateurs->ChercherParLogin(login);
        const uint32_t copie = utilisateur != 0 ? copies->ChercherParNumeroOriginal(utilisateur) : 0;
        TypeCopieUtilisateur c;
        if (copie == 0 || !copies->TryLireArticle(copie, c)) return;
        APersonne = copie;
        AAutorisation = c.NumeroCopieGroupe;
    } catch (const Exception&) {
        APersonne = 0;
        AAutorisation = 0;
    }
}

// The extraction marks that the rights decide: a teacher's first computation keeps marked only
// the teachers he holds a teacher right on; without options 66, 67 and 68 the courses, rooms
// and teachers are marked (rooms with member rooms unmarked). The marks are display state:
// they change the rows outside the persistence.
void MarquerExtractions(TBaseXiTlx& ABase, IDroitDeTlx& ADroits, bool APremiereFoisProfesseur) {
    TXiProfesseur* professeurs = ABase.XiProfesseur();
    if (APremiereFoisProfesseur && professeurs) {
        std::vector<uint32_t> tous;
        professeurs->TousLesNumeros(tous);
        uint32_t masque[3] = {};
        for (uint32_t code : {8u, 72u, 73u, 74u, 75u, 76u, 77u, 78u}) masque[code / 32] |= uint32_t(1) << (code % 32);
        std::vector<uint32_t> gardes;
        ADroits.RessourcesConsultables(tous, masque, gardes);
        for (uint32_t p : tous)
            if (!std::binary_search(gardes.begin(), gardes.end(), p)) professeurs->ModifierEstExtrait(p, false);
    }
    if (!ADroits.Option(66))
        if (TXiCours* cours = ABase.XiCours())
            for (uint32_t numero : *cours) {
                TypeCours c = cours->GetArticleExistant(numero)->Contenu();
                if (c.Parente == CoursFils || c.StatutCours != EnseignementNormal || c.EstExtrait) continue;
                c.EstExtrait = true;
                cours->ModifierArticleSansControle(numero, c);
            }
    if (!ADroits.Option(67))
        if (TXiSalle* salles = ABase.XiSalle()) {
            TXiRelationSalles* relations = ABase.XiRelationSalles();
            std::vector<uint32_t> toutes;
            salles->TousLesNumeros(toutes);
            for (uint32_t salle : toutes)
                salles->ModifierEstExtraite(salle,
                                            !relations || relations->NumerosSallesDirectesDuGroupe(salle).empty());
        }
    if (!ADroits.Option(68) && professeurs) professeurs->ModifierEstExtraitDeTous(true);
}

} // namespace

uint32_t NumeroProfilServeurParDefaut() {
    TXiProfilServeur* profils = GetXiProfilServeur();
    return profils ? profils->GetNumeroProfilCourant() : 0;
}

uint32_t IdentProfilServeurParDefaut() {
    TXiProfilServeur* profils = GetXiProfilServeur();
    const uint32_t numero = NumeroProfilServeurParDefaut();
    return profils && numero != 0 ? profils->IdentDeNumero(numero) : 0;
}

// The logged user -------------------------------------------------------------------------------------

TInfoUtilisateurLogueTlx::TInfoUtilisateurLogueTlx(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos)
    : TInfoUtilisateurLogue(ABase, AInfos) {
    CalculerDroitsDuGroupe(ABase ? ABase->Index() : -1);
    if (ABase && ABase->Index() == 0)
        if (TGestionnaireInvocateursMultiples* invocateurs = InvocateursApplicationTlx()) {
            invocateurs->Creer<TNotifBasculeConsult>().Ajouter(Methode<&TInfoUtilisateurLogueTlx::BasculerConsultation>(this));
            FSuitBascule = true;
        }
}

TInfoUtilisateurLogueTlx::TInfoUtilisateurLogueTlx(TBaseUtilisateur* ABase, TypeInfosLoginDefaut AGenre)
    : TInfoUtilisateurLogue(ABase, AGenre) {
    CalculerDroitsDuGroupe(ABase ? ABase->Index() : -1);
}

TInfoUtilisateurLogueTlx::~TInfoUtilisateurLogueTlx() {
    if (FSuitBascule)
        if (TGestionnaireInvocateursMultiples* invocateurs = InvocateursApplicationTlx())
            invocateurs->Creer<TNotifBasculeConsult>().Enlever(Methode<&TInfoUtilisateurLogueTlx::BasculerConsultation>(this));
}

bool TInfoUtilisateurLogueTlx::Attacher(TBaseUtilisateur* ABase) {
    const bool attache = TInfoUtilisateurLogue::Attacher(ABase);
    ApresConnexion();
    return attache;
}

void TInfoUtilisateurLogueTlx::BasculerConsultation(bool AModification) {
    if (!EstConnecte()) return;
    TInfoUtilisateurLogue::BasculerConsultation(AModification);
    CalculerDroitsEffectifs();
}

void TInfoUtilisateurLogueTlx::ApresConnexion() {
    MemoriserStatut();
    CalculerDroitsEffectifs();
    if (TGestionnaireInvocateursMultiples* invocateurs = InvocateursApplicationTlx())
        invocateurs->Creer<TNotificationLoginUtilisateurConnexion>().Invoquer(this);
}

void TInfoUtilisateurLogueTlx::CalculerDroitsDuGroupe(int32_t ANumeroBase) {
    FDroitsDuGroupe.Clear();
    FDroitsEffectifs.Clear();
    FDroitsDejaCalcules = false;
    FGroupeEnConsultation = false;
    if (!EstConnecte()) return;
    TypeDroitsFonctionnelsTlx droits;
    if (EstProfesseur()) {
        // Unreadable (no school base, no teacher, no profile): the minimal set.
        if (!DroitsDuProfilDuProfesseur(BaseScolaireEnService(ANumeroBase), GetNumeroProfesseur(), droits)) {
            droits = TypeDroitsFonctionnelsTlx();
            droits.RemplirParDefaut(int32_t(0));
        }
    } else {
        TypeGroupeUtilisateurs groupe;
        if (GroupeSurProfil(NumeroProfilServeurParDefaut(), groupe)) {
            if (EstSPR()) {
                droits.RemplirParDefaut(GA_Admin);
            } else {
                droits.DepuisFormatMemoire(groupe.Autorisations, groupe.DroitsTlx);
                FGroupeEnConsultation = groupe.Autorisations == GA_Consult;
            }
            if (EstSPR()) droits.AdapteSPR();
        }
    }
    FDroitsDuGroupe = droits;
}

void TInfoUtilisateurLogueTlx::CalculerDroitsEffectifs() {
    if (!GetGestionBaseUtilisateurs()) return;
    if (EstConnecte()) {
        FDroitsEffectifs = FDroitsDuGroupe;
        if (GetConnexionObtenue() == AutoriseConsult) {
            FDroitsEffectifs.Filtrer(GA_Consult);
            if (!FGroupeEnConsultation)
                FDroitsEffectifs.AdapteAFonctionnalitesConsult(
                    FonctionnalitesConsultDeLAcces(FInfos.NumeroAccesBaseConsult, BaseScolaireEnService(IndexBase())));
            if (!PreferencesParUtilisateur) FDroitsEffectifs.AdapteAPrefsConfondus();
        } else if (ModeExclusifDAutrui()) {
            FDroitsEffectifs.AdapteAEnModeExclusif();
        }
    } else {
        FDroitsEffectifs.Clear();
    }
    if (ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>()) {
        TBaseXiTlx* base = BaseScolaireEnService(IndexBase());
        TypeLoginChiffre login;
        GetLogin(login);
        uint32_t personne = 0, autorisation = 0;
        PersonneEtAutorisation(base, *this, personne, autorisation);
        ComPtr<IBaseDroitsTlx> baseDroits;
        if (base) baseDroits = ComPtr<IBaseDroitsTlx>(new TBaseDroitsTlxScolaire(IndexBase(), base));
        droits->Initialiser(GetConnexionObtenue(), FDroitsEffectifs, login, baseDroits.get(), GetNumeroProfesseur(), {},
                            personne, autorisation);
        if (base) MarquerExtractions(*base, *droits, !FDroitsDejaCalcules && EstProfesseur());
    }
    FDroitsDejaCalcules = true;
    if (TGestionnaireInvocateursMultiples* invocateurs = InvocateursApplicationTlx())
        invocateurs->Creer<TNotifFinCalculDroitsFonctionnels>().Invoquer();
}

// The application's user base ----------------------------------------------------------------------------

TBaseUtilisateurDApplicationTlx::TBaseUtilisateurDApplicationTlx()
    : TBaseUtilisateurDApplication(&TInfoUtilisateurLogueTlx::ClassInfo) {
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationBaseUtilisateur::IID,
                                                       static_cast<IAdministrationBaseUtilisateur*>(this));
}

TBaseUtilisateurDApplicationTlx::~TBaseUtilisateurDApplicationTlx() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationBaseUtilisateur::IID);
}

TInfoUtilisateurLogue* TBaseUtilisateurDApplicationTlx::LoginDirect(bool AConsultation) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    const bool existe = utilisateurs && utilisateurs->ChercherParLogin(LoginSPR()) != 0;
    if (!existe)
        return CreerInfoLogue(&TInfoUtilisateurLogueTlx::ClassInfo, ILD_Personne, this, NonAutorise);
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_SuperUtilisateurIci);
    infos.ConnexionObtenue = AConsultation ? AutoriseConsult : AutoriseModif;
    if (AConsultation) infos.StatutDemande = DemandeConsult;
    TInfoUtilisateurLogue* info = TInfoUtilisateurLogueTlx::ClassInfo.FDepuisInfos(this, infos);
    info->Attacher(this);
    return info;
}

TInfoUtilisateurLogue* TBaseUtilisateurDApplicationTlx::LoginDialog(bool AVerifMDPSeulement, const String&,
                                                                    bool ASilencieuxEtPasse) {
    const bool reussite = TBasesUtilisateurs::UtilisateurSPR() != 0 && ASilencieuxEtPasse;
    if (AVerifMDPSeulement) return reussite ? GetInfoUtilisateurLogue() : TBasesUtilisateurs::InfoParDefaut();
    return CreerInfoLogue(&TInfoUtilisateurLogueTlx::ClassInfo, reussite ? ILD_SuperUtilisateurIci : ILD_Personne, this,
                          reussite ? AutoriseModif : NonAutorise);
}

bool TBaseUtilisateurDApplicationTlx::EstSPR() {
    ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>();
    return droits && droits->EstSPR();
}

bool TBaseUtilisateurDApplicationTlx::AvecMarquageNonModifiables() {
    ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>();
    return droits && !droits->PeutModifier(1);
}

bool TBaseUtilisateurDApplicationTlx::PeutModifierBaseUtilisateur() {
    ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>();
    return droits && droits->PeutModifier(6);
}

bool TBaseUtilisateurDApplicationTlx::EstModifiable(const TypeArticleBaseUtilisateur& AArticle) {
    if (!PeutModifierBaseUtilisateurEt(AArticle.TableBaseUtilisateur != tbuProfilServeur)) return false;
    if (AArticle.TableBaseUtilisateur == tbuGroupeUtilisateurs) {
        TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
        if (!groupes || !groupes->EstModifiable(AArticle.NumeroArticle)) return false;
    } else if (AArticle.TableBaseUtilisateur == tbuUtilisateur) {
        TXiUtilisateur* utilisateurs = GetXiUtilisateur();
        if (!utilisateurs || !utilisateurs->EstModifiable(AArticle.NumeroArticle)) return false;
    }
    return EstAdministrable(AArticle);
}

bool TBaseUtilisateurDApplicationTlx::EstAdministrable(const TypeArticleBaseUtilisateur& AArticle) {
    ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>();
    if (!droits || !droits->PeutConsulter(6)) return false;
    if (AArticle.TableBaseUtilisateur != tbuUtilisateur) return true;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    return !utilisateurs || AArticle.NumeroArticle != utilisateurs->NumeroInvite;
}

bool TBaseUtilisateurDApplicationTlx::EstSupprimable(const TypeArticleBaseUtilisateur& AArticle) {
    ComPtr<IDroitDeTlx> droits = ExtensionDe<IDroitDeTlx>();
    if (!droits || !droits->PeutSupprimer(6)) return false;
    switch (AArticle.TableBaseUtilisateur) {
    case tbuProfilServeur: return false;
    case tbuUtilisateur: {
        TXiUtilisateur* utilisateurs = GetXiUtilisateur();
        return utilisateurs && utilisateurs->EstSupprimable(AArticle.NumeroArticle);
    }
    case tbuGroupeUtilisateurs: {
        TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
        return groupes && groupes->EstSupprimable(AArticle.NumeroArticle);
    }
    case tbuAffectationUtilisateur: {
        TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
        TXiUtilisateur* utilisateurs = GetXiUtilisateur();
        TypeAffectationUtilisateur affectation;
        return affectations && utilisateurs && affectations->TryLireArticle(AArticle.NumeroArticle, affectation) &&
               utilisateurs->EstSupprimable(affectation.NumeroUtilisateur);
    }
    }
    return false;
}

void TBaseUtilisateurDApplicationTlx::CreerAffichageDroits(void*&, IInterface*, String& AMessage) {
    AMessage.clear();
}

void TBaseUtilisateurDApplicationTlx::GetDroitsParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->DroitsParDefaut(PVQ_VARENTA, AGenre, ADroits);
}

void TBaseUtilisateurDApplicationTlx::GetDroitsTlxParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->DroitsParDefaut(PVQ_TLX, AGenre, ADroits);
}

void TBaseUtilisateurDApplicationTlx::AdapterDroitsAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits,
                                                           TBytes& ADroitsAdaptes) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->AdapterDroits(PVQ_VARENTA, AGenre, ADroitsAdaptes, ADroits);
}

void TBaseUtilisateurDApplicationTlx::AdapterDroitsTlxAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits,
                                                              TBytes& ADroitsAdaptes) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->AdapterDroits(PVQ_TLX, AGenre, ADroitsAdaptes, ADroits);
}

void TBaseUtilisateurDApplicationTlx::GetDroitsDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String& ANomGroupe,
                                                                TBytes& ADroits) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->DroitsParDefautDeGroupe(PVQ_VARENTA, AGenre, ADroits, ANomGroupe);
}

void TBaseUtilisateurDApplicationTlx::GetDroitsTlxDuModeleDeGroupe(TypeGenreAutorisation AGenre,
                                                                   const String& ANomGroupe, TBytes& ADroits) {
    if (ComPtr<IConversionDroitBUDeBRV> conversion = GetConversionDroitBUDeBRV())
        conversion->DroitsParDefautDeGroupe(PVQ_TLX, AGenre, ADroits, ANomGroupe);
}

// The user base of a school base ------------------------------------------------------------------------

TInfoUtilisateurLogue* TBaseUtilisateurDeBaseTlx::LoginDialog(bool AVerifMDPSeulement, const String&, bool) {
    const bool reussite = TBasesUtilisateurs::UtilisateurSPR() != 0;
    if (AVerifMDPSeulement) return reussite ? GetInfoUtilisateurLogue() : TBasesUtilisateurs::InfoParDefaut();
    return CreerInfoLogue(&TInfoUtilisateurLogueTlx::ClassInfo, reussite ? ILD_SuperUtilisateurIci : ILD_Personne, this,
                          reussite ? AutoriseModif : NonAutorise);
}

TInfoUtilisateurLogue* TBaseUtilisateurDeBaseTlx::LoginLocal(const String& AStrMessage) {
    const TypeStatutConnection statut = StatutLoginLocal(LoginSPR(), false, AStrMessage);
    return CreerInfoLogue(&TInfoUtilisateurLogueTlx::ClassInfo,
                          statut == NonAutorise ? ILD_Personne : ILD_SuperUtilisateurIci, this, statut);
}
