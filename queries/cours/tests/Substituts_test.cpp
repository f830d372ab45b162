// Substitutes and the weeks in which a course is affected.

#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <random>

namespace {

class Substituts : public VieScolaireEssai {
protected:
    TRequetesSubstituts* R() const { return B->RequetesSubstituts(); }
    uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
        TypeRelationCoursSubstitut r{};
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        return Inserer(B->XiRelationCoursSubstitut(), r);
    }
    uint32_t Session(uint32_t ASemaineDebut, uint32_t ASemaineFin) {
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"S" + IntToStr(++FCompteur);
        s.DateDebut = Jour(ASemaineDebut, 0);
        s.DateFin = Jour(ASemaineFin, 4);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = 1;
        s.DureeParJour = P;
        return Inserer(B->XiSessionConseil(), s);
    }
};

TEST_F(Substituts, KindsOfSubstitutes) {
    const uint32_t classe = UneClasse(), autreClasse = UneClasse();
    const uint32_t prof = 1, autreProf = 2, salle = 3, groupe = 4;
    const TypeDomaine semaines = Semaines(1, 10);
    const uint32_t normal = UnCours(PlaceCours(0, 2), 2, semaines, 5);
    LienRessource(normal, Classe, classe);
    LienRessource(normal, Professeur, prof);
    LienRessource(normal, Salle, salle);
    const uint32_t sansSalle = UnCours(PlaceCours(1, 2), 2, semaines, 5);
    LienRessource(sansSalle, Classe, classe);
    LienRessource(sansSalle, Professeur, prof);

    struct Cas {
        const char* Nom;
        uint32_t Normal, Place, Duree;
        std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources;
        bool Lie;
        TypeGenreSubstitut Genre;
        TypeDifferencesSubstitut Presents, Absents;
    } cas[] = {
        {"no substitution link", normal, PlaceCours(0, 2), 2, {{Classe, classe}}, false, gsSansCoursNormal,
         {dsSansCoursNormal}, {dsMemesEleves}},
        {"same places and resources", normal, PlaceCours(0, 2), 2,
         {{Classe, classe}, {Professeur, prof}, {Salle, salle}}, true, gsIdentique,
         {dsPlacesIdentiques, dsRessourcesIdentiques, dsMemesProfs, dsMemesSalles, dsElevesCommuns}, {}},
        {"shorter within the places", normal, PlaceCours(0, 3), 1,
         {{Classe, classe}, {Professeur, prof}, {Salle, salle}}, true, gsReduit, {dsPlacesIncluses},
         {dsPlacesIdentiques, dsMemeDuree}},
        {"no room on either side", sansSalle, PlaceCours(1, 2), 2, {{Classe, classe}, {Professeur, prof}}, true,
         gsIdentique, {dsRessourcesIdentiques, dsMemesSalles, dsSallesIncluses}, {}},
        {"one teacher changed", normal, PlaceCours(0, 2), 2,
         {{Classe, classe}, {Professeur, autreProf}, {Salle, salle}}, true, gsMemesElevesMemesPlaces,
         {dsUnProfChange, dsMemesEleves, dsMemesSalles}, {dsRessourcesIdentiques, dsProfsInclus}},
        {"only a group", normal, PlaceCours(0, 2), 2, {{Groupe, groupe}, {Professeur, prof}}, true,
         gsMemesElevesMemesPlaces, {dsElevesInclus, dsElevesCommuns, dsProfsInclus}, {dsMemesEleves}},
        {"another class", normal, PlaceCours(2, 2), 2, {{Classe, autreClasse}, {Professeur, prof}}, true, gsAutre,
         {dsMemeDuree, dsMemesProfs}, {dsElevesCommuns, dsElevesInclus, dsPlacesIncluses}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t s = UnCours(c.Place, c.Duree, Semaines(3, 4), 5, EnseignementRemplacement);
        for (auto [genre, numero] : c.Ressources) LienRessource(s, genre, numero);
        if (c.Lie) Substitution(c.Normal, s, Semaines(3, 4));
        const TypeDifferencesSubstitut f = R()->DifferencesSubstitut(s, CDomainePlein);
        EXPECT_EQ(TRequetesSubstituts::GenreDeSubstitut(f), c.Genre);
        EXPECT_TRUE(c.Presents <= f);
        EXPECT_TRUE((c.Absents * f).Empty());
    }
    EXPECT_THROW(R()->DifferencesSubstitut(999, CDomainePlein), EExceptionArticleInexistant);
}

TEST_F(Substituts, PermanencesAndTeachersReplaced) {
    const uint32_t normal = UnCours(PlaceCours(0, 2), 2, Semaines(1, 10));
    LienRessource(normal, Professeur, 1);
    LienRessource(normal, Classe, UneClasse());
    // With the all flag and no substitute considered, the answer is false.
    EXPECT_FALSE(R()->SubstitutsSontPermanences(normal, CDomainePlein, true, TRequetesSubstituts::CToutePlace));
    const uint32_t permanence = UnCours(PlaceCours(0, 2), 1, Semaines({4}), 0, EnseignementPermanence);
    Substitution(normal, permanence, Semaines({4}));
    EXPECT_TRUE(R()->SubstitutsSontPermanences(normal, CDomainePlein, true, TRequetesSubstituts::CToutePlace));
    // At a place the permanence does not cover, none is considered.
    EXPECT_FALSE(R()->SubstitutsSontPermanences(normal, CDomainePlein, true, PlaceCours(0, 3)));
    EXPECT_EQ(R()->SubstitutsDuCours(normal, Semaines({4}), TRequetesSubstituts::ssSansPermanences),
              std::vector<uint32_t>{});
    EXPECT_EQ(R()->SubstitutsDuCours(normal, Semaines({4}), 0), std::vector<uint32_t>{permanence});
    EXPECT_EQ(R()->ProfsRemplacesDuSubstitut(permanence, CDomainePlein).Items(), std::vector<uint32_t>{1});
}

// The weeks a course is affected, by cause, against the union of what affects it.
TEST_F(Substituts, AffectedWeeksMatchTheUnionOfTheirCauses) {
    std::mt19937 alea(46121);
    auto au = [&](uint32_t a, uint32_t b) { return std::uniform_int_distribution<uint32_t>(a, b)(alea); };
    auto domaine = [&](uint32_t ASemaines) {
        TypeDomaine d;
        for (uint32_t w = 1; w <= ASemaines; ++w)
            if (au(0, 2) == 0) d.AjouterSemaine(w);
        return d;
    };
    Ferie(Jour(5, 0), Jour(5, 2));
    Ferie(Jour(16, 0), Jour(17, 4));
    const uint32_t session = Session(10, 12);
    const TDateTime debutSession = Jour(10, 0), finSession = Jour(12, 4);

    struct Conseil {
        uint32_t Prof, Place, Duree;
    };
    std::vector<Conseil> conseils;
    for (int i = 0; i < 4; ++i) {
        const Conseil c{au(1, 3), au(0, 14) * P + au(0, 8), au(1, 2)};
        const uint32_t cours = UnCours(c.Place, c.Duree, CDomainePlein, 0, ConseilDeClasse);
        LienRessource(cours, Professeur, c.Prof);
        TypeConseilDeClasse k{};
        k.NumeroSession = session;
        k.NumeroCours = cours;
        Inserer(B->XiConseilDeClasse(), k);
        conseils.push_back(c);
    }

    struct Modele {
        uint32_t Numero, Prof;
        TypeStatutCours Statut;
        std::map<TypeCauseAnnulationCours, TypeDomaine> Annulations;
        TypeDomaine Substituts;
        bool AnnuleParSession = false;
    };
    std::vector<Modele> cours;
    const TypeCauseAnnulationCours stockees[] = {cacAbsence, cacManuelle,         cacPourFairePlace,
                                                 cacTemporaire, cacVarenta, cacVarentaSuperposition};
    for (int i = 0; i < 25; ++i) {
        Modele m;
        m.Prof = au(1, 3);
        m.Statut = au(0, 4) == 0 ? EnseignementAnnule : EnseignementNormal;
        m.Numero = UnCours(PlaceCours(au(0, 4), au(0, 8)), au(1, 2), domaine(52), 0, m.Statut);
        LienRessource(m.Numero, Professeur, m.Prof);
        for (TypeCauseAnnulationCours c : stockees)
            if (au(0, 3) == 0) {
                m.Annulations[c] = domaine(52);
                Annulation(m.Numero, c, au(1, 9), m.Annulations[c]);
            }
        for (int k = au(0, 2); k > 0; --k) {
            const TypeDomaine d = domaine(40);
            const uint32_t s = UnCours(PlaceCours(au(0, 4), 0), 1, d, 0, EnseignementRemplacement);
            Substitution(m.Numero, s, d);
            m.Substituts.AjouterDomaine(d);
        }
        if (au(0, 2) == 0) {
            m.AnnuleParSession = true;
            TypeCoursGenantSession g{};
            g.NumeroSession = session;
            g.NumeroCours = m.Numero;
            g.Priorite = pcgAnnule;
            Inserer(B->XiCoursGenantSession(), g);
        }
        cours.push_back(m);
    }

    auto jourDuCours = [&](const TypeCours& c, uint32_t w) { return Jour(w, c.Place / P); };
    auto estFerie = [&](TDateTime d) {
        return double(d) < double(B->ParametresAnnee()->PremiereDate()) ||
               double(d) > double(B->ParametresAnnee()->DerniereDate()) || B->XiJourFerie()->EstJourFerie(d);
    };
    // The occurrences of a course in the session: its weeks whose day lies in the session, and
    // its place counted on the session's working days (five a week from the session's Monday).
    auto semainesDansSession = [&](const TypeCours& c, const TypeDomaine& d) {
        TypeDomaine r;
        for (uint32_t w = 1; w <= 52; ++w)
            if (d.Contient(w) && double(jourDuCours(c, w)) >= double(debutSession) &&
                double(jourDuCours(c, w)) <= double(finSession))
                r.AjouterSemaine(w);
        return r;
    };
    for (int essai = 0; essai < 300; ++essai) {
        const Modele& m = cours[au(0, uint32_t(cours.size()) - 1)];
        const TypeDomaine a = au(0, 4) == 0 ? CDomainePlein : domaine(52);
        TypeCausesAnnulationCours k;
        for (int c = 0; c <= int(cacVarentaSuperposition); ++c)
            if (au(0, 1)) k.Include(TypeCauseAnnulationCours(c));
        TypeCours c;
        B->XiCours()->LireArticle(m.Numero, c);

        TypeDomaine attendu;
        for (const auto& [cause, d] : m.Annulations)
            if (k.Contains(cause)) attendu.AjouterDomaine(d);
        if (k.Contains(cacSubstitut)) attendu.AjouterDomaine(m.Substituts);
        const TypeDomaine dansSession = semainesDansSession(c, c.DomaineCours);
        if (k.Contains(cacSessionConseil) && m.AnnuleParSession && !dansSession.EstVide() &&
            std::any_of(conseils.begin(), conseils.end(), [&](const Conseil& x) { return x.Prof == m.Prof; }))
            attendu.AjouterDomaine(dansSession);
        if (k.Contains(cacConseilDeClasse))
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!(dansSession * a).Contient(w)) continue;
                const uint32_t jour = (w - 10) * 5 + c.Place / P;
                const uint32_t debut = jour * P + c.Place % P, fin = debut + c.Duree;
                for (const Conseil& x : conseils)
                    if (x.Prof == m.Prof && x.Place < fin && debut < x.Place + x.Duree) attendu.AjouterSemaine(w);
            }
        if (k.Contains(cacJourFerie) && m.Statut == EnseignementNormal)
            for (uint32_t w = 1; w <= 52; ++w)
                if (c.DomaineCours.Contient(w) && estFerie(jourDuCours(c, w))) attendu.AjouterSemaine(w);
        attendu = attendu * a;

        SCOPED_TRACE(testing::Message() << "course " << m.Numero << " try " << essai);
        EXPECT_EQ(R()->DomaineCoursTouche(m.Numero, a, k), attendu);
        EXPECT_EQ(R()->CoursEstTouche(m.Numero, a, k), !attendu.EstVide());
    }
    // An empty domain asks for nothing.
    EXPECT_TRUE(R()->DomaineCoursTouche(cours[0].Numero, CDomaineVide, CToutesCausesAnnulation).EstVide());
}

TEST_F(Substituts, WeeksOfACourseBetweenDates) {
    const uint32_t cours = UnCours(PlaceCours(2, 0), 1, Semaines({1, 2, 3, 5}));
    // Wednesday of week 2 to Wednesday of week 5, both days included.
    EXPECT_EQ(R()->DomaineCoursEntreDates(cours, Jour(2, 2), Jour(5, 2)), Semaines({2, 3, 5}));
    EXPECT_EQ(R()->DomaineCoursEntreDates(cours, Jour(2, 3), Jour(5, 1)), Semaines({3}));
    EXPECT_TRUE(R()->DomaineCoursEntreDates(999, Jour(1, 0), Jour(9, 0)).EstVide());
    const uint32_t annulation = Annulation(cours, cacManuelle, 0, Semaines({1, 3}));
    EXPECT_EQ(R()->DomaineAnnulationEntreDates(annulation, Jour(2, 2), Jour(5, 2)), Semaines({3}));
}

} // namespace
