#include "engine/resources/WinPlanning.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/councils/FicheConseil.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TXiRessourcePlanning> g_ressourcesPlanning;
TypeBornesPlanning g_bornesPlanning;
TypeBornesPlanning2 g_bornesPlanning2;

int32_t JoursDuPlanning() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr) return 6;
    const TypeJoursOuvres& jours = base->ParametresGrille()->JoursOuvres();
    const int32_t n = int32_t(std::count(jours.begin(), jours.end(), true));
    return n == 0 ? 6 : n;
}

} // namespace

void CreerTableRessourcePlanning() { g_ressourcesPlanning = std::make_unique<TXiRessourcePlanning>(); }
void LibererTableRessourcePlanning() { g_ressourcesPlanning.reset(); }
TXiRessourcePlanning* XiRessourcePlanning() { return g_ressourcesPlanning.get(); }

void InitialiserBornesPlanning() {
    const int32_t n = JoursDuPlanning();
    g_bornesPlanning = {0, n - 1, n, 0, 7};
}

void InitialiserBornesPlanning2() {
    const int32_t n = JoursDuPlanning();
    g_bornesPlanning2 = {0, n - 1, n};
}

const TypeBornesPlanning& BornesPlanning() { return g_bornesPlanning; }
const TypeBornesPlanning2& BornesPlanning2() { return g_bornesPlanning2; }

TypePrioriteCoursGenant PrioriteCoursGenant(uint32_t ASession, uint32_t ACours) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base == nullptr ? pcgAnnule : base->XiCoursGenantSession()->PrioriteDuCours(ACours, ASession);
}

bool EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero, bool& AInconnu) {
    AInconnu = false;
    TBaseXiBrv* base = BaseXiMoteur();
    switch (AGenre) {
    case Groupe: return base->RequetesGroupe()->EstGAEV(ANumero);
    case PartieDivision: {
        const uint32_t partition = base->XiPartieDeClasse()->GetNumeroPartition(ANumero);
        return partition != 0 && base->XiPartition()->EstGaev(partition);
    }
    case Classe: return false;
    default: AInconnu = true; return false;
    }
}

bool ExisteRelationProfPoleDisciplinaire(uint32_t ANumeroProfesseur, uint32_t APole) {
    TXiRelationProfPoleDisciplinaire* table = BaseXiMoteur()->XiRelationProfPoleDisciplinaire();
    TSauvegardeCourant garde(table);
    table->Courant().Contenu.NumeroProf = ANumeroProfesseur;
    table->Courant().Contenu.NumeroPole = APole;
    table->Courant().Chercher(table->IndexPoleProf);
    return XiDerniereErreur == 1;
}

bool VerifierCompatibiliteGaev(std::span<const TypeGenreRessourceEtNumero> ARubriques, TypeGenreRessource AGenre,
                               uint32_t ANumero, const TypeGenreRessourceEtNumero& AAutre) {
    TBaseXiBrv* base = BaseXiMoteur();
    std::vector<TypeGenreRessourceEtNumero> liees;
    if (AAutre.Numero != 0) {
        base->RequetesCoursDeRessource()->RessourcesLieesPourCours(AAutre.Genre, AAutre.Numero, false, true, liees);
        liees.push_back(AAutre);
    }
    auto lieeAAutre = [&](const TypeGenreRessourceEtNumero& R) {
        return std::any_of(liees.begin(), liees.end(),
                           [&](const TypeGenreRessourceEtNumero& L) { return L.Genre == R.Genre && L.Numero == R.Numero; });
    };
    bool rubriques = false, avecGaev = false, inconnu = false;
    TypeEnsembleCardinal parties;
    for (const TypeGenreRessourceEtNumero& r : ARubriques) {
        if ((r.Genre != Groupe && r.Genre != Classe && r.Genre != PartieDivision) || r.Numero == 0 || lieeAAutre(r))
            continue;
        rubriques = true;
        avecGaev = EstRessourceGaev(r.Genre, r.Numero, inconnu) || avecGaev;
        if (r.Genre == PartieDivision) parties.Add(base->XiPartieDeClasse()->NumerosPartiesDeLaMemePartition(r.Numero));
    }
    const bool candidatGaev = EstRessourceGaev(AGenre, ANumero, inconnu);
    if (inconnu) return true;
    if (rubriques && candidatGaev != avecGaev) return false;
    if (parties.FCount == 0) return true;
    if (AGenre == PartieDivision) return !parties.Contains(ANumero);
    if (AGenre == Groupe) {
        for (uint32_t p : base->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(ANumero))
            if (parties.Contains(p)) return false;
    }
    return true;
}

namespace {

// Bit n of the byte stands for the cause of ordinal n.
TypeCausesAnnulationCours CausesDuMasque(uint8_t AMasque) {
    TypeCausesAnnulationCours causes;
    for (int n = 0; n < 8; ++n)
        if (AMasque >> n & 1) causes.Include(TypeCauseAnnulationCours(n));
    return causes;
}

// The council's span on its session's grid.
struct TEtendueConseil {
    uint32_t Conseil = 0;
    uint32_t Place = 0;
    uint32_t Duree = 0;
};

bool OccurrenceChevaucheConseil(TBaseXiBrv*, const TypeOccurrenceSession& AOccurrence) {
    const auto* e = static_cast<const TEtendueConseil*>(AOccurrence.Data);
    return uint64_t(AOccurrence.Place) < uint64_t(e->Place) + e->Duree &&
           uint64_t(e->Place) < uint64_t(AOccurrence.Place) + AOccurrence.Duree;
}

// For the walk over the resource's councils: the council made current meets the span.
bool AutreConseilChevauche(TBaseXiBrv* ABase, void* AData) {
    const auto* e = static_cast<const TEtendueConseil*>(AData);
    const uint32_t autre = ABase->XiConseilDeClasse()->Courant().NumeroArticleCourant();
    return autre != e->Conseil && ABase->RequetesConseils()->ConseilPoseChevauche(e->Place, e->Duree, autre);
}

// For the walk over the resource's courses: the course made current, a father apart, meets the
// span in the current session.
bool CoursChevaucheConseil(TBaseXiBrv* ABase, void* AData) {
    if (ABase->XiCours()->Courant().Contenu.Parente == CoursPere) return false;
    return ParcourirOccurrencesDansSession(&OccurrenceChevaucheConseil, AData, 0);
}

} // namespace

bool ParcourirOccurrencesDansSession(TypeTestOccurrence ATest, void* AData, uint8_t AMasque) {
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t numero = base->XiCours()->Courant().NumeroArticleCourant();
    const uint32_t session = base->XiSessionConseil()->Courant().NumeroArticleCourant();
    TypeCours cours;
    if (numero == 0 || session == 0 || !base->XiCours()->TryLireArticle(numero, cours) ||
        (cours.Etat != Impose && cours.Etat != Pose))
        return false;
    TypePlaceEtDuree position;
    base->XiCours()->GetPlaceEtDuree(numero, position);
    if (cours.StatutCours == ConseilDeClasse) {
        TypeConseilDeClasse cle{};
        cle.NumeroSession = session;
        cle.NumeroCours = numero;
        if (base->XiConseilDeClasse()->IndexSessionCours->Chercher(cle) == 0) return false;
        return ATest(base, {position.Place, position.Duree, AData});
    }
    // Only the courses recorded as in the way of the session meet it.
    if (base->XiCoursGenantSession()->NumeroDeLien(session, numero) == 0) return false;
    const TypeCausesAnnulationCours causes = CausesDuMasque(AMasque);
    for (const TypePlaceEtDuree& o : base->RequetesSessionsConseil()->PlacesDuCoursDansLaSession(session, position)) {
        if (AMasque != 0 && base->RequetesSubstituts()->CoursEstTouche(numero, o.Domaine, causes)) continue;
        if (ATest(base, {o.Place, o.Duree, AData})) return true;
    }
    return false;
}

bool ConseilEnConflit(TypeGenreRessource AGenre, uint8_t AOptions) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr) return false;
    TXiConseilDeClasse* conseils = base->XiConseilDeClasse();
    TEtendueConseil etendue;
    etendue.Conseil = conseils->Courant().NumeroArticleCourant();
    TypeConseilDeClasse conseil;
    TypeCours cours;
    if (etendue.Conseil == 0 || !conseils->TryLireArticle(etendue.Conseil, conseil) ||
        !base->XiCours()->TryLireArticle(conseil.NumeroCours, cours) || (cours.Etat != Impose && cours.Etat != Pose) ||
        !base->XiSessionConseil()->Existe(conseil.NumeroSession))
        return false;
    etendue.Place = cours.Place;
    etendue.Duree = cours.Duree;
    // Both walks read the current session: the council's own while they run.
    TSauvegardeCourant gardeConseil(conseils), gardeCours(base->XiCours()), gardeSession(base->XiSessionConseil());
    base->XiSessionConseil()->Courant().Acceder(conseil.NumeroSession);
    if ((AOptions & OptionsConflitConseils) != 0 &&
        ParcourirConseilsDeLaRessource(AGenre, &AutreConseilChevauche, &etendue))
        return true;
    const uint8_t enseignement = AOptions & OptionsConflitEnseignement;
    if (enseignement == 0) return false;
    TypeEnsembleStatut statuts;
    for (int n = 0; n < 8; ++n)
        if (enseignement >> n & 1) statuts.Include(TypeStatutCours(n));
    return ParcourirCoursDeRessourceParStatuts(base, AGenre, NumeroRessourceCourante(base, AGenre), statuts,
                                               &CoursChevaucheConseil, &etendue, {},
                                               base->RequetesSessionsConseil()->DomaineDeLaSession(conseil.NumeroSession));
}
