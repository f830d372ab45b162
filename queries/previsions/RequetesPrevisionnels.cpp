#include "queries/previsions/RequetesPrevisionnels.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/text/PaletteCouleurs.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesPrevisionnels)

std::vector<uint32_t> TRequetesPrevisionnels::ServicesDeLAlignement(uint32_t AAlignement) {
    std::vector<uint32_t> services;
    for (uint32_t alignementMatiere : FAlignementsMatiere->NumerosAlignementsMatiereDeLAlignement(AAlignement))
        for (uint32_t s : FServices->NumerosServicesPrevDeLAlignementMatiere(alignementMatiere)) services.push_back(s);
    return services;
}

TypeDuree TRequetesPrevisionnels::DureeCompositionsCoursPrevisionnel(const TypeCoursPrevisionnel& ACours,
                                                                     bool APondere) {
    TypeDuree duree;
    for (const TypeCompositionCoursPrev& c : ACours.ListeCompositions) {
        if (c.NombreCours == 0) continue;
        TypeDuree d = c.DureeCours * double(c.NombreCours);
        if (c.Quinzaine) d = d / 2.0;
        if (c.Dedoublement) d = d * 2.0;
        duree.Inc(d);
    }
    if (!APondere) return duree;
    uint32_t service = ACours.NumeroServicePrev;
    if (service == 0) {
        const std::vector<uint32_t> services = ServicesDeLAlignement(ACours.NumeroAlignementPrev);
        if (!services.empty()) service = services.front();
    }
    TypeServicePrevisionnel s;
    TypePonderation p;
    if (FServices->TryLireArticle(service, s) && FPonderations->TryLireArticle(s.NumeroPonderation, p))
        duree = duree * FPonderations->Coefficient(s.NumeroPonderation);
    return duree;
}

TypeDuree TRequetesPrevisionnels::DureeCoursPrevisionnel(uint32_t ACours, bool APondere) {
    TypeCoursPrevisionnel c;
    return FCours->TryLireArticle(ACours, c) ? DureeCompositionsCoursPrevisionnel(c, APondere) : TypeDuree();
}

TypeListeCompositionCoursPrev TRequetesPrevisionnels::CompositionParDefaut(TypeDuree ADuree, bool ADedoublement) const {
    TypeListeCompositionCoursPrev liste;
    if (!(TypeDuree() < ADuree)) return liste;
    const TypeDuree S = FGrille->DureeSequence();
    auto proposer = [&](uint32_t ANombre, TypeDuree ALongueur) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = ALongueur;
        c.Dedoublement = ADedoublement;
        liste.Append(c);
    };
    if (!(ADuree < S * 8.0)) {
        const int32_t g = Div(ADuree, S * 3.0);
        proposer(uint32_t(g), S * 3.0);
        const TypeDuree reste = ADuree - S * 3.0 * double(g);
        if (TypeDuree() < reste) proposer(1, reste);
        return liste;
    }
    // Rows of S, then of 2S, and what they take of D, by the number of sequences in D.
    struct TRangee {
        uint32_t DeS, De2S, Pris;
    };
    static constexpr TRangee Rangees[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 1}, {2, 0, 2},
                                           {3, 0, 3}, {2, 1, 4}, {3, 1, 5}, {2, 2, 6}};
    int32_t rang = 7;
    while (rang > 0 && ADuree < S * double(rang)) --rang;
    if (rang < 2) {
        proposer(1, ADuree);
        return liste;
    }
    const TRangee& r = Rangees[rang];
    proposer(r.DeS, S);
    if (r.De2S > 0) proposer(r.De2S, S * 2.0);
    const TypeDuree reste = ADuree - S * double(r.Pris);
    if (!(TypeDuree() < reste)) return liste;
    if (reste == S) {
        TypeCompositionCoursPrev premiere = liste.GetVal(0);
        ++premiere.NombreCours;
        liste.SetValVerifiee(0, premiere);
    } else {
        proposer(1, reste);
    }
    return liste;
}

uint32_t TRequetesPrevisionnels::NiveauDeLAlignement(uint32_t AAlignement) {
    const std::vector<uint32_t> services = ServicesDeLAlignement(AAlignement);
    if (services.empty()) return 0;
    bool lu = false;
    uint32_t niveau = 0;
    TypeServicePrevisionnel s;
    TypeClassePrev c;
    for (uint32_t service : services) {
        if (!FServices->TryLireArticle(service, s) || !FClasses->TryLireArticle(s.NumeroClassePrev, c)) continue;
        if (lu && c.NumeroNiveau != niveau) return 0;
        niveau = c.NumeroNiveau;
        lu = true;
    }
    return lu ? niveau : NiveauIllisible;
}

TColor TRequetesPrevisionnels::CouleurAlignementPourNiveau(uint32_t ANiveau) {
    std::array<uint32_t, PaletteCouleurs.size()> comptes{};
    TypeAlignementPrevisionnel a;
    for (uint32_t alignement : *FAlignements) {
        if (!FAlignements->TryLireArticle(alignement, a) || NiveauDeLAlignement(alignement) != ANiveau) continue;
        const auto trouve = std::find(PaletteCouleurs.begin(), PaletteCouleurs.end(), a.Couleur);
        if (trouve != PaletteCouleurs.end()) ++comptes[size_t(trouve - PaletteCouleurs.begin())];
    }
    return PaletteCouleurs[size_t(std::min_element(comptes.begin(), comptes.end()) - comptes.begin())];
}
