#include "platform/Modules.h"

#include "platform/Lcid.h"
#include "platform/tests/ImagePe.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::PeResource;
using testpe::Res;

std::string Texte(const PeResource& r) {
    return std::string(reinterpret_cast<const char*>(r.Data), r.Size);
}

TEST(Modules, ResourcesOfAnImageAreReadWithTheirTypesAndNames) {
    for (bool pe32plus : {false, true}) {
        SCOPED_TRACE(pe32plus ? "PE32+" : "PE32");
        auto image = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), "<CHAINES/>"},
                                      {Res::Id(10), Res::Nom(u"DRC"), "#define A 65535"},
                                      {Res::Nom(u"AUTRE"), Res::Id(7), "x"},
                                      {Res::Id(6), Res::Id(1), ""}},
                                     pe32plus);
        std::vector<PeResource> lues;
        ASSERT_TRUE(platform::ReadPeResources(image.data(), image.size(), lues));
        ASSERT_EQ(lues.size(), 4u);
        EXPECT_EQ(lues[0].Type, u"RCDATA");
        EXPECT_EQ(lues[0].Name, u"CHAINES");
        EXPECT_EQ(Texte(lues[0]), "<CHAINES/>");
        EXPECT_EQ(lues[1].Name, u"DRC");
        EXPECT_EQ(Texte(lues[1]), "#define A 65535");
        EXPECT_EQ(lues[2].Type, u"AUTRE");
        EXPECT_EQ(lues[2].Name, u"#7");
        EXPECT_EQ(lues[3].Type, u"#6");
        EXPECT_EQ(lues[3].Size, 0u);
    }
}

TEST(Modules, DamagedImagesAreRefusedWithoutReadingOutside) {
    const auto bonne = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), "abc"}});
    const auto& d = testpe::Disposition();
    struct Cas {
        const char* nom;
        size_t offset;
        uint32_t valeur;
        int largeur;
    };
    const Cas cas[] = {
        {"not MZ", 0, 0x5A4E, 2},
        {"PE header beyond the end", 0x3C, 0x7FFFFFF0, 4},
        {"optional header longer than the image", d.coff + 16, 0xFFFF, 2},
        {"unknown optional header", d.optionnel, 0x0107, 2},
        {"resource directory outside every section", d.repertoireRessources, 0x9000, 4},
        {"resource directory larger than its section", d.repertoireRessources + 4, 0x100000, 4},
        {"more entries than the section holds", d.ressources + 14, 0x4000, 2},
        {"name longer than the section", d.ressources + d.premierNom, 0x7FFF, 2},
        {"data outside its section", d.ressources + d.premiereDonnee + 4, 0x100000, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto image = bonne;
        for (int i = 0; i < c.largeur; ++i) image[c.offset + i] = uint8_t(c.valeur >> (8 * i));
        std::vector<PeResource> lues;
        EXPECT_FALSE(platform::ReadPeResources(image.data(), image.size(), lues));
        EXPECT_TRUE(lues.empty());
    }
    std::vector<PeResource> lues;
    for (size_t n : {size_t(0), size_t(2), size_t(0x40), bonne.size() - 1}) {
        EXPECT_FALSE(platform::ReadPeResources(bonne.data(), n, lues)) << n; // truncated
    }
}

// Directories may share a name and a subdirectory: a small image then names a great many
// resources, each reported with a full copy of its type's and its own name.
TEST(Modules, NamesSharedByManyResourcesCannotMultiplyIntoAHugeList) {
    constexpr uint32_t nombre = 300;
    // The resource section: one type, of that name, whose name directory has `nombre`
    // entries, all of that same name and all leading to the same language directory.
    auto image = [](uint32_t ALongueurNom) {
        auto image = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), "abc"}});
        const auto& d = testpe::Disposition();
        std::vector<uint8_t> s;
        const uint32_t noms = 24, langues = noms + 16 + 8 * nombre, entree = langues + 24, nom = entree + 16;
        testpe::Ecrire(s, 12, 1, 2);
        testpe::Ecrire(s, 16, 0x80000000u | nom, 4);
        testpe::Ecrire(s, 20, 0x80000000u | noms, 4);
        testpe::Ecrire(s, noms + 12, nombre, 2);
        for (uint32_t i = 0; i < nombre; ++i) {
            testpe::Ecrire(s, noms + 16 + 8 * i, 0x80000000u | nom, 4);
            testpe::Ecrire(s, noms + 16 + 8 * i + 4, 0x80000000u | langues, 4);
        }
        testpe::Ecrire(s, langues + 14, 1, 2);
        testpe::Ecrire(s, langues + 16, 1036, 4);
        testpe::Ecrire(s, langues + 20, entree, 4);
        testpe::Ecrire(s, entree, 0x1000, 4);
        testpe::Ecrire(s, nom, ALongueurNom, 2);
        for (uint32_t i = 0; i < ALongueurNom; ++i) testpe::Ecrire(s, nom + 2 + 2 * i, u'N', 2);
        image.resize(d.ressources);
        image.insert(image.end(), s.begin(), s.end());
        // The sizes of the resource directory and of its section (virtual, raw).
        const size_t section = d.optionnel + 224;
        for (size_t o : {d.repertoireRessources + 4, section + 8, section + 16})
            testpe::Ecrire(image, o, uint32_t(s.size()), 4);
        return image;
    };
    std::vector<PeResource> lues;
    const auto courts = image(8);
    ASSERT_TRUE(platform::ReadPeResources(courts.data(), courts.size(), lues));
    ASSERT_EQ(lues.size(), size_t(nombre));
    EXPECT_EQ(lues[0].Type, u"NNNNNNNN");
    EXPECT_EQ(lues[nombre - 1].Name, u"NNNNNNNN");

    // An image of 200 kB whose names would take 78 MB: every further entry of such an image
    // would add 256 kB.
    const auto longs = image(0xFFFF);
    lues.clear();
    EXPECT_FALSE(platform::ReadPeResources(longs.data(), longs.size(), lues));
    EXPECT_TRUE(lues.empty());
}

TEST(Modules, ALoadedModuleLendsItsResourcesUntilFreed) {
    char modele[] = "/tmp/tlx_moduleXXXXXX";
    int fd = mkstemp(modele);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string chemin = modele;
    auto image = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), "traductions"}});
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());

    platform::ModuleHandle module = platform::LoadDataModule(chemin);
    ASSERT_NE(module, 0u);
    EXPECT_EQ(platform::DataModuleFileName(module), chemin);
    const void* donnees;
    size_t taille;
    ASSERT_TRUE(platform::FindResource(module, u"RCDATA", u"chaines", donnees, taille));
    EXPECT_EQ(std::string(static_cast<const char*>(donnees), taille), "traductions");

    EXPECT_EQ(platform::ResourceModule(0), 0u);
    platform::SetResourceModule(0, module);
    EXPECT_EQ(platform::ResourceModule(0), module);
    EXPECT_TRUE(platform::FreeDataModule(module));
    EXPECT_FALSE(platform::FreeDataModule(module));
    EXPECT_FALSE(platform::FindResource(module, u"RCDATA", u"CHAINES", donnees, taille));
    EXPECT_EQ(platform::ResourceModule(0), 0u); // a freed module is no longer attached

    std::ofstream(chemin, std::ios::binary) << "pas un module";
    EXPECT_EQ(platform::LoadDataModule(chemin), 0u);
    std::remove(chemin.c_str());
    EXPECT_EQ(platform::LoadDataModule(chemin), 0u);
    EXPECT_EQ(platform::ProgramModules(), std::vector<platform::ModuleHandle>{0});
    EXPECT_FALSE(platform::ModuleFileName(0).empty());
}

TEST(Lcid, IsoNamesOfLocaleIdentifiers) {
    std::string langue, pays;
    ASSERT_TRUE(platform::IsoNamesOfLcid(1036, langue, pays));
    EXPECT_EQ(langue + "-" + pays, "fr-FR");
    ASSERT_TRUE(platform::IsoNamesOfLcid(0x0409, langue, pays));
    EXPECT_EQ(langue + "-" + pays, "en-US");
    EXPECT_FALSE(platform::IsoNamesOfLcid(0, langue, pays));
    EXPECT_TRUE(langue.empty() && pays.empty());
}

} // namespace
