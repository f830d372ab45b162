// Creating teaching services and completing them: the class's level, the father, the class parts
// of a group service, the co-teachers' sub-services and the links that hang on a new service.

#include "services/teaching/ServiceService.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceService)

void TServiceService::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    EnregistrerService(IServiceService::Declaration(), 10,
                       ParametresArticlesParNom(IServiceService::Declaration(),
                                                {{u"ANumeroService", t},
                                                 {u"ANumeroServiceGroupe", t},
                                                 {u"ANumeroServiceRattachement", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauServices", t},
                                                 {u"ATabNoCoEnseignant", b->XiProfesseur()},
                                                 {u"ATableauCoEnseignants", b->XiProfesseur()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroSousMatiere", b->XiSousMatiere()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroSurMatiere", b->XiSurMatiere()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ATableauClasses", b->XiClasse()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"AService", t}}));
}

TypeService TServiceService::Lire(uint32_t ANumero) const {
    TypeService s;
    Base()->XiService()->LireArticle(ANumero, s);
    return s;
}

void TServiceService::Ecrire(uint32_t ANumero, const TypeService& AService) {
    Base()->XiService()->ModifierArticle(ANumero, AService);
}

ComPtr<IResultat> TServiceService::Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                           const std::function<void(uint32_t)>& AOperation) {
    // An option beyond the enumeration would be taken for "continue": refused before any element.
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    return ExecuterTableauParElement(Base()->XiService(), false, ANumeros, AOption, CT_ToutesExceptions, AOperation);
}

bool TServiceService::ADesDevoirs(uint32_t AService) const {
    TBaseXiBrv* b = Base();
    return !b->XiDevoir()->DevoirsDuService(AService).empty() ||
           !b->XiRelationDevoirService()->RelationsDuService(AService).empty();
}

std::vector<uint32_t> TServiceService::LiensDevoirs(uint32_t ASource, bool AHorsPeriodesCloses) const {
    TBaseXiBrv* b = Base();
    TXiRelationDevoirService* liens = b->XiRelationDevoirService();
    // A group service's assignments are linked to its class parts: the links of its assignments,
    // and those made to the service itself.
    std::vector<uint32_t> r = liens->RelationsDuService(ASource);
    for (uint32_t d : b->XiDevoir()->DevoirsDuService(ASource))
        for (uint32_t l : liens->RelationsDuDevoir(d)) r.push_back(l);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    if (AHorsPeriodesCloses) {
        TRequetesServiceNotation* requetes = b->RequetesServiceNotation();
        std::erase_if(r, [&](uint32_t l) { return requetes->RelationDevoirServiceCloturee(l); });
    }
    return r;
}

void TServiceService::DeplacerDevoirs(uint32_t ASource, uint32_t ACible, bool AHorsPeriodesCloses) {
    const std::vector<uint32_t> liens = LiensDevoirs(ASource, AHorsPeriodesCloses);
    if (liens.empty()) return;
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    const TypeService cible = Lire(ACible);
    const bool partie = t->EstServiceDeGroupeDeClasse(ACible);
    const bool deGroupe = cible.NumeroClasse == 0 && cible.NumeroGroupe != 0;
    ComPtr<IServiceDevoir> devoirs = Fournisseur<IServiceDevoir>();
    ComPtr<IServiceRelationDevoirService> relations = Fournisseur<IServiceRelationDevoirService>();
    std::vector<uint32_t> devoirsDeplaces;
    for (uint32_t l : liens) {
        TypeRelationDevoirService r{};
        b->XiRelationDevoirService()->LireArticle(l, r);
        if (!partie) {
            if (std::find(devoirsDeplaces.begin(), devoirsDeplaces.end(), r.NumeroDevoir) == devoirsDeplaces.end()) {
                devoirs->ModifierService(r.NumeroDevoir, ACible);
                devoirsDeplaces.push_back(r.NumeroDevoir);
            }
            if (cible.NumeroGroupe == 0) relations->ModifierService(l, ACible);
        }
        if (deGroupe) {
            // The link goes to the target's class part for the class of its current service.
            const uint32_t classe = t->NumeroClasseDuService(r.NumeroService);
            for (uint32_t n : t->NumerosServicesDuGroupeDeLaClasse(cible.NumeroGroupe, classe, true)) {
                const TypeService candidat = Lire(n);
                if (candidat.GenreService == cible.GenreService && candidat.NumeroMatiere == cible.NumeroMatiere &&
                    t->NumeroServicePereDuRecord(candidat) == ACible) {
                    relations->ModifierService(l, n);
                    break;
                }
            }
        }
    }
}

void TServiceService::DonnerDevoirsDuGroupeALaPartie(uint32_t AServiceGroupe, uint32_t APartie) {
    TBaseXiBrv* b = Base();
    const std::vector<uint32_t> devoirs = b->XiDevoir()->DevoirsDuService(AServiceGroupe);
    if (devoirs.empty()) return;
    TRequetesServiceNotation* requetes = b->RequetesServiceNotation();
    const uint32_t classe = b->XiService()->NumeroClasseDuService(APartie);
    TypeClasse c{};
    b->XiClasse()->LireArticle(classe, c);
    ComPtr<IServiceRelationDevoirService> relations = Fournisseur<IServiceRelationDevoirService>();
    // An official period becomes the class's own at the assignment's date; another is kept.
    auto periodeDeLaClasse = [&](uint32_t APeriode, TDateTime ADate) {
        TypePeriodeNotation p{};
        if (APeriode == 0 || !b->XiPeriodeNotation()->TryLireArticle(APeriode, p) ||
            p.InfosPeriodeNotation.GenreNotation == TypeGenreNotation::Aucun)
            return APeriode;
        uint32_t q = APeriode;
        return requetes->PeriodeEquivalente(q, c.GenreNotation, ADate) ? q : APeriode;
    };
    // The assignments linked already first, each with the periods of its first link; then the
    // others, with the class's period in force at their date (a link needs a period: none then,
    // no link).
    std::vector<uint32_t> sansLien;
    for (uint32_t d : devoirs) {
        const std::vector<uint32_t> liens = b->XiRelationDevoirService()->RelationsDuDevoir(d);
        if (liens.empty()) {
            sansLien.push_back(d);
            continue;
        }
        TypeDevoir devoir{};
        b->XiDevoir()->LireArticle(d, devoir);
        TypeRelationDevoirService r{};
        b->XiRelationDevoirService()->LireArticle(liens.front(), r);
        const uint32_t principale = periodeDeLaClasse(r.NumeroPeriodeNotationPrincipale, devoir.DateDevoir);
        uint32_t secondaire = periodeDeLaClasse(r.NumeroPeriodeNotationSecondaire, devoir.DateDevoir);
        if (secondaire == principale) secondaire = 0;
        uint32_t cree = 0;
        relations->AffecterDevoirAuService(d, APartie, principale, secondaire, cree);
    }
    for (uint32_t d : sansLien) {
        TypeDevoir devoir{};
        b->XiDevoir()->LireArticle(d, devoir);
        const uint32_t periode = requetes->PeriodeCouranteDeLaClasse(classe, devoir.DateDevoir);
        if (periode == 0) continue;
        uint32_t cree = 0;
        relations->AffecterDevoirAuService(d, APartie, periode, 0, cree);
    }
}

void TServiceService::Creer(TypeService& AService, std::span<const uint32_t> ATabNoCoEnseignant,
                            uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    // One transaction: the cascade reaches the clients as one commit and leaves nothing when a
    // step refuses.
    EnTransaction([&] {
        ANumeroCree = b->XiService()->CreerArticle(AService);
        const uint32_t n = ANumeroCree;
        CompleterCreation(n, ATabNoCoEnseignant);
        const TypeService s = Lire(n);
        if (s.GenreService == GS_Matiere && s.NumeroClasse != 0) CreerLiensCompetences(n, s);
        if (s.GenreService == GS_Matiere) {
            uint32_t progression = 0;
            Fournisseur<IServiceProgression>()->CreerParDefautDeService(n, progression);
        }
    });
}

void TServiceService::CreerLiensCompetences(uint32_t ANumero, const TypeService& AService) {
    TBaseXiBrv* b = Base();
    if (!b->XiMatiere()->GetEstLVE(b->XiService()->NumeroMatiereDuService(ANumero))) return;
    // Each pupil of the service gets its link to each pillar and level the class has, for this service.
    const std::vector<uint32_t> piliers =
        b->XiRelationClassePilierDeCompetence()->NumerosRelationsDeLaClasse(AService.NumeroClasse);
    if (piliers.empty()) return;
    const TParametresAnnee* annee = b->ParametresAnnee();
    TypeEnsembleCardinal eleves = b->RequetesEleve()->ElevesDeLaClasse(AService.NumeroClasse, false,
                                                                       annee->PremiereDate(), annee->DerniereDate());
    if (AService.NumeroGroupe != 0) {
        const TypeEnsembleCardinal groupe =
            b->RequetesEleve()->ElevesDuGroupe(AService.NumeroGroupe, 0, annee->PremiereDate(), annee->DerniereDate());
        TypeEnsembleCardinal communs;
        for (uint32_t e : eleves.GetItems())
            if (groupe.Contains(e)) communs.Add(e);
        eleves = communs;
    }
    ComPtr<IServiceRelationElevePilierDeCompetence> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    for (uint32_t l : piliers) {
        const TypeRelationClassePilierDeCompetence lien =
            b->XiRelationClassePilierDeCompetence()->GetArticleExistant(l)->Contenu();
        for (uint32_t e : eleves.GetItems()) {
            if (b->XiRelationElevePilierDeCompetence()->ChercherValidation(e, lien.NumeroPilierDeCompetence,
                                                                          lien.NumeroPalier, ANumero) != 0)
                continue;
            uint32_t cree = 0;
            service->Creer(e, lien.NumeroPilierDeCompetence, lien.NumeroPalier, ANumero, cree);
        }
    }
}

TypeEnsembleCardinal TServiceService::ClassesDuService(const TypeService& AService) const {
    TypeEnsembleCardinal classes;
    if (AService.NumeroClasse != 0)
        classes.Add(AService.NumeroClasse);
    else if (AService.NumeroGroupe != 0)
        classes = Base()->RequetesGroupe()->ClassesDuGroupe(AService.NumeroGroupe);
    return classes;
}

uint32_t TServiceService::NiveauDeLaClasse(uint32_t AClasse) const {
    TypeClasse c;
    Base()->XiClasse()->LireArticle(AClasse, c);
    return c.NumeroNiveau;
}

TypeEnsembleCardinal TServiceService::NiveauxDuService(const TypeService& AService) const {
    TypeEnsembleCardinal niveaux;
    for (uint32_t c : ClassesDuService(AService))
        if (const uint32_t n = NiveauDeLaClasse(c); n != 0) niveaux.Add(n);
    return niveaux;
}

void TServiceService::DonnerNiveauALaClasse(uint32_t AClasse) {
    TBaseXiBrv* b = Base();
    TypeClasse c;
    b->XiClasse()->LireArticle(AClasse, c);
    if (c.NumeroNiveau != 0) return;
    uint32_t niveau = b->XiNiveau()->NiveauPredefiniDepuisLibelle(c.Nom);
    if (niveau == 0 && !c.Nom.empty()) {
        const String initiale = c.Nom.substr(0, 1);
        niveau = b->XiNiveau()->ChercherParLibelle(initiale);
        if (niveau == 0) Fournisseur<IServiceNiveau>()->Creer(UpperCase(initiale), niveau);
    }
    if (niveau != 0) Fournisseur<IServiceClasse>()->ModifierNiveau(AClasse, niveau, true);
}

void TServiceService::CompleterCreation(uint32_t ANumero, std::span<const uint32_t> ACoEnseignants) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    TypeService s = Lire(ANumero);
    const bool deMatiere = s.GenreService == GS_Matiere;

    for (uint32_t c : ClassesDuService(s)) DonnerNiveauALaClasse(c);

    if (deMatiere && ((s.NumeroClasse != 0) != (s.NumeroGroupe != 0))) {
        s.IdentServicePere = s.Ident;
        Ecrire(ANumero, s);
    }
    if (!deMatiere) ModifierVolumeHoraire(ANumero, 0);
    s = Lire(ANumero);

    if (s.NumeroClasse == 0 && s.NumeroGroupe != 0) {
        if (deMatiere) {
            for (uint32_t c : b->RequetesGroupe()->ClassesDuGroupe(s.NumeroGroupe)) {
                TypeService partie = s;
                partie.Ident = 0;
                partie.IdentServicePere = s.Ident;
                partie.NumeroClasse = c;
                uint32_t cree = 0;
                Creer(partie, {}, cree);
            }
        } else {
            for (uint32_t f : t->NumerosServicesFils(t->NumeroServicePereDuRecord(s))) {
                const TypeService pere = Lire(f);
                if (pere.GenreService != GS_Matiere || pere.NumeroClasse == 0) continue;
                if (t->ChercherService(s.GenreService, s.NumeroMatiere, pere.NumeroClasse, s.NumeroGroupe,
                                       s.NumeroProfesseur) != 0)
                    continue;
                TypeService copie = s;
                copie.Ident = 0;
                copie.IdentServicePere = s.Ident;
                copie.NumeroClasse = pere.NumeroClasse;
                uint32_t cree = 0;
                Creer(copie, {}, cree);
            }
        }
    }

    if (deMatiere && s.EstEnCoEnseignement) {
        AppliquerStatutCoEnseignement(ANumero, true);
        std::vector<uint32_t> co(ACoEnseignants.begin(), ACoEnseignants.end());
        CreerSousServicesCoEnseignants(ANumero, s.NumeroProfesseur, co);
        s = Lire(ANumero);
    }

    const uint32_t meta = t->NumeroMetaMatiereDuService(ANumero);
    if (s.NumeroProfesseur != 0 && meta != 0)
        for (uint32_t niveau : NiveauxDuService(s))
            if (b->XiRelationProfMetaMatiere()->NumeroDeRelation(meta, niveau, s.NumeroProfesseur) == 0) {
                uint32_t cree = 0;
                Fournisseur<IServiceRelationProfMetaMatiere>()->Creer(s.NumeroProfesseur, meta, niveau, cree);
            }
    if (s.NumeroClasse != 0 && meta != 0)
        if (const uint32_t niveau = NiveauDeLaClasse(s.NumeroClasse);
            niveau != 0 && b->XiRelationNiveauMetaMatiere()->NumeroDeRelation(meta, niveau) == 0) {
            uint32_t cree = 0;
            Fournisseur<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(niveau, meta,
                                                                                           cree);
        }

    CreerLiensPeriodes(ANumero, s);

    if (!deMatiere) {
        const uint32_t pere = t->NumeroServicePereDuRecord(s);
        if (pere != 0 && t->NombreSousServices(pere) == 1) {
            auto liens = Fournisseur<IServiceRelationPeriodeNotationService>();
            for (uint32_t l : b->XiRelationPeriodeNotationService()->RelationsDuService(pere))
                liens->ModifierMoyenneParSousMatiere(l, true);
        }
    }
}

void TServiceService::CreerLiensPeriodes(uint32_t ANumero, const TypeService& AService) {
    // A class part takes its grading periods from its group service.
    if (AService.NumeroClasse != 0 && AService.NumeroGroupe != 0) return;
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> periodes = b->XiPeriodeNotation()->TousLesNumeros();
    if (periodes.empty() && AService.GenreService != GS_Matiere) return;
    uint32_t cree = 0;
    if (AService.GenreService == GS_Matiere && b->XiRelationPeriodeNotationService()->NumeroDeRelation(0, ANumero) == 0)
        Fournisseur<IServiceRelationPeriodeNotationService>()->Creer(0, ANumero, cree);
    for (uint32_t p : periodes) CreerRelationPeriodeNotationServiceSiAbsente(*this, p, ANumero);
}

void CreerRelationPeriodeNotationServiceSiAbsente(const TServiceBrivel& AAppelant, uint32_t APeriode,
                                                  uint32_t AService) {
    TBaseXiBrv* b = AAppelant.Base();
    TXiService* t = b->XiService();
    TXiRelationPeriodeNotationService* liens = b->XiRelationPeriodeNotationService();
    TypeService s{};
    t->LireArticle(AService, s);
    if ((s.NumeroClasse != 0 && s.NumeroGroupe != 0) || liens->NumeroDeRelation(APeriode, AService) != 0) return;
    uint32_t pere = 0;
    if (s.GenreService != GS_Matiere) {
        pere = t->NumeroServicePereDuRecord(s);
        // A father with a class and a group: the service of its group without class.
        if (pere != 0 && t->EstServiceDeGroupeDeClasse(pere)) {
            TypeService p{};
            t->LireArticle(pere, p);
            pere = t->ChercherService(p.GenreService, p.NumeroMatiere, 0, p.NumeroGroupe, p.NumeroProfesseur);
        }
    }
    ComPtr<IServiceRelationPeriodeNotationService> service;
    GetServiceDeListe(AAppelant.GetListeProxiesServices(), service);
    uint32_t cree = 0;
    service->Creer(APeriode, AService, cree);
    bool active = !b->RequetesServiceNotation()->ServiceCloture(APeriode, AService);
    bool superieuresA10 = false;
    if (s.GenreService != GS_Matiere) {
        if (const uint32_t f = pere != 0 ? liens->NumeroDeRelation(APeriode, pere) : 0; f != 0) {
            const auto& lien = liens->GetArticleExistant(f)->Contenu();
            active = active && lien.PeriodeActive;
            superieuresA10 = lien.UniquementNotesSupA10;
        }
    }
    service->ModifierPeriodeActive(cree, active);
    if (s.GenreService != GS_Matiere) service->ModifierUniquementNotesSupA10(cree, superieuresA10);
}

uint32_t TServiceService::CreerSousServiceDe(uint32_t APere, uint32_t ASousMatiere, uint32_t AProfesseur,
                                             uint16_t ACoefficient) {
    TBaseXiBrv* b = Base();
    TypeService s = Lire(APere);
    s.Ident = 0;
    s.GenreService = GS_SousMatiere;
    s.IdentServicePere = Lire(APere).Ident;
    s.NumeroMatiere = ASousMatiere;
    s.EstIssuDeCoEnseignement = s.EstEnCoEnseignement;
    s.EstEnCoEnseignement = false;
    if (AProfesseur != 0) s.NumeroProfesseur = AProfesseur;
    uint32_t cree = 0;
    Creer(s, {}, cree);
    auto liens = b->XiRelationPeriodeNotationService()->RelationsDuService(cree);
    if (!liens.empty()) {
        auto service = Fournisseur<IServiceRelationPeriodeNotationService>();
        for (uint32_t l : liens) {
            const auto& lien = b->XiRelationPeriodeNotationService()->GetArticleExistant(l)->Contenu();
            if (lien.PeriodeActive && b->RequetesServiceNotation()->NotesClotureesDuService(lien.NumeroPeriodeNotation, cree))
                continue;
            service->ModifierCoefficientService(l, ACoefficient);
        }
    }
    return cree;
}

void TServiceService::CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                                       bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                                       uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    t->VerifierArticle(ANumeroService, false);
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    b->XiSousMatiere()->VerifierArticle(ANumeroSousMatiere, false);
    ANumeroCree = 0;
    EnTransaction([&] {
        uint32_t p = ANumeroService;
        if (t->EstServiceDeGroupeDeClasse(p)) p = t->NumeroServicePere(p);
        // Assignments whose periods are closed for the class stay where they are.
        const bool devoirs = !LiensDevoirs(p, true).empty();
        if (devoirs && !ADeplacerDevoirs) return;
        const TypeService pere = Lire(p);
        const bool coEnseigne = t->EstEnCoEnseignementEffectif(p);
        // Searched with the teacher it would get, so that a second call finds it rather than
        // colliding with it on the table's unique key.
        const uint32_t professeur = ANumeroProfesseur != 0 ? ANumeroProfesseur : pere.NumeroProfesseur;
        const uint32_t existant = t->ChercherService(GS_SousMatiere, ANumeroSousMatiere, pere.NumeroClasse,
                                                     pere.NumeroGroupe, professeur);
        if (existant != 0 && (!coEnseigne || ANumeroProfesseur == 0 ||
                              (Lire(existant).NumeroProfesseur == ANumeroProfesseur &&
                               t->EstEnCoEnseignementEffectif(existant))))
            ANumeroCree = existant;
        else
            ANumeroCree = CreerSousServiceDe(p, ANumeroSousMatiere, ANumeroProfesseur, ACoefficient);
        if (devoirs) {
            uint32_t cible = ANumeroCree;
            if (ASurNouveauSousService) {
                uint32_t sousMatiere = 0;
                Fournisseur<IServiceSousMatiere>()->CreerDeMatiere(pere.NumeroMatiere, sousMatiere);
                cible = t->ChercherService(GS_SousMatiere, sousMatiere, pere.NumeroClasse, pere.NumeroGroupe,
                                           pere.NumeroProfesseur);
                if (cible == 0) cible = CreerSousServiceDe(p, sousMatiere, 0, ACoefficient);
            }
            DeplacerDevoirs(p, cible, true);
        }
    });
}

bool TServiceService::CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                                     std::vector<uint32_t> AProfesseurs) {
    if (AProfesseurs.empty()) return true;
    TXiService* t = Base()->XiService();
    const TypeService s = Lire(AService);
    uint32_t sousMatiere = 0;
    Fournisseur<IServiceSousMatiere>()->CreerDeMatiere(s.NumeroMatiere, sousMatiere);
    bool deplacer = ADesDevoirs(AService);
    if (!deplacer && t->NombreSousServices(AService) != 0)
        for (uint32_t f : t->NumerosSousServicesEtServicesFils(AService)) deplacer = deplacer || ADesDevoirs(f);
    if (t->NombreSousServices(AService) == 0) {
        std::erase(AProfesseurs, AResponsable);
        AProfesseurs.insert(AProfesseurs.begin(), AResponsable);
    }
    const uint32_t pere = t->NumeroServicePere(AService);
    bool tous = true;
    for (uint32_t professeur : AProfesseurs) {
        try {
            uint32_t cree = 0;
            CreerSousService(pere, sousMatiere, 256, deplacer, professeur == AResponsable, professeur, cree);
            if (cree != 0) ModifierEstIssuDeCoEnseignement(cree, true);
        } catch (Exception&) {
            // That teacher simply gets no sub-service; the others still do.
            tous = false;
        }
    }
    return tous;
}

void TServiceService::CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                                         uint32_t& ANumeroCree) {
    TXiService* t = Base()->XiService();
    t->VerifierArticle(ANumeroServiceGroupe, false);
    const TypeService g = Lire(ANumeroServiceGroupe);
    // A group's sub-service is a group service too: the class gets its copy, as the group's other
    // classes have one under their parts (the group's management and the verifier ask it for
    // each service of the group).
    if (g.NumeroClasse != 0 || g.NumeroGroupe == 0) return;
    EnTransaction([&] {
        TypeService partie = g;
        partie.Ident = 0;
        partie.IdentServicePere = g.Ident;
        partie.NumeroClasse = ANumeroClasse;
        Creer(partie, {}, ANumeroCree);
        DonnerDevoirsDuGroupeALaPartie(ANumeroServiceGroupe, ANumeroCree);
    });
}
