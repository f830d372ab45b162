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

void RemplirTable(TBaseXiBrv* ABase, TXiEffectif& ATable) {
    TRequetesEleve* eleves = ABase->RequetesEleve();
    std::vector<uint32_t> numeros;
    if (ABase->ParametresConfiguration()->Valeurs().GestionParEleves && eleves) {
        const TDateTime date = DateDeCalcul(ABase);
        const std::array<std::vector<int32_t>, 2> comptes = ElevesALaDateParClasseEtPartie(ABase, date);
        auto compte = [&](size_t AGenre, uint32_t ANumero) {
            return ANumero < comptes[AGenre].size() ? comptes[AGenre][ANumero] : 0;
        };
        ABase->XiClasse()->TousLesNumeros(numeros);
        for (uint32_t k : numeros) ATable.Creer({Classe, k, compte(0, k)});
        TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
        parties->TousLesNumeros(numeros);
        for (uint32_t p : numeros)
            ATable.Creer({PartieDivision, p, parties->PartitionEstGaev(p) ? -1 : compte(1, p)});
    }
    // Groups after classes and parts: their members' computed counts are in the table by now.
    ABase->XiGroupe()->TousLesNumeros(numeros);
    for (uint32_t g : numeros) {
        int32_t somme = 0;
        auto membre = [&](TBaseXiBrv*, void* AParametre) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
            const int32_t n = EffectifRessourcePourSemaine(r->Genre, false, 0);
            if (n == -1) {
                somme = -1;
                return true;
            }
            somme += n;
            return false;
        };
        ParcourirComposantesDuGroupe(ABase, g, membre, nullptr);
        ATable.Creer({Groupe, g, somme});
    }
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
