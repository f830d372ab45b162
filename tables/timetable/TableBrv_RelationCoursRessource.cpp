#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// The compact arrays of CoursEtSemainesDeLaRessource, one per resource that has links. An
// array is built from the resource-course index when first asked for and dropped whenever a
// change touches one of the resource's links; a transaction level keeps the resources it
// touched, so that its rollback drops their arrays too (the rollback restores the records
// without telling the hooks which ones).
//
// Beside them, the index rank where each resource's links start: any change of the table moves
// ranks, so every change and every rollback makes the kept ranks stale at once (a generation).
class TCoursParRessourceRelations : public THookXi {
    TLX_CLASS(TCoursParRessourceRelations, THookXi)
public:
    using TypeCle = uint64_t;
    static constexpr TypeCle CleToutes = ~TypeCle(0); // the table was emptied

    explicit TCoursParRessourceRelations(TXi* ATable) : THookXi(ATable) {}

    static TypeCle Cle(TypeGenreRessource AGenre, uint32_t ARessource) {
        return TypeCle(AGenre) << 32 | ARessource;
    }
    static TypeCle CleDe(const void* ARecord) {
        const auto& r = *static_cast<const TypeRelationCoursRessource*>(ARecord);
        return Cle(r.GenreRessource, r.NumeroRessource);
    }

    void ApresInsertion(uint32_t ANumero) override { Toucher(CleDe(FTable->RecordDe(ANumero))); }
    bool AvantRemplacement(uint32_t, const void* AAncien, const void*) override {
        FCleAvant = CleDe(AAncien);
        return true;
    }
    void ApresRemplacement(uint32_t ANumero) override {
        Toucher(FCleAvant);
        Toucher(CleDe(FTable->RecordDe(ANumero)));
    }
    bool AvantRetrait(uint32_t, const void* ARecord) override {
        FCleAvant = CleDe(ARecord);
        return true;
    }
    void ApresRetrait(uint32_t) override { Toucher(FCleAvant); }
    void ViderHook() override { Toucher(CleToutes); }

    THookXi* DebutNiveau() override {
        FDebutsNiveaux.push_back(FTouchees.size());
        return nullptr;
    }
    void AnnulerNiveau(THookXi*) override {
        ++FGeneration;
        const size_t debut = FDebutsNiveaux.back();
        FDebutsNiveaux.pop_back();
        for (size_t i = debut; i < FTouchees.size(); ++i) Oublier(FTouchees[i]);
        FTouchees.resize(debut);
    }
    void ValiderNiveau(THookXi*) override {
        // What the level touched stays with the enclosing level, whose rollback undoes it too.
        FDebutsNiveaux.pop_back();
        if (FDebutsNiveaux.empty()) FTouchees.clear();
    }

    // The arrays by genre and resource number (found directly: every placement asks for
    // those of its resources and their cousins), numbers from CNumeroDirectMax in FTableaux.
    // The resource's kept ranks sit beside its array, so that a walk that asks for both
    // touches one entry (numbers from CNumeroDirectMax keep theirs in FRangs).
    struct TypeTableauGarde {
        bool Present = false;
        TypeRangsLiensRessource Rangs;
        std::vector<TypeCoursEtSemainesRelation> Liens;
    };
    static constexpr uint32_t CNumeroDirectMax = 1u << 16;
    static bool EstDirect(TypeCle ACle) {
        return (ACle >> 32) < NombreGenresRessource && uint32_t(ACle) < CNumeroDirectMax;
    }
    // The kept array of the key, nil when there is none.
    const std::vector<TypeCoursEtSemainesRelation>* Tableau(TypeCle ACle) const {
        if (EstDirect(ACle)) {
            const std::vector<TypeTableauGarde>& genre = FTableauxDirects[size_t(ACle >> 32)];
            const uint32_t n = uint32_t(ACle);
            return n < genre.size() && genre[n].Present ? &genre[n].Liens : nullptr;
        }
        const auto trouve = FTableaux.find(ACle);
        return trouve != FTableaux.end() ? &trouve->second : nullptr;
    }
    const std::vector<TypeCoursEtSemainesRelation>& Garder(TypeCle ACle,
                                                           std::vector<TypeCoursEtSemainesRelation> ALiens) {
        if (EstDirect(ACle)) {
            TypeTableauGarde& garde = EntreeDirecte(ACle);
            garde.Present = true;
            garde.Liens = std::move(ALiens);
            return garde.Liens;
        }
        return FTableaux.insert_or_assign(ACle, std::move(ALiens)).first->second;
    }
    // The kept ranks of the key, made (stale) when missing.
    TypeRangsLiensRessource& Rangs(TypeCle ACle) {
        return EstDirect(ACle) ? EntreeDirecte(ACle).Rangs : FRangs[ACle];
    }
    std::array<std::vector<TypeTableauGarde>, NombreGenresRessource> FTableauxDirects;
    std::unordered_map<TypeCle, std::vector<TypeCoursEtSemainesRelation>> FTableaux;
    std::unordered_map<TypeCle, TypeRangsLiensRessource> FRangs;
    std::vector<TypeRangsLiensRessource> FRangsCours; // by course number
    uint64_t FGeneration = 1;

private:
    TypeTableauGarde& EntreeDirecte(TypeCle ACle) {
        std::vector<TypeTableauGarde>& genre = FTableauxDirects[size_t(ACle >> 32)];
        const uint32_t n = uint32_t(ACle);
        if (n >= genre.size()) genre.resize(size_t(n) + 1);
        return genre[n];
    }
    void Oublier(TypeCle ACle) {
        ++FGeneration;
        if (ACle == CleToutes) {
            for (std::vector<TypeTableauGarde>& genre : FTableauxDirects) genre = {};
            FTableaux.clear();
        } else if (EstDirect(ACle)) {
            std::vector<TypeTableauGarde>& genre = FTableauxDirects[size_t(ACle >> 32)];
            // The ranks are stale with the new generation; the entry keeps its slot.
            if (uint32_t(ACle) < genre.size()) {
                genre[uint32_t(ACle)].Present = false;
                genre[uint32_t(ACle)].Liens = {};
            }
        } else {
            FTableaux.erase(ACle);
        }
    }
    void Toucher(TypeCle ACle) {
        Oublier(ACle);
        if (!FDebutsNiveaux.empty()) FTouchees.push_back(ACle);
    }

    TypeCle FCleAvant = 0;
    std::vector<TypeCle> FTouchees;      // since the outermost open level
    std::vector<size_t> FDebutsNiveaux; // where each open level's part of FTouchees begins
};

TLX_CLASS_IMPL(TCoursParRessourceRelations)
TLX_CLASS_IMPL(TXiRelationCoursRessource_Base)
TLX_CLASS_IMPL(TXiRelationCoursRessource)

namespace {

using TypeRCR = TypeRelationCoursRessource;

TypeRCR CleCoursRessource(uint32_t ACours, TypeGenreRessource AGenre = Professeur, uint32_t ARessource = 0) {
    TypeRCR cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return cle;
}

} // namespace

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses,
                                                               TXiCours* ACours, TXiGroupe* AGroupes,
                                                               TXiMatiere* AMatieres, TXiPartieDeClasse* AParties,
                                                               TXiPonderation* APonderations,
                                                               TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FAlternances(AAlternances), FClasses(AClasses), FCours(ACours), FGroupes(AGroupes), FMatieres(AMatieres),
      FParties(AParties), FPonderations(APonderations), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    IndexRessourceCours = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroCours"});
    IndexCoursRessource = DeclarerIndex(false, {u"NumeroCours", u"GenreRessource", u"NumeroRessource"});
    IndexGenreMatiere = DeclarerIndex(false, {u"GenreRessource", u"NumeroMatiere"});
    IndexNomGroupe = DeclarerIndex(false, {u"NomGroupe"});
    IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
    FCoursParRessource = new TCoursParRessourceRelations(this);
    AjouterHook(FCoursParRessource);
}

void TXiRelationCoursRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlternances) DeclarerReferencement(u"NumeroAlternance", FAlternances, false);
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderation", FPonderations, true);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

// Links of a course ---------------------------------------------------------------------------------------

TypeRangsLiensRessource TXiRelationCoursRessource_Base::RangsDuCours(uint32_t ACours) {
    const uint64_t generation = FCoursParRessource->FGeneration;
    std::vector<TypeRangsLiensRessource>& rangs = FCoursParRessource->FRangsCours;
    // Kept for the numbers the course table gives (an entry per course asked for); a number
    // past them is counted each time.
    const bool garde = FCours && ACours <= FCours->NombreLogique();
    if (garde) {
        if (ACours >= rangs.size()) rangs.resize(size_t(FCours->NombreLogique()) + 1);
        if (rangs[ACours].Generation == generation) return rangs[ACours];
    }
    int32_t premier = 0;
    const int32_t nombre = IndexCoursRessource->CompterEgaux(CleCoursRessource(ACours), 1, premier);
    const TypeRangsLiensRessource r{generation, premier, nombre};
    if (!garde) return r;
    rangs[ACours] = r;
    // The courses that follow in the index are counted in the same stride: their links come
    // next, read in order, where each of them asked later would pay a search of the whole index
    // (the cousins of a course are asked for in no order, each once after every change).
    // Bounded, so that a count stays a small piece of the index.
    constexpr int32_t CPasMax = 256;
    const uint32_t* liste = IndexCoursRessource->ListeTriee().Donnees();
    const int32_t total = IndexCoursRessource->ListeTriee().Count();
    const uint32_t dernier = uint32_t(rangs.size() - 1);
    int32_t rang = premier + nombre;
    uint32_t suivant = ACours + 1;
    for (int32_t pas = 0; rang >= 1 && rang <= total && pas < CPasMax;) {
        const uint32_t c = static_cast<const TypeRCR*>(RecordDe(liste[rang - 1]))->NumeroCours;
        if (c < suivant || c > dernier) break;
        // The numbers before it have no link: they would start where it starts.
        for (; suivant < c && pas < CPasMax; ++suivant, ++pas) rangs[suivant] = {generation, rang, 0};
        if (suivant < c) break;
        const int32_t debut = rang;
        while (rang <= total && static_cast<const TypeRCR*>(RecordDe(liste[rang - 1]))->NumeroCours == c)
            ++rang;
        pas += rang - debut;
        rangs[c] = {generation, debut, rang - debut};
        suivant = c + 1;
    }
    return r;
}

TParcoursIndex<TypeRCR> TXiRelationCoursRessource_Base::ParcoursLiensDuCours(const TypeRCR& ACle, int32_t N) {
    const TypeRangsLiensRessource rangs = RangsDuCours(ACle.NumeroCours);
    int32_t rang = rangs.Rang;
    if (N >= 2 && rangs.Nombre > 0) {
        // The first of the course's links not lower than the key on genre (and resource), in
        // the index's order of those fields.
        const uint32_t* liens = IndexCoursRessource->ListeTriee().Donnees();
        for (const int32_t fin = rangs.Rang + rangs.Nombre; rang < fin; ++rang) {
            const TypeRCR& r = *static_cast<const TypeRCR*>(RecordDe(liens[rang - 1]));
            if (r.GenreRessource != ACle.GenreRessource) {
                if (r.GenreRessource > ACle.GenreRessource) break;
            } else if (N < 3 || r.NumeroRessource >= ACle.NumeroRessource) {
                break;
            }
        }
    }
    TParcoursIndex<TypeRCR> p;
    p.DepuisRang(IndexCoursRessource, rang);
    return p;
}

namespace {

// The links of the course equal to the key on its first N fields (course, genre, resource), as
// they lie in the course-resource index: valid until the table next changes.
std::span<const uint32_t> LiensDuCoursEgaux(TXiRelationCoursRessource_Base& ATable, const TypeRCR& ACle,
                                            int32_t N) {
    const TParcoursIndex<TypeRCR> p = ATable.ParcoursLiensDuCours(ACle, N);
    const TListeTrieeParNumeros& liste = ATable.IndexCoursRessource->ListeTriee();
    const int32_t debut = p.Rang();
    int32_t fin = debut;
    for (; fin >= 1 && fin <= liste.Count(); ++fin) {
        const TypeRCR& r = *static_cast<const TypeRCR*>(ATable.RecordDe(liste.GetVal(fin - 1)));
        if (r.NumeroCours != ACle.NumeroCours || (N >= 2 && r.GenreRessource != ACle.GenreRessource) ||
            (N >= 3 && r.NumeroRessource != ACle.NumeroRessource))
            break;
    }
    if (fin == debut) return {};
    return {liste.Donnees() + (debut - 1), size_t(fin - debut)};
}

std::vector<uint32_t> Numeros(std::span<const uint32_t> ALiens) {
    return {ALiens.begin(), ALiens.end()};
}

} // namespace

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCours(uint32_t ACours) {
    return Numeros(LiensDuCoursEgaux(*this, CleCoursRessource(ACours), 1));
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCoursParGenre(uint32_t ACours,
                                                                                     TypeGenreRessource AGenre) {
    return Numeros(LiensDuCoursEgaux(*this, CleCoursRessource(ACours, AGenre), 2));
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCoursEtDeLaRessource(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Numeros(LiensDuCoursEgaux(*this, CleCoursRessource(ACours, AGenre, ARessource), 3));
}

uint32_t TXiRelationCoursRessource_Base::ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre,
                                                          uint32_t ARessource) {
    const std::span<const uint32_t> liens = LiensDuCoursEgaux(*this, CleCoursRessource(ACours, AGenre, ARessource), 3);
    return liens.empty() ? 0 : liens.front();
}

namespace {

template <class T>
std::vector<uint32_t> FiltrerSurDomaine(const T& ATable, std::vector<uint32_t> ANumeros, const TypeDomaine& ADomaine) {
    std::erase_if(ANumeros, [&](uint32_t n) {
        return !TXiRelationCoursRessource_Base::RencontreDomaine(ATable.GetArticleExistant(n)->Contenu(), ADomaine);
    });
    return ANumeros;
}

} // namespace

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCoursSurDomaine(uint32_t ACours,
                                                                                       const TypeDomaine& ADomaine) {
    return FiltrerSurDomaine(*this, NumerosRelationsDuCours(ACours), ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCoursParGenreSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
    return FiltrerSurDomaine(*this, NumerosRelationsDuCoursParGenre(ACours, AGenre), ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    return FiltrerSurDomaine(*this, NumerosRelationsDuCoursEtDeLaRessource(ACours, AGenre, ARessource), ADomaine);
}

TypeListesParGenreRessource TXiRelationCoursRessource_Base::RelationsDuCoursParGenre(uint32_t ACours,
                                                                                    const TypeDomaine& ADomaine) {
    TypeListesParGenreRessource listes;
    for (uint32_t relation : NumerosRelationsDuCoursSurDomaine(ACours, ADomaine))
        listes[GetArticleExistant(relation)->Contenu().GenreRessource].Append(relation);
    return listes;
}

TypeListesParGenreRessource TXiRelationCoursRessource_Base::RessourcesDuCoursParGenreEnListe(
    uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeListesParGenreRessource listes;
    for (uint32_t relation : NumerosRelationsDuCoursSurDomaine(ACours, ADomaine)) {
        const TypeRCR& r = GetArticleExistant(relation)->Contenu();
        listes[r.GenreRessource].Append(r.NumeroRessource);
    }
    return listes;
}

TypeTableauDeRessources TXiRelationCoursRessource_Base::RessourcesDuCoursParGenre(uint32_t ACours,
                                                                                 const TypeDomaine& ADomaine) {
    return RessourcesDuCours(ACours, ADomaine, false, false);
}

TypeEnsembleCardinal TXiRelationCoursRessource_Base::NumerosRessourcesDuCoursParGenreSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal ressources;
    for (uint32_t relation : NumerosRelationsDuCoursParGenreSurDomaine(ACours, AGenre, ADomaine))
        ressources.Add(GetArticleExistant(relation)->Contenu().NumeroRessource);
    return ressources;
}

TypeEnsembleCardinal TXiRelationCoursRessource_Base::EnsembleRessourcesDuCoursParGenre(uint32_t ACours,
                                                                                      TypeGenreRessource AGenre) {
    TypeEnsembleCardinal ressources;
    for (uint32_t relation : NumerosRelationsDuCoursParGenre(ACours, AGenre))
        ressources.Add(GetArticleExistant(relation)->Contenu().NumeroRessource);
    return ressources;
}

uint32_t TXiRelationCoursRessource_Base::PremiereClasseDuCours(uint32_t ACours) {
    const TypeEnsembleCardinal classes = EnsembleRessourcesDuCoursParGenre(ACours, Classe);
    return classes.Count() > 0 ? classes.GetVal(0) : 0;
}

namespace {

bool RelationPasse(const TypeRCR& ARelation, const TypeDomaine& ADomaine, bool AToutesSemaines,
                   bool AAvecDomainesVides) {
    if (AToutesSemaines || TXiRelationCoursRessource_Base::RencontreDomaine(ARelation, ADomaine)) return true;
    return AAvecDomainesVides && ARelation.DomaineRelation.Semaines() == 0;
}

} // namespace

TypeTableauDeRessources TXiRelationCoursRessource_Base::RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                         bool AToutesSemaines,
                                                                         bool AAvecDomainesVides) {
    TypeTableauDeRessources ressources;
    for (uint32_t relation : NumerosRelationsDuCours(ACours)) {
        const TypeRCR& r = GetArticleExistant(relation)->Contenu();
        if (RelationPasse(r, ADomaine, AToutesSemaines, AAvecDomainesVides))
            ressources[r.GenreRessource].Add(r.NumeroRessource);
    }
    return ressources;
}

TypeListeGenreRessourceEtNumero TXiRelationCoursRessource_Base::RessourcesGenreEtNumeroDuCours(
    uint32_t ACours, bool AToutesSemaines, bool AAvecDomainesVides, bool ADoublons, const TypeDomaine& ADomaine) {
    TypeListeGenreRessourceEtNumero liste;
    for (uint32_t relation : NumerosRelationsDuCours(ACours)) {
        const TypeRCR& r = GetArticleExistant(relation)->Contenu();
        if (!RelationPasse(r, ADomaine, AToutesSemaines, AAvecDomainesVides)) continue;
        const TypeGenreRessourceEtNumero paire = InitGenreRessourceEtNumero(r.GenreRessource, r.NumeroRessource);
        if (ADoublons || !liste.Contains(paire)) liste.Append(paire);
    }
    return liste;
}

TypeDomaine TXiRelationCoursRessource_Base::DomaineDeLaRessourceDansLeCours(TypeGenreRessource AGenre,
                                                                           uint32_t ARessource, uint32_t ACours,
                                                                           const TypeDomaine& ADomaine) {
    // From the resource's compact array, where its links to the course lie together: asked for
    // each course of a resource in turn (its occupation count), where each course's own links
    // would be read from wherever they lie.
    const std::span<const TypeCoursEtSemainesRelation> liens =
        CoursEtSemainesDeLaRessource(AGenre, ARessource);
    auto l = std::lower_bound(liens.begin(), liens.end(), ACours,
                              [](const TypeCoursEtSemainesRelation& E, uint32_t C) { return E.Cours < C; });
    uint64_t semaines = 0;
    for (; l != liens.end() && l->Cours == ACours; ++l) semaines |= l->Semaines;
    return TypeDomaine::DepuisBits(semaines & ADomaine.Bits() & MasqueBitsDomaine);
}

String TXiRelationCoursRessource_Base::NomGroupeDuProfesseurDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    const std::vector<uint32_t> relations = NumerosRelationsDuCoursParGenreSurDomaine(ACours, Professeur, ADomaine);
    return relations.size() == 1 ? GetArticleExistant(relations[0])->Contenu().NomGroupe : String();
}

bool TXiRelationCoursRessource_Base::RelationsDeMemeNomGroupe(uint32_t ACours, TypeEnsembleCardinal& ARelations) {
    ARelations.Clear();
    const std::vector<uint32_t> relations = NumerosRelationsDuCours(ACours);
    for (size_t i = 0; i < relations.size(); ++i) {
        const String& nom = GetArticleExistant(relations[i])->Contenu().NomGroupe;
        if (nom.empty()) continue;
        for (size_t j = i + 1; j < relations.size(); ++j)
            if (GetArticleExistant(relations[j])->Contenu().NomGroupe == nom) {
                ARelations.Add(relations[i]);
                ARelations.Add(relations[j]);
            }
    }
    return ARelations.Count() > 0;
}

// Links of a resource -------------------------------------------------------------------------------------

std::span<const uint32_t> TXiRelationCoursRessource_Base::LiensDeLaRessource(TypeGenreRessource AGenre,
                                                                            uint32_t ARessource) {
    const TypeRangsLiensRessource& rangs = RangsDeLaRessource(AGenre, ARessource);
    // The ranks were counted after the pending numbers were sorted in, and nothing changed since:
    // the list is the index's order.
    if (rangs.Nombre == 0) return {};
    return {IndexRessourceCours->ListeTriee().Donnees() + (rangs.Rang - 1), size_t(rangs.Nombre)};
}

std::span<const TypeCoursEtSemainesRelation>
TXiRelationCoursRessource_Base::CoursEtSemainesDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
    const TCoursParRessourceRelations::TypeCle cle = TCoursParRessourceRelations::Cle(AGenre, ARessource);
    if (const std::vector<TypeCoursEtSemainesRelation>* garde = FCoursParRessource->Tableau(cle))
        return *garde;
    const std::span<const uint32_t> liens = LiensDeLaRessource(AGenre, ARessource);
    // A resource without links keeps its empty array where its ranks are kept anyway (a direct
    // entry, no storage): the walks ask again for parts and groups without links after every
    // change of the table, which would search the whole index each time. Beyond, asking about
    // any number leaves nothing behind.
    if (liens.empty()) {
        if (TCoursParRessourceRelations::EstDirect(cle)) FCoursParRessource->Garder(cle, {});
        return {};
    }
    std::vector<TypeCoursEtSemainesRelation> tableau;
    tableau.reserve(liens.size());
    for (uint32_t relation : liens) {
        const TypeRCR& r = *static_cast<const TypeRCR*>(RecordDe(relation));
        tableau.push_back({r.NumeroCours, relation, r.DomaineRelation.Bits()});
    }
    return FCoursParRessource->Garder(cle, std::move(tableau));
}

const TypeRangsLiensRessource& TXiRelationCoursRessource_Base::RangsDeLaRessource(TypeGenreRessource AGenre,
                                                                                  uint32_t ARessource) {
    const uint64_t generation = FCoursParRessource->FGeneration;
    // Kept for a resource without links too (the walks ask for groups and parts that have none):
    // one entry per resource asked for, as the walks ask for resources of the base. A new
    // entry's generation 0 is never the table's.
    TypeRangsLiensRessource& garde = FCoursParRessource->Rangs(TCoursParRessourceRelations::Cle(AGenre, ARessource));
    if (garde.Generation == generation) return garde;
    TypeRCR cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    int32_t premier = 0;
    const int32_t nombre = IndexRessourceCours->CompterEgaux(cle, 2, premier);
    garde = {generation, premier, nombre};
    return garde;
}

int32_t TXiRelationCoursRessource_Base::RangDesLiensDeLaRessource(TypeGenreRessource AGenre,
                                                                  uint32_t ARessource) {
    return RangsDeLaRessource(AGenre, ARessource).Rang;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDeLaRessource(uint32_t ARessource,
                                                                                   TypeGenreRessource AGenre) {
    const std::span<const uint32_t> liens = LiensDeLaRessource(AGenre, ARessource);
    return {liens.begin(), liens.end()};
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDeLaRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> relations;
    for (uint32_t relation : LiensDeLaRessource(AGenre, ARessource))
        if (RencontreDomaine(GetArticleExistant(relation)->Contenu(), ADomaine)) relations.push_back(relation);
    return relations;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::NumerosRelationsDeLaRessourceParStatut(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    bool AToutesSemaines) {
    std::vector<uint32_t> relations;
    if (!FCours) return relations;
    for (uint32_t relation : LiensDeLaRessource(AGenre, ARessource)) {
        const TypeRCR& r = GetArticleExistant(relation)->Contenu();
        if (!AToutesSemaines && !RencontreDomaine(r, ADomaine)) continue;
        if (AStatuts.Contains(FCours->GetArticleExistant(r.NumeroCours)->Contenu().StatutCours))
            relations.push_back(relation);
    }
    return relations;
}

TypeEnsembleCardinal TXiRelationCoursRessource_Base::NumerosCoursDeLaRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    TypeEnsembleParenteCours AParentesExclues, bool AToutesSemaines) {
    TypeEnsembleCardinal cours;
    if (!FCours) return cours;
    // The links come in ascending course order: each kept course is appended.
    const uint64_t semaines = ADomaine.Semaines();
    uint32_t precedent = 0;
    for (const TypeCoursEtSemainesRelation& l : CoursEtSemainesDeLaRessource(AGenre, ARessource)) {
        if (!AToutesSemaines && (l.Semaines & semaines) == 0) continue;
        if (l.Cours == precedent || !FCours->Existe(l.Cours)) continue;
        const TypeCours& c = *static_cast<const TypeCours*>(FCours->RecordDe(l.Cours));
        if (AStatuts.Contains(c.StatutCours) && !AParentesExclues.Contains(c.Parente)) {
            cours.Add(l.Cours);
            precedent = l.Cours;
        }
    }
    return cours;
}

TypeListeNumerosEtDomaines TXiRelationCoursRessource_Base::DomainesDesCoursDeLaRessource(TypeGenreRessource AGenre,
                                                                                        uint32_t ARessource,
                                                                                        TypeEnsembleStatut AStatuts,
                                                                                        const TypeDomaine& ADomaine) {
    TypeListeNumerosEtDomaines domaines;
    for (uint32_t relation : NumerosRelationsDeLaRessourceParStatut(AGenre, ARessource, AStatuts, ADomaine, false)) {
        const TypeRCR& r = GetArticleExistant(relation)->Contenu();
        domaines.Ajouter(r.NumeroCours, r.DomaineRelation, 1);
    }
    return domaines;
}

// Per link ----------------------------------------------------------------------------------------------

bool TXiRelationCoursRessource_Base::GenreEtNumeroDeLaRelation(uint32_t ARelation, TypeGenreRessource& AGenre,
                                                              uint32_t& ARessource) const {
    TArticle<TypeRCR>* article;
    if (!TryGetArticle(ARelation, article)) {
        ARessource = 0;
        return false;
    }
    AGenre = article->Contenu().GenreRessource;
    ARessource = article->Contenu().NumeroRessource;
    return true;
}

uint32_t TXiRelationCoursRessource_Base::MatiereDeLaRelation(uint32_t ARelation) const {
    const TypeRCR& r = GetArticleExistant(ARelation)->Contenu();
    if (r.GenreRessource == Professeur && (!FMatieres || r.NumeroMatiere != FMatieres->NumeroMatiereVide()))
        return r.NumeroMatiere;
    return FCours->GetArticleExistant(r.NumeroCours)->Contenu().NumeroMatiere;
}

uint32_t TXiRelationCoursRessource_Base::PonderationDeLaRelation(uint32_t ARelation) const {
    const TypeRCR& r = GetArticleExistant(ARelation)->Contenu();
    if (r.GenreRessource == Professeur && r.NumeroPonderation != 0) return r.NumeroPonderation;
    return FCours->GetArticleExistant(r.NumeroCours)->Contenu().NumeroPonderation;
}

TypeEnsembleCardinal TXiRelationCoursRessource_Base::NumerosMatieresDuProfesseurDansClasse(
    uint32_t AProfesseur, uint32_t AClasse, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    bool AToutesSemaines) {
    TypeEnsembleCardinal matieres;
    for (uint32_t relation :
         NumerosRelationsDeLaRessourceParStatut(Professeur, AProfesseur, AStatuts, ADomaine, AToutesSemaines)) {
        if (AClasse != 0 && PremiereClasseDuCours(GetArticleExistant(relation)->Contenu().NumeroCours) != AClasse)
            continue;
        matieres.Add(MatiereDeLaRelation(relation));
    }
    return matieres;
}

uint32_t TXiRelationCoursRessource_Base::RelationHomologue(uint32_t ARelation, uint32_t AAutreCours) {
    TypeRCR relation;
    if (!TryLireArticle(ARelation, relation)) return 0;
    const std::vector<uint32_t> ici =
        NumerosRelationsDuCoursEtDeLaRessource(relation.NumeroCours, relation.GenreRessource, relation.NumeroRessource);
    const auto position = std::find(ici.begin(), ici.end(), ARelation);
    if (position == ici.end()) return 0;
    const std::vector<uint32_t> la =
        NumerosRelationsDuCoursEtDeLaRessource(AAutreCours, relation.GenreRessource, relation.NumeroRessource);
    const size_t rang = size_t(position - ici.begin());
    return rang < la.size() ? la[rang] : 0;
}

TypeEnsembleChampsRelationCours TXiRelationCoursRessource_Base::ChampsModifies(const TypeRCR& A, const TypeRCR& B) {
    TypeEnsembleChampsRelationCours champs;
    const bool differences[] = {A.NumeroCours != B.NumeroCours,
                                A.NumeroRessource != B.NumeroRessource,
                                A.GenreRessource != B.GenreRessource,
                                A.NomGroupe != B.NomGroupe,
                                !(A.DomaineRelation == B.DomaineRelation),
                                A.NumeroAlternance != B.NumeroAlternance,
                                A.NumeroPonderation != B.NumeroPonderation,
                                A.NumeroMatiere != B.NumeroMatiere,
                                A.RessourceObligatoire != B.RessourceObligatoire};
    for (uint8_t i = 0; i < std::size(differences); ++i)
        if (differences[i]) champs.Include(i);
    return champs;
}

void TXiRelationCoursRessource::RemplirArticleDefaut(TypeRCR& ARecord) {
    TXiRelationCoursRessource_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreRessource = Professeur;
    ARecord.DomaineRelation = CDomainePlein;
    if (FAlternances) ARecord.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    if (FMatieres) ARecord.NumeroMatiere = FMatieres->NumeroMatiereVide();
    ARecord.RessourceObligatoire = true;
}
