// Changing a teaching service: its record, its co-teaching, its attachment, its subject and its
// teachers, each change carried to its class parts and sub-services and to the subject-group
// links of its level and teachers.

#include "services/teaching/ServiceService.h"

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "tables/common/ServicesBase.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <algorithm>

namespace {


[[noreturn]] void LeverErreurLogiqueMetierDeService() {
    ComPtr<IResultat> resultat(new TResultatErreurLogiqueMetier);
    resultat->Declencher();
    throw Exception(u"Erreur logique metier");
}

} // namespace

void TServiceService::Modifier(uint32_t ANumeroService, TypeService& AService) {
    TXiService* t = Base()->XiService();
    t->VerifierArticle(ANumeroService, false);
    AService.Ident = Lire(ANumeroService).Ident;
    Ecrire(ANumeroService, AService);
}

void TServiceService::AppliquerStatutCoEnseignement(uint32_t ANumero, bool AEstEnCoEnseignement) {
    TypeService s = Lire(ANumero);
    if (s.GenreService == GS_Matiere) {
        s.EstEnCoEnseignement = AEstEnCoEnseignement;
        s.AfficherSousMatiere = true;
        s.AfficherMoyenneSousMatiere = !AEstEnCoEnseignement;
        s.AfficherProfResponsable = !AEstEnCoEnseignement;
        s.AfficherMatiereSousService = !AEstEnCoEnseignement;
        s.AfficherMatiereProfSurMemeLigne = !AEstEnCoEnseignement;
        s.AfficherProfSousMatiere = AEstEnCoEnseignement;
    }
    Ecrire(ANumero, s);
}

void TServiceService::ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) {
    TXiService* t = Base()->XiService();
    VerifierModificationAutorisee(t, ANumeroService);
    EnTransaction([&] {
        AppliquerStatutCoEnseignement(ANumeroService, AEstEnCoEnseignement);
        if (Lire(ANumeroService).NumeroClasse == 0)
            for (uint32_t partie : t->NumerosServicesFils(ANumeroService))
                AppliquerStatutCoEnseignement(partie, AEstEnCoEnseignement);
        const auto sousServices = t->EnsembleSousServices(ANumeroService).Items();
        if (!sousServices.empty())
            ModifierEstIssuDeCoEnseignementTableau(sousServices, AEstEnCoEnseignement, OOT_AnnulerSiErreur);
    });
}

ComPtr<IResultat> TServiceService::ModifierStatutCoEnseignementTableau(std::span<const uint32_t> ATableauServices,
                                                                       bool AEstEnCoEnseignement,
                                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption,
                   [&](uint32_t n) { ModifierStatutCoEnseignement(n, AEstEnCoEnseignement); });
}

void TServiceService::AffecterRattachement(uint32_t ANumeroService, uint32_t ANumeroServiceRattachement) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    t->VerifierArticle(ANumeroService, false);
    t->VerifierArticle(ANumeroServiceRattachement, true);
    TypeService s = Lire(ANumeroService);
    if (s.GenreService != GS_Matiere || s.NumeroClasse == 0 || s.NumeroGroupe == 0) return;
    // A class part is attached to a whole-class subject service only: a sub-service's number is a
    // sub-subject's, and a group service or class part would be given a sub-service and lose its
    // assignments to it, for an attachment the base's verification then takes away.
    if (ANumeroServiceRattachement != 0) {
        const TypeService r = Lire(ANumeroServiceRattachement);
        if (r.GenreService != GS_Matiere || r.NumeroClasse == 0 || r.NumeroGroupe != 0)
            LeverErreurLogiqueMetierDeService();
    }
    EnTransaction([&] {
        uint32_t ident = 0;
        if (ANumeroServiceRattachement != 0) {
            const TypeService r = Lire(ANumeroServiceRattachement);
            ident = r.Ident;
            if (t->NombreSousServices(ANumeroServiceRattachement) == 0) {
                const String libelle = b->XiMatiere()->GetArticleExistant(r.NumeroMatiere)->Contenu().Libelle.substr(0, 20);
                uint32_t sousMatiere = 0;
                try {
                    Fournisseur<IServiceSousMatiere>()->Creer(r.NumeroMatiere, libelle, sousMatiere);
                } catch (Exception&) {
                    sousMatiere = b->XiSousMatiere()->ChercherParLibelle(r.NumeroMatiere, libelle);
                }
                TypeService sous = r;
                sous.Ident = 0;
                sous.GenreService = GS_SousMatiere;
                sous.NumeroMatiere = sousMatiere;
                uint32_t cree = 0;
                Creer(sous, {}, cree);
                if (cree != 0) DeplacerDevoirs(ANumeroServiceRattachement, cree, false);
            }
        }
        s = Lire(ANumeroService);
        s.IdentServiceRattachement = ident;
        Ecrire(ANumeroService, s);
    });
}

void TServiceService::ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    VerifierModificationAutorisee(t, ANumeroService);
    EnTransaction([&] {
        const uint32_t ancienne = t->NumeroMatiereDuService(ANumeroService);
        TypeService s = Lire(ANumeroService);
        s.NumeroMatiere = ANumeroMatiere != 0 ? ANumeroMatiere : ANumeroSousMatiere;
        Ecrire(ANumeroService, s);
        if (s.GenreService == GS_Matiere) {
            const String libelleAncienne = b->XiMatiere()->GetArticleExistant(ancienne)->Contenu().Libelle;
            const String libelleNouvelle = b->XiMatiere()->GetArticleExistant(s.NumeroMatiere)->Contenu().Libelle;
            const uint32_t propreAncienne = b->XiSousMatiere()->ChercherParLibelle(ancienne, libelleAncienne);
            for (uint32_t u : t->EnsembleSousServices(ANumeroService).Items()) {
                const TypeService sous = Lire(u);
                const String libelle = sous.EstIssuDeCoEnseignement && propreAncienne != 0 &&
                                               sous.NumeroMatiere == propreAncienne
                                           ? libelleNouvelle
                                           : b->XiSousMatiere()->GetLibelle(sous.NumeroMatiere);
                uint32_t sousMatiere = b->XiSousMatiere()->ChercherParLibelle(s.NumeroMatiere, libelle);
                if (sousMatiere == 0)
                    Fournisseur<IServiceSousMatiere>()->Creer(s.NumeroMatiere, libelle, sousMatiere);
                ModifierMatiere(u, 0, sousMatiere);
            }
        }
        if (s.NumeroClasse == 0) {
            const auto parties = t->NumerosServicesFils(ANumeroService);
            if (!parties.empty()) ModifierMatiereTableau(parties, ANumeroMatiere, ANumeroSousMatiere, OOT_AnnulerSiErreur);
        } else {
            EntretenirLiens(ANumeroService, ancienne, s.NumeroProfesseur);
        }
    });
}

ComPtr<IResultat> TServiceService::ModifierMatiereTableau(std::span<const uint32_t> ATableauServices,
                                                          uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption,
                   [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere, ANumeroSousMatiere); });
}

void TServiceService::ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
    TXiService* t = Base()->XiService();
    VerifierModificationAutorisee(t, ANumeroService);
    if (!t->EstEnCoEnseignementEffectif(ANumeroService) ||
        !t->ProfesseursDuService(ANumeroService).Contains(ANumeroProfesseur))
        LeverErreurLogiqueMetierDeService();
    EnTransaction([&] {
        std::vector<uint32_t> services{ANumeroService};
        if (Lire(ANumeroService).NumeroClasse == 0)
            for (uint32_t partie : t->NumerosServicesFils(ANumeroService)) services.push_back(partie);
        for (uint32_t n : services) {
            TypeService s = Lire(n);
            const uint32_t ancien = s.NumeroProfesseur;
            s.NumeroProfesseur = ANumeroProfesseur;
            Ecrire(n, s);
            if (s.NumeroClasse != 0) EntretenirLiens(n, t->NumeroMatiereDuService(n), ancien);
        }
    });
}

bool TServiceService::SousServiceTientQuelqueChose(uint32_t ASousService) const {
    TBaseXiBrv* b = Base();
    if (ADesDevoirs(ASousService) || !b->XiAppreciation()->AppreciationsDuService(ASousService).empty() ||
        !b->XiAppreciationAnnuelle()->AppreciationsAnnuellesDuService(ASousService).empty() ||
        !b->XiEvaluation()->NumerosEvaluationsDuService(ASousService).empty())
        return true;
    // A group's sub-service holds what its copies under the class parts hold.
    for (uint32_t copie : b->XiService()->NumerosServicesFils(ASousService))
        if (copie != ASousService && SousServiceTientQuelqueChose(copie)) return true;
    return false;
}

void TServiceService::ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    VerifierModificationAutorisee(t, ANumeroService);
    EnTransaction([&] {
        const TypeService s = Lire(ANumeroService);
        // A subject service's assignments are its own; a class part holds only its class's links
        // to its group's, which stay with it: counting them divided the whole group service.
        const bool devoirs = s.GenreService == GS_SousMatiere ? ADesDevoirs(ANumeroService)
                                                              : !b->XiDevoir()->DevoirsDuService(ANumeroService).empty();
        // A sub-service with assignments keeps its teacher.
        if (s.GenreService == GS_SousMatiere && devoirs) return;
        // The teacher it has already (a selection given one teacher, some of it his): nothing
        // to keep apart, the service keeps its shape.
        if (devoirs && s.NumeroProfesseur != ANumeroProfesseur) {
            // The old teacher's assignments stay on a sub-service of the old teacher.
            uint32_t sousMatiere = 0, cree = 0;
            Fournisseur<IServiceSousMatiere>()->CreerDeMatiere(s.NumeroMatiere, sousMatiere);
            CreerSousService(ANumeroService, sousMatiere, 256, true, true, ANumeroProfesseur, cree);
        }
        std::vector<uint32_t> services{ANumeroService};
        if (s.NumeroClasse == 0)
            for (uint32_t partie : t->NumerosServicesFils(ANumeroService)) services.push_back(partie);
        for (uint32_t n : services) {
            TypeService courant = Lire(n);
            const uint32_t ancien = courant.NumeroProfesseur;
            courant.NumeroProfesseur = ANumeroProfesseur;
            Ecrire(n, courant);
            std::vector<uint32_t> sousServices;
            if (ancien != ANumeroProfesseur)
                for (uint32_t u : t->EnsembleSousServicesDuProfesseur(n, ancien)) {
                    // The new teacher may hold this sub-subject here already: his sub-service kept
                    // from an earlier change of teacher, the teacher now coming back. The old
                    // teacher's could not take him (the table holds one such sub-service per
                    // teacher); holding nothing, it gives way to his; holding anything, it stays
                    // the old teacher's, as a sub-service with assignments does. A class part's
                    // copy follows its group's sub-service, decided there.
                    const TypeService sous = Lire(u);
                    if (t->ChercherService(GS_SousMatiere, sous.NumeroMatiere, sous.NumeroClasse, sous.NumeroGroupe,
                                           ANumeroProfesseur) == 0)
                        sousServices.push_back(u);
                    else if ((sous.NumeroClasse == 0 || sous.NumeroGroupe == 0) && !SousServiceTientQuelqueChose(u))
                        Supprimer(u);
                }
            if (!sousServices.empty()) ModifierProfesseurTableau(sousServices, ANumeroProfesseur, OOT_AnnulerSiErreur);
            if (courant.NumeroClasse != 0) EntretenirLiens(n, t->NumeroMatiereDuService(n), ancien);
        }
    });
}

ComPtr<IResultat> TServiceService::ModifierProfesseurTableau(std::span<const uint32_t> ATableauServices,
                                                             uint32_t ANumeroProfesseur,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, [&](uint32_t n) { ModifierProfesseur(n, ANumeroProfesseur); });
}

void TServiceService::ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                             std::span<const uint32_t> ATableauCoEnseignants) {
    TXiService* t = Base()->XiService();
    VerifierModificationAutorisee(t, ANumeroService);
    const uint32_t responsable = ANumeroProfesseur;
    TypeEnsembleCardinal nouveaux;
    for (uint32_t p : ATableauCoEnseignants) nouveaux.Add(p);
    nouveaux.Add(responsable);
    TypeEnsembleCardinal actuels = t->ProfesseursDuService(ANumeroService);
    const uint32_t professeurActuel = Lire(ANumeroService).NumeroProfesseur;
    if (nouveaux == actuels && responsable == professeurActuel) return;
    nouveaux.Remove(responsable);
    const bool coEnseigne = t->EstEnCoEnseignementEffectif(ANumeroService);
    if (!coEnseigne && nouveaux.Count() == 0) return;
    EnTransaction([&] {
        if (nouveaux.Count() == 0) {
            actuels.Remove(responsable);
            ModifierProfesseurResponsable(ANumeroService, responsable);
            RetirerCoEnseignants(ANumeroService, actuels);
            return;
        }
        nouveaux.Add(responsable);
        if (!coEnseigne) {
            PasserEnCoEnseignement(ANumeroService, professeurActuel, nouveaux.Items());
        } else {
            TypeEnsembleCardinal ajoutes, retires;
            for (uint32_t p : nouveaux)
                if (!actuels.Contains(p)) ajoutes.Add(p);
            for (uint32_t p : actuels)
                if (!nouveaux.Contains(p)) retires.Add(p);
            if (ajoutes.Count() != 0) PasserEnCoEnseignement(ANumeroService, responsable, ajoutes.Items());
            if (retires.Count() != 0) RetirerCoEnseignants(ANumeroService, retires);
        }
        ModifierProfesseurResponsable(ANumeroService, responsable);
    });
}

void TServiceService::PasserEnCoEnseignement(uint32_t AService, uint32_t AResponsable,
                                             const std::vector<uint32_t>& AProfesseurs) {
    EnTransaction([&] {
        if (!Base()->XiService()->EstEnCoEnseignementEffectif(AService)) ModifierStatutCoEnseignement(AService, true);
        CreerSousServicesCoEnseignants(AService, AResponsable, AProfesseurs);
    });
}

void TServiceService::RetirerCoEnseignants(uint32_t AService, const TypeEnsembleCardinal& AProfesseurs) {
    TXiService* t = Base()->XiService();
    EnTransaction([&] {
        for (uint32_t p : AProfesseurs) {
            const auto sousServices = t->EnsembleSousServicesDuProfesseur(AService, p).Items();
            if (!sousServices.empty()) SupprimerTableau(sousServices, OOT_AnnulerSiErreur);
        }
        if (t->NombreSousServices(AService) == 0 || t->ProfesseursDuService(AService).Count() < 2)
            ModifierStatutCoEnseignement(AService, false);
    });
}

bool TServiceService::ResteServiceDuNiveauEtMetaMatiere(uint32_t ANiveau, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                                        uint32_t ASauf) const {
    TXiService* t = Base()->XiService();
    for (uint32_t n : *t) {
        if (n == ASauf) continue;
        const TypeService& s = t->GetArticleExistant(n)->Contenu();
        if (s.NumeroClasse == 0 || (AProfesseur != 0 && s.NumeroProfesseur != AProfesseur)) continue;
        if (NiveauDeLaClasse(s.NumeroClasse) == ANiveau && t->NumeroMetaMatiereDuService(n) == AMetaMatiere) return true;
    }
    return false;
}

void TServiceService::EntretenirLiens(uint32_t ANumero, uint32_t AAncienneMatiere, uint32_t AAncienProfesseur) {
    TBaseXiBrv* b = Base();
    const TypeService s = Lire(ANumero);
    const uint32_t niveau = NiveauDeLaClasse(s.NumeroClasse);
    if (niveau == 0) return;
    const uint32_t meta = b->XiService()->NumeroMetaMatiereDuService(ANumero);
    if (meta != 0) {
        uint32_t cree = 0;
        if (b->XiRelationNiveauMetaMatiere()->NumeroDeRelation(meta, niveau) == 0)
            Fournisseur<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(niveau, meta,
                                                                                           cree);
        if (s.NumeroProfesseur != 0 &&
            b->XiRelationProfMetaMatiere()->NumeroDeRelation(meta, niveau, s.NumeroProfesseur) == 0)
            Fournisseur<IServiceRelationProfMetaMatiere>()->Creer(s.NumeroProfesseur, meta, niveau, cree);
    }
    const uint32_t ancienneMeta = b->XiMatiere()->GetNumeroMetaMatiere(AAncienneMatiere);
    if (ancienneMeta == 0) return;
    if (const uint32_t lien = b->XiRelationNiveauMetaMatiere()->NumeroDeRelation(ancienneMeta, niveau);
        lien != 0 && !ResteServiceDuNiveauEtMetaMatiere(niveau, ancienneMeta, 0, 0))
        Fournisseur<IServiceRelationNiveauMetaMatiere>()->Supprimer(lien);
    if (AAncienProfesseur == 0) return;
    if (const uint32_t lien = b->XiRelationProfMetaMatiere()->NumeroDeRelation(ancienneMeta, niveau, AAncienProfesseur);
        lien != 0 && !ResteServiceDuNiveauEtMetaMatiere(niveau, ancienneMeta, AAncienProfesseur, 0))
        Fournisseur<IServiceRelationProfMetaMatiere>()->Supprimer(lien);
}
