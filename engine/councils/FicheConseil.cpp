#include "engine/councils/FicheConseil.h"

#include "engine/foundations/BaseMoteur.h"
#include "foundation/calendar/Domaine.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/conseils/RequetesIndisponibiliteParticipantConseil.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>

namespace {

TypeDomaine SemainesAnneeFiche() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

bool EstPlaceConseil(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// The council and its course, when both can be read.
bool LireConseilEtCours(TBaseXiBrv* ABase, uint32_t AConseil, TypeConseilDeClasse& AC, TypeCours& ACours) {
    return AConseil != 0 && ABase->XiConseilDeClasse()->TryLireArticle(AConseil, AC) &&
           ABase->XiCours()->TryLireArticle(AC.NumeroCours, ACours);
}

TypeGenreConvocationConseil GenreConvocation(TypeGenreRubriqueConseil AGenre) {
    return TypeGenreConvocationConseil(ParticipantDeRubrique(AGenre)); // same order
}

// President and Autre are both staff: either convocation counts for both lines.
TypeGenresConvocationConseil GenresConvocationDeRubrique(TypeGenreRubriqueConseil AGenre) {
    TypeGenresConvocationConseil genres;
    if (AGenre == RubPresidentConseil || AGenre == RubAutreConseil) {
        genres.Include(GCC_President);
        genres.Include(GCC_AutrePersonnel);
    } else {
        genres.Include(GenreConvocation(AGenre));
    }
    return genres;
}

// Whether a teacher line goes before another: the teachers' name order.
bool ProfesseurAvant(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    TypeProfesseur pa, pb;
    if (!ABase->XiProfesseur()->TryLireArticle(A, pa) || !ABase->XiProfesseur()->TryLireArticle(B, pb)) return false;
    const int c = AnsiCompareText(pa.Nom, pb.Nom);
    return c != 0 ? c < 0 : AnsiCompareText(pa.Prenom, pb.Prenom) < 0;
}

void ReinitialiserFiche(TypeFicheConseil& AFiche, uint32_t ASession, uint32_t APlaces) {
    AFiche = TypeFicheConseil();
    AFiche.NumeroSessionFiche = ASession;
    AFiche.NombrePlacesSession = APlaces;
    AFiche.Impossibilites.assign(APlaces, 0);
    AFiche.NombreProfsOccupesBloquant.assign(APlaces, 0);
    AFiche.NombreProfsOccupes.assign(APlaces, 0);
    for (int32_t k = 0; k < NombreGenresRubriqueConseil; ++k) {
        auto entete = std::make_unique<TypeRubriqueConseil>();
        entete->GenreRubriqueConseil = TypeGenreRubriqueConseil(k);
        AFiche.ListeRubriques.push_back(std::move(entete));
        AFiche.NombreRubriquesDuGenre[size_t(k)] = 1;
        AFiche.LignePremiereRubrique[size_t(k)] = 1 + k;
    }
    AFiche.NombreRubriques = NombreGenresRubriqueConseil;
}

// Adds (or takes off, with a negative count) associations to the line of (kind, resource),
// which is made or deleted as needed; the line counts stay in step.
void ModifierRubrique(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, TypeGenreRubriqueConseil AGenre,
                      uint32_t ANumero, int32_t AAssocies, int32_t AObligatoires) {
    const size_t k = size_t(AGenre);
    const size_t premiere = size_t(AFiche.LignePremiereRubrique[k]) - 1; // the heading
    const size_t fin = premiere + size_t(AFiche.NombreRubriquesDuGenre[k]);
    size_t position = fin;
    for (size_t i = premiere + 1; i < fin; ++i) {
        TypeRubriqueConseil& r = *AFiche.ListeRubriques[i];
        if (r.NumeroRessource == ANumero) {
            r.NombreConseilsAssocies += AAssocies;
            r.NombreConseilsObligatoires += AObligatoires;
            if (r.NombreConseilsAssocies > 0) return;
            AFiche.ListeRubriques.erase(AFiche.ListeRubriques.begin() + std::ptrdiff_t(i));
            --AFiche.NombreRubriquesDuGenre[k];
            --AFiche.NombreRubriques;
            for (size_t j = k + 1; j < AFiche.LignePremiereRubrique.size(); ++j) --AFiche.LignePremiereRubrique[j];
            return;
        }
        if (AGenre == RubProfesseurConseil && position == fin && ProfesseurAvant(ABase, ANumero, r.NumeroRessource))
            position = i;
    }
    if (AAssocies <= 0) return;
    auto rubrique = std::make_unique<TypeRubriqueConseil>();
    rubrique->NumeroRessource = ANumero;
    rubrique->GenreRubriqueConseil = AGenre;
    rubrique->NombreConseilsAssocies = AAssocies;
    rubrique->NombreConseilsObligatoires = AObligatoires;
    AFiche.ListeRubriques.insert(AFiche.ListeRubriques.begin() + std::ptrdiff_t(position), std::move(rubrique));
    ++AFiche.NombreRubriquesDuGenre[k];
    ++AFiche.NombreRubriques;
    for (size_t j = k + 1; j < AFiche.LignePremiereRubrique.size(); ++j) ++AFiche.LignePremiereRubrique[j];
}

// The associations a council brings, added with ASens 1 and taken off with -1.
void AssocierConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil, const TypeCours& ACours,
                     int32_t ASens) {
    const TypeDomaine annee = SemainesAnneeFiche();
    TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
    for (uint32_t n : relations->NumerosRelationsDuCours(ACours.Ident)) {
        const TypeRelationCoursRessource& r = relations->GetArticleExistant(n)->Contenu();
        const bool principal = r.GenreRessource == Professeur &&
                               ABase->RequetesConseils()->EstProfPrincipalDuConseil(r.NumeroRessource, AConseil);
        const int32_t nombre = ABase->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
            r.GenreRessource, r.NumeroRessource, ACours.Ident, annee, false);
        ModifierRubrique(ABase, AFiche, RubriqueDeGenreRessource(r.GenreRessource, principal), r.NumeroRessource,
                         ASens * nombre, r.RessourceObligatoire ? ASens * nombre : 0);
    }
    TXiConvocationConseil* convocations = ABase->XiConvocationConseil();
    for (uint32_t n : convocations->ConvocationsDuConseil(AConseil)) {
        const TypeConvocationConseil& c = convocations->GetArticleExistant(n)->Contenu();
        ModifierRubrique(ABase, AFiche, RubriqueDeParticipant(TypeParticipantConseil(c.GenreConvoque)),
                         c.NumeroConvoque, ASens, c.EstObligatoire ? ASens : 0);
    }
}

// The placed councils of the line's resource or person in the session, on every place of their
// span, and the places where it is unavailable.
void ChargerRubrique(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, TypeRubriqueConseil& ARubrique) {
    const uint32_t places = AFiche.NombrePlacesSession;
    const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
    ARubrique.NombrePlacesRubrique = int32_t(places);
    ARubrique.NombreBitsetsRubrique = int32_t((places + 31) / 32);
    ARubrique.TlxRubrique.assign(places, {});
    ARubrique.VoeuxRubrique.assign(TRequetesIndisponibiliteParticipantConseil::NombrePlaces / 32, 0);
    const std::vector<uint32_t> conseils =
        EstRubriqueParticipant(genre)
            ? ABase->RequetesConseils()->ConseilsDuConvoque(AFiche.NumeroSessionFiche, GenresConvocationDeRubrique(genre),
                                                            ARubrique.NumeroRessource, false)
            : ABase->RequetesConseils()->ConseilsDeLaRessource(AFiche.NumeroSessionFiche, GenreRessourceDeRubrique(genre),
                                                               ARubrique.NumeroRessource, false);
    for (uint32_t conseil : conseils) {
        TypeConseilDeClasse c;
        TypeCours cours;
        if (!LireConseilEtCours(ABase, conseil, c, cours) || !EstPlaceConseil(cours)) continue;
        for (uint32_t p = cours.Place; p < cours.Place + cours.Duree && p < places; ++p)
            ARubrique.TlxRubrique[p].Add(conseil);
    }
    // Unavailabilities of persons: teachers as teachers, the others as what they are convened as.
    // Rooms and classes are no participants: the participants' unavailabilities name none of
    // them (a room's number read as a staff member's would borrow that person's spans).
    if (genre != RubSalleConseil && genre != RubClasseConseil) {
        const TypeParticipantConseil participant = EstRubriqueProfesseur(genre) ? PC_Professeur
                                                   : genre == RubPresidentConseil ? PC_Personnel
                                                                                  : ParticipantDeRubrique(genre);
        ABase->RequetesIndisponibiliteParticipantConseil()->PlacesIndisponiblesDuParticipant(
            AFiche.NumeroSessionFiche, participant, ARubrique.NumeroRessource, ARubrique.VoeuxRubrique.data());
    }
    if (genre == RubClasseConseil) {
        AFiche.NumerosClassesConseil.push_back(ARubrique.NumeroRessource);
        for (uint32_t p = 0; p < places; ++p)
            if (AFiche.Impossibilites[p] & CelluleUnConseilIndisponible) ARubrique.VoeuxRubrique[p / 32] |= 1u << (p % 32);
    } else {
        for (uint32_t p = 0; p < places; ++p)
            if (ARubrique.TlxRubrique[p].FCount != 0) ++AFiche.Impossibilites[p];
    }
}

// The causes that leave a week without the course: its cancellations and its substitutes (the
// councils' own hindrance aside: that is what the priority is about).
constexpr TypeCausesAnnulationCours CCausesSansCours{cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire,
                                                     cacSubstitut, cacVarenta, cacVarentaSuperposition};

// The session places held by the courses of the resource and of its related resources that the
// session must give way to (priority pcgObligatoire), fathers apart (their children stand for
// them) and cancelled courses and weeks apart.
void ChargerCoursPrioritaires(TBaseXiBrv* ABase, const TypeFicheConseil& AFiche, TypeRubriqueConseil& ARubrique) {
    ARubrique.CoursPrioritaires.clear();
    const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
    if (EstRubriqueParticipant(genre)) return;
    TypeEnsembleStatut statuts;
    for (TypeStatutCours st : {EnseignementNormal, EnseignementRemplacement, EnseignementPermanence}) statuts.Include(st);
    TRequetesSubstituts* substituts = ABase->RequetesSubstituts();
    const TypeEnsembleCardinal cours = ABase->RequetesCoursDeRessource()->CoursDeLaRessourceEtDesLiees(
        GenreRessourceDeRubrique(genre), ARubrique.NumeroRessource, statuts, SemainesAnneeFiche(), false);
    for (uint32_t n : cours.GetItems()) {
        TypeCours c;
        if (!ABase->XiCours()->TryLireArticle(n, c) || c.Parente == CoursPere ||
            ABase->XiCoursGenantSession()->PrioriteDuCours(n, AFiche.NumeroSessionFiche) != pcgObligatoire)
            continue;
        TypePlaceEtDuree position;
        position.Place = c.Place;
        position.Duree = c.Duree;
        position.Periode = c.Periode;
        position.Domaine = c.DomaineCours;
        for (const TypePlaceEtDuree& o :
             ABase->RequetesSessionsConseil()->PlacesDuCoursDansLaSession(AFiche.NumeroSessionFiche, position)) {
            // A week on which the course does not take place (cancelled, or given to a
            // substitute) holds nothing.
            if (substituts && substituts->CoursEstTouche(n, o.Domaine, CCausesSansCours)) continue;
            for (uint32_t p = o.Place; p < o.Place + o.Duree && p < AFiche.NombrePlacesSession; ++p)
                ARubrique.CoursPrioritaires.push_back(p);
        }
    }
    std::sort(ARubrique.CoursPrioritaires.begin(), ARubrique.CoursPrioritaires.end());
    ARubrique.CoursPrioritaires.erase(std::unique(ARubrique.CoursPrioritaires.begin(), ARubrique.CoursPrioritaires.end()),
                                      ARubrique.CoursPrioritaires.end());
}

// Whether the line's resource or person is mandatory in that other council.
bool ObligatoireDans(TBaseXiBrv* ABase, const TypeRubriqueConseil& ARubrique, uint32_t AConseil,
                     const TypeCours& ACours) {
    const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
    if (EstRubriqueRessource(genre)) {
        TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
        for (uint32_t n : relations->NumerosRelationsDuCoursEtDeLaRessource(ACours.Ident, GenreRessourceDeRubrique(genre),
                                                                           ARubrique.NumeroRessource))
            if (relations->GetArticleExistant(n)->Contenu().RessourceObligatoire) return true;
        return false;
    }
    TXiConvocationConseil* convocations = ABase->XiConvocationConseil();
    for (TypeGenreConvocationConseil g : {GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel}) {
        if (!GenresConvocationDeRubrique(genre).Contains(g)) continue;
        uint32_t convocation;
        if (convocations->TrouverConvocation(g, ARubrique.NumeroRessource, AConseil, convocation) &&
            convocations->GetArticleExistant(convocation)->Contenu().EstObligatoire)
            return true;
    }
    return false;
}

// Who is busy at each place, the one selected council apart: the line's diagnostic bytes over
// the whole session, and the counts of busy teachers.
void CalculerOccupation(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, TypeRubriqueConseil& ARubrique,
                        uint32_t AConseil) {
    const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
    const bool professeur = EstRubriqueProfesseur(genre);
    const bool personne = professeur || EstRubriqueParticipant(genre);
    ARubrique.DiagnosticRubrique.assign(AFiche.NombrePlacesSession, 0);
    for (uint32_t p = 0; p < AFiche.NombrePlacesSession; ++p) {
        uint8_t& marques = ARubrique.DiagnosticRubrique[p];
        const bool tenu = std::binary_search(ARubrique.CoursPrioritaires.begin(), ARubrique.CoursPrioritaires.end(), p);
        const bool indisponible = ARubrique.Indisponible(p);
        bool autreConseil = false, obligatoireAilleurs = false;
        for (uint32_t c : ARubrique.TlxRubrique[p].GetItems()) {
            if (c == AConseil) continue;
            autreConseil = true;
            TypeConseilDeClasse conseil;
            TypeCours cours;
            if (professeur && LireConseilEtCours(ABase, c, conseil, cours) && ObligatoireDans(ABase, ARubrique, c, cours))
                obligatoireAilleurs = true;
        }
        if (tenu) marques |= DiagCoursPrioritaire;
        if (autreConseil)
            marques |= professeur ? DiagPersonneOccupee : genre == RubAutreConseil ? DiagPersonnelOccupe : DiagOccupeAutreConseil;
        if (indisponible) marques |= DiagIndisponible | (personne ? DiagPersonneOccupee : 0);
        if (!professeur) continue;
        if (ARubrique.NombreConseilsObligatoires > 0) {
            if (obligatoireAilleurs || indisponible || tenu)
                ++AFiche.NombreProfsOccupesBloquant[p];
            else if (autreConseil)
                ++AFiche.NombreProfsOccupes[p];
        } else if (autreConseil || indisponible || tenu) {
            ++AFiche.NombreProfsOccupes[p];
        }
    }
}

// The marks of every line at the council's place, over its span, and the cap of councils.
void DiagnostiquerRubriquesAuConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil,
                                     const TypeCours& ACours, const TypeSessionConseil& ASession) {
    const uint32_t places = AFiche.NombrePlacesSession;
    const uint32_t P = ACours.Place;
    if (P >= places) return;
    const uint32_t parJour = std::max<uint32_t>(ASession.DureeParJour, 1);
    const uint32_t debutJour = P / parJour * parJour;
    for (auto& rubrique : AFiche.ListeRubriques) {
        TypeRubriqueConseil& r = *rubrique;
        if (r.NumeroRessource == 0) continue;
        r.DiagnosticRubrique.resize(places, 0);
        for (uint32_t p = debutJour; p < debutJour + parJour && p < places; ++p) r.DiagnosticRubrique[p] = 0;
        uint8_t marques = 0;
        for (uint32_t p = P; p < P + ACours.Duree && p < places; ++p) {
            if (r.Indisponible(p)) marques |= DiagIndisponible;
            if (std::binary_search(r.CoursPrioritaires.begin(), r.CoursPrioritaires.end(), p))
                marques |= DiagCoursPrioritaire;
            for (uint32_t autre : r.TlxRubrique[p].GetItems()) {
                TypeConseilDeClasse c;
                TypeCours cours;
                if (autre == AConseil || !LireConseilEtCours(ABase, autre, c, cours)) continue;
                marques |= cours.Etat == Impose ? DiagOccupeConseilImpose : DiagOccupeAutreConseil;
                if (ObligatoireDans(ABase, r, autre, cours)) marques |= DiagObligatoireEnConflit;
            }
        }
        r.DiagnosticRubrique[P] |= marques;
    }
    if (ASession.NbMaxConseils > 0) {
        uint32_t chevauchants = 0;
        for (uint32_t autre : ABase->XiConseilDeClasse()->ConseilsDeLaSession(AFiche.NumeroSessionFiche)) {
            TypeConseilDeClasse c;
            TypeCours cours;
            if (autre == AConseil || !LireConseilEtCours(ABase, autre, c, cours) || cours.Ident == ACours.Ident) continue;
            if (ABase->RequetesConseils()->ConseilPoseChevauche(P, ACours.Duree, autre) &&
                ++chevauchants >= ASession.NbMaxConseils) {
                AFiche.DepassementNbMaxConseils = true;
                break;
            }
        }
    }
}

// The byte of the line at the council's place, masked; 0 when the council is not placed or
// the line is missing.
template <class FTrouver>
uint8_t DiagnosticDeLigne(TBaseXiBrv* ABase, uint32_t AConseil, uint8_t AMasque, FTrouver ATrouver) {
    TypeConseilDeClasse c;
    TypeCours cours;
    if (ABase == nullptr || !LireConseilEtCours(ABase, AConseil, c, cours) || !EstPlaceConseil(cours))
        return 0;
    TypeFicheConseil fiche;
    PreparerFicheConseil(ABase, fiche, AConseil);
    const TypeRubriqueConseil* r = ATrouver(fiche);
    if (r == nullptr || cours.Place >= r->DiagnosticRubrique.size()) return 0;
    return AMasque & r->DiagnosticRubrique[cours.Place];
}

} // namespace

TypeRubriqueConseil* TypeFicheConseil::Rubrique(TypeGenreRubriqueConseil AGenre, uint32_t ANumero) const {
    for (const auto& r : ListeRubriques)
        if (r->GenreRubriqueConseil == AGenre && r->NumeroRessource == ANumero && ANumero != 0) return r.get();
    return nullptr;
}

TypeRubriqueConseil* ChercherRubriqueRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeFicheConseil& AFiche) {
    for (const auto& r : AFiche.ListeRubriques)
        if (r->NumeroRessource == ANumero && ANumero != 0 && EstRubriqueRessource(r->GenreRubriqueConseil) &&
            GenreRessourceDeRubrique(r->GenreRubriqueConseil) == AGenre)
            return r.get();
    return nullptr;
}

void AjouterConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer) {
    TypeConseilDeClasse c;
    TypeCours cours;
    if (AFiche.Conseils.Contains(AConseil) || !LireConseilEtCours(ABase, AConseil, c, cours)) return;
    AFiche.DureeDesCours += cours.Duree;
    if (c.EstExtrait) AFiche.DureeSelection += int32_t(cours.Duree);
    AFiche.Conseils.Add(AConseil);
    AssocierConseil(ABase, AFiche, AConseil, cours, 1);
    if (ARecalculer) RecalculerFicheConseil(ABase, AFiche);
}

void RetirerConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer) {
    TypeConseilDeClasse c;
    TypeCours cours;
    if (!AFiche.Conseils.Contains(AConseil) || !LireConseilEtCours(ABase, AConseil, c, cours)) return;
    AFiche.Conseils.Remove(AConseil);
    // An emptied sheet starts again from 0 whatever changed in between.
    const bool vide = AFiche.Conseils.FCount == 0;
    AFiche.DureeDesCours = vide ? 0 : AFiche.DureeDesCours - cours.Duree;
    AFiche.DureeSelection = vide ? 0 : AFiche.DureeSelection - (c.EstExtrait ? int32_t(cours.Duree) : 0);
    AssocierConseil(ABase, AFiche, AConseil, cours, -1);
    if (ARecalculer) RecalculerFicheConseil(ABase, AFiche);
}

void RecalculerFicheConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche) {
    if (AFiche.NumeroSessionFiche == 0) return;
    std::fill(AFiche.Impossibilites.begin(), AFiche.Impossibilites.end(), 0);
    bool premier = true;
    std::vector<bool> indisponible(AFiche.NombrePlacesSession);
    for (uint32_t conseil : AFiche.Conseils.GetItems()) {
        std::fill(indisponible.begin(), indisponible.end(), false);
        TXiIndisponibiliteConseil* indispos = ABase->XiIndisponibiliteConseil();
        for (uint32_t n : indispos->IndisponibilitesDuConseil(conseil)) {
            const TypeIndisponibiliteConseil& i = indispos->GetArticleExistant(n)->Contenu();
            for (uint32_t p = i.PlaceDebut; p <= i.PlaceFin && p < AFiche.NombrePlacesSession; ++p) indisponible[p] = true;
        }
        for (uint32_t p = 0; p < AFiche.NombrePlacesSession; ++p) {
            uint32_t& cellule = AFiche.Impossibilites[p];
            if (!indisponible[p])
                cellule &= ~CelluleTousConseilsIndisponibles;
            else if ((cellule & (CelluleUnConseilIndisponible | CelluleTousConseilsIndisponibles)) == 0)
                cellule |= CelluleUnConseilIndisponible | (premier ? CelluleTousConseilsIndisponibles : 0);
        }
        premier = false;
    }
    AFiche.NumerosClassesConseil.clear();
    if (AFiche.Conseils.Count() != 1) return;
    for (uint32_t& cellule : AFiche.Impossibilites) cellule &= 0x7F000000u;
    const uint32_t seul = AFiche.Conseils.GetItems()[0];
    for (auto& r : AFiche.ListeRubriques)
        if (r->NumeroRessource != 0) {
            ChargerRubrique(ABase, AFiche, *r);
            ChargerCoursPrioritaires(ABase, AFiche, *r);
            CalculerOccupation(ABase, AFiche, *r, seul);
        }
}

void PreparerFicheConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil) {
    AFiche = TypeFicheConseil();
    TypeConseilDeClasse c;
    TypeCours cours;
    TypeSessionConseil session;
    if (!LireConseilEtCours(ABase, AConseil, c, cours) || !ABase->XiSessionConseil()->TryLireArticle(c.NumeroSession, session))
        return;
    ReinitialiserFiche(AFiche, c.NumeroSession, session.PlacesDansSession);
    AjouterConseil(ABase, AFiche, AConseil, true);
    if (AFiche.Conseils.Count() == 1) DiagnostiquerRubriquesAuConseil(ABase, AFiche, AConseil, cours, session);
}

uint8_t DiagnosticParticipantConseil(TypeParticipantConseil AParticipant, uint32_t ANumero, uint8_t AMasque,
                                     uint32_t AConseil) {
    return DiagnosticParticipantConseil(BaseXiMoteur(), AParticipant, ANumero, AMasque, AConseil);
}

uint8_t DiagnosticParticipantConseil(TBaseXiBrv* ABase, TypeParticipantConseil AParticipant, uint32_t ANumero,
                                     uint8_t AMasque, uint32_t AConseil) {
    return DiagnosticDeLigne(ABase, AConseil, AMasque, [&](const TypeFicheConseil& AFiche) {
        for (const auto& r : AFiche.ListeRubriques)
            if (EstRubriqueParticipant(r->GenreRubriqueConseil) && r->NumeroRessource == ANumero && ANumero != 0 &&
                ParticipantDeRubrique(r->GenreRubriqueConseil) == AParticipant)
                return static_cast<const TypeRubriqueConseil*>(r.get());
        return static_cast<const TypeRubriqueConseil*>(nullptr);
    });
}

uint8_t DiagnosticRessourceConseil(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AMasque, uint32_t AConseil,
                                   bool AObligatoire) {
    return DiagnosticRessourceConseil(BaseXiMoteur(), AGenre, ANumero, AMasque, AConseil, AObligatoire);
}

uint8_t DiagnosticRessourceConseil(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AMasque,
                                   uint32_t AConseil, bool AObligatoire) {
    TBaseXiBrv* base = ABase;
    TypeConseilDeClasse c;
    TypeCours cours;
    if (base == nullptr || !LireConseilEtCours(base, AConseil, c, cours)) return 0;
    // The resource added for the question goes again on every way out.
    struct TRelationTemporaire {
        TXiRelationCoursRessource* Table;
        uint32_t Numero = 0;
        ~TRelationTemporaire() {
            if (Numero != 0) Table->Retirer(Numero);
        }
    } temporaire{base->XiRelationCoursRessource()};
    const TypeDomaine annee = SemainesAnneeFiche();
    if (base->XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(cours.Ident, AGenre, ANumero, annee).empty()) {
        TypeRelationCoursRessource r;
        base->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = cours.Ident;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ANumero;
        r.DomaineRelation = annee;
        r.RessourceObligatoire = AObligatoire;
        r.Ident = base->XiRelationCoursRessource()->ProchainIdent();
        temporaire.Numero = base->XiRelationCoursRessource()->CreerArticleSansControle(r);
    }
    return DiagnosticDeLigne(base, AConseil, AMasque, [&](const TypeFicheConseil& AFiche) {
        return static_cast<const TypeRubriqueConseil*>(ChercherRubriqueRessource(AGenre, ANumero, AFiche));
    });
}

bool ParcourirConseilsDeLaRessource(TypeGenreRessource AGenre, TypeCallbackConseil ACallback, void* AData) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiClientServeur_* ressources = base == nullptr ? nullptr : base->GetTableRessource(AGenre);
    if (ressources == nullptr) return false;
    const uint32_t ressource = ressources->GestionCourant()->NumeroArticleCourant();
    const uint32_t session = base->XiSessionConseil()->Courant().NumeroArticleCourant();
    if (ressource == 0 || session == 0) return false;
    TypeEnsembleStatut conseils;
    conseils.Include(ConseilDeClasse);
    TypeEnsembleCardinal cours;
    base->RequetesCoursDeRessource()->CoursDeLaRessource(cours, AGenre, ressource, conseils, true, false, false,
                                                         SemainesAnneeFiche());
    TXiConseilDeClasse* table = base->XiConseilDeClasse();
    for (uint32_t n : cours.GetItems()) {
        TypeConseilDeClasse cle{};
        cle.NumeroSession = session;
        cle.NumeroCours = n;
        const uint32_t conseil = table->IndexSessionCours->Chercher(cle);
        if (conseil == 0) continue;
        table->Courant().Acceder(conseil);
        if (ACallback(base, AData)) return true;
    }
    return false;
}
