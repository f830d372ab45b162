#include "queries/conseils/RequetesConseils.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesSessionsConseil)
TLX_CLASS_IMPL(TRequetesConseils)

namespace {
bool EstPlace(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}
// Signed division truncated towards zero, as the session grid's arithmetic is.
int64_t Div(int64_t A, int64_t B) {
    return B == 0 ? 0 : A / B;
}
} // namespace

// Session grid -----------------------------------------------------------------------------

TypeDomaine TRequetesSessionsConseil::DomaineDeLaSession(uint32_t ASession) {
    TypeSessionConseil s;
    FSessions->LireArticle(ASession, s);
    return FAnnee->DomaineDepuisDates(s.DateDebut, s.DateFin);
}

bool TRequetesSessionsConseil::PlaceGrilleEnPlaceSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) {
    TypeSessionConseil s;
    if (!FSessions->TryLireArticle(ASession, s)) return false;
    return PlaceGrilleEnPlaceSession(s, APlace, ADuree);
}

bool TRequetesSessionsConseil::PlaceGrilleEnPlaceSession(const TypeSessionConseil& S, uint32_t& APlace,
                                                         uint32_t& ADuree) {
    const int64_t g = FGrille->PlacesParSequence();
    const int64_t r = S.PlaceRelativeATlx, sp = S.PlacesParSequence, jour = S.DureeParJour;
    const int64_t debut = Div((int64_t(APlace) - r) * sp, g);
    const int64_t fin = Div((int64_t(APlace) + int64_t(ADuree) - r) * sp, g);
    if (!(debut < jour && fin > 0)) return false;
    // The end is exclusive: a range reaching the session day's last place keeps it.
    const int64_t place = std::max<int64_t>(debut, 0);
    APlace = uint32_t(place);
    ADuree = uint32_t(std::min(fin, jour) - place);
    return true;
}

TPlaceEtDureeDynArray TRequetesSessionsConseil::PlacesDuCoursDansLaSession(uint32_t ASession,
                                                                           const TypePlaceEtDuree& ACours) {
    TPlaceEtDureeDynArray resultat;
    TypeSessionConseil s;
    if (!FSessions->TryLireArticle(ASession, s)) return resultat;
    const uint32_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    uint32_t place = ACours.Place % p, duree = ACours.Duree;
    if (!PlaceGrilleEnPlaceSession(s, place, duree)) return resultat;
    const double debut = std::trunc(double(s.DateDebut));
    double date = debut + (double(FPlaces->JourGrilleDeLaPlaceCours(ACours.Place)) -
                           double(FPlaces->JourGrilleDeLaDate(debut)));
    if (date < debut) date += 7;
    for (; date <= double(s.DateFin); date += 7) {
        const TypeDomaine semaine = FAnnee->DomaineDepuisDates(date, date);
        if (ACours.Domaine.EstDisjoint(semaine)) continue;
        TypePlaceEtDuree o;
        o.Place = uint32_t(FGrille->NombreJoursOuvresEntre(debut, date) - 1) * s.DureeParJour + place;
        o.Duree = duree;
        o.Periode = ACours.Periode;
        o.Domaine = semaine;
        resultat.push_back(o);
    }
    return resultat;
}

bool TRequetesSessionsConseil::EstMultipleDePlacesParSequence(uint32_t APlacesParSequence) {
    const uint32_t g = FGrille->PlacesParSequence();
    return g != 0 && APlacesParSequence % g == 0 && APlacesParSequence >= g;
}

int32_t TRequetesSessionsConseil::PlaceSessionDepuisPlaceGrille(uint32_t APlace, uint32_t APlacesParSequence,
                                                               uint32_t APremiereSequence) {
    const int64_t g = FGrille->PlacesParSequence();
    if (g == 0) return 0;
    if (EstMultipleDePlacesParSequence(APlacesParSequence))
        return int32_t(int64_t(APlacesParSequence) / g * (int64_t(APlace) - int64_t(APremiereSequence) * g));
    return int32_t((int64_t(APlace) / g - int64_t(APremiereSequence)) * int64_t(APlacesParSequence));
}

void TRequetesSessionsConseil::ConseilsHorsDates(uint32_t ASession, TDateTime AD1, TDateTime AD2,
                                                 std::vector<uint32_t>& AL1, std::vector<uint32_t>& AL2,
                                                 bool AUneListe) {
    AL1.clear();
    AL2.clear();
    TypeSessionConseil s;
    FSessions->LireArticle(ASession, s);
    for (uint32_t n : FConseils->ConseilsDeLaSession(ASession)) {
        TypeConseilDeClasse conseil;
        FConseils->LireArticle(n, conseil);
        TypeCours c;
        FCours->LireArticle(conseil.NumeroCours, c);
        if (!EstPlace(c)) continue;
        const uint32_t jours = s.DureeParJour ? c.Place / s.DureeParJour : 0;
        const TDateTime date = jours ? FGrille->AjouterJoursOuvres(int32_t(jours), s.DateDebut) : s.DateDebut;
        if (!(date < AD1 || date > AD2)) continue;
        if (AUneListe || c.Etat == Pose)
            AL1.push_back(n);
        else
            AL2.push_back(n);
    }
}

TypeDomaine TRequetesSessionsConseil::DomaineCoursAnnuleParSessions(uint32_t ACours) {
    TypeDomaine resultat;
    for (uint32_t lien : FCoursGenants->LiensDuCours(ACours)) {
        TypeCoursGenantSession g;
        if (!FCoursGenants->TryLireArticle(lien, g) || g.Priorite != pcgAnnule) continue;
        TPlaceEtDureeDynArray occurrences;
        if (!CoursEnConflitAvecConseilsDeLaSession(ACours, g.NumeroSession, occurrences)) continue;
        for (const TypePlaceEtDuree& o : occurrences) resultat.AjouterDomaine(o.Domaine);
    }
    return resultat;
}

bool TRequetesSessionsConseil::CoursEnConflitAvecConseilsDeLaSession(uint32_t ACours, uint32_t ASession,
                                                                     TPlaceEtDureeDynArray& AOccurrences) {
    TypePlaceEtDuree position;
    FCours->GetPlaceEtDuree(ACours, position);
    AOccurrences = PlacesDuCoursDansLaSession(ASession, position);
    if (AOccurrences.empty()) return false;
    const std::vector<uint32_t> conseils = FConseils->ConseilsDeLaSession(ASession);
    for (const TypePlaceEtDuree& o : AOccurrences)
        for (uint32_t n : conseils) {
            TypeConseilDeClasse conseil;
            if (!FConseils->TryLireArticle(n, conseil)) continue;
            const TypeListeGenreRessourceEtNumero ressources =
                FRelations->RessourcesGenreEtNumeroDuCours(conseil.NumeroCours, true, false, false, CDomainePlein);
            for (const TypeGenreRessourceEtNumero& r : ressources)
                if (FCoursDeRessource->RessourceDansLaFamilleDuCours(r.Genre, r.Numero, ACours, o.Domaine, true,
                                                                     false, true, {}))
                    return true;
        }
    return false;
}

// Councils of a resource, a person, a class --------------------------------------------------

bool TRequetesConseils::EstCoursConseil(uint32_t ACours, TypeCours& ARecord) {
    return FCours->TryLireArticle(ACours, ARecord) && ARecord.StatutCours == ConseilDeClasse;
}

std::vector<uint32_t> TRequetesConseils::ConseilsDeLaRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                                               uint32_t ARessource, bool AObligatoiresSeuls,
                                                               std::vector<uint32_t>* ALiens) {
    std::vector<uint32_t> conseils;
    if (ALiens) ALiens->clear();
    for (uint32_t lien : FRelations->NumerosRelationsDeLaRessource(ARessource, AGenre)) {
        TypeRelationCoursRessource r;
        if (!FRelations->TryLireArticle(lien, r)) continue;
        if (AObligatoiresSeuls && !r.RessourceObligatoire) continue;
        TypeCours c;
        if (!EstCoursConseil(r.NumeroCours, c)) continue;
        TypeConseilDeClasse conseil;
        const uint32_t n = FConseils->ConseilDuCours(r.NumeroCours);
        if (!n || !FConseils->TryLireArticle(n, conseil) || conseil.NumeroSession != ASession) continue;
        conseils.push_back(n);
        if (ALiens) ALiens->push_back(lien);
    }
    return conseils;
}

std::vector<uint32_t> TRequetesConseils::RelationsDeLaRessourceAuxConseils(uint32_t ASession,
                                                                           TypeGenreRessource AGenre,
                                                                           uint32_t ARessource) {
    std::vector<uint32_t> liens;
    ConseilsDeLaRessource(ASession, AGenre, ARessource, false, &liens);
    return liens;
}

std::vector<uint32_t> TRequetesConseils::ConseilsDuConvoque(uint32_t ASession, TypeGenresConvocationConseil AGenres,
                                                            uint32_t APersonne, bool AObligatoiresSeuls) {
    std::vector<uint32_t> conseils;
    for (TypeGenreConvocationConseil g : {GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel}) {
        if (!AGenres.Contains(g)) continue;
        for (uint32_t n : FConvocations->ConvocationsDeLaPersonne(APersonne, g)) {
            TypeConvocationConseil v;
            if (!FConvocations->TryLireArticle(n, v) || (AObligatoiresSeuls && !v.EstObligatoire)) continue;
            TypeConseilDeClasse conseil;
            if (FConseils->TryLireArticle(v.NumeroConseil, conseil) && conseil.NumeroSession == ASession)
                conseils.push_back(v.NumeroConseil);
        }
    }
    return conseils;
}

TypeEnsembleCardinal TRequetesConseils::ConseilsDuConvoqueDepuisDate(TypeGenreConvocationConseil AGenre,
                                                                     uint32_t APersonne, TDateTime ADate) {
    TypeEnsembleCardinal resultat;
    std::vector<uint32_t> sessions;
    FSessions->TousLesNumeros(sessions);
    for (uint32_t s : sessions) {
        TypeSessionConseil session;
        // Days compared: a session ending today is still to come at any hour of the day, so that
        // its councils later today are not taken for former ones.
        if (!FSessions->TryLireArticle(s, session) || DateOf(session.DateFin) < DateOf(ADate)) continue;
        TypeGenresConvocationConseil genres;
        genres.Include(AGenre);
        for (uint32_t n : ConseilsDuConvoque(s, genres, APersonne, false)) resultat.Add(n);
    }
    return resultat;
}

void TRequetesConseils::ConvocationsAVenirDuConvoque(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                                     TypeEnsembleCardinal& AConvocations, TDateTime AMoment) {
    AConvocations.Clear();
    const TDateTime jour = DateOf(AMoment);
    for (uint32_t n : FConvocations->ConvocationsDeLaPersonne(APersonne, AGenre)) {
        TypeConvocationConseil v;
        TypeConseilDeClasse conseil;
        TypeSessionConseil session;
        if (!FConvocations->TryLireArticle(n, v) || !FConseils->TryLireArticle(v.NumeroConseil, conseil) ||
            !FSessions->TryLireArticle(conseil.NumeroSession, session))
            continue;
        TDateTime date = session.DateFin;
        TypeCours c;
        if (FCours->TryLireArticle(conseil.NumeroCours, c) && EstPlace(c)) {
            const uint32_t jours = session.DureeParJour ? c.Place / session.DureeParJour : 0;
            date = jours ? FGrille->AjouterJoursOuvres(int32_t(jours), session.DateDebut) : session.DateDebut;
        }
        if (!(DateOf(date) < jour)) AConvocations.Add(n);
    }
}

TypeEnsembleCardinal TRequetesConseils::ConseilsDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal resultat;
    TypeEnsembleStatut statuts;
    statuts.Include(ConseilDeClasse);
    const TypeEnsembleCardinal cours =
        FRelations->NumerosCoursDeLaRessource(Classe, AClasse, statuts, CDomainePlein, {}, true);
    for (uint32_t c : cours)
        if (const uint32_t n = FConseils->ConseilDuCours(c)) resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal TRequetesConseils::ClassesDuConseil(uint32_t AConseil) {
    TypeConseilDeClasse conseil;
    if (!FConseils->TryLireArticle(AConseil, conseil)) return {};
    return FRelations->EnsembleRessourcesDuCoursParGenre(conseil.NumeroCours, Classe);
}

TypeEnsembleCardinal TRequetesConseils::ClassesDeLaSession(uint32_t ASession) {
    TypeEnsembleCardinal resultat;
    for (uint32_t n : FConseils->ConseilsDeLaSession(ASession)) resultat.Add(ClassesDuConseil(n));
    return resultat;
}

bool TRequetesConseils::EstProfPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours) {
    for (uint32_t c : FRelations->EnsembleRessourcesDuCoursParGenre(ACours, Classe)) {
        TypeClasse classe;
        if (!FClasses->TryLireArticle(c, classe)) continue;
        if (classe.NumeroProfPrincipal == AProfesseur || classe.NumeroProfPrincipal2 == AProfesseur) return true;
    }
    return false;
}

bool TRequetesConseils::EstProfPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil) {
    TypeConseilDeClasse conseil;
    TypeCours c;
    return FConseils->TryLireArticle(AConseil, conseil) && FCours->TryLireArticle(conseil.NumeroCours, c) &&
           EstProfPrincipalDuCours(AProfesseur, conseil.NumeroCours);
}

bool TRequetesConseils::EstPresidentDuConseil(uint32_t APersonnel, uint32_t AConseil, uint32_t* AConvocation) {
    if (AConvocation) *AConvocation = 0;
    uint32_t n = 0;
    TypeConvocationConseil v;
    if (!FConvocations->TrouverConvocation(GCC_President, APersonnel, AConseil, n) ||
        !FConvocations->TryLireArticle(n, v))
        return false;
    TypePersonnel p;
    if (!FPersonnels->TryLireArticle(APersonnel, p) || !p.PresidentConseil || !v.EstObligatoire) return false;
    if (AConvocation) *AConvocation = n;
    return true;
}

bool TRequetesConseils::ParticipeAuConseil(uint32_t APersonnel, uint32_t AConseil) {
    return EstPresidentDuConseil(APersonnel, AConseil) ||
           FConvocations->NumeroDeConvocation(GCC_AutrePersonnel, APersonnel, AConseil) != 0;
}

uint32_t TRequetesConseils::PresidentDuConseil(uint32_t AConseil, uint32_t* AConvocation) {
    if (AConvocation) *AConvocation = 0;
    for (uint32_t n : FConvocations->ConvocationsDuConseilParGenre(AConseil, GCC_President)) {
        TypeConvocationConseil v;
        if (!FConvocations->TryLireArticle(n, v)) continue;
        if (EstPresidentDuConseil(v.NumeroConvoque, AConseil, AConvocation)) return v.NumeroConvoque;
    }
    return 0;
}

// Collisions between courses and councils -----------------------------------------------------

bool TRequetesConseils::CoursRencontreSession(const TypePlaceEtDuree& ACours, uint32_t ASession) {
    TypeSessionConseil s;
    if (!FSessions->TryLireArticle(ASession, s)) return false;
    if (ACours.Domaine.EstDisjoint(FSessionsConseil->DomaineDeLaSession(ASession))) return false;
    const uint32_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    return s.PlaceRelativeATlx < ACours.Place % p + ACours.Duree;
}

std::vector<uint32_t> TRequetesConseils::SessionsRencontrantCours(const TypePlaceEtDuree& ACours) {
    std::vector<uint32_t> sessions, resultat;
    FSessions->TousLesNumeros(sessions);
    std::sort(sessions.begin(), sessions.end());
    for (uint32_t s : sessions)
        if (CoursRencontreSession(ACours, s)) resultat.push_back(s);
    return resultat;
}

bool TRequetesConseils::ConseilPoseChevauche(uint32_t APlace, uint32_t ADuree, uint32_t AConseil) {
    TypeConseilDeClasse conseil;
    TypeCours c;
    if (!FConseils->TryLireArticle(AConseil, conseil) || !FCours->TryLireArticle(conseil.NumeroCours, c) ||
        !EstPlace(c))
        return false;
    return int64_t(APlace) < int64_t(c.Place) + c.Duree && int64_t(APlace) + int64_t(ADuree) - 1 >= c.Place;
}

bool TRequetesConseils::CoursPoseChevauchePlage(uint32_t ACours, uint32_t APlace, uint32_t ADuree) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c) || !EstPlace(c)) return false;
    return int64_t(c.Place) < int64_t(APlace) + ADuree && int64_t(APlace) < int64_t(c.Place) + c.Duree;
}

bool TRequetesConseils::RessourceEnConflitDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                      uint32_t ARessource, const TypePlaceEtDuree& ACours,
                                                      bool AObligatoiresSeuls) {
    const TPlaceEtDureeDynArray occurrences = FSessionsConseil->PlacesDuCoursDansLaSession(ASession, ACours);
    if (occurrences.empty()) return false;
    for (uint32_t conseil : ConseilsDeLaRessource(ASession, AGenre, ARessource, AObligatoiresSeuls))
        for (const TypePlaceEtDuree& o : occurrences)
            if (ConseilPoseChevauche(o.Place, o.Duree, conseil)) return true;
    return false;
}

bool TRequetesConseils::RessourceEnConflitAvecConseils(TypeGenreRessource AGenre, uint32_t ARessource,
                                                       const TypePlaceEtDuree& ACours, bool AObligatoiresSeuls) {
    for (uint32_t s : SessionsRencontrantCours(ACours))
        if (RessourceEnConflitDansSession(s, AGenre, ARessource, ACours, AObligatoiresSeuls)) return true;
    return false;
}

bool TRequetesConseils::CoursGeneSession(uint32_t ACours, uint32_t ASession) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c) || c.StatutCours == ConseilDeClasse) return false;
    const TypeDomaine session = FSessionsConseil->DomaineDeLaSession(ASession);
    TypePlaceEtDuree position;
    FCours->GetPlaceEtDuree(ACours, position);
    for (uint32_t lien : FRelations->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        if (!FRelations->TryLireArticle(lien, r) || r.DomaineRelation.EstDisjoint(session)) continue;
        if (r.GenreRessource != Professeur && r.GenreRessource != Salle) continue;
        TypePlaceEtDuree p = position;
        p.Domaine = c.DomaineCours * r.DomaineRelation;
        if (RessourceEnConflitDansSession(ASession, r.GenreRessource, r.NumeroRessource, p, true)) return true;
    }
    return false;
}

TypeDomaine TRequetesConseils::DomaineCoursGeneParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                                           std::map<uint32_t, TypeDomaine>* AParConseil) {
    TypeDomaine resultat;
    if (AParConseil) AParConseil->clear();
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c) || c.StatutCours == ConseilDeClasse) return resultat;
    TypePlaceEtDuree position;
    FCours->GetPlaceEtDuree(ACours, position);
    position.Domaine = position.Domaine * ADomaine;
    // The evaluations ask this of every cousin: the course's links are listed only once a session
    // meets it, and the sessions are visited in table order (a union, whatever the order).
    std::vector<uint32_t> liens;
    bool liensLus = false;
    for (uint32_t s : *FSessions) {
        if (!CoursRencontreSession(position, s)) continue;
        if (!liensLus) {
            liens = FRelations->NumerosRelationsDuCours(ACours);
            liensLus = true;
        }
        const TypeDomaine b = FSessionsConseil->DomaineDeLaSession(s) * position.Domaine;
        for (uint32_t lien : liens) {
            TypeRelationCoursRessource r;
            if (!FRelations->TryLireArticle(lien, r) || r.DomaineRelation.EstDisjoint(b)) continue;
            if (r.GenreRessource != Professeur && r.GenreRessource != Salle) continue;
            TypePlaceEtDuree p = position;
            p.Domaine = b * r.DomaineRelation;
            const TPlaceEtDureeDynArray occurrences = FSessionsConseil->PlacesDuCoursDansLaSession(s, p);
            for (uint32_t conseil : ConseilsDeLaRessource(s, r.GenreRessource, r.NumeroRessource, true))
                for (const TypePlaceEtDuree& o : occurrences) {
                    if (!ConseilPoseChevauche(o.Place, o.Duree, conseil)) continue;
                    resultat.AjouterDomaine(o.Domaine);
                    if (AParConseil) (*AParConseil)[conseil].AjouterDomaine(o.Domaine);
                }
        }
    }
    return resultat;
}

std::vector<uint32_t> TRequetesConseils::CoursGenantLeConseil(uint32_t AConseil) {
    std::vector<uint32_t> resultat;
    TypeConseilDeClasse conseil;
    if (!FConseils->TryLireArticle(AConseil, conseil)) return resultat;
    const TypeDomaine b = FSessionsConseil->DomaineDeLaSession(conseil.NumeroSession);
    const TypeTableauDeRessources duConseil = FRelations->RessourcesDuCoursParGenre(conseil.NumeroCours, b);
    for (uint32_t lien : FCoursGenants->LiensDeLaSession(conseil.NumeroSession)) {
        TypeCoursGenantSession g;
        if (!FCoursGenants->TryLireArticle(lien, g)) continue;
        TypePlaceEtDuree position;
        FCours->GetPlaceEtDuree(g.NumeroCours, position);
        if (FSessionsConseil->PlacesDuCoursDansLaSession(conseil.NumeroSession, position).empty()) continue;
        const TypeTableauDeRessources duCours = FRelations->RessourcesDuCoursParGenre(g.NumeroCours, b);
        if (duCours[Professeur].Intersects(duConseil[Professeur]) || duCours[Salle].Intersects(duConseil[Salle]))
            resultat.push_back(g.NumeroCours);
    }
    return resultat;
}
