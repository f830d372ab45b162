// The subject rules of a class against models written from their plain statements, on drawn
// small grids (5 to 7 days, two places a sequence, a lunch range) with cousins of the class
// carrying the pair's subjects or another one, over odd and even weeks.

#include "engine/constraints/ContraintesMatieres.h"
#include "engine/tests/MatieresEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"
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
        Inserer(B->XiContrainteMatiereClasse(), LigneRegleMatieres(*B, K, AM1, AM2, AGenre, 0, AGsi));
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
        const uint32_t duree = 1 + graine % 2;
        const uint32_t matiere = graine % 3 ? Ma : Mb, autre = matiere == Ma ? Mb : Ma;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, matiere);
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            return DeuxJoursModele(Reglage, Cousins, autre, s, duree, w);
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
        const uint32_t duree = 1 + graine % 2;
        // The course of the second subject goes after the cousins of the first, or the other way.
        const bool apres = graine % 2 == 0;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, apres ? Mb : Ma);
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            return SuccessionInterditeModele(Reglage, Cousins, apres ? Ma : Mb, apres, s, duree, w);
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

TEST_F(ModeleMatieres, ImposedSuccession) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 24; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const bool parJours = graine % 3 == 0;
        Preparer(alea, SuccessionImposee, 1 + graine % 3, parJours ? gsiJplus1 : gsiDemiJournee);
        SCOPED_TRACE(TexteReglage());
        // Free half-days for the establishment now and then.
        TypeDemiJoursLibres libres{};
        for (uint32_t j = 0; j < Info.JoursParSemaine; ++j)
            for (TypeDemiJournee dj : {Matin, ApresMidi}) libres[dj][j] = uint32_t(alea()) % 5 == 0;
        B->ParametresGrille()->ChargerJoursLibres(libres);
        const uint32_t duree = 1 + graine % 2, parJour = Info.PlacesParJour, jours = Info.JoursParSemaine;
        const uint32_t h = Reglage.DemiPension.FDebutDemiPension, k = Reglage.DemiPension.FFinDemiPension;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, K}}, graine % 2 ? Ma : Mb);

        // The ranges of the week in order: a day each, or its morning then its afternoon.
        const uint32_t parJourPlages = parJours ? 1 : 2, plages = jours * parJourPlages;
        auto libre = [&](uint32_t r) {
            const uint32_t j = r / parJourPlages;
            if (parJours) return libres[Matin][j] && libres[ApresMidi][j];
            return r % 2 == 0 ? libres[Matin][j] : libres[ApresMidi][j];
        };
        auto plagesDuCousin = [&](const TypeCousinModele& c) {
            std::vector<uint32_t> r;
            const uint32_t j = Jour(c.Place), debut = c.PlaceDuJour(parJour), fin = debut + c.Duree - 1;
            if (parJours) return std::vector<uint32_t>{j};
            const bool matin = debut < h, soir = fin >= k;
            if (matin || !soir) r.push_back(2 * j);
            if (soir || !matin) r.push_back(2 * j + 1);
            return r;
        };
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            // The ranges a course of the pair fills this week; those next to them (after and
            // before), free ranges passed over, the week's end crossed by weekly courses only.
            std::vector<uint8_t> remplie(plages), apres(plages), avant(plages);
            bool avecCousin = false;
            for (const TypeCousinModele& c : Cousins) {
                if ((c.Matiere != Ma && c.Matiere != Mb) || !c.Semaines.Contient(w)) continue;
                avecCousin = true;
                for (uint32_t r : plagesDuCousin(c)) {
                    remplie[r] = 1;
                    for (int32_t sens : {1, -1}) {
                        uint32_t x = r;
                        bool saut = false;
                        do {
                            const int64_t y = int64_t(x) + sens;
                            saut = saut || y < 0 || y >= int64_t(plages);
                            x = uint32_t((y + plages) % plages);
                            if (!saut || c.Periode == SemaineAB) (sens > 0 ? apres : avant)[x] = 1;
                        } while (x != r && libre(x));
                    }
                }
            }
            if (!avecCousin) return false;
            auto entre = [&](uint32_t r) { return apres[r] && avant[r] && !remplie[r]; };
            bool sandwich = false;
            for (uint32_t r = 0; r < plages; ++r) sandwich = sandwich || entre(r);
            auto refusee = [&](uint32_t r) { return sandwich ? !entre(r) : !(apres[r] || avant[r] || remplie[r]); };
            const uint32_t j = Jour(s), debut = s % parJour;
            if (parJours) return refusee(j);
            const bool matin = refusee(2 * j), soir = refusee(2 * j + 1);
            // A course in a refused morning starts before the lunch range; in a refused
            // afternoon it ends at or after the range's end.
            return (matin && soir) || (matin && debut < h) || (soir && debut + duree - 1 >= k);
        });
        const TypeInterditesModele obtenu =
            Interdites(e, CSemainesModele, {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee});
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 300);
}

} // namespace
