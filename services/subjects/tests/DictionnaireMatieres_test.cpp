// The school's file of subjects and the group label proposed for a subject label.

#include "services/subjects/DictionnaireMatieres.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A dBase table of two character fields, MAT (10) and COURT (5), and three records: ALLEMAND ->
// LV1, a deleted one, and ITALIEN with an empty COURT. Header 97 bytes, records 16 bytes.
const std::vector<uint8_t> KTableDictionnaireEssai = {
    0x03, 0x7A, 0x01, 0x01, 0x03, 0x00, 0x00, 0x00, 0x61, 0x00, 0x10, 0x00, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                     //
    'M', 'A', 'T', 0, 0, 0, 0, 0, 0, 0, 0, 'C', 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    'C', 'O', 'U', 'R', 'T', 0, 0, 0, 0, 0, 0, 'C', 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x0D,                                                                                             //
    ' ', 'A', 'L', 'L', 'E', 'M', 'A', 'N', 'D', ' ', ' ', 'L', 'V', '1', ' ', ' ',                   //
    '*', 'E', 'S', 'P', 'A', 'G', 'N', 'O', 'L', ' ', ' ', 'L', 'V', '2', ' ', ' ',                   //
    ' ', 'I', 'T', 'A', 'L', 'I', 'E', 'N', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',                   //
    0x1A};

constexpr std::string_view KChampsDictionnaireEssai[] = {"MAT", "COURT", "ABSENT"};

TEST(TableDbf, ReadsTheTextOfTheNamedFieldsOfLiveRecords) {
    const auto lignes = LireChampsTableDbf(KTableDictionnaireEssai, KChampsDictionnaireEssai);
    ASSERT_TRUE(lignes);
    const std::vector<std::vector<String>> attendu = {{u"ALLEMAND", u"LV1", u""}, {u"ITALIEN", u"", u""}};
    EXPECT_EQ(*lignes, attendu);
}

TEST(TableDbf, StringFieldsAreReadWithoutTheBlanksOnEitherSide) {
    std::vector<uint8_t> octets = KTableDictionnaireEssai;
    const uint8_t mat[] = {' ', 'A', 'L', 'L', 'E', 'M', 'A', 'N', 'D', ' '};
    const uint8_t court[] = {' ', '\t', 'L', 'V', '1'};
    std::copy(std::begin(mat), std::end(mat), octets.begin() + 98);
    std::copy(std::begin(court), std::end(court), octets.begin() + 108);
    const auto lignes = LireChampsTableDbf(octets, KChampsDictionnaireEssai);
    ASSERT_TRUE(lignes);
    ASSERT_FALSE(lignes->empty());
    const std::vector<String> attendu = {u"ALLEMAND", u"LV1", u""};
    EXPECT_EQ(lignes->front(), attendu);
}

TEST(TableDbf, AFileWhoseLengthsDoNotFitIsSkippedWhole) {
    struct Cas {
        const char* Libelle;
        std::function<void(std::vector<uint8_t>&)> Alterer;
        bool Lisible;
    };
    const Cas cas[] = {
        {"the file as written", [](auto&) {}, true},
        {"without its end-of-file mark (the records still fit)", [](auto& o) { o.pop_back(); }, true},
        {"the last record cut by one byte", [](auto& o) { o.resize(o.size() - 2); }, false},
        {"shorter than a header", [](auto& o) { o.resize(31); }, false},
        {"empty", [](auto& o) { o.clear(); }, false},
        {"a header length beyond the file", [](auto& o) { o[8] = 0xFF; o[9] = 0x7F; }, false},
        {"a header length inside the first descriptor", [](auto& o) { o[8] = 40; }, false},
        {"a header with no end of descriptors", [](auto& o) { o[96] = 'X'; }, false},
        {"a record count beyond the file", [](auto& o) { o[4] = 4; }, false},
        {"a huge record count", [](auto& o) { o[7] = 0xFF; }, false},
        {"a record length shorter than its fields", [](auto& o) { o[10] = 15; }, false},
        {"a zero record length", [](auto& o) { o[10] = 0; }, false},
        {"a field longer than the record", [](auto& o) { o[32 + 16] = 200; }, false},
        {"no record at all", [](auto& o) { o[4] = 0; o.resize(97); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        std::vector<uint8_t> octets = KTableDictionnaireEssai;
        c.Alterer(octets);
        EXPECT_EQ(LireChampsTableDbf(octets, KChampsDictionnaireEssai).has_value(), c.Lisible);
    }
}

TEST(LibelleMetaMatiere, SpellingRulesLookAtTheUntrimmedLabelCaseSensitively) {
    const std::pair<String, String> cas[] = {
        {u"Français", u"FRANCAIS"},
        {u"francais 6e", u"FRANCAIS"},
        {u"Mathématiques", u"MATHEMATIQUES"},
        {u"Maths 2nde", u"MATHEMATIQUES"},
        {u" Maths 2nde", u"Maths 2nde"}, // the prefix test sees the space; the key is trimmed
        {u"Anglais LV2", u"LV2"},
        {u"LV1 LV2", u"LV2"}, // the last rule that holds wins
        {u"espagnol lv3", u"LV3"},
        {u"physique-chimie 2nde", u"PHYSIQUE-CHIMIE"},
        {u"Physique-Chimie 2nde", u"Physique-Chimie 2nde"},
        {u"Techno", u"Techno"},
        {u"technologie", u"TECHNOLOGIE"},
        {u"\t EPS \r\n", u"EPS"},
        {u"", u""},
    };
    for (const auto& [libelle, cle] : cas) {
        SCOPED_TRACE(ToUtf8(libelle));
        EXPECT_EQ(NormaliserLibelleMetaMatiere(libelle), cle);
    }
}

TEST(DictionnaireMatieres, TheSchoolsFileAddsItsSubjectsOnceOnFirstUse) {
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("tlx-dict-matieres-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const std::filesystem::path fichier = dossier / "Matieres.dbf";
    auto ecrire = [&] {
        std::ofstream f(fichier, std::ios::binary);
        f.write(reinterpret_cast<const char*>(KTableDictionnaireEssai.data()), std::streamsize(KTableDictionnaireEssai.size()));
    };
    ecrire();
    TDictionnaireMatieres dictionnaire(FromUtf8(fichier.string()));
    EXPECT_FALSE(dictionnaire.EstRempli());
    EXPECT_EQ(dictionnaire.LibelleMetaMatiere(u"ALLEMAND"), u"LV1");
    EXPECT_EQ(dictionnaire.LibelleMetaMatiere(u"ITALIEN"), u"ITALIEN") << "an empty COURT is ignored";
    EXPECT_EQ(dictionnaire.LibelleMetaMatiere(u"ESPAGNOL"), u"ESPAGNOL") << "a deleted record is ignored";
    EXPECT_EQ(dictionnaire.LibelleMetaMatiere(u"SVT"), u"SVT");

    // Read once: a file put (or removed) later changes nothing until the next dictionary.
    std::filesystem::remove(fichier);
    EXPECT_EQ(dictionnaire.LibelleMetaMatiere(u"ALLEMAND"), u"LV1");
    TDictionnaireMatieres sansFichier(FromUtf8(fichier.string()));
    EXPECT_EQ(sansFichier.LibelleMetaMatiere(u"ALLEMAND"), u"ALLEMAND") << "a missing file is no error";
    ecrire();
    EXPECT_EQ(sansFichier.LibelleMetaMatiere(u"ALLEMAND"), u"ALLEMAND");
    EXPECT_EQ(TDictionnaireMatieres(FromUtf8(fichier.string())).LibelleMetaMatiere(u"ALLEMAND"), u"LV1");

    // A truncated file adds nothing but the predefined labels.
    std::filesystem::resize_file(fichier, 100);
    TDictionnaireMatieres tronque(FromUtf8(fichier.string()));
    EXPECT_EQ(tronque.LibelleMetaMatiere(u"ALLEMAND"), u"ALLEMAND");
    EXPECT_EQ(tronque.LibelleMetaMatiere(u"Anglais LV1"), u"LV1");
    std::filesystem::remove_all(dossier);
}

} // namespace
