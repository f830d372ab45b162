// The refusals of class-part links: their messages, their bytes, and what a receiving base reads
// back of them (its own numbers for the sender's idents; a damaged reply fails the read).

#include "declarations/ErreursLienParties.h"
#include "declarations/tests/DeuxBasesEssai.h"

#include <gtest/gtest.h>

#include <memory>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)


TEST(ErreursLienParties, MessagesNameBothParts) {
    EXPECT_EQ(EErreurLienPartiesMemePartie(nullptr, 12).Message(),
              u"Impossible de lier une partie avec elle-même (12 et 12)");
    const struct {
        String Message;
        const char16_t* Attendu;
    } cas[] = {
        {EErreurLienPartiesTropLiens(nullptr, 3, 4).Message(), u"Trop de liens entre les parties (3 et 4)"},
        {EErreurLienPartiesCoursNormauxCommuns(nullptr, nullptr, 1, 2, {}).Message(),
         u"Impossible de lier deux parties ayant des cours en commun (1 et 2)"},
        {EErreurLienPartiesGroupeCommun(nullptr, nullptr, 7, 8, {}).Message(),
         u"Impossible de lier des parties ayant des groupes communs (7 et 8)"},
        {EErreurLienParties(nullptr, 0, 4294967295u, u"Texte").Message(), u"Texte (0 et 4294967295)"},
    };
    for (const auto& c : cas) EXPECT_EQ(c.Message, c.Attendu);
}

TEST(ErreursLienParties, TravelAsIdentsAndReadBackAsTheReceiversNumbers) {
    TDeuxBasesLien bases;
    const uint32_t groupes[] = {bases.B, bases.A};
    EErreurLienPartiesGroupeCommun envoyee(bases.TableEmetteur(), bases.TableEmetteur(), bases.A, bases.B, groupes);
    const TBytes octets = bases.Ecrire(envoyee);
    EXPECT_EQ(octets, Chaine(ToUtf8(envoyee.Message())) + Chaine("ARTICLES") + Hex("01 00 00 00 02 00 00 00") +
                          Chaine("ARTICLES") + Hex("02 00 00 00") + Hex("02 00 00 00 01 00 00 00"));

    EErreurLienPartiesGroupeCommun recue;
    bases.Lire(recue, octets);
    EXPECT_EQ(recue.Message(), envoyee.Message()); // the sender's numbers stay in the text
    EXPECT_EQ(recue.FTablePartie, bases.Recepteur.BaseXi->Articles);
    EXPECT_EQ(recue.FPartie1, bases.ARecu);
    EXPECT_EQ(recue.FPartie2, bases.BRecu);
    EXPECT_EQ(recue.GroupesGenants, (std::vector<uint32_t>{bases.BRecu, bases.ARecu}));

    // No group in common: a count of 0 and no ident, read back empty.
    EErreurLienPartiesCoursNormauxSimultannes sansCours(bases.TableEmetteur(), bases.TableEmetteur(), bases.A, bases.A, {});
    const TBytes vide = bases.Ecrire(sansCours);
    EXPECT_EQ(TBytes(vide.end() - 16, vide.end()), Chaine("ARTICLES") + Hex("00 00 00 00"));
    EErreurLienPartiesCours coursRecus(u"x");
    coursRecus.CoursGenants = {9};
    bases.Lire(coursRecus, vide);
    EXPECT_TRUE(coursRecus.CoursGenants.empty());
}

TEST(ErreursLienParties, ADamagedReplyFailsTheRead) {
    TDeuxBasesLien bases;
    const TBytes debut = Chaine("m") + Chaine("ARTICLES") + Hex("01 00 00 00 02 00 00 00");
    const struct {
        const char* Cas;
        TBytes Octets;
    } cas[] = {
        {"unknown table", Chaine("m") + Chaine("INCONNUE") + Hex("01 00 00 00 02 00 00 00")},
        {"empty table name", Chaine("m") + Chaine("") + Hex("01 00 00 00 02 00 00 00")},
        {"unknown ident", Chaine("m") + Chaine("ARTICLES") + Hex("01 00 00 00 09 00 00 00")},
        {"count past the bytes left", debut + Chaine("ARTICLES") + Hex("03 00 00 00 01 00 00 00 02 00 00 00")},
        {"negative count", debut + Chaine("ARTICLES") + Hex("FF FF FF FF")},
        {"huge count", debut + Chaine("ARTICLES") + Hex("FF FF FF 7F")},
        {"cut short", debut + Chaine("ARTICLES") + Hex("01 00 00")},
    };
    for (const auto& c : cas) {
        EErreurLienPartiesGroupeCommun recue;
        EXPECT_THROW(bases.Lire(recue, c.Octets), Exception) << c.Cas;
    }
    // Without a context, nothing can be resolved.
    TMemoryStream flux;
    Remplir(flux, debut);
    TBinaryFormatter f(nullptr, true, &flux, false);
    EErreurLienParties recue;
    EXPECT_THROW(recue.Deserialiser(&f, &TFSComplet::ClassInfo), EReadError);
}

TEST(ErreursLienParties, RecreatedByClassName) {
    TDeuxBasesLien bases;
    EErreurLienPartiesAsymetrique envoyee(bases.TableEmetteur(), bases.B, bases.A);
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    ecrivain.SetContexte(bases.Emetteur.Net->Contexte());
    ecrivain.WriteObject(&envoyee, &TFSComplet::ClassInfo);
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    lecteur.SetContexte(bases.Recepteur.Net->Contexte());
    std::unique_ptr<TObject> lu(lecteur.ReadObject(&TFSComplet::ClassInfo));
    auto* recue = dynamic_cast<EErreurLienPartiesAsymetrique*>(lu.get());
    ASSERT_TRUE(recue);
    EXPECT_EQ(recue->FPartie1, bases.BRecu);
    EXPECT_EQ(recue->Message(), envoyee.Message());
    std::unique_ptr<TObject> composante(EErreurGroupeComposanteSubstituts::ClassInfo.Construire(u"texte"));
    EXPECT_TRUE(dynamic_cast<EErreurComposanteGroupe*>(composante.get()));
}
