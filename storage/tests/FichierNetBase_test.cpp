#include "storage/tests/BaseEssai.h"

#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/Format.h"

#include <fstream>
#include <iterator>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

namespace {

TBytes LireOctets(const String& ANom) {
    std::ifstream f(ToUtf8(ANom), std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), {});
}

void EcrireOctets(const String& ANom, const TBytes& AOctets) {
    std::ofstream f(ToUtf8(ANom), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}

// Bytes from pieces: text as its bytes, numbers little-endian.
struct Octets {
    TBytes B;
    Octets& Texte(std::string_view ATexte) {
        B.insert(B.end(), ATexte.begin(), ATexte.end());
        return *this;
    }
    Octets& Zeros(size_t N) {
        B.insert(B.end(), N, 0);
        return *this;
    }
    Octets& U8(uint8_t AValeur) {
        B.push_back(AValeur);
        return *this;
    }
    Octets& U16(uint16_t AValeur) { return U8(uint8_t(AValeur)).U8(uint8_t(AValeur >> 8)); }
    Octets& U32(uint32_t AValeur) {
        for (int i = 0; i < 4; ++i) B.push_back(uint8_t(AValeur >> (8 * i)));
        return *this;
    }
    Octets& Chaine(std::string_view ATexte) { return U32(uint32_t(ATexte.size())).Texte(ATexte); }
    // A size, then the bytes.
    Octets& Bloc(const TBytes& AOctets) { return U32(uint32_t(AOctets.size())).Octet(AOctets); }
    Octets& Octet(const TBytes& AOctets) {
        B.insert(B.end(), AOctets.begin(), AOctets.end());
        return *this;
    }
    operator TBytes() const { return B; }
};

TBytes Article(uint32_t AIdent, std::string_view ANom, int32_t AValeur) {
    return Octets().U32(AIdent).Chaine(ANom).U32(uint32_t(AValeur));
}

// One CMD section of an article command.
TBytes SectionArticle(int32_t AGenre, uint32_t AIdent, std::string_view ANom, int32_t AValeur) {
    const TBytes charge = Octets().U32(AIdent).U32(uint32_t(sizeof(TypeArticleEssai))).Octet(Article(AIdent, ANom, AValeur));
    const TBytes contenu = Octets().Chaine("MA").Chaine("ARTICLES").U32(uint32_t(AGenre)).Bloc(charge);
    return Octets().Chaine("CMD").Bloc(contenu);
}

class FichierNetBase : public ::testing::Test {
protected:
    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    String Nom = Dossier.Nom("base.tlx");
};

} // namespace

TEST_F(FichierNetBase, UnFichierEcritATousSesOctetsEtSeRelit) {
    static const String identifiant = u"{00000000-0000-0000-0000-0000000000AB}";
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        couple.AjouterValide(u"Béta", -2);
        couple.Net->SetIdentifiantBase(identifiant);
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
        couple.AjouterValide(u"Gamma", 3);
    }
    // The ident counter (the highest ident handed out), the count, then each article.
    const TBytes donnees = Octets()
                               .U32(2)
                               .U32(2)
                               .U32(TNetXi::CanariArticle)
                               .Octet(Article(1, "Alpha", 1))
                               .U32(TNetXi::CanariArticle)
                               .Octet(Article(2, "B\xC3\xA9ta", -2));
    const TBytes attendu = Octets()
                               .U16(5715).U8(1).U8(1)
                               .U8(5).Texte("Essai").Zeros(250)
                               .U32(3).U32(1).U32(0).U32(0)
                               .U32(1).U8(38).Texte("{00000000-0000-0000-0000-0000000000AB}").U8(0)
                               .Chaine("PARAM").U32(0)
                               .Chaine("DATA").Chaine("ARTICLES").Chaine("TNetXiArticlesEssai").Bloc(donnees)
                               .Octet(SectionArticle(0, 3, "Gamma", 3));
    EXPECT_EQ(LireOctets(Nom), attendu);

    TCoupleEssai relue(&Perso);
    EXPECT_EQ(relue.Lire(Nom), nullptr);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Béta", u"Gamma"}));
    EXPECT_EQ(relue.Net->GetIdentifiantBase(), identifiant);
}
