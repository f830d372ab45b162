// The folders of a base's external files under the store's root: the kinds configured, the
// numbered ones, the letters' folders created, the photo categories of older bases.

#include "foundation/files/Path.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "platform/Processus.h"
#include "server/donnees/ConfigurationFichierExterneServeur.h"

#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(ConfigurationFichierExterneServeur, GenresEtChemins) {
    EXPECT_EQ(TConfigurationFichierExterneBRV::SousRepertoireGenre(3, 12), TPath::Make(u"Courriers envoyés", u"12"));
    EXPECT_EQ(TConfigurationFichierExterneBRV::SousRepertoireGenre(2, 12), u"Courrier") << "the letters ignore N";
    EXPECT_EQ(TConfigurationFichierExterneBRV::SousRepertoireGenre(10, 0), u"PHOTO");
    EXPECT_EQ(TConfigurationFichierExterneBRV::SousRepertoireGenre(4, 12), u"");
    EXPECT_EQ(TConfigurationFichierExterneBRV::CheminGenre(u"/racine", 3, 12),
              TPath::Make(u"/racine", TPath::Make(u"Courriers envoyés", u"12")));
    EXPECT_EQ(TConfigurationFichierExterneBRV::CheminGenre(u"/racine", 9, 12), u"");
    EXPECT_EQ(TConfigurationFichierExterneBRV::NomCategorie(0), u"ELEVES");
    EXPECT_EQ(TConfigurationFichierExterneBRV::NomCategorie(1), u"ENSEIGNANTS");
    EXPECT_EQ(TConfigurationFichierExterneBRV::NomCategorie(2), u"PERSONNELS");
    EXPECT_EQ(TConfigurationFichierExterneBRV::NomCategorie(3), u"");
}

TEST(ConfigurationFichierExterneServeur, GenresConfiguresEtDossiersCrees) {
    const std::filesystem::path racine =
        std::filesystem::temp_directory_path() / ("tlx-fichiers-externes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine);
    ComPtr<TConfigurationFichierExterneBRV> configuration(
        new TConfigurationFichierExterneBRV(nullptr, FromUtf8(racine.string())));
    configuration->Initialiser(String());
    std::vector<TInfosGenreFichierExterne*> genres;
    configuration->GetGenres(genres);
    std::vector<uint32_t> numeros;
    for (const auto* g : genres) numeros.push_back(g->Genre);
    EXPECT_EQ(numeros, (std::vector<uint32_t>{1, 2, 3, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(configuration->GetInfosGenre(4), nullptr);
    ASSERT_NE(configuration->GetInfosGenre(3), nullptr);
    EXPECT_EQ(configuration->GetInfosGenre(3)->SousRepertoireGenre, u"Courriers envoyés") << "a base without identifier";

    EXPECT_TRUE(configuration->CreerRepertoires());
    EXPECT_TRUE(std::filesystem::is_directory(racine / "Courrier"));
    EXPECT_TRUE(std::filesystem::is_directory(racine / "Courriers envoyés"));
    EXPECT_FALSE(std::filesystem::exists(racine / "DocJoint"));
    EXPECT_TRUE(configuration->CreerRepertoires({1, 4}));
    EXPECT_TRUE(std::filesystem::is_directory(racine / "DocJoint"));
    std::filesystem::remove_all(racine);
}

// The category service a window-mode program may register: the attached documents and the
// photos placed, the quizzes left empty.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IRepertoiresCategories {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IRepertoiresCategories)
public:
    TRepertoiresEssai() : TObjetInterfacable(false) {}
    String RepertoireDeCategorie(const String& ACategorie) override {
        if (ACategorie == u"DOCUMENTJOINT") return u"/partage/documents";
        if (ACategorie == u"PHOTO") return u"/partage/photos";
        return String();
    }
};

TEST(ConfigurationFichierExterneServeur, RacinesParCategorie) {
    const String repli = FromUtf8(std::filesystem::path(platform::NomExecutable()).parent_path().string());
    ASSERT_FALSE(repli.empty());
    EXPECT_EQ(TConfigurationFichierExterneBRV::RepertoireRepli(), repli);
    // Without the service every category lies in the executable's folder.
    for (uint32_t genre : {1u, 2u, 3u, 6u, 7u, 10u, 11u, 12u})
        EXPECT_EQ(TConfigurationFichierExterneBRV::RepertoireRacineGenre(genre), repli) << "kind " << genre;
    EXPECT_EQ(TConfigurationFichierExterneBRV::RepertoireRacineGenre(4), u"");

    TRepertoiresEssai service;
    TSingletonDictionnaireExtensions::AjouterExtension(IRepertoiresCategories::IID, &service);
    const struct {
        uint32_t Genre;
        String Racine;
    } cas[] = {{1, u"/partage/documents"}, {10, u"/partage/photos"}, {12, repli} /* answered empty */,
               {2, repli} /* the letters never ask */, {3, repli}};
    for (const auto& c : cas) EXPECT_EQ(TConfigurationFichierExterneBRV::RepertoireRacineGenre(c.Genre), c.Racine) << c.Genre;
    // The server's configuration keeps its one root whatever the service says.
    ComPtr<TConfigurationFichierExterneBRV> configuration(new TConfigurationFichierExterneBRV(nullptr, u"/racine"));
    configuration->Initialiser(String());
    EXPECT_EQ(configuration->GetInfosGenre(1)->RepertoireRacinePrincipal, u"/racine");
    TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoiresCategories::IID);
}

} // namespace
