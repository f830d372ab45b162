// The DEP block with its closing days, and the ident counters and deleted articles of the
// Kelvora block.

#include "data/settings/tests/ParametresEssai.h"
#include "data/xi/XiTypes.h"
#include "foundation/objects/MetaInfo.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

TBytes Octets(const std::function<void(TBinaryFormatter&)>& AEcrire) {
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        AEcrire(f);
    }
    const auto* debut = static_cast<const uint8_t*>(flux.Memory());
    return TBytes(debut, debut + flux.Size());
}

template <class T>
void Relire(T& AObjet, const TBytes& AOctets) {
    TPointerStream flux(AOctets.data(), int64_t(AOctets.size()));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    AObjet.Deserialiser(&f, &TFSComplet::ClassInfo);
    EXPECT_EQ(flux.Position(), flux.Size());
}

class DEP : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TEST_F(DEP, ClosingDaysAreAlwaysPublishedAndHeldOnce) {
    const TDateTime jour = EncodeDate(2025, 5, 2);
    FCopie.DEP.SetJourFermeture(Matin, true, jour);
    FCopie.DEP.SetJourFermeture(Matin, true, jour);
    FCopie.DEP.SetJourFermeture(ApresMidi, false, jour); // not held
    EXPECT_EQ(FJournal.size(), 3u);
    EXPECT_EQ(FCopie.DEP.JoursFermeture().Dates(Matin).Count(), 1);
    EXPECT_EQ(FCopie.DEP.JoursFermeture().Dates(ApresMidi).Count(), 0);
    EXPECT_EQ(FCopie.Lien(u"DEP")->Sauvegardes, 3);

    FCopie.DEP.SetSeuilDEP(0.25);
    FCopie.DEP.SetNbDemiJourneesOuvrees(12);
    FCopie.DEP.InitialiserValeurs();
    EXPECT_DOUBLE_EQ(FCopie.DEP.GetSeuilDEP(), 1.0 / 12);
    EXPECT_EQ(FCopie.DEP.NbDemiJourneesOuvrees(), 0);
    EXPECT_EQ(FCopie.DEP.JoursFermeture().Dates(Matin).Count(), 1); // kept

    TArrayDemiJourOfTDateTime copie;
    copie.Assign(FCopie.DEP.JoursFermeture());
    TCopieParametres autre;
    autre.Reinitialiser();
    autre.DEP.ChargerJoursFermeture(copie);
    EXPECT_TRUE(autre.DEP.MemesValeurs(FCopie.DEP));
}

TEST_F(DEP, ClosingDaysSerialisedForm) {
    TArrayDemiJourOfTDateTime vide;
    EXPECT_EQ(Octets([&](TBinaryFormatter& f) { vide.EcrireDans(&f); }), TBytes(8, 0));

    TArrayDemiJourOfTDateTime jours;
    jours.AjouterOuRetirer(ApresMidi, true, TDateTime(2.5));
    jours.AjouterOuRetirer(ApresMidi, true, TDateTime(1));
    const TBytes octets = Octets([&](TBinaryFormatter& f) { jours.EcrireDans(&f); });
    EXPECT_EQ(octets, (TBytes{0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 4, 0x40}));
    TArrayDemiJourOfTDateTime relu;
    relu.AjouterOuRetirer(Matin, true, TDateTime(9)); // replaced by what is read
    Relire(relu, octets);
    EXPECT_TRUE(relu.MemesDates(jours));

    // A count beyond what the bytes hold is refused before anything is read.
    TArrayDemiJourOfTDateTime faux;
    EXPECT_THROW(Relire(faux, TBytes{0xFF, 0xFF, 0, 0, 0, 0, 0, 0}), EReadError);
}

TEST_F(DEP, KelvoraCounters) {
    TCompteurIdentBaseDOrigine* c = FCopie.Kelvora.GetCompteurIdentBaseDOrigine();
    EXPECT_EQ(c->GetCompteurIdent(u"TXiCours"), 0u);
    EXPECT_EQ(Octets([&](TBinaryFormatter& f) { c->Serialiser(&f, &TFSComplet::ClassInfo); }), (TBytes{0, 0, 0, 0, 0}));

    c->SetCompteurIdent(u"TXiEleve", 40);
    c->SetCompteurIdent(u"TXiCours", 7);
    const TBytes octets = Octets([&](TBinaryFormatter& f) { c->Serialiser(&f, &TFSComplet::ClassInfo); });
    const TBytes attendu = {0, 2, 0, 0, 0, 8, 0, 0, 0, 'T', 'X', 'i', 'C', 'o', 'u', 'r', 's', 7, 0, 0, 0,
                            8, 0, 0, 0, 'T', 'X', 'i', 'E', 'l', 'e', 'v', 'e', 40, 0, 0, 0};
    EXPECT_EQ(octets, attendu);
    TCompteurIdentBaseDOrigine relu;
    relu.SetCompteurIdent(u"Ancien", 3);
    Relire(relu, octets);
    EXPECT_TRUE(relu.MemesCompteurs(*c));
    EXPECT_EQ(relu.GetCompteurIdent(u"Ancien"), 0u);
    // A pair with counter 0 leaves no entry.
    TCompteurIdentBaseDOrigine zero;
    Relire(zero, TBytes{0, 1, 0, 0, 0, 1, 0, 0, 0, 'X', 0, 0, 0, 0});
    TCompteurIdentBaseDOrigine vide;
    EXPECT_TRUE(zero.MemesCompteurs(vide));
    // Created by its class identity.
    EXPECT_NE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(u"TCompteurIdentBaseDOrigine")), nullptr);

    FCopie.Kelvora.InitialiserValeurs();
    EXPECT_EQ(c->GetCompteurIdent(u"TXiEleve"), 0u);
}

struct TypeLigneEssai {
    uint32_t Ident;
    String Nom;
};

} // namespace

TLX_RECORD(TypeLigneEssai, Ident, Nom)

namespace {

class TXiLigneEssai : public TXiClientServeur<TypeLigneEssai> {
    TLX_CLASS(TXiLigneEssai, TXiClientServeur<TypeLigneEssai>)
public:
    TXiLigneEssai() { IndexNom = DeclarerIndex(false, {u"Nom"}); }
    TIndexComparaison<TypeLigneEssai>* IndexNom;
};

} // namespace

TLX_CLASS_IMPL(TXiLigneEssai)

namespace {

TEST_F(DEP, KelvoraDeletedArticles) {
    TXiLigneEssai table;
    for (const char16_t* nom : {u"a", u"b", u"c"}) {
        TypeLigneEssai l{};
        l.Nom = nom;
        table.CreerArticle(l);
    }
    TArticlesSupprimes* s = FCopie.Kelvora.ArticlesSupprimes();
    EXPECT_EQ(s->GetArticles(&table), nullptr);
    s->AjouterArticleSupprime(&table, 1);
    s->AjouterArticleSupprime(&table, 3);
    s->AjouterArticleSupprime(&table, 9); // no such article: nothing more
    ASSERT_EQ(s->Tables().size(), 1u);
    auto* supprimes = dynamic_cast<TXiLigneEssai*>(s->GetArticles(&table));
    ASSERT_NE(supprimes, nullptr);
    EXPECT_EQ(supprimes->NombreArticles(), 2u);
    TypeLigneEssai cle{};
    cle.Nom = u"c";
    EXPECT_EQ(supprimes->IndexNom->NombreCorrespondants(cle), 1);

    s->EnleverArticleSupprime(u"TXiLigneEssai", 1);
    EXPECT_EQ(supprimes->NombreArticles(), 1u);
    EXPECT_EQ(supprimes->IndexNom->NombreCorrespondants(cle), 1);
    EXPECT_THROW(s->EnleverArticleSupprime(u"TXiLigneEssai", 1), EExceptionArticleInexistant);
    s->EnleverArticleSupprime(u"Inconnue", 1);

    FCopie.Kelvora.InitialiserValeurs();
    EXPECT_EQ(s->GetArticles(&table), nullptr);
}

} // namespace
