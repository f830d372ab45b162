#include "queries/cours/RequetesCoursDeRessource.h"

#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

TLX_CLASS_IMPL(TRequetesCoursDeRessource)

namespace {
using TRelation = TypeRelationCoursRessource;
constexpr TypeGenreRessource TousGenres[] = {Professeur, Groupe, Classe, PartieDivision, Salle};
constexpr uint32_t ToutesSallesDuGroupe = 7;
} // namespace

std::vector<TypeGenreRessourceEtNumero> TRequetesCoursDeRessource::Liees(TypeGenreRessource AGenre,
                                                                         uint32_t ARessource,
                                                                         TOptionsLiens AOptions) const {
    TypeListeGenreRessourceEtNumero liste;
    FRessources->RessourcesLiees(AGenre, ARessource, AOptions.Membres, AOptions.Parents, AOptions.Groupes,
                                 AOptions.FamilleSalles, liste);
    std::vector<TypeGenreRessourceEtNumero> v;
    for (const TypeGenreRessourceEtNumero& r : liste) v.push_back(r);
    return v;
}

// Finding a link ----------------------------------------------------------------------------

bool TRequetesCoursDeRessource::RelationDeLaRessourceDansLeCours(TypeGenreRessource AGenre,
                                                                 uint32_t ARessource, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine,
                                                                 std::span<const uint32_t> AExclues,
                                                                 uint32_t& ARelation) {
    // Read in the resource's compact (course, link, weeks) array, where its links lie by course
    // and, for one course, by ascending number as in the by-course index: the callers ask this
    // for the courses of one resource after another (its occupation count, an evaluation's
    // masks), so the resource's array stays at hand where each course's links would be read
    // from wherever they lie.
    const std::span<const TypeCoursEtSemainesRelation> liens =
        FRelations->CoursEtSemainesDeLaRessource(AGenre, ARessource);
    auto l = std::lower_bound(liens.begin(), liens.end(), ACours,
                              [](const TypeCoursEtSemainesRelation& E, uint32_t C) { return E.Cours < C; });
    const uint64_t semaines = ADomaine.Bits() & MasqueBitsDomaine;
    for (; l != liens.end() && l->Cours == ACours; ++l) {
        if ((l->Semaines & semaines) == 0) continue;
        if (std::find(AExclues.begin(), AExclues.end(), l->Lien) == AExclues.end()) {
            ARelation = l->Lien;
            return true;
        }
    }
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceDansCours(
    uint32_t& ARelation, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
    const TypeDomaine& ADomaine, bool AAvecFils, std::span<const uint32_t> AExclues) {
    if (RelationDeLaRessourceDansLeCours(AGenre, ARessource, ACours, ADomaine, AExclues, ARelation))
        return true;
    if (AAvecFils) {
        TOptionsLiens o;
        o.Parents = AGenre == PartieDivision;
        o.Membres = AGenre == Classe;
        const std::vector<TypeGenreRessourceEtNumero> liees = Liees(AGenre, ARessource, o);
        for (uint32_t fils : FCours->NumerosCoursFils(ACours))
            for (const TypeGenreRessourceEtNumero& r : liees)
                if (RelationDeLaRessourceDansLeCours(r.Genre, r.Numero, fils, ADomaine, AExclues, ARelation))
                    return true;
    }
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::ChercherAutreCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                              uint32_t ACours, const TypeDomaine& ADomaine,
                                                              bool AAvecFils,
                                                              std::span<const uint32_t> AExclues) {
    uint32_t relation;
    return ChercherRelationDeRessourceDansCours(relation, AGenre, ARessource, ACours, ADomaine, AAvecFils,
                                                AExclues);
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceDansFamille(
    uint32_t& ARelation, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
    const TypeDomaine& ADomaine, bool AEtendu, bool ARestreint, bool AFamille,
    std::span<const uint32_t> AExclues) {
    ARelation = 0;
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return false;
    TOptionsLiens o;
    if (AEtendu) {
        o.Parents = AGenre != Salle;
        o.Membres = AGenre != Salle && !(AGenre != Classe && ARestreint);
    } else {
        o.Parents = AGenre == PartieDivision;
        o.Membres = AGenre == Classe;
    }
    const std::vector<TypeGenreRessourceEtNumero> candidats = Liees(AGenre, ARessource, o);
    const std::vector<uint32_t> cours =
        c.Parente == CoursPere && AFamille ? FCours->NumerosCoursFils(ACours) : std::vector<uint32_t>{ACours};
    for (uint32_t k : cours)
        for (const TypeGenreRessourceEtNumero& r : candidats)
            if (RelationDeLaRessourceDansLeCours(r.Genre, r.Numero, k, ADomaine, AExclues, ARelation))
                return true;
    return false;
}

bool TRequetesCoursDeRessource::RessourceDansLaFamilleDuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                              uint32_t ACours, const TypeDomaine& ADomaine,
                                                              bool AEtendu, bool ARestreint, bool AFamille,
                                                              std::span<const uint32_t> AExclues) {
    uint32_t relation;
    return ChercherRelationDeRessourceDansFamille(relation, AGenre, ARessource, ACours, ADomaine, AEtendu,
                                                  ARestreint, AFamille, AExclues);
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourcesLieesDansCours(
    uint32_t& ARelation, uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre,
    const TypeDomaine& ADomaine, TOptionsLiens AOptions, TSet<TypeGenreRessource> AGenresSautes,
    std::span<const uint32_t> AExclues) {
    // A teacher, group or class comes first among its linked resources: when the course has it,
    // the others (for a class, its parts, searched in their index) are not needed.
    if ((AGenre == Professeur || AGenre == Groupe || AGenre == Classe) && !AGenresSautes.Contains(AGenre) &&
        RelationDeLaRessourceDansLeCours(AGenre, ARessource, ACours, ADomaine, AExclues, ARelation))
        return true;
    // Kept from one call to the next (its storage with it): the search below does not come back
    // here.
    thread_local TypeListeGenreRessourceEtNumero liees;
    FRessources->RessourcesLiees(AGenre, ARessource, AOptions.Membres, AOptions.Parents, AOptions.Groupes,
                                 AOptions.FamilleSalles, liees);
    for (const TypeGenreRessourceEtNumero& r : liees)
        if (!AGenresSautes.Contains(r.Genre) &&
            RelationDeLaRessourceDansLeCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::RessourceAbsenteDuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                        uint32_t ACours, const TypeDomaine& ADomaine,
                                                        bool AGroupeSeul) {
    if (AGenre == Salle && FSalles->EstMultiOccurrence(ARessource)) return true;
    const bool membres = AGenre == Groupe ? !AGroupeSeul : AGenre != Salle;
    std::vector<TypeGenreRessourceEtNumero> candidats;
    FRessources->RessourcesLieesEtendues(AGenre, ARessource, membres, AGenre != Salle, false, false,
                                         candidats);
    for (const TypeGenreRessourceEtNumero& r : candidats)
        if (!FRelations->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(ACours, r.Genre, r.Numero, ADomaine)
                 .empty())
            return false;
    return true;
}

bool TRequetesCoursDeRessource::CoursAvecAutreGroupeRecouvrant(uint32_t AGroupe, uint32_t ACours,
                                                               const TypeDomaine& ADomaine) {
    TRelation l;
    for (uint32_t n : FRelations->NumerosRelationsDuCoursParGenreSurDomaine(ACours, Groupe, ADomaine)) {
        FRelations->LireArticle(n, l);
        if (l.NumeroRessource != AGroupe &&
            FComposantes->GroupesOntComposanteCommune(AGroupe, l.NumeroRessource))
            return true;
    }
    return false;
}

uint8_t TRequetesCoursDeRessource::GroupesDeLaRessourceDansLesCours(TypeGenreRessource AGenre,
                                                                    uint32_t ARessource,
                                                                    std::span<const uint32_t> ACours,
                                                                    const TypeDomaine& ADomaine,
                                                                    uint32_t& AGroupe) {
    AGroupe = 0;
    if (AGenre != Classe && AGenre != PartieDivision) return 1;
    const std::vector<uint32_t> groupes = FComposantes->NumerosGroupesContenant(AGenre, ARessource);
    uint8_t bits = 0;
    const auto rencontre = [&](uint32_t K, TypeGenreRessource G, uint32_t Rs) {
        const uint32_t n = FRelations->ChercherRelation(K, G, Rs);
        TRelation l;
        return n != 0 && FRelations->TryLireArticle(n, l) && !l.DomaineRelation.EstDisjoint(ADomaine);
    };
    for (uint32_t k : ACours) {
        if (!rencontre(k, AGenre, ARessource)) continue;
        bool trouve = false;
        for (uint32_t h : groupes) {
            if (!rencontre(k, Groupe, h)) continue;
            trouve = true;
            const bool avaitSeul = bits & 1;
            bits |= 2;
            if (AGroupe == 0 && !avaitSeul)
                AGroupe = h;
            else if (h != AGroupe)
                AGroupe = 0;
        }
        if (!trouve) {
            bits |= 1;
            AGroupe = 0;
        }
        if (bits == 3) break;
    }
    return bits;
}

bool TRequetesCoursDeRessource::GroupeDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                               uint32_t ACours, const TypeDomaine& ADomaine,
                                                               uint32_t& AGroupe) {
    const uint32_t un[] = {ACours};
    return (GroupesDeLaRessourceDansLesCours(AGenre, ARessource, un, ADomaine, AGroupe) & 2) != 0;
}

bool TRequetesCoursDeRessource::RessourceDansLeCoursParUnGroupe(TypeGenreRessource AGenre,
                                                                uint32_t ARessource, uint32_t ACours,
                                                                const TypeDomaine& ADomaine) {
    uint32_t groupe;
    return GroupeDeLaRessourceDansLeCours(AGenre, ARessource, ACours, ADomaine, groupe);
}

// Values of a course for a resource -------------------------------------------------------------

uint32_t TRequetesCoursDeRessource::ValeurDeLaRelation(TValeur AValeur, const TRelation& ARelation) const {
    switch (AValeur) {
    case TValeur::Matiere:
        return ARelation.NumeroMatiere;
    case TValeur::Ponderation:
        return ARelation.NumeroPonderation;
    default:
        return ARelation.NumeroAlternance;
    }
}

uint32_t TRequetesCoursDeRessource::ValeurDuCours(TValeur AValeur, uint32_t ACours) const {
    const TypeCours& c = FCours->GetArticleExistant(ACours)->Contenu();
    switch (AValeur) {
    case TValeur::Matiere:
        return c.NumeroMatiere;
    case TValeur::Ponderation:
        return c.NumeroPonderation;
    default:
        return c.NumeroAlternance;
    }
}

bool TRequetesCoursDeRessource::ValeurCompte(TValeur AValeur, uint32_t AValeurLue) const {
    switch (AValeur) {
    case TValeur::Matiere:
        return AValeurLue != FMatieres->NumeroMatiereVide();
    case TValeur::Ponderation:
        return AValeurLue != 0;
    default:
        return AValeurLue != FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    }
}

void TRequetesCoursDeRessource::ValeursDuCours(TValeur AValeur, uint32_t ACours, TypeGenreRessource AGenre,
                                               uint32_t ARessource, bool AAvecPropre,
                                               const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe) {
    // Read where it is stored (raises for a missing course, as reading a copy did): nothing
    // below writes the course table.
    const TypeCours& c = FCours->GetArticleExistant(ACours)->Contenu();
    if (c.Parente == CoursPere) {
        for (uint32_t fils : FCours->NumerosCoursFils(ACours))
            ValeursDuCours(AValeur, fils, AGenre, ARessource, false, ADomaine, AListe);
        if (AAvecPropre) AListe.push_back(ValeurDuCours(AValeur, ACours));
        return;
    }
    TOptionsLiens o;
    o.Parents = o.Membres = true;
    uint32_t relation;
    if (!ChercherRelationDeRessourcesLieesDansCours(relation, ACours, ARessource, AGenre, ADomaine, o, {},
                                                    {}))
        return;
    if (c.Parente == CoursFils) {
        AListe.push_back(ValeurDuCours(AValeur, ACours));
        if (AAvecPropre) AListe.push_back(ValeurDuCours(AValeur, c.NumeroCoursPere));
        return;
    }
    bool ajoute = false;
    if (AGenre != Salle) {
        // The course's teacher links (of this teacher only, for a teacher), read in the index:
        // the evaluation of a course asks this for each of its resources.
        TRelation cle{};
        cle.NumeroCours = ACours;
        cle.GenreRessource = Professeur;
        cle.NumeroRessource = ARessource;
        const bool unProfesseur = AGenre == Professeur;
        TParcoursIndex<TRelation> p = FRelations->ParcoursLiensDuCours(cle, unProfesseur ? 3 : 2);
        while (p.Suivant() && p.Article().NumeroCours == ACours && p.Article().GenreRessource == Professeur &&
               (!unProfesseur || p.Article().NumeroRessource == ARessource)) {
            const TRelation& l = p.Article();
            const uint32_t v = ValeurDeLaRelation(AValeur, l);
            if (l.DomaineRelation.EstDisjoint(ADomaine) || !ValeurCompte(AValeur, v)) continue;
            AListe.push_back(v);
            ajoute = true;
        }
    }
    if (AAvecPropre || !ajoute) AListe.push_back(ValeurDuCours(AValeur, ACours));
}

void TRequetesCoursDeRessource::MatieresDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                uint32_t ARessource, bool AAvecPropre,
                                                const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe) {
    ValeursDuCours(TValeur::Matiere, ACours, AGenre, ARessource, AAvecPropre, ADomaine, AListe);
}

void TRequetesCoursDeRessource::PonderationsDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                    uint32_t ARessource, bool AAvecPropre,
                                                    const TypeDomaine& ADomaine,
                                                    std::vector<uint32_t>& AListe) {
    ValeursDuCours(TValeur::Ponderation, ACours, AGenre, ARessource, AAvecPropre, ADomaine, AListe);
}

void TRequetesCoursDeRessource::AlternancesDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                   uint32_t ARessource, bool AAvecPropre,
                                                   const TypeDomaine& ADomaine,
                                                   std::vector<uint32_t>& AListe) {
    ValeursDuCours(TValeur::Alternance, ACours, AGenre, ARessource, AAvecPropre, ADomaine, AListe);
}

namespace {
// The only value of the list; the course's when there are several; 0 when none.
uint32_t ValeurUnique(const std::vector<uint32_t>& AListe, uint32_t AValeurDuCours) {
    if (AListe.empty()) return 0;
    for (uint32_t v : AListe)
        if (v != AListe.front()) return AValeurDuCours;
    return AListe.front();
}
} // namespace

uint32_t TRequetesCoursDeRessource::MatiereDuCoursPourLaRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                  uint32_t ARessource,
                                                                  const TypeDomaine& ADomaine) {
    const uint32_t propre = ValeurDuCours(TValeur::Matiere, ACours);
    if (AGenre == Professeur) {
        std::vector<uint32_t> liste;
        MatieresDuCours(ACours, Professeur, ARessource, false, ADomaine, liste);
        return ValeurUnique(liste, propre);
    }
    TOptionsLiens o;
    o.Parents = AGenre == PartieDivision;
    o.Membres = AGenre == Classe || AGenre == PartieDivision;
    uint32_t relation;
    return ChercherRelationDeRessourcesLieesDansCours(relation, ACours, ARessource, AGenre, ADomaine, o, {},
                                                      {})
               ? propre
               : 0;
}

uint32_t TRequetesCoursDeRessource::AlternanceDuCoursPourLaRessource(uint32_t ACours,
                                                                     TypeGenreRessource AGenre,
                                                                     uint32_t ARessource,
                                                                     const TypeDomaine& ADomaine,
                                                                     bool ASansImplicite) {
    TypeCours c;
    FCours->LireArticle(ACours, c);
    uint32_t r;
    if (AGenre == Professeur) {
        std::vector<uint32_t> liste;
        AlternancesDuCours(ACours, Professeur, ARessource, false, ADomaine, liste);
        r = ValeurUnique(liste, c.NumeroAlternance);
    } else {
        TOptionsLiens o;
        o.Parents = AGenre == PartieDivision;
        o.Membres = AGenre == Classe;
        uint32_t relation;
        r = ChercherRelationDeRessourcesLieesDansCours(relation, ACours, ARessource, AGenre, ADomaine, o, {},
                                                       {})
                ? c.NumeroAlternance
                : 0;
    }
    if (ASansImplicite && c.DomainePotentiel == CDomainePlein) {
        const auto predefinie = [&](TypeOrigineCreationAlternance O) {
            return r != 0 && r == FAlternances->NumeroAlternancePredefinie(O);
        };
        if ((c.Periode == SemaineAB && predefinie(OCA_Pre_H)) ||
            (c.Periode != SemaineAB && predefinie(OCA_Pre_Q)) ||
            (c.Periode == SemaineA && predefinie(OCA_Pre_Q1)) ||
            (c.Periode == SemaineB && predefinie(OCA_Pre_Q2)))
            r = 0;
    }
    return r;
}

TypeDuree TRequetesCoursDeRessource::DureeDeLaRessourceDansLeCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                                   int64_t AAlternance,
                                                                   const TypeDomaine& AD1,
                                                                   const TypeDomaine& AD2, TypeDuree ADuree,
                                                                   uint32_t ARessource) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return TypeDuree();
    uint32_t alternance;
    if (AAlternance != -1)
        alternance = uint32_t(AAlternance);
    else if (AGenre == Professeur || AGenre == Classe || AGenre == PartieDivision)
        alternance = AlternanceDuCoursPourLaRessource(ACours, AGenre, ARessource, CDomainePlein, false);
    else
        alternance = c.NumeroAlternance;
    const TypeDomaine w =
        AD2 * AD1 * FRelations->DomaineDeLaRessourceDansLeCours(AGenre, ARessource, ACours, AD2);
    int64_t n = 0, d = 0, r = 0, e = 0;
    TypeAlternance a;
    if (FAlternances->TryLireArticle(alternance, a) && a.Numerateur > 0) {
        n = a.Numerateur;
        d = FRequetesAlternance->NumerateurDuDomaine(c.DomainePotentiel, c.NumeroCalendrier);
        r = FRequetesAlternance->NumerateurDuDomaine(w, c.NumeroCalendrier);
        e = FRequetesAlternance->NumerateurDuDomaine(AD2, c.NumeroCalendrier);
    }
    if (n > 0 && e > 0 && d == r) {
        d = r = 1;
    } else if (n == 0 || d == 0 || r == 0 || e == 0) {
        n = FRequetesCours->NombreSemainesDuCours(c, CDomainePlein);
        d = FDomaines->NombreSemainesAvecCours(c.DomainePotentiel);
        r = FDomaines->NombreSemainesAvecCours(w);
        e = FDomaines->NombreSemainesAvecCours(AD2);
    }
    if (d == 0 || e == 0) return TypeDuree();
    return ADuree * double(n) / double(d) * double(r) / double(e);
}

// Resources of a course ---------------------------------------------------------------------------

void TRequetesCoursDeRessource::RessourcesDuCoursPourLaRessource(TypeGenreRessource AGenreVoulu,
                                                                 bool AAjouter,
                                                                 TypeTableauDeRessources& ASets, bool AGarder,
                                                                 const TypeDomaine& ADomaine,
                                                                 TOptionsLiens AOptions, uint32_t ARessource,
                                                                 TypeGenreRessource AGenre, uint32_t ACours) {
    if (!AGarder)
        for (TypeEnsembleCardinal& s : ASets) s.Clear();
    const auto sur = [&](TypeGenreRessource G, const TypeDomaine& U) {
        return FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, G, U);
    };
    const auto composantes = [&](bool AAjout) {
        for (uint32_t g : ASets[Groupe])
            for (const TypeGenreRessourceEtNumero& k : FComposantes->ComposantesDuGroupe(g))
                if (AAjout)
                    ASets[k.Genre].Add(k.Numero);
                else
                    ASets[k.Genre].Remove(k.Numero);
    };
    for (const TypeGenreRessourceEtNumero& r : Liees(AGenre, ARessource, AOptions)) {
        const TypeDomaine u =
            ADomaine * FRelations->DomaineDeLaRessourceDansLeCours(r.Genre, r.Numero, ACours, ADomaine);
        switch (AGenreVoulu) {
        case Professeur:
            ASets[Professeur].Add(sur(Professeur, u));
            break;
        case Groupe:
            ASets[Groupe].Add(sur(Groupe, u));
            if (AAjouter) composantes(true);
            break;
        case Classe:
        case PartieDivision:
            for (TypeGenreRessource g : {Groupe, Classe, PartieDivision}) ASets[g].Add(sur(g, u));
            composantes(AAjouter);
            break;
        case Salle:
            ASets[Salle].Add(sur(Salle, u));
            break;
        default:
            break;
        }
    }
}

void TRequetesCoursDeRessource::ListesRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                        TypeListesParGenre& AListes) {
    AListes.clear();
    if (!FCours->Existe(ACours)) return;
    for (TypeGenreRessource g : TousGenres) {
        TypeEnsembleCardinal s;
        TRelation l;
        for (uint32_t n : FRelations->NumerosRelationsDuCoursParGenreSurDomaine(ACours, g, ADomaine)) {
            FRelations->LireArticle(n, l);
            s.Add(l.NumeroRessource);
        }
        if (s.Count() == 0) continue;
        std::vector<uint32_t>& v = AListes[g];
        for (uint32_t n : s) v.push_back(n);
    }
}

bool TRequetesCoursDeRessource::MemesRessourcesQueLeCours(uint32_t ACours, const TypeListesParGenre& AListes,
                                                          const TypeDomaine& ADomaine) {
    TypeListesParGenre du;
    ListesRessourcesDuCours(ACours, ADomaine, du);
    for (TypeGenreRessource g : TousGenres) {
        const auto a = AListes.find(g);
        const auto b = std::as_const(du).find(g);
        const std::vector<uint32_t> va = a == AListes.end() ? std::vector<uint32_t>{} : a->second;
        const std::vector<uint32_t> vb = b == du.end() ? std::vector<uint32_t>{} : b->second;
        if (va != vb) return false;
    }
    return true;
}

void TRequetesCoursDeRessource::RessourcesPropresDuCours(uint32_t ACours, TypeTableauDeRessources& ASets) {
    ASets = FRelations->RessourcesDuCoursParGenre(ACours, CDomainePlein);
    TypeCours c;
    FCours->LireArticle(ACours, c);
    if (c.Parente == CoursFils) {
        const TypeEnsembleCardinal pere =
            FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(c.NumeroCoursPere, Groupe, CDomainePlein);
        TypeEnsembleCardinal gardes;
        for (uint32_t g : ASets[Groupe])
            if (pere.Contains(g)) gardes.Add(g);
        ASets[Groupe] = gardes;
    }
    for (uint32_t g : ASets[Groupe])
        for (const TypeGenreRessourceEtNumero& k : FComposantes->ComposantesDuGroupe(g))
            ASets[k.Genre].Remove(k.Numero);
}

TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsViaGroupesDuCours(uint32_t ACours,
                                                                           TypeGenreRessource AGenre,
                                                                           const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal r;
    if (AGenre != Classe && AGenre != PartieDivision) return r;
    TypeEnsembleCardinal composantes;
    for (uint32_t g : FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Groupe, ADomaine))
        for (uint32_t k : FComposantes->NumerosComposantesDuGroupeDeGenre(AGenre, g)) composantes.Add(k);
    TRelation l;
    for (uint32_t n : FRelations->NumerosRelationsDuCoursParGenreSurDomaine(ACours, AGenre, ADomaine)) {
        FRelations->LireArticle(n, l);
        if (composantes.Contains(l.NumeroRessource)) r.Add(n);
    }
    return r;
}

bool TRequetesCoursDeRessource::RessourcePropreDuCoursPere(TypeGenreRessource AGenre, uint32_t ARessource,
                                                           uint32_t ACours) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c) || c.Parente != CoursPere) return false;
    if (AGenre != Salle)
        return !RessourceDansLaFamilleDuCours(AGenre, ARessource, ACours, CDomainePlein, true, false, true,
                                              {});
    int32_t somme = 0;
    for (uint32_t fils : FCours->NumerosCoursFils(ACours))
        somme += NombreMaxCoursParSemaine(Salle, ARessource, fils, CDomainePlein, false);
    return somme < NombreMaxCoursParSemaine(Salle, ARessource, ACours, CDomainePlein, false);
}

// Courses and links of a resource -----------------------------------------------------------------

void TRequetesCoursDeRessource::RessourcesLieesPourCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                         bool AFamilleSalles, bool AMembres,
                                                         std::vector<TypeGenreRessourceEtNumero>& ALiees) {
    ALiees.clear();
    if (AFamilleSalles && AGenre == Salle) {
        uint32_t racine = FRelationsSalles->GroupeRacineDeLaSalle(ARessource);
        if (racine == 0) racine = ARessource;
        TypeGenreRessourceEtNumero r;
        r.Init(Salle, racine);
        ALiees.push_back(r);
        for (uint32_t s : FRelationsSalles->NumerosSallesDuGroupe(racine, ToutesSallesDuGroupe)) {
            r.Init(Salle, s);
            ALiees.push_back(r);
        }
        return;
    }
    TOptionsLiens o;
    o.Parents = AGenre != Salle;
    o.Membres = AMembres;
    ALiees = Liees(AGenre, ARessource, o);
}

TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeLaRessourceEtDesLiees(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    bool AFamilleSalles, bool AMembres) {
    std::vector<TypeGenreRessourceEtNumero> liees;
    RessourcesLieesPourCours(AGenre, ARessource, AFamilleSalles, AMembres, liees);
    TypeEnsembleCardinal r;
    for (const TypeGenreRessourceEtNumero& l : liees)
        if (l.Genre != Groupe)
            for (uint32_t n : FRelations->NumerosRelationsDeLaRessourceParStatut(l.Genre, l.Numero, AStatuts,
                                                                                 ADomaine, false))
                r.Add(n);
    return r;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeLaRessourceEtDesLiees(TypeGenreRessource AGenre,
                                                                             uint32_t ARessource,
                                                                             TypeEnsembleStatut AStatuts,
                                                                             const TypeDomaine& ADomaine,
                                                                             bool AFamilleSalles) {
    TypeEnsembleCardinal r;
    TRelation l;
    for (uint32_t n :
         RelationsDeLaRessourceEtDesLiees(AGenre, ARessource, AStatuts, ADomaine, AFamilleSalles, true)) {
        FRelations->LireArticle(n, l);
        r.Add(l.NumeroCours);
    }
    return r;
}

void TRequetesCoursDeRessource::CoursDeLaRessource(TypeEnsembleCardinal& ACours, TypeGenreRessource AGenre,
                                                   uint32_t ARessource, TypeEnsembleStatut AStatuts,
                                                   bool AParRelation, bool AToutesSemaines, bool AAvecVides,
                                                   const TypeDomaine& ADomaine) {
    if (!AAvecVides && !AToutesSemaines && ADomaine.EstVide()) return;
    const bool multiple = FRessources->NombreDOccurences(AGenre, ARessource) > 1;
    // The table keeps the (course, weeks) of the resource's links in ascending course order.
    const std::span<const TypeCoursEtSemainesRelation> liens =
        FRelations->CoursEtSemainesDeLaRessource(AGenre, ARessource);
    TypeEnsembleCardinal r;
    const uint64_t d = ADomaine.Semaines();
    for (size_t i = 0; i < liens.size(); ++i) {
        const uint32_t cours = liens[i].Cours;
        const TArticle<TypeCours>* article = FCours->GetArticle(cours, 0);
        if (!article || !AStatuts.Contains(article->Contenu().StatutCours)) continue;
        uint64_t w = liens[i].Semaines & MasqueBitsDomaine;
        // A resource of several occurrences counts the links of a course together: the
        // following links of the course are taken in here.
        if (multiple && !AParRelation)
            for (; i + 1 < liens.size() && liens[i + 1].Cours == cours; ++i)
                w |= liens[i + 1].Semaines & MasqueBitsDomaine;
        if (AToutesSemaines || (w & d) != 0 || (AAvecVides && w == 0)) r.Add(cours);
    }
    ACours = r;
}

int32_t TRequetesCoursDeRessource::NombreMaxCoursParSemaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                                            uint32_t ACours, const TypeDomaine& ADomaine,
                                                            bool AAvecLiees) {
    if (ADomaine.EstVide()) return 0;
    std::array<int32_t, 53> compteurs{};
    // One link with weeks (the usual case) makes 1 without counting per week.
    int32_t liens = 0;
    uint64_t premier = 0;
    auto compter = [&](uint64_t ASemaines) {
        for (uint64_t b = ASemaines; b; b &= b - 1) ++compteurs[size_t(std::countr_zero(b))];
    };
    // The course's links of the genre, read in the index: the evaluation of a course asks this
    // for each of its resources and makes no list for it.
    TRelation cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    TParcoursIndex<TRelation> p = FRelations->ParcoursLiensDuCours(cle, 2);
    while (p.Suivant() && p.Article().NumeroCours == ACours && p.Article().GenreRessource == AGenre) {
        const TRelation& l = p.Article();
        // Weeks 1 to 52 are counted.
        const uint64_t w = (l.DomaineRelation * ADomaine).Semaines() & MasqueBitsDomaine;
        if (w == 0) continue;
        if (l.NumeroRessource != ARessource &&
            !(AAvecLiees && FRessources->RessourcesSontLiees(AGenre, ARessource, l.NumeroRessource)))
            continue;
        if (++liens == 1) {
            premier = w;
            continue;
        }
        if (liens == 2) compter(premier);
        compter(w);
    }
    if (liens <= 1) return liens;
    return *std::max_element(compteurs.begin() + 1, compteurs.end());
}

void TRequetesCoursDeRessource::RelationsConcurrentesDuCours(uint32_t ACours, TypeEnsembleStatut AStatuts,
                                                             const TypeDomaine& ADomaine, bool AFamilleSalles,
                                                             bool AHorsPotentiel,
                                                             std::vector<TRelation>& ARelations) {
    ARelations.clear();
    TypeCours c;
    FCours->LireArticle(ACours, c);
    const TypeDomaine x = AHorsPotentiel ? ADomaine - c.DomainePotentiel : CDomaineVide;
    std::map<TypeGenreRessourceEtNumero, TypeDomaine> parRessource;
    TRelation l;
    for (uint32_t n : FRelations->NumerosRelationsDuCours(ACours)) {
        FRelations->LireArticle(n, l);
        if (l.GenreRessource == Groupe) continue;
        const TypeDomaine y = l.DomaineRelation * ADomaine + x;
        if (y.EstVide()) continue;
        std::vector<TypeGenreRessourceEtNumero> liees;
        RessourcesLieesPourCours(l.GenreRessource, l.NumeroRessource, AFamilleSalles, true, liees);
        for (const TypeGenreRessourceEtNumero& r : liees) parRessource[r].AjouterDomaine(y);
    }
    for (const auto& [ressource, y] : parRessource)
        for (uint32_t n : FRelations->NumerosRelationsDeLaRessourceParStatut(
                 ressource.Genre, ressource.Numero, AStatuts, y, false)) {
            FRelations->LireArticle(n, l);
            TRelation r{};
            r.NumeroCours = l.NumeroCours;
            r.GenreRessource = l.GenreRessource;
            r.NumeroRessource = l.NumeroRessource;
            r.DomaineRelation = l.DomaineRelation * y;
            ARelations.push_back(r);
        }
}
