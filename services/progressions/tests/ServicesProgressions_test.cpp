// The progression services on a base of their own: the rank sequences of top-level folders,
// sub-folders and folder items, the moves between both levels that keep the folders a tree, the
// default tree, the recursive copy and deletion, the default progression of a teaching service,
// the release of placed copies, the placement into the lesson book, the programme file (and what
// it may not hold) and the teacher's connection kept to its own progressions.

#include "foundation/objects/DictionnaireExtensions.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/tests/ProgressionsEssai.h"
#include "storedtables/conversion/ProgressionsParDefaut.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/people/TableBrv_Professeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// A refusal's message; empty when the call went through.
String RefusProgression(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message().empty() ? String(u"?") : e.Message();
    }
    return {};
}

class ServicesProgressions : public ::testing::Test {
protected:
    ComPtr<IServiceProgression> Progressions() { return B.Service<IServiceProgression>(); }
    ComPtr<IServiceDossierProgression> Dossiers() { return B.Service<IServiceDossierProgression>(); }
    ComPtr<IServiceRelationDossierProgression> LiensDossiers() { return B.Service<IServiceRelationDossierProgression>(); }
    ComPtr<IServiceRelationDossierProgressionElement> Elements() {
        return B.Service<IServiceRelationDossierProgressionElement>();
    }
    TBaseProgressionsEssai B;
};

} // namespace

// Top-level folders 1, 2, 3: the third moved first renumbers all; without continuity only its own
// rank is written; a rank beyond 1..n with continuity, or below 1, is refused; deleting the second
// closes the gap. A sub-folder's rank lies in its link and is refused here.
TEST_F(ServicesProgressions, TopLevelFoldersKeepTheirRankSequence) {
    struct Cas {
        const char* Libelle;
        std::function<void(const std::vector<uint32_t>&)> Appel;
        std::vector<int32_t> Attendus; // the ranks of the three folders after it (the second's omitted when gone)
        bool Refuse = false;
    };
    const Cas cas[] = {
        {"third first, continuity", [&](auto d) { Dossiers()->ModifierOrdre(d[2], 1, true); }, {2, 3, 1}},
        {"third first, no continuity", [&](auto d) { Dossiers()->ModifierOrdre(d[2], 1, false); }, {1, 2, 1}},
        {"first last, continuity", [&](auto d) { Dossiers()->ModifierOrdre(d[0], 3, true); }, {3, 1, 2}},
        {"beyond the count", [&](auto d) { Dossiers()->ModifierOrdre(d[0], 4, true); }, {1, 2, 3}, true},
        {"rank 0 with continuity", [&](auto d) { Dossiers()->ModifierOrdre(d[0], 0, true); }, {1, 2, 3}, true},
        {"rank 0 without", [&](auto d) { Dossiers()->ModifierOrdre(d[0], 0, false); }, {1, 2, 3}, true},
        {"the second deleted", [&](auto d) { Dossiers()->Supprimer(d[1], false); }, {1, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t p = B.Progression(u"P");
        const std::vector<uint32_t> d{B.NouveauDossier(p, u"A", 1), B.NouveauDossier(p, u"B", 2),
                                      B.NouveauDossier(p, u"C", 3)};
        const String refus = RefusProgression([&] { c.Appel(d); });
        EXPECT_EQ(!refus.empty(), c.Refuse) << ToUtf8(refus);
        std::vector<uint32_t> restants;
        for (uint32_t n : d)
            if (B.Base()->XiDossierProgression()->Existe(n)) restants.push_back(n);
        EXPECT_EQ(B.Ordres(restants), c.Attendus);
    }
    const uint32_t p = B.Progression(u"Q");
    const uint32_t sous = B.NouveauSousDossier(B.NouveauDossier(p, u"A", 1), u"A1");
    EXPECT_FALSE(RefusProgression([&] { Dossiers()->ModifierOrdre(sous, 2, false); }).empty());
    EXPECT_EQ(B.Ordre(sous), 0);
}

// A copy keeps its source's rank, so a progression copied into one that has its default tree
// holds two top-level folders of each rank. Deleting one of them, or making it a sub-folder,
// closes the gap behind it only: the other of its rank stays a top-level folder, none falls to
// rank 0, where it would be neither top-level nor anybody's son.
TEST_F(ServicesProgressions, AFolderSharingTheRankOfOneThatLeavesStaysTopLevel) {
    const struct {
        const char* Libelle;
        std::function<void(uint32_t, uint32_t)> Retirer; // the folder to take out, the one that stays
    } cas[] = {
        {"deleted", [&](uint32_t d, uint32_t) { Dossiers()->Supprimer(d, true); }},
        {"made a sub-folder", [&](uint32_t d, uint32_t reste) { Dossiers()->ConvertirDeDossierEnSousDossier(d, reste); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t source = B.Progression(u"L'an dernier");
        B.NouveauDossier(source, u"Chapitre 1", 1);
        B.NouveauDossier(source, u"Chapitre 2", 2);
        const uint32_t dest = B.Progression(u"Cette année");
        Dossiers()->CreerParDefaut(dest);
        Progressions()->CopierProgressionSrceSurDest(source, dest);
        std::vector<uint32_t> racines = B.Racines(dest);
        ASSERT_EQ(B.Ordres(racines), (std::vector<int32_t>{1, 1, 2, 2}));
        const uint32_t dossier1 = racines[0], chapitre1 = racines[1];
        ASSERT_EQ(B.LeDossier(dossier1).Titre, u"Dossier 1");
        c.Retirer(dossier1, chapitre1);
        std::vector<String> titres;
        for (uint32_t d : B.Racines(dest)) titres.push_back(B.LeDossier(d).Titre);
        std::sort(titres.begin(), titres.end()); // folders of one rank come in no set order
        EXPECT_EQ(titres, (std::vector<String>{u"Chapitre 1", u"Chapitre 2", u"Dossier 2"}));
        EXPECT_EQ(B.Ordres(B.Racines(dest)), (std::vector<int32_t>{1, 1, 1}));
    }
}

// A sub-folder has no rank of its own: copied to top level, into its progression or another,
// it goes last among the top-level folders, with its sons and items, rather than keep a rank 0
// that would leave it neither top-level nor anybody's son.
TEST_F(ServicesProgressions, ASubFolderCopiedToTopLevelGoesLast) {
    const uint32_t source = B.Progression(u"L'an dernier");
    const uint32_t nombres = B.NouveauDossier(source, u"Nombres", 1);
    const uint32_t fractions = B.NouveauSousDossier(nombres, u"Fractions");
    B.NouveauSousDossier(fractions, u"Exercices");
    B.Contenu(fractions, u"Définition");
    const uint32_t dest = B.Progression(u"Cette année");
    Dossiers()->CreerParDefaut(dest);
    for (const uint32_t p : {dest, source}) {
        SCOPED_TRACE(ToUtf8(B.LeDossier(B.Racines(p)[0]).Titre));
        const std::vector<uint32_t> avant = B.Racines(p);
        uint32_t copie = 0;
        Dossiers()->CopierSurProgression(fractions, 0, p, copie);
        std::vector<uint32_t> apres = avant;
        apres.push_back(copie);
        EXPECT_EQ(B.Racines(p), apres);
        EXPECT_EQ(B.Ordre(copie), int32_t(apres.size()));
        EXPECT_EQ(B.TitresFils(copie), std::vector<String>{u"Exercices"});
        EXPECT_EQ(B.TitresContenus(copie), std::vector<String>{u"Définition"});
    }
}

// Three sons and three items ranked 1, 2, 3 behave alike: deleting the second gives 1, 2; the
// third moved first gives third, first, second; exchanging the first and third swaps them; a
// rank beyond the count is refused; siblings of other fathers are not exchanged.
TEST_F(ServicesProgressions, SonsAndItemsKeepTheirRankSequence) {
    struct Suite {
        const char* Libelle;
        // Makes three siblings under a new father and one under another; returns the four links.
        std::function<std::vector<uint32_t>()> Creer;
        std::function<int32_t(uint32_t)> Ordre;
        std::function<void(uint32_t, int32_t, bool)> ModifierOrdre;
        std::function<void(uint32_t, uint32_t)> Echanger;
        std::function<void(uint32_t)> Supprimer;
    };
    TXiRelationDossierProgression* fils = B.Base()->XiRelationDossierProgression();
    TXiRelationDossierProgressionElement* items = B.Base()->XiRelationDossierProgressionElement();
    const uint32_t p = B.Progression(u"P");
    const Suite suites[] = {
        {"sons",
         [&] {
             const uint32_t pere = B.NouveauDossier(p, u"Père", 1), autre = B.NouveauDossier(p, u"Autre", 2);
             std::vector<uint32_t> l;
             for (const char16_t* t : {u"1", u"2", u"3"}) l.push_back(fils->RelationDuFils(B.NouveauSousDossier(pere, t)));
             l.push_back(fils->RelationDuFils(B.NouveauSousDossier(autre, u"4")));
             return l;
         },
         [&](uint32_t r) { return fils->OrdreDeRelation(r); },
         [&](uint32_t r, int32_t o, bool c) { LiensDossiers()->ModifierOrdre(r, o, c); },
         [&](uint32_t a, uint32_t b) { LiensDossiers()->EchangerOrdre(a, b); },
         [&](uint32_t r) { LiensDossiers()->Supprimer(r); }},
        {"items",
         [&] {
             const uint32_t dossier = B.NouveauDossier(p, u"Items", 3), autre = B.NouveauDossier(p, u"Autre", 4);
             std::vector<uint32_t> l;
             for (const char16_t* t : {u"1", u"2", u"3"})
                 l.push_back(items->PremiereRelationDeLElement(B.Contenu(dossier, t), tGECDT_ContenuDeCours));
             l.push_back(items->PremiereRelationDeLElement(B.Contenu(autre, u"4"), tGECDT_ContenuDeCours));
             return l;
         },
         [&](uint32_t r) { return items->OrdreDeRelation(r); },
         [&](uint32_t r, int32_t o, bool c) { Elements()->ModifierOrdre(r, o, c); },
         [&](uint32_t a, uint32_t b) { Elements()->EchangerOrdre(a, b); },
         [&](uint32_t r) { Elements()->Supprimer(r); }},
    };
    for (const Suite& s : suites) {
        SCOPED_TRACE(s.Libelle);
        auto ordres = [&](const std::vector<uint32_t>& l) {
            std::vector<int32_t> o;
            for (uint32_t r : l) o.push_back(s.Ordre(r));
            return o;
        };
        std::vector<uint32_t> l = s.Creer();
        EXPECT_EQ(ordres(l), (std::vector<int32_t>{1, 2, 3, 1}));
        s.ModifierOrdre(l[2], 1, true);
        EXPECT_EQ(ordres(l), (std::vector<int32_t>{2, 3, 1, 1}));
        s.Echanger(l[0], l[2]);
        EXPECT_EQ(ordres(l), (std::vector<int32_t>{1, 3, 2, 1}));
        s.Echanger(l[0], l[3]);
        EXPECT_EQ(ordres(l), (std::vector<int32_t>{1, 3, 2, 1})) << "other fathers: nothing";
        EXPECT_FALSE(RefusProgression([&] { s.ModifierOrdre(l[0], 4, true); }).empty());
        EXPECT_EQ(ordres(l), (std::vector<int32_t>{1, 3, 2, 1}));
        s.Supprimer(l[2]);
        EXPECT_EQ(ordres({l[0], l[1], l[3]}), (std::vector<int32_t>{1, 2, 1}));
    }
}

// Moves between the levels keep one tree: a sub-folder made top-level goes last and closes the
// gap among its siblings; a top-level folder made a sub-folder goes last under its father and
// closes the gap at top level; under itself or one of its descendants it is refused, and a move of
// a link under its own son changes nothing; a folder that already has a father stays.
TEST_F(ServicesProgressions, FoldersMoveBetweenLevelsAndStayATree) {
    const uint32_t p = B.Progression(u"P");
    const uint32_t a = B.NouveauDossier(p, u"A", 1), b = B.NouveauDossier(p, u"B", 2), c = B.NouveauDossier(p, u"C", 3);
    const uint32_t a1 = B.NouveauSousDossier(a, u"A1"), a2 = B.NouveauSousDossier(a, u"A2");
    const uint32_t a11 = B.NouveauSousDossier(a1, u"A11");
    TXiRelationDossierProgression* liens = B.Base()->XiRelationDossierProgression();

    Dossiers()->ConvertirDeSousDossierEnDossier(a1);
    EXPECT_EQ(B.Ordre(a1), 4);
    EXPECT_TRUE(liens->EstRacine(a1));
    EXPECT_EQ(liens->OrdreDeRelation(liens->RelationDuFils(a2)), 1) << "the gap among A's sons closed";
    EXPECT_EQ(B.TitresFils(a1), std::vector<String>{u"A11"});

    Dossiers()->ConvertirDeDossierEnSousDossier(b, a);
    EXPECT_EQ(B.Ordre(b), 0);
    EXPECT_EQ(B.TitresFils(a), (std::vector<String>{u"A2", u"B"}));
    EXPECT_EQ(B.Ordres({a, c, a1}), (std::vector<int32_t>{1, 2, 3}));

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"under itself", [&] { Dossiers()->ConvertirDeDossierEnSousDossier(a1, a1); }},
        {"under its son", [&] { Dossiers()->ConvertirDeDossierEnSousDossier(a1, a11); }},
        {"a link made under the son", [&] { uint32_t n; LiensDossiers()->Creer(a11, a1, n); }},
        {"a copy under its own son", [&] { uint32_t n; Dossiers()->CopierSurProgression(a1, a11, p, n); }},
        {"an unknown father", [&] { Dossiers()->ConvertirDeDossierEnSousDossier(c, 999999); }},
    };
    const size_t dossiers = B.Base()->XiDossierProgression()->NombreArticles(), nombreLiens = liens->NombreArticles();
    for (const auto& r : refus) {
        SCOPED_TRACE(r.Libelle);
        EXPECT_FALSE(RefusProgression(r.Appel).empty());
    }
    EXPECT_EQ(B.Base()->XiDossierProgression()->NombreArticles(), dossiers);
    EXPECT_EQ(liens->NombreArticles(), nombreLiens);
    EXPECT_TRUE(liens->EstRacine(a1));

    // B under A, C made B's son: moving B's link under C would close a cycle, nothing changes.
    Dossiers()->ConvertirDeDossierEnSousDossier(c, b);
    ASSERT_EQ(liens->DossierPere(c), b);
    LiensDossiers()->ChangerNumeroPere(liens->RelationDuFils(b), c);
    EXPECT_EQ(liens->DossierPere(b), a);
    EXPECT_EQ(liens->DossierPere(c), b);
    Dossiers()->ConvertirDeDossierEnSousDossier(b, c);
    EXPECT_EQ(liens->DossierPere(b), a) << "a folder that has a father stays";
}

// The default tree adds "Dossier 1" and "Dossier 2" after the existing top-level folders, each
// with one content; a copy keeps the tree's shape and item order, at top level the source's
// rank; a deletion takes the sub-folders, contents, homework and links and closes the gap.
TEST_F(ServicesProgressions, DefaultTreeCopyAndDeletionFollowTheTree) {
    const uint32_t p = B.Progression(u"P");
    const uint32_t un = B.NouveauDossier(p, u"Un", 1);
    B.NouveauDossier(p, u"Deux", 2);
    Dossiers()->CreerParDefaut(p);
    const std::vector<uint32_t> racines = B.Racines(p);
    ASSERT_EQ(racines.size(), 4u);
    EXPECT_EQ(B.LeDossier(racines[2]).Titre, u"Dossier 1");
    EXPECT_EQ(B.LeDossier(racines[3]).Titre, u"Dossier 2");
    EXPECT_EQ(B.Ordres({racines[2], racines[3]}), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(B.TitresContenus(racines[2]), std::vector<String>{u"Contenu 1"});
    EXPECT_EQ(B.TitresContenus(racines[3]), std::vector<String>{u"Contenu 2"});

    const uint32_t s1 = B.NouveauSousDossier(un, u"S1"), s2 = B.NouveauSousDossier(un, u"S2");
    B.NouveauSousDossier(s1, u"S11");
    B.Travail(s1, u"Exercices", u"Page 12");
    for (const char16_t* t : {u"c1", u"c2", u"c3"}) B.Contenu(un, t);
    B.Contenu(s2, u"s2c");
    const uint32_t q = B.Progression(u"Q");
    B.NouveauDossier(q, u"Q1", 1);
    uint32_t copie = 0;
    Dossiers()->CopierSurProgression(un, 0, q, copie);
    EXPECT_EQ(B.LeDossier(copie).NumeroProgression, q);
    EXPECT_EQ(B.Ordre(copie), 1) << "the source's rank, whatever the destination holds";
    EXPECT_EQ(B.TitresFils(copie), (std::vector<String>{u"S1", u"S2"}));
    EXPECT_EQ(B.TitresContenus(copie), (std::vector<String>{u"c1", u"c2", u"c3"}));
    const std::vector<uint32_t> filsCopie = B.Base()->XiRelationDossierProgression()->DossiersFils(copie);
    EXPECT_EQ(B.TitresFils(filsCopie[0]), std::vector<String>{u"S11"});
    const std::vector<uint32_t> travauxCopies = B.Base()->XiRelationDossierProgressionElement()->TravauxDuDossier(filsCopie[0]);
    ASSERT_EQ(travauxCopies.size(), 1u);
    EXPECT_EQ(B.LeTravail(travauxCopies[0]).Titre, u"Exercices");
    EXPECT_EQ(B.LeTravail(travauxCopies[0]).Libelle, u"Page 12");
    EXPECT_EQ(B.TitresContenus(filsCopie[1]), std::vector<String>{u"s2c"});
    uint32_t sousCopie = 0;
    Dossiers()->CopierSurProgression(s2, racines[3], p, sousCopie);
    EXPECT_EQ(B.TitresFils(racines[3]), std::vector<String>{u"S2"});

    const size_t dossiers = B.Base()->XiDossierProgression()->NombreArticles();
    const size_t contenus = B.Base()->XiContenuDeCours()->NombreArticles();
    const size_t travaux = B.Base()->XiTravailAFaire()->NombreArticles();
    Dossiers()->Supprimer(un, true);
    EXPECT_EQ(B.Base()->XiDossierProgression()->NombreArticles(), dossiers - 4);
    EXPECT_EQ(B.Base()->XiContenuDeCours()->NombreArticles(), contenus - 4);
    EXPECT_EQ(B.Base()->XiTravailAFaire()->NombreArticles(), travaux - 1) << "the sub-folder's homework goes too";
    EXPECT_EQ(B.Ordres(B.Racines(p)), (std::vector<int32_t>{1, 2, 3}));
    // The whole progression: its folders, their contents and its teacher links go.
    uint32_t lien = 0;
    B.Service<IServiceRelationProgressionProfesseur>()->Creer(p, B.Professeur, lien);
    Progressions()->Supprimer(p, true);
    EXPECT_FALSE(B.Base()->XiProgression()->Existe(p));
    EXPECT_TRUE(B.Base()->XiDossierProgression()->DossiersDeLaProgression(p).empty());
    EXPECT_FALSE(B.Base()->XiRelationProgressionProfesseur()->Existe(lien));
}

// A subject service co-taught by two teachers gets, when it is made, one progression owned by
// the lower-numbered teacher, titled "<level> - <subject>", the other linked to it; a second call
// makes nothing. A service of a class without level makes nothing and no error; an unknown service
// is refused.
TEST_F(ServicesProgressions, ATeachingServiceGetsOneProgressionSharedByItsTeachers) {
    TBaseXiBrv* b = B.Base();
    const uint32_t bas = B.Professeur, haut = B.NouveauProfesseur(u"ZOLA");
    ASSERT_LT(bas, haut);
    const size_t avant = b->XiProgression()->NombreArticles();
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"HISTOIRE", B.Groupe), B.Classe, 0, haut, true);
    uint32_t service = 0;
    B.Service<IServiceService>()->Creer(modele, std::vector<uint32_t>{bas}, service);
    ASSERT_EQ(b->XiProgression()->NombreArticles(), avant + 1);
    const std::vector<uint32_t> siennes = b->XiRelationProgressionProfesseur()->ProgressionsDuProfesseur(bas);
    ASSERT_EQ(siennes.size(), 1u);
    TypeProgression p{};
    b->XiProgression()->LireArticle(siennes[0], p);
    EXPECT_EQ(p.Titre, b->XiNiveau()->LibelleNiveau(B.Niveau, false) + u" - HISTOIRE");
    EXPECT_EQ(p.NumeroNiveau, B.Niveau);
    std::vector<uint32_t> profs = b->XiRelationProgressionProfesseur()->ProfesseursDeLaProgression(siennes[0]);
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<uint32_t>{bas, haut}));

    auto creer = [&](TypeService AModele) {
        uint32_t n = 0;
        B.Service<IServiceService>()->Creer(AModele, {}, n);
        return n;
    };
    const uint32_t sansNiveau = creer(B.Modele(B.MatiereDuGroupe(u"LATIN", B.Groupe), B.NouvelleClasse(u"SANS"), 0, bas));
    const size_t apres = b->XiProgression()->NombreArticles();
    for (uint32_t s : {service, sansNiveau}) {
        uint32_t cree = 12345;
        Progressions()->CreerParDefautDeService(s, cree);
        EXPECT_EQ(cree, 12345u) << "left untouched when nothing is made";
    }
    EXPECT_EQ(b->XiProgression()->NombreArticles(), apres);
    EXPECT_FALSE(RefusProgression([&] { uint32_t n; Progressions()->CreerParDefautDeService(999999, n); }).empty());

    // An older base's conversion goes through the service: the fixture's own services get theirs.
    EXPECT_NE(CreerProgressionParDefautDuService(*b, B.Maths), 0u);
    EXPECT_EQ(CreerProgressionParDefautDuService(*b, B.Maths), 0u);
}

// Placing items into a course's entry for a domain: the entry made once, each content copied
// with its title as the option gives it and the copy's origin set; placed again, the earlier copy
// gives way (one copy each). Deleting an item's link leaves its copies in three entries without
// origin, the content kept.
TEST_F(ServicesProgressions, PlacedItemsReplaceTheirEarlierCopyAndOutliveTheirLink) {
    TBaseXiBrv* b = B.Base();
    const uint32_t p = B.Progression(u"P");
    const uint32_t chapitre = B.NouveauDossier(p, u"Chapitre", 1);
    const uint32_t c1 = B.Contenu(chapitre, u"Leçon 1"), c2 = B.Contenu(chapitre, u"Leçon 2");
    TXiRelationDossierProgressionElement* items = b->XiRelationDossierProgressionElement();
    const std::vector<uint32_t> liens{items->PremiereRelationDeLElement(c1, tGECDT_ContenuDeCours),
                                      items->PremiereRelationDeLElement(c2, tGECDT_ContenuDeCours)};
    const TypeDomaine semaines = TBaseProgressionsEssai::Semaines(5, 10);
    const uint32_t cours = B.NouveauCoursPlace(semaines);
    for (int k = 0; k < 2; ++k) Elements()->AffecterAuCoursEtDomaine(B.Professeur, cours, semaines, TDateTime(), tOTC_SousDossierTitre, liens);
    const uint32_t cahier = b->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(cours, semaines);
    ASSERT_NE(cahier, 0u);
    EXPECT_EQ(b->XiCahierDeTexte()->NombreArticles(), 1u);
    const std::vector<uint32_t> copies =
        b->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(cahier, tGECDT_ContenuDeCours);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(B.LeContenu(copies[0]).Titre, u"Chapitre : Leçon 1");
    EXPECT_NE(b->XiRelationCahierDeTexteElement()->RelationDuCahierDeTexteIssueDe(cahier, liens[1]), 0u);
    Elements()->AffecterAuCoursEtDomaine(B.Professeur, cours, semaines, TDateTime(), tOTC_Titre, {});
    EXPECT_EQ(b->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(cahier, tGECDT_ContenuDeCours).size(), 2u);

    for (const uint32_t autre : {B.NouveauCoursPlace(semaines), B.NouveauCoursPlace(semaines)})
        Elements()->AffecterAuCoursEtDomaine(B.Professeur, autre, semaines, TDateTime(), tOTC_Titre,
                                             std::vector<uint32_t>{liens[0]});
    ASSERT_EQ(b->XiRelationCahierDeTexteElement()->RelationsDeLElementDeProgression(liens[0]).size(), 3u);
    const size_t contenus = b->XiContenuDeCours()->NombreArticles();
    Elements()->Supprimer(liens[0]);
    EXPECT_TRUE(b->XiRelationCahierDeTexteElement()->RelationsDeLElementDeProgression(liens[0]).empty());
    EXPECT_EQ(b->XiRelationCahierDeTexteElement()->NombreArticles(), 4u) << "the copies stay in their entries";
    EXPECT_EQ(b->XiContenuDeCours()->NombreArticles(), contenus);
    EXPECT_EQ(items->OrdreDeRelation(liens[1]), 1) << "the gap closed";

    // A homework item comes due on the date the caller gives, with its documents; placed again,
    // the earlier copy gives way.
    const uint32_t travail = B.Travail(chapitre, u"Exercices", u"Page 12");
    const uint32_t document = b->XiDocumentJoint()->CreerArticleSansControle([&] {
        TypeDocumentJoint d{};
        b->XiDocumentJoint()->RemplirArticleDefaut(d);
        d.NumeroProfesseur = B.Professeur;
        d.Ident = b->XiDocumentJoint()->ProchainIdent();
        return d;
    }());
    uint32_t joint = 0;
    B.Service<IServiceRelationDocumentJointTAF>()->Creer(document, tGECDT_TravailAFaire, travail, joint);
    const std::vector<uint32_t> lienTravail{items->PremiereRelationDeLElement(travail, tGECDT_TravailAFaire)};
    const TDateTime echeance = EncodeDate(2025, 10, 6);
    for (int k = 0; k < 2; ++k)
        Elements()->AffecterAuCoursEtDomaine(B.Professeur, cours, semaines, echeance, tOTC_Titre, lienTravail);
    const std::vector<uint32_t> devoirs =
        b->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(cahier, tGECDT_TravailAFaire);
    ASSERT_EQ(devoirs.size(), 1u);
    EXPECT_EQ(B.LeTravail(devoirs[0]).Libelle, u"Page 12");
    EXPECT_EQ(B.LeTravail(devoirs[0]).Date, echeance);
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(devoirs[0], tGECDT_TravailAFaire),
              std::vector<uint32_t>{document});

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"an unknown course", [&] { Elements()->AffecterAuCoursEtDomaine(B.Professeur, 999999, semaines, TDateTime(), tOTC_Titre, liens); }},
        {"no teacher", [&] { Elements()->AffecterAuCoursEtDomaine(0, cours, semaines, TDateTime(), tOTC_Titre, liens); }},
        {"a title option beyond its enumeration",
         [&] { Elements()->AffecterAuCoursEtDomaine(B.Professeur, cours, semaines, TDateTime(), TypeOptionTitreContenu(3), liens); }},
        {"an item genre beyond its enumeration", [&] { uint32_t n; Elements()->Creer(chapitre, TypeGenreElementCDT(2), c1, n); }},
        {"the same item twice in a folder", [&] { uint32_t n; Elements()->Creer(chapitre, tGECDT_ContenuDeCours, c2, n); }},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.Libelle);
        EXPECT_FALSE(RefusProgression(r.Appel).empty());
    }
}

namespace {

const char* const kProgrammes = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROGRAMMES>
  <NIVEAU Libelle="NIVEAU NOTES">
    <MATIERE Libelle="MATHS" TitreProgramme="Programme de maths" Filiere="Générale">
      <THEME Libelle="Nombres">
        <!-- level B without a label: its contents go into the theme -->
        <PARTIE Libelle="">
          <C Libelle="Entiers" Descriptif="Ligne 1&#10;Ligne 2"/>
          <C Libelle="Groupe"><D Libelle="Fractions"/><D Libelle="Décimaux" Descriptif="x"/></C>
        </PARTIE>
        <PARTIE Libelle="Calcul"><C Libelle="Priorités"/></PARTIE>
      </THEME>
      <THEME Libelle="Géométrie"/>
    </MATIERE>
    <MATIERE Libelle="PHYSIQUE" TitreProgramme="Programme de physique"/>
  </NIVEAU>
  <NIVEAU Libelle="ABSENT"><MATIERE Libelle="X" TitreProgramme="Y"/></NIVEAU>
  <NIVEAU Libelle="L'autre &quot;niveau&quot;"><MATIERE Libelle="M&quot;1" TitreProgramme="Cité"/></NIVEAU>
</PROGRAMMES>
)";

std::string ProgrammesImbriques(int ANiveaux) {
    std::string s = R"(<PROGRAMMES><NIVEAU Libelle="NIVEAU NOTES"><MATIERE Libelle="MATHS" TitreProgramme="T">)";
    for (int k = 0; k < ANiveaux; ++k) s += "<E Libelle=\"x\">";
    for (int k = 0; k < ANiveaux; ++k) s += "</E>";
    return s + "</MATIERE></NIVEAU></PROGRAMMES>";
}

} // namespace

// The programme file: its levels the base has, in file order; a level's subjects with their
// optional track; a subject's programme imported as a last top-level folder, themes, sub-parts and
// contents in file order, a description's line break made "<br/>". Labels holding quotes are
// matched as values: one cannot widen the query.
TEST_F(ServicesProgressions, TheProgrammeFileGivesLevelsSubjectsAndAProgrammeTree) {
    TBaseXiBrv* b = B.Base();
    B.EcrireProgrammes(kProgrammes);
    const uint32_t cite = B.NouveauNiveau(u"L'autre \"niveau\"");
    EXPECT_EQ(Dossiers()->ListeNiveaux(), (TStringDynArray{u"NIVEAU NOTES", u"L'autre \"niveau\""}));
    const TStringMatiereProgrammeDynArray matieres = Dossiers()->ListeMatieres(B.Niveau);
    ASSERT_EQ(matieres.size(), 2u);
    EXPECT_EQ(matieres[0].Libelle, u"MATHS");
    EXPECT_EQ(matieres[0].TitreProgramme, u"Programme de maths");
    EXPECT_EQ(matieres[0].Filiere, u"Générale");
    EXPECT_EQ(matieres[1].Filiere, u"");
    const TStringMatiereProgrammeDynArray citees = Dossiers()->ListeMatieres(cite);
    ASSERT_EQ(citees.size(), 1u);
    EXPECT_EQ(citees[0].TitreProgramme, u"Cité");

    const uint32_t p = B.Progression(u"P");
    B.NouveauDossier(p, u"Existant", 1);
    const size_t dossiers = b->XiDossierProgression()->NombreArticles();
    for (const String& piege : {String(u"MATHS\"] | //MATIERE[@Libelle=\"PHYSIQUE"), String(u"X' or '1'='1"),
                                String(u"INCONNUE")})
        Dossiers()->AjouterProgramme(p, B.Niveau, piege);
    EXPECT_EQ(b->XiDossierProgression()->NombreArticles(), dossiers) << "no subject of those labels";
    Dossiers()->AjouterProgramme(p, cite, u"M\"1");
    EXPECT_EQ(b->XiDossierProgression()->NombreArticles(), dossiers + 1) << "a quoted label matched as a value";

    Dossiers()->AjouterProgramme(p, B.Niveau, u"MATHS");
    const std::vector<uint32_t> racines = B.Racines(p);
    ASSERT_EQ(racines.size(), 3u);
    EXPECT_EQ(B.LeDossier(racines[2]).Titre, u"Programme de maths");
    EXPECT_EQ(B.Ordre(racines[2]), 3);
    EXPECT_EQ(B.TitresFils(racines[2]), (std::vector<String>{u"Nombres", u"Géométrie"}));
    const uint32_t nombres = b->XiRelationDossierProgression()->DossiersFils(racines[2])[0];
    EXPECT_EQ(B.TitresContenus(nombres), (std::vector<String>{u"Entiers", u"Fractions", u"Décimaux"}));
    EXPECT_EQ(B.TitresFils(nombres), std::vector<String>{u"Calcul"});
    EXPECT_EQ(B.TitresContenus(b->XiRelationDossierProgression()->DossiersFils(nombres)[0]),
              std::vector<String>{u"Priorités"});
    const uint32_t entiers = b->XiRelationDossierProgressionElement()->ElementDeRelation(
        b->XiRelationDossierProgressionElement()->RelationsDuDossier(nombres)[0]);
    EXPECT_EQ(B.LeContenu(entiers).Libelle, u"Ligne 1<br/>Ligne 2");

    // A progression that does not exist: nothing, no error; an unknown level is refused.
    Dossiers()->AjouterProgramme(999999, B.Niveau, u"MATHS");
    EXPECT_FALSE(RefusProgression([&] { Dossiers()->AjouterProgramme(p, 999999, u"MATHS"); }).empty());
}

// What the programme file may not hold gives nothing, as a missing or malformed file does: a
// document type with an internal or an external entity, 300 levels of nesting, broken XML.
TEST_F(ServicesProgressions, ARefusedOrMissingProgrammeFileGivesNothing) {
    const struct {
        const char* Libelle;
        std::string Contenu;
    } cas[] = {
        {"an internal entity",
         R"(<?xml version="1.0"?><!DOCTYPE PROGRAMMES [<!ENTITY e "NIVEAU NOTES">]><PROGRAMMES><NIVEAU Libelle="&e;"><MATIERE Libelle="MATHS" TitreProgramme="T"/></NIVEAU></PROGRAMMES>)"},
        {"an external entity",
         R"(<?xml version="1.0"?><!DOCTYPE PROGRAMMES [<!ENTITY e SYSTEM "file:///etc/hostname">]><PROGRAMMES><NIVEAU Libelle="NIVEAU NOTES"><MATIERE Libelle="&e;" TitreProgramme="T"/></NIVEAU></PROGRAMMES>)"},
        {"300 levels of nesting", ProgrammesImbriques(300)},
        {"broken XML", R"(<PROGRAMMES><NIVEAU Libelle="NIVEAU NOTES"><MATIERE)"},
        {"no file", {}},
    };
    const uint32_t p = B.Progression(u"P");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        if (c.Contenu.empty())
            TFichierProgrammes::DefinirDossierEssai(FromUtf8(B.Dossier.Chemin + "/absent/"));
        else
            B.EcrireProgrammes(c.Contenu);
        EXPECT_TRUE(Dossiers()->ListeNiveaux().empty());
        EXPECT_TRUE(Dossiers()->ListeMatieres(B.Niveau).empty());
        Dossiers()->AjouterProgramme(p, B.Niveau, u"MATHS");
        EXPECT_TRUE(B.Base()->XiDossierProgression()->DossiersDeLaProgression(p).empty());
    }
    // Within the depth limit the same shape is read.
    B.EcrireProgrammes(ProgrammesImbriques(3));
    EXPECT_EQ(Dossiers()->ListeMatieres(B.Niveau).size(), 1u);
}

namespace {

// The calling connection is that teacher's, for the test's duration.
struct TConnexionProfesseurProgressions {
    explicit TConnexionProfesseurProgressions(uint32_t AIdent) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->Definir(1, 1, 1, AutoriseModif, GenreUtilisateurProfesseur, 0, AIdent);
    }
    ~TConnexionProfesseurProgressions() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    }
    ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
};

} // namespace

// A teacher's connection writes its own progressions and those nobody holds, and names no other
// teacher: another teacher's progression, its folders, items and teacher links are refused with
// nothing written.
TEST_F(ServicesProgressions, ATeachersConnectionWritesOnlyItsOwnProgressions) {
    TBaseXiBrv* b = B.Base();
    const uint32_t moi = B.Professeur, collegue = B.NouveauProfesseur(u"ZOLA");
    const uint32_t matiere = b->XiService()->NumeroMatiereDuService(B.Maths);
    uint32_t sienne = 0, lien = 0;
    Progressions()->CreerDeProfesseur(collegue, u"Sienne", B.Niveau, matiere, String(), true, sienne);
    const uint32_t sonDossier = B.Racines(sienne)[0];
    const uint32_t sonItem = b->XiRelationDossierProgressionElement()->RelationsDuDossier(sonDossier)[0];
    const uint32_t libre = B.Progression(u"Libre");
    const uint32_t cours = B.NouveauCoursPlace(TBaseProgressionsEssai::Semaines(1, 2));

    const TConnexionProfesseurProgressions connexion(b->XiProfesseur()->IdentDeNumero(moi));
    uint32_t mienne = 0;
    Progressions()->CreerDeProfesseur(moi, u"Mienne", B.Niveau, matiere, String(), false, mienne);
    Progressions()->ModifierTitre(mienne, u"La mienne");
    Dossiers()->Creer(libre, u"Dans la libre", 1, lien);
    const String droits = u"Droits insuffisants"; // the people services' rights refusal
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"a progression for the colleague", [&] { uint32_t n; Progressions()->CreerDeProfesseur(collegue, u"X", B.Niveau, matiere, String(), false, n); }},
        {"his title", [&] { Progressions()->ModifierTitre(sienne, u"Volée"); }},
        {"his deletion", [&] { Progressions()->Supprimer(sienne, true); }},
        {"a copy into his", [&] { Progressions()->CopierProgressionSrceSurDest(mienne, sienne); }},
        {"a folder in his", [&] { uint32_t n; Dossiers()->Creer(sienne, u"X", 2, n); }},
        {"his folder's title", [&] { Dossiers()->ModifierTitre(sonDossier, u"X"); }},
        {"his folder deleted", [&] { Dossiers()->Supprimer(sonDossier, true); }},
        {"his folder made a son of one I may write", [&] { uint32_t n; LiensDossiers()->Creer(lien, sonDossier, n); }},
        {"his item's flag", [&] { Elements()->ModifierPublic(sonItem, true); }},
        {"myself on his", [&] { uint32_t n; B.Service<IServiceRelationProgressionProfesseur>()->Creer(sienne, moi, n); }},
        {"the colleague on a free one", [&] { uint32_t n; B.Service<IServiceRelationProgressionProfesseur>()->Creer(libre, collegue, n); }},
        {"a placement in his name",
         [&] { Elements()->AffecterAuCoursEtDomaine(collegue, cours, TBaseProgressionsEssai::Semaines(1, 2), TDateTime(), tOTC_Titre, std::vector<uint32_t>{sonItem}); }},
    };
    const size_t progressions = b->XiProgression()->NombreArticles(), dossiers = b->XiDossierProgression()->NombreArticles();
    for (const auto& r : refus) {
        SCOPED_TRACE(r.Libelle);
        EXPECT_EQ(ToUtf8(RefusProgression(r.Appel)), ToUtf8(droits));
    }
    EXPECT_EQ(b->XiProgression()->NombreArticles(), progressions);
    EXPECT_EQ(b->XiDossierProgression()->NombreArticles(), dossiers);
    EXPECT_TRUE(b->XiRelationDossierProgression()->EstRacine(sonDossier)) << "his folder stays in his tree";
    TypeProgression p{};
    b->XiProgression()->LireArticle(sienne, p);
    EXPECT_EQ(p.Titre, u"Sienne");
}
