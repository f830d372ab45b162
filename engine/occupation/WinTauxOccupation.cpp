#include "engine/occupation/WinTauxOccupation.h"

#include "data/xi/TransactionBase.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <memory>

TLX_CLASS_IMPL(TInfosRollbackOccupations)

namespace {

bool AvantCle(TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2, uint32_t ANumero2) {
    return AGenre1 != AGenre2 ? AGenre1 < AGenre2 : ANumero1 < ANumero2;
}

// One table per loaded base, by base number.
std::map<int32_t, std::unique_ptr<TXiOccupationRessource>> g_TablesOccupations;

// Saves the table's cursor and puts it back on every way out.
class TSauvegardeCurseurOccupation {
public:
    explicit TSauvegardeCurseurOccupation(TXiOccupationRessource* ATable) : FTable(ATable) {
        if (FTable) FTable->Sauver();
    }
    ~TSauvegardeCurseurOccupation() {
        if (FTable) FTable->Restaurer();
    }
    TSauvegardeCurseurOccupation(const TSauvegardeCurseurOccupation&) = delete;
    TSauvegardeCurseurOccupation& operator=(const TSauvegardeCurseurOccupation&) = delete;

private:
    TXiOccupationRessource* FTable;
};

TXiOccupationRessource* TableOccupationsCreee(TBaseXiBrv* ABase) {
    std::unique_ptr<TXiOccupationRessource>& table = g_TablesOccupations[ABase->NumeroBase()];
    if (!table) table = std::make_unique<TXiOccupationRessource>();
    return table.get();
}

bool RessourceExiste(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    TXiClientServeur_* table = ABase->GetTableRessource(AGenre);
    return ANumero != 0 && table && table->Existe(ANumero);
}

// The weeks the occupation is counted over: those of the calculation's calendar period. No
// period is chosen for the calculation in this server, so the whole year.
TypeDomaine DomaineCalculOccupation() {
    return CDomainePlein;
}

// The row's figures, counted from the courses of the resource (and, for a room of several
// occurrences, of the rooms it groups).
struct TypeComptesOccupation {
    TypeDuree Occupation;
    TypeDuree Ponderee;
    std::array<uint32_t, 52> DureePlacee{};
};

// DureePonderee of the link and course a walk makes current, read from them: a teacher link's own
// weighting when it has one, else the course's; none, the null duration.
TypeDuree DureePondereeDuLien(TBaseXiBrv* ABase, TypeGenreRessource AGenre, const TypeRelationCoursRessource& ALien,
                              const TypeCours& ACours, TypeDuree ADuree) {
    TXiPonderation* ponderations = ABase->XiPonderation();
    uint32_t ponderation = ACours.NumeroPonderation;
    if (AGenre == Professeur) {
        if (ALien.NumeroCours == 0) return TypeDuree();
        if (ALien.GenreRessource == Professeur && ALien.NumeroPonderation != 0 &&
            ponderations->Existe(ALien.NumeroPonderation))
            ponderation = ALien.NumeroPonderation;
    }
    const TArticle<TypePonderation>* a = ponderation != 0 ? ponderations->GetArticle(ponderation, 0) : nullptr;
    return a ? DureeFoisReel(ADuree, a->Contenu().Numerateur / a->Contenu().Denominateur) : TypeDuree();
}

void CompterOccupation(TBaseXiBrv* ABase, TypeGenreRessource AGenre, const TypeDomaine& APeriode,
                       TypeComptesOccupation& AComptes) {
    TXiCours* cours = ABase->XiCours();
    TRequetesCours* requetesCours = ABase->RequetesCours();
    TRequetesCoursDeRessource* requetes = ABase->RequetesCoursDeRessource();
    auto ressource = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        const bool parSemaine = r->Genre == Classe || r->Genre == PartieDivision;
        // Over the whole year both counts walk the same links: one walk does both.
        const bool ensemble = parSemaine && APeriode == CDomainePlein;
        // Several links of the resource to one course count the course once: its duration for
        // the resource already covers the weeks of all of them.
        uint32_t dernier = 0;
        auto compterPlaces = [&](const TypeCours& c) {
            if (c.Parente == CoursPere || (c.Etat != Impose && c.Etat != Pose)) return;
            for (uint32_t w = 1; w <= 52; ++w)
                if (c.DomaineCours.Contient(w)) AComptes.DureePlacee[w - 1] += c.Duree;
        };
        // The links read in place, nothing made current: every resource of a school is
        // recounted at its first use in a calculation.
        auto duree = [&](uint32_t, const TypeRelationCoursRessource& ALien, const TypeCours& c) {
            const uint32_t n = ALien.NumeroCours;
            if (n == dernier) return false;
            dernier = n;
            if (ensemble) compterPlaces(c);
            if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal) return false;
            const TypeDuree d = requetes->DureeDeLaRessourceDansLeCours(n, r->Genre, -1, APeriode, APeriode,
                                                                         requetesCours->DureeDuCours(n), r->Numero);
            AComptes.Occupation.Inc(d);
            AComptes.Ponderee.Inc(DureePondereeDuLien(ABase, r->Genre, ALien, c, d));
            return false;
        };
        ParcourirLiensDeRessourceEnPlace(ABase, r->Genre, r->Numero, TypeEnsembleStatut{EnseignementNormal}, {},
                                         APeriode, duree);
        if (!parSemaine || ensemble) return false;
        dernier = 0;
        auto places = [&](TBaseXiBrv*, void*) {
            const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
            if (n == dernier) return false;
            dernier = n;
            compterPlaces(cours->Courant().Contenu);
            return false;
        };
        ParcourirCoursDeRessource(ABase, r->Genre, r->Numero, EnseignementNormal, places, nullptr, {}, CDomainePlein);
        return false;
    };
    ParcourirRessourceEtLiees(ABase, AGenre, ressource, nullptr, AGenre == Salle, false, false, false);
}

// Notes the resource in the record of every level of the base's open transaction, so that the
// rollback of any of them marks it again; False when a level has no record.
bool NoterRecompteDansTransactions(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    IBaseTrans* gestionnaire = ABase->GestionnaireTransactions();
    if (!gestionnaire) return false;
    ComPtr<ITransactionNetBase> courante;
    gestionnaire->GetTransactionCourante(courante);
    ComPtr<ITransactionBase> transaction = courante;
    bool toutes = bool(transaction);
    while (transaction) {
        if (auto* infos = dynamic_cast<TInfosRollbackOccupations*>(
                transaction->GetInfosSupplementaire(TInfosRollbackOccupations::cNom)))
            infos->Noter(AGenre, ANumero);
        else
            toutes = false;
        ComPtr<ITransactionBase> parent;
        transaction->GetParent(parent);
        transaction = parent;
    }
    return toutes;
}

} // namespace

TInfosRollbackOccupations::TInfosRollbackOccupations() : TInfosTransactionSupplementaire(cNom) {}

void TInfosRollbackOccupations::Noter(TypeGenreRessource AGenre, uint32_t ANumero) {
    FRecomptees[AGenre].Add(ANumero);
}

void TInfosRollbackOccupations::Rollback(bool) {
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs)
        for (uint32_t n : FRecomptees[g]) MarquerRessourceAMettreAJour(nullptr, g, n);
}

std::vector<TXiOccupationRessource::TypeCle>::const_iterator
TXiOccupationRessource::Trouver(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return std::lower_bound(FIndex.begin(), FIndex.end(), std::pair{AGenre, ANumero},
                            [](const TypeCle& c, const std::pair<TypeGenreRessource, uint32_t>& k) {
                                return AvantCle(c.Genre, c.Numero, k.first, k.second);
                            });
}

uint32_t TXiOccupationRessource::Article(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (EstDirect(AGenre, ANumero)) {
        const std::vector<uint32_t>& articles = FParNumero[size_t(AGenre)];
        return ANumero < articles.size() ? articles[ANumero] : 0;
    }
    auto it = Trouver(AGenre, ANumero);
    return it != FIndex.end() && it->Genre == AGenre && it->Numero == ANumero ? it->Article : 0;
}

bool TXiOccupationRessource::Chercher(TypeGenreRessource AGenre, uint32_t ANumero) {
    const uint32_t article = Article(AGenre, ANumero);
    if (article == 0) return false;
    FCourant = article;
    return true;
}

void TXiOccupationRessource::Creer(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (const uint32_t article = Article(AGenre, ANumero)) {
        FCourant = article;
        return;
    }
    TypeOccupationRessource r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    FArticles.push_back(r);
    FCourant = uint32_t(FArticles.size());
    if (EstDirect(AGenre, ANumero)) {
        std::vector<uint32_t>& articles = FParNumero[size_t(AGenre)];
        if (ANumero >= articles.size()) articles.resize(size_t(ANumero) + 1, 0);
        articles[ANumero] = FCourant;
        return;
    }
    FIndex.insert(Trouver(AGenre, ANumero), TypeCle{AGenre, ANumero, FCourant});
}

const TypeOccupationRessource* TXiOccupationRessource::Lire(TypeGenreRessource AGenre, uint32_t ANumero) const {
    const uint32_t article = Article(AGenre, ANumero);
    return article != 0 ? &FArticles[article - 1] : nullptr;
}

void TXiOccupationRessource::Restaurer() {
    if (FSauves.empty()) return;
    FCourant = FSauves.back();
    FSauves.pop_back();
}

void CreerTableOccupations() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    g_TablesOccupations[base->NumeroBase()] = std::make_unique<TXiOccupationRessource>();
    ViderRessourcesAMettreAJour();
}

void LibererTableOccupations() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    g_TablesOccupations.erase(base->NumeroBase());
    InitialiserRessourcesAMettreAJour();
}

TXiOccupationRessource* TableOccupations() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return nullptr;
    auto it = g_TablesOccupations.find(base->NumeroBase());
    return it == g_TablesOccupations.end() ? nullptr : it->second.get();
}

bool AccederOccupation(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    TXiOccupationRessource* table = TableOccupationsCreee(base);
    if (!table->Chercher(AGenre, ANumero)) {
        table->Creer(AGenre, ANumero);
        MarquerRessourceAMettreAJour(base, AGenre, ANumero);
    }
    return RessourceAJourSiExiste(AGenre, ANumero);
}

bool AccederOccupationCourante(TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && AccederOccupation(AGenre, NumeroRessourceCourante(base, AGenre));
}

TypeDuree OccupationDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return TypeDuree();
    TXiOccupationRessource* table = TableOccupationsCreee(base);
    TSauvegardeCurseurOccupation sauve(table);
    AccederOccupation(AGenre, ANumero);
    return table->Chercher(AGenre, ANumero) ? table->Courant().Occupation : TypeDuree();
}

void CalculerOccupationRessourceCourante(TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    const TypeDomaine periode = DomaineCalculOccupation();
    AccederOccupationCourante(AGenre);
    const uint32_t numero = NumeroRessourceCourante(base, AGenre);
    TypeComptesOccupation comptes;
    if (RessourceExiste(base, AGenre, numero)) CompterOccupation(base, AGenre, periode, comptes);

    TXiOccupationRessource* table = TableOccupationsCreee(base);
    table->Creer(AGenre, numero);
    TypeOccupationRessource& ligne = table->Courant();
    ligne.Occupation = comptes.Occupation;
    if (AGenre == Classe || AGenre == PartieDivision) ligne.DureePlacee = comptes.DureePlacee;
    TypeProfesseur p;
    if (AGenre == Professeur && base->XiProfesseur()->TryLireArticle(numero, p)) {
        p.OccupationPonderee = comptes.Ponderee;
        base->XiProfesseur()->ModifierArticleSansControle(numero, p);
    }
    RetirerRessourceCouranteDuGenre(AGenre);
}

bool MettreAJourRessourceSiNecessaire(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (ANumero == 0) return false;
    if (!RetirerRessourceAMettreAJour(AGenre, ANumero, true)) return false;
    TBaseXiBrv* base = BaseXiMoteur();
    try {
        MettreAJourRessource(AGenre, ANumero);
    } catch (...) {
        // The row was not counted again: the resource stays awaiting its recount.
        MarquerRessourceAMettreAJour(base, AGenre, ANumero);
        throw;
    }
    if (base && base->EnTransaction() && !NoterRecompteDansTransactions(base, AGenre, ANumero))
        MarquerRessourceAMettreAJour(base, AGenre, ANumero);
    return true;
}

void MettreAJourRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TXiClientServeur_* ressources = base->GetTableRessource(AGenre);
    if (!ressources) return;
    TSauvegardeCurseurOccupation sauveTable(TableOccupationsCreee(base));
    TSauvegardeCourant sauveRessource(ressources);
    if (!ressources->GestionCourant()->Acceder(ANumero)) return;
    CalculerOccupationRessourceCourante(AGenre);
    if (AGenre != Professeur) return;
    TypeEnsembleCardinal matins, apresMidis;
    base->RequetesAbsenceRessource()->DemiJourneesAbsenceDuProfesseur(ANumero, matins, apresMidis);
    TXiRelationProfAHE* ahe = base->XiRelationProfAHE();
    TypeProfesseur p;
    if (!base->XiProfesseur()->TryLireArticle(ANumero, p)) return;
    p.DemiJourneesAbsence = uint32_t(matins.Count() + apresMidis.Count());
    p.AHE = ahe->DureeAHEEtablissement(ANumero);
    p.Decharge = ahe->DureeAHEAcademie(ANumero);
    base->XiProfesseur()->ModifierArticleSansControle(ANumero, p);
}

bool RessourceAJourSiExiste(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !RessourceExiste(base, AGenre, ANumero)) return false;
    return MettreAJourRessourceSiNecessaire(AGenre, ANumero);
}

namespace {

// The teacher's row once brought up to date; False when he does not exist.
bool ProfesseurAJour(uint32_t ANumero, TypeProfesseur& AProfesseur) {
    RessourceAJourSiExiste(Professeur, ANumero);
    TBaseXiBrv* base = BaseXiMoteur();
    return base && ANumero != 0 && base->XiProfesseur()->TryLireArticle(ANumero, AProfesseur);
}

} // namespace

TypeDuree OccupationPondereeProfesseur(uint32_t ANumero) {
    TypeProfesseur p;
    return ProfesseurAJour(ANumero, p) ? p.OccupationPonderee : TypeDuree();
}

TypeDuree AHEProfesseur(uint32_t ANumero) {
    TypeProfesseur p;
    return ProfesseurAJour(ANumero, p) ? p.AHE : TypeDuree();
}

TypeDuree DechargeProfesseur(uint32_t ANumero) {
    TypeProfesseur p;
    return ProfesseurAJour(ANumero, p) ? p.Decharge : TypeDuree();
}

uint32_t DemiJourneesAbsenceProfesseur(uint32_t ANumero) {
    TypeProfesseur p;
    return ProfesseurAJour(ANumero, p) ? p.DemiJourneesAbsence : 0;
}

TypeDuree BilanServiceProfesseur(uint32_t ANumero) {
    TypeProfesseur p;
    if (!ProfesseurAJour(ANumero, p)) return TypeDuree();
    return p.OccupationPonderee + p.QuotiteServiceRendu - p.QuotiteService + p.AHE + p.Decharge;
}
