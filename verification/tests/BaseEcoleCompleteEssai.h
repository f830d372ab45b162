#pragma once
// A whole school base with every service of a loaded base: rows in every table the verifiers
// check, consistent the way a real school's base is, so that a full verification finds nothing.
// It starts from the stored tables' whole base, whose rows are each sound for their own table
// but not for one another, and mends what a school's base never holds (through the services
// where one makes the row, past the tables' checks where the fill left a row half made).

#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "storedtables/tests/BaseCompleteEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/forecast/tests/PrevisionnelEssai.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <set>

namespace base_ecole_complete_essai {

// Each article of the table rewritten as AChangement makes it, past the table's checks; the
// numbers are taken first, so that a change may add or remove rows.
template <class T, class X>
void Changer(X* ATable, const std::function<void(uint32_t, T&)>& AChangement) {
    for (uint32_t n : ATable->TousLesNumeros()) {
        T record{};
        if (!ATable->TryLireArticle(n, record)) continue;
        AChangement(n, record);
        ATable->ModifierArticleSansControle(n, record);
    }
}

// The rows nothing points to, in tables whose rows exist only for the row that owns them.
inline void SupprimerOrphelins(TXiClientServeur_* ATable) {
    for (uint32_t n : ATable->TousLesNumeros())
        if (ATable->NombreReferences(n) == 0) ATable->Supprimer(n);
}

inline uint32_t PremierCalendrier(TBaseXiBrvEssai& B) {
    for (uint32_t n : *B.XiCalendrier()) return n;
    return 0;
}

// The holidays of the school year the base describes, every calendar with its whole-year
// periods, and each class in the first calendar.
inline void AssainirCalendrier(TBaseXiBrvEssai& B) {
    Changer<TypeJourFerie>(B.XiJourFerie(), [](uint32_t, TypeJourFerie& AJour) {
        AJour.DateDebut = TDateTime(double(AJour.DateDebut) - 365);
        AJour.DateFin = TDateTime(double(AJour.DateFin) - 365);
    });
    for (uint32_t n : *B.XiCalendrier())
        B.GetService<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->CreerAnnuellesCalendrier(n);
    Changer<TypeAlternance>(B.XiAlternance(), [&](uint32_t n, TypeAlternance& A) {
        if (!A.Code.empty()) A.DomaineAlternance = B.XiRelationAlternancePeriodeCalendrierCalendrier()->DomaineDeLAlternance(n);
    });
    const uint32_t calendrier = PremierCalendrier(B);
    Changer<TypeClasse>(B.XiClasse(), [&](uint32_t, TypeClasse& C) {
        if (C.OrigineCreation != OCCL_Vide && !B.XiCalendrier()->Existe(C.NumeroCalendrierPreferentiel))
            C.NumeroCalendrierPreferentiel = calendrier;
    });
}

// Every course of the timetable placed, as in a school whose timetable is made: in a calendar,
// at least an hour long, its parentage as the family relations say, on the year's weeks of its
// fortnight, each family at a place of its own (so that no two share a room's hour), a child at
// its father's place.
inline void AssainirCours(TBaseXiBrvEssai& B) {
    const uint32_t calendrier = PremierCalendrier(B);
    TXiPeriodeCalendrier* periodes = B.XiPeriodeCalendrier();
    TypePeriodeCalendrier annee{};
    periodes->LireArticle(periodes->NumeroPeriodeAnneeComplete(), annee);
    const uint32_t parJour = B.ParametresGrille()->PlacesParJour();
    const uint32_t jours = B.ParametresGrille()->PlacesParSemaine() / parJour;
    uint32_t rang = 0;
    TXiRelationCours* familles = B.XiRelationCours();
    auto placer = [&](uint32_t n, TypeCours& C) {
        if (!B.XiCalendrier()->Existe(C.NumeroCalendrier)) C.NumeroCalendrier = calendrier;
        C.Parente = familles->ParenteDeCours(n);
        C.NumeroCoursPere = familles->PereDeCours(n);
        C.Duree = std::clamp<uint32_t>(C.Duree, 1, 2);
        C.Etat = Pose;
        C.DomainePotentiel = annee.DomainePeriode;
        C.DomaineCours = annee.DomainePeriode *
                         B.ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(C.Periode)] *
                         TypeDomaine::DepuisBits(MasqueBitsDomaine);
        C.ModeRepartitionReel = C.Parente == CoursPere ? TypeModeRepartition::Simple : TypeModeRepartition::Aucun;
    };
    Changer<TypeCours>(B.XiCours(), [&](uint32_t n, TypeCours& C) {
        if (C.StatutCours != EnseignementNormal || familles->PereDeCours(n) != n) return;
        placer(n, C);
        // Two hours a family, two families a half day's start.
        C.Place = (rang % jours) * parJour + (rang / jours) * 2;
        ++rang;
    });
    Changer<TypeCours>(B.XiCours(), [&](uint32_t n, TypeCours& C) {
        if (C.StatutCours != EnseignementNormal || familles->PereDeCours(n) == n) return;
        placer(n, C);
        TypeCours pere{};
        B.XiCours()->TryLireArticle(C.NumeroCoursPere, pere);
        // A child's place counts from its father's start.
        C.Place = 0;
        C.Duree = std::min(C.Duree, pere.Duree);
        C.Periode = pere.Periode;
        C.DomaineCours = pere.DomaineCours;
    });
    // A course without children is taught in a room; its links run within its weeks.
    uint32_t salle = 0;
    for (uint32_t n : *B.XiSalle()) salle = salle ? salle : n;
    TXiRelationCoursRessource* liens = B.XiRelationCoursRessource();
    for (uint32_t n : B.XiCours()->TousLesNumeros()) {
        const TypeCours c = B.XiCours()->GetArticleExistant(n)->Contenu();
        if (c.StatutCours != EnseignementNormal || B.XiRelationCours()->PereDeCours(n) != n ||
            B.XiRelationCours()->NombreFils(n) != 0 || !liens->NumerosRelationsDuCours(n).empty())
            continue;
        TypeRelationCoursRessource r{};
        liens->RemplirArticleDefaut(r);
        r.NumeroCours = n;
        r.NumeroRessource = salle;
        r.GenreRessource = Salle;
        r.DomaineRelation = c.DomainePotentiel;
        liens->CreerArticle(r);
    }
    Changer<TypeRelationCoursRessource>(liens, [&](uint32_t, TypeRelationCoursRessource& R) {
        TypeCours c{};
        if (B.XiCours()->TryLireArticle(R.NumeroCours, c)) R.DomaineRelation = R.DomaineRelation * c.DomainePotentiel;
    });
}

inline uint32_t PremiereSemaine(const TypeDomaine& ADomaine) {
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine)) return semaine;
    return 0;
}

inline uint32_t DerniereSemaine(const TypeDomaine& ADomaine) {
    for (uint32_t semaine = 52; semaine >= 1; --semaine)
        if (ADomaine.Contient(semaine)) return semaine;
    return 0;
}

// What hangs on the courses on the weeks they run: cancellations within the course's weeks, a
// label on a cancelled week, a memo on a course that is taught (not a father's frame).
inline void AssainirAutourDesCours(TBaseXiBrvEssai& B) {
    TXiCours* cours = B.XiCours();
    uint32_t simple = 0;
    for (uint32_t n : *cours)
        if (!simple && cours->GetArticleExistant(n)->Contenu().Parente == CoursSimple) simple = n;
    uint32_t annule = 0, semaineAnnulee = 0;
    Changer<TypeAnnulationCours>(B.XiAnnulationCours(), [&](uint32_t, TypeAnnulationCours& A) {
        TypeCours c{};
        cours->TryLireArticle(A.NumeroCours, c);
        // The year's last week of the course: no holiday falls on it.
        A.DomaineAnnulation.Vider();
        A.DomaineAnnulation.AjouterSemaine(DerniereSemaine(c.DomaineCours));
        if (!annule) {
            annule = A.NumeroCours;
            semaineAnnulee = PremiereSemaine(A.DomaineAnnulation);
        }
    });
    Changer<TypeRelationCoursEtiquette>(B.XiRelationCoursEtiquette(), [&](uint32_t, TypeRelationCoursEtiquette& E) {
        E.NumeroCours = annule;
        E.Semaine = semaineAnnulee;
    });
    Changer<TypeMemoCours>(B.XiMemoCours(), [&](uint32_t, TypeMemoCours& M) {
        M.NumeroCours = simple;
        M.Domaine = cours->GetArticleExistant(simple)->Contenu().DomaineCours;
    });
    // A substitution replaces a taught course on its weeks by a course of its own kind.
    Changer<TypeRelationCoursSubstitut>(B.XiRelationCoursSubstitut(), [&](uint32_t, TypeRelationCoursSubstitut& R) {
        if (R.NumeroCoursNormal == R.NumeroCoursSubstitut || R.NumeroCoursSubstitut == simple) return;
        R.NumeroCoursNormal = simple;
        R.Domaine = R.Domaine * cours->GetArticleExistant(simple)->Contenu().DomaineCours;
        if (R.Domaine.EstVide()) R.Domaine.AjouterSemaine(PremiereSemaine(cours->GetArticleExistant(simple)->Contenu().DomaineCours));
        TypeCours substitut = cours->GetArticleExistant(R.NumeroCoursSubstitut)->Contenu();
        substitut.StatutCours = EnseignementRemplacement;
        substitut.DomaineCours = substitut.DomainePotentiel = R.Domaine;
        cours->ModifierArticleSansControle(R.NumeroCoursSubstitut, substitut);
    });
    Changer<TypeInfosDemandeRemplacement>(B.XiInfosDemandeRemplacement(), [&](uint32_t, TypeInfosDemandeRemplacement& D) {
        TypeAnnulationCours a{};
        if (B.XiAnnulationCours()->TryLireArticle(D.NumeroAnnulation, a)) D.SemaineRemplacement = PremiereSemaine(a.DomaineAnnulation);
    });
    Changer<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), [&](uint32_t, TypeRelationCoursRessource& R) {
        TypeCours c{};
        if (cours->TryLireArticle(R.NumeroCours, c)) R.DomaineRelation = R.DomaineRelation * c.DomainePotentiel;
    });
    // A room group is a room of several occurrences.
    uint32_t groupe = 0;
    for (uint32_t n : *B.XiSalle())
        if (!groupe && B.XiSalle()->GetArticleExistant(n)->Contenu().NombreDOccurences > 1) groupe = n;
    Changer<TypePrioriteRessourceGroupeDeSalles>(B.XiPrioriteRessourceGroupeDeSalles(),
                                                 [&](uint32_t, TypePrioriteRessourceGroupeDeSalles& P) { P.NumeroGroupeDeSalles = groupe; });
}

// The councils' unavailabilities within their session's places.
inline void AssainirConseils(TBaseXiBrvEssai& B) {
    auto dansLaSession = [](uint32_t APlaces, uint32_t& ADebut, uint32_t& AFin) {
        const uint32_t derniere = APlaces ? APlaces - 1 : 0;
        AFin = std::min(AFin, derniere);
        ADebut = std::min(ADebut, AFin);
    };
    Changer<TypeIndisponibiliteParticipantConseil>(
        B.XiIndisponibiliteParticipantConseil(), [&](uint32_t, TypeIndisponibiliteParticipantConseil& I) {
            TypeSessionConseil session{};
            B.XiSessionConseil()->TryLireArticle(I.NumeroSession, session);
            dansLaSession(session.PlacesDansSession, I.PlaceDebut, I.PlaceFin);
        });
    Changer<TypeIndisponibiliteConseil>(B.XiIndisponibiliteConseil(), [&](uint32_t, TypeIndisponibiliteConseil& I) {
        TypeConseilDeClasse conseil{};
        TypeSessionConseil session{};
        B.XiConseilDeClasse()->TryLireArticle(I.NumeroConseil, conseil);
        B.XiSessionConseil()->TryLireArticle(conseil.NumeroSession, session);
        dansLaSession(session.PlacesDansSession, I.PlaceDebut, I.PlaceFin);
    });
}

// School life and marks as their entry makes them: a punishment asked for on a day, a mark's
// mask one of the two a mark can hold.
inline void AssainirVieScolaireEtNotes(TBaseXiBrvEssai& B) {
    Changer<TypePunition>(B.XiPunition(), [](uint32_t, TypePunition& P) {
        P.DateDemande = TDateTime(std::floor(double(P.DateDemande)));
    });
    Changer<TypeMasqueNote>(B.XiMasqueNote(), [](uint32_t, TypeMasqueNote& M) {
        if (M.Masque != 0xFFFD && M.Masque != 0xFFF9) M.Masque = 0xFFFD;
    });
}

// Subject constraints of a class stated both ways; a whole class's subject service its own
// father; each homework in the services it is set for.
inline void AssainirEnseignement(TBaseXiBrvEssai& B) {
    TXiContrainteMatiereClasse* contraintes = B.XiContrainteMatiereClasse();
    for (uint32_t n : contraintes->TousLesNumeros()) {
        TypeContrainteMatiereClasse c = contraintes->GetArticleExistant(n)->Contenu();
        if (c.NumeroMatiere1 == c.NumeroMatiere2 || c.Incompatibilite == SuccessionInterdite ||
            c.Incompatibilite == OrdreHebdo || c.Incompatibilite == SuccessionImposee)
            continue;
        uint32_t existante = 0;
        if (contraintes->ChercherContrainte(c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite, existante))
            continue;
        std::swap(c.NumeroMatiere1, c.NumeroMatiere2);
        contraintes->CreerArticle(c);
    }
    Changer<TypeService>(B.XiService(), [](uint32_t, TypeService& S) {
        if (TXiService::ServiceEstDeGenreMatiere(S) && S.IdentServicePere == 0) S.IdentServicePere = S.Ident;
    });
    for (uint32_t n : B.XiDevoir()->TousLesNumeros()) {
        const TypeDevoir d = B.XiDevoir()->GetArticleExistant(n)->Contenu();
        std::vector<uint32_t> concernes{d.NumeroService};
        TypeService s{};
        if (B.XiService()->TryLireArticle(d.NumeroService, s) && s.NumeroClasse == 0)
            concernes = B.XiService()->NumerosServicesFils(d.NumeroService);
        for (uint32_t service : concernes)
            if (B.XiRelationDevoirService()->NumeroDeRelation(n, service) == 0) {
                TypeRelationDevoirService r{};
                B.XiRelationDevoirService()->RemplirArticleDefaut(r);
                r.NumeroDevoir = n;
                r.NumeroService = service;
                B.XiRelationDevoirService()->CreerArticle(r);
            }
    }
    // A homework's service is marked over the homework's principal period: the service has its
    // settings for that period, as the marking-period service makes them.
    TXiRelationPeriodeNotationService* reglages = B.XiRelationPeriodeNotationService();
    for (uint32_t n : *B.XiRelationDevoirService()) {
        const TypeRelationDevoirService lien = B.XiRelationDevoirService()->GetArticleExistant(n)->Contenu();
        const uint32_t periode = lien.NumeroPeriodeNotationPrincipale;
        if (periode == 0 || reglages->NumeroDeRelationEffective(periode, lien.NumeroService) != 0) continue;
        uint32_t cree = 0;
        B.GetService<IServiceRelationPeriodeNotationService>()->Creer(periode, lien.NumeroService, cree);
    }
}

// Every boarding absence with its follow-up, as the follow-up service makes it when the
// absence is entered.
inline void AssainirAbsences(TBaseXiBrvEssai& B) {
    for (uint32_t n : *B.XiAbsenceInternat()) {
        if (B.XiSuiviAbsenceRetard()->ASuiviSansMediaEnvoi(n, GAR_AbsenceInternat)) continue;
        TypeSuiviAbsenceRetard suivi{};
        B.XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
        suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
        suivi.NumeroElement = n;
        uint32_t cree = 0;
        B.GetService<IServiceSuiviAbsenceRetard>()->Creer(suivi, cree);
    }
}

// The levels and teachers a meta-subject is given for are those of a service teaching it.
inline void AssainirMetaMatieres(TBaseXiBrvEssai& B) {
    TRequetesServiceNotation* requetes = B.RequetesServiceNotation();
    uint32_t service = 0, metaDeLaBase = 0;
    for (uint32_t n : *B.XiService()) {
        const TypeService s = B.XiService()->GetArticleExistant(n)->Contenu();
        if (!service && s.NumeroProfesseur && requetes->NiveauDuService(n)) service = n;
    }
    for (uint32_t n : *B.XiMetaMatiere()) metaDeLaBase = metaDeLaBase ? metaDeLaBase : n;
    // Rows no service can stand for are not kept.
    struct TOrphelins {
        TBaseXiBrvEssai& B;
        TRequetesServiceNotation* Requetes;
        ~TOrphelins() {
            for (uint32_t n : B.XiRelationNiveauMetaMatiere()->TousLesNumeros()) {
                const TypeRelationNiveauMetaMatiere r = B.XiRelationNiveauMetaMatiere()->GetArticleExistant(n)->Contenu();
                if (Requetes->ServicesDuNiveauEtDeLaMetaMatiere(r.NumeroNiveau, r.NumeroMetaMatiere).empty())
                    B.XiRelationNiveauMetaMatiere()->Supprimer(n);
            }
            for (uint32_t n : B.XiRelationProfMetaMatiere()->TousLesNumeros()) {
                const TypeRelationProfMetaMatiere r = B.XiRelationProfMetaMatiere()->GetArticleExistant(n)->Contenu();
                if (!Requetes->EnseigneLaMetaMatiereAuNiveau(r.NumeroProfesseur, r.NumeroMetaMatiere, r.NumeroNiveau))
                    B.XiRelationProfMetaMatiere()->Supprimer(n);
            }
        }
    } orphelins{B, requetes};
    if (!service) return;
    // Its subject in a meta-subject.
    if (!B.XiService()->NumeroMetaMatiereDuService(service)) {
        const uint32_t matiere = B.XiService()->GetArticleExistant(service)->Contenu().NumeroMatiere;
        TypeMatiere m = B.XiMatiere()->GetArticleExistant(matiere)->Contenu();
        m.NumeroMetaMatiere = metaDeLaBase;
        B.XiMatiere()->ModifierArticleSansControle(matiere, m);
    }
    const TypeService s = B.XiService()->GetArticleExistant(service)->Contenu();
    const uint32_t meta = B.XiService()->NumeroMetaMatiereDuService(service), niveau = requetes->NiveauDuService(service);
    Changer<TypeRelationNiveauMetaMatiere>(B.XiRelationNiveauMetaMatiere(), [&](uint32_t, TypeRelationNiveauMetaMatiere& R) {
        R.NumeroNiveau = niveau;
        R.NumeroMetaMatiere = meta;
    });
    Changer<TypeRelationProfMetaMatiere>(B.XiRelationProfMetaMatiere(), [&](uint32_t, TypeRelationProfMetaMatiere& R) {
        R.NumeroProfesseur = s.NumeroProfesseur;
        R.NumeroNiveau = niveau;
        R.NumeroMetaMatiere = meta;
    });
}

// A violation's links name the course's father as the course does; a precision of a course's
// group given on its teacher as the primary one.
inline void AssainirViolationsEtPrecisions(TBaseXiBrvEssai& B) {
    auto pere = [&](uint32_t ACours) {
        TypeCours c{};
        B.XiCours()->TryLireArticle(ACours, c);
        return c.NumeroCoursPere;
    };
    Changer<TypeRelationViolationCours>(B.XiRelationViolationCours(), [&](uint32_t, TypeRelationViolationCours& R) {
        R.FNumeroCoursPere = pere(R.FNumeroCours);
        R.FContribution.FNumeroPereDeCompliceEsclave =
            R.FContribution.FNumeroCompliceEsclave ? pere(R.FContribution.FNumeroCompliceEsclave) : 0;
    });
    uint32_t professeur = 0;
    for (uint32_t n : *B.XiProfesseur()) professeur = professeur ? professeur : n;
    TXiRelationCoursRessource* liens = B.XiRelationCoursRessource();
    Changer<TypeSaisiePrecision>(B.XiSaisiePrecision(), [&](uint32_t, TypeSaisiePrecision& P) {
        P.FormePrecision = fpRessourcePrimaire;
        TypeRelationCoursRessource lien{};
        if (!liens->TryLireArticle(P.NumeroRelationCoursRessource, lien) || lien.GenreRessource == Professeur) return;
        const auto profs = liens->NumerosRelationsDuCoursParGenre(lien.NumeroCours, Professeur);
        if (!profs.empty()) {
            P.NumeroRelationCoursRessource = profs.front();
            return;
        }
        lien.NumeroRessource = professeur;
        lien.GenreRessource = Professeur;
        lien.NomGroupe.clear();
        P.NumeroRelationCoursRessource = liens->CreerArticle(lien);
    });
}

// A mark is given on a homework of the year to a pupil of the homework's class that day.
inline void AssainirNotes(TBaseXiBrvEssai& B) {
    const TDateTime debut = B.ParametresAnnee()->PremiereDate(), fin = B.ParametresAnnee()->DerniereDate();
    for (uint32_t n : *B.XiNoteDEleve()) {
        const TypeNoteDEleve note = B.XiNoteDEleve()->GetArticleExistant(n)->Contenu();
        TypeDevoir devoir{};
        if (!B.XiDevoir()->TryLireArticle(note.NumeroDevoir, devoir)) continue;
        if (double(devoir.DateDevoir) < double(debut) || double(devoir.DateDevoir) > double(fin)) {
            devoir.DateDevoir = TDateTime(double(debut) + 30.5);
            B.XiDevoir()->ModifierArticleSansControle(note.NumeroDevoir, devoir);
        }
        if (B.RequetesEleve()->ClasseDeLEleveALaDate(note.NumeroEleve, DateOf(devoir.DateDevoir)) != 0) continue;
        TypeService s{};
        B.XiService()->TryLireArticle(devoir.NumeroService, s);
        TypeRelationRessourceEleve inscription{};
        B.XiRelationRessourceEleve()->RemplirArticleDefaut(inscription);
        inscription.GenreRessource = Classe;
        inscription.NumeroRessource = s.NumeroClasse;
        inscription.NumeroEleve = note.NumeroEleve;
        inscription.DateDebut = debut;
        inscription.DateFin = fin;
        B.XiRelationRessourceEleve()->CreerArticle(inscription);
    }
}

// A pupil on an internship is in a class its session is for, over the year.
inline void AssainirStages(TBaseXiBrvEssai& B) {
    for (uint32_t n : *B.XiStage()) {
        const TypeStage stage = B.XiStage()->GetArticleExistant(n)->Contenu();
        const auto classes = B.XiRelationSessionDeStageRessource()->RessourcesDeLaSession(stage.NumeroSessionDeStage, Classe);
        if (classes.empty()) continue;
        TypeRelationRessourceEleve inscription{};
        B.XiRelationRessourceEleve()->RemplirArticleDefaut(inscription);
        inscription.GenreRessource = Classe;
        inscription.NumeroRessource = classes.front();
        inscription.NumeroEleve = stage.NumeroEleve;
        inscription.DateDebut = B.ParametresAnnee()->PremiereDate();
        inscription.DateFin = B.ParametresAnnee()->DerniereDate();
        B.XiRelationRessourceEleve()->CreerArticle(inscription);
    }
}

// The forecast the whole base's fill leaves is rows of each table on their own: it is made
// again, as the forecast services make it (a class of next year with its study code, whose
// subject's services, structures and alignments follow).
inline void RefaireLePrevisionnel(TBasePrevisionnelEssai& AEcole) {
    TBaseXiBrvEssai& B = *AEcole.Base();
    TXiClientServeur_* tables[] = {B.XiCoursPrevisionnel(), B.XiProfesseurPrevisionnel(), B.XiRelationProfesseurPrevisionnel(),
                                   B.XiAlignementMatierePrevisionnel(), B.XiAlignementPrevisionnel(),
                                   B.XiRelationServicePrevisionnelMatiereMEF(), B.XiRelationStructureServiceClassePrev(),
                                   B.XiRelationServicesPrevisionnels(), B.XiServicePrevisionnel(), B.XiStructureClassePrev(),
                                   B.XiRelationDisciplineStructurePRV(), B.XiRelationStructureMatiereMEF(), B.XiStructurePRV(),
                                   B.XiRelationClassePrevMEF(), B.XiRelationRelationsMatiereMEF(), B.XiRelationMatiereMEF(),
                                   B.XiClassePrev()};
    for (bool supprime = true; supprime;) {
        supprime = false;
        for (TXiClientServeur_* t : tables)
            for (uint32_t n : t->TousLesNumeros()) try {
                    if (t->NombreReferences(n) == 0 && t->Supprimer(n)) supprime = true;
                } catch (const Exception&) {
                    // Still named by a row of another forecast table: a later pass takes it.
                }
    }
    const uint32_t mef = AEcole.MEF(u"5GEN", 50);
    const uint32_t maths = AEcole.MatiereMEF(AEcole.Matiere(u"MATHP"), mef, 2, 1, 0);
    AEcole.Service<IServiceRelationMatiereMEF>()->CreerSiNecessaireStructurePRVPourDureesDuGenre(
        maths, {gdpClasse, gdpDedoublee, gdpReduite});
    uint32_t relation = 0;
    AEcole.Service<IServiceRelationClassePrevMEF>()->Creer(AEcole.ClassePrev(u"5P"), mef, 25, relation);
}

// Each person, establishment or company with an address record of its own.
template <class T, class X>
void CoordonneesPropres(TBaseXiBrvEssai& B, X* ATable, std::set<uint32_t>& AVues) {
    Changer<T>(ATable, [&](uint32_t, T& R) {
        if (R.NumeroCoordonnees == 0 || AVues.insert(R.NumeroCoordonnees).second) return;
        TypeCoordonnees c{};
        B.XiCoordonnees()->LireArticle(R.NumeroCoordonnees, c);
        R.NumeroCoordonnees = B.XiCoordonnees()->CreerArticle(c);
        AVues.insert(R.NumeroCoordonnees);
    });
}
inline void AssainirCoordonnees(TBaseXiBrvEssai& B) {
    std::set<uint32_t> vues;
    CoordonneesPropres<TypeEleve>(B, B.XiEleve(), vues);
    CoordonneesPropres<TypeResponsable>(B, B.XiResponsable(), vues);
    CoordonneesPropres<TypeProfesseur>(B, B.XiProfesseur(), vues);
    CoordonneesPropres<TypePersonnel>(B, B.XiPersonnel(), vues);
    CoordonneesPropres<TypeEtablissement>(B, B.XiEtablissement(), vues);
    CoordonneesPropres<TypeEntreprise>(B, B.XiEntreprise(), vues);
    CoordonneesPropres<TypeMaitreDeStage>(B, B.XiMaitreDeStage(), vues);
    CoordonneesPropres<TypeSiegeSocial>(B, B.XiSiegeSocial(), vues);
    CoordonneesPropres<TypeStructureAccueil>(B, B.XiStructureAccueil(), vues);
}

inline void AssainirBaseEcoleEssai(TBaseXiBrvEssai& B) {
    AssainirCalendrier(B);
    AssainirCours(B);
    AssainirAutourDesCours(B);
    AssainirConseils(B);
    AssainirVieScolaireEtNotes(B);
    AssainirAbsences(B);
    AssainirCoordonnees(B);
    AssainirEnseignement(B);
    AssainirStages(B);
    AssainirViolationsEtPrecisions(B);
    AssainirNotes(B);
    AssainirMetaMatieres(B);
    SupprimerOrphelins(B.XiAuthentifiant());
    SupprimerOrphelins(B.XiContraintesClasse());
    SupprimerOrphelins(B.XiContraintesProfesseur());
}

} // namespace base_ecole_complete_essai

// The whole school on a base that has the forecast helpers: its rows, made consistent.
inline void RemplirEcoleCompleteEssai(TBasePrevisionnelEssai& AEcole) {
    RemplirBaseCatalogueEssai(*AEcole.Base());
    base_ecole_complete_essai::AssainirBaseEcoleEssai(*AEcole.Base());
    base_ecole_complete_essai::RefaireLePrevisionnel(AEcole);
}

// The whole school over a real file with every service of a loaded base, as the server's
// instantiator makes it.
struct TEcoleCompleteEssai : TBasePrevisionnelEssai {
    TEcoleCompleteEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        RemplirEcoleCompleteEssai(*this);
        Couple.Enregistrer();
    }
};
