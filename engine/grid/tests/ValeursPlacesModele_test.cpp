// The place-value grid against a straightforward model written from its rules: random small
// grids, courses, masks, exclusions and week sets; after every write, the weeks forbidden and
// the values at each (place, week), and at the end of each evaluation the diagnostics, the
// averages, minima and maxima. The model works week by week in 64-bit arithmetic and walks
// every offset of the mask, so it shares nothing with the grid's word-wide code.

#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/GrilleEssai.h"
#include "tables/common/TableauDomaine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int64_t CMax = 2147483647;  // the upper bound, where increments saturate
constexpr int64_t CAbsorbant = -CMax; // stays whatever is added

// ---------------------------------------------------------------------------------------------
// The model

// Saturating increment of one week's value.
int32_t ModeleIncrement(int32_t AValeur, int32_t AIncrement) {
    if (AIncrement == 0 || AValeur == CAbsorbant) return AValeur;
    const int64_t somme = int64_t(AValeur) + AIncrement;
    if (AIncrement > 0 && somme >= CMax) return int32_t(CMax);
    if (AIncrement < 0 && somme <= -CMax) return int32_t(-CMax + 1);
    return int32_t(somme);
}

// The running sum of the average: the infinities absorb, an infinite value makes the sum
// infinite, a finite sum stops at the bounds.
int64_t ModeleSommeSansDebordement(int64_t ASomme, int64_t AValeur) {
    if (ASomme == CMax || ASomme == -CMax) return ASomme;
    if (AValeur == CMax || AValeur == -CMax) return AValeur;
    const int64_t somme = ASomme + AValeur;
    if (somme > CMax) return CMax;
    if (somme <= -CMax) return -CMax + 1;
    return somme;
}

std::vector<uint32_t> SemainesDe(uint64_t ABits) {
    std::vector<uint32_t> semaines;
    for (uint32_t w = 1; w <= 52; ++w)
        if (ABits >> w & 1) semaines.push_back(w);
    return semaines;
}

TypeDomaine Domaine(uint64_t ABits) {
    return TypeDomaine::DepuisBits(ABits & MasqueBitsDomaine);
}

struct TModeleGrille {
    TModeleGrille(uint32_t AJours, uint32_t APlacesParJour)
        : PlacesParJour(APlacesParJour), NbPlaces(AJours * APlacesParJour), Valeurs(NbPlaces),
          Impossibles(NbPlaces), Suspectes(NbPlaces), Diagnostics(NbPlaces) {}

    uint32_t DebutJour(uint32_t APlace) const { return APlace / PlacesParJour * PlacesParJour; }

    // The start places whose span meets ADebut..AFin, with their weeks among ASemaines: every
    // offset of the mask that brings the start into the range adds its weeks.
    std::vector<std::pair<uint32_t, uint64_t>> Departs(uint64_t ASemaines, uint32_t ADebut, uint32_t AFin,
                                                       uint32_t ADuree, const std::vector<uint64_t>* AMasque,
                                                       const std::vector<uint64_t>* AExclus) const {
        std::vector<std::pair<uint32_t, uint64_t>> departs;
        if (AFin < ADebut) return departs;
        const int64_t debutJour = DebutJour(ADebut);
        const int64_t premier = ADuree == 0 ? ADebut : std::max<int64_t>(int64_t(ADebut) - ADuree + 1, debutJour);
        const int64_t dernier =
            std::min<int64_t>(AFin, int64_t(DebutJour(AFin)) + PlacesParJour - int64_t(ADuree));
        for (int64_t s = premier; s <= dernier; ++s) {
            uint64_t semaines = ASemaines;
            if (AMasque && ADebut == AFin) {
                semaines &= (*AMasque)[size_t(AFin - s)];
            } else if (AMasque) {
                semaines = 0;
                for (int64_t i = 0; i < int64_t(ADuree); ++i)
                    if (s + i >= ADebut && s + i <= AFin) semaines |= ASemaines & (*AMasque)[size_t(i)];
            }
            if (AExclus && !AExclus->empty() && !Surdiagnostic) semaines &= ~(*AExclus)[size_t(s - debutJour)];
            departs.emplace_back(uint32_t(s), semaines & MasqueBitsDomaine);
        }
        return departs;
    }

    void Interdiction(uint32_t APlace, uint64_t ASemaines, TypeDiagnostic ACause) {
        Impossibles[APlace] |= ASemaines;
        Suspectes[APlace] |= ASemaines;
        for (uint32_t w : SemainesDe(ASemaines)) Diagnostics[APlace][w].Include(ACause);
    }
    void Increment(uint32_t APlace, uint64_t ASemaines, int32_t AValeur, TypeDiagnostic ACause) {
        for (uint32_t w : SemainesDe(ASemaines)) {
            Valeurs[APlace][w] = ModeleIncrement(Valeurs[APlace][w], AValeur);
            if (ACause != DiagAucun) Diagnostics[APlace][w].Include(ACause);
        }
    }

    // A fresh evaluation of a course of ADuree places over ASemaines: the starts from which it
    // would run past its day are out of the grid.
    void Initialiser(uint32_t ADuree, uint64_t ASemaines, bool ASurdiagnosticSiActif) {
        for (uint32_t p = 0; p < NbPlaces; ++p) {
            Valeurs[p].fill(0);
            Impossibles[p] = Suspectes[p] = 0;
            Diagnostics[p].fill({});
        }
        SurdiagnosticSiActif = ASurdiagnosticSiActif;
        Surdiagnostic = false;
        for (uint32_t p = 0; p < NbPlaces; ++p)
            if (p % PlacesParJour + ADuree > PlacesParJour) Interdiction(p, ASemaines & MasqueBitsDomaine, DiagHorsGrille);
    }

    TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, uint64_t ASemaines) const {
        TypeDiagnostics d;
        for (uint32_t w : SemainesDe(ASemaines)) d += Diagnostics[APlace][w];
        if (d.Contains(DiagDemiPensionPasDeService)) d.Exclude(DiagDemiPensionMaximaDepasses);
        return d;
    }
    int32_t Moyenne(uint32_t APlace, uint64_t ASemaines) const {
        int64_t somme = 0, nombre = 0;
        for (uint32_t w : SemainesDe(ASemaines)) {
            somme = ModeleSommeSansDebordement(somme, Valeurs[APlace][w]);
            ++nombre;
            if (somme == CMax || somme == -CMax) break;
        }
        return nombre ? int32_t(somme / nombre) : 0;
    }
    int32_t Minimum(uint32_t APlace, uint64_t ASemaines) const {
        int64_t m = CMax;
        for (uint32_t w : SemainesDe(ASemaines)) {
            if (Valeurs[APlace][w] <= -CMax) return Valeurs[APlace][w];
            m = std::min<int64_t>(m, Valeurs[APlace][w]);
        }
        return int32_t(m);
    }
    int32_t Maximum(uint32_t APlace, uint64_t ASemaines) const {
        int64_t m = -CMax - 1;
        for (uint32_t w : SemainesDe(ASemaines)) {
            if (Valeurs[APlace][w] == CMax) return int32_t(CMax);
            m = std::max<int64_t>(m, Valeurs[APlace][w]);
        }
        return int32_t(m);
    }

    uint32_t PlacesParJour;
    uint32_t NbPlaces;
    std::vector<std::array<int32_t, 53>> Valeurs; // [place][week], week 0 unused
    std::vector<uint64_t> Impossibles;            // week bits per place
    std::vector<uint64_t> Suspectes;
    std::vector<std::array<TypeDiagnostics, 53>> Diagnostics;
    bool SurdiagnosticSiActif = false;
    bool Surdiagnostic = false;
};

// ---------------------------------------------------------------------------------------------
// The random writes

class TAlea {
public:
    explicit TAlea(uint64_t AGraine) : FGen(AGraine) {}
    uint32_t Entre(uint32_t A, uint32_t B) { return A + uint32_t(FGen() % (uint64_t(B) - A + 1)); }
    bool Chance(uint32_t APourcent) { return Entre(1, 100) <= APourcent; }
    template <class T>
    T Parmi(std::initializer_list<T> AValeurs) {
        return *(AValeurs.begin() + Entre(0, uint32_t(AValeurs.size()) - 1));
    }
    // Empty, one week, runs of weeks, scattered weeks or the whole year.
    uint64_t Semaines() {
        switch (Entre(0, 9)) {
        case 0: return 0;
        case 1: return uint64_t(1) << Entre(1, 52);
        case 2: return MasqueBitsDomaine;
        case 3:
        case 4: {
            uint64_t bits = 0;
            for (uint32_t n = Entre(1, 3); n > 0; --n) {
                const uint32_t debut = Entre(1, 52);
                bits |= TypeDomaine::BitsIntervalle(debut, std::min(52u, debut + Entre(0, 20)));
            }
            return bits;
        }
        default: return FGen() & FGen() & MasqueBitsDomaine;
        }
    }
    uint32_t Semaine() { return Entre(1, 52); }

private:
    std::mt19937_64 FGen;
};

constexpr TypeDiagnostic CCauses[] = {DiagAucun,
                                      DiagVoeuCours,
                                      DiagPlageHoraireGarantie,
                                      DiagOccupe,
                                      DiagIndisponibiliteCours,
                                      DiagDemiPensionPasDeService,
                                      DiagDemiPensionMaximaDepasses,
                                      DiagRecreation};

int32_t IncrementAuHasard(TAlea& AAlea) {
    return AAlea.Parmi<int32_t>({1, -1, 7, -13, 1000, -1000, 1 << 30, -(1 << 30), 0, int32_t(CMax), int32_t(-CMax),
                                 int32_t(CMax - 1), int32_t(-CMax + 1)});
}

// One write of the grid and of the model, and what the grid answered against what the model
// expects.
struct TEcriture {
    std::string Texte;
    bool Compare = false; // the answers are compared
    uint64_t Obtenu = 0;
    uint64_t Attendu = 0;
};

class TEssaiGrille {
public:
    TEssaiGrille(uint32_t AJours, uint32_t APlacesParJour)
        : Info(InfoGrilleEssai(AJours, APlacesParJour)), Grille(Info), Modele(AJours, APlacesParJour) {}

    void Initialiser(TAlea& AAlea) {
        Duree = AAlea.Entre(1, 5);
        Contexte = std::make_unique<TContexteContraintes>(Info);
        Contexte->CoursAEvaluer.Duree = Duree;
        const uint64_t semaines = AAlea.Chance(70) ? MasqueBitsDomaine : AAlea.Semaines();
        const bool surdiagnosticSiActif = AAlea.Chance(50);
        Grille.Initialiser(Contexte.get(), nullptr, Domaine(semaines), surdiagnosticSiActif);
        Modele.Initialiser(Duree, semaines, surdiagnosticSiActif);
        // The weeks each offset of the course occupies, whole, empty or some.
        MasqueSemaines.assign(Duree, 0);
        std::vector<TypeDomaine> domaines(Duree);
        for (uint32_t i = 0; i < Duree; ++i) {
            MasqueSemaines[i] = AAlea.Chance(30) ? MasqueBitsDomaine : AAlea.Semaines();
            domaines[i] = Domaine(MasqueSemaines[i]);
        }
        Masque = std::make_unique<TMasqueCours>(domaines);
        Texte = "Initialiser(duree " + std::to_string(Duree) + ", semaines " + Hex(semaines) + ", surdiag " +
                std::to_string(surdiagnosticSiActif) + ", masque";
        for (uint64_t m : MasqueSemaines) Texte += " " + Hex(m);
        Texte += ")";
    }

    TEcriture Ecrire(TAlea& AAlea) {
        TEcriture e;
        std::ostringstream texte;
        const uint32_t n = Modele.NbPlaces, ppj = Modele.PlacesParJour;
        // Mostly a range within a day; sometimes one over several days.
        const uint32_t jour = AAlea.Entre(0, n / ppj - 1);
        const bool surPlusieursJours = AAlea.Chance(15);
        uint32_t debut = surPlusieursJours ? AAlea.Entre(0, n - 1) : jour * ppj + AAlea.Entre(0, ppj - 1);
        uint32_t fin = surPlusieursJours ? AAlea.Entre(0, n - 1) : jour * ppj + AAlea.Entre(0, ppj - 1);
        if (debut > fin && AAlea.Chance(80)) std::swap(debut, fin);
        const uint32_t place = AAlea.Entre(0, n - 1);
        const bool avecMasque = AAlea.Chance(70);
        // Without a mask any length goes; with one, the course's.
        const uint32_t duree = avecMasque ? Duree : AAlea.Entre(0, 5);
        const TMasqueCours* masque = avecMasque ? Masque.get() : nullptr;
        const std::vector<uint64_t>* masqueModele = avecMasque ? &MasqueSemaines : nullptr;
        std::vector<uint64_t> exclus;
        std::vector<TypeDomaine> exclusGrille;
        // One week set per place from the start of the range's first day.
        if (AAlea.Chance(30))
            for (uint32_t i = Modele.DebutJour(std::min(debut, fin)); i < n; ++i) {
                exclus.push_back(AAlea.Chance(50) ? 0 : AAlea.Semaines());
                exclusGrille.push_back(Domaine(exclus.back()));
            }
        const TypeDiagnostic cause = CCauses[AAlea.Entre(0, std::size(CCauses) - 1)];
        const int32_t valeur = IncrementAuHasard(AAlea);
        const bool parSemaine = AAlea.Chance(40);
        const uint32_t semaine = AAlea.Semaine();
        const uint64_t semaines = parSemaine ? uint64_t(1) << semaine : AAlea.Semaines();
        const TypeDomaine domaine = Domaine(semaines);
        const bool plageBleue = AAlea.Chance(50);
        const std::span<const uint32_t> aucun;

        texte << (parSemaine ? "sem " + std::to_string(semaine) : "dom " + Hex(semaines)) << " plage " << debut << ".."
              << fin << " place " << place << " duree " << duree << (avecMasque ? " masque" : "") << " exclus";
        for (uint64_t x : exclus) texte << " " << Hex(x);
        texte << " cause " << int(cause) << " valeur " << valeur << " surdiag " << Modele.Surdiagnostic;

        auto departs = [&](uint32_t ADebut, uint32_t AFin, const std::vector<uint64_t>* AExclus) {
            return Modele.Departs(semaines, ADebut, AFin, duree, masqueModele, AExclus);
        };
        // The forms of an interdiction over a range: each start place in its weeks.
        auto interdire = [&](uint32_t ADebut, uint32_t AFin, const std::vector<uint64_t>* AExclus) {
            uint64_t union_ = 0;
            if (cause == DiagAucun) return union_;
            for (auto [s, w] : departs(ADebut, AFin, AExclus)) {
                Modele.Interdiction(s, w, cause);
                union_ |= w;
            }
            return union_;
        };
        auto incrementer = [&](uint32_t ADebut, uint32_t AFin, const std::vector<uint64_t>* AExclus) {
            for (auto [s, w] : departs(ADebut, AFin, AExclus)) Modele.Increment(s, w, valeur, cause);
        };
        // The week form acts where the week is among the start's weeks: it answers whether it did.
        auto enBooleen = [&](uint64_t AUnion) { return uint64_t(AUnion != 0); };

        switch (AAlea.Entre(0, 13)) {
        case 0:
            texte << " Interdire";
            e.Compare = true;
            e.Attendu = parSemaine ? enBooleen(interdire(debut, fin, &exclus)) : interdire(debut, fin, &exclus);
            e.Obtenu = parSemaine ? Grille.Interdire(semaine, debut, fin, duree, masque, exclusGrille, cause,
                                                     DiagnoPourCours, plageBleue, aucun, 0, 0)
                                  : Grille.Interdire(domaine, debut, fin, duree, masque, exclusGrille, cause,
                                                     DiagnoPourCours, plageBleue, aucun, 0, 0)
                                        .Semaines();
            break;
        case 1:
            texte << " InterdirePlace";
            e.Compare = true;
            e.Attendu = cause == DiagAucun ? 0 : parSemaine ? 1 : semaines;
            if (cause != DiagAucun) Modele.Interdiction(place, semaines, cause);
            e.Obtenu = parSemaine ? Grille.InterdirePlace(semaine, place, cause, DiagnoPourCours, plageBleue, aucun, 0, 0)
                                  : Grille.InterdirePlace(domaine, place, cause, DiagnoPourCours, plageBleue, aucun, 0, 0)
                                        .Semaines();
            break;
        case 2:
            texte << " InterdireSurPlace";
            e.Compare = true;
            e.Attendu = parSemaine ? enBooleen(interdire(place, place, nullptr)) : interdire(place, place, nullptr);
            e.Obtenu = parSemaine
                           ? Grille.InterdireSurPlace(semaine, place, duree, masque, cause, DiagnoPourCours, aucun)
                           : Grille.InterdireSurPlace(domaine, place, duree, masque, cause, DiagnoPourCours, aucun)
                                 .Semaines();
            break;
        case 3:
        case 4:
            texte << " Incrementer";
            incrementer(debut, fin, &exclus);
            if (parSemaine)
                Grille.Incrementer(semaine, debut, fin, duree, masque, valeur, exclusGrille, cause, DiagnoPourCours);
            else
                Grille.Incrementer(domaine, debut, fin, duree, masque, valeur, exclusGrille, cause, DiagnoPourCours);
            break;
        case 5:
        case 6:
            texte << " IncrementerPlace";
            Modele.Increment(place, semaines, valeur, cause);
            if (parSemaine)
                Grille.IncrementerPlace(semaine, place, valeur, cause, DiagnoPourCours);
            else
                Grille.IncrementerPlace(domaine, place, valeur, cause, DiagnoPourCours);
            break;
        case 7:
        case 8:
            texte << " IncrementerSurPlace";
            incrementer(place, place, nullptr);
            if (parSemaine)
                Grille.IncrementerSurPlace(semaine, place, duree, masque, valeur, cause, DiagnoPourCours);
            else
                Grille.IncrementerSurPlace(domaine, place, duree, masque, valeur, cause, DiagnoPourCours);
            break;
        case 9:
        case 10: {
            // The values next to the bounds, where saturation shows.
            const int32_t v = AAlea.Parmi<int32_t>({int32_t(CMax), int32_t(-CMax), int32_t(-CMax + 1), int32_t(CMax - 1),
                                                    int32_t(-CMax + 3), 2147483646, 0, -5, 1 << 30});
            texte << " SetValeur " << v;
            Grille.SetValeur(semaine, place, v);
            Modele.Valeurs[place][semaine] = v;
            break;
        }
        case 11: {
            const bool actif = AAlea.Chance(60);
            texte << " ActiverSurdiagnostic " << actif;
            Grille.ActiverSurdiagnostic(actif);
            Modele.Surdiagnostic = actif && Modele.SurdiagnosticSiActif;
            break;
        }
        default:
            // A reversed range: nothing.
            texte << " Interdire a l'envers";
            if (debut == fin) break;
            e.Compare = true;
            e.Obtenu = Grille.Interdire(domaine, std::max(debut, fin), std::min(debut, fin), duree, masque, exclusGrille,
                                        cause, DiagnoPourCours, plageBleue, aucun, 0, 0)
                           .Semaines();
            break;
        }
        e.Texte = texte.str();
        return e;
    }

    // The first (place, week) whose forbidden weeks or value differ, if any.
    std::optional<std::string> EcartSemainesEtValeurs() const {
        for (uint32_t p = 0; p < Modele.NbPlaces; ++p) {
            if (Grille.DomaineImpossible(p).Semaines() != Modele.Impossibles[p])
                return "place " + std::to_string(p) + ": impossible " + Hex(Grille.DomaineImpossible(p).Semaines()) +
                       ", attendu " + Hex(Modele.Impossibles[p]);
            for (uint32_t w = 1; w <= 52; ++w)
                if (Grille.GetValeur(w, p) != Modele.Valeurs[p][w])
                    return "place " + std::to_string(p) + " sem " + std::to_string(w) + ": valeur " +
                           std::to_string(Grille.GetValeur(w, p)) + ", attendu " + std::to_string(Modele.Valeurs[p][w]);
        }
        return std::nullopt;
    }

    // Everything the readers see, at the end of an evaluation.
    std::optional<std::string> EcartLectures(TAlea& AAlea) const {
        for (uint32_t p = 0; p < Modele.NbPlaces; ++p) {
            const std::string ici = "place " + std::to_string(p);
            for (uint32_t w = 1; w <= 52; ++w) {
                const bool impossible = Modele.Impossibles[p] >> w & 1;
                if (Grille.Possible(w, p) == impossible || Grille.PossibleSansAssouplissement(w, p) == impossible)
                    return ici + " sem " + std::to_string(w) + ": possible";
                if (Grille.DiagnosticsALaPlace(p, Domaine(uint64_t(1) << w)) !=
                    Modele.DiagnosticsALaPlace(p, uint64_t(1) << w))
                    return ici + " sem " + std::to_string(w) + ": diagnostics";
            }
            if (!Grille.DomaineAssoupli(p).EstVide()) return ici + ": assoupli";
            for (int k = 0; k < 4; ++k) {
                const uint64_t s = AAlea.Semaines();
                const TypeDomaine d = Domaine(s);
                const std::string dom = ici + " dom " + Hex(s);
                if (Grille.Possible(d, p) != (s != 0 && (Modele.Impossibles[p] & s) == 0)) return dom + ": possible";
                if (Grille.PossibleSansAssouplissement(d, p) != ((Modele.Suspectes[p] & s) == 0))
                    return dom + ": possible sans assouplissement";
                if (Grille.DiagnosticsALaPlace(p, d) != Modele.DiagnosticsALaPlace(p, s)) return dom + ": diagnostics";
                if (Grille.GetValeurMoyenneSurDomaine(d, p) != Modele.Moyenne(p, s))
                    return dom + ": moyenne " + std::to_string(Grille.GetValeurMoyenneSurDomaine(d, p)) + ", attendu " +
                           std::to_string(Modele.Moyenne(p, s));
                if (Grille.GetValeurMinSurDomaine(d, p) != Modele.Minimum(p, s)) return dom + ": minimum";
                if (Grille.GetValeurMaxSurDomaine(d, p) != Modele.Maximum(p, s)) return dom + ": maximum";
            }
        }
        const uint64_t s = AAlea.Semaines();
        uint32_t possibles = 0;
        for (uint32_t p = 0; p < Modele.NbPlaces; ++p) possibles += s != 0 && (Modele.Impossibles[p] & s) == 0;
        if (Grille.NombrePlacesPossibles(Domaine(s)) != possibles) return "nombre de places possibles " + Hex(s);
        return std::nullopt;
    }

    static std::string Hex(uint64_t ABits) {
        std::ostringstream s;
        s << std::hex << "0x" << ABits;
        return s.str();
    }

    TypeInfoGrilleCalcul Info;
    TValeursPlaces Grille;
    TModeleGrille Modele;
    std::unique_ptr<TContexteContraintes> Contexte;
    std::unique_ptr<TMasqueCours> Masque;
    std::vector<uint64_t> MasqueSemaines;
    uint32_t Duree = 1;
    std::string Texte;
};

// Grids of 1 to 7 days of 1 to 16 places, courses of 1 to 5 places, each grid evaluated three
// times so that what an evaluation wrote must be gone at the next Initialiser.
TEST(ValeursPlacesModele, RandomWritesLeaveTheWeeksValuesAndDiagnosticsOfTheModel) {
    TAlea alea(20113);
    for (int grille = 0; grille < 120; ++grille) {
        TEssaiGrille essai(alea.Entre(1, 7), alea.Entre(1, 16));
        for (int evaluation = 0; evaluation < 3; ++evaluation) {
            essai.Initialiser(alea);
            const std::string contexte = "grille " + std::to_string(grille) + " (" +
                                         std::to_string(essai.Info.JoursParSemaine) + " x " +
                                         std::to_string(essai.Info.PlacesParJour) + ") " + essai.Texte;
            if (auto ecart = essai.EcartSemainesEtValeurs()) FAIL() << contexte << "\n" << *ecart;
            std::string ecritures;
            for (int n = 0; n < 30; ++n) {
                const TEcriture e = essai.Ecrire(alea);
                ecritures += "\n  " + e.Texte;
                if (e.Compare && e.Obtenu != e.Attendu)
                    FAIL() << contexte << ecritures << "\nrepond " << TEssaiGrille::Hex(e.Obtenu) << ", attendu "
                           << TEssaiGrille::Hex(e.Attendu);
                if (auto ecart = essai.EcartSemainesEtValeurs()) FAIL() << contexte << ecritures << "\n" << *ecart;
            }
            if (auto ecart = essai.EcartLectures(alea)) FAIL() << contexte << ecritures << "\n" << *ecart;
        }
    }
}

} // namespace
