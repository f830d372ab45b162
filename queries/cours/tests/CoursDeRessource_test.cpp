// Courses of a resource and the values and links of a course seen from a resource.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <vector>

namespace {

class CoursDeRessource : public CalendrierEssai {
protected:
    TRequetesCoursDeRessource* R() const { return B->RequetesCoursDeRessource(); }
    uint32_t UnCours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Parente = AParente;
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        c.Periode = SemaineAB;
        const uint32_t n = Inserer(B->XiCours(), c);
        B->XiCours()->LireArticle(n, c);
        c.NumeroCoursPere = AParente == CoursFils ? APere : n;
        B->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    uint32_t LienRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine = CDomainePlein, uint32_t AMatiere = 0) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        if (AMatiere) r.NumeroMatiere = AMatiere;
        return Inserer(B->XiRelationCoursRessource(), r);
    }
    uint32_t UneClasse() {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        return Inserer(B->XiClasse(), c);
    }
    uint32_t Partie(uint32_t AClasse) {
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t UnGroupe(TypeGenreRessource AGenre, uint32_t AComposante) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        const uint32_t n = Inserer(B->XiGroupe(), g);
        TypeRelationGroupeComposante r{};
        r.NumeroGroupe = n;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        Inserer(B->XiRelationGroupeComposante(), r);
        return n;
    }
    uint32_t UneSalle(int32_t AOccurrences = 1) {
        TypeSalle s;
        B->XiSalle()->InitialiserArticle(&s);
        s.Nom = u"S" + IntToStr(++FCompteur);
        s.NombreDOccurences = AOccurrences;
        return Inserer(B->XiSalle(), s);
    }
    int FCompteur = 0;
};

// The courses of a resource over random weeks, against a scan of every link.
TEST_F(CoursDeRessource, CoursesOfAResourceMatchAScanOfTheLinks) {
    std::mt19937 alea(45109);
    const uint32_t multiple = UneSalle(2);
    std::vector<uint32_t> cours;
    for (int i = 0; i < 40; ++i) {
        cours.push_back(UnCours());
        if (alea() % 4 == 0) {
            TypeCours c;
            B->XiCours()->LireArticle(cours.back(), c);
            c.StatutCours = EnseignementAnnule;
            B->XiCours()->ModifierArticleSansControle(cours.back(), c);
        }
    }
    struct TLien {
        uint32_t Cours, Ressource;
        TypeDomaine Semaines;
    };
    std::vector<TLien> liens;
    for (int i = 0; i < 150; ++i) {
        const uint32_t k = cours[alea() % cours.size()];
        const uint32_t r = alea() % 3 == 0 ? multiple : 100 + alea() % 5;
        TypeDomaine d;
        d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        if (alea() % 6 == 0) d.Vider();
        liens.push_back({k, r, d});
        LienRessource(k, r == multiple ? Salle : Professeur, r, d);
    }
    const TypeEnsembleStatut normal{EnseignementNormal};
    for (int q = 0; q < 200; ++q) {
        const uint32_t r = alea() % 3 == 0 ? multiple : 100 + alea() % 5;
        const TypeGenreRessource g = r == multiple ? Salle : Professeur;
        TypeDomaine d;
        d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        const bool parLien = alea() % 2, toutes = alea() % 4 == 0, vides = alea() % 3 == 0;
        SCOPED_TRACE(testing::Message()
                     << r << " " << parLien << toutes << vides << " " << d.ToString().size());
        std::set<uint32_t> attendu;
        for (uint32_t k : cours) {
            TypeCours c;
            B->XiCours()->LireArticle(k, c);
            if (c.StatutCours != EnseignementNormal) continue;
            // A resource of several occurrences counts its links of a course together.
            std::vector<TypeDomaine> semaines;
            TypeDomaine tout;
            for (const TLien& l : liens)
                if (l.Cours == k && l.Ressource == r) {
                    semaines.push_back(l.Semaines);
                    tout.AjouterDomaine(l.Semaines);
                }
            if (semaines.empty()) continue;
            if (r == multiple && !parLien) semaines = {tout};
            for (const TypeDomaine& w : semaines)
                if (toutes || !w.EstDisjoint(d) || (vides && w.EstVide())) attendu.insert(k);
        }
        TypeEnsembleCardinal trouves;
        R()->CoursDeLaRessource(trouves, g, r, normal, parLien, toutes, vides, d);
        std::vector<uint32_t> v;
        for (uint32_t k : trouves) v.push_back(k);
        EXPECT_EQ(v, std::vector<uint32_t>(attendu.begin(), attendu.end()));
    }
    // An empty domain without all weeks nor empty links leaves the caller's set alone.
    TypeEnsembleCardinal inchange;
    inchange.Add(7u);
    R()->CoursDeLaRessource(inchange, Professeur, 100, normal, false, false, false, CDomaineVide);
    EXPECT_EQ(inchange.Count(), 1);
}

TEST_F(CoursDeRessource, FindingLinksInCoursesAndFamilies) {
    const uint32_t k = UneClasse(), p = Partie(k);
    const uint32_t pere = UnCours(CoursPere), fils = UnCours(CoursFils, pere);
    const uint32_t lienClasse = LienRessource(pere, Classe, k);
    const uint32_t lienPartie = LienRessource(fils, PartieDivision, p);
    uint32_t lien = 0;
    // Every link excluded: nothing.
    const uint32_t exclues[] = {lienClasse};
    EXPECT_FALSE(R()->RelationDeLaRessourceDansLeCours(Classe, k, pere, CDomainePlein, exclues, lien));
    EXPECT_EQ(lien, 0u);
    // The children: a link of a child to one of the class's parts.
    EXPECT_TRUE(
        R()->ChercherRelationDeRessourceDansCours(lien, Classe, k, pere, CDomainePlein, true, exclues));
    EXPECT_EQ(lien, lienPartie);
    EXPECT_FALSE(R()->ChercherAutreCoursDeRessource(Classe, k, pere, CDomainePlein, false, exclues));
    EXPECT_TRUE(R()->RessourceDansLaFamilleDuCours(Classe, k, pere, CDomainePlein, false, false, true, {}));
    EXPECT_FALSE(R()->RessourcePropreDuCoursPere(Classe, k, pere)); // a child covers it
    EXPECT_TRUE(R()->RessourcePropreDuCoursPere(Professeur, 100, pere));

    // A room of several occurrences is never missing from a course.
    const uint32_t grande = UneSalle(3);
    EXPECT_TRUE(R()->RessourceAbsenteDuCours(Salle, grande, fils, CDomainePlein, false));
    LienRessource(fils, Salle, grande);
    EXPECT_TRUE(R()->RessourceAbsenteDuCours(Salle, grande, fils, CDomainePlein, false));
    EXPECT_FALSE(R()->RessourceAbsenteDuCours(Classe, k, fils, CDomainePlein, false)); // through its part
}

// The link of a resource or of one linked to it in a course: the resource's own first when the
// course has it over the weeks (not excluded, its genre not skipped), else the first of the
// linked ones in their order (for a class, its parts; for a group, its members).
TEST_F(CoursDeRessource, LinkOfAResourceOrOfOneLinkedToIt) {
    const uint32_t k = UneClasse(), p = Partie(k), q = Partie(k);
    const uint32_t g = UnGroupe(Classe, k);
    const uint32_t c = UnCours();
    TypeDomaine s1, s2;
    s1.AjouterSemaine(1);
    s2.AjouterSemaine(2);
    const uint32_t lienClasse = LienRessource(c, Classe, k, s1), lienP = LienRessource(c, PartieDivision, p, s2),
                   lienQ = LienRessource(c, PartieDivision, q), lienGroupe = LienRessource(c, Groupe, g, s2),
                   lienProf = LienRessource(c, Professeur, 7, s1);
    TRequetesCoursDeRessource::TOptionsLiens membres;
    membres.Membres = true;
    const uint32_t exclueClasse[] = {lienClasse}, exclues[] = {lienClasse, lienP};
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Semaines;
        TSet<TypeGenreRessource> Sautes;
        std::span<const uint32_t> Exclues;
        uint32_t Attendu; // 0: none
    };
    const Cas cas[] = {
        {"the class itself", Classe, k, CDomainePlein, {}, {}, lienClasse},
        {"the class outside its weeks: its first part there", Classe, k, s2, {}, {}, lienP},
        {"the class excluded: its first part", Classe, k, CDomainePlein, {}, exclueClasse, lienP},
        {"the class skipped: its first part", Classe, k, CDomainePlein, {Classe}, {}, lienP},
        {"the class and a part excluded: the other part", Classe, k, CDomainePlein, {}, exclues, lienQ},
        {"the class and the parts skipped", Classe, k, CDomainePlein, {Classe, PartieDivision}, {}, 0},
        {"the group itself", Groupe, g, CDomainePlein, {}, {}, lienGroupe},
        {"the group outside its weeks: its class", Groupe, g, s1, {}, {}, lienClasse},
        {"the teacher", Professeur, 7, CDomainePlein, {}, {}, lienProf},
        {"the teacher outside his weeks", Professeur, 7, s2, {}, {}, 0},
        {"the teacher skipped", Professeur, 7, CDomainePlein, {Professeur}, {}, 0},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.Nom);
        uint32_t lien = 99;
        EXPECT_EQ(R()->ChercherRelationDeRessourcesLieesDansCours(lien, c, x.Ressource, x.Genre, x.Semaines, membres,
                                                                  x.Sautes, x.Exclues),
                  x.Attendu != 0);
        EXPECT_EQ(lien, x.Attendu);
    }
}

// The link of a resource in a course: of its links there (several to one resource, over
// weeks of their own), the first by number that meets the weeks and is not excluded, whatever
// the resource's links in the courses around it; none for another resource of the course. The
// weeks of a resource in a course are those of all its links there.
TEST_F(CoursDeRessource, LinkOfAResourceInACourseByWeeksAndExclusions) {
    const uint32_t avant = UnCours(), cours = UnCours(), apres = UnCours(), sansLien = UnCours();
    TypeDomaine s1, s2, s3;
    s1.AjouterSemaine(1);
    s2.AjouterSemaine(2);
    s3.AjouterIntervalle(1, 3);
    LienRessource(avant, Professeur, 7, s2);
    LienRessource(cours, Professeur, 8, s2);
    const uint32_t l1 = LienRessource(cours, Professeur, 7, s1);
    const uint32_t l2 = LienRessource(cours, Professeur, 7, s2);
    const uint32_t l3 = LienRessource(cours, Professeur, 7, s3);
    TypeDomaine s53; // a week the rows do not hold: a link on it alone meets no weeks
    s53.AjouterSemaine(53);
    LienRessource(cours, Professeur, 7, s53);
    LienRessource(cours, Salle, 7, s2);
    LienRessource(apres, Professeur, 7, s2);
    const struct {
        uint32_t Cours;
        TypeGenreRessource Genre;
        TypeDomaine Semaines;
        std::vector<uint32_t> Exclues;
        uint32_t Attendu;
    } cas[] = {
        {cours, Professeur, CDomainePlein, {}, l1},
        {cours, Professeur, s2, {}, l2},
        {cours, Professeur, s2, {l2}, l3},
        {cours, Professeur, s1, {l1, l3}, 0},
        {cours, Professeur, s53, {}, 0},
        {cours, Groupe, CDomainePlein, {}, 0},
        {sansLien, Professeur, CDomainePlein, {}, 0},
        {sansLien + 1, Professeur, CDomainePlein, {}, 0},
    };
    for (const auto& c : cas) {
        uint32_t lien = 99;
        EXPECT_EQ(R()->RelationDeLaRessourceDansLeCours(c.Genre, 7, c.Cours, c.Semaines, c.Exclues, lien),
                  c.Attendu != 0)
            << "course " << c.Cours << " expected " << c.Attendu;
        EXPECT_EQ(lien, c.Attendu) << "course " << c.Cours;
    }
    // The weeks of the resource's links to a course, within the domain (1 to 52).
    TypeDomaine s12;
    s12.AjouterIntervalle(1, 2);
    const struct {
        TypeGenreRessource Genre;
        uint32_t Ressource, Cours;
        TypeDomaine Domaine, Attendu;
    } semainesDuLien[] = {
        {Professeur, 7, cours, CDomainePlein, s3},
        {Professeur, 7, cours, s2, s2},
        {Professeur, 7, cours, s53, TypeDomaine()},
        {Professeur, 8, cours, CDomainePlein, s2},
        {Professeur, 7, avant, s12, s2},
        {Groupe, 7, cours, CDomainePlein, TypeDomaine()},
        {Professeur, 7, sansLien, CDomainePlein, TypeDomaine()},
    };
    for (const auto& c : semainesDuLien)
        EXPECT_EQ(B->XiRelationCoursRessource()
                      ->DomaineDeLaRessourceDansLeCours(c.Genre, c.Ressource, c.Cours, c.Domaine)
                      .Bits(),
                  c.Attendu.Bits())
            << "course " << c.Cours << " resource " << c.Ressource;
    // A link removed and one added (perhaps under the freed number): the next lookups see them.
    B->XiRelationCoursRessource()->Retirer(l1);
    const uint32_t l4 = LienRessource(cours, Professeur, 7, s1);
    uint32_t lien = 0;
    const std::vector<uint32_t> aucune, sansL3{l3};
    EXPECT_TRUE(R()->RelationDeLaRessourceDansLeCours(Professeur, 7, cours, CDomainePlein, aucune, lien));
    EXPECT_EQ(lien, std::min(l2, l4));
    EXPECT_TRUE(R()->RelationDeLaRessourceDansLeCours(Professeur, 7, cours, s1, sansL3, lien));
    EXPECT_EQ(lien, l4);

    // Resource numbers far beyond a table's, on either side of where the kept arrays stop being
    // found by number: the same lookups, through a removal and the table emptied.
    for (const uint32_t grand : {65535u, 65536u, 4000000000u}) {
        const uint32_t g1 = LienRessource(cours, Salle, grand, s1);
        const uint32_t g2 = LienRessource(cours, Salle, grand, s2);
        EXPECT_TRUE(R()->RelationDeLaRessourceDansLeCours(Salle, grand, cours, s2, aucune, lien)) << grand;
        EXPECT_EQ(lien, g2) << grand;
        EXPECT_EQ(B->XiRelationCoursRessource()->DomaineDeLaRessourceDansLeCours(Salle, grand, cours,
                                                                                 CDomainePlein),
                  s12)
            << grand;
        B->XiRelationCoursRessource()->Retirer(g2);
        EXPECT_FALSE(R()->RelationDeLaRessourceDansLeCours(Salle, grand, cours, s2, aucune, lien)) << grand;
        EXPECT_TRUE(R()->RelationDeLaRessourceDansLeCours(Salle, grand, cours, CDomainePlein, aucune, lien));
        EXPECT_EQ(lien, g1) << grand;
    }
    B->XiRelationCoursRessource()->Vider();
    for (const uint32_t r : {7u, 65535u, 65536u, 4000000000u})
        EXPECT_FALSE(R()->RelationDeLaRessourceDansLeCours(Salle, r, cours, CDomainePlein, aucune, lien))
            << r;
    EXPECT_FALSE(R()->RelationDeLaRessourceDansLeCours(Professeur, 7, cours, CDomainePlein, aucune, lien));
}

// A resource found without links is answered from what was kept for it until one of its links
// comes: added, added in a level then rolled back, or moved to it from another resource.
TEST_F(CoursDeRessource, AResourceWithoutLinksSeesTheLinksThatCome) {
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    const uint32_t cours = UnCours(), autre = UnCours();
    LienRessource(autre, Professeur, 3);
    const std::vector<uint32_t> aucune;
    uint32_t lien = 0;
    auto trouve = [&](uint32_t ARessource) {
        return R()->RelationDeLaRessourceDansLeCours(Professeur, ARessource, cours, CDomainePlein, aucune, lien);
    };
    EXPECT_FALSE(trouve(7));
    LienRessource(autre, Professeur, 8); // another resource's change leaves it as it was
    EXPECT_FALSE(trouve(7));

    liens->OuvrirTransaction();
    const uint32_t dansNiveau = LienRessource(cours, Professeur, 7);
    EXPECT_TRUE(trouve(7));
    EXPECT_EQ(lien, dansNiveau);
    liens->AnnulerTransaction();
    EXPECT_FALSE(trouve(7));

    const uint32_t l = LienRessource(cours, Professeur, 9);
    EXPECT_FALSE(trouve(7));
    TypeRelationCoursRessource r;
    liens->LireArticle(l, r);
    r.NumeroRessource = 7;
    liens->ModifierArticleSansControle(l, r);
    EXPECT_TRUE(trouve(7));
    EXPECT_EQ(lien, l);
    EXPECT_FALSE(trouve(9));
}

TEST_F(CoursDeRessource, SubjectsAndAlternationsForAResource) {
    const uint32_t c = UnCours();
    const uint32_t vide = B->XiMatiere()->NumeroMatiereVide();
    LienRessource(c, Professeur, 100);
    std::vector<uint32_t> liste;
    R()->MatieresDuCours(c, Professeur, 100, false, CDomainePlein, liste);
    TypeCours rc;
    B->XiCours()->LireArticle(c, rc);
    EXPECT_EQ(liste, std::vector<uint32_t>{rc.NumeroMatiere}); // default subjects: the course's own
    (void)vide;
    // Two links of one teacher with two subjects: the course's subject.
    LienRessource(c, Professeur, 101, CDomainePlein, 501);
    LienRessource(c, Professeur, 101, CDomainePlein, 502);
    EXPECT_EQ(R()->MatiereDuCoursPourLaRessource(c, Professeur, 101, CDomainePlein), rc.NumeroMatiere);
    LienRessource(c, Professeur, 102, CDomainePlein, 503);
    EXPECT_EQ(R()->MatiereDuCoursPourLaRessource(c, Professeur, 102, CDomainePlein), 503u);

    // The alternation implied by a course every week over the whole year is dropped on request.
    rc.NumeroAlternance = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H);
    B->XiCours()->ModifierArticleSansControle(c, rc);
    LienRessource(c, Classe, 7);
    EXPECT_EQ(R()->AlternanceDuCoursPourLaRessource(c, Classe, 7, CDomainePlein, true), 0u);
    EXPECT_EQ(R()->AlternanceDuCoursPourLaRessource(c, Classe, 7, CDomainePlein, false), rc.NumeroAlternance);
}

TEST_F(CoursDeRessource, BusiestWeekAndGroups) {
    // Two links to rooms of one room group in week 5, one in week 6.
    const uint32_t groupe = UneSalle(2), s1 = UneSalle(), s2 = UneSalle();
    for (uint32_t s : {s1, s2}) {
        TypeRelationSalles r{};
        r.NumeroGroupe = groupe;
        r.NumeroSalle = s;
        Inserer(B->XiRelationSalles(), r);
    }
    const uint32_t c = UnCours();
    LienRessource(c, Salle, s1, Semaines({5}));
    LienRessource(c, Salle, s2, Semaines({5, 6}));
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, groupe, c, CDomainePlein, true), 2);
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, groupe, c, CDomainePlein, false), 0);
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, s2, c, CDomaineVide, false), 0);
    // Links in different weeks count one each week; a single link counts one.
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, groupe, c, Semaines({6, 7}), true), 1);
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, s1, c, CDomainePlein, false), 1);
    const uint32_t trois = UnCours();
    for (const TypeDomaine& w : {Semaines({1, 2}), Semaines({4}), Semaines({2, 3})})
        LienRessource(trois, Salle, s1, w);
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, s1, trois, CDomainePlein, false), 2);
    EXPECT_EQ(R()->NombreMaxCoursParSemaine(Salle, s1, trois, Semaines({1, 3, 4}), false), 1);

    // A class in course K1 through group g, in K2 alone: both bits, no single group.
    const uint32_t k = UneClasse(), g = UnGroupe(Classe, k);
    const uint32_t k1 = UnCours(), k2 = UnCours();
    LienRessource(k1, Classe, k);
    LienRessource(k1, Groupe, g);
    LienRessource(k2, Classe, k);
    uint32_t seul = 99;
    const uint32_t deux[] = {k1, k2};
    EXPECT_EQ(R()->GroupesDeLaRessourceDansLesCours(Classe, k, deux, CDomainePlein, seul), 3);
    EXPECT_EQ(seul, 0u);
    EXPECT_TRUE(R()->GroupeDeLaRessourceDansLeCours(Classe, k, k1, CDomainePlein, seul));
    EXPECT_EQ(seul, g);
    EXPECT_FALSE(R()->RessourceDansLeCoursParUnGroupe(Classe, k, k2, CDomainePlein));
    EXPECT_EQ(R()->RelationsViaGroupesDuCours(k1, Classe, CDomainePlein).Count(), 1);

    // The links of other courses on the course's resources in its weeks, its own among them.
    std::vector<TypeRelationCoursRessource> concurrentes;
    R()->RelationsConcurrentesDuCours(k2, TypeEnsembleStatut{EnseignementNormal}, CDomainePlein, false, false,
                                      concurrentes);
    std::set<uint32_t> coursVus;
    for (const TypeRelationCoursRessource& l : concurrentes) coursVus.insert(l.NumeroCours);
    EXPECT_EQ(coursVus, (std::set<uint32_t>{k1, k2}));
    TRequetesCoursDeRessource::TypeListesParGenre listes;
    R()->ListesRessourcesDuCours(k1, CDomainePlein, listes);
    EXPECT_EQ(listes[Classe], std::vector<uint32_t>{k});
    EXPECT_TRUE(R()->MemesRessourcesQueLeCours(k1, listes, CDomainePlein));
    EXPECT_FALSE(R()->MemesRessourcesQueLeCours(k2, listes, CDomainePlein));
}

} // namespace
