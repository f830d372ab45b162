#include "data/persistence/NetDonnee.h"
#include "data/persistence/NetXi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/tests/Octets.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <gtest/gtest.h>
#include <map>

namespace {

const TypeClasseFormatSerialisation kCompletResultatTableau = &TFSComplet::ClassInfo;
using TNumeros = std::vector<uint32_t>;

// A stored table that only names its table.
class TNetXiInformationBaseEssai : public TNetXi {
    TLX_CLASS(TNetXiInformationBaseEssai, TNetXi)
public:
    using TNetXi::TNetXi;
    void StockeVersMemoire(const void*, void*, ComPtr<IResultat>&, int32_t) override {}
    void MemoireVersStocke(const void*, void*, ComPtr<IResultat>&, uint32_t, int32_t) override {}
    void EnregistrerModification(int32_t, uint32_t) override {}
};

// The stored base as the formatter's context names it.
class TBlocsEssai : public TObjetInterfacable, public virtual INetDonneesParNom {
    TLX_CLASS(TBlocsEssai, TObjetInterfacable)
    TLX_INTERFACES(INetDonneesParNom)
public:
    TBlocsEssai() : TObjetInterfacable(false) {}
    TCustomNetDonnee* GetNetDonneeParNom(const String& ANom) override {
        auto it = Blocs.find(ANom);
        return it == Blocs.end() ? nullptr : it->second;
    }
    std::map<String, TCustomNetDonnee*> Blocs;
};

TLX_CLASS_IMPL(TNetXiInformationBaseEssai)
TLX_CLASS_IMPL(TBlocsEssai)

// A log whose entries have the given idents, stored under "INFOSBASE".
struct TTableEssai {
    explicit TTableEssai(std::initializer_list<uint32_t> AIdents = {101, 102, 103}) {
        for (uint32_t ident : AIdents) {
            TypeInformationBase r{};
            r.Ident = ident;
            r.Date = TDateTime(ident);
            Table.CreerArticleSansControle(r);
        }
        Blocs.Blocs[u"INFOSBASE"] = &Net;
    }
    TXiInformationBase Table;
    TNetXiInformationBaseEssai Net{nullptr, TypeVersion{}, nullptr, u"INFOSBASE", &Table, nullptr};
    TBlocsEssai Blocs;
};

ComPtr<TResultatOperationTableau> NouveauResultat() {
    return ComPtr<TResultatOperationTableau>(new TResultatOperationTableau);
}

TNumeros EnErreur(IResultatOperationTableau* R) {
    TNumeros n;
    R->NumerosEnErreur(n);
    return n;
}

TNumeros Annules(IResultatOperationTableau* R) {
    TNumeros n;
    R->NumerosAnnules(n);
    return n;
}

ComPtr<IResultat> Erreur() {
    return ComPtr<IResultat>(new TErreur(u"refus"));
}

ComPtr<IResultat> Annulation() {
    return ComPtr<IResultat>(new TErreurAnnulation(u"annulé"));
}

// A result that is cancelled without being an error.
class TAnnulationSeule : public TResultat {
    TLX_CLASS(TAnnulationSeule, TResultat)
public:
    using TResultat::TResultat;
    bool EstAnnulation() override { return true; }
};
TLX_CLASS_IMPL(TAnnulationSeule)

TEST(ResultatOperationTableau, CollectsOneOutcomePerElement) {
    struct TCas {
        const char* Nom;
        std::vector<ComPtr<IResultat>> Elements; // element i has number i + 1
        int32_t Reussites;
        TNumeros Erreurs, Annules;
        bool EstErreur, EstAnnulation;
    };
    const TCas cas[] = {
        {"every element succeeds", {nullptr, nullptr, nullptr}, 3, {}, {}, false, false},
        {"one refused, the others succeed", {nullptr, Erreur(), nullptr}, 2, {2}, {}, true, false},
        {"all cancelled", {Annulation(), Annulation()}, 0, {1, 2}, {1, 2}, true, true},
        {"a cancellation without error", {ComPtr<IResultat>(new TAnnulationSeule)}, 0, {}, {1}, false, true},
        {"an error not cancelled spoils it", {Annulation(), Erreur()}, 0, {1, 2}, {1}, true, false},
        {"a success spoils it", {Annulation(), nullptr}, 1, {1}, {1}, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto r = NouveauResultat();
        for (size_t i = 0; i < c.Elements.size(); ++i) {
            const bool reussi = r->AjouterResultatElement(c.Elements[i].get(), uint32_t(i + 1), true);
            EXPECT_EQ(reussi,
                      !c.Elements[i] || (!c.Elements[i]->EstErreur() && !c.Elements[i]->EstAnnulation()));
        }
        EXPECT_EQ(r->NombreReussites(), c.Reussites);
        EXPECT_EQ(EnErreur(r.get()), c.Erreurs);
        EXPECT_EQ(Annules(r.get()), c.Annules);
        EXPECT_EQ(r->NombreErreurs(), int32_t(c.Erreurs.size()));
        EXPECT_EQ(r->EstErreur(), c.EstErreur);
        EXPECT_EQ(r->EstAnnulation(), c.EstAnnulation);
        // The refused elements are the children.
        int32_t refuses = 0;
        for (const auto& e : c.Elements) refuses += e && (e->EstErreur() || e->EstAnnulation());
        EXPECT_EQ(r->NombreResultats(), refuses);
    }
}

TEST(ResultatOperationTableau, AnErrorThatMayNotContinueRaisesTheWholeResult) {
    auto r = NouveauResultat();
    r->AjouterResultatElement(nullptr, 1, false);
    r->AjouterResultatElement(Erreur().get(), 2, true);
    try {
        r->AjouterResultatElement(Erreur().get(), 3, false);
        ADD_FAILURE() << "not raised";
    } catch (const EResultatAnnulation&) {
        ADD_FAILURE() << "not a cancellation";
    } catch (const EResultat& e) {
        EXPECT_EQ(ObjetDe(e.Resultat().get()), r.get());
        EXPECT_EQ(r->NombreResultats(), 2);
        EXPECT_EQ(EnErreur(r.get()), (TNumeros{2, 3}));
    }

    auto tout = NouveauResultat();
    tout->AjouterResultatElement(Annulation().get(), 1, true);
    EXPECT_THROW(tout->Declencher(), EResultatAnnulation);
}

TEST(ResultatOperationTableau, AnExceptionGivesItsResultChainOrAnErrorWithItsMessage) {
    auto r = NouveauResultat();
    EArgumentInvalide simple(u"argument refusé");
    EXPECT_TRUE(r->AjouterException(&simple, 4, true));
    ComPtr<IResultat> chaine(new TErreurAnnulation(u"chaîne"));
    EResultat avecResultat(chaine.get());
    EXPECT_TRUE(r->AjouterException(&avecResultat, 5, true));

    IResultats enfants;
    r->GetResultats(enfants);
    ASSERT_EQ(enfants.size(), 2u);
    String libelle;
    enfants[0]->GetLibelle(libelle);
    EXPECT_EQ(libelle, u"argument refusé");
    EXPECT_EQ(enfants[1].get(), chaine.get());
    EXPECT_EQ(EnErreur(r.get()), (TNumeros{4, 5}));
    EXPECT_EQ(Annules(r.get()), (TNumeros{5}));
}

TEST(ResultatOperationTableau, IsHandedBackWhenItHoldsAChildOrWhenAskedAlways) {
    auto vide = NouveauResultat();
    vide->AjouterReussite();
    ComPtr<IResultat> rendu;
    EXPECT_FALSE(vide->GetResultat(rendu, OOT_ContinuerSiErreur));
    EXPECT_FALSE(rendu);
    EXPECT_TRUE(vide->GetResultat(rendu, OOT_ContinuerSiErreurRetourSucces));
    EXPECT_EQ(ObjetDe(rendu.get()), vide.get());

    auto refus = NouveauResultat();
    refus->AjouterResultatElement(Erreur().get(), 1, true);
    EXPECT_TRUE(refus->GetResultat(rendu, OOT_AnnulerSiErreur));
    EXPECT_EQ(ObjetDe(rendu.get()), refus.get());

    // Adding the result to itself counts it without making it its own child.
    refus->AjouterResultatElement(static_cast<IResultat*>(refus.get()), 2, true);
    EXPECT_EQ(refus->NombreResultats(), 1);
    EXPECT_EQ(EnErreur(refus.get()), (TNumeros{1, 2}));

    TNumeros numeros{9};
    NumerosEnErreurDeResultat(rendu.get(), numeros);
    EXPECT_EQ(numeros, (TNumeros{1, 2}));
    NumerosEnErreurDeResultat(Erreur().get(), numeros);
    EXPECT_TRUE(numeros.empty());
    NumerosEnErreurDeResultat(nullptr, numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST(ResultatOperationTableau, TravelsWithTheIdentsOfItsElements) {
    TTableEssai essai;
    auto r = NouveauResultat();
    r->SetTable(&essai.Table);
    r->AjouterResultatElement(nullptr, 1, true);
    r->AjouterResultatElement(Erreur().get(), 2, true);
    r->AjouterAnnulation(3);

    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(r.get(), kCompletResultatTableau);
    EXPECT_EQ(
        Contenu(flux),
        Hex("19 00 00 00 54 52 45 53 55 4C 54 41 54 4F 50 45 52 41 54 49 4F 4E 54 41 42 4C 45 41 55" // class
            "01 00 00 00"                                                             // one child
            "07 00 00 00 54 45 52 52 45 55 52 00 00 00 00 05 00 00 00 72 65 66 75 73" // TERREUR "refus"
            "09 00 00 00 49 4E 46 4F 53 42 41 53 45"                                  // "INFOSBASE"
            "01 00 00 00"                                                             // successes
            "01 00 00 00 66 00 00 00"                                                 // in error: ident 102
            "01 00 00 00 67 00 00 00"));                                              // cancelled: ident 103

    // Read on a side whose table numbers the same idents otherwise.
    TTableEssai autre({103, 101, 102});
    ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
    contexte->SetObjet(u"NetBase", &autre.Blocs);
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    lecteur.SetContexte(contexte.get());
    ComPtr<IInterface> lu = lecteur.ReadInterface(kCompletResultatTableau);
    auto relu = Supports<IResultatOperationTableau>(lu);
    ASSERT_TRUE(relu);
    EXPECT_EQ(flux.Position(), flux.Size());
    EXPECT_EQ(ObjetDe<TResultatOperationTableau>(relu.get())->Table(), &autre.Table);
    EXPECT_EQ(relu->NombreReussites(), 1);
    EXPECT_EQ(EnErreur(relu.get()), (TNumeros{3}));
    EXPECT_EQ(Annules(relu.get()), (TNumeros{1}));
    EXPECT_EQ(relu->NombreResultats(), 1);
}

TEST(ResultatOperationTableau, AMissingArticleRaisesUnlessExistenceIsNotChecked) {
    TTableEssai essai;
    auto r = NouveauResultat();
    r->SetTable(&essai.Table);
    r->AjouterErreur(2);
    essai.Table.Supprimer(2);
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    EXPECT_THROW(f.WriteObject(r.get(), kCompletResultatTableau), EExceptionArticleInexistant);

    r->SetSansControleExistence(true);
    flux.Clear();
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(r.get(), kCompletResultatTableau);
    const TBytes octets = Contenu(flux);
    EXPECT_EQ(TBytes(octets.end() - 12, octets.end()), Hex("01 00 00 00 00 00 00 00 00 00 00 00")); // ident 0
}

TEST(ResultatOperationTableau, ReadingFailsOnAnUnknownTableOrIdentOrADamagedCount) {
    TTableEssai essai;
    auto ecrire = [&](const String& ANom, uint32_t AIdent, int32_t ANombre) {
        TMemoryStream flux;
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.WriteString(u"TResultatOperationTableau");
        f.WriteInteger(0);
        f.WriteString(ANom);
        f.WriteInteger(0);
        f.WriteInteger(ANombre);
        f.WriteCardinal(AIdent);
        f.WriteInteger(0);
        return Contenu(flux);
    };
    auto lire = [&](const TBytes& AOctets) {
        ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
        contexte->SetObjet(u"NetBase", &essai.Blocs);
        TMemoryStream flux;
        Remplir(flux, AOctets);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        lecteur.SetContexte(contexte.get());
        lecteur.ReadInterface(kCompletResultatTableau);
    };
    EXPECT_NO_THROW(lire(ecrire(u"INFOSBASE", 101, 1)));
    EXPECT_THROW(lire(ecrire(u"AUTRE", 101, 1)), EReadError);
    EXPECT_THROW(lire(ecrire(u"INFOSBASE", 999, 1)), EExceptionArticleInexistant);
    EXPECT_THROW(lire(ecrire(u"INFOSBASE", 101, 1000000)), EReadError);
    EXPECT_THROW(lire(ecrire(u"INFOSBASE", 101, -1)), EReadError);
    EXPECT_THROW(lire(ecrire(u"", 101, 1)), EReadError);

    // Without a table, a result holds no element.
    auto sansTable = NouveauResultat();
    sansTable->AjouterReussite();
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(sansTable.get(), kCompletResultatTableau);
    EXPECT_NO_THROW(lire(Contenu(flux)));
    sansTable->AjouterErreur(1);
    EXPECT_THROW(
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(sansTable.get(), kCompletResultatTableau),
        EWriteError);
}

} // namespace
