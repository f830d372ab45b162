// Names of new class parts: prefixes shortened by priority to 16 characters, unique names in a
// partition by numbering, and the predefined partitions recognised by name.

#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "engine/tests/EcoleEssai.h"

namespace {

class NommagePartie : public EcoleEssai {
protected:
    void Reglages(const std::function<void(TypeNommagePartie&)>& AModif) {
        TypeNommagePartie n = B->ParametresRessources()->NommagePartie();
        AModif(n);
        B->ParametresRessources()->SetNommageParties(n);
    }
    uint32_t ClasseNommee(const String& ANom) {
        const uint32_t k = UneClasse();
        TypeClasse c;
        B->XiClasse()->LireArticle(k, c);
        c.Nom = ANom;
        B->XiClasse()->ModifierArticleSansControle(k, c);
        return k;
    }
    uint32_t MatiereDe(const String& ACode, const String& ALibelle) {
        const uint32_t m = UneMatiere();
        TypeMatiere t;
        B->XiMatiere()->LireArticle(m, t);
        t.Code = ACode;
        t.Libelle = ALibelle;
        B->XiMatiere()->ModifierArticleSansControle(m, t);
        return m;
    }
    // Makes a part of the partition under the name NomPartieUnique gives, and answers the name.
    String CreerPartieUnique(uint32_t AClasse, uint32_t APartition, const String& APrefixe) {
        String nom;
        NomPartieUnique(B, APrefixe, APartition, nom);
        TypePartieDeClasse p{};
        p.Nom = nom;
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        Inserer(B->XiPartieDeClasse(), p);
        return nom;
    }
};

TEST(AssemblerFragments, ShortensByPriorityDownToMinimums) {
    struct Cas {
        const char* quoi;
        std::initializer_list<TypeFragment> fragments;
        int32_t max;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {"fits: untouched", {Fragment(u"ABC", 2, 1), Fragment(u"de", 2, 2)}, 16, u"ABCde"},
        {"class 12 + subject 8 + text 2 + marker: class cut to 4",
         {Fragment(u"CLASSE123456", 2, 1), Fragment(u"MATIERE8", 2, 2), Fragment(u"PX", 1, 3), Fragment(u"&#", -1, -1)},
         16, u"CLASMATIERE8PX&#"},
        {"class down to its minimum, then the subject",
         {Fragment(u"ABCDEFGH", 2, 1), Fragment(u"abcdefgh", 2, 2), Fragment(u"xy", 1, 3)}, 8, u"ABabcdxy"},
        {"lower priority number goes first whatever the order",
         {Fragment(u"AAAA", 1, 2), Fragment(u"BBBB", 1, 0)}, 6, u"AAAABB"},
        {"several of one priority: the last one is cut",
         {Fragment(u"AAAA", 1, 0), Fragment(u"BBBB", 1, 0)}, 6, u"AAAABB"},
        {"priority -1 is never cut, minimums win: longer than the maximum",
         {Fragment(u"AAAA", 2, 0), Fragment(u"&&", -1, -1), Fragment(u"ZZZZ", 0, -1)}, 4, u"AA&&ZZZZ"},
        {"a fragment shorter than its minimum does not make the others lose more",
         {Fragment(u"A", 2, 1), Fragment(u"abcdef", 2, 2)}, 5, u"Aabcd"},
    };
    for (const Cas& c : cas) EXPECT_EQ(AssemblerFragments(c.max, c.fragments), String(c.attendu)) << c.quoi;
}

TEST(DecouperPrefixe, MarkersAreCaseSensitiveSuffixes) {
    struct Cas {
        const char16_t* pattern;
        const char16_t* texte;
        const char16_t* marqueur;
    };
    const Cas cas[] = {{u"Gr&#", u"Gr", u"&#"}, {u"Gr&&", u"Gr", u"&&"}, {u"&#", u"", u"&#"},
                       {u"Gr", u"Gr", u""},     {u"Gr&", u"Gr&", u""},  {u"G&#x", u"G&#x", u""}};
    for (const Cas& c : cas) {
        TypeFragment texte, marqueur;
        DecouperPrefixe(c.pattern, texte, marqueur);
        EXPECT_EQ(texte.Str, String(c.texte)) << ToUtf8(c.pattern);
        EXPECT_EQ(texte.Min, 1);
        EXPECT_EQ(texte.PrioriteTroncage, 3);
        EXPECT_EQ(marqueur.Str, String(c.marqueur)) << ToUtf8(c.pattern);
        EXPECT_EQ(marqueur.PrioriteTroncage, -1);
    }
}

TEST_F(NommagePartie, SubjectCodeFallsBackOnTheLabel) {
    const uint32_t avecCode = MatiereDe(u"MATH", u"Mathematiques"), sansCode = MatiereDe(u"", u"Francais");
    EXPECT_EQ(CodeMatiere(B, avecCode), u"MATH");
    EXPECT_EQ(CodeMatiere(B, sansCode), u"Franca");
    EXPECT_EQ(LibelleCourtMatiere(B, avecCode), u"Mathem");
    EXPECT_EQ(CodeMatiere(B, 9999), u"");
    EXPECT_EQ(LibelleCourtMatiere(B, 9999), u"");
}

// The class of 12 characters, a subject code of 8 and a standard prefix of 2 with the number
// marker: the class name alone is cut; parts then count 1, 2 after the prefix.
TEST_F(NommagePartie, SubjectPartPrefixCutsTheClassFirstThenNumbers) {
    Reglages([](TypeNommagePartie& n) {
        n.FPrefixerAvecClasse = n.FPrefixerAvecMatiere = true;
        n.FPrefixeStd = u"gr&#";
    });
    const uint32_t k = ClasseNommee(u"TERMINALE-S1"), m = MatiereDe(u"PHYSCHIM", u"Physique");
    String prefixe;
    PrefixePartie(B, k, CGenrePartieMatiere, m, false, u"", prefixe);
    EXPECT_EQ(prefixe, u"TERMPHYSCHIMgr&#");
    const uint32_t d = UnePartition(k);
    EXPECT_EQ(CreerPartieUnique(k, d, prefixe), u"TERMPHYSCHIMgr1");
    EXPECT_EQ(CreerPartieUnique(k, d, prefixe), u"TERMPHYSCHIMgr2");
    // With the label instead of the code.
    PrefixePartie(B, k, CGenrePartieMatiere, m, true, u"", prefixe);
    EXPECT_EQ(prefixe, u"TERMINPhysiqgr&#");
}

TEST_F(NommagePartie, PrefixPerKindOfPart) {
    Reglages([](TypeNommagePartie& n) {
        n.FPrefixerAvecClasse = true;
        n.FPrefixerAvecMatiere = true;
        n.FPrefixeStd = u"P&#";
        n.FPrefixerPartiesDblAvecClasse = false;
        n.FSuffixePartiesDbl = u"moitie&&";
    });
    const uint32_t k = ClasseNommee(u"6A"), m = MatiereDe(u"ANG", u"Anglais");
    struct Cas {
        int32_t genre;
        const char16_t* attendu;
    };
    const Cas cas[] = {{CGenrePartieMatiere, u"6AANGP&#"},
                       {CGenrePartieDedoublement, u"moitie&&"},
                       {CGenrePartieGarconsFilles, u"moitie&&"},
                       {CGenrePartieSansMatiere, u"6ALV1P&#"},
                       {3, u""}};
    for (const Cas& c : cas) {
        String prefixe = u"old";
        PrefixePartie(B, k, c.genre, m, false, u"LV1", prefixe);
        EXPECT_EQ(prefixe, String(c.attendu)) << c.genre;
    }
    Reglages([](TypeNommagePartie& n) {
        n.FPrefixerAvecClasse = false;
        n.FPrefixerAvecMatiere = false;
        n.FPrefixerPartiesDblAvecClasse = true;
    });
    String prefixe;
    PrefixePartie(B, k, CGenrePartieMatiere, m, false, u"LV1", prefixe);
    EXPECT_EQ(prefixe, u"P&#");
    PrefixePartie(B, k, CGenrePartieSansMatiere, m, false, u"LV1", prefixe);
    EXPECT_EQ(prefixe, u"P&#");
    PrefixePartie(B, k, CGenrePartieDedoublement, m, false, u"", prefixe);
    EXPECT_EQ(prefixe, u"6Amoitie&&");
}

TEST_F(NommagePartie, UniqueNamesInAPartition) {
    const uint32_t k = UneClasse(), d = UnePartition(k), autre = UnePartition(k);
    // The marker alone: 1, 2, 3.
    EXPECT_EQ(CreerPartieUnique(k, d, u"&#"), u"1");
    EXPECT_EQ(CreerPartieUnique(k, d, u"&#"), u"2");
    EXPECT_EQ(CreerPartieUnique(k, d, u"&#"), u"3");
    // A plain prefix used twice yields P_2; in another partition it is free again.
    EXPECT_EQ(CreerPartieUnique(k, d, u"P"), u"P");
    EXPECT_EQ(CreerPartieUnique(k, d, u"P"), u"P_1");
    EXPECT_EQ(CreerPartieUnique(k, d, u"P"), u"P_2");
    EXPECT_EQ(CreerPartieUnique(k, autre, u"P"), u"P");
    // Letters, and the empty prefix.
    EXPECT_EQ(CreerPartieUnique(k, d, u"T&&"), u"TA");
    EXPECT_EQ(CreerPartieUnique(k, d, u"T&&"), u"TB");
    EXPECT_EQ(CreerPartieUnique(k, d, u""), u"_1");
    EXPECT_EQ(CreerPartieUnique(k, d, u""), u"_2");
    // The first name is not shortened; numbered ones are cut to 16.
    const String long16 = u"ABCDEFGHIJKLMNOP";
    EXPECT_EQ(CreerPartieUnique(k, d, long16), long16);
    EXPECT_EQ(CreerPartieUnique(k, d, long16), u"ABCDEFGHIJKLMNO1");
    EXPECT_EQ(CreerPartieUnique(k, d, long16), u"ABCDEFGHIJKLMNO2");
    // Names compare as the table's unique key does, without case: "P" stands in the way of "p".
    EXPECT_EQ(CreerPartieUnique(k, autre, u"p"), u"p_1");
}

TEST(SuffixerNom, SuffixesAndTheirRoom) {
    String base = u"ABC", nom;
    SuffixerNom(base, -1, true, 16, nom);
    EXPECT_EQ(nom, u"ABC");
    SuffixerNom(base, 1, true, 16, nom);
    EXPECT_EQ(base, u"ABC_");
    EXPECT_EQ(nom, u"ABC_1");
    SuffixerNom(base, 2, false, 16, nom);
    EXPECT_EQ(nom, u"ABC_B");
    SuffixerNom(base, 123, true, 4, nom);
    EXPECT_EQ(nom, u"A123");
    SuffixerNom(base, 1234, true, 4, nom);
    EXPECT_EQ(nom, u"1234");
    EXPECT_THROW(SuffixerNom(base, 12345, true, 4, nom), ENommagePartie);
    try {
        SuffixerNom(base, 12345, true, 4, nom);
    } catch (const ENommagePartie& e) {
        EXPECT_EQ(e.Message(), u"Pas assez de place pour désambiguïser un nom");
    }
}

TEST_F(NommagePartie, GivesUpAfterAThousandNames) {
    const uint32_t k = UneClasse(), d = UnePartition(k);
    // One-character prefix: after P, P_1 .. P_1000 are all taken, the 1001st try gives up.
    for (int i = 0; i <= 1000; ++i) {
        TypePartieDeClasse p{};
        p.Nom = i == 0 ? String(u"P") : u"P_" + IntToStr(i);
        p.NumeroClasse = k;
        p.NumeroPartition = d;
        Inserer(B->XiPartieDeClasse(), p);
    }
    String nom;
    try {
        NomPartieUnique(B, u"P", d, nom);
        FAIL() << "no exception";
    } catch (const ENommagePartie& e) {
        EXPECT_EQ(e.Message(), u"Impossibilite répétée de créer des parties");
    }
}

TEST_F(NommagePartie, PredefinedPartitionsRecognisedWithoutCase) {
    Reglages([](TypeNommagePartie& n) {
        n.FPartitionDedoublement = u"Dédoublement";
        n.FPartitionUnTiersDeuxTiers = u"Tiers";
        n.FPartitionGarconsFilles = u"Filles/Garçons";
    });
    EXPECT_EQ(GenreGenerationDeNomPartition(B, u"DÉDOUBLEMENT"), GAPDedoublement);
    EXPECT_EQ(GenreGenerationDeNomPartition(B, u"tiers"), GAPUnTiersDeuxTiers);
    EXPECT_EQ(GenreGenerationDeNomPartition(B, u"filles/garçons"), GAPFillesGarcons);
    EXPECT_EQ(GenreGenerationDeNomPartition(B, u"Groupes"), GAPAutre);
}

} // namespace
