// Subject durations per resource, forecast course compositions, the substitution tool's
// transport records, colour words and random codes.

#include "data/valuetypes/CompositionCoursPrev.h"
#include "data/valuetypes/CustomCodage.h"
#include "data/valuetypes/I_OptionsCouleurs.h"
#include "data/valuetypes/MatiereDureeParRessource.h"
#include "data/valuetypes/OutilRemplacement.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr double Heure = 1.0 / 24;

TEST(OutilsCours, SubjectDurationsPerResource) {
    TListeMatiereDureeParRessource l;
    l.AjouterUneMatiereAUneRessource(4, 10, TypeDuree(Heure));
    l.AjouterUneMatiereAUneRessource(4, 10, TypeDuree(Heure / 2));
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(4, 10), TypeDuree(1.5 * Heure));
    l.AjouterUneMatiereAUneRessource(4, 12, TypeDuree(2 * Heure));
    EXPECT_EQ(l.DureePourLaRessource(4), TypeDuree(3.5 * Heure));
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(4), 12u);
    EXPECT_EQ(l.NumerosMatieresDeRessource(4), (std::vector<uint32_t>{10, 12}));
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(5), 0u);
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(5, 10), TypeDuree(0));
    l.AjouterUneMatiereAUneRessource(6, 1, TypeDuree(0));
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(6), 0u); // no time above 0
    EXPECT_EQ(l.NumerosRessource(), (std::vector<uint32_t>{4, 6}));
    l.Vider();
    EXPECT_TRUE(l.NumerosRessource().empty());
}

TEST(OutilsCours, ForecastCompositions) {
    const TypeCompositionCoursPrev trois{3, TypeDuree(Heure), false, false};
    const TypeCompositionCoursPrev deux{2, TypeDuree(Heure), false, false};
    EXPECT_TRUE(trois.Compatible(deux));
    EXPECT_FALSE(trois == deux);
    EXPECT_TRUE(deux < trois);
    EXPECT_FALSE(trois.Compatible({3, TypeDuree(Heure), true, false}));

    TypeListeCompositionCoursPrev l;
    l.Append({trois, deux});
    EXPECT_EQ(l.IndexOf(deux), 1);
    EXPECT_EQ(l.GetValVerifiee(-1), deux);
    EXPECT_THROW(l.GetValVerifiee(2), ERangeError);
    TypeListeCompositionCoursPrev copie = l;
    copie.SetValVerifiee(0, deux);
    EXPECT_EQ(l.GetVal(0), trois); // the write made the storage its own
    EXPECT_THROW(copie.SetValVerifiee(-3, deux), ERangeError);
}

TEST(OutilsCours, SubstitutionRecords) {
    TypeModelesRCRTmp modeles;
    modeles[Salle].push_back({7, CDomainePlein});
    modeles[Professeur].push_back({3, CDomaineVide});
    const TypeRecModelesRCRTmp rec(modeles);
    EXPECT_EQ(rec.ModelesSalle.size(), 1u);
    EXPECT_EQ(rec.ModelesProfesseur[0].NumeroRessource, 3u);
    EXPECT_EQ(TypeModelesRCRTmp(rec), modeles);

    const TypeModelePrecisionsDroitsTmp plat = {{GPD_SuppressionCours, GPDP_Professeur, 3},
                                                {GPD_ReservationSalleHebdo, GPDP_GroupeUtilisateur, 1},
                                                {GPD_SuppressionCours, GPDP_Professeur, 4}};
    const TypeRecModelePrecisionsDroitsTmp parGenre(plat);
    ASSERT_EQ(parGenre.ModelesGroupeUtilisateur.size(), 1u);
    EXPECT_EQ(parGenre.ModelesGroupeUtilisateur[0].NumeroPour, 1u);
    ASSERT_EQ(parGenre.ModelesProfesseur.size(), 2u);
    EXPECT_EQ(parGenre.ModelesProfesseur[1].NumeroPour, 4u);
    const TypeModelePrecisionsDroitsTmp retour(parGenre);
    EXPECT_EQ(retour, (TypeModelePrecisionsDroitsTmp{plat[1], plat[0], plat[2]}));
}

class TOptionsCouleursEssai : public TObjetInterfacable, public virtual IOptionsCouleurs {
    TLX_CLASS(TOptionsCouleursEssai, TObjetInterfacable)
    TLX_INTERFACES(IOptionsCouleurs)
public:
    TOptionsCouleursEssai() : TObjetInterfacable(true) {}
    void SetModeDaltonien(bool AValeur) override { FDaltonien = AValeur; }
    bool GetModeDaltonien() override { return FDaltonien; }
    bool FDaltonien = false;
};

} // namespace

TLX_CLASS_IMPL(TOptionsCouleursEssai)

namespace {

TEST(OutilsCours, ColourWords) {
    EXPECT_EQ(OptionsCouleurs(), nullptr);
    EXPECT_EQ(CouleurRouge(), 0x0000FFu);
    ComPtr<IOptionsCouleurs> options(new TOptionsCouleursEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IOptionsCouleurs::IID, options.get());
    EXPECT_EQ(CouleurVerte(), 0x008000u); // option off
    options->SetModeDaltonien(true);
    EXPECT_EQ(CouleurVerte(), 0x00CC00u);
    EXPECT_EQ(CouleurJaune2(), 0x00CCFFu);
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);

    uint32_t couleur, attributs;
    bool drapeau;
    EXPECT_TRUE(ExtraireCouleurEtDrapeau(0x93123456, attributs, drapeau, couleur));
    EXPECT_EQ(couleur, 0x123456u);
    EXPECT_EQ(attributs, 0x13000000u);
    EXPECT_EQ(ComposerCouleurEtDrapeau(0x0000FF, true, 0x01000000), 0x110000FFu);
    uint32_t valeur = 0x05ABCDEF;
    RemplacerCouleur(valeur, 0x000011);
    EXPECT_EQ(valeur, 0x05000011u);
    void* bloc = AllouerBloc(8);
    EXPECT_EQ(static_cast<uint8_t*>(bloc)[7], 0);
    static_cast<uint8_t*>(bloc)[3] = 9;
    EffacerBloc(bloc, 2, 2);
    EXPECT_EQ(static_cast<uint8_t*>(bloc)[3], 0);
    LibererBloc(bloc);
    EXPECT_EQ(bloc, nullptr);
}

TEST(OutilsCours, RandomCodes) {
    for (int i = 0; i < 20; ++i) {
        const String code = TCustomCodage::GetRandomString(5, true, false, false);
        ASSERT_EQ(code.size(), 5u);
        EXPECT_EQ(std::set<char16_t>(code.begin(), code.end()).size(), 5u);
        for (char16_t c : code) EXPECT_NE(String(u"ABCDEFHJKMNPQRSTUVWXYZ").find(c), String::npos);
    }
    EXPECT_EQ(TCustomCodage::GetRandomString(30, true, false, false).size(), 30u); // may repeat
    EXPECT_EQ(TCustomCodage::GetRandomString(0, true, true, true), u"");
    const String mixte = TCustomCodage::GetRandomString(200, false, true, true);
    for (char16_t c : mixte) EXPECT_EQ(String(u"GILOgilo0161").find(c), String::npos);
}

} // namespace
