#include "engine/resources/WinPlanning.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/cours/RequetesCoursDeRessource.h"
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

bool ParcourirOccurrencesDansSession(TypeTestOccurrence ATest, void* AData, uint8_t) {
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
    for (const TypePlaceEtDuree& o : base->RequetesSessionsConseil()->PlacesDuCoursDansLaSession(session, position))
        if (ATest(base, {o.Place, o.Duree, AData})) return true;
    return false;
}
