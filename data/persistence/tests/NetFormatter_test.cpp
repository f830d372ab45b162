#include "data/persistence/tests/NetEssai.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace net_essai;

// The file layer's base file, as the formatters see it.
class TFichierEssai : public TObjetInterfacable, public virtual IFichierNetBaseFormatter {
    TLX_CLASS(TFichierEssai, TObjetInterfacable)
    TLX_INTERFACES(IFichierNetBaseFormatter)
public:
    TFichierEssai(String ANom, const TBytes& AOctets)
        : TObjetInterfacable(true), FNom(std::move(ANom)), FOctets(AOctets),
          FFlux(FOctets.data(), int64_t(FOctets.size())), FFormateur(TEncoding::UTF8(), true, &FFlux, false) {
    }
    String GetNom() override { return FNom; }
    IBinaryFormatter* GetFormatter() override { return &FFormateur; }

private:
    String FNom;
    TBytes FOctets;
    TPointerStream FFlux;
    TBinaryFormatter FFormateur;
};
TLX_CLASS_IMPL(TFichierEssai)

class NetFormatter : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = std::filesystem::temp_directory_path() / ("tlx_netformatter_" + std::to_string(getpid()));
        std::filesystem::create_directories(FDossier);
    }
    void TearDown() override { std::filesystem::remove_all(FDossier); }

    String Fichier(const std::string& ANom, const TBytes& AOctets) {
        const std::filesystem::path chemin = FDossier / ANom;
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
        return FromUtf8(chemin.string());
    }

    ComPtr<IListeNetFormatterClass> Formats = TListeNetFormatterClass::Creer<TListeFormatsEssai>();

private:
    std::filesystem::path FDossier;
};

TEST_F(NetFormatter, ClassIsChosenByTheFirstWordAndTheStreamStaysPut) {
    EXPECT_EQ(Formats->GetClasseCourante(), &TNetFormatterEssai::ClassInfo);
    struct TCas {
        const char* Nom;
        TBytes Octets;
        const char16_t* Extension;
        TClasseNetFormatter Attendue;
        int32_t SignatureVue; // offered to the older format, -1 when it was not asked
    };
    const TCas cas[] = {
        {"signature", {0x53, 0x16, 0x01, 0x01}, u".tlx", &TNetFormatterEssai::ClassInfo, -1},
        {"other word", {0x54, 0x16, 0x01}, u".old", &TNetFormatterAncien::ClassInfo, 0x1654},
        {"one byte", {0x53}, u".old", &TNetFormatterAncien::ClassInfo, 0},
        {"empty", {}, u".old", &TNetFormatterAncien::ClassInfo, 0},
        {"no class", {0x00, 0x00, 0x09}, u".tlx", nullptr, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TNetFormatterAncien::SignatureVue = -1;
        TPointerStream flux(c.Octets.data(), int64_t(c.Octets.size()));
        flux.SetPosition(int64_t(c.Octets.size()));
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        EXPECT_EQ(Formats->ChoisirClasse(&f, c.Extension), c.Attendue);
        EXPECT_EQ(TNetFormatterAncien::SignatureVue, c.SignatureVue);
        EXPECT_EQ(flux.Position(), int64_t(c.Octets.size()));
    }
}

TEST_F(NetFormatter, VersionOfAFileOrTheReasonWhyNot) {
    TClasseNetFormatter classe = nullptr;
    TypeProduitVeltrane produit = PVQ_NONASSIGNE;
    TypeVersion version{1, 2};

    EXPECT_EQ(Formats->LireVersionFichier(Fichier("base.tlx", {0x53, 0x16, 9}), classe, produit, version), 1);
    EXPECT_EQ(classe, &TNetFormatterEssai::ClassInfo);
    EXPECT_EQ(produit, PVQ_BRIVEL);
    EXPECT_EQ(version, (TypeVersion{9}));

    EXPECT_EQ(Formats->LireVersionFichier(Fichier("inconnu.tlx", {1, 2, 3}), classe, produit, version), -1);
    EXPECT_EQ(classe, nullptr);
    EXPECT_TRUE(version.Numeros.empty());
    EXPECT_EQ(Formats->LireVersionFichier(Fichier("ancien.old", {1, 2, 3}), classe, produit, version), -2)
        << "the older format's version cannot be read";
    EXPECT_EQ(Formats->LireVersionFichier(Fichier("x", {}) + u"absent.tlx", classe, produit, version), -3);

    const String verrouille = Fichier("verrou.tlx", {0x53, 0x16, 9});
    TFileStream autre(verrouille, fmOpenReadWrite | fmShareExclusive);
    EXPECT_EQ(Formats->LireVersionFichier(verrouille, classe, produit, version), -2);
}

TEST_F(NetFormatter, FormatterOverAFileTakesItsClassEncodingAndKeepsTheFile) {
    ComPtr<IFichierNetBaseFormatter> fichier(new TFichierEssai(u"/bases/ecole.old", {0x01, 0x02, 0x03}));
    EXPECT_EQ(Formats->ChoisirClassePourFichier(fichier.get()), &TNetFormatterAncien::ClassInfo);

    auto f = TNetFormatter::CreerSurFichier(&TNetFormatterAncien::ClassInfo, fichier.get());
    EXPECT_EQ(fichier->GetFormatter()->GetEncoding(), TEncoding::Default());
    EXPECT_EQ(f->GetEncoding(), TEncoding::Default());
    EXPECT_EQ(f->GetStream(), fichier->GetFormatter()->GetStream());
    EXPECT_TRUE(f->GetStrict());
    EXPECT_EQ(f->Fichier(), fichier.get());
    EXPECT_TRUE(Is<TNetFormatterAncien>(f.get()));

    // What every format does unless it says otherwise.
    String nom;
    f->TraduireNomNetDonnee(u"PROFS", TypeVersion{1}, nom);
    EXPECT_EQ(nom, u"PROFS");
    EXPECT_FALSE(f->DonneeSuivante());
    EXPECT_FALSE(f->CommandeSuivante());
    EXPECT_EQ(TNetFormatter::ClassInfo.GetEncodageParDefaut(), TEncoding::UTF8());
    TypeVersion version;
    TypeProduitVeltrane produit;
    EXPECT_THROW(f->LireVersion(version, produit), EAbstractError);
}

} // namespace
