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

// The pupils of every class and class part on the date, by resource number (classes first): one
// walk over the memberships in resource order, a pupil counted once per resource.
std::array<std::vector<int32_t>, 2> ElevesALaDateParClasseEtPartie(TBaseXiBrv* ABase, TDateTime ADate) {
    std::array<std::vector<int32_t>, 2> comptes;
    comptes[0].resize(size_t(ABase->XiClasse()->NombreArticles()) + 1, 0);
    comptes[1].resize(size_t(ABase->XiPartieDeClasse()->NombreArticles()) + 1, 0);
    TXiRelationRessourceEleve* membres = ABase->XiRelationRessourceEleve();
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = Classe;
    auto parcours = membres->IndexRessourceFinEleve->ParcoursDepuisCle(cle, 2);
    std::vector<uint32_t> eleves;
    TypeGenreRessource genre = Classe;
    uint32_t ressource = 0;
    auto conclure = [&] {
        if (ressource == 0 || eleves.empty()) return;
        // Within a resource the index orders the rows by end date, then pupil: unsorted only
        // when a pupil has memberships ending on different days.
        if (!std::is_sorted(eleves.begin(), eleves.end())) std::sort(eleves.begin(), eleves.end());
        std::vector<int32_t>& v = comptes[genre == Classe ? 0 : 1];
        if (v.size() <= ressource) v.resize(size_t(ressource) + 1, 0);
        v[ressource] = int32_t(std::unique(eleves.begin(), eleves.end()) - eleves.begin());
        eleves.clear();
    };
    while (parcours.Suivant()) {
        const TypeRelationRessourceEleve& l = parcours.Article();
        if (l.GenreRessource != Classe && l.GenreRessource != PartieDivision) break;
        if (l.GenreRessource != genre || l.NumeroRessource != ressource) {
            conclure();
            genre = l.GenreRessource;
            ressource = l.NumeroRessource;
        }
        if (TXiRelationRessourceEleve::RencontreIntervalle(l, ADate, ADate)) eleves.push_back(l.NumeroEleve);
    }
    conclure();
    return comptes;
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
    std::vector<uint32_t> numeros;
    std::vector<TypeEffectif> lignes;
    // The computed counts by number, classes first; all 0 when the base is not managed per pupil.
    std::array<std::vector<int32_t>, 2> comptes;
    if (ABase->ParametresConfiguration()->Valeurs().GestionParEleves && eleves) {
        comptes = ElevesALaDateParClasseEtPartie(ABase, DateDeCalcul(ABase));
        classes->TousLesNumeros(numeros);
        lignes.reserve(numeros.size());
        for (uint32_t k : numeros)
            lignes.push_back({Classe, k, k < comptes[0].size() ? comptes[0][k] : 0});
        parties->TousLesNumeros(numeros);
        for (uint32_t p : numeros) {
            if (comptes[1].size() <= p) comptes[1].resize(size_t(p) + 1, 0);
            if (parties->PartitionEstGaev(p)) comptes[1][p] = -1;
            lignes.push_back({PartieDivision, p, comptes[1][p]});
        }
    }
    auto calcule = [&](size_t AGenre, uint32_t ANumero) {
        return ANumero < comptes[AGenre].size() ? comptes[AGenre][ANumero] : 0;
    };
    ABase->XiGroupe()->TousLesNumeros(numeros);
    std::vector<int32_t> sommes(numeros.empty() ? 1 : size_t(numeros.back()) + 1, 0);
    auto p = ABase->XiRelationGroupeComposante()->IndexGroupeComposante->GetEnumerator();
    while (p.Suivant()) {
        const TypeRelationGroupeComposante& r = p.Article();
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
    // One sort of the keys rather than an insertion each: the groups, made last, sort first.
    const size_t debut = FArticles.size();
    FArticles.insert(FArticles.end(), ALignes.begin(), ALignes.end());
    for (size_t i = debut; i < FArticles.size(); ++i)
        FIndex.push_back({FArticles[i].GenreRessource, FArticles[i].NumeroRessource, uint32_t(i + 1)});
    std::sort(FIndex.begin(), FIndex.end(), [](const TypeCle& a, const TypeCle& b) {
        return Avant(a.Genre, a.Numero, b.Genre, b.Numero);
    });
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
    if (AParSemaine && ASemaine >= 1 && int64_t(ASemaine) <= annee->NombreSemaines() && base->RequetesGAEV() &&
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
