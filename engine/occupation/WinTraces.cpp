#include "engine/occupation/WinTraces.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/AssociationsCardinal.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinDispo.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <array>

// Fractions ------------------------------------------------------------------------------------

int64_t PGCD(int64_t A, int64_t B) {
    return B == 0 ? A : PGCD(B, A % B);
}

void NormaliserFraction(TypeFraction& AFraction) {
    if (AFraction.Denominateur == 0) return;
    if (AFraction.Denominateur < 0) {
        AFraction.Numerateur = -AFraction.Numerateur;
        AFraction.Denominateur = -AFraction.Denominateur;
    }
    int64_t d = PGCD(AFraction.Numerateur, AFraction.Denominateur);
    if (d < 0) d = -d;
    if (d >= 2) {
        AFraction.Numerateur /= d;
        AFraction.Denominateur /= d;
    }
}

TypeFraction Fraction(int64_t ANumerateur, int64_t ADenominateur) {
    TypeFraction f{ANumerateur, ADenominateur};
    NormaliserFraction(f);
    return f;
}

TypeFraction SommeFractions(const TypeFraction& A, const TypeFraction& B) {
    return Fraction(A.Numerateur * B.Denominateur + B.Numerateur * A.Denominateur, A.Denominateur * B.Denominateur);
}

TypeFraction QuotientFractions(const TypeFraction& A, const TypeFraction& B) {
    return Fraction(A.Numerateur * B.Denominateur, A.Denominateur * B.Numerateur);
}

// The rate ---------------------------------------------------------------------------------------

namespace {

bool EstPlaceTraces(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// The place of a placed course in the week (a child's through its father); False when it has
// none within the week or its father is missing.
bool PlaceDansLaSemaine(const TXiCours& ACours, const TypeCours& ACoursLu, uint32_t APlacesParSemaine,
                        uint32_t& APlace) {
    if (ACoursLu.Parente == CoursFils && !ACours.Existe(ACoursLu.NumeroCoursPere)) return false;
    APlace = ACours.PlaceEffective(ACoursLu);
    return APlace < APlacesParSemaine;
}

// The lunch services of the grid as the rate reads them.
struct TypeServicesMidi {
    bool Actif = false;        // lunch management on
    bool AvecService = false;  // at least one active service
    uint32_t DebutMin = 0;     // earliest start of the active services
    uint32_t FinMax = 0;       // latest end (the place after it)
    uint32_t DureeMin = 0;     // the shortest active service
};

TypeServicesMidi ServicesMidi(const TParametresGrille& AGrille) {
    TypeServicesMidi s;
    const TypeDemiPension& dp = AGrille.DemiPension();
    s.Actif = dp.FActivation;
    for (const TypeServiceDemiPension& service : dp.FServices) {
        if (!service.FServiceActif) continue;
        const uint32_t duree = service.FFinService > service.FDebutService ? service.FFinService - service.FDebutService : 0;
        if (!s.AvecService) {
            s.DebutMin = service.FDebutService;
            s.FinMax = service.FFinService;
            s.DureeMin = duree;
            s.AvecService = true;
            continue;
        }
        s.DebutMin = std::min(s.DebutMin, service.FDebutService);
        s.FinMax = std::max(s.FinMax, service.FFinService);
        s.DureeMin = std::min(s.DureeMin, duree);
    }
    return s;
}

// Reused from one rate to the next: the rate is asked at every change of the evaluated course
// or resource, so its buffers are kept rather than made again.
struct TTampons {
    TAssociationCardinalDomaine Indisponibilites;  // place -> weeks
    std::vector<uint32_t> CoursMidi;              // lunch-covering courses, each once
    std::vector<uint32_t> PlacesSurIndisponibles; // sorted set of places
    std::vector<TypeFacteurPartie> Facteurs;
    std::vector<uint32_t> Parties;
    std::vector<uint64_t> Liens;
    std::vector<uint8_t> Marques;
};

TTampons& Tampons() {
    static TTampons t;
    return t;
}

void AjouterUnique(std::vector<uint32_t>& AEnsemble, uint32_t AValeur) {
    auto it = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), AValeur);
    if (it == AEnsemble.end() || *it != AValeur) AEnsemble.insert(it, AValeur);
}

class TCalculTaux {
public:
    TCalculTaux(TBaseXiBrv& ABase, uint8_t AOptions, const TypeDomaine& ADomaine)
        : FBase(ABase), FGrille(*ABase.ParametresGrille()), FOptions(AOptions),
          FMidi(ServicesMidi(*ABase.ParametresGrille())), FTampons(Tampons()) {
        FD = (ADomaine - ABase.RequetesDomaines()->DomaineAnneeScolaire()) * CDomainePlein;
        FW = FD.NombreSemaines();
        FTampons.CoursMidi.clear();
    }

    int32_t Taux(TypeGenreRessource AGenre, uint32_t ANumero) {
        TypeFraction demande = Demande(AGenre, ANumero);
        if (AGenre == Classe) {
            NombrePartiesSimultanees(&FBase, ANumero, FTampons.Facteurs);
            for (const TypeFacteurPartie& p : FTampons.Facteurs)
                demande = SommeFractions(demande, QuotientFractions(Demande(PartieDivision, p.Partie),
                                                                    Fraction(p.Facteur, 1)));
        }
        const TypeFraction r = QuotientFractions(demande, Capacite(AGenre, ANumero));
        if (r.Denominateur == 0) return TauxOccupationPlein;
        return int32_t((100 * r.Numerateur) / r.Denominateur);
    }

private:
    TBaseXiBrv& FBase;
    const TParametresGrille& FGrille;
    uint8_t FOptions;
    TypeServicesMidi FMidi;
    TTampons& FTampons;
    TypeDomaine FD;
    int64_t FW = 0;

    // Step 2: (sum of weeks x length) / (2 W) over the resource and, for a room of several
    // occurrences, the rooms it groups.
    TypeFraction Demande(TypeGenreRessource AGenre, uint32_t ANumero) {
        int64_t somme = 0;
        auto ressource = [&](TBaseXiBrv*, void* AR) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
            somme += DemandeDe(r->Genre, r->Numero);
            return false;
        };
        ParcourirRessourceEtLieesNumero(&FBase, AGenre, ANumero, ressource, nullptr, AGenre == Salle, false, false,
                                        false);
        return Fraction(somme, 2 * FW);
    }

    int64_t DemandeDe(TypeGenreRessource AGenre, uint32_t ANumero) {
        TXiCours* cours = FBase.XiCours();
        int64_t somme = 0;
        uint32_t dernier = 0;
        auto unCours = [&](TBaseXiBrv*, void*) {
            const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
            // Several links of the resource to one course make one course.
            if (n == dernier) return false;
            dernier = n;
            const TypeCours& c = cours->Courant().Contenu;
            if ((FOptions & OptionTauxAvecCoursPlaces) && EstPlaceTraces(c) && CouvreMidi(c, AGenre, ANumero))
                AjouterUnique(FTampons.CoursMidi, n);
            if (c.Parente == CoursPere || ((FOptions & OptionTauxCoursPlacesSeulement) && !EstPlaceTraces(c)))
                return false;
            int64_t w = (FD * c.DomainePotentiel).NombreSemaines();
            if (c.Periode == SemaineAB || w == 1) w *= 2;
            somme += w * int64_t(c.Duree);
            return false;
        };
        ParcourirCoursDeRessource(&FBase, AGenre, ANumero, EnseignementNormal, unCours, nullptr, {}, FD);
        return somme;
    }

    // The placed course spans the lunch services of a lunch day of the resource.
    bool CouvreMidi(const TypeCours& ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
        const uint32_t ppj = FGrille.PlacesParJour();
        uint32_t place;
        if (!FMidi.AvecService || ppj == 0 ||
            !PlaceDansLaSemaine(*FBase.XiCours(), ACours, FGrille.PlacesParSemaine(), place))
            return false;
        const uint32_t debut = place % ppj;
        return debut <= FMidi.DebutMin && debut + ACours.Duree >= FMidi.FinMax &&
               JourDemiPensionDeRessource(&FBase, place / ppj, AGenre, ANumero);
    }

    // The places per week in the grid's free half-days.
    int64_t PlacesDemiJourneesLibres() const {
        const TypeDemiJoursLibres& libres = FGrille.JoursLibres();
        const TypeDemiPension& dp = FGrille.DemiPension();
        const int64_t ppj = FGrille.PlacesParJour(), debut = dp.FDebutDemiPension, fin = dp.FFinDemiPension;
        int64_t n = 0;
        for (uint32_t j = 0; j < std::min<uint32_t>(FGrille.JoursParSemaine(), 7); ++j) {
            const bool matin = libres[Matin][j], apresMidi = libres[ApresMidi][j];
            if (matin) n += debut;
            if (apresMidi) n += ppj - fin;
            if (matin && apresMidi) n += fin - debut;
        }
        return n;
    }

    TypeFraction Capacite(TypeGenreRessource AGenre, uint32_t ANumero) {
        const uint32_t parSemaine = FGrille.PlacesParSemaine(), ppj = FGrille.PlacesParJour();
        int64_t c = int64_t(parSemaine) * FW;
        int64_t f = PlacesDemiJourneesLibres() * FW;

        // b. The unavailable places and their weeks.
        TAssociationCardinalDomaine& indispos = FTampons.Indisponibilites;
        indispos.Vider();
        TXiDisponibilite* dispos = FBase.XiDisponibilite();
        const bool souples = !(FOptions & OptionTauxSansIndispoSouples);
        auto indispo = [&](TBaseXiBrv*, void*) {
            const TypeDisponibilite& d = dispos->Courant().Contenu;
            if (d.GenreDisponibilite != GD_IndisponibiliteDure &&
                !(souples && d.GenreDisponibilite == GD_IndisponibiliteSouple))
                return false;
            const TypeDomaine semaines = d.DomaineDisponibilite * FD;
            if (semaines.EstVide() || parSemaine == 0) return false;
            for (uint32_t p = d.PlaceDebut; p <= std::min(d.PlaceFin, parSemaine - 1); ++p)
                indispos.UnirValeur(p, semaines);
            return false;
        };
        ParcourirDisponibilitesRessource(&FBase, AGenre, ANumero, -1, indispo, nullptr, false, FD, true);

        // Per (day, week), the unavailable places in the lunch window.
        std::array<std::array<int32_t, 53>, 7> midi{};
        const TypeDemiPension& dp = FGrille.DemiPension();
        uint32_t p;
        TypeDomaine w;
        for (bool encore = indispos.PremierCouple(p, w); encore; encore = indispos.CoupleSuivant(p, w)) {
            const int32_t n = w.NombreSemaines();
            c -= n;
            if (FGrille.EstPlaceDansDemiJourneeLibre(p)) f -= n;
            if (!FMidi.Actif || ppj == 0) continue;
            const uint32_t j = p / ppj, dansJour = p % ppj;
            // The lunch break ends at FFinDemiPension - 1, as everywhere else.
            if (j >= 7 || !FGrille.JoursConcernesDemiPension(j) || dansJour < dp.FDebutDemiPension ||
                dansJour >= dp.FFinDemiPension)
                continue;
            for (uint32_t s = 1; s <= 52; ++s)
                if (w.Contient(s)) ++midi[j][s];
        }

        // c. Each lunch day of each week keeps the shortest service free.
        if (FMidi.Actif) {
            const int64_t m = FMidi.DureeMin;
            for (uint32_t j = 0; j < 7; ++j) {
                if (!JourDemiPensionDeRessource(&FBase, j, AGenre, ANumero)) continue;
                for (uint32_t s = 1; s <= 52; ++s)
                    if (FD.Contient(s)) c -= std::max<int64_t>(0, m - midi[j][s]);
            }
            c += int64_t(FTampons.CoursMidi.size()) * m;
        }

        // d, e.
        c -= f;
        if (FOptions & OptionTauxAvecCoursPlaces) c += FW * PlacesCoursSurIndisponibilites(AGenre, ANumero);

        int64_t occurrences = 1;
        if (AGenre == Salle) {
            TypeSalle s;
            if (FBase.XiSalle()->TryLireArticle(ANumero, s)) occurrences = s.NombreDOccurences;
        }
        return Fraction(c * occurrences, FW);
    }

    // The places at which the resource's placed courses sit on its unavailable places or on
    // the grid's free half-days.
    int64_t PlacesCoursSurIndisponibilites(TypeGenreRessource AGenre, uint32_t ANumero) {
        std::vector<uint32_t>& places = FTampons.PlacesSurIndisponibles;
        places.clear();
        TXiCours* cours = FBase.XiCours();
        const bool souples = !(FOptions & OptionTauxSansIndispoSouples);
        auto unCours = [&](TBaseXiBrv*, void*) {
            const TypeCours& c = cours->Courant().Contenu;
            uint32_t debut;
            if (!EstPlaceTraces(c) || c.Parente == CoursPere ||
                !PlaceDansLaSemaine(*cours, c, FGrille.PlacesParSemaine(), debut))
                return false;
            for (uint32_t q = debut; q < debut + c.Duree; ++q)
                if (FGrille.EstPlaceDansDemiJourneeLibre(q) ||
                    PlaceIndisponiblePourRessource(&FBase, AGenre, ANumero, FD, q, souples))
                    AjouterUnique(places, q);
            return false;
        };
        TypeEnsembleStatut tous;
        for (TypeStatutCours s : TEnumInfo<TypeStatutCours>::Valeurs) tous.Include(s);
        ParcourirCoursDeRessourceParStatuts(&FBase, AGenre, ANumero, tous, unCours, nullptr, {}, FD);
        return int64_t(places.size());
    }
};

} // namespace

int32_t TauxOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base ? TauxOccupationRessource(base, AGenre, ANumero, AOptions, ADomaine) : 0;
}

int32_t TauxOccupationRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                const TypeDomaine& ADomaine) {
    if (!ABase) return 0;
    TCalculTaux calcul(*ABase, AOptions, ADomaine);
    return calcul.Taux(AGenre, ANumero);
}

bool JourDemiPensionDeRessource(TBaseXiBrv* ABase, uint32_t AJour, TypeGenreRessource AGenre, uint32_t ANumero) {
    const TParametresGrille& grille = *ABase->ParametresGrille();
    if (AJour >= 7 || !grille.JoursConcernesDemiPension(AJour)) return false;
    if (AGenre != Professeur && AGenre != Classe && AGenre != PartieDivision) return false;
    if (!(ABase->RequetesContraintes()->JoursDemiPensionRessource(AGenre, ANumero) >> AJour & 1)) return false;
    const TypeDemiJoursLibres& libres = grille.JoursLibres();
    return !(libres[Matin][AJour] && libres[ApresMidi][AJour]);
}

void NombrePartiesSimultanees(TBaseXiBrv* ABase, uint32_t AClasse, std::vector<TypeFacteurPartie>& AFacteurs) {
    AFacteurs.clear();
    std::vector<uint32_t>& parties = Tampons().Parties;
    parties.clear();
    auto partie = [&](TBaseXiBrv*, void*) {
        parties.push_back(NumeroRessourceCourante(ABase, PartieDivision));
        return false;
    };
    ParcourirPartiesDeLaClasse(ABase, AClasse, partie, nullptr);
    const size_t n = parties.size();
    // The relation bits, row by row.
    std::vector<uint64_t>& liens = Tampons().Liens;
    const size_t mots = (n + 63) / 64;
    liens.assign(n * mots, 0);
    auto lie = [&](size_t i, size_t j) { return (liens[i * mots + j / 64] >> (j % 64) & 1) != 0; };
    TXiRelationPartiesDeClasse* relations = ABase->XiRelationPartiesDeClasse();
    for (size_t i = 0; i < n; ++i)
        for (uint32_t autre : relations->NumerosPartiesLiees(parties[i])) {
            const auto it = std::find(parties.begin(), parties.end(), autre);
            if (it == parties.end()) continue;
            const size_t j = size_t(it - parties.begin());
            liens[i * mots + j / 64] |= uint64_t(1) << (j % 64);
            liens[j * mots + i / 64] |= uint64_t(1) << (i % 64);
        }
    std::vector<uint8_t>& marque = Tampons().Marques;
    marque.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        int32_t k = 1;
        for (size_t j = 0; j < n; ++j) {
            marque[j] = j == i || lie(i, j);
            if (!marque[j]) ++k;
        }
        // Drop the part with the most links among those left until none is linked to another.
        while (k > 1) {
            size_t meilleure = n;
            int32_t plus = 0;
            for (size_t x = 0; x < n; ++x) {
                if (marque[x]) continue;
                int32_t compte = 0;
                for (size_t y = x + 1; y < n; ++y)
                    if (!marque[y] && lie(x, y)) ++compte;
                if (compte > plus) {
                    plus = compte;
                    meilleure = x;
                }
            }
            if (plus == 0) break;
            marque[meilleure] = true;
            --k;
        }
        AFacteurs.push_back({parties[i], k});
    }
}
