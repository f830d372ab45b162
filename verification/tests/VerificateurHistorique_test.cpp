// The history entries' one-level trees, and the classes of earlier years, verified over a base
// with its services.

#include "verification/tables/VerificateurClasseHistorique.h"
#include "verification/tables/VerificateurHistorique.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/rtl/Format.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

class VerificateurHistoriques : public ::testing::Test {
protected:
    void SetUp() override {
        Eleve = liens_essai::EleveLiens(*B.Base(), u"Dupont");
        TypeEleveHistorique ancien{0, u"Peeters", u"Lotte", TDateTime(38000), u"99"};
        Ancien = B.Base()->XiEleveHistorique()->CreerArticle(ancien);
        Maths = Matiere(u"MA", u"Maths");
        Francais = Matiere(u"FR", u"Français");
    }
    uint32_t Matiere(const char16_t* ACode, const char16_t* ALibelle) {
        TypeMatiere m;
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ALibelle;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    TXiHistorique* Historiques() const { return B.Base()->XiHistorique(); }
    uint32_t Ident(uint32_t ANumero) const { return B.Lire<TypeHistorique>(Historiques(), ANumero).Ident; }
    // An entry of 2023 for the pupil; its tree fields written past the table's checks, APere 0
    // pointing it to itself.
    uint32_t Historique(uint32_t AMatiere, bool AEstPere, uint32_t APere, uint16_t AMoyenne = 0,
                        uint32_t AOccurrence = 1, TypeGenreEleveHistorique AGenre = EH_Eleve, uint32_t AProfesseur = 0) {
        TypeHistorique h;
        Historiques()->RemplirArticleDefaut(h);
        h.NumeroProfesseur = AProfesseur;
        h.Annee = 2023;
        h.GenreEleveHistorique = AGenre;
        h.NumeroEleve = AGenre == EH_Eleve ? Eleve : Ancien;
        h.NumeroMatiere = AMatiere;
        h.MoyenneEleve = h.MoyenneClasse = AMoyenne;
        h.Occurrence = AOccurrence;
        const uint32_t n = Historiques()->CreerArticle(h);
        const uint32_t pere = APere ? Ident(APere) : Ident(n);
        B.Abimer<TypeHistorique>(Historiques(), n, [&](TypeHistorique& AH) {
            AH.EstPere = AEstPere;
            AH.IdentHistoriquePere = pere;
        });
        return n;
    }
    String Message(uint32_t ANumero, const String& AEleve) const {
        return Format(u"Valeur EstPere Incohérente dans l'Historique année 2023 matiere MA /Maths %s (Table TXiHistorique "
                      u"ArticleNumero %d)",
                      AEleve, ANumero);
    }
    String NomEleve() const { return B.Base()->RequetesVisuEleve()->LibelleEleve(Eleve, MNP_Nom_Prenom); }

    TBaseServicesEssai B;
    uint32_t Eleve = 0, Ancien = 0, Maths = 0, Francais = 0;
};

} // namespace

// A father pointing to itself and a child of another entry pass; a child pointing to itself or
// taken for a father fails, its pupil named with a trailing blank (a pupil of the history lists:
// a trailing "*"). A check changes no byte of the base.
TEST_F(VerificateurHistoriques, AnInconsistentTreeIsReported) {
    const uint32_t pere = Historique(0, true, 0);
    Historique(Francais, false, pere);
    const uint32_t soiMeme = Historique(Maths, false, 0, 0, 1, EH_EleveHistorique);
    const uint32_t pointe = Historique(Maths, false, pere);
    Historique(0, false, pointe, 0, 1, EH_EleveHistorique);
    const std::string avant = B.OctetsFichier();
    EXPECT_EQ(B.Verifier<TVerificateurHistorique>(Historiques(), false),
              Message(soiMeme, u"élève Peeters Lotte*") + u"\r\n" + Message(pointe, u"élève " + NomEleve() + u" "));
    EXPECT_EQ(B.OctetsFichier(), avant);
}

// A child pointing to itself is hung, with the entry pointing to it, under the father of its
// year, pupil and subject group; the father takes in their averages (weighted by their numbers
// of results) and loses its subject as soon as a child has another. The repair is journaled.
TEST_F(VerificateurHistoriques, ABrokenTreeIsHungUnderItsFather) {
    const uint32_t prof = liens_essai::ProfesseurLiens(*B.Base(), u"Lenoir");
    const uint32_t pere = Historique(Maths, true, 0, 2560); // 10.00
    const uint32_t soiMeme = Historique(Maths, false, 0, 3072, 2, EH_Eleve, prof); // 12.00 over two results
    const uint32_t fils = Historique(Francais, false, soiMeme, 2048); // 8.00
    const String rapport = B.Verifier<TVerificateurHistorique>(Historiques(), true);
    EXPECT_EQ(rapport, Message(soiMeme, u"élève " + NomEleve() + u" ") + u"\r\n" + Format(u"Article historique %d corrigé année 2023 matiere MA /Maths :  ajout de l'historique %d à l'historique parent "
                              u"%d année 2023 ajout de l'historique %d à l'historique parent %d année 2023 (Table "
                              u"TXiHistorique ArticleNumero %d)",
                              soiMeme, soiMeme, pere, fils, pere, soiMeme));
    const uint32_t identPere = Ident(pere);
    for (uint32_t n : {soiMeme, fils}) {
        const TypeHistorique h = B.Lire<TypeHistorique>(Historiques(), n);
        EXPECT_EQ(h.IdentHistoriquePere, identPere) << n;
        EXPECT_FALSE(h.EstPere) << n;
    }
    const TypeHistorique p = B.Lire<TypeHistorique>(Historiques(), pere);
    EXPECT_EQ(p.MoyenneEleve, 9 * 256 + 67); // (12 x 2 + 10) / 3 = 11.33, then (8 + 11.33) / 2
    EXPECT_EQ(p.MoyenneClasse, 9 * 256 + 67);
    EXPECT_EQ(p.NumeroMatiere, 0u);
    EXPECT_EQ(B.Verifier<TVerificateurHistorique>(Historiques(), false), u"");

    auto relue = B.Relire();
    TypeHistorique h;
    relue->BaseXi->XiHistorique()->LireArticle(soiMeme, h);
    EXPECT_EQ(h.IdentHistoriquePere, identPere) << "replayed from the journal";
}

// A father pointing to an entry of another year is the father of its own group: it is made to
// point to itself, and stays so once its averages have been written back.
TEST_F(VerificateurHistoriques, AFatherPointingElsewhereIsMadeItsOwnFather) {
    const uint32_t autre = Historique(Maths, true, 0);
    B.Abimer<TypeHistorique>(Historiques(), autre, [](TypeHistorique& AH) { AH.Annee = 2022; });
    const uint32_t pere = Historique(Maths, true, autre, 2560);
    B.Verifier<TVerificateurHistorique>(Historiques(), true);
    const TypeHistorique p = B.Lire<TypeHistorique>(Historiques(), pere);
    EXPECT_EQ(p.IdentHistoriquePere, Ident(pere));
    EXPECT_TRUE(p.EstPere);
    EXPECT_EQ(p.MoyenneEleve, 2560);
    EXPECT_EQ(B.Verifier<TVerificateurHistorique>(Historiques(), false), u"");
}

// Without a father for its group, the entry is reported again and left as it was.
TEST_F(VerificateurHistoriques, WithoutAFatherTheEntryIsLeft) {
    const uint32_t soiMeme = Historique(Maths, false, 0);
    EXPECT_EQ(B.Verifier<TVerificateurHistorique>(Historiques(), true),
              Message(soiMeme, u"élève " + NomEleve() + u" ") + u"\r\n" + Message(soiMeme, u"élève " + NomEleve() + u" "));
    EXPECT_EQ(B.Lire<TypeHistorique>(Historiques(), soiMeme).IdentHistoriquePere, Ident(soiMeme));
}

// A class of an earlier year whose level is gone is given no level, which its table refuses
// (a past class always has one): the correction says so and the class stays as it was.
TEST_F(VerificateurHistoriques, AnEarlierClassWithADeletedLevelIsReported) {
    TypeNiveau niveau;
    B.Base()->XiNiveau()->RemplirArticleDefaut(niveau);
    niveau.Libelle = u"Troisième";
    TypeClasseHistorique ancienne{0, u"3e A", B.Base()->XiNiveau()->CreerArticle(niveau)};
    TXiClasseHistorique* classes = B.Base()->XiClasseHistorique();
    const uint32_t classe = classes->CreerArticle(ancienne);
    B.Abimer<TypeClasseHistorique>(classes, classe, [](TypeClasseHistorique& AC) { AC.NumeroNiveau = 9999; });
    const String rapport = B.Verifier<TVerificateurClasseHistorique>(classes, true);
    EXPECT_NE(rapport.find(Format(u"Modification article impossible (Table TXiClasseHistorique ArticleNumero %d)", classe)),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_EQ(B.Lire<TypeClasseHistorique>(classes, classe).NumeroNiveau, 9999u);
}
