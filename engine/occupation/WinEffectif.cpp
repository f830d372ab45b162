#include "engine/occupation/WinEffectif.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

// One table per loaded base, by base number.
std::map<int32_t, std::unique_ptr<TXiEffectif>> g_TablesEffectifs;

bool Avant(TypeGenreRessource AGenre, uint32_t ANumero, TypeGenreRessource BGenre, uint32_t BNumero) {
    return AGenre != BGenre ? AGenre < BGenre : ANumero < BNumero;
}

// The entered count of a resource; 0 for none (or a genre without one).
uint32_t EffectifSaisi(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case Groupe: {
        TypeGroupe g;
        return ABase->XiGroupe()->TryLireArticle(ANumero, g) ? g.Effectif : 0;
    }
    case Classe: {
        TypeClasse c;
        return ABase->XiClasse()->TryLireArticle(ANumero, c) ? c.Effectif : 0;
    }
    case PartieDivision: {
        TypePartieDeClasse p;
        return ABase->XiPartieDeClasse()->TryLireArticle(ANumero, p) ? p.Effectif : 0;
    }
    case Salle: {
        TypeSalle s;
        return ABase->XiSalle()->TryLireArticle(ANumero, s) ? s.Capacite : 0;
    }
    default:
        return 0;
    }
}

// Today's date brought within the school year.
TDateTime DateDeCalcul(TBaseXiBrv* ABase) {
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    return std::clamp(Date(), annee->PremiereDate(), std::max(annee->PremiereDate(), annee->DerniereDate()));
}

// The working arrays of a recount, kept from one recount to the next so that recounting the
// whole school allocates nothing but the new table; given back with the last table.
struct TBrouillonEffectifs {
    struct TypeRetenue {
        uint32_t Ressource;
        uint32_t Eleve;
    };
    std::array<std::vector<int32_t>, 2> Comptes; // by resource number, classes first
    std::array<std::vector<TypeRetenue>, 2> Retenues;
    std::vector<uint32_t> Tampons, Debuts, Eleves, Numeros;
    std::vector<int32_t> Sommes;
    std::vector<TypeEffectif> Lignes;
};
TBrouillonEffectifs g_Brouillon;

// Distinct pupils of one resource after another: a pupil is new to the resource when its stamp
// is not the resource's (1-based, over both genres and every pass).
struct TCompteurDistincts {
    std::vector<uint32_t>& Tampons;
    uint32_t Seau = 0;

    void Ouvrir() { ++Seau; }
    int32_t Nouveau(uint32_t AEleve) {
        if (Tampons[AEleve] == Seau) return 0;
        Tampons[AEleve] = Seau;
        return 1;
    }
};

// The rows of one genre holding on the date usually come resource by resource, as they were
// made: each run of one resource is then counted where it stands. False (counts to be redone)
// as soon as a resource comes back after another one.
bool CompterParSequences(const std::vector<TBrouillonEffectifs::TypeRetenue>& ARetenues,
                         std::vector<int32_t>& AComptes, TCompteurDistincts& ACompteur) {
    std::vector<uint32_t>& vus = g_Brouillon.Debuts;
    vus.assign(AComptes.size(), 0);
    for (size_t i = 0; i < ARetenues.size();) {
        const uint32_t r = ARetenues[i].Ressource;
        if (vus[r]) return false;
        vus[r] = 1;
        ACompteur.Ouvrir();
        int32_t n = 0;
        for (; i < ARetenues.size() && ARetenues[i].Ressource == r; ++i)
            n += ACompteur.Nouveau(ARetenues[i].Eleve);
        AComptes[r] = n;
    }
    return true;
}

// Otherwise the pupils are bucketed per resource in a compact array (a counting pass), each
// bucket counted in turn.
void CompterParSeaux(size_t AGenre, TCompteurDistincts& ACompteur) {
    TBrouillonEffectifs& b = g_Brouillon;
    std::vector<int32_t>& comptes = b.Comptes[AGenre];
    b.Debuts.assign(comptes.size() + 1, 0);
    for (const auto& r : b.Retenues[AGenre]) ++b.Debuts[r.Ressource + 1];
    for (size_t k = 1; k < b.Debuts.size(); ++k) b.Debuts[k] += b.Debuts[k - 1];
    b.Eleves.resize(b.Retenues[AGenre].size());
    for (const auto& r : b.Retenues[AGenre]) b.Eleves[b.Debuts[r.Ressource]++] = r.Eleve;
    // Each start has moved to its bucket's end, that is to the next bucket's start.
    uint32_t debut = 0;
    for (size_t k = 0; k < comptes.size(); ++k) {
        const uint32_t fin = b.Debuts[k];
        ACompteur.Ouvrir();
        int32_t n = 0;
        for (uint32_t i = debut; i < fin; ++i) n += ACompteur.Nouveau(b.Eleves[i]);
        comptes[k] = n;
        debut = fin;
    }
}

// The pupils of every class and class part on the date, by resource number, into
// g_Brouillon.Comptes. The memberships are read once in storage order (article number order,
// close to memory order: the index order costs about a cache miss per row); the distinct pupils
// of the rows that hold on the date are then counted per resource with a stamp per pupil, so
// that a pupil with two memberships of one resource on the date counts once.
void ElevesALaDateParClasseEtPartie(TBaseXiBrv* ABase, TDateTime ADate) {
    TBrouillonEffectifs& b = g_Brouillon;
    b.Comptes[0].assign(size_t(ABase->XiClasse()->NombreLogique()) + 1, 0);
    b.Comptes[1].assign(size_t(ABase->XiPartieDeClasse()->NombreLogique()) + 1, 0);
    b.Retenues[0].clear();
    b.Retenues[1].clear();
    uint32_t eleveMax = 0;
    const TXiRelationRessourceEleve* membres = ABase->XiRelationRessourceEleve();
    const TSlotsXi slots = membres->Slots();
    for (uint32_t i = 0, n = membres->NombreLogique(); i < n; ++i) {
        if (!slots[i]) continue;
        const TypeRelationRessourceEleve& l =
            static_cast<const TArticle<TypeRelationRessourceEleve>*>(slots[i])->Contenu();
        if ((l.GenreRessource != Classe && l.GenreRessource != PartieDivision) || l.NumeroRessource == 0 ||
            !TXiRelationRessourceEleve::RencontreIntervalle(l, ADate, ADate))
            continue;
        const size_t g = l.GenreRessource == Classe ? 0 : 1;
        b.Retenues[g].push_back({l.NumeroRessource, l.NumeroEleve});
        if (b.Comptes[g].size() <= l.NumeroRessource) b.Comptes[g].resize(size_t(l.NumeroRessource) + 1, 0);
        eleveMax = std::max(eleveMax, l.NumeroEleve);
    }
    b.Tampons.assign(size_t(eleveMax) + 1, 0);
    TCompteurDistincts compteur{b.Tampons};
    for (size_t g = 0; g < 2; ++g)
        if (!CompterParSequences(b.Retenues[g], b.Comptes[g], compteur)) CompterParSeaux(g, compteur);
}

// The entered count of an existing class or part, read in place; 0 for none.
template <class X>
uint32_t EffectifSaisiEnPlace(X* ATable, uint32_t ANumero) {
    const auto* article = ATable->GetArticle(ANumero, 0);
    return article ? article->Contenu().Effectif : 0;
}

// Classes, then parts, then groups, each in number order. A group sums its classes and parts
// (entered or computed) in one walk over the group-component links, from the counts just made:
// reading each member through the cursors and the table cost more than counting the pupils.
void RemplirTable(TBaseXiBrv* ABase, TXiEffectif& ATable) {
    TRequetesEleve* eleves = ABase->RequetesEleve();
    TXiClasse* classes = ABase->XiClasse();
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    TBrouillonEffectifs& b = g_Brouillon;
    std::vector<uint32_t>& numeros = b.Numeros;
    std::vector<TypeEffectif>& lignes = b.Lignes;
    lignes.clear();
    // The computed counts by number, classes first; all 0 when the base is not managed per pupil.
    std::array<std::vector<int32_t>, 2>& comptes = b.Comptes;
    if (ABase->ParametresConfiguration()->Valeurs().GestionParEleves && eleves) {
        ElevesALaDateParClasseEtPartie(ABase, DateDeCalcul(ABase));
        classes->TousLesNumeros(numeros);
        for (uint32_t k : numeros)
            lignes.push_back({Classe, k, k < comptes[0].size() ? comptes[0][k] : 0});
        parties->TousLesNumeros(numeros);
        for (uint32_t p : numeros) {
            if (comptes[1].size() <= p) comptes[1].resize(size_t(p) + 1, 0);
            if (parties->PartitionEstGaev(p)) comptes[1][p] = -1;
            lignes.push_back({PartieDivision, p, comptes[1][p]});
        }
    } else {
        comptes[0].clear();
        comptes[1].clear();
    }
    auto calcule = [&](size_t AGenre, uint32_t ANumero) {
        return ANumero < comptes[AGenre].size() ? comptes[AGenre][ANumero] : 0;
    };
    ABase->XiGroupe()->TousLesNumeros(numeros);
    std::vector<int32_t>& sommes = b.Sommes;
    sommes.assign(numeros.empty() ? 1 : size_t(numeros.back()) + 1, 0);
    // The links in storage order: a sum does not depend on the order, and -1 stays once met.
    const TXiRelationGroupeComposante* liens = ABase->XiRelationGroupeComposante();
    const TSlotsXi slots = liens->Slots();
    for (uint32_t i = 0, nombre = liens->NombreLogique(); i < nombre; ++i) {
        if (!slots[i]) continue;
        const TypeRelationGroupeComposante& r =
            static_cast<const TArticle<TypeRelationGroupeComposante>*>(slots[i])->Contenu();
        if (r.NumeroGroupe >= sommes.size() || sommes[r.NumeroGroupe] == -1) continue;
        // A member that no longer exists is not counted.
        int32_t n;
        if (r.GenreComposante == Classe) {
            if (!r.NumeroComposante || !classes->GetArticle(r.NumeroComposante, 0)) continue;
            const uint32_t saisi = EffectifSaisiEnPlace(classes, r.NumeroComposante);
            n = saisi ? int32_t(saisi) : calcule(0, r.NumeroComposante);
        } else {
            if (!r.NumeroComposante || !parties->GetArticle(r.NumeroComposante, 0)) continue;
            const uint32_t saisi =
                r.GenreComposante == PartieDivision ? EffectifSaisiEnPlace(parties, r.NumeroComposante) : 0;
            n = saisi ? int32_t(saisi)
                      : r.GenreComposante == PartieDivision ? calcule(1, r.NumeroComposante)
                                                            : EffectifRessource(r.GenreComposante,
                                                                                r.NumeroComposante, false, 0);
        }
        sommes[r.NumeroGroupe] = n == -1 ? -1 : sommes[r.NumeroGroupe] + n;
    }
    for (uint32_t g : numeros) lignes.push_back({Groupe, g, sommes[g]});
    ATable.CreerLignes(lignes);
}

TXiEffectif* TableDe(TBaseXiBrv* ABase) {
    if (!ABase) return nullptr;
    auto it = g_TablesEffectifs.find(ABase->NumeroBase());
    return it == g_TablesEffectifs.end() ? nullptr : it->second.get();
}

// Reads a class part without moving its table's cursor.
bool LirePartie(uint32_t APartie, TypePartieDeClasse& APartieLue) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && APartie != 0 && base->XiPartieDeClasse()->TryLireArticle(APartie, APartieLue);
}

} // namespace

uint32_t TXiEffectif::Creer(const TypeEffectif& AEffectif) {
    auto it = std::lower_bound(FIndex.begin(), FIndex.end(), AEffectif, [](const TypeCle& c, const TypeEffectif& e) {
        return Avant(c.Genre, c.Numero, e.GenreRessource, e.NumeroRessource);
    });
    if (it != FIndex.end() && it->Genre == AEffectif.GenreRessource && it->Numero == AEffectif.NumeroRessource)
        return 0;
    FArticles.push_back(AEffectif);
    const auto numero = uint32_t(FArticles.size());
    FIndex.insert(it, TypeCle{AEffectif.GenreRessource, AEffectif.NumeroRessource, numero});
    return numero;
}

void TXiEffectif::CreerLignes(const std::vector<TypeEffectif>& ALignes) {
    // The keys placed by genre (a stable counting pass), then each genre's run sorted unless it
    // already is: rows made genre after genre in number order cost no sort at all.
    const size_t debut = FArticles.size();
    FArticles.insert(FArticles.end(), ALignes.begin(), ALignes.end());
    std::array<size_t, NombreGenresRessource + 1> bornes{};
    for (const TypeCle& c : FIndex) ++bornes[size_t(c.Genre) + 1];
    for (size_t i = debut; i < FArticles.size(); ++i) ++bornes[size_t(FArticles[i].GenreRessource) + 1];
    for (size_t g = 1; g < bornes.size(); ++g) bornes[g] += bornes[g - 1];
    std::vector<TypeCle> index(bornes.back());
    std::array<size_t, NombreGenresRessource> places{};
    std::copy(bornes.begin(), bornes.end() - 1, places.begin());
    for (const TypeCle& c : FIndex) index[places[size_t(c.Genre)]++] = c;
    for (size_t i = debut; i < FArticles.size(); ++i)
        index[places[size_t(FArticles[i].GenreRessource)]++] = {FArticles[i].GenreRessource,
                                                                FArticles[i].NumeroRessource, uint32_t(i + 1)};
    auto parNumero = [](const TypeCle& a, const TypeCle& b) { return a.Numero < b.Numero; };
    for (size_t g = 0; g + 1 < bornes.size(); ++g) {
        const auto premier = index.begin() + std::ptrdiff_t(bornes[g]);
        const auto dernier = index.begin() + std::ptrdiff_t(bornes[g + 1]);
        if (!std::is_sorted(premier, dernier, parNumero)) std::sort(premier, dernier, parNumero);
    }
    FIndex = std::move(index);
}

uint32_t TXiEffectif::Chercher(TypeGenreRessource AGenre, uint32_t ANumero) const {
    auto it = std::lower_bound(FIndex.begin(), FIndex.end(), std::pair{AGenre, ANumero},
                               [](const TypeCle& c, const std::pair<TypeGenreRessource, uint32_t>& k) {
                                   return Avant(c.Genre, c.Numero, k.first, k.second);
                               });
    return it != FIndex.end() && it->Genre == AGenre && it->Numero == ANumero ? it->Article : 0;
}

void CreerTableEffectifs() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    std::unique_ptr<TXiEffectif>& table = g_TablesEffectifs[base->NumeroBase()];
    table.reset();
    table = std::make_unique<TXiEffectif>();
}

void LibererTableEffectifs() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base) g_TablesEffectifs.erase(base->NumeroBase());
    if (g_TablesEffectifs.empty()) g_Brouillon = {};
}

TXiEffectif* TableEffectifs() {
    return TableDe(BaseXiMoteur());
}

void CalculerEffectifs(bool ASiExistante) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || (ASiExistante && !TableDe(base))) return;
    // The fresh table takes the old one's place before it fills: the groups read the classes and
    // parts just counted, never the rows of the previous table.
    std::unique_ptr<TXiEffectif>& table = g_TablesEffectifs[base->NumeroBase()];
    table = std::make_unique<TXiEffectif>();
    RemplirTable(base, *table);
}

int32_t EffectifRessourcePourSemaine(TypeGenreRessource AGenre, bool AParSemaine, uint32_t ASemaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || AGenre == Professeur) return 0;
    const uint32_t numero = NumeroRessourceCourante(base, AGenre);
    const TParametresAnnee* annee = base->ParametresAnnee();
    // The weeks of the year are those its dates cover, not its counted weeks (36 by default,
    // while a year from September to July has some 44): May and June need their own pupils too.
    if (AParSemaine && annee->DomaineAnnee().Contient(ASemaine) && base->RequetesGAEV() &&
        base->RequetesGAEV()->EstGAEV(AGenre, numero) && base->RequetesEleve()) {
        TypeDomaine semaine;
        semaine.AjouterSemaine(ASemaine);
        TDateTime premiere, derniere;
        annee->DatesDuDomaine(semaine, premiere, derniere);
        TypeEnsembleCardinal eleves;
        base->RequetesEleve()->ElevesDeLaRessource(eleves, AGenre, numero, premiere, derniere, 0);
        return int32_t(eleves.Count());
    }
    const uint32_t saisi = EffectifSaisi(base, AGenre, numero);
    if (saisi != 0) return int32_t(saisi);
    return TEffectif::EffectifCalculeDeRessourceNumero(AGenre, numero);
}

int32_t EffectifRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AParSemaine, uint32_t ASemaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiClientServeur_* table = base ? base->GetTableRessource(AGenre) : nullptr;
    if (!table || ANumero == 0) return 0;
    TSauvegardeCourant s(table);
    if (!table->GestionCourant()->Acceder(ANumero)) return 0;
    return EffectifRessourcePourSemaine(AGenre, AParSemaine, ASemaine);
}

String TexteEffectifRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AParSemaine, uint32_t ASemaine) {
    const int32_t n = EffectifRessource(AGenre, ANumero, AParSemaine, ASemaine);
    return n == -1 ? String(WinEffectif_RS_ElevesSansSens) : IntToStr(n);
}

bool TEffectif::Existe(uint32_t ANumeroEffectif) {
    const TXiEffectif* table = TableEffectifs();
    return table && table->Existe(ANumeroEffectif);
}

TypeEffectif TEffectif::Get(uint32_t ANumeroEffectif) {
    const TXiEffectif* table = TableEffectifs();
    return table && table->Existe(ANumeroEffectif) ? table->Get(ANumeroEffectif) : TypeEffectif{};
}

int32_t TEffectif::EffectifCalculeDeRessourceNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
    const TXiEffectif* table = TableEffectifs();
    const uint32_t n = table ? table->Chercher(AGenreRessource, ANumeroRessource) : 0;
    return n ? table->Get(n).EffectifCalcule : 0;
}

uint32_t PartitionDePartie(uint32_t APartie) {
    TypePartieDeClasse p;
    return LirePartie(APartie, p) ? p.NumeroPartition : 0;
}

TypeGenreGenerationAutomatiquePartie GenerationAutomatiqueDePartie(uint32_t APartie) {
    TypePartieDeClasse p;
    return LirePartie(APartie, p) ? p.GenerationAutomatique : GAPAucun;
}

uint32_t ValeurGenerationDePartie(uint32_t APartie) {
    TypePartieDeClasse p;
    return LirePartie(APartie, p) ? p.ValeurGeneration : 0;
}
