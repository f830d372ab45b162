#include "queries/occupation/RequetesCacheOccupation.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesCacheOccupation)
TLX_CLASS_IMPL(TInfosRollbackCacheOccupation)

namespace {
uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero) {
    return uint64_t(AGenre) << 32 | ANumero;
}

bool CoursCompte(const TypeCours& ACours) {
    return ACours.StatutCours == EnseignementNormal && (ACours.Etat == Impose || ACours.Etat == Pose) &&
           ACours.Parente != CoursPere;
}

TypeDomaine SemainesDe(const TRequetesCacheOccupation::TypeComptesSemaines& AComptes) {
    TypeDomaine d;
    for (uint32_t s = 1; s <= 52; ++s)
        if (AComptes[s]) d.AjouterSemaine(s);
    return d;
}
} // namespace

void TRequetesCacheOccupation::EntrerRelation(const TypeRelationCoursRessource& ARelation,
                                              const TypeDomaine& ASemaines, bool AAjouter) {
    if (ARelation.GenreRessource != Classe && ARelation.GenreRessource != PartieDivision) return;
    const TArticle<TypeCours>* article = FCours->GetArticle(ARelation.NumeroCours, 0);
    if (!article || !CoursCompte(article->Contenu())) return;
    const TypeCours& c = article->Contenu();
    const TypeDomaine semaines = ASemaines * c.DomaineCours * ARelation.DomaineRelation;
    if (semaines.EstVide()) return;
    const uint32_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    const TypeDemiPension& dp = FGrille->DemiPension();
    const uint32_t debut = FCours->PlaceEffective(c);
    const uint32_t premiere = debut - debut % p;
    uint32_t s = debut % p;
    uint32_t e = s + c.Duree - 1;
    if (c.Duree == 0 || s >= dp.FFinDemiPension || e < dp.FDebutDemiPension) return;
    s = std::max(s, dp.FDebutDemiPension);
    e = std::min(e, dp.FFinDemiPension - 1);
    const uint64_t cle = Cle(ARelation.GenreRessource, ARelation.NumeroRessource);
    for (uint32_t place = premiere + s; place <= premiere + e; ++place) {
        if (place >= FOccupation.size()) break;
        TypeOccupationPlace& carte = FOccupation[place];
        if (AAjouter) {
            TypeComptesSemaines& comptes = carte[cle];
            for (uint32_t w = 1; w <= 52; ++w)
                if (semaines.Contient(w)) ++comptes[w];
        } else {
            const auto it = carte.find(cle);
            if (it == carte.end()) continue;
            bool reste = false;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (semaines.Contient(w) && it->second[w]) --it->second[w];
                reste = reste || it->second[w];
            }
            if (!reste) carte.erase(it);
        }
    }
}

TRequetesCacheOccupation::TypeFormeGrille TRequetesCacheOccupation::FormeGrille() const {
    TypeFormeGrille f;
    f.PlacesParSemaine = FGrille->PlacesParSemaine();
    f.PlacesParJour = FGrille->PlacesParJour();
    const TypeDemiPension& dp = FGrille->DemiPension();
    f.DebutDemiPension = dp.FDebutDemiPension;
    f.FinDemiPension = dp.FFinDemiPension;
    for (size_t k = 0; k < 4; ++k) {
        f.DebutServices[k] = dp.FServices[k].FDebutService;
        f.FinServices[k] = dp.FServices[k].FFinService;
        f.ServicesActifs[k] = dp.FServices[k].FServiceActif;
    }
    return f;
}

bool TRequetesCacheOccupation::SuivreGrille() {
    if (!FFormeConnue || FormeGrille() == FForme) return false;
    // Entries sit at the places of the former lunch break, maps are sized for the former week:
    // neither can be moved, both are rebuilt.
    Vider();
    InvaliderRemplissage();
    return true;
}

void TRequetesCacheOccupation::Initialiser(const TypeDomaine& ASemaines) {
    FRecalculComplet = true;
    FDomaineAJour = ASemaines;
    if (!FOccupation.empty() && FOccupation.size() != FGrille->PlacesParSemaine()) FOccupation.clear();
    FForme = FormeGrille();
    FFormeConnue = true;
    if (FOccupation.empty()) {
        FOccupation.assign(FGrille->PlacesParSemaine(), TypeOccupationPlace());
        InvaliderRemplissage();
    } else {
        for (TypeOccupationPlace& carte : FOccupation) carte.clear();
    }
    for (uint32_t n : *FRelations)
        EntrerRelation(*static_cast<const TypeRelationCoursRessource*>(FRelations->RecordDe(n)), ASemaines,
                       true);
}

void TRequetesCacheOccupation::MarquerCours(uint32_t ACours, const TypeDomaine& ASemaines, bool AAjouter) {
    if (FOccupation.empty() || SuivreGrille()) return;
    const TypeDomaine semaines = ASemaines * FDomaineAJour;
    TypeRelationCoursRessource l;
    for (uint32_t n : FRelations->NumerosRelationsDuCours(ACours)) {
        FRelations->LireArticle(n, l);
        EntrerRelation(l, semaines, AAjouter);
        if (l.GenreRessource == Classe) {
            FClassesARecalculer.insert(l.NumeroRessource);
        } else if (l.GenreRessource == PartieDivision) {
            TypePartieDeClasse partie;
            if (FParties->TryLireArticle(l.NumeroRessource, partie)) FClassesARecalculer.insert(partie.NumeroClasse);
        }
    }
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return;
    const uint32_t jour = FCours->PlaceEffective(c) / std::max<uint32_t>(1, FGrille->PlacesParJour());
    if (jour < 8) FJoursARecalculer |= uint8_t(1u << jour);
    FSemainesARecalculer.AjouterDomaine(ASemaines * c.DomaineCours);
}

void TRequetesCacheOccupation::AjouterCours(uint32_t ACours, const TypeDomaine& ASemaines) {
    MarquerCours(ACours, ASemaines, true);
}

void TRequetesCacheOccupation::EnleverCours(uint32_t ACours, const TypeDomaine& ASemaines) {
    MarquerCours(ACours, ASemaines, false);
}

TypeDomaine TRequetesCacheOccupation::SemainesOccupees(uint32_t APlace,
                                                       const TypeGenreRessourceEtNumero& ARessource,
                                                       const TypeDomaine& ASemaines) {
    SuivreGrille();
    if (FOccupation.empty())
        Initialiser(ASemaines);
    else if (!(ASemaines <= FDomaineAJour))
        Initialiser(ASemaines + FDomaineAJour);
    if (APlace >= FOccupation.size()) return CDomaineVide;
    const auto it = FOccupation[APlace].find(Cle(ARessource.Genre, ARessource.Numero));
    return it == FOccupation[APlace].end() ? CDomaineVide : SemainesDe(it->second);
}

void TRequetesCacheOccupation::ServicesUniques(std::span<const TypeGenreRessourceEtNumero> ARessources,
                                               uint32_t AJour, const TypeDomaine& ASemaines,
                                               std::array<TypeDomaine, 4>& AServices) {
    const TypeDemiPension dp = FGrille->DemiPension();
    const uint32_t p = FGrille->PlacesParJour();
    std::array<TypeDomaine, 4> libres{};
    for (size_t k = 0; k < 4; ++k) {
        const TypeServiceDemiPension& service = dp.FServices[k];
        if (!service.FServiceActif) continue;
        libres[k] = ASemaines;
        for (uint32_t place = service.FDebutService; place < service.FFinService; ++place)
            for (const TypeGenreRessourceEtNumero& r : ARessources)
                libres[k] = libres[k] - SemainesOccupees(AJour * p + place, r, ASemaines);
    }
    AServices = {};
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!ASemaines.Contient(w)) continue;
        int32_t seul = -1, nombre = 0;
        for (int32_t k = 0; k < 4; ++k)
            if (libres[size_t(k)].Contient(w)) {
                seul = k;
                ++nombre;
            }
        if (nombre == 1) AServices[size_t(seul)].AjouterSemaine(w);
    }
}

void TRequetesCacheOccupation::CalculerRemplissage(const TypeDomaine& ASemaines,
                                                   TypeTableauRemplissage& ATableau) {
    SuivreGrille();
    const uint32_t jours = std::min<uint32_t>(7, FGrille->JoursParSemaine());
    const uint32_t reservee = FClasses->NumeroClasseVide();
    // The classes' shares were computed over the weeks asked last: other weeks recompute them all.
    const bool complet = FRecalculComplet || !(FSemainesRemplissage == ASemaines);
    std::vector<TypeGenreRessourceEtNumero> ressources;
    // The class's share of the totals for one day, taken off the table and put back anew.
    auto recalculer = [&](uint32_t AClasse, uint32_t AJour) {
        std::array<TypeDomaine, 4>& part = FUniquesParClasse[AClasse][AJour];
        for (size_t k = 0; k < 4; ++k)
            for (uint32_t w = 1; w <= 52; ++w)
                if (part[k].Contient(w)) --ATableau[k][w - 1][AJour];  // element 0 is week 1
        part = {};
        if (AClasse == reservee || !FClasses->Existe(AClasse)) return;
        ressources.clear();
        TypeGenreRessourceEtNumero r;
        r.Init(Classe, AClasse);
        ressources.push_back(r);
        for (uint32_t partie : FParties->NumerosPartiesDeLaClasse(AClasse)) {
            r.Init(PartieDivision, partie);
            ressources.push_back(r);
        }
        ServicesUniques(ressources, AJour, ASemaines, part);
        for (size_t k = 0; k < 4; ++k)
            for (uint32_t w = 1; w <= 52; ++w)
                if (part[k].Contient(w)) ++ATableau[k][w - 1][AJour];
    };
    if (complet) {
        ATableau = {};
        FUniquesParClasse.clear();
        for (uint32_t classe : *FClasses) {
            if (classe == reservee) continue;
            for (uint32_t d = 0; d < jours; ++d) recalculer(classe, d);
        }
    } else {
        ATableau = FTableauRemplissage;
        for (uint32_t classe : FClassesARecalculer)
            for (uint32_t d = 0; d < jours; ++d)
                if (FJoursARecalculer & (1u << d)) recalculer(classe, d);
    }
    FTableauRemplissage = ATableau;
    FSemainesRemplissage = ASemaines;
    FRecalculComplet = false;
    FSemainesARecalculer.Vider();
    FJoursARecalculer = 0;
    FClassesARecalculer.clear();
}

void TRequetesCacheOccupation::InvaliderRemplissage() {
    FRecalculComplet = true;
    FSemainesARecalculer = CDomainePlein;
    const uint32_t jours = FGrille->PlacesParSemaine() / std::max<uint32_t>(1, FGrille->PlacesParJour());
    FJoursARecalculer = 0;
    for (uint32_t d = 0; d < std::min<uint32_t>(jours, 8); ++d) FJoursARecalculer |= uint8_t(1u << d);
}

// Snapshot and rollback -----------------------------------------------------------------------

TInfosRollbackCacheOccupation::TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache)
    : FCache(ACache), FOldDomaineAJour(ACache->FDomaineAJour), FOldOccupation(ACache->FOccupation),
      FOldForme(ACache->FForme), FOldFormeConnue(ACache->FFormeConnue) {}

void TInfosRollbackCacheOccupation::Rollback(bool) {
    FCache->FDomaineAJour = FOldDomaineAJour;
    FCache->FForme = FOldForme;
    FCache->FFormeConnue = FOldFormeConnue;
    if (FOldOccupation.empty() || FOldOccupation.size() != FCache->FOccupation.size()) {
        // No maps when the transaction opened, or maps rebuilt with another number of places
        // in the meantime: the snapshot does not fit them; drop them, to be rebuilt from the
        // links when next asked. Totals computed in the meantime count what is taken back:
        // recomputed in full.
        FCache->Vider();
        FCache->InvaliderRemplissage();
        return;
    }
    FCache->FOccupation = FOldOccupation;
    FCache->InvaliderRemplissage();
}
