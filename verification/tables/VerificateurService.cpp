#include "verification/tables/VerificateurService.h"

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurService_Base)
TLX_CLASS_IMPL(TVerificateurService)
TLX_CLASS_IMPL(TVerificateurServicePereDeService)
TLX_CLASS_IMPL(TVerificateurClasseDeServicePartie)
TLX_CLASS_IMPL(TVerificateurExistenceRelationNiveauMetaMatiereDeService)
TLX_CLASS_IMPL(TVerificateurCoEnseignementDeService)
TLX_CLASS_IMPL(TVerificateurServicesPartiesDeServiceEnGroupe)
TLX_CLASS_IMPL(TVerificateurMatiereMereDeSousService)
TLX_CLASS_IMPL(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe)
TLX_CLASS_IMPL(TVerificateurPeriodeNotationDeSousService)
TLX_CLASS_IMPL(TVerificateurServiceDeRattachement)
TLX_CLASS_IMPL(TVerificateurRelationProfMetaMatiereDeService)
TLX_CLASS_IMPL(TVerificateurServicePeriodeNotationManquante)
TLX_VERIFICATEUR_TABLE(TVerificateurService, TXiService)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierServicePereDeService)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierClasseDeServicePartie)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierServicesPartiesDeServiceEnGroupe)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierSousMatiereDeSousService)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierPeriodeNotationActive)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierRelationPeriodeNotationService)
TLX_OPERATION_VERIFICATEUR(TVerificateurService, VerifierRelationProfMetaMatiere)

void TVerificateurService_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMatiere", u"NumeroProfesseur", u"NumeroClasse", u"NumeroGroupe"});
    DeclarerModifications({u"IdentServiceRattachement", u"NumeroSurMatiere"});
}

void TVerificateurService::AjouterVerificateurs() {
    TVerificateurService_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurServicePereDeService);
    AjouterVerificationArticle(new TVerificateurClasseDeServicePartie);
    AjouterVerificationArticle(new TVerificateurExistenceRelationNiveauMetaMatiereDeService);
    AjouterVerificationArticle(new TVerificateurCoEnseignementDeService);
    AjouterVerificationArticle(new TVerificateurServicesPartiesDeServiceEnGroupe);
    AjouterVerificationArticle(new TVerificateurMatiereMereDeSousService);
    AjouterVerificationArticle(new TVerificateurProfesseurServicesPartiesDeServiceEnGroupe);
    AjouterVerificationArticle(new TVerificateurPeriodeNotationDeSousService);
    AjouterVerificationArticle(new TVerificateurServiceDeRattachement);
    AjouterVerificationArticle(new TVerificateurRelationProfMetaMatiereDeService);
}

namespace verificateur_service {

template <class R>
void CorrigerSeule(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    TVerificateurTable::CorrigerUnitaire<TVerificateurService>(base, base->XiService(), AErreurMere, {new R});
}

bool EstPartie(const TypeService& AService) { return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0; }
bool EstEntier(const TypeService& AService) { return (AService.NumeroClasse != 0) != (AService.NumeroGroupe != 0); }
bool EstDeGroupeEntier(const TypeService& AService) { return AService.NumeroClasse == 0 && AService.NumeroGroupe != 0; }

// The display text of a service in messages.
String Libelle(TBaseXiBrv* ABase, uint32_t AService) {
    return ABase->RequetesVisuServiceNotation()->LibelleService(AService);
}

// The identifier of a service found; 0 for none.
uint32_t Ident(TXiService* AServices, uint32_t AService) { return AService != 0 ? AServices->IdentDeNumero(AService) : 0; }

// The service whose grading-period links a sub-service follows: its father, or the whole-group
// service of a father that is a class part (class parts hold no links of their own).
uint32_t NumeroServicePrincipal(TXiService* AServices, uint32_t AService) {
    const uint32_t pere = AServices->NumeroServicePere(AService);
    if (pere != 0 && AServices->EstServiceDeGroupeDeClasse(pere)) return AServices->NumeroServiceDuGroupeEntier(pere);
    return pere;
}

} // namespace verificateur_service

void TVerificateurService::VerifierServicePereDeService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurServicePereDeService>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierClasseDeServicePartie(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurClasseDeServicePartie>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurServicesPartiesDeServiceEnGroupe>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierSousMatiereDeSousService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurMatiereMereDeSousService>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierPeriodeNotationActive(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurPeriodeNotationDeSousService>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierRelationPeriodeNotationService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurServicePeriodeNotationManquante>(ABaseXi, AErreurMere);
}

void TVerificateurService::VerifierRelationProfMetaMatiere(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_service::CorrigerSeule<TVerificateurRelationProfMetaMatiereDeService>(ABaseXi, AErreurMere);
}

// The father -------------------------------------------------------------------------------------

void TVerificateurServicePereDeService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    using namespace verificateur_service;
    FIdentServicePereCorrige = 0;
    FAutoriseCreation = false;
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    TypeService pere{};
    const bool pereLu = services->TryLireArticle(services->NumeroServicePere(ANumeroArticle), pere);
    const auto echec = [&](const char16_t* ATexte) {
        GenerationErreurStandard(Format(u"%s %s", ATexte, Libelle(base, ANumeroArticle)), ANumeroArticle, AResultat);
    };
    if (EstPartie(s)) {
        if (!pereLu || pere.GenreService != s.GenreService || pere.NumeroGroupe != s.NumeroGroupe ||
            pere.NumeroProfesseur != s.NumeroProfesseur || pere.NumeroMatiere != s.NumeroMatiere ||
            pere.NumeroClasse != 0) {
            echec(u"Vérification : Erreur de référencement service père du service partie");
            FIdentServicePereCorrige =
                Ident(services, services->ChercherService(s.GenreService, s.NumeroMatiere, 0, s.NumeroGroupe,
                                                          s.NumeroProfesseur));
        }
    } else if (!EstEntier(s)) {
        return;
    } else if (!TXiService::ServiceEstDeGenreMatiere(s)) {
        if (!pereLu || !TXiService::ServiceEstDeGenreMatiere(pere) || pere.NumeroClasse != s.NumeroClasse ||
            pere.NumeroGroupe != s.NumeroGroupe) {
            echec(u"Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e)");
            const uint32_t matiere = base->XiSousMatiere()->GetNumeroMatiereMere(s.NumeroMatiere);
            FIdentServicePereCorrige = Ident(
                services, services->ChercherService(GS_Matiere, matiere, s.NumeroClasse, s.NumeroGroupe, s.NumeroProfesseur));
            FAutoriseCreation = FIdentServicePereCorrige == 0;
        }
    } else if (s.IdentServicePere != s.Ident) {
        echec(u"Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e)");
        FIdentServicePereCorrige = s.Ident;
    }
}

void TVerificateurServicePereDeService::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    try {
        ComPtr<IServiceService> service = TFournisseurVerification::Service<IServiceService>(base);
        TypeService r{};
        if (base->XiService()->TryLireArticle(ANumeroArticle, r)) {
            if (FIdentServicePereCorrige == 0 && FAutoriseCreation) {
                TypeService pere = r;
                pere.Ident = 0;
                pere.IdentServicePere = 0;
                pere.GenreService = GS_Matiere;
                pere.NumeroMatiere = base->XiSousMatiere()->GetNumeroMatiereMere(r.NumeroMatiere);
                pere.EstEnCoEnseignement = false;
                uint32_t cree = 0;
                service->Creer(pere, {}, cree);
                FIdentServicePereCorrige = verificateur_service::Ident(base->XiService(), cree);
            }
            r.IdentServicePere = FIdentServicePereCorrige;
            service->Modifier(ANumeroArticle, r);
            if (FIdentServicePereCorrige > 0) {
                GenerationErreurStandard(u"Correction de l'ident pére du service effectué", ANumeroArticle, AResultat);
                return;
            }
        }
        if (base->RequetesServiceNotation()->ServiceAvecNotes(ANumeroArticle)) {
            service->Supprimer(ANumeroArticle);
            GenerationErreurStandard(u"Suppression du service car non correction de l'ident pére du service",
                                     ANumeroArticle, AResultat);
        } else {
            GenerationErreurStandard(u"Non Correction et non suppression de l'ident pére du service", ANumeroArticle,
                                     AResultat);
        }
    } catch (const Exception&) {
        // The service stays as it is; the next check reports it again.
    }
}

// The class of a class part --------------------------------------------------------------------

void TVerificateurClasseDeServicePartie::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!verificateur_service::EstPartie(s)) return;
    if (!BaseXiBrv()->RequetesGroupe()->ClassesDuGroupe(s.NumeroGroupe).Contains(s.NumeroClasse))
        GenerationErreurStandard(u"La classe du service partie ne fait pas partie des classes du groupe du service",
                                 ANumeroArticle, AResultat);
}

// The level's subject-group link ---------------------------------------------------------------

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Tester(uint32_t ANumeroArticle,
                                                                      TOptionsVerificationArticle&,
                                                                      ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!TXiService::ServiceEstDeGenreMatiere(s) || s.NumeroClasse == 0) return;
    // A class without a level or a subject outside any subject group has no link to have.
    const uint32_t niveau = base->XiClasse()->GetNumeroNiveau(s.NumeroClasse);
    const uint32_t meta = base->XiMatiere()->GetNumeroMetaMatiere(s.NumeroMatiere);
    if (niveau == 0 || meta == 0) return;
    if (base->XiRelationNiveauMetaMatiere()->NumeroDeRelation(meta, niveau) == 0)
        GenerationErreurStandard(u"RelationNiveauMetamatière manquante", ANumeroArticle, AResultat);
}

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Corriger(uint32_t ANumeroArticle,
                                                                        TOptionsVerificationArticle& AOptions,
                                                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    try {
        uint32_t cree = 0;
        TFournisseurVerification::Service<IServiceRelationNiveauMetaMatiere>(base)->AffecterNiveauALaMetaMatiere(
            base->XiClasse()->GetNumeroNiveau(s.NumeroClasse), base->XiMatiere()->GetNumeroMetaMatiere(s.NumeroMatiere),
            cree);
    } catch (const Exception&) {
        // Tested again: a link that cannot be made ends with the loop's bound.
    }
    AOptions.SetArretDemande(false);
    AOptions.Continuer = true;
}

// Co-teaching --------------------------------------------------------------------------------------

void TVerificateurCoEnseignementDeService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    FListeProfesseurs = TypeEnsembleCardinal();
    FDisparitionProfesseurDuServicePere = false;
    FLeServiceResteEnCoEnseignement = true;
    TBaseXiBrv* base = BaseXiBrv();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!TXiService::ServiceEstDeGenreMatiere(s) || !s.EstEnCoEnseignement) return;
    bool plusieurs = false, sansLeSien = false;
    FListeProfesseurs = base->RequetesServiceNotation()->ProfesseursDesSousServices(ANumeroArticle, plusieurs, sansLeSien);
    FLeServiceResteEnCoEnseignement = plusieurs;
    FDisparitionProfesseurDuServicePere = sansLeSien;
    const String debut = u"Vérification : service en coenseignement incohérent " +
                         verificateur_service::Libelle(base, ANumeroArticle);
    if (!FLeServiceResteEnCoEnseignement) {
        AResultat = new TErreur(debut + u" > Service Mono-enseignant");
    } else if (FDisparitionProfesseurDuServicePere) {
        const TypeProfesseur p = ArticleDe<TypeProfesseur>(base->XiProfesseur(), s.NumeroProfesseur);
        AResultat = new TErreur(debut + u" > Sous-service manquant pour le professeur " + p.Nom);
    }
}

void TVerificateurCoEnseignementDeService::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                    ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceService> service = TFournisseurVerification::Service<IServiceService>(base);
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (FDisparitionProfesseurDuServicePere) {
        uint32_t sousMatiere = 0, cree = 0;
        TFournisseurVerification::Service<IServiceSousMatiere>(base)->CreerDeMatiere(s.NumeroMatiere, sousMatiere);
        service->CreerSousService(ANumeroArticle, sousMatiere, 256, false, false, s.NumeroProfesseur, cree);
    }
    if (!FLeServiceResteEnCoEnseignement) {
        const uint32_t responsable = FDisparitionProfesseurDuServicePere && FListeProfesseurs.Count() > 0
                                         ? FListeProfesseurs.Items().front()
                                         : s.NumeroProfesseur;
        service->ModifierProfesseurResponsable(ANumeroArticle, responsable);
        service->ModifierStatutCoEnseignement(ANumeroArticle, false);
    }
    AResultat = new TErreur(u"Correction du service en co-enseignement " + verificateur_service::Libelle(base, ANumeroArticle));
}

// The class parts of a group service -----------------------------------------------------------

void TVerificateurServicesPartiesDeServiceEnGroupe::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    FListeClasses = TypeEnsembleCardinal();
    TBaseXiBrv* base = BaseXiBrv();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!verificateur_service::EstDeGroupeEntier(s)) return;
    for (uint32_t classe : base->RequetesGroupe()->ClassesDuGroupe(s.NumeroGroupe))
        if (base->XiService()->ChercherService(s.GenreService, s.NumeroMatiere, classe, s.NumeroGroupe,
                                               s.NumeroProfesseur) == 0)
            FListeClasses.Add(classe);
    if (FListeClasses.Count() > 0)
        GenerationErreurStandard(
            Format(u"%s %s", u"Service partie manquant pour le service", verificateur_service::Libelle(base, ANumeroArticle)),
            ANumeroArticle, AResultat);
}

void TVerificateurServicesPartiesDeServiceEnGroupe::Corriger(uint32_t ANumeroArticle,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceService> service = TFournisseurVerification::Service<IServiceService>(base);
    for (uint32_t classe : FListeClasses) {
        try {
            uint32_t cree = 0;
            service->CreerServicePartieGroupePourClasse(ANumeroArticle, classe, cree);
            if (cree != 0)
                GenerationErreurStandard(Format(u"%s %s", u"Création du service partie depuis un service en groupe entier",
                                                verificateur_service::Libelle(base, cree)),
                                         ANumeroArticle, AResultat);
        } catch (const Exception&) {
            // That class stays without its part; the others get theirs.
        }
    }
}

// The sub-subject of a sub-service -------------------------------------------------------------

void TVerificateurMatiereMereDeSousService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                   ComPtr<IErreur>& AResultat) {
    FNumeroMatiereMere = 0;
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (TXiService::ServiceEstDeGenreMatiere(s)) return;
    FNumeroMatiereMere = services->NumeroMatiereDuService(services->NumeroServicePereDuRecord(s));
    if (FNumeroMatiereMere != base->XiSousMatiere()->GetNumeroMatiereMere(s.NumeroMatiere))
        GenerationErreurStandard(Format(u"%s %s", u"La sous-matière n'existe pas dans la matière du service",
                                        verificateur_service::Libelle(base, ANumeroArticle)),
                                 ANumeroArticle, AResultat);
}

void TVerificateurMatiereMereDeSousService::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    try {
        TypeService s{};
        TypeSousMatiere sm{};
        if (base->XiService()->TryLireArticle(ANumeroArticle, s) && base->XiSousMatiere()->TryLireArticle(s.NumeroMatiere, sm)) {
            uint32_t m = base->XiSousMatiere()->ChercherParLibelle(FNumeroMatiereMere, sm.Libelle);
            if (m == 0) TFournisseurVerification::Service<IServiceSousMatiere>(base)->Creer(FNumeroMatiereMere, sm.Libelle, m);
            if (m != 0) {
                TFournisseurVerification::Service<IServiceService>(base)->ModifierMatiere(ANumeroArticle, 0, m);
                return;
            }
        }
    } catch (const Exception&) {
        // Reported below.
    }
    GenerationErreurStandard(u"Correction de la sous matière du sous-service", ANumeroArticle, AResultat);
}

// The teacher of the class parts ---------------------------------------------------------------

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Tester(uint32_t ANumeroArticle,
                                                                     TOptionsVerificationArticle&,
                                                                     ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    const uint32_t professeur = Article<TypeService>(ANumeroArticle).NumeroProfesseur;
    for (uint32_t fils : services->NumerosServicesFils(ANumeroArticle))
        if (services->NumeroProfesseurDuService(fils) != professeur) {
            AResultat = new TErreur(u"Professeur différent du service en groupe pour le service partie" +
                                    verificateur_service::Libelle(base, ANumeroArticle));
            return;
        }
}

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Corriger(uint32_t ANumeroArticle,
                                                                       TOptionsVerificationArticle& AOptions,
                                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!verificateur_service::EstDeGroupeEntier(s)) return;
    ComPtr<IServiceService> service = TFournisseurVerification::Service<IServiceService>(base);
    for (uint32_t fils : services->NumerosServicesFils(ANumeroArticle)) {
        TypeService partie{};
        if (!services->TryLireArticle(fils, partie) || partie.NumeroProfesseur == s.NumeroProfesseur) continue;
        partie.NumeroProfesseur = s.NumeroProfesseur;
        service->Modifier(fils, partie);
    }
}

// Grading periods of sub-services --------------------------------------------------------------

void TVerificateurPeriodeNotationDeSousService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    FListeRelationsACreer.clear();
    FListeRelationsAActiver = TypeEnsembleCardinal();
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    TXiRelationPeriodeNotationService* liens = base->XiRelationPeriodeNotationService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (!TXiService::ServiceEstDeGenreMatiere(s)) {
        const uint32_t principal = verificateur_service::NumeroServicePrincipal(services, ANumeroArticle);
        for (uint32_t l : liens->RelationsDuService(ANumeroArticle)) {
            TypeRelationPeriodeNotationService lien{};
            if (!liens->TryLireArticle(l, lien)) continue;
            const uint32_t k = liens->NumeroDeRelation(lien.NumeroPeriodeNotation, principal);
            TypeRelationPeriodeNotationService sien{};
            if (principal == 0 || k == 0 || !liens->TryLireArticle(k, sien)) {
                // The father's link for a period without one: made on the model of the sub-service's.
                if (principal != 0) {
                    lien.Ident = 0;
                    lien.NumeroService = principal;
                    FListeRelationsACreer.push_back(lien);
                }
                GenerationErreurStandard(u"Période de notation éronnée pour le sous service", ANumeroArticle, AResultat);
                return;
            }
            if (lien.PeriodeActive && !sien.PeriodeActive) {
                FListeRelationsAActiver.Add(k);
                GenerationErreurStandard(u"Période active de notation differente de son service pour le sous service",
                                         ANumeroArticle, AResultat);
            }
        }
        return;
    }
    if (!s.EstEnCoEnseignement) return;
    const TypeEnsembleCardinal sousServices = services->EnsembleSousServices(ANumeroArticle);
    for (uint32_t l : liens->RelationsDuService(ANumeroArticle)) {
        TypeRelationPeriodeNotationService lien{};
        if (!liens->TryLireArticle(l, lien) || !lien.PeriodeActive) continue;
        for (uint32_t c : sousServices) {
            TypeRelationPeriodeNotationService sien{};
            const uint32_t k = liens->NumeroDeRelation(lien.NumeroPeriodeNotation, c);
            if (k != 0 && liens->TryLireArticle(k, sien) && !sien.PeriodeActive) FListeRelationsAActiver.Add(k);
        }
    }
    if (FListeRelationsAActiver.Count() > 0)
        GenerationErreurStandard(u"Le service en co-enseignement possède des périodes de notations actives qui ne sont "
                                 u"pas activées pour ses sous-services.",
                                 ANumeroArticle, AResultat);
}

void TVerificateurPeriodeNotationDeSousService::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                         ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    int32_t c1 = 0, f1 = 0, c2 = 0, f2 = 0;
    ComPtr<IServiceRelationPeriodeNotationService> service;
    try {
        service = TFournisseurVerification::Service<IServiceRelationPeriodeNotationService>(BaseXiBrv());
    } catch (const Exception&) {
        // Every change below counts as not made.
    }
    for (TypeRelationPeriodeNotationService& lien : FListeRelationsACreer) {
        try {
            if (!service) throw Exception(u"Service non recensé");
            uint32_t cree = 0;
            service->CreerSurModele(lien, cree);
            ++c1;
        } catch (const Exception&) {
            ++f1;
        }
    }
    for (uint32_t k : FListeRelationsAActiver) {
        try {
            if (!service) throw Exception(u"Service non recensé");
            service->ModifierPeriodeActive(k, true);
            ++c2;
        } catch (const Exception&) {
            ++f2;
        }
    }
    String texte;
    if (c1 > 0) texte = Format(u"Créations de %d RelationPeriodeNotation. ", c1);
    if (f1 > 0) texte = Format(u"%sNon créations de %d RelationPeriodeNotation.", texte, f1);
    if (c2 > 0) texte = Format(u"%sActivations de %d période(s) de notation(s). ", texte, c2);
    if (f2 > 0) texte = Format(u"%sNon activations de %d période(s) de notation(s). ", texte, f2);
    GenerationErreurStandard(texte, ANumeroArticle, AResultat);
}

// Attachment ---------------------------------------------------------------------------------------

void TVerificateurServiceDeRattachement::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    TXiService* services = BaseXiBrv()->XiService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (s.IdentServiceRattachement == 0) return;
    if (!TXiService::ServiceEstDeGenreMatiere(s)) {
        GenerationErreurStandard(u"Le service possède un service de rattachement alors qu'il est un sous service.",
                                 ANumeroArticle, AResultat);
        return;
    }
    if (!verificateur_service::EstPartie(s)) {
        GenerationErreurStandard(u"Le service possède un service de rattachement alors qu'il n'est pas un service partie.",
                                 ANumeroArticle, AResultat);
        return;
    }
    TypeService rattache{};
    if (!services->TryLireArticle(services->NumeroDeIdent(s.IdentServiceRattachement), rattache)) return;
    if (rattache.NumeroGroupe != 0)
        GenerationErreurStandard(u"Le service rattaché au service n'est pas un service en classe entière.", ANumeroArticle,
                                 AResultat);
    else if (!TXiService::ServiceEstDeGenreMatiere(rattache))
        GenerationErreurStandard(u"Le service rattaché au service est un sous service.", ANumeroArticle, AResultat);
}

void TVerificateurServiceDeRattachement::CorrigerArticle(void* ARecord) {
    static_cast<TypeService*>(ARecord)->IdentServiceRattachement = 0;
}

// Teachers' subject-group links ----------------------------------------------------------------

void TVerificateurRelationProfMetaMatiereDeService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    FEnsembleNiveaux = TypeEnsembleCardinal();
    FNumeroMeta = 0;
    FNumeroProf = 0;
    TBaseXiBrv* base = BaseXiBrv();
    const uint32_t professeur = Article<TypeService>(ANumeroArticle).NumeroProfesseur;
    const uint32_t meta = base->XiService()->NumeroMetaMatiereDuService(ANumeroArticle);
    if (professeur == 0 || meta == 0) return;
    for (uint32_t niveau : base->RequetesServiceNotation()->NiveauxDuService(ANumeroArticle))
        if (base->XiRelationProfMetaMatiere()->NumeroDeRelation(meta, niveau, professeur) == 0) FEnsembleNiveaux.Add(niveau);
    if (FEnsembleNiveaux.Count() == 0) return;
    FNumeroMeta = meta;
    FNumeroProf = professeur;
    GenerationErreurStandard(u"Le professeur du service n'est pas lié à la méta-matière du service", ANumeroArticle,
                             AResultat);
}

void TVerificateurRelationProfMetaMatiereDeService::Corriger(uint32_t ANumeroArticle,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    int32_t creations = 0;
    try {
        ComPtr<IServiceRelationProfMetaMatiere> service =
            TFournisseurVerification::Service<IServiceRelationProfMetaMatiere>(BaseXiBrv());
        for (uint32_t niveau : FEnsembleNiveaux) {
            try {
                uint32_t cree = 0;
                service->Creer(FNumeroProf, FNumeroMeta, niveau, cree);
                ++creations;
            } catch (const Exception&) {
                // That level stays unlinked.
            }
        }
    } catch (const Exception&) {
        // No link made.
    }
    if (creations > 0)
        GenerationErreurStandard(Format(u"Créations de %d relations prof-méta-matières", creations), ANumeroArticle,
                                 AResultat);
}

// Missing grading-period links -----------------------------------------------------------------

void TVerificateurServicePeriodeNotationManquante::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    FListePeriodesNotations = TypeEnsembleCardinal();
    TBaseXiBrv* base = BaseXiBrv();
    TXiRelationPeriodeNotationService* liens = base->XiRelationPeriodeNotationService();
    const TypeService s = Article<TypeService>(ANumeroArticle);
    if (verificateur_service::EstPartie(s)) return;
    if (TXiService::ServiceEstDeGenreMatiere(s) && liens->NumeroDeRelation(0, ANumeroArticle) == 0)
        FListePeriodesNotations.Add(0);
    for (uint32_t periode : base->XiPeriodeNotation()->TousLesNumeros())
        if (liens->NumeroDeRelation(periode, ANumeroArticle) == 0) FListePeriodesNotations.Add(periode);
    if (FListePeriodesNotations.Count() > 0)
        GenerationErreurStandard(u"Il manque au moins une relation période notation service", ANumeroArticle, AResultat);
}

void TVerificateurServicePeriodeNotationManquante::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    TXiRelationPeriodeNotationService* liens = base->XiRelationPeriodeNotationService();
    TRequetesServiceNotation* requetes = base->RequetesServiceNotation();
    TypeService s{};
    if (!services->TryLireArticle(ANumeroArticle, s)) return;
    int32_t creations = 0;
    // A failure leaves the period without its link: the service is tested again, and the loop's
    // bound ends it.
    try {
        ComPtr<IServiceRelationPeriodeNotationService> service =
            TFournisseurVerification::Service<IServiceRelationPeriodeNotationService>(base);
        if (FListePeriodesNotations.Remove(0u)) {
            try {
                uint32_t cree = 0;
                service->Creer(0, ANumeroArticle, cree);
                ++creations;
            } catch (const Exception&) {
            }
        }
        for (uint32_t periode : FListePeriodesNotations) {
            try {
                const bool cloturee = requetes->ServiceCloture(periode, ANumeroArticle);
                uint32_t lien = 0;
                service->Creer(periode, ANumeroArticle, lien);
                if (lien == 0) continue;
                ++creations;
                if (TXiService::ServiceEstDeGenreMatiere(s)) {
                    service->ModifierPeriodeActive(lien, !cloturee);
                } else {
                    const uint32_t pere = services->NumeroServicePereDuRecord(s);
                    TypeRelationPeriodeNotationService lienDuPere{};
                    liens->TryLireArticle(liens->NumeroDeRelation(periode, pere), lienDuPere);
                    service->ModifierPeriodeActive(lien, !cloturee && requetes->ServiceActifDansLaPeriode(periode, pere));
                    service->ModifierUniquementNotesSupA10(lien, lienDuPere.UniquementNotesSupA10);
                }
            } catch (const Exception&) {
            }
        }
    } catch (const Exception&) {
    }
    if (creations > 0)
        GenerationErreurStandard(Format(u"Creation de %d relation(s) périodes(s) notation(s) service(s)", creations),
                                 ANumeroArticle, AResultat);
}
