#include "storage/FluxNetBase.h"
#include "storage/FormatteursAnciensBrv.h"
#include "storage/tests/BaseEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"

namespace {

// The first bytes of a file of each layout.
TBytes EnTeteFormatsBrv(uint16_t ASignature, size_t ATaille) {
    TBytes o(ATaille, 0);
    o[0] = uint8_t(ASignature);
    o[1] = uint8_t(ASignature >> 8);
    return o;
}

// A version record at AOffset: "APPLI" and the numbers given.
void RecordVersion(TBytes& AOctets, size_t AOffset, std::initializer_list<uint32_t> ANumeros) {
    AOctets[AOffset] = 5;
    std::copy_n("APPLI", 5, AOctets.begin() + long(AOffset) + 1);
    size_t i = AOffset + 256;
    for (uint32_t n : ANumeros)
        for (int k = 0; k < 4; ++k) AOctets[i++] = uint8_t(n >> (8 * k));
}

// Four 16-bit numbers (and a fifth, zero) at AOffset.
void MotsVersion(TBytes& AOctets, size_t AOffset, std::initializer_list<uint16_t> AMots) {
    for (uint16_t m : AMots) {
        AOctets[AOffset++] = uint8_t(m);
        AOctets[AOffset++] = uint8_t(m >> 8);
    }
}

struct TChoixFormat {
    TClasseNetFormatter Classe = nullptr;
    int32_t Code = 0;
    TypeProduitVeltrane Produit = PVQ_NONASSIGNE;
    TypeVersion Version;
};

TChoixFormat ChoisirFormatBrv(const TBytes& AOctets) {
    ComPtr<IListeNetFormatterClass> liste = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
    TPointerStream flux(AOctets.data(), int64_t(AOctets.size()));
    flux.SetPosition(1);
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
    TChoixFormat c;
    c.Code = liste->LireVersionFormatter(&formateur, u".tlx", c.Produit, c.Version, c.Classe);
    EXPECT_EQ(flux.Position(), 1); // recognition leaves the position
    return c;
}

} // namespace

// Every known layout is recognised from its first bytes and reports its product and version.
TEST(FormatteursBrv, ChaqueFormatEstReconnu) {
    struct Cas {
        const char* Nom;
        TBytes Octets;
        TClasseNetFormatter Classe;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
    };
    std::vector<Cas> cas;
    TBytes o = EnTeteFormatsBrv(5715, 320);
    RecordVersion(o, 4, {22, 1, 0, 0x105});
    cas.push_back({"Brv22", o, &TNetFormatterBrv22::ClassInfo, PVQ_BRIVEL, {22, 1, 0, 5}});
    o = EnTeteFormatsBrv(0xBDED, 300);
    RecordVersion(o, 20, {9, 2, 0, 1});
    cas.push_back({"Tlx10", o, &TWinFormatterTlx10::ClassInfo, PVQ_TLX, {9, 2, 0, 1}});
    o = EnTeteFormatsBrv(0xFFFF, 12);
    MotsVersion(o, 2, {0x0108, 3, 0, 2});
    cas.push_back({"TlxAvant10", o, &TWinFormatterTlxAvant10::ClassInfo, PVQ_TLX, {8, 3, 0, 2}});
    o = EnTeteFormatsBrv(3339, 320);
    RecordVersion(o, 4, {14, 0, 0, 0});
    cas.push_back({"Tlx14", o, &TWinFormatterTlx14::ClassInfo, PVQ_TLX, {14, 0, 0, 0}});
    o = EnTeteFormatsBrv(3340, 320);
    RecordVersion(o, 4, {15, 0, 1, 0});
    cas.push_back({"Tlx15", o, &TWinFormatterTlx15::ClassInfo, PVQ_TLX, {15, 0, 1, 0}});
    o = EnTeteFormatsBrv(4165, 320);
    RecordVersion(o, 4, {16, 0, 0, 0});
    cas.push_back({"Tlx16", o, &TWinFormatterTlx16::ClassInfo, PVQ_TLX, {16, 0, 0, 0}});
    o = EnTeteFormatsBrv(0xFF00, 276);
    RecordVersion(o, 4, {10, 0, 0, 1});
    cas.push_back({"Vrt", o, &TVrtFormatterFichierVrt::ClassInfo, PVQ_VARENTA, {10, 0, 0, 1}});
    o = EnTeteFormatsBrv(0xFFF0, 316);
    RecordVersion(o, 4, {11, 0, 0, 0});
    cas.push_back({"VrtAgrege", o, &TVrtFormatterFichierVrtAgrege::ClassInfo, PVQ_VARENTA, {11, 0, 0, 0}});
    o = TBytes(16, 0);
    MotsVersion(o, 0, {7, 0, 12, 3});
    cas.push_back({"VrtAncien", o, &TVrtFormatterFichierVrtAncien::ClassInfo, PVQ_VARENTA, {7, 0, 12, 3}});
    o = EnTeteFormatsBrv(2896, 320);
    RecordVersion(o, 4, {12, 0, 0, 0});
    cas.push_back({"VRTMonoFichier", o, &TVrtFormatterVRTMonoFichier::ClassInfo, PVQ_VARENTA, {12, 0, 0, 0}});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TChoixFormat choix = ChoisirFormatBrv(c.Octets);
        EXPECT_EQ(choix.Classe, c.Classe);
        EXPECT_EQ(choix.Code, 1);
        EXPECT_EQ(choix.Produit, c.Produit);
        EXPECT_EQ(choix.Version, c.Version);
        EXPECT_EQ(choix.Classe->GetProduitEcriture(), c.Produit);
    }
    // The 0xFFFF of this product comes first in the list: the marks product's old single file
    // with the same first Word is recognised as it.
    o = EnTeteFormatsBrv(0xFFFF, 16);
    MotsVersion(o, 4, {7, 0, 12, 3});
    EXPECT_EQ(ChoisirFormatBrv(o).Classe, &TWinFormatterTlxAvant10::ClassInfo);
    EXPECT_TRUE(TVrtFormatterVarentaAncienMonoFichier::ClassInfo.Accepte(0xFFFF, u"", nullptr) == false);
}

TEST(FormatteursBrv, FichiersCourtsOuInconnus) {
    // A header too short for its version, a file of one byte, an unknown first Word.
    TChoixFormat c = ChoisirFormatBrv(EnTeteFormatsBrv(0xBDED, 100));
    EXPECT_EQ(c.Classe, &TWinFormatterTlx10::ClassInfo);
    EXPECT_EQ(c.Code, -1);
    EXPECT_EQ(c.Version, TypeVersion());
    c = ChoisirFormatBrv(EnTeteFormatsBrv(0xFFF0, 315));
    EXPECT_EQ(c.Code, -1);
    TBytes inconnu = EnTeteFormatsBrv(0x1234, 40);
    inconnu[2] = 50; // a > 10: no old marks-product version either
    EXPECT_EQ(ChoisirFormatBrv(inconnu).Classe, nullptr);
    EXPECT_EQ(ChoisirFormatBrv(inconnu).Code, -1);
    EXPECT_EQ(ChoisirFormatBrv(TBytes{0x12}).Classe, nullptr);
    // Zeros, as a crash or a failed copy leave a file, are no old marks-product version 0.
    EXPECT_EQ(ChoisirFormatBrv(TBytes(4096, 0)).Classe, nullptr);
    TBytes zeros(4096, 0);
    zeros[300] = 7;
    EXPECT_EQ(ChoisirFormatBrv(zeros).Classe, nullptr);
}

TEST(FormatteursBrv, EncodagesEtLectureRefusee) {
    EXPECT_EQ(TWinFormatterTlx16::ClassInfo.GetEncodageParDefaut(), TEncoding::UTF8());
    EXPECT_EQ(TWinFormatterTlx15::ClassInfo.GetEncodageParDefaut(), TEncoding::Default());
    EXPECT_EQ(TWinFormatterTlx10::ClassInfo.GetEncodageParDefaut(), TEncoding::Default());
    EXPECT_EQ(TNetFormatterBrv22::ClassInfo.GetEncodageParDefaut(), TEncoding::UTF8());
    const TBytes o = EnTeteFormatsBrv(0xFF00, 276);
    TPointerStream flux(o.data(), int64_t(o.size()));
    TBinaryFormatter fichier(TEncoding::UTF8(), true, &flux, false);
    auto formateur = TNetFormatter::CreerSurFormatter(&TVrtFormatterFichierVrt::ClassInfo, &fichier);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(formateur->LireEnteteFichier(resultat), EExceptionFormatFichierInconnu);
}

TEST(FormatteursBrv, TraductionDesNomsStockes) {
    struct Cas {
        bool Tlx;
        TypeVersion Version;
        const char16_t* Nom;
        const char16_t* Traduit;
    };
    const Cas cas[] = {
        {true, {15}, u"Regime", u"REGIMEELEVE"},
        {true, {15, 9}, u"absence", u"ABSENCERESSOURCE"},
        {true, {15}, u"LettreType", u"LettreType"},
        {true, {15}, u"RelationAbsenceProf", u"RELATIONABSENCERESSOURCEPROF"},
        {true, {16}, u"Regime", u"Regime"},
        {true, {19, 9}, u"PresidentConseil", u"PRESIDENTCONSEILTLXAVANTBRIVEL"},
        {true, {20}, u"PresidentConseil", u"PresidentConseil"},
        {false, {11}, u"Classe", u"Classe"},
        {false, {11}, u"Absence", u"ABSENCEELEVE"},
        {false, {12}, u"Absence", u"Absence"},
        {false, {12}, u"Lieu", u"LIEUVRTAVANTBRIVEL"},
        {false, {11}, u"RelationClasseEleve", u"RELATIONCLASSEELEVEVRTAVANTBRIVEL"},
        {false, {20}, u"Lieu", u"Lieu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        EXPECT_EQ(c.Tlx ? TraduireNomStockeTlx(c.Nom, c.Version) : TraduireNomStockeVrt(c.Nom, c.Version),
                  String(c.Traduit));
    }
    // The family's own layout translates nothing.
    const TBytes o = EnTeteFormatsBrv(5715, 8);
    TPointerStream flux(o.data(), int64_t(o.size()));
    TBinaryFormatter fichier(TEncoding::UTF8(), true, &flux, false);
    String traduit;
    TNetFormatter::CreerSurFormatter(&TNetFormatterBrv22::ClassInfo, &fichier)->TraduireNomNetDonnee(u"Regime", {15}, traduit);
    EXPECT_EQ(traduit, u"Regime");
    TNetFormatter::CreerSurFormatter(&TWinFormatterTlx15::ClassInfo, &fichier)->TraduireNomNetDonnee(u"Regime", {15}, traduit);
    EXPECT_EQ(traduit, u"REGIMEELEVE");
}

namespace {

// A layout that reads the family's files but cannot copy itself.
class TNetFormatterSansCopieEssai : public TNetFormatter {
    TLX_CLASS(TNetFormatterSansCopieEssai, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;
    static bool Accepte(TClasseNetFormatter, uint16_t S, const String&, IBinaryFormatter*) { return S == 5715; }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_BRIVEL; }
};

class TListeSansCopieEssai : public TListeNetFormatterClass {
    TLX_CLASS(TListeSansCopieEssai, TListeNetFormatterClass)
public:
    void DeclarerClasses() override {
        FClasseCourante = &TNetFormatterBrv22::ClassInfo;
        FClasses = {&TNetFormatterSansCopieEssai::ClassInfo};
    }
};

// The name, then the size-prefixed file, of a stream written by EcrireFluxNetBase.
std::pair<String, TBytes> LireFluxNetBase(TMemoryStream& AFlux) {
    AFlux.SetPosition(0);
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &AFlux, false);
    String nom;
    formateur.ReadString(nom);
    TMemoryStream fichier;
    formateur.ReadStream(&fichier);
    auto* p = static_cast<const uint8_t*>(fichier.Memory());
    return {nom, p ? TBytes(p, p + fichier.Size()) : TBytes()};
}

} // namespace

TLX_CLASS_IMPL(TNetFormatterSansCopieEssai)
TLX_CLASS_IMPL(TListeSansCopieEssai)

// A base of one table written to its file, through the personalisation given.
struct TBaseFluxEssai {
    explicit TBaseFluxEssai(TPersonnalisationEssai* APerso) : Couple(APerso) {
        Couple.Creer(Dossier.Nom("base.tlx"));
        Couple.AjouterValide(u"un", 1);
        ComPtr<IResultat> resultat;
        Couple.Net->Ecrire(nullptr, nullptr, resultat);
    }
    std::pair<String, TBytes> Flux(const std::vector<String>& AExclus) {
        TMemoryStream flux;
        EcrireFluxNetBase(Couple.Net.get(), AExclus, &flux);
        return LireFluxNetBase(flux);
    }
    TDossierEssai Dossier;
    TCoupleEssai Couple;
};

class TPersonnalisationSansCopieEssai : public TPersonnalisationEssai {
public:
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        AListe = TListeNetFormatterClass::Creer<TListeSansCopieEssai>();
    }
};

TEST(FormatteursBrv, FluxMonoFichierSansLesTablesNommees) {
    TPersonnalisationEssai perso;
    TBaseFluxEssai base(&perso);
    const TBytes entier = base.Flux({}).second;
    ASSERT_GT(entier.size(), 320u);
    const auto [nom, copie] = base.Flux({u"ARTICLES"});
    EXPECT_EQ(nom, base.Couple.Net->NomFichier());
    // The headers with no DATA section counted, the parameters, and nothing of the table.
    ASSERT_GE(copie.size(), 320u);
    EXPECT_TRUE(std::equal(copie.begin(), copie.begin() + 276, entier.begin()));
    EXPECT_EQ(copie[276], 0);
    EXPECT_EQ(entier[276], 1);
    EXPECT_EQ(std::string(copie.begin(), copie.end()).find("ARTICLES"), std::string::npos);
    EXPECT_NE(std::string(entier.begin(), entier.end()).find("ARTICLES"), std::string::npos);
}

TEST(FormatteursBrv, FluxMonoFichierEntierQuandLeFormatNeCopiePas) {
    TPersonnalisationSansCopieEssai perso;
    TBaseFluxEssai base(&perso);
    const TBytes entier = base.Flux({}).second;
    EXPECT_EQ(base.Flux({u"ARTICLES"}).second, entier);
    TBinaryFormatterWithSize vide(TEncoding::UTF8(), true, nullptr, false);
    EXPECT_FALSE(EcrireCopieMonoFichier(nullptr, {u"ARTICLES"}, &vide));
}

// A copy written under another name holds the base's data, not only its headers.
TEST(FormatteursBrv, UneCopieSousPorteLesDonnees) {
    TPersonnalisationEssai perso;
    TBaseFluxEssai base(&perso);
    ComPtr<IResultat> resultat;
    base.Couple.Net->EnregistrerUneCopieSous(base.Dossier.Nom("copie.tlx"), resultat, false, {});
    EXPECT_FALSE(resultat);
    TCoupleEssai relue(&perso);
    relue.Lire(base.Dossier.Nom("copie.tlx"));
    EXPECT_EQ(relue.BaseXi->Articles->NombreArticles(), 1);
}
