// The subject rules of a class against models written from their plain statements, on drawn
// small grids (5 to 7 days, two places a sequence, a lunch range) with cousins of the class
// carrying the pair's subjects or another one, over odd and even weeks.

#include "engine/constraints/ContraintesMatieres.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

#include <algorithm>
#include <vector>

namespace {

class ModeleMatieres : public ModeleContraintesEssai {
protected:
    // A class, subjects Ma and Mb with the rule (both ways unless it is ordered), Mx unruled,
    // cousins of the three on the drawn grid; the set holding the subject rules.
    void Preparer(std::mt19937& AAlea, TypeIncompatibiliteMatiereClasse AGenre, uint32_t ACousins,
                  TypeGenreSuccessionImposee AGenreSuccession = gsiAucune) {
        ReglerGrilleAleatoire(AAlea);
        B->ParametresGrille()->ChargerJoursLibres({});
        K = UneClasse();
        Ma = UneMatiere();
        Mb = UneMatiere();
        Mx = UneMatiere();
        Regle(Ma, Mb, AGenre, AGenreSuccession);
        if (!IncompatibilitesOrientees.Contains(AGenre)) Regle(Mb, Ma, AGenre, AGenreSuccession);
        Cousins = CousinsAleatoires(AAlea, {{Classe, K}}, ACousins, {Ma, Mb, Mx});
        ASSERT_TRUE(JeuDuCatalogue(u"TContraintesMatieres"));
    }
    void Regle(uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre, TypeGenreSuccessionImposee AGsi) {
        TypeContrainteMatiereClasse r;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&r);
        r.NumeroClasse = K;
        r.NumeroMatiere1 = AM1;
        r.NumeroMatiere2 = AM2;
        r.Incompatibilite = AGenre;
        r.GenreSuccessionImposee = AGsi;
        Inserer(B->XiContrainteMatiereClasse(), r);
    }
    uint32_t Jour(uint32_t APlace) const { return APlace / Info.PlacesParJour; }
    static bool Chevauche(uint32_t ADebut, uint32_t ADuree, const TypeCousinModele& ACousin) {
        return ADebut < ACousin.Place + ACousin.Duree && ACousin.Place < ADebut + ADuree;
    }

    uint32_t K = 0, Ma = 0, Mb = 0, Mx = 0;
    std::vector<TypeCousinModele> Cousins;
};

TEST_F(ModeleMatieres, TwoDaysApart) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        Preparer(alea, DeuxJours, 3);
        SCOPED_TRACE(TexteReglage());
        const uint32_t jours = Info.JoursParSemaine, duree = 1 + graine % 2;
        const uint32_t matiere = graine % 3 ? Ma : Mb, autre = matiere == Ma ? Mb : Ma;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, matiere);
        // Not on a cousin's day (where it would not overlap it), nor the day before or after;
        // on a grid of the whole week, the last day is before the first.
        auto voisins = [&](uint32_t ADe, uint32_t AA) {
            if (ADe == AA) return false;
            const uint32_t ecart = ADe > AA ? ADe - AA : AA - ADe;
            return ecart == 1 || (jours == 7 && ecart == 6);
        };
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            for (const TypeCousinModele& c : Cousins) {
                if (c.Matiere != autre || !c.Semaines.Contient(w)) continue;
                if (voisins(Jour(s), Jour(c.Place)) || (Jour(s) == Jour(c.Place) && !Chevauche(s, duree, c))) return true;
            }
            return false;
        });
        const TypeInterditesModele obtenu = Interdites(e, CSemainesModele, {DiagMatieresIncompatiblesDeuxJours});
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 200);
}

TEST_F(ModeleMatieres, ForbiddenSuccessionWithinASequence) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        Preparer(alea, SuccessionInterdite, 8);
        SCOPED_TRACE(TexteReglage());
        const uint32_t parJour = Info.PlacesParJour, sequence = Info.PlacesParSequence, duree = 1 + graine % 2;
        // The course of the second subject goes after the cousins of the first, or the other way.
        const bool apres = graine % 2 == 0;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, apres ? Mb : Ma);
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            for (const TypeCousinModele& c : Cousins) {
                if (c.Matiere != (apres ? Ma : Mb) || !c.Semaines.Contient(w) || Jour(s) != Jour(c.Place) ||
                    Chevauche(s, duree, c))
                    continue;
                // The places of the sequence's length right after (before) the cousin, in its day.
                const uint32_t debutJour = Jour(c.Place) * parJour, debut = c.Place - debutJour;
                const uint32_t fin = debut + c.Duree;
                const int64_t de = apres ? int64_t(fin) : int64_t(debut) - int64_t(sequence);
                const int64_t a = apres ? std::min<int64_t>(fin + sequence - 1, parJour - 1) : int64_t(debut) - 1;
                const int64_t ds = int64_t(s - debutJour);
                if (std::max<int64_t>(de, 0) <= a && ds <= a && ds + duree - 1 >= std::max<int64_t>(de, 0)) return true;
            }
            return false;
        });
        const TypeInterditesModele obtenu = Interdites(e, CSemainesModele, {DiagSuccessionMatiere});
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 100);
}

TEST_F(ModeleMatieres, WeeklyOrder) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        Preparer(alea, OrdreHebdo, 5);
        SCOPED_TRACE(TexteReglage());
        const uint32_t duree = 1 + graine % 2;
        const bool second = graine % 2 == 0;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, second ? Mb : Ma);
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            // The first course of each subject in the week, and how many of the first subject.
            const TypeCousinModele* premier[2] = {nullptr, nullptr};
            uint32_t nombre1 = 0;
            for (const TypeCousinModele& c : Cousins) {
                if (!c.Semaines.Contient(w) || (c.Matiere != Ma && c.Matiere != Mb)) continue;
                const size_t i = c.Matiere == Ma ? 0 : 1;
                nombre1 += i == 0;
                if (!premier[i] || c.Place < premier[i]->Place) premier[i] = &c;
            }
            if (second) {
                // Not before the first course of the first subject: ending before it when it is
                // the only one, starting before its end when there are more.
                if (!premier[0]) return false;
                return nombre1 == 1 ? s + duree <= premier[0]->Place : s < premier[0]->Place + premier[0]->Duree;
            }
            // Not after the end of the first course of the second subject, unless a course of the
            // first subject comes before that one.
            if (!premier[1] || (premier[0] && premier[0]->Place <= premier[1]->Place)) return false;
            return s >= premier[1]->Place + premier[1]->Duree;
        });
        const TypeInterditesModele obtenu = Interdites(e, CSemainesModele, {DiagOrdreHebdo});
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 200);
}

} // namespace
