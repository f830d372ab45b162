#include "data/persistence/ResultatBase.h"
#include "data/persistence/tests/NetEssai.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

namespace {

const TypeClasseFormatSerialisation kCompletResultatBase = &TFSComplet::ClassInfo;

// Sets the debug switch for a scope.
class TDebugResultatBase {
public:
    explicit TDebugResultatBase(bool AActif) : FAvant(OptionsLibrairies.debug) { OptionsLibrairies.debug = AActif; }
    ~TDebugResultatBase() { OptionsLibrairies.debug = FAvant; }

private:
    bool FAvant;
};

// Stands for a net table: results only keep it.
int g_bloc = 0;
TCustomNetTable* const kTable = reinterpret_cast<TCustomNetTable*>(&g_bloc);

String LibelleResultatBase(IResultat* AResultat) {
    String libelle;
    AResultat->GetLibelle(libelle);
    return libelle;
}

using net_essai::Contenu;

TBytes OctetsTexte(std::string_view ATexte) {
    return TBytes(ATexte.begin(), ATexte.end());
}

TEST(ResultatBase, RefusalsHaveTheirTextsAndCancelOnlyOnAnIndex) {
    struct TCas {
        const char* Nom;
        IResultat* Resultat;
        const char16_t* Libelle;
        bool Annulation;
    };
    const TCas cas[] = {
        {"base", new TResultatBase, u"", false},
        {"table operation", new TResultatBaseOperationTable(kTable, u"PROFS"), u"", false},
        {"missing article", new TResultatBaseArticleInexistant(kTable, u"PROFS"), u"Article Inexistant",
         false},
        {"index infos", new TResultatBaseInfosIndex(kTable, u"PROFS", u"Nom"), u"", false},
        {"creation", new TResultatBaseCreationImpossible(kTable, u"PROFS"), u"Cet article existe déjà",
         false},
        {"creation, index", new TResultatBaseCreationImpossible(kTable, u"PROFS", u"Nom"),
         u"Cet article existe déjà", true},
        {"modification", new TResultatBaseModificationImpossible(nullptr, u""), u"Modification impossible",
         false},
        {"modification, index", new TResultatBaseModificationImpossible(kTable, u"PROFS", u"Nom"),
         u"Modification impossible", true},
        {"deletion", new TResultatBaseSuppressionImpossible(kTable, u"PROFS"), u"Suppression impossible",
         false},
        {"default article", new TResultatBaseArticleParDefaut,
         u"Le traitement n'est pas autorisé sur un article par défaut", false},
    };
    TDebugResultatBase debug(false);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ComPtr<IResultat> r(c.Resultat);
        EXPECT_TRUE(r->EstErreur());
        EXPECT_EQ(LibelleResultatBase(r.get()), c.Libelle);
        EXPECT_EQ(r->EstAnnulation(), c.Annulation);
        try {
            r->Declencher();
        } catch (const EResultat& e) {
            EXPECT_EQ(e.ClassType(), c.Annulation ? ClassOf<EResultatAnnulation>() : ClassOf<EResultat>());
            EXPECT_EQ(e.Message(), c.Libelle);
        }
    }
}

TEST(ResultatBase, TheDebugSwitchNamesTheIndexAndTheTable) {
    TDebugResultatBase debug(true);
    ComPtr<IResultat> creation(new TResultatBaseCreationImpossible(kTable, u"PROFS", u"Nom;Prénom"));
    EXPECT_EQ(LibelleResultatBase(creation.get()), u"Cet article existe déjà: Nom;Prénom (PROFS)");
    ComPtr<IResultat> sansTable(new TResultatBaseModificationImpossible(nullptr, u"", u"Ident"));
    EXPECT_EQ(LibelleResultatBase(sansTable.get()), u"Modification impossible: Ident (\?\?\?)");
    ComPtr<IResultat> sansIndex(new TResultatBaseCreationImpossible(kTable, u"PROFS"));
    EXPECT_EQ(LibelleResultatBase(sansIndex.get()), u"Cet article existe déjà");
}

TEST(ResultatBase, AMissingArticleSaysSo) {
    ComPtr<IResultat> r(new TResultatBaseArticleInexistant);
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(r));
    EXPECT_FALSE(Supports<IBaseArticleInexistant>(ComPtr<IResultat>(new TResultatBaseArticleParDefaut)));
    EXPECT_EQ(ObjetDe<TResultatBaseOperationTable>(r)->NetTable(), nullptr);
}

TEST(ResultatBase, TheIndexTextTravelsAndTheTableDoesNot) {
    ComPtr<IResultat> r(new TResultatBaseCreationImpossible(kTable, u"PROFS", u"Nom"));
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteInterface(r.get(), kCompletResultatBase);
    TBytes attendus{0x1F, 0, 0, 0};
    const TBytes nom = OctetsTexte("TRESULTATBASECREATIONIMPOSSIBLE");
    attendus.insert(attendus.end(), nom.begin(), nom.end());
    const TBytes contenu{0, 0, 0, 0, 3, 0, 0, 0, 'N', 'o', 'm'}; // no children, then the index text
    attendus.insert(attendus.end(), contenu.begin(), contenu.end());
    EXPECT_EQ(Contenu(flux), attendus);

    flux.SetPosition(0);
    auto lu = Supports<IResultat>(TBinaryFormatter(nullptr, true, &flux, false).ReadInterface(kCompletResultatBase));
    ASSERT_TRUE(lu);
    auto* objet = ObjetDe<TResultatBaseCreationImpossible>(lu);
    ASSERT_TRUE(objet);
    EXPECT_EQ(objet->InfosIndex(), u"Nom");
    EXPECT_EQ(objet->NetTable(), nullptr);
    EXPECT_TRUE(lu->EstAnnulation());

    TDebugResultatBase debug(true);
    EXPECT_EQ(LibelleResultatBase(lu.get()), u"Cet article existe déjà: Nom (\?\?\?)");
}

TEST(ResultatBase, OtherRefusalsAreTheContentsOfAResult) {
    ComPtr<IResultat> r(new TResultatBaseArticleParDefaut(kTable, u"PROFS"));
    r->AjouterResultat(ComPtr<IResultat>(new TResultatBaseArticleInexistant).get());
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteInterface(r.get(), kCompletResultatBase);
    TBytes attendus{0x1D, 0, 0, 0};
    const TBytes nom = OctetsTexte("TRESULTATBASEARTICLEPARDEFAUT");
    attendus.insert(attendus.end(), nom.begin(), nom.end());
    attendus.insert(attendus.end(), {1, 0, 0, 0, 0x1E, 0, 0, 0});
    const TBytes enfant = OctetsTexte("TRESULTATBASEARTICLEINEXISTANT");
    attendus.insert(attendus.end(), enfant.begin(), enfant.end());
    attendus.insert(attendus.end(), {0, 0, 0, 0});
    EXPECT_EQ(Contenu(flux), attendus);

    flux.SetPosition(0);
    auto lu = Supports<IResultat>(TBinaryFormatter(nullptr, true, &flux, false).ReadInterface(kCompletResultatBase));
    ASSERT_TRUE(lu);
    EXPECT_EQ(TexteResultats(lu.get(), false, u"|"),
              u"Le traitement n'est pas autorisé sur un article par défaut|Article Inexistant");
}

} // namespace
